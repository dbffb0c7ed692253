#pragma once
// The tool page on its own, headless: the tool panel with the tool data and
// magazine panels in its page panel, as the main window makes them, over a
// test machine whose data folder is a temporary one. The window is shown and
// active, so fields take the keyboard focus as they do for a user.

#include "app/Pfade.h"
#include "common/ClassCanvas.h"
#include "common/ClassListe.h"
#include "common/ClassStdButton.h"
#include "common/Sprache.h"
#include "drawing/Container_Zeich.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "panels/tools/Container_Werkz.h"
#include "panels/tools/Container_WkzDaten.h"
#include "panels/tools/Container_WkzMagazin.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/NorluFenster.h"
#include "support/PrintTo.h"
#include "support/ScriptDialoge.h"
#include "support/TestGeometrie.h"
#include "support/TestMaschine.h"

#include "common/ZahlText.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <memory>

// The three panels in a window of their own, made and hooked up as the main
// window does it; shown and active.
inline std::unique_ptr<QWidget> WerkzSeiteBauen()
{
    auto fenster = std::make_unique<QWidget>();
    fenster->resize(710, 540);
    ContWerkz = new Container_Werkz(fenster.get());
    ContWerkz->HakenInstallieren();
    ContWkzDaten = new Container_WkzDaten(ContWerkz->PageWkz->widget(0));
    ContWkzDaten->HakenInstallieren();
    ContWkzMagazin = new Container_WkzMagazin(ContWerkz->PageWkz->widget(1));
    ContWkzMagazin->HakenInstallieren();
    ContWerkz->SpracheEinstellen();
    fenster->show();
    fenster->activateWindow();
    QApplication::setActiveWindow(fenster.get());
    return fenster;
}

class WerkzTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        PfadDat = tmp.path() + "/";
        AktMasch = TestMaschine();
        AktMasch->CMotFrs->DrehzMinUpm = 5000;
        AktMasch->CMotFrs->DrehzMaxUpm = 24000;
        AktPrj = std::make_shared<ClassPrj>();
        for (int32_t i = 1; i <= 5; ++i)
            Werkzeug(i, 1, 1000 * i);
        fenster = WerkzSeiteBauen();
    }

    void TearDown() override { fenster.reset(); }

    static Container_Werkz &W() { return *ContWerkz; }
    static Container_WkzDaten &D() { return *ContWkzDaten; }
    static Container_WkzMagazin &M() { return *ContWkzMagazin; }
    static ScriptDialoge &Skript() { return *ScriptDialoge::Aktiv(); }

    static ClassWkz &Wkz(int32_t nr) { return *WkzListe[static_cast<size_t>(nr)]; }
    // Tool nr of the kind, with a radius, a feed of 10 mm/s and the spindle's middle speed.
    static ClassWkz &Werkzeug(int32_t nr, int32_t typ, int32_t radius)
    {
        ClassWkz &w = Wkz(nr);
        w.WkzTyp(typ);
        w.Radius = radius;
        w.VorschXY = 10000;
        w.VorschZProz = 50;
        w.DrehzUpm = 14500;
        w.AnzSchneiden = 2;
        w.SpitzenWinkel = 60;
        return w;
    }

    // Types into the field as the user does, then leaves it.
    static void Tippen(QLineEdit *feld, const QString &text)
    {
        feld->setFocus();
        feld->selectAll();
        QTest::keyClicks(feld, text);
        feld->clearFocus();
    }

    // A project path with the tool, milled beside its line, its milling path computed.
    static std::shared_ptr<ClassPfad> Pfad(int32_t wkzNr, int32_t spezFkt = 0)
    {
        auto p = AktPrj->AddPfad();
        p->WkzNr(wkzNr);
        p->IstSpezFkt = spezFkt;
        p->WkzFrsPos = 1;
        p->CVec = VecListe({{0, 0}, {20000, 0}, {20000, 10000}});
        p->Init();
        p->BerechneFrsBahn();
        return p;
    }
    // The tool radius the milling path was computed with: its box reaches a
    // diameter beside the line (the centre a radius off, the cut one more).
    static int32_t Versatz(const ClassPfad &p) { return (p.CDimFrsBahn.Rechts - 20000) / 2; }

    QTemporaryDir tmp;
    std::unique_ptr<QWidget> fenster;
};
