// The driver against the controller simulator over a real pseudo-terminal,
// through its ordinary QSerialPort link, in real time.

#include "SimTestHilfe.h"

#include "machine/MaschUI.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

class SimTest : public SimTestBasis
{
protected:
    // The base receives the options from Schnell, so each test starts with ZeitFaktor 0.01.
    // LineClosedInTheMiddleOfAJob replaces them through SetOptionen with a factor of 1.0.
    SimTest() : SimTestBasis(Schnell()) {}

    void SetUp() override
    {
        // The machine is replaced and configured before SimStarten runs. A failed start stops the
        // test inside SetUp through ASSERT_TRUE, so no test body runs without a simulator.
        AktMasch = TestMaschine();
        ClassMaschine &m = *AktMasch;
        m.FktRefSchalter = 1;
        m.FktWkzKorSchalter = 1;
        m.FktNotStopSchalter = 2;
        m.FktFrsMotIstEinSchalter = 2;
        m.FktStartStopSchalter = 0;
        m.FktDrvAlarmSchalter = 2;
        m.FktInpSchalter = 1;
        m.InvPls = 0;
        // This height returns in ToolMeasuringReportsTheLengthBeforeTheAcknowledgement, where the
        // expected result is 12345 plus 20000.
        m.WkzKorHoehe = 20000;
        m.WkzKorPos = {0, 0, 0};
        m.VorschKor = 1000;

        ASSERT_TRUE(SimStarten());
    }

    // Looks for an exact match among the driver's log lines, so partial text does not count and
    // callers pass the whole logged line.
    static bool ImProtokoll(const QString &zeile) { return ProtokollListe.contains(zeile); }

    // Lets the line run outside any wait, as the event loop does between clicks.
    static void EreignisseMs(int ms) { QTest::qWait(ms); }
    // The same until bedingung holds (at most 3 s).
    static void EreignisseBis(const std::function<bool()> &bedingung)
    {
        // Polling with qWait keeps the event loop running, so serial reads and timers are handled
        // while waiting. After 3000 ms it returns even if bedingung never holds, and the caller's
        // EXPECT reports the failure.
        QElapsedTimer t;
        t.start();
        while (!bedingung() && t.elapsed() < 3000)
            QTest::qWait(10);
    }

    static ControllerSimulator::Optionen Schnell()
    {
        ControllerSimulator::Optionen o;
        o.ZeitFaktor = 0.01;
        return o;
    }
};

TEST_F(SimTest, ConnectionTestInitialisesAndUploadsByteForByte)
{
    // The expected $M line below is built from this value.
    int mot = AktMasch->CMotFrs->GetMinDrehzProz();
    ASSERT_TRUE(Verbinden()) << ProtokollListe.join(" | ").toStdString();
    EXPECT_FALSE(Simulation);
    EXPECT_EQ(OffeneAntworten, 0);
    EXPECT_EQ(Treiber->LetztVorsch, KeinWert);
    // The expected upload order is the probe, the dump request, then the settings, with $? sent
    // twice: once before $L and once at the end.
    const QStringList erwartet = {
        "?",
        "$$",
        "$T0",
        "$H2",
        "$M" + QString::number(mot) + ",100",
        "$F500",
        "$?",
        "$L600,400,100.5",
        "$V5,5,4",
        "$U400,400,800",
        "$D0,1,0",
        "$N0,0,1",
        "$S1,1,.5",
        "$E50,50,20",
        "$R10,10,5",
        "$B100,100,50",
        "$IRKI",
        "$P0",
        "$?",
    };
    // Sim.Zeilen holds the lines without the single-byte codes, which Sim.Codes lists apart. The
    // raw bytes checked next show both interleaved.
    EXPECT_EQ(Sim.Zeilen(), erwartet);
    // Opening code, then "~" at the start and at the end of the initialisation.
    EXPECT_EQ(Sim.Codes(), (QList<int>{133, '~', '~'}));
    const QByteArray roh = Sim.Rohdaten();
    EXPECT_TRUE(roh.startsWith(QByteArray("\x85?\r~$$\r", 7)));
    EXPECT_TRUE(roh.endsWith("$P0\r$?\r~"));
    // The dump the controller sent is kept with what was uploaded.
    EXPECT_TRUE(Treiber->Settings.HasKey("$$"));
    EXPECT_EQ(Treiber->Settings.Value("$L"), "600,400,100.5");
    EXPECT_TRUE(ImProtokoll("VerbTest"));
    EXPECT_TRUE(ImProtokoll("VerbInit 1"));
    EXPECT_FALSE(ImProtokoll("Drv Err"));
}

TEST_F(SimTest, MovesHomingAndStandstill)
{
    ASSERT_TRUE(Anschliessen());
    Sim.ProtokollLeeren();
    Treiber->Vorschub(20000, 5000);
    EXPECT_TRUE(Treiber->Pos(10000, 0, 5000, 0, true));
    EXPECT_TRUE(Treiber->Pos(0, KeinWert, KeinWert, 1, false));
    EXPECT_TRUE(Treiber->WarteBisMaschSteht());
    EXPECT_EQ(Sim.Zeilen(), (QStringList{"%TX10Z5F5.0", "%TXE"}));
    // A keep-alive sent just before the moves arrived may report idle early;
    // the final position follows within the travel time.
    EXPECT_TRUE(WartenBis([] { return PosMasch == std::array<int32_t, 3>{0, 0, 5000}; }, 2000));
    EXPECT_EQ(Sim.Position(), (std::array<int32_t, 3>{0, 0, 5000}));

    Sim.ProtokollLeeren();
    EXPECT_TRUE(Treiber->Referenzfahrt(4));
    // Referenzfahrt(4) homes the axes in the order Z, Y, X.
    EXPECT_EQ(Sim.Zeilen(), (QStringList{"%RZ", "%RY", "%RX"}));
    EXPECT_TRUE(ReferenzOk);
    EXPECT_TRUE(MaschFreigabe());
    EXPECT_EQ(PosGesendet[2], 100500); // Z homes at the top of its travel
    // Released: moves lose their "T".
    Sim.ProtokollLeeren();
    EXPECT_TRUE(Treiber->Pos(1000, KeinWert, KeinWert, 1, false));
    EXPECT_EQ(Sim.Zeilen(), QStringList{"%X1E"});
    EXPECT_EQ(OffeneAntworten, 0);
}

TEST_F(SimTest, StreamedJobMovesArriveInOrder)
{
    ASSERT_TRUE(Anschliessen());
    Sim.ProtokollLeeren();
    Treiber->Vorschub(50000, 10000);
    // The milling run's flow: at most two moves while nothing is outstanding.
    QStringList erwartet;
    int i = 0;
    // Each outer round waits until no reply is outstanding and then sends two moves, so the 40
    // moves go out in 20 rounds. Odd i move to Y 500, written Y.5, and even i return to Y 0,
    // written as the bare Y. For example i = 1 gives %TX2Y.5, i = 2 gives %TX3Y, and only i = 0
    // carries F50.0.
    while (i < 40) {
        ASSERT_TRUE(WartenBis([] { return OffeneAntworten < 1; }, 2000)) << i;
        for (int k = 0; k < 2; ++k, ++i) {
            const int32_t x = (i + 1) * 1000;
            EXPECT_TRUE(Treiber->Pos(x, i % 2 ? 500 : 0, KeinWert, 0, true));
            // Y only where it changes; the feed only with the first move.
            erwartet << QString("%TX%1%2%3").arg(i + 1).arg(i == 0 ? "" : i % 2 ? "Y.5" : "Y").arg(i == 0 ? "F50.0" : "");
        }
    }
    EXPECT_TRUE(WartenBis([] { return OffeneAntworten == 0; }, 2000));
    EXPECT_TRUE(Treiber->WarteBisMaschSteht());
    // Comparing joined strings prints both whole sequences when they differ.
    EXPECT_EQ(Sim.Zeilen().join(' ').toStdString(), erwartet.join(' ').toStdString());
    // The last move has i = 39, so x = 40 * 1000 = 40000.
    EXPECT_TRUE(WartenBis([] { return PosMasch[0] == 40000; }, 3000));
}

TEST_F(SimTest, MachineCommandsOnTheWire)
{
    ASSERT_TRUE(Anschliessen());
    Sim.ProtokollLeeren();
    MaschUI.IndexButMenu = [] { return 5; };
    EXPECT_TRUE(Treiber->Kuehlung(1));
    EXPECT_TRUE(Treiber->Drehzahl(75, -1));
    EXPECT_TRUE(Treiber->Ausgaenge(1, 1));
    EXPECT_TRUE(Treiber->Ausgaenge(3, 0));
    // Each setter sends one line starting with '>': coolant K1, spindle P75, then each output as
    // its number followed by its state.
    EXPECT_EQ(Sim.Zeilen(), (QStringList{">K1", ">P75", ">11", ">30"}));
    EXPECT_EQ(Sim.Kuehlung(), 1);
    EXPECT_EQ(Sim.Spindel(), 75);
    // The lid opens: input 2 reports it.
    WartenBis([] { return MaschEing->Input(2) == 1 && MaschEing->Input(1) == 0; }, 2000);
    EXPECT_EQ(MaschEing->Input(2), 1);
    EXPECT_EQ(MaschEing->Input(1), 0);

    // The spindle reports the speed it turns at: 75 % of its range, then 90 % of that.
    WartenBis([] { return DrehzProz == 75; }, 2000);
    EXPECT_EQ(DrehzProz, 75);
    Treiber->VorschubOverride(1);
    Treiber->DrehzahlOverride(-1);
    WartenBis([] { return VorschubProz == 110 && DrehzProz == 68; }, 2000);
    EXPECT_EQ(VorschubProz, 110);
    // 75 * 0.9 = 67.5, which is reported as 68.
    EXPECT_EQ(DrehzProz, 68);
    // The two overrides go out as single-byte codes, not as lines.
    EXPECT_EQ(Sim.Codes(), (QList<int>{146, 153}));
}

TEST_F(SimTest, ParkHandshake)
{
    ASSERT_TRUE(Anschliessen());
    int phase = -1;
    MaschUI.FrsPhase = [&](int32_t p) { phase = p; };
    Treiber->ParkenStart();
    WartenBis([&] { return phase == 4 && MaschStatusText == "P:3"; }, 2000);
    EXPECT_EQ(phase, 4);
    EXPECT_EQ(MaschStatusText, "P:3");
    Treiber->ParkenWeiter();
    // The continue is reported as park state 7, then the idle status.
    WartenBis([&] { return phase == 2 && MaschStatusText == "I"; }, 2000);
    EXPECT_EQ(phase, 2);
    Treiber->ParkenGanzAbbrechen();
    EXPECT_EQ(MaschStatus(), 6);
    EXPECT_TRUE(Sim.WarteAufCode(130, 1000));
}

TEST_F(SimTest, ToolMeasuringReportsTheLengthBeforeTheAcknowledgement)
{
    ASSERT_TRUE(Anschliessen());
    // The approach to the measuring position becomes a rapid to X0 Y0 that blocks until the
    // machine stands still.
    MaschUI.WkzKorPosAnfahren = [] { return Drv->Pos(0, 0, KeinWert, 1, false) && Drv->WarteBisMaschSteht(); };
    Treiber->Vorschub(5000, 5000);
    Sim.ProtokollLeeren();
    EXPECT_TRUE(Treiber->WkzKorrektur());
    EXPECT_EQ(Sim.Zeilen().last(), "%K90.5,1");
    EXPECT_EQ(WkzKorErgebnis, 12345 + 20000);
}

// ---------------------------------------------------------------------------
// Faults

TEST_F(SimTest, RefusedProbeGetsNoInitialisation)
{
    // Only "?" reaches the simulator, with no "$$" after it. The driver falls back to Simulation
    // and closes the port.
    Sim.FehlerAntworten(1, "!1");
    EXPECT_FALSE(Verbinden());
    EXPECT_TRUE(Simulation);
    EXPECT_EQ(Sim.Zeilen(), QStringList{"?"});
    EXPECT_TRUE(ImProtokoll(">SW Error"));
    EXPECT_TRUE(ImProtokoll("Drv Err"));
    EXPECT_EQ(OffeneAntworten, 0);
    EXPECT_FALSE(Seriell->IstOffen());
}

TEST_F(SimTest, DumpWithoutEndFailsBothTries)
{
    Sim.DumpOhneEnde(true);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Verbinden());
    // The total time must be at least 4000 ms and under 12000 ms, so both tries wait out their
    // timeout without hanging.
    EXPECT_GE(t.elapsed(), 4000);
    EXPECT_LT(t.elapsed(), 12000);
    EXPECT_EQ(ProtokollListe.count("VerbInit TimeOut"), 2);
    EXPECT_TRUE(ImProtokoll("VerbInit Err"));
    EXPECT_TRUE(ImProtokoll("Drv Err"));
    EXPECT_TRUE(Simulation);
}

TEST_F(SimTest, RefusedUploadInTheFirstTryLeadsToASecondTry)
{
    // Only the first $U is refused. The first $D comes after the second $$, so the first try stops
    // at the refusal and the second starts again from the dump, adding one more '~'.
    Sim.FehlerBei("$U", "!Schritte", 1);
    ASSERT_TRUE(Verbinden());
    EXPECT_TRUE(ImProtokoll("VerbInit 2"));
    const QStringList z = Sim.Zeilen();
    EXPECT_EQ(z.count("$$"), 2);
    EXPECT_EQ(z.count("$U400,400,800"), 2);
    EXPECT_GT(z.indexOf("$D0,1,0"), z.lastIndexOf("$$"));
    EXPECT_EQ(Sim.Codes(), (QList<int>{133, '~', '~', '~'}));
}

TEST_F(SimTest, LostAcknowledgementFailsTheCommandInBoundedTime)
{
    ASSERT_TRUE(Anschliessen());
    // An idle controller's grace time, shortened: its length is tested on the
    // simulated clock, its effect on a real line here.
    Treiber->WarteAufOkRuheMs = 500;
    // The next reply is dropped, so Kuehlung(1) fails within 6 s and one reply stays counted as
    // outstanding.
    Sim.AntwortenVerlieren(1);
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(Treiber->Kuehlung(1));
    EXPECT_LT(t.elapsed(), 6000);
    EXPECT_TRUE(ImProtokoll("WarteAufOk TimeOut"));
    EXPECT_EQ(OffeneAntworten, 1);
    // Long after, the reply counts as lost and the line is in step again.
    Warten(Treiber->WarteAufOkRuheMs + 100);
    EXPECT_TRUE(Treiber->Kuehlung(0));
}

TEST_F(SimTest, ErrorReplyIsKeptAndLogged)
{
    ASSERT_TRUE(Anschliessen());
    // The refusal is kept in LetzterFehler and logged with the "<!" prefix. The connection stays
    // up.
    Sim.FehlerAntworten(1, "!12");
    EXPECT_FALSE(Treiber->Kuehlung(1));
    EXPECT_EQ(LetzterFehler, "!12");
    EXPECT_TRUE(ImProtokoll("<! 0 !12"));
    EXPECT_TRUE(Verbunden);
    // The next command works again.
    EXPECT_TRUE(Treiber->Kuehlung(0));
}

TEST_F(SimTest, GarbageIsLoggedAndTheLineStaysUsable)
{
    ASSERT_TRUE(Anschliessen());
    // These raw bytes end in a carriage return, and some of them are not printable. The log lines
    // checked below are what the driver made of them.
    Sim.Senden(QByteArray("\x01\xff\xc8\x90zz\r", 7));
    WartenBis([] { return ImProtokoll("<? 0 \x01zz"); }, 2000);
    EXPECT_TRUE(ImProtokoll("<D 0 {111}"));
    EXPECT_TRUE(ImProtokoll("<D 0 {56}"));
    EXPECT_TRUE(ImProtokoll("<? 0 \x01zz"));
    EXPECT_TRUE(Treiber->Kuehlung(1));
    EXPECT_TRUE(Verbunden);
}

TEST_F(SimTest, AlarmDisconnectsAndIsShown)
{
    ASSERT_TRUE(Anschliessen());
    Sim.Alarm("Endschalter X");
    // The wait covers all three effects because the disconnect, the closed port and the message do
    // not arrive at the same moment.
    EreignisseBis([] { return !Verbunden && !Seriell->IstOffen() && !ScriptDialoge::Aktiv()->Meldungen.isEmpty(); });
    EXPECT_FALSE(Verbunden);
    EXPECT_EQ(LetzterAlarm, "Endschalter X");
    EXPECT_EQ(MaschStatus(), 3);
    ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen[0].Text.contains("Endschalter X"));
    EXPECT_FALSE(Seriell->IstOffen());
}

TEST_F(SimTest, SilenceTripsTheWatchdog)
{
    ASSERT_TRUE(Anschliessen());
    // The link stays up for 600 ms of idle time. Once Schweigen starts, the disconnect must begin
    // between 250 and 1200 ms later.
    EreignisseMs(600);
    EXPECT_TRUE(Verbunden); // keep-alives
    Sim.Schweigen(true);
    QElapsedTimer t;
    t.start();
    qint64 getrennt = -1;
    // Orange is painted when the disconnect begins, before the line is closed.
    MaschUI.ButMaschOkFarbe = [&](uint32_t farbe) {
        // getrennt records only the first time this colour is painted.
        if (farbe == 0xFF8040u && getrennt < 0)
            getrennt = t.elapsed();
    };
    while (Verbunden && t.elapsed() < 3000)
        EreignisseMs(20);
    EXPECT_FALSE(Verbunden);
    EXPECT_GE(getrennt, 250);
    EXPECT_LT(getrennt, 1200);
    EXPECT_EQ(MaschStatus(), 3);
    EXPECT_FALSE(ReferenzOk);
}

TEST_F(SimTest, LineClosedInTheMiddleOfAJob)
{
    ASSERT_TRUE(Anschliessen());
    // With the real-time factor and MaxFahrtMs of 3000, the 30000 move is still running when the
    // line closes. Waiting for status 'R' makes sure it has started.
    ControllerSimulator::Optionen o = Schnell();
    o.ZeitFaktor = 1.0;
    o.MaxFahrtMs = 3000;
    Sim.SetOptionen(o);
    Treiber->Vorschub(10000, 10000);
    EXPECT_TRUE(Treiber->Pos(30000, KeinWert, KeinWert, 0, true));
    EreignisseBis([this] { return Sim.Status() == 'R'; });
    Sim.LeitungSchliessen();
    QElapsedTimer t;
    t.start();
    // Waiting for standstill must give up with false well within 3000 ms instead of waiting for
    // the move to finish.
    EXPECT_FALSE(Treiber->WarteBisMaschSteht());
    EXPECT_LT(t.elapsed(), 3000);
    while (Verbunden && t.elapsed() < 3000)
        EreignisseMs(20);
    EXPECT_FALSE(Verbunden);
    // Commands on the dead line fail at once.
    t.restart();
    EXPECT_FALSE(Treiber->Kuehlung(0));
    EXPECT_LT(t.elapsed(), 1000);
}

TEST_F(SimTest, ReconnectAfterADisconnect)
{
    ASSERT_TRUE(Verbinden());
    // Closing the connection drops the release, so after reconnecting, moves carry the T again: X
    // 2000 at feed 1000 is sent as %TX2F1.0.
    VerbindungStatus(false);
    EXPECT_FALSE(Seriell->IstOffen());
    ASSERT_TRUE(Verbinden());
    EXPECT_FALSE(MaschFreigabe());
    Treiber->Vorschub(1000, 1000);
    Sim.ProtokollLeeren();
    EXPECT_TRUE(Treiber->Pos(2000, KeinWert, KeinWert, 0, false));
    EXPECT_EQ(Sim.Zeilen(), QStringList{"%TX2F1.0"});
}

TEST_F(SimTest, DeviceThatIsNoSerialPortGivesComErr)
{
    // /dev/null opens but is not a serial port, so ComErr is logged and the port keeps an error
    // text.
    AktMasch->ComName = "/dev/null";
    EXPECT_FALSE(Verbinden());
    EXPECT_TRUE(ImProtokoll("ComErr"));
    EXPECT_TRUE(ImProtokoll("Drv Err"));
    EXPECT_FALSE(Seriell->Fehler().isEmpty());
}

TEST_F(SimTest, UnknownPortNameIsNotOpened)
{
    AktMasch->ComName = "kein-port-" + QString::number(12345);
    EXPECT_FALSE(Verbinden());
    // Either log line is accepted for the unknown name, but Drv Err is required. Nothing reaches
    // the simulator and the driver stays in Simulation.
    EXPECT_TRUE(ImProtokoll("Letzte Com ??") || ImProtokoll("Drv Err"));
    EXPECT_TRUE(ImProtokoll("Drv Err"));
    EXPECT_TRUE(Sim.Zeilen().isEmpty());
    EXPECT_TRUE(Simulation);
}

} // namespace
