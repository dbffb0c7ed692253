// Whole runs against the controller simulator over a real pseudo-terminal:
// a job from its start to its end, pause and park, cancel, a magazine tool
// change, and every fault that must end a run with spindle and coolant off.

#include "FrsSimTest.h"

#include "machine/WkzWechselSequenzen.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMotor.h"
#include "panels/machine/Container_TeachIn.h"
#include "platform/Tastatur.h"
#include "support/ScriptDialoge.h"

#include <QtGlobal>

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
    // Continue with the cycle-start input, as the jog panel's timer does.
    F.ParkenWeiter();
    EXPECT_EQ(FrsPhase, FrsPhasePause);
    Sim.Eingang('S', 1);
    ASSERT_TRUE(Pumpen([] { return MaschEing->CycleStart() == 1; }));
    F.ParkenWeiter();
    EXPECT_EQ(F.FrsModus(), enFrsMod::Laeuft);
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }));
    EXPECT_EQ(Positionen(), 6 + 30 + 5);
    EXPECT_EQ(BalkenWert, Balken.front());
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
    F.ParkenGanzAbbrechen();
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

// A machine with a three-station magazine beyond X 500: the run fetches tool 1
// and puts it back at the end.
TEST_F(RunSimTest, ToolChangeThroughTheMagazine)
{
    ClassWkzWechsler &ww = *WkzWechsler;
    TestMagazin(ww);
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
    AllesFraesen();
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }, 10000));
    EXPECT_TRUE(Meilensteine().contains("WarteAufStart"));
    EXPECT_EQ(LetztesWkz, 1);
    // The clamp released for the fetch and again for the put-back.
    EXPECT_EQ(Sim.Zeilen().count(">31"), 2);
    EXPECT_EQ(ww.WkzImMotor, 0);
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
