// The machine panel and the jog panel against the controller simulator over a
// real pseudo-terminal: enable, homing with Escape, jogging, disabling and a
// vanished port. Every wait is a bounded poll of the event loop.

#include "panels/machine/Container_Maschine.h"
#include "panels/machine/Container_MasDat.h"
#include "panels/machine/Container_MaschEA.h"
#include "panels/machine/Container_TeachIn.h"

#include "app/Pfade.h"
#include "app/Start.h"
#include "common/ClassListe.h"
#include "common/ClassStdButton.h"
#include "common/Protokoll.h"
#include "machine/ClassCncNorlu.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "panels/machine/MaschTexte.h"
#include "platform/SerialLink.h"
#include "platform/SerielleGeraete.h"
#include "platform/SimulatorGeraet.h"
#include "platform/Tastatur.h"
#include "support/ControllerSimulator.h"
#include "support/PrintTo.h"
#include "support/Pumpen.h"
#include "support/ScriptDialoge.h"
#include "support/TestMaschine.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

namespace {

// The homing time (150 ms) and the longest travel (400 ms) are kept short, so the polls of 3000 ms
// cover them.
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
        // The X start feed of 10000 is what appears as F10.0 in the jog pad click.
        AktMasch->VorschStart = {10000, 10000, 5000};
        Panel = std::make_unique<Container_Maschine>();
        ContMaschine = Panel.get();
        Panel->HakenInstallieren();
        Panel->Event_Opening();
        Panel->SpracheEinstellen();
        Container_TeachIn::HakenInstallieren();
        // This creates the jog panel that ContTeachIn points to; the assertion guards every use of
        // it in the tests.
        Container_TeachIn::TeachInNeu(5);
        ASSERT_TRUE(ContTeachIn);
        ASSERT_TRUE(Sim.Starten());
        AktMasch->ComName = Sim.PtyPfad();
        Drv = std::make_shared<ClassCncNorlu>();
        TreiberVerbinden();
        // The connection ends with the acknowledged "$?": the controller has read all of it.
        ASSERT_TRUE(Sim.WarteAufZeile("$?", 2000));
        ASSERT_TRUE(Verbunden);
        Sim.ProtokollLeeren();
    }

    // Releases the driver and then the panel, and stops the simulator last.
    void TearDown() override
    {
        Drv.reset();
        Panel.reset();
        Sim.Stoppen();
    }

    // The predicate never holds, so the event loop runs for the full ms, with timers and serial
    // replies handled along the way.
    static void Laufen(int ms)
    {
        Pumpen([] { return false; }, ms);
    }

    // The middle of a list cell in the list's own coordinates.
    static QPoint Zelle(ClassListe *l, int32_t zeile, int32_t spalte)
    {
        // visualRect is in viewport coordinates; mapping its centre to the list gives the
        // coordinates that the MouseUp and MouseDown handlers take.
        return l->viewport()->mapTo(l, l->visualRect(l->model()->index(zeile, spalte)).center());
    }

    // Counts the lines beginning with %, the moves sent so far.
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
    // Each redraw of the position records the current status, so a status that shows only briefly
    // during the homing's wait is still caught.
    MaschUI.FrsPositNeuZeichnen = [&] { status << MaschStatus(); };
    // Escape is down before the homing starts and is released only after the handler returns, so
    // it is held for the whole wait.
    TasteSetzen(TasteEsc, true);
    Panel->CButRefFahren_MouseUp(4);
    TasteSetzen(TasteEsc, false);
    // The ticker came inside the homing's wait; the serial controller gets no reset byte.
    EXPECT_TRUE(status.contains(MaschStatusAbbruch)) << status.size();
    // Byte 24 must not appear anywhere in the raw data the simulator received.
    EXPECT_FALSE(Sim.Rohdaten().contains(char(24)));
    EXPECT_TRUE(Sim.Zeilen().contains("%RZ"));
}

TEST_F(MaschineSim, HomingWithoutEscapeMakesThePanelReady)
{
    Panel->CButFreigabe_MouseUp(1);
    Panel->CButRefFahren_MouseUp(4);
    EXPECT_TRUE(ReferenzOk);
    EXPECT_TRUE(Panel->Bereit);
    // The homing lines come in this order, Z first, and none other than these three.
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
    // Both checks follow the handler at once: the click returns only when the status rests and X
    // has reached 1000.
    EXPECT_EQ(MaschStatus(), MaschStatusRuht);
    EXPECT_EQ(Sim.Position()[0], 1000);
}

TEST_F(MaschineSim, ContinuousJogKeepsAtMostFourIncrementsOpenAndStopsSendingOnRelease)
{
    Panel->CButFreigabe_MouseUp(1);
    // Slow increments (0.2 mm at 0.5 mm/s), so the machine runs while the keys are held.
    AktMasch->VorschStart = {1000, 1000, 500};
    // Each reply is held back 150 ms, so open replies pile up while the keys are down; the 2 ms
    // timer samples their highest count.
    Sim.AntwortVerzoegerung(150);
    int32_t hoechstens = 0;
    QTimer messen;
    QObject::connect(&messen, &QTimer::timeout, [&] { hoechstens = std::max(hoechstens, OffeneAntworten); });
    messen.start(2);
    TasteSetzen(TasteNullKP, true);
    // In the jog panel's key table code 124 is M+00; TasteNullKP is released only at the end.
    TasteSetzen(124, true);
    Laufen(500);
    EXPECT_EQ(hoechstens, 4);
    TasteSetzen(124, false);
    // Every reply in: the controller has read all that was sent.
    ASSERT_TRUE(Pumpen([] { return OffeneAntworten == 0; }, 3000));
    const int32_t gesendet = Fahrten();
    EXPECT_GE(gesendet, 4);
    Laufen(400);
    // The 400 ms run after the last reply gives any further send time to show up.
    EXPECT_EQ(Fahrten(), gesendet) << "nothing after the release";
    TasteSetzen(TasteNullKP, false);
}

TEST_F(MaschineSim, FocusLossDuringAContinuousJogSendsNothingMore)
{
    Panel->CButFreigabe_MouseUp(1);
    AktMasch->VorschStart = {1000, 1000, 500};
    Sim.AntwortVerzoegerung(100);
    TasteSetzen(TasteNullKP, true);
    // In the key table code 123 is M-00.
    TasteSetzen(123, true);
    Laufen(200);
    // Setting the program inactive stands for the lost focus; the replies still outstanding are
    // polled to zero before counting.
    ProgrammAktivSetzen(0);
    ASSERT_TRUE(Pumpen([] { return OffeneAntworten == 0; }, 3000));
    const int32_t gesendet = Fahrten();
    EXPECT_GE(gesendet, 3);
    Laufen(400);
    EXPECT_EQ(Fahrten(), gesendet);
    // Back with the keys still down: the arrow must be pressed anew.
    ProgrammAktivSetzen(1);
    // The poll's result is not checked; it only waits up to 3000 ms for the status to rest before
    // the 200 ms run.
    Pumpen([] { return MaschStatus() == MaschStatusRuht; }, 3000);
    Laufen(200);
    EXPECT_EQ(Fahrten(), gesendet);
}

TEST_F(MaschineSim, OutputsSwitchedOnThePageAreSwitchedOffByDisablingAndThePageShowsIt)
{
    Panel->CButFreigabe_MouseUp(1);
    auto &d = *ScriptDialoge::Aktiv();
    for (const int32_t zeile : {0, 2}) {
        // Answer 1 in the menu switches the output; rows 0 and 2 give the lines >K1 and >21, in
        // click order.
        d.MenuAntworten.enqueue(1);
        const QPoint p = Zelle(ContMaschEA->ListAusg(), zeile, 1);
        ContMaschEA->ListAusg_MouseUp(p.x(), p.y());
    }
    EXPECT_EQ(Sim.Zeilen(), QStringList({">K1", ">21"}));
    ASSERT_TRUE(Pumpen([this] { return Sim.Kuehlung() == 1 && Sim.Ausgang(2) == 1; }));
    EXPECT_EQ(ContMaschEA->ListAusg()->Zelle(2, 0), "EIN");
    Sim.ProtokollLeeren();
    // Disabling alone sends the matching off lines, clears all five output states and redraws both
    // cells as AUS.
    Panel->CButFreigabe_MouseUp(0);
    EXPECT_EQ(Sim.Zeilen(), QStringList({">K0", ">20"}));
    EXPECT_TRUE(Pumpen([this] { return Sim.Kuehlung() == 0 && Sim.Ausgang(2) == 0; }));
    EXPECT_EQ(AusgZustand, std::vector<int32_t>({0, 0, 0, 0, 0}));
    EXPECT_EQ(ContMaschEA->ListAusg()->Zelle(0, 0), "AUS");
    EXPECT_EQ(ContMaschEA->ListAusg()->Zelle(2, 0), "AUS");
}

TEST_F(MaschineSim, AnInputSettingUploadsTheConfigurationAtOnce)
{
    auto &d = *ScriptDialoge::Aktiv();
    for (const int32_t zeile : {1, 8}) {
        d.MenuAntworten.enqueue(1);
        const QPoint p = Zelle(ContMaschEA->ListEing(), zeile, 2);
        ASSERT_TRUE(ContMaschEA->ListEing_MouseDown());
        ContMaschEA->ListEing_MouseUp(p.x(), p.y());
    }
    EXPECT_EQ(Sim.Zeilen().filter(QRegularExpression("^\\$I")), QStringList({"$IR", "$IRN"}));
    EXPECT_EQ(Sim.Zeilen().filter(QRegularExpression("^\\$P")), QStringList({"$P0", "$P0"}));
}

TEST_F(MaschineSim, PortChoiceReconnectsOnTheChosenDevice)
{
    const QString pty = Sim.PtyPfad();
    // The device list is replaced by a missing path and the pseudo-terminal, so menu answers 0 and
    // 1 pick between them.
    SerielleGeraeteSetzen([pty] { return QStringList{"/dev/norlu-nicht-da", pty}; });
    auto &d = *ScriptDialoge::Aktiv();
    d.MenuAntworten.enqueue(0);
    ContMasDat->CButComWahl_MouseUp();
    // A device that cannot be opened is still stored as ComName, but the connection stays down.
    EXPECT_EQ(AktMasch->ComName, "/dev/norlu-nicht-da");
    EXPECT_FALSE(Verbunden);
    d.MenuAntworten.enqueue(1);
    ContMasDat->CButComWahl_MouseUp();
    EXPECT_EQ(AktMasch->ComName, pty);
    EXPECT_TRUE(Verbunden);
    EXPECT_EQ(ContMasDat->ButComWahl->Caption(), pty);
    EXPECT_TRUE(ContMasDat->ButComWahl->Enabled());
}

// The port menu offers a running simulator by the name it announced, beside
// the system's own devices, and the connection goes through that name.
TEST_F(MaschineSim, AnnouncedSimulatorIsChosenFromThePortMenu)
{
    ASSERT_TRUE(Sim.Ankuendigen());
    const QString name = Sim.GeraeteName();
    ASSERT_TRUE(name.startsWith("ttyNorluSim")) << name.toStdString();
    const QStringList liste = SerielleGeraete();
    ASSERT_TRUE(liste.contains(name));
    // Whatever the system lists comes first, as it always did.
    const QStringList system = liste.filter(QRegularExpression("^(?!ttyNorluSim)"));
    EXPECT_EQ(liste.mid(0, system.size()), system);

    auto &d = *ScriptDialoge::Aktiv();
    // The menu answer is the simulator name's index in the same list the menu offers.
    d.MenuAntworten.enqueue(int(liste.indexOf(name)));
    ContMasDat->CButComWahl_MouseUp();
    ASSERT_FALSE(d.Menus.isEmpty());
    EXPECT_TRUE(d.Menus.back().contains(name));
    EXPECT_EQ(AktMasch->ComName, name);
    EXPECT_TRUE(Verbunden);
    EXPECT_EQ(ContMasDat->ButComWahl->Caption(), name);

    // A second simulator gets a name of its own; stopped, it is no longer offered.
    ControllerSimulator zweiter;
    ASSERT_TRUE(zweiter.Starten());
    ASSERT_TRUE(zweiter.Ankuendigen());
    const QString name2 = zweiter.GeraeteName();
    EXPECT_NE(name2, name);
    EXPECT_TRUE(SerielleGeraete().contains(name2));
    const QString link2 = SeriellerPfad(name2);
    // SeriellerPfad gives a symbolic link whose target is the second simulator's pseudo-terminal.
    EXPECT_EQ(QFileInfo(link2).symLinkTarget(), zweiter.PtyPfad());
    zweiter.Stoppen();
    // After the stop, only the link's target is checked, and the first simulator's name has to
    // remain listed.
    EXPECT_NE(QFileInfo(link2).symLinkTarget(), zweiter.PtyPfad());
    EXPECT_TRUE(SerielleGeraete().contains(name));
}

TEST_F(MaschineSim, VanishedPortIsLoggedAndReported)
{
    // Closing the line from the simulator's side has to lead to an alarm message, exactly one
    // RS232-Error log entry with a number and a closed serial link.
    Sim.LeitungSchliessen();
    ASSERT_TRUE(Pumpen([] { return !ScriptDialoge::Aktiv()->Meldungen.isEmpty(); }));
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen[0].Titel, "Alarm !");
    EXPECT_EQ(ProtokollListe.filter(QRegularExpression("^RS232-Error \\d+ ")).size(), 1);
    EXPECT_FALSE(Seriell->IstOffen());
}

} // namespace
