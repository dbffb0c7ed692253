#pragma once
// The real window on the copies page, with the fixture project (200 x 100 mm)
// laid out 3 x 2 on a 640 x 300 mm sheet: margins (10, 5) mm, steps (210, 110)
// mm. Gestures are QTest events on the sheet canvas at the pixels the sheet
// view computes.

#include "app/Container_Menu.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzEinteil.h"
#include "model/project/NutzenBogen.h"
#include "panels/copies/Container_NutzEinteil.h"
#include "panels/copies/Container_NutzNullp.h"
#include "panels/copies/Container_NutzReihenf.h"
#include "panels/copies/Container_Nutzen.h"
#include "platform/Tastatur.h"
#include "storage/Geaendert.h"
#include "support/NorluFenster.h"
#include "support/ScriptDialoge.h"
#include "support/TestDateien.h"

#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

class NutzenFenster : public ::testing::Test
{
protected:
    std::unique_ptr<NorluFenster> f;

    void SetUp() override
    {
        f = std::make_unique<NorluFenster>();
        f->Fenster().activateWindow();
        f->MenuKlicken(2);
        ASSERT_TRUE(ContNutzen);
        Beispiel();
    }
    void TearDown() override { f.reset(); }

    // The 3 x 2 layout of the fixture project, as the tests start with it.
    void Beispiel()
    {
        ClassPrj &p = *AktPrj;
        p.GesMat = {640000, 300000};
        p.EckePos = {10000, 5000};
        NutzEinteil.NutzAbstand = {210000, 110000};
        NutzEinteil.PaarOfs = {210000, 0};
        NutzEinteil.PaarGedreht = 0;
        NutzEinteil.EckeDrehen = 0;
        ContNutzen->SetIndexButNutzenMenu(0);
        ContNutzen->Init();
        PrjGeaendert(false);
    }

    ClassZeich &Z() { return *ZeichNutzen; }
    ClassCanvas *Canv() { return ContNutzen->CanvGesMat(); }
    ClassNutzen &N(size_t i) { return *NutzBogen.ClsNutzen.at(i); }

    // The pixel of a sheet point.
    QPoint Pix(int32_t x, int32_t y) { return {Z().mm2PixX(x), Z().mm2PixY(y)}; }
    QPoint Mitte(size_t i) { return Pix(N(i).XS, N(i).YS); }

    void Bewegen(QPoint p) { QTest::mouseMove(Canv(), p); }
    void Druecken(QPoint p, Qt::MouseButton b = Qt::LeftButton) { QTest::mousePress(Canv(), b, Qt::NoModifier, p); }
    void Loslassen(QPoint p, Qt::MouseButton b = Qt::LeftButton)
    {
        QTest::mouseRelease(Canv(), b, Qt::NoModifier, p);
    }
    // Hover to von, press, drag to nach in one step beyond the start distance, release there.
    void Ziehen(QPoint von, QPoint nach)
    {
        Bewegen(von);
        Druecken(von);
        QTest::mouseMove(Canv(), nach);
        Loslassen(nach);
    }
    // The sheet offset in µm between two pixels, as the view converts them.
    int32_t OfsX(QPoint a, QPoint b) { return Z().Pix2mmX(b.x()) - Z().Pix2mmX(a.x()); }
    int32_t OfsY(QPoint a, QPoint b) { return Z().Pix2mmY(b.y()) - Z().Pix2mmY(a.y()); }

    // An input field takes the focus as a click into it gives it.
    void Fokus(QLineEdit *t)
    {
        t->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
    }

    void Unterseite(int32_t i)
    {
        KlickAuf(ContNutzen->CButNutzenMenu_(i));
        QCoreApplication::processEvents();
    }
};
