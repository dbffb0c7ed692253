// Whole runs against the controller simulator over a real pseudo-terminal:
// a job from its start to its end, pause and park, cancel, a magazine tool
// change, and every fault that must end a run with spindle and coolant off.

#include "FrsSimTest.h"

#include "machine/WkzWechselSequenzen.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "machine/run/FrsPanels.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMotor.h"
#include "panels/machine/Container_TeachIn.h"
#include "platform/Tastatur.h"
#include "storage/EinstStruct.h"
#include "support/ScriptDialoge.h"

#include <QtGlobal>
#include "model/tools/ClassMaschine.h"

#include <algorithm>

namespace {

constexpr int32_t TasteKPStern = 67; // the spindle's "+" of the run keys

// The run's milestones in the protocol.
QStringList Meilensteine()
{
    static const QStringList vorn{"Nutzen ", "WkzWech ", "WarteAufStart", "Pfad ", "Fräsen ", "PfadEnde"};
    QStringList r;
    for (const QString &z : std::as_const(ProtokollListe))
        for (const QString &v : vorn)
            if (z.startsWith(v)) {
                r << z;
                break;
            }
    return r;
}

class RunSimTest : public FrsSimTest
{
protected:
    // A job of `schrupp` roughing moves, started by the cycle-start input,
    // which is let go once six moves are out. Replies come slowly, so a park
    // comes before the whole list is out.
    void MitZyklusStart(int32_t schrupp)
    {
        AktMasch->StartFrsMit = 1;
        ListeFuellen(*Pfad->ClsFrsBahnSchrupp, schrupp);
        Sim.AntwortVerzoegerung(10);
        AllesFraesen();
        ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhaseWarteStart; }));
        Sim.Eingang('S', 1);
        ASSERT_TRUE(Pumpen([&] { return Positionen() >= 6; }));
        Sim.Eingang('S', 0);
        ASSERT_TRUE(Pumpen([] { return MaschEing->CycleStart() == 0; }));
    }
};

TEST_F(RunSimTest, ExternalStartJobRunsToItsEnd)
{
    AktMasch->StartFrsMit = 2;
    std::array<QString, 3> hand;
    MaschUI.LabHandPos = [&](int32_t i, const QString &t) { hand.at(size_t(i)) = t; };
    AllesFraesen();
    EXPECT_EQ(FrsBefehle, QString("N,0 W,3 P,0 F,1 F,2 E,0 L,0").split(' '));
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }));
    EXPECT_EQ(Meilensteine(), (QStringList{"Nutzen 0", "WkzWech 3", "WarteAufStart", "Pfad 0", "Fräsen Start",
                                           "Fräsen Start", "PfadEnde", "Fräsen Fertig"}));
    EXPECT_EQ(Positionen(), 11);
    // The bar ends full, then hides.
    ASSERT_GE(Balken.size(), 2u);
    EXPECT_EQ(Balken.front(), 5 + 4);
    EXPECT_EQ(BalkenWert, 5 + 4);
    EXPECT_EQ(Balken.back(), -1);
    EXPECT_TRUE(MenuAn);
    EXPECT_EQ(F.FrsModus(), enFrsMod::Aus);
    // Switched on by the tool change, off at the end, the tool at the change position.
    const QStringList z = Sim.Zeilen();
    EXPECT_LT(z.indexOf(">P50"), z.indexOf(">K1"));
    EXPECT_TRUE(AllesAus());
    ASSERT_TRUE(Pumpen([&] { return Sim.Position()[0] == 300000 && Sim.Position()[1] == 20000; }, 2000));
    // The hand position shows where the machine stands, not where it stood before the run.
    Laufen(100);
    const auto pos = Sim.Position();
    EXPECT_EQ(hand, (std::array<QString, 3>{MmText2(pos[0]), MmText2(pos[1]), MmText2(pos[2])}));
}

TEST_F(RunSimTest, PauseParkAndContinue)
{
    ASSERT_NO_FATAL_FAILURE(MitZyklusStart(30));
    F.ParkenStarten();
    EXPECT_EQ(F.FrsModus(), enFrsMod::Geparkt);
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhasePause; }));
    const int geparkt = Positionen();
    Laufen(300);
    EXPECT_LE(Positionen(), geparkt + 2);
    const int gehalten = Positionen();
    Laufen(200);
    EXPECT_EQ(Positionen(), gehalten);
    // The parked machine stands with its spindle off.
    EXPECT_EQ(Sim.ParkStatus(), 3);
    EXPECT_EQ(Sim.Spindel(), 0);
    ASSERT_TRUE(Pumpen([] { return MaschEing->DrehzOk() == 0; }));
    // Continue with the cycle-start input, as the jog panel's timer does.
    F.ParkenWeiter();
    EXPECT_EQ(FrsPhase, FrsPhasePause);
    Sim.Eingang('S', 1);
    ASSERT_TRUE(Pumpen([] { return MaschEing->CycleStart() == 1; }));
    const qsizetype zeilen = Sim.Zeilen().size();
    const qsizetype codes = Sim.Codes().size();
    F.ParkenWeiter();
    // The spindle first, the machine once it is up to speed.
    EXPECT_EQ(Sim.Zeilen().mid(zeilen), QStringList{">P50"});
    EXPECT_EQ(Sim.Codes().size(), codes);
    EXPECT_EQ(F.FrsModus(), enFrsMod::Geparkt);
    F.ParkenWeiter(); // the timer again: nothing twice
    ASSERT_TRUE(Pumpen([&] { return F.FrsModus() == enFrsMod::Laeuft; }));
    EXPECT_EQ(MaschEing->DrehzOk(), 1);
    EXPECT_EQ(Sim.Zeilen().mid(zeilen, 1), QStringList{">P50"});
    ASSERT_TRUE(Sim.WarteAufCode(129, 1000));
    EXPECT_EQ(Sim.Codes().mid(codes), QList<int>{129});
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }));
    EXPECT_EQ(Sim.Zeilen().mid(zeilen).count(">P50"), 1);
    EXPECT_EQ(Positionen(), 6 + 30 + 5);
    EXPECT_EQ(BalkenWert, Balken.front());
    EXPECT_TRUE(AllesAus());
}

// The external start goes on by itself 2 s into the park: the spindle keeps turning.
TEST_F(RunSimTest, ExternalStartParksWithTheSpindleOn)
{
    AktMasch->StartFrsMit = 2;
    // Slow enough that the park finds moves left on a loaded machine.
    ListeFuellen(*Pfad->ClsFrsBahnSchrupp, 120);
    Sim.AntwortVerzoegerung(30);
    AllesFraesen();
    ASSERT_TRUE(Pumpen([&] { return Positionen() >= 6; }));
    F.ParkenStarten();
    // The external start holds the pause inside the driver's wait, so the
    // pause is watched there as well as on every turn of the test's loop.
    bool pausiert = false;
    bool spindelStand = false;
    const auto beobachten = [&] {
        if (FrsPhase == FrsPhasePause) {
            pausiert = true;
            spindelStand = spindelStand || Sim.Spindel() != 50;
        }
    };
    const auto poll = WartenThreadsPoll;
    WartenThreadsPoll = [&] {
        beobachten();
        poll();
    };
    const bool beendet = Pumpen(
        [&] {
            beobachten();
            return Beendet();
        },
        20000);
    WartenThreadsPoll = poll;
    ASSERT_TRUE(beendet);
    EXPECT_TRUE(pausiert);
    EXPECT_FALSE(spindelStand);
    // No spindle off before the last move of the list.
    const QStringList z = Sim.Zeilen();
    EXPECT_GT(z.indexOf(">P0"), z.indexOf("%TX120"));
    EXPECT_TRUE(AllesAus());
}

TEST_F(RunSimTest, CancelWhileParked)
{
    // Started by the cycle-start input: with the external start the park goes
    // on by itself 2 s after it began, racing the cancel.
    ASSERT_NO_FATAL_FAILURE(MitZyklusStart(60));
    F.ParkenStarten();
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhasePause; }));
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(true);
    // What the page shows while the end waits for the machine.
    bool pauseAn = true;
    FrsPanels.ButFrsPauseEnabled = [&](bool an) { pauseAn = an; };
    std::vector<std::pair<int32_t, bool>> gezeigt;
    const auto poll = WartenThreadsPoll;
    WartenThreadsPoll = [&] {
        gezeigt.emplace_back(F.FrsModus(), pauseAn);
        poll();
    };
    F.ParkenGanzAbbrechen();
    WartenThreadsPoll = poll;
    ASSERT_FALSE(gezeigt.empty());
    const auto falsch = std::find_if(gezeigt.begin(), gezeigt.end(), [](const auto &g) {
        return g.first != enFrsMod::Aus || g.second;
    });
    EXPECT_TRUE(falsch == gezeigt.end()) << "mode " << falsch->first << ", pause enabled " << falsch->second << " at pass "
                                         << (falsch - gezeigt.begin()) << " of " << gezeigt.size();
    EXPECT_TRUE(Sim.Codes().contains(130));
    EXPECT_TRUE(Beendet());
    EXPECT_EQ(F.FrsModus(), enFrsMod::Abgebrochen);
    EXPECT_TRUE(MenuAn);
    const int danach = Positionen();
    Laufen(300);
    EXPECT_EQ(Positionen(), danach);
    EXPECT_LT(danach, 60);
    EXPECT_TRUE(AllesAus());
}

// The end of a tool block asks to keep a changed speed only when the operator
// changed it, and then offers the speed the tool really ran at.
TEST_F(RunSimTest, SpindleOverrideQuestionOnlyAfterARealChange)
{
    // The run keys are polled by the jog panel's timer, as in the window.
    Container_TeachIn::HakenInstallieren();
    Container_TeachIn::TeachInNeu(3);
    ASSERT_TRUE(ContTeachIn);
    AktMasch->StartFrsMit = 2;
    const ClassWkz &wkz = *WkzListe[3];
    const int32_t eigen = wkz.GetDrehzProz();
    const int32_t upm = wkz.DrehzUpm;
    ASSERT_EQ(eigen, 50);
    auto &d = *ScriptDialoge::Aktiv();

    AllesFraesen();
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }));
    EXPECT_TRUE(d.Meldungen.isEmpty()) << d.Meldungen.value(0).Text.toStdString();

    // Again, with one short tap of the spindle's "+" while it cuts.
    ListeFuellen(*Pfad->ClsFrsBahnSchrupp, 40);
    Sim.AntwortVerzoegerung(10);
    Sim.ProtokollLeeren();
    AllesFraesen();
    ASSERT_TRUE(Pumpen([&] { return Positionen() >= 3; }));
    TasteSetzen(TasteKPStern, true);
    TasteSetzen(TasteKPStern, false);
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }, 10000));
    EXPECT_EQ(Sim.Codes().count(154), 1);
    const int32_t neu = 55; // 50 % of the range at 110 %
    ASSERT_EQ(d.Meldungen.size(), 1);
    EXPECT_EQ(d.Meldungen[0].Titel, "Drehzahl wurde verändert !");
    EXPECT_TRUE(d.Meldungen[0].Text.contains(QString("50 %   %1 1/min").arg(upm))) << d.Meldungen[0].Text.toStdString();
    EXPECT_TRUE(d.Meldungen[0].Text.contains(QString("%1 %   %2 1/min").arg(neu).arg(wkz.CMot->GetProzUpm(neu))))
        << d.Meldungen[0].Text.toStdString();
    // Not taken over: the tool keeps its speed.
    EXPECT_EQ(wkz.DrehzUpm, upm);
    EXPECT_EQ(wkz.GetDrehzProz(), eigen);
}

// A new tool's speed is 0 %: the motor never reports its speed, so the tool
// step says so and ends the run as an abort does, before anything turns.
TEST_F(RunSimTest, ToolAtSpeedZeroEndsTheRunAtItsToolStep)
{
    WkzListe[3]->DrehzUpm = 0;
    ASSERT_EQ(WkzListe[3]->GetDrehzProz(), 0);
    const struct Fall
    {
        int32_t StartMit, Spr;
        const char *Text;
    } faelle[] = {{0, 0, "Drehzahl 0 % !\rWerkzeug "}, {2, 1, "Speed 0 % !\rTool "}};
    for (const Fall &fall : faelle) {
        SCOPED_TRACE(fall.StartMit);
        Einst.Spr = fall.Spr;
        SprachTexteSetzen();
        AktMasch->StartFrsMit = fall.StartMit;
        ScriptDialoge &d = *ScriptDialoge::Aktiv();
        d.Meldungen.clear();
        Sim.ProtokollLeeren();
        AllesFraesen();
        // The start the operator asks for with start mode 0.
        F.PerMausStarten = true;
        ASSERT_TRUE(Pumpen([&] { return Beendet(); }, 3000));
        ASSERT_EQ(d.Meldungen.size(), 1);
        EXPECT_EQ(d.Meldungen.front().Text, fall.Text + WkzListe[3]->Name());
        EXPECT_EQ(F.FrsModus(), enFrsMod::Aus);
        EXPECT_EQ(FrsPhase, FrsPhaseAus);
        EXPECT_TRUE(MenuAn);
        EXPECT_EQ(Positionen(), 0);
        EXPECT_TRUE(AllesAus());
        EXPECT_FALSE(Sim.Zeilen().contains(">K1"));
        ASSERT_TRUE(Pumpen([&] { return Sim.Position()[0] == 300000 && Sim.Position()[1] == 20000; }, 2000));
    }
}

// A laser job cancelled in the middle of a pass: the queued laser-off went
// with the cancel, so the end switches the beam off itself.
TEST_F(RunSimTest, CancelledLaserJobEndsWithTheBeamOff)
{
    ClassWkz &laser = *WkzListe[4];
    FraeserEinrichten(laser);
    laser.WkzTyp(6);
    laser.DrehzUpm = 50;
    laser.Kuehlmittel = 0;
    AktMasch->StartLasMit = 0;
    LetzterMotor = 2;
    LetztesWkz = 4;
    AktPrj->ClsPfad.clear();
    auto p = PfadAnhaengen(4, 0, 0, 0);
    p->ClsFrsBahnSchlicht->SetPos(KeinWert, KeinWert, KeinWert, 3);
    ListeFuellen(*p->ClsFrsBahnSchlicht, 60, 0);
    p->ClsFrsBahnSchlicht->SetPos(KeinWert, KeinWert, KeinWert, 2);
    AktPrj->WkzBereichErmitteln();
    F.Init();
    Sim.AntwortVerzoegerung(10);
    AllesFraesen();
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhaseWarteStart; }));
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(true); // "Laser switched on ?"
    F.PerMausStarten = true;
    ASSERT_TRUE(Pumpen([&] { return Positionen() >= 6; }));
    EXPECT_TRUE(Sim.Laser());
    F.ParkenStarten();
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhasePause; }));
    ScriptDialoge::Aktiv()->MeldungAntworten.enqueue(true);
    F.ParkenGanzAbbrechen();
    EXPECT_TRUE(Beendet());
    EXPECT_FALSE(Sim.Laser());
    const QStringList z = Sim.Zeilen();
    EXPECT_EQ(z.count(">A"), 1);
    EXPECT_LT(z.indexOf(">A"), z.lastIndexOf(">P0"));
    EXPECT_LT(Positionen(), 60);
    EXPECT_TRUE(AllesAus());
}

class MagazinRunTest : public RunSimTest
{
protected:
    // A three-station magazine beyond X 500 with tools 1..3, the lid closed,
    // the spindle empty, the path cut with tool 1.
    void SetUp() override
    {
        RunSimTest::SetUp();
        if (HasFatalFailure())
            return;
        ClassWkzWechsler &ww = *WkzWechsler;
        TestMagazin(ww);
        MagazinInsSim(Sim, ww);
        for (int32_t s = 1; s <= 3; ++s) {
            WkzListe[size_t(s)]->mKorrektur = 40000;
            WkzListe[size_t(s)]->DrehzUpm = 12000;
            WkzListe[size_t(s)]->VorschXY = 20000;
        }
        LetztesWkz = 0;
        Sim.Eingang('1', 1);
        Sim.Eingang('3', 0);
        ASSERT_TRUE(Pumpen([] { return MaschEing->Input(1) == 1; }));
        Pfad->WkzNr(1);
        AktPrj->WkzBereichErmitteln();
        F.Init();
        AktMasch->StartFrsMit = 2;
    }

    void JobBisZumEnde()
    {
        Sim.ProtokollLeeren();
        AllesFraesen();
        ASSERT_TRUE(Pumpen([&] { return Beendet(); }, 10000));
    }

    // Tool 1 fetched into the empty spindle before the first cut and put back
    // at the end with the spindle off, through a lid that is open already.
    const QStringList EinJob{"Geholt 1", "SpindelAn 1", "Schnitt 1", "SpindelAus 1", "Abgelegt 1"};
};

TEST_F(MagazinRunTest, ToolChangeThroughTheMagazine)
{
    ASSERT_NO_FATAL_FAILURE(JobBisZumEnde());
    EXPECT_TRUE(Meilensteine().contains("WarteAufStart"));
    // The first change opens the lid; no change closes it.
    EXPECT_EQ(SimVerlauf(Sim), QStringList{"DeckelAuf 0"} + EinJob);
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
    EXPECT_EQ(LetztesWkz, 0);
    EXPECT_EQ(Sim.Ausgang(1), 1);
    EXPECT_TRUE(AllesAus());
}

// The put-back at the end of one job empties the spindle for the next: the
// same tool is fetched again before it cuts.
TEST_F(MagazinRunTest, SecondJobWithTheSameToolFetchesItAgain)
{
    ASSERT_NO_FATAL_FAILURE(JobBisZumEnde());
    F.Init();
    ASSERT_NO_FATAL_FAILURE(JobBisZumEnde());
    EXPECT_EQ(SimVerlauf(Sim), EinJob);
    EXPECT_EQ(Sim.WkzInSpindel(), 0);
}

// Measuring tools through the magazine ends with the spindle empty, though
// an earlier job left its tool as the one last put in.
TEST_F(MagazinRunTest, JobAfterMeasuringFetchesItsTool)
{
    LetztesWkz = 1;
    ASSERT_TRUE(WkzHolen(1));
    ASSERT_TRUE(Drv->WkzKorrektur());
    ASSERT_TRUE(WkzAblegen());
    ASSERT_EQ(Sim.WkzInSpindel(), 0);
    ASSERT_NO_FATAL_FAILURE(JobBisZumEnde());
    EXPECT_EQ(SimVerlauf(Sim), EinJob);
}

// A job on a machine file whose magazine lacks its farthest X, with another
// tool in the spindle: the run stops at its first change and says why, then
// that the change failed, without a move along the stations, and the tool
// stays where it is.
TEST_F(MagazinRunTest, UntaughtBorderStopsTheRunAtItsFirstChange)
{
    WkzWechsler->PosMaxWegXY = 0;
    WkzWechsler->WkzImMotor = 2;
    auto &meldungen = ScriptDialoge::Aktiv()->Meldungen;
    meldungen.clear();
    ASSERT_NO_FATAL_FAILURE(JobBisZumEnde());
    ASSERT_EQ(meldungen.size(), 2);
    EXPECT_EQ(meldungen[0].Text, "Magazin: Max. Pos. Motor nicht eingelernt");
    EXPECT_EQ(meldungen[1].Text, "Probleme beim Werkzeugwechsel !");
    EXPECT_FALSE(Meilensteine().contains("WarteAufStart"));
    EXPECT_EQ(Positionen(), 0);
    EXPECT_TRUE(SimVerlauf(Sim).isEmpty());
    EXPECT_EQ(WkzWechsler->WkzImMotor, 2);
    EXPECT_EQ(F.FrsModus(), enFrsMod::Aus);
    EXPECT_TRUE(MenuAn);
    EXPECT_TRUE(AllesAus());
}

// Every fault ends the run with spindle and coolant off; after a reconnect
// nothing of the old job goes out.
class RunFehlerTest : public FrsSimTest
{
protected:
    void Starten()
    {
        AktMasch->StartFrsMit = 2;
        ListeFuellen(*Pfad->ClsFrsBahnSchrupp, 40);
        // Slow replies, so the fault comes in the middle of the list.
        Sim.AntwortVerzoegerung(10);
        AllesFraesen();
        ASSERT_TRUE(Pumpen([&] { return Positionen() >= 4; }));
        ASSERT_GT(Sim.Spindel(), 0);
    }

    void Pruefen(int ms = 5000)
    {
        ASSERT_TRUE(Pumpen([&] { return Beendet(); }, ms));
        EXPECT_TRUE(MenuAn);
        EXPECT_EQ(F.FrsModus(), enFrsMod::Aus);
        EXPECT_EQ(Balken.back(), -1);
    }

    void NichtsMehr()
    {
        Sim.ProtokollLeeren();
        Sim.Senden("/P:3\r\n");
        Laufen(100);
        Sim.Senden("/P:7\r\n");
        Sim.Eingang('S', 1);
        Laufen(300);
        EXPECT_EQ(Positionen(), 0);
        EXPECT_EQ(FrsPhase, FrsPhaseAus);
    }

    void NeuVerbinden()
    {
        AktMasch->ComName = Sim.PtyPfad();
        ASSERT_TRUE(Verbinden());
        EXPECT_TRUE(AllesAus());
        NichtsMehr();
    }
};

TEST_F(RunFehlerTest, LostAcknowledgement)
{
    Starten();
    Sim.AntwortenVerlieren(1);
    ASSERT_TRUE(Pumpen([] { return ProtokollListe.contains("FrsPos Antwort fehlt"); }, 5000));
    // Switching off does not wait for the lost reply.
    Pruefen(1000);
    EXPECT_TRUE(ProtokollListe.contains("UsInterf Fehler"));
    ASSERT_TRUE(Pumpen([&] { return AllesAus(); }));
    NichtsMehr();
}

TEST_F(RunFehlerTest, ErrorReply)
{
    Starten();
    Sim.FehlerBei("%", "!12", 1);
    Pruefen();
    EXPECT_TRUE(ProtokollListe.contains("UsInterf Fehler"));
    EXPECT_LT(Positionen(), 4 + 40);
    ASSERT_TRUE(Pumpen([&] { return AllesAus(); }));
}

TEST_F(RunFehlerTest, Alarm)
{
    Starten();
    Sim.Alarm("Endschalter");
    Pruefen();
    ASSERT_TRUE(Pumpen([&] { return AllesAus(); }));
    EXPECT_FALSE(Verbunden);
    NeuVerbinden();
}

TEST_F(RunFehlerTest, LineClosedMidJob)
{
    Starten();
    Sim.LeitungSchliessen();
    Pruefen();
    EXPECT_FALSE(Verbunden);
    ASSERT_TRUE(Sim.NeuOeffnen());
    NeuVerbinden();
}

TEST_F(RunFehlerTest, Silence)
{
    Starten();
    Sim.Schweigen(true);
    Pruefen();
    EXPECT_FALSE(Verbunden);
    ASSERT_TRUE(Pumpen([&] { return AllesAus(); }));
    Sim.Schweigen(false);
    NeuVerbinden();
}

} // namespace
