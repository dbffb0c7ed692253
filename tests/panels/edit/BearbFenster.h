#pragma once
// The real window on the edit page with the fixture project (200 x 100 mm,
// group 0 with an open path, a closed pocket path and a point, and a text
// group), reached as a user does: the main menu's Edit button.

#include "app/Container_Menu.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "drawing/Container_Zeich.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "panels/edit/BearbPanels.h"
#include "panels/edit/Container_Bearb.h"
#include "panels/edit/Container_Import.h"
#include "panels/edit/Container_PfadMenu.h"
#include "storage/Geaendert.h"
#include "support/NorluFenster.h"
#include "support/ScriptDialoge.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

class BearbFenster : public ::testing::Test
{
protected:
    std::unique_ptr<NorluFenster> f;

    void SetUp() override
    {
        f = std::make_unique<NorluFenster>();
        f->Fenster().activateWindow();
        f->MenuKlicken(1);
        ASSERT_TRUE(ContBearb);
        ASSERT_TRUE(ContPfadMenu);
    }
    void TearDown() override { f.reset(); }

    ScriptDialoge &D() { return *ScriptDialoge::Aktiv(); }
    ClassPrj &Prj() { return *AktPrj; }

    // Press on a canvas and release it at a point, as the mouse does.
    static void Klick(ClassCanvas *c, QPoint los = QPoint(-1, -1))
    {
        const QPoint mitte = c->rect().center();
        QTest::mousePress(c, Qt::LeftButton, Qt::NoModifier, mitte);
        QTest::mouseRelease(c, Qt::LeftButton, Qt::NoModifier, los.x() < 0 ? mitte : los);
        QCoreApplication::processEvents();
    }
    // An input field takes the focus as a click into it gives it.
    static void Fokus(QWidget *t)
    {
        t->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }
    static void Tippen(QLineEdit *t, const QString &text)
    {
        Fokus(t);
        t->selectAll();
        QTest::keyClicks(t, text);
    }
};
