// The machine-state module: status value, connection state, ready check,
// switching off and the position display.

#include "DrvTestHilfe.h"

#include "machine/MaschUI.h"
#include "model/tools/MaschPanels.h"

namespace {

// Adds nothing to DrvTest; it only names the suite for the machine-state tests.
class ZustandTest : public DrvTest
{
};

TEST_F(ZustandTest, StatusRedrawsOnlyOnChange)
{
    int neu = 0;
    MaschUI.FrsPositNeuZeichnen = [&] { ++neu; };
    // Setting 0 causes no redraw, so the status was already 0. Setting 3 twice redraws only once.
    MaschStatusSetzen(0);
    EXPECT_EQ(neu, 0);
    MaschStatusSetzen(3);
    MaschStatusSetzen(3);
    EXPECT_EQ(neu, 1);
    MaschStatusSetzen(1);
    EXPECT_EQ(neu, 2);
    EXPECT_EQ(MaschStatus(), 1);
}

// Disconnecting twice must run the closing steps once: closing byte, line close, thread stop and
// colour. The cover button and the disabled release button are still updated on both calls.
TEST_F(ZustandTest, DisconnectTwiceRunsTrennenOnce)
{
    int deckel = 0, threadStop = 0;
    QList<bool> freigabe1;
    QList<uint32_t> farben;
    MaschUI.DeckelBut = [&] { ++deckel; };
    MaschUI.ThreadFraesenStoppen = [&] { ++threadStop; };
    MaschUI.ButFreigabe1Enabled = [&](bool b) { freigabe1 << b; };
    MaschUI.ButMaschOkFarbe = [&](uint32_t f) { farben << f; };
    Verbunden = true;
    ReferenzOk = true;
    VerbindungStatus(false);
    VerbindungStatus(false);
    EXPECT_FALSE(Verbunden);
    EXPECT_FALSE(ReferenzOk);
    EXPECT_EQ(MaschStatus(), 3);
    EXPECT_EQ(Link->Geschrieben.count(QByteArray(1, char(133))), 1);
    EXPECT_FALSE(Link->IstOffen());
    EXPECT_EQ(threadStop, 1);
    EXPECT_EQ(deckel, 2);
    EXPECT_EQ(freigabe1, (QList<bool>{false, false}));
    EXPECT_EQ(farben, QList<uint32_t>{0xFF8040u});
}

TEST_F(ZustandTest, ConnectClearsTheAlarmTextsAndPaintsGreen)
{
    QList<uint32_t> farben;
    MaschUI.ButMaschOkFarbe = [&](uint32_t f) { farben << f; };
    LetzterAlarm = "a";
    LetzterFehler = "!1";
    Verbunden = true;
    // Connecting clears the alarm and error texts and sets the button colour once, without writing
    // anything to the line.
    VerbindungStatus(true);
    EXPECT_TRUE(Verbunden);
    EXPECT_TRUE(LetzterAlarm.isEmpty());
    EXPECT_TRUE(LetzterFehler.isEmpty());
    EXPECT_EQ(farben, QList<uint32_t>{0x80FF80u});
    EXPECT_TRUE(Link->Geschrieben.isEmpty());
}

// The disconnect clears ReferenzOk, so after reconnecting the machine is not released until it is
// homed again.
TEST_F(ZustandTest, HomedStateDoesNotSurviveADisconnect)
{
    Verbunden = true;
    ReferenzOk = true;
    EXPECT_TRUE(MaschFreigabe());
    VerbindungStatus(false);
    VerbindungStatus(true);
    EXPECT_FALSE(MaschFreigabe());
}

TEST_F(ZustandTest, ReadyCheck)
{
    // NotStop and DrvAlarm input states, whether the check should report "not ready", and a word
    // the message must contain.
    struct Fall
    {
        int32_t NotStop, DrvAlarm;
        bool Alarm;
        const char *Text;
    };
    const Fall faelle[] = {
        {0, 0, false, nullptr},
        {1, 0, true, "Notstop"},
        {1, 1, true, "Notstop"},
        {0, 1, true, "Antrieb"},
    };
    // With DrvNr 1, an alarm writes "~\r" to the line, as the expectations below show.
    AktMasch->DrvNr = 1;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Text ? f.Text : "ready");
        ScriptDialoge::Aktiv()->Leeren();
        Link->Geschrieben.clear();
        MaschEing->NotStop(f.NotStop);
        MaschEing->DrvAlarm(f.DrvAlarm);
        ReferenzOk = true;
        AchseReferenziert = {true, true, true};
        // MaschBereitPruefen returns true when the machine is not ready.
        EXPECT_EQ(MaschBereitPruefen(), f.Alarm);
        if (!f.Alarm) {
            EXPECT_TRUE(Link->Geschrieben.isEmpty());
            EXPECT_TRUE(ReferenzOk);
            EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen.isEmpty());
            continue;
        }
        EXPECT_EQ(Link->Geschrieben, QByteArrayList{"~\r"});
        // On an alarm the overall homed flag and the per-axis flags are cleared, so the machine
        // must be homed again.
        EXPECT_FALSE(ReferenzOk);
        EXPECT_FALSE(AchseReferenziert[0]);
        ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
        const auto &m = ScriptDialoge::Aktiv()->Meldungen[0];
        EXPECT_EQ(m.Titel, "Alarm !");
        EXPECT_TRUE(m.Text.startsWith("Maschine nicht Bereit !"));
        EXPECT_TRUE(m.Text.contains(f.Text));
        // "Antrieb" appears only when NotStop is not set, so with both alarms the drive alarm goes
        // unmentioned.
        EXPECT_EQ(m.Text.contains("Antrieb"), f.NotStop != 1);
        // The alarm states go back to 0 for the next case.
        MaschEing = std::make_shared<ClassEing>();
    }
}

TEST_F(ZustandTest, SwitchingOff)
{
    // Not connected: nothing is written and the line stays as it is.
    AktMasch->DrvNr = 1;
    MaschAllesAus();
    EXPECT_TRUE(Link->Geschrieben.isEmpty());
    EXPECT_TRUE(Link->IstOffen());

    struct Fall
    {
        int32_t DrvNr;
        QByteArrayList Geschrieben;
    };
    // The expected line writes for each controller type, in order.
    const Fall faelle[] = {
        {1, {QByteArray(1, char(133))}},
        {2, {QByteArray(1, char(24)), "M5\r", "M2\r"}},
        {0, {">K0\r"}}, // through the driver; the speed needs a milling tool or the machine page
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.DrvNr);
        // Each earlier row closed the line, so it is reopened and its write log cleared before
        // every row.
        Link->Oeffnen("speicher");
        Link->Geschrieben.clear();
        // Every command line gets an acknowledgement, so the command the driver sends for type 0
        // receives its reply.
        AntworteImmer();
        AktMasch->DrvNr = f.DrvNr;
        Verbunden = true;
        MaschAllesAus();
        EXPECT_EQ(Link->Geschrieben, f.Geschrieben);
        EXPECT_FALSE(Link->IstOffen());
        // Switching off closes the line but leaves Verbunden set.
        EXPECT_TRUE(Verbunden);
    }
}

TEST_F(ZustandTest, PositionDisplayFollowsThePage)
{
    QStringList labels(3);
    int frsAnz = 0;
    int seite = 0;
    MaschUI.IndexButMenu = [&] { return seite; };
    MaschUI.LabHandPos = [&](int32_t i, const QString &t) { labels[i] = t; };
    MaschUI.PosAnzeigen = [&] { ++frsAnz; };
    PosMasch = {1500, -250, 0};
    // Page 0 updates neither the hand-position labels nor the milling display.
    PosWerteAnzeigen();
    EXPECT_EQ(labels, QStringList(3));
    EXPECT_EQ(frsAnz, 0);
    seite = 5;
    PosWerteAnzeigen();
    // Thousandths are shown as millimetres with two decimals and no leading zero: 1500 gives
    // "1.50", -250 gives "-.25", and 0 gives ".00".
    EXPECT_EQ(labels, (QStringList{"1.50", "-.25", ".00"}));
    EXPECT_TRUE(MaschMenuAktiv());
    seite = 3;
    PosWerteAnzeigen();
    // On page 3 only the milling position display is called, and the machine menu no longer counts
    // as active.
    EXPECT_EQ(frsAnz, 1);
    EXPECT_FALSE(MaschMenuAktiv());
}

TEST_F(ZustandTest, ConnectingWithoutADriverIsRefused)
{
    int knopf = 0;
    MaschUI.ButMaschOkEnabled = [&](bool) { ++knopf; };
    Drv.reset();
    // Without a driver, connecting returns before the connect button is touched.
    TreiberVerbinden();
    EXPECT_EQ(knopf, 0);
    Verbunden = true;
    VerbindungStatus(false); // no driver to close the line: no crash
    EXPECT_FALSE(Verbunden);
}

TEST_F(ZustandTest, ConnectionTestFailsCleanlyWithoutAPort)
{
    // A port name that cannot be opened: the test expects no connection, simulation mode, a "Drv
    // Err" protocol line, and reset counters, feed and homing flags.
    AktMasch->ComName = "kein-port";
    Link->Geschrieben.clear();
    Treiber->VerbindungTesten();
    EXPECT_FALSE(Verbunden);
    EXPECT_TRUE(Simulation);
    EXPECT_TRUE(ImProtokoll("Drv Err"));
    EXPECT_EQ(OffeneAntworten, 0);
    EXPECT_EQ(Treiber->LetztVorsch, KeinWert);
    EXPECT_EQ(AchseReferenziert, (std::array<bool, 3>{false, false, false}));
}

TEST_F(ZustandTest, ConnectionTestReportsAnOpenError)
{
    AktMasch->ComName = "/dev/null"; // a path that exists; the in-memory link refuses it
    // The in-memory link refuses to open, which must log "ComErr" in addition to "Drv Err".
    Link->OeffnenScheitert = true;
    Treiber->VerbindungTesten();
    EXPECT_TRUE(ImProtokoll("ComErr"));
    EXPECT_TRUE(ImProtokoll("Drv Err"));
    EXPECT_TRUE(Simulation);
}

TEST_F(ZustandTest, ConnectionTestSetsTheControls)
{
    AktMasch->ComName = "/dev/null";
    // The "$$\r" request gets an acknowledgement, one settings line and the terminator, so the
    // settings read finishes; every other line gets a plain acknowledgement.
    Link->BeimSchreiben = [this](const QByteArray &d) {
        if (d == "$$\r")
            Link->Einspeisen("&\r$L1\r$$\r");
        else if (d.endsWith('\r'))
            Link->Einspeisen("&\r");
    };
    // Each flag starts at the opposite of its expected value, so every assertion shows that its
    // callback ran.
    bool referenz = false, simLabel = true, zurPos = false, haupt = false;
    MaschUI.ButReferenzEnabled = [&](bool b) { referenz = b; };
    MaschUI.LabSimulationVisible = [&](bool b) { simLabel = b; };
    MaschUI.CButZurPositionVisible = [&](bool b) { zurPos = b; };
    MaschUI.HauptMenuEnable = [&](bool b) { haupt = b; };
    Treiber->VerbindungTesten();
    ASSERT_TRUE(Verbunden) << ProtokollListe.join(" | ").toStdString();
    EXPECT_FALSE(Simulation);
    EXPECT_TRUE(referenz);
    EXPECT_FALSE(simLabel);
    EXPECT_TRUE(zurPos);
    EXPECT_TRUE(haupt);
    EXPECT_EQ(Link->GeoeffnetName, "/dev/null");
}

} // namespace

namespace {

TEST_F(ZustandTest, DriverIsCreatedForTheSerialControllerOnly)
{
    struct Fall
    {
        int32_t Typ;
        bool Vorher, Nachher;
    };
    // Types 1 and 2 end with a driver, whether or not one existed before. Types 3, 0 and 7 end
    // without one, even when a driver existed.
    const Fall faelle[] = {
        {1, false, true}, {2, true, true}, {3, false, false}, {0, true, false}, {7, true, false},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Typ);
        auto alt = std::make_shared<ClassCncNorlu>();
        Drv = f.Vorher ? alt : nullptr;
        AktMasch->DrvNr = f.Typ;
        DrvErstellen();
        EXPECT_EQ(Drv != nullptr, f.Nachher);
        if (f.Typ == 1) {
            EXPECT_NE(Drv, alt);
        }
        // Whatever the type, creating the driver leaves the machine disconnected.
        EXPECT_FALSE(Verbunden);
    }
}

TEST_F(ZustandTest, MachineDisplayReadsTheHomedState)
{
    // After registration, MaschPanels reads the homed flags by zero-based index. Index 2 reads
    // true, index 1 reads false, and index 3, outside the three axes, reads false.
    MaschZustandAnmelden();
    AchseReferenziert = {true, false, true};
    Verbunden = true;
    ReferenzOk = true;
    EXPECT_TRUE(MaschPanels.MaschFreigabe());
    EXPECT_TRUE(MaschPanels.AchseReferenziert(2));
    EXPECT_FALSE(MaschPanels.AchseReferenziert(1));
    EXPECT_FALSE(MaschPanels.AchseReferenziert(3));
    // With the third reference corner set to 1, DatenAnzeigen is expected to set ZSicher to the
    // third axis travel.
    AktMasch->RefPosEcke[2] = 1;
    AktMasch->DatenAnzeigen();
    EXPECT_EQ(ZSicher, AktMasch->VerfahrWeg(2));
}

} // namespace
