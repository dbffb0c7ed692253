// A whole job worked through the milling panels against the controller
// simulator over a real pseudo-terminal: homing on the menu, "mill all" on
// the selection, both tool steps answered, a pause and a continue on the run
// progress panel, and the end with spindle and coolant off. Each panel is
// written to build/tests/screens at its moment.

#include "FrsSimTest.h"

#include "common/ClassStdButton.h"
#include "panels/milling/Container_FrsAuswahl.h"
#include "panels/milling/Container_FrsMenu.h"
#include "panels/milling/Container_FrsNullp.h"
#include "panels/milling/Container_FrsPosit.h"
#include "panels/milling/Container_FrsWkz.h"
#include "panels/machine/Container_TeachIn.h"
#include "platform/Tastatur.h"
#include "support/ScriptDialoge.h"

#include <QDir>
#include <QImage>
#include <QRegularExpression>
#include <QStackedWidget>

namespace {

class FrsPanelsSimTest : public FrsSimTest
{
protected:
    void SetUp() override
    {
        FrsSimTest::SetUp();
        if (HasFatalFailure())
            return;
        // Two copies; tool 3's path (roughing 6, finishing 5), then tool 4's
        // path with a pocket and a text of two strokes.
        FraeserEinrichten(*WkzListe[4]);
        PfadAnhaengen(4, 4, 3, 2);
        TextAnhaengen(4, {3, 2});
        KopienSetzen(2);
        AktPrj->ClsNutz[1]->XP = 50000;
        AktPrj->GesMat = {150000, 60000};
        AktPrj->WkzBereichErmitteln();
        AktPrj->ClsWkzBereich.push_back(Bereich(4, 0, 0, true));
        AktMasch->StartFrsMit = 0;

        ContFrsMenu = new Container_FrsMenu(F.FrsMenuSeite(0));
        ContFrsWkz = new Container_FrsWkz(F.FrsMenuSeite(1));
        ContFrsNullp = new Container_FrsNullp(F.FrsMenuSeite(2));
        ContFrsPosit = new Container_FrsPosit(F.FrsMenuSeite(3));
        ContFrsAuswahl = new Container_FrsAuswahl(F.FrsMenuSeite(4));
        ContFrsMenu->HakenInstallieren();
        ContFrsWkz->HakenInstallieren();
        ContFrsNullp->HakenInstallieren();
        ContFrsPosit->HakenInstallieren();
        ContFrsAuswahl->HakenInstallieren();
        ContFrsMenu->Event_Opening();
        ContFrsWkz->Event_Opening();
        ContFrsNullp->Event_Opening();
        ContFrsPosit->Event_Opening();
        ContFrsAuswahl->Event_Opening();
        F.resize(800, 560);
        F.SpracheEinstellen();
        F.Init();
        F.show();
        Simulation = false;
    }

    void TearDown() override
    {
        F.hide();
        FrsSimTest::TearDown();
    }

    int32_t Seite() const { return F.PageFrsMenu->currentIndex(); }

    void Foto(const QString &name)
    {
        QDir().mkpath(QStringLiteral(NORLU_TEST_OUT_DIR) + "/screens");
        const QImage bild = F.grab().toImage();
        EXPECT_FALSE(bild.isNull());
        bild.save(QStringLiteral(NORLU_TEST_OUT_DIR) + "/screens/" + name + ".png");
    }

    // The X (mm) of every move of the run: the positions streamed while the
    // spindle runs.
    std::vector<int> BahnX() const
    {
        std::vector<int> x;
        bool an = false;
        static const QRegularExpression mitX(QStringLiteral("^%X(-?\\d+)"));
        for (const QString &z : Sim.Zeilen()) {
            if (z.startsWith(">P"))
                an = z != ">P0";
            else if (an && z.startsWith('%') && !z.startsWith("%R") && !z.startsWith("%K")) {
                const QRegularExpressionMatch m = mitX.match(z);
                x.push_back(m.hasMatch() ? m.captured(1).toInt() : -1);
            }
        }
        return x;
    }
    int Bahnpositionen() const { return static_cast<int>(BahnX().size()); }

    // The tool step of the run on screen, waiting for the start.
    bool WartetAufStart()
    {
        return Pumpen([&] { return FrsPhase == FrsPhaseWarteStart && F.FrsModus() == enFrsMod::WkzWechsel; });
    }
    // Start with the new tool, the spindle question answered OK.
    void Starten()
    {
        ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(true);
        ContFrsWkz->CButWkzStart_MouseUp();
    }
};

TEST_F(FrsPanelsSimTest, JobThroughThePanels)
{
    // Homing on the menu enables the modes.
    ContFrsMenu->CButFrsMenu_MouseUp(0);
    ASSERT_TRUE(MaschFreigabe());
    EXPECT_EQ(F.FrsModus(), enFrsMod::Aus);
    EXPECT_TRUE(ContFrsMenu->ButFrsMenu[2]->Enabled());
    Foto("FrsSim_Menu");

    ContFrsMenu->CButFrsMenu_MouseUp(2);
    EXPECT_EQ(Seite(), 4);
    ASSERT_TRUE(ContFrsAuswahl->ButFraesenStart->Enabled());
    ASSERT_EQ(F.LastBereich(), 2);
    Foto("FrsSim_Auswahl");
    ContFrsAuswahl->CButFraesenStart_MouseUp();
    EXPECT_EQ(F.FrsModus(), enFrsMod::WkzWechsel);
    const int32_t gesamt = Balken.front();
    Sim.ProtokollLeeren();

    // First tool.
    ASSERT_TRUE(WartetAufStart());
    EXPECT_EQ(Seite(), 1);
    Foto("FrsSim_Wkz");
    Starten();
    ASSERT_TRUE(Pumpen([&] { return F.FrsModus() == enFrsMod::Laeuft; }));
    EXPECT_EQ(Seite(), 3);

    // Second tool: pause in the middle of its path, park, continue.
    ASSERT_TRUE(WartetAufStart());
    const int ersteBahn = Bahnpositionen();
    Starten();
    ASSERT_TRUE(Pumpen([&] { return Bahnpositionen() >= ersteBahn + 3 && MaschStatus() == MaschStatusLaeuft; }));
    ContFrsPosit->CButFrsPause_MouseUp();
    EXPECT_EQ(F.FrsModus(), enFrsMod::Geparkt);
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhasePause; }));
    EXPECT_EQ(ContFrsPosit->ButFrsPause->Caption(), "Abbrechen");
    EXPECT_TRUE(ContFrsPosit->ButFrsWeiter->Enabled());
    EXPECT_EQ(ContFrsPosit->InfoFrsPause->Caption(), "PAUSIERT");
    EXPECT_TRUE(ContFrsPosit->InfoFrsPause->Visible());
    Foto("FrsSim_Pause");
    const int geparkt = Bahnpositionen();
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(true);
    ContFrsPosit->CButFrsWeiter_MouseUp();
    EXPECT_EQ(F.FrsModus(), enFrsMod::Laeuft);

    ASSERT_TRUE(Pumpen([&] { return Beendet(); }, 10000));
    // Every position of every move list in job order, none twice after the
    // park: per tool, copy 0 then copy 1 (50 mm to the right), each path's
    // lists in order, the n entries of a list at X 1 .. n mm.
    std::vector<int> erwartet;
    auto liste = [&](int n, int ofs) {
        for (int i = 1; i <= n; ++i)
            erwartet.push_back(i + ofs);
    };
    for (int ofs : {0, 50}) {
        liste(6, ofs);
        liste(5, ofs);
    }
    for (int ofs : {0, 50}) {
        liste(4, ofs);
        liste(3, ofs);
        liste(2, ofs);
    }
    // The text's strokes, with the same tool.
    for (int ofs : {0, 50}) {
        liste(3, ofs);
        liste(2, ofs);
    }
    EXPECT_EQ(BahnX(), erwartet);
    EXPECT_LT(geparkt, static_cast<int>(erwartet.size()));
    EXPECT_EQ(BalkenWert, gesamt);
    EXPECT_TRUE(AllesAus());
    EXPECT_EQ(F.FrsModus(), enFrsMod::Aus);
    EXPECT_EQ(Seite(), 0);
    EXPECT_EQ(FrsPhase, FrsPhaseAus);
    // No override was touched: no tool block ends with a question.
    for (const GezeigteMeldung &m : ScriptDialoge::Aktiv()->Meldungen)
        EXPECT_FALSE(m.Titel.contains("verändert")) << m.Titel.toStdString() << ": " << m.Text.toStdString();
    Foto("FrsSim_Ende");
}

class FrsWarteTest : public FrsPanelsSimTest
{
protected:
    void SetUp() override
    {
        FrsPanelsSimTest::SetUp();
        if (HasFatalFailure())
            return;
        // A spindle whose inputs never report.
        ControllerSimulator::Optionen o = Optionen();
        o.SpindelEingaenge = false;
        Sim.SetOptionen(o);
        // The run keys are polled by the jog panel's timer, as in the window.
        Container_TeachIn::HakenInstallieren();
        Container_TeachIn::TeachInNeu(3);
        ASSERT_TRUE(ContTeachIn);
        AllesFraesen();
        ASSERT_TRUE(WartetAufStart());
        EXPECT_TRUE(ContFrsWkz->ButWkzStart->Visible());
        Starten();
        ASSERT_TRUE(Pumpen([&] { return Sim.Spindel() > 0; }));
    }

    bool WartetSichtbar() const
    {
        return ContFrsWkz->InfoWkzStart->Visible() && ContFrsWkz->InfoWkzStart->Caption() == "Warte auf"
               && !ContFrsWkz->ButWkzStart->Visible();
    }
};

TEST_F(FrsWarteTest, SpindleWithoutItsSpeedIsShownAndEscapeEndsTheRun)
{
    ASSERT_TRUE(Pumpen([&] { return WartetSichtbar(); }));
    Foto("FrsSim_WartetAufDrehzahl");
    Laufen(300);
    EXPECT_EQ(FrsPhase, FrsPhaseWarteStart);
    EXPECT_EQ(Bahnpositionen(), 0);

    // A short tap of Escape: asked, then the orderly end.
    auto &d = *ScriptDialoge::Aktiv();
    const auto vorher = d.Meldungen.size();
    d.MeldungAntworten.enqueue(true);
    TasteSetzen(TasteEsc, true);
    TasteSetzen(TasteEsc, false);
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }));
    ASSERT_EQ(d.Meldungen.size(), vorher + 1);
    EXPECT_EQ(d.Meldungen.back().Text, "Bearbeitung Abbrechen ?");
    EXPECT_EQ(F.FrsModus(), enFrsMod::Aus);
    ASSERT_TRUE(Pumpen([&] { return AllesAus(); }, 2000));
    EXPECT_EQ(Bahnpositionen(), 0);
}

TEST_F(FrsWarteTest, SpeedReportedLateStartsTheRun)
{
    ASSERT_TRUE(Pumpen([&] { return WartetSichtbar(); }));
    Sim.Eingang('D', 1);
    ASSERT_TRUE(Pumpen([&] { return F.FrsModus() == enFrsMod::Laeuft; }));
    EXPECT_FALSE(ContFrsWkz->InfoWkzStart->Visible());
    EXPECT_TRUE(ContFrsWkz->ButWkzStart->Visible());
    ASSERT_TRUE(Pumpen([&] { return Bahnpositionen() > 0; }));
}

} // namespace
