// The machine panel and the jog panel against the controller simulator over a
// real pseudo-terminal: enable, homing with Escape, jogging, disabling and a
// vanished port. Every wait is a bounded poll of the event loop.

#include "panels/machine/Container_Maschine.h"
#include "panels/machine/Container_TeachIn.h"

#include "app/Pfade.h"
#include "app/Start.h"
#include "common/Protokoll.h"
#include "machine/ClassCncNorlu.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "panels/machine/MaschTexte.h"
#include "platform/SerialLink.h"
#include "platform/Tastatur.h"
#include "support/ControllerSimulator.h"
#include "support/PrintTo.h"
#include "support/Pumpen.h"
#include "support/ScriptDialoge.h"
#include "support/TestMaschine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

ControllerSimulator::Optionen SimOptionen()
{
    ControllerSimulator::Optionen o;
    o.KeepAliveMs = 300;
    o.ReferenzMs = 150;
    o.MaxFahrtMs = 400;
    return o;
}

class MaschineSim : public ::testing::Test
{
protected:
    MaschineSim() : Sim(SimOptionen()) {}

    void SetUp() override
    {
        SequenzenAnmelden();
        PfadDat = Tmp.path() + "/";
        PfadEltern = Tmp.path() + "/";
        AktMasch = TestMaschine();
        AktMasch->DrvNr = 1;
        AktMasch->VorschStart = {10000, 10000, 5000};
        Panel = std::make_unique<Container_Maschine>();
        ContMaschine = Panel.get();
        Panel->HakenInstallieren();
        Panel->Event_Opening();
        Panel->SpracheEinstellen();
        Container_TeachIn::HakenInstallieren();
        Container_TeachIn::TeachInNeu(5);
        ASSERT_TRUE(ContTeachIn);
        ASSERT_TRUE(Sim.Starten());
        AktMasch->ComName = Sim.PtyPfad();
        Drv = std::make_shared<ClassCncNorlu>();
        TreiberVerbinden();
        QThread::msleep(50);
        ASSERT_TRUE(Verbunden);
        Sim.ProtokollLeeren();
    }

    void TearDown() override
    {
        Drv.reset();
        Panel.reset();
        Sim.Stoppen();
    }

    static void Laufen(int ms)
    {
        Pumpen([] { return false; }, ms);
    }

    int32_t Fahrten() const { return int32_t(Sim.Zeilen().filter(QRegularExpression("^%")).size()); }

    QTemporaryDir Tmp;
    ControllerSimulator Sim;
    std::unique_ptr<Container_Maschine> Panel;
};

TEST_F(MaschineSim, EnableAndHomeAllAxesWithEscapeTurningTheHomingIntoTheErrorStatus)
{
    Panel->CButFreigabe_MouseUp(1);
    ASSERT_TRUE(Freigabe);
    EXPECT_FALSE(Panel->Bereit);
    Panel->TickerEin(true);
    QList<int32_t> status;
    MaschUI.FrsPositNeuZeichnen = [&] { status << MaschStatus(); };
    TasteSetzen(TasteEsc, true);
    Panel->CButRefFahren_MouseUp(4);
    TasteSetzen(TasteEsc, false);
    // The ticker came inside the homing's wait; the serial controller gets no reset byte.
    EXPECT_TRUE(status.contains(MaschStatusAbbruch)) << status.size();
    EXPECT_FALSE(Sim.Rohdaten().contains(char(24)));
    EXPECT_TRUE(Sim.Zeilen().contains("%RZ"));
}

TEST_F(MaschineSim, HomingWithoutEscapeMakesThePanelReady)
{
    Panel->CButFreigabe_MouseUp(1);
    Panel->CButRefFahren_MouseUp(4);
    EXPECT_TRUE(ReferenzOk);
    EXPECT_TRUE(Panel->Bereit);
    EXPECT_EQ(Sim.Zeilen().filter(QRegularExpression("^%R")), QStringList({"%RZ", "%RY", "%RX"}));
}

TEST_F(MaschineSim, JogPadClickSendsFeedAndMoveAndReturnsWhenTheMachineStands)
{
    Panel->CButFreigabe_MouseUp(1);
    ContTeachIn->H_HandVorschWahl = 1;
    ContTeachIn->H_HandSchrittwWahl = 2;
    ContTeachIn->CanvTeachPos_MouseUp(1);
    const QStringList fahrten = Sim.Zeilen().filter(QRegularExpression("^%"));
    ASSERT_EQ(fahrten.size(), 1);
    EXPECT_TRUE(fahrten[0].contains("X1") && fahrten[0].contains("F10.0")) << qPrintable(fahrten[0]);
    EXPECT_EQ(MaschStatus(), MaschStatusRuht);
    EXPECT_EQ(Sim.Position()[0], 1000);
}

TEST_F(MaschineSim, ContinuousJogKeepsAtMostFourIncrementsOpenAndStopsSendingOnRelease)
{
    Panel->CButFreigabe_MouseUp(1);
    // Slow increments (0.2 mm at 0.5 mm/s), so the machine runs while the keys are held.
    AktMasch->VorschStart = {1000, 1000, 500};
    Sim.AntwortVerzoegerung(150);
    int32_t hoechstens = 0;
    QTimer messen;
    QObject::connect(&messen, &QTimer::timeout, [&] { hoechstens = std::max(hoechstens, OffeneAntworten); });
    messen.start(2);
    TasteSetzen(TasteNullKP, true);
    TasteSetzen(124, true);
    Laufen(500);
    EXPECT_EQ(hoechstens, 4);
    TasteSetzen(124, false);
    Laufen(60);
    const int32_t gesendet = Fahrten();
    EXPECT_GE(gesendet, 4);
    Laufen(400);
    EXPECT_EQ(Fahrten(), gesendet) << "nothing after the release";
    TasteSetzen(TasteNullKP, false);
}

TEST_F(MaschineSim, FocusLossDuringAContinuousJogSendsNothingMore)
{
    Panel->CButFreigabe_MouseUp(1);
    AktMasch->VorschStart = {1000, 1000, 500};
    Sim.AntwortVerzoegerung(100);
    TasteSetzen(TasteNullKP, true);
    TasteSetzen(123, true);
    Laufen(200);
    ProgrammAktivSetzen(0);
    Laufen(60);
    const int32_t gesendet = Fahrten();
    EXPECT_GE(gesendet, 3);
    Laufen(400);
    EXPECT_EQ(Fahrten(), gesendet);
    // Back with the keys still down: the arrow must be pressed anew.
    ProgrammAktivSetzen(1);
    Pumpen([] { return MaschStatus() == MaschStatusRuht; }, 3000);
    Laufen(200);
    EXPECT_EQ(Fahrten(), gesendet);
}

TEST_F(MaschineSim, DisablingSwitchesCoolantAndOutputsOff)
{
    Panel->CButFreigabe_MouseUp(1);
    ASSERT_TRUE(Drv->Kuehlung(1));
    ASSERT_TRUE(Drv->Ausgaenge(2, 1));
    AusgZustand = {1, 0, 1, 0, 0};
    ASSERT_TRUE(Pumpen([this] { return Sim.Kuehlung() == 1 && Sim.Ausgang(2) == 1; }));
    Sim.ProtokollLeeren();
    Panel->CButFreigabe_MouseUp(0);
    EXPECT_EQ(Sim.Zeilen(), QStringList({">K0", ">20"}));
    EXPECT_TRUE(Pumpen([this] { return Sim.Kuehlung() == 0 && Sim.Ausgang(2) == 0; }));
    EXPECT_EQ(AusgZustand, std::vector<int32_t>({0, 0, 0, 0, 0}));
}

TEST_F(MaschineSim, VanishedPortIsLoggedAndReported)
{
    Sim.LeitungSchliessen();
    ASSERT_TRUE(Pumpen([] { return !ScriptDialoge::Aktiv()->Meldungen.isEmpty(); }));
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen[0].Titel, "Alarm !");
    EXPECT_EQ(ProtokollListe.filter(QRegularExpression("^RS232-Error \\d+ ")).size(), 1);
    EXPECT_FALSE(Seriell->IstOffen());
}

} // namespace
