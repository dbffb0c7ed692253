// Positioning and tool changer sequences against the controller simulator
// over a real pseudo-terminal, through the ordinary serial link.

#include "DrvTestHilfe.h"

#include "app/Pfade.h"
#include "machine/PositionierSequenzen.h"
#include "machine/SequenzHilfe.h"
#include "machine/WkzWechselSequenzen.h"
#include "model/tools/ClassWkzWechsler.h"
#include "platform/SerialLinkQt.h"
#include "storage/MaschDateien.h"
#include "support/ControllerSimulator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>

namespace {

class SeqTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Beenden = false;
        MaschZustandZuruecksetzen();
        MaschUI = {};
        SequenzenAnmelden();
        WwPanels = {};
        ProtokollListe.clear();
        if (ScriptDialoge::Aktiv())
            ScriptDialoge::Aktiv()->Leeren();
        FrsWkz.reset();
        m_AltDat = PfadDat;
        PfadDat = m_Tmp.path() + "/";
        AktMasch = std::make_shared<ClassMaschine>(0);
        ClassMaschine &m = *AktMasch;
        m.VerfahrWegMax = {600000, 400000, 100500};
        m.Steigung = {5000, 5000, 4000};
        m.StepsUmdr = {400, 400, 800};
        m.DrehRichtung = {0, 0, 0};
        m.RefPosEcke = {0, 1, 1};
        m.VorschStart = {2000, 1000, 500};
        m.VorschEil = {50000, 50000, 20000};
        m.VorschRef = {10000, 10000, 5000};
        m.Beschleunig = {100, 100, 50};
        m.CMotFrs->HochlaufDauer = 2;
        m.CMotFrs->PwmFreq = 500;
        m.WkzWechselPos = {300000, 20000};
        m.ParkPos = {10000, 390000};
        m.WkzKorPos = {450000, 30000, 0};
        ZSicher = 100500;

        m_AltWw = WkzWechsler;
        WkzWechsler = std::make_shared<ClassWkzWechsler>();
        ClassWkzWechsler &ww = *WkzWechsler;
        ww.Typ = 1;
        ww.Format = 8; // stations along Y
        ww.StationenSetzen(3);
        ww.PosStationEcke = {550000, 100000};
        ww.StatAbstand = 50000;
        ww.PosMaxWegXY = 500000;
        ww.PosAnfahrenXY = 530000;
        ww.PosAnfahrenZ = 60000;
        ww.PosAblageZ = 40000;
        for (int32_t s = 1; s <= 3; ++s) {
            WkzListe[size_t(s)]->WkzTyp(1);
            ww.WkzEintragen(s, s);
        }

        ASSERT_TRUE(Sim.Starten());
        m.ComName = Sim.PtyPfad();
        Seriell = std::make_shared<SerialLinkQt>();
        Treiber = std::make_shared<ClassCncNorlu>();
        Drv = Treiber;
        Treiber->VerbindungTesten();
        QThread::msleep(50);
        ASSERT_TRUE(Verbunden);
        ASSERT_TRUE(MaschEing);
        // The lid is closed, the spindle out of the magazine.
        Sim.Eingang('1', 1);
        Sim.Eingang('3', 0);
        ASSERT_TRUE(WartenBis([] { return MaschEing->Input(1) == 1; }, 1000));
        Sim.ProtokollLeeren();
        ProtokollListe.clear();
    }

    void TearDown() override
    {
        Drv.reset();
        Treiber.reset();
        if (Seriell)
            Seriell->Schliessen();
        Seriell.reset();
        Sim.Stoppen();
        AktMasch.reset();
        MaschEing.reset();
        WkzWechsler = m_AltWw;
        MaschUI = {};
        WwPanels = {};
        DeckelFristUs = 3000000;
        Beenden = false;
        PfadDat = m_AltDat;
    }

    static ControllerSimulator::Optionen Schnell()
    {
        ControllerSimulator::Optionen o;
        o.ZeitFaktor = 0.01;
        o.DeckelMs = 100;
        return o;
    }

    // Drives the machine to X, Y below the safe height and waits until it stands there.
    void Dorthin(int32_t x, int32_t y)
    {
        ASSERT_TRUE(Drv->Pos(x, y, 50000, 1, false));
        ASSERT_TRUE(MaschWarteBisSteht());
        ASSERT_TRUE(WartenBis([&] { return PosMasch[0] == x && PosMasch[1] == y; }, 2000));
        Sim.ProtokollLeeren();
    }

    ControllerSimulator Sim{Schnell()};
    std::shared_ptr<ClassCncNorlu> Treiber;
    QTemporaryDir m_Tmp;
    QString m_AltDat;
    std::shared_ptr<ClassWkzWechsler> m_AltWw;
};

// ---------------------------------------------------------------------------
// Positioning

TEST_F(SeqTest, FixedPositionsAtSafeHeight)
{
    struct Fall
    {
        const char *Name;
        bool (*Sequenz)();
        QStringList Zeilen;
        std::array<int32_t, 2> Ziel;
        bool FestePos;
    };
    const Fall faelle[] = {
        {"tool change", WkzWechselPosAnfahren, {"%TZ100.5E", "%TX300Y20E"}, {300000, 20000}, true},
        {"park", ParkPosAnfahren, {"%TZ100.5E", "%TX10Y390E"}, {10000, 390000}, false},
        // With a magazine: along Y at the free-travel border first.
        {"measuring", WkzKorPosAnfahren, {"%TZ100.5E", "%TX500Y30E", "%TX450E"}, {450000, 30000}, true},
        {"homing corner", ZurPositionFahren, {"%TZ100.5E", "%TX500Y400E", "%TXE"}, {0, 400000}, true},
    };
    for (const Fall &f : faelle) {
        Dorthin(100000, 100000);
        EXPECT_TRUE(f.Sequenz()) << f.Name;
        EXPECT_EQ(Sim.Zeilen(), f.Zeilen) << f.Name;
        EXPECT_EQ(AnFesterPos, f.FestePos) << f.Name;
        EXPECT_TRUE(WartenBis([&] { return PosMasch[0] == f.Ziel[0] && PosMasch[1] == f.Ziel[1]; }, 2000)) << f.Name;
        EXPECT_EQ(Sim.Position()[2], 100500) << f.Name;
    }
}

TEST_F(SeqTest, LeavingTheMagazineZone)
{
    Dorthin(560000, 150000);
    // The spindle stands in a holder: nothing but the safe height.
    Sim.Eingang('3', 1);
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(3) == 1; }, 1000));
    EXPECT_FALSE(WkzKorPosAnfahren());
    EXPECT_FALSE(ZurPositionFahren());
    EXPECT_EQ(Sim.Zeilen(), QStringList{"%TZ100.5E"});
    EXPECT_FALSE(AnFesterPos);
    // Free of the holder it leaves along Y, then goes to the target.
    Sim.Eingang('3', 0);
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(3) == 0; }, 1000));
    Sim.ProtokollLeeren();
    EXPECT_TRUE(WkzKorPosAnfahren());
    EXPECT_EQ(Sim.Zeilen(), (QStringList{"%TY30E", "%TX450E"}));
}

TEST_F(SeqTest, ZeroPointRangeIsCheckedBeforeAnyMove)
{
    EXPECT_FALSE(NullpunktAnfahren(PosStruct{-1, 1000}));
    EXPECT_FALSE(NullpunktAnfahren(PosStruct{1000, 400001}));
    EXPECT_TRUE(Sim.Zeilen().isEmpty());
    EXPECT_TRUE(NullpunktAnfahren(PosStruct{500000, 400000})); // the free-travel border is the limit
    EXPECT_EQ(Sim.Zeilen(), (QStringList{"%TZ100.5E", "%TX500Y400E"}));
    EXPECT_FALSE(AnFesterPos);
    NullpunktTeachPosLesen = nullptr;
    EXPECT_FALSE(NullpunktAnfahren());
}

TEST_F(SeqTest, HomingIsRefusedInTheMagazineAndWithoutConnection)
{
    Sim.Eingang('3', 1);
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(3) == 1; }, 1000));
    EXPECT_FALSE(ReferenzfahrtStarten(4));
    ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen[0].Text,
              "Maschine steht vermutlich im Magazin.\nZuerst im Handbetrieb herausfahren !");
    EXPECT_TRUE(Sim.Zeilen().isEmpty());
    // Out of the magazine it homes and the station list is shown again.
    Sim.Eingang('3', 0);
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(3) == 0; }, 1000));
    int gezeigt = 0;
    WwPanels.WkzMagazinAnzeigen = [&] { ++gezeigt; };
    EXPECT_TRUE(ReferenzfahrtStarten(4));
    EXPECT_EQ(Sim.Zeilen(), (QStringList{"%RZ", "%RY", "%RX"}));
    EXPECT_TRUE(AnFesterPos);
    EXPECT_EQ(gezeigt, 1);

    VerbindungStatus(false);
    Sim.ProtokollLeeren();
    EXPECT_FALSE(ReferenzfahrtStarten(4));
    EXPECT_TRUE(Sim.Zeilen().isEmpty());
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
}

TEST_F(SeqTest, ToolMeasuringGoesThroughTheMeasuringApproach)
{
    Treiber->Vorschub(5000, 5000);
    EXPECT_TRUE(Treiber->WkzKorrektur());
    const QStringList z = Sim.Zeilen();
    ASSERT_GE(z.size(), 4);
    EXPECT_EQ(z.mid(0, 3), (QStringList{"%TZ100.5E", "%TX500Y30E", "%TX450E"}));
    EXPECT_TRUE(z.last().startsWith("%K"));
}

// ---------------------------------------------------------------------------
// Tool changer

// Fetching tool 2 (station 2 at Y 150) into the empty spindle.
const QStringList Holen2 = {"%TZ100.5E", "%TX500Y150E", ">11", ">31", "%TX550E", "%TZ60E",
                            "%TZ40F1.0", ">30",        "%TZ60",   "%TZ100.5E", "%TX500E"};

TEST_F(SeqTest, FetchThroughTheLid)
{
    int neuGezeichnet = 0;
    std::vector<int32_t> marken;
    WwPanels.ListenNeuZeichnen = [&] {
        if (neuGezeichnet++ == 0)
            for (int32_t s = 1; s <= 3; ++s)
                marken.push_back(WkzWechsler->Status[size_t(s)].Motor);
    };
    EXPECT_TRUE(WkzHolen(2));
    EXPECT_EQ(Sim.Zeilen(), Holen2);
    EXPECT_EQ(WkzWechsler->WkzImMotor, 2);
    EXPECT_EQ(MaschEing->Input(2), 1); // the lid stays open
    EXPECT_EQ(Sim.Ausgang(3), 0);
    EXPECT_EQ(Sim.Position(), (std::array<int32_t, 3>{500000, 150000, 100500}));
    // The giving station was marked before the machine moved in front of it.
    EXPECT_EQ(marken, (std::vector<int32_t>{0, 2, 0}));
    // The tool in the spindle is on file at once.
    EXPECT_TRUE(QFile::exists(MaschDateiName(AktMaschSlot()))) << MaschDateiName(AktMaschSlot()).toStdString();

    // Fetched already: only the safe height.
    Sim.ProtokollLeeren();
    EXPECT_TRUE(WkzHolen(2));
    EXPECT_TRUE(Sim.Zeilen().isEmpty()); // Z stands at the safe height: nothing to send
}

TEST_F(SeqTest, ChangePutsTheOldToolBackFirst)
{
    WkzWechsler->WkzImMotor = 1;
    WkzWechsler->Typ = 2;
    EXPECT_TRUE(WkzHolen(3));
    const QStringList ablegen = {"%TZ100.5E", ">11", "%TX500Y200E", "%TX530E", "%TZ60E", "%TX550F2.0",
                                 "%TZ40F1.0", ">31", "%TZ60",      "%TZ100.5E", ">30", "%TX500E"};
    // The Z feed is still the one of the put-down: the fetch sends no new one.
    const QStringList holen = {"%TY100E", ">31", "%TX550E", "%TZ60E", "%TZ40", ">30",
                               "%TZ60",   "%TX530F2.0", "%TZ100.5E", "%TX500E"};
    EXPECT_EQ(Sim.Zeilen(), ablegen + holen);
    EXPECT_EQ(WkzWechsler->WkzImMotor, 3);
    // The lid was opened once: the fetch found it open.
    EXPECT_EQ(Sim.Zeilen().count(">11"), 1);
}

TEST_F(SeqTest, Refusals)
{
    // Tool 0 is in no station: the spindle's tool is put back, then nothing.
    WkzWechsler->WkzImMotor = 1;
    EXPECT_FALSE(WkzHolen(0));
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
    // A tool no station holds.
    Sim.ProtokollLeeren();
    EXPECT_FALSE(WkzHolen(9));
    EXPECT_EQ(Sim.Zeilen(), QStringList{});
    // The spindle stands in the magazine.
    Sim.Eingang('3', 1);
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(3) == 1; }, 1000));
    EXPECT_FALSE(WkzHolen(2));
    WkzWechsler->WkzImMotor = 1;
    EXPECT_FALSE(WkzAblegen());
    EXPECT_TRUE(Sim.Zeilen().filter("X").isEmpty());
    EXPECT_EQ(WkzWechsler->WkzImMotor, 1);
    // Nothing to put back.
    WkzWechsler->WkzImMotor = 0;
    EXPECT_TRUE(WkzAblegen());
}

TEST_F(SeqTest, JammedLidStopsTheFetch)
{
    Sim.DeckelKlemmt(true);
    DeckelFristUs = 600000;
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(WkzHolen(2));
    EXPECT_GE(t.elapsed(), 550);
    EXPECT_LT(t.elapsed(), 5000);
    EXPECT_EQ(Sim.Zeilen(), (QStringList{"%TZ100.5E", "%TX500Y150E", ">11"}));
    ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen[0].Text, "Deckel klemmt !");
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen[0].Titel, "Alarm !");
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
    EXPECT_EQ(Sim.Ausgang(3), 0);
}

TEST_F(SeqTest, LidAlreadyOpenIsNotSwitched)
{
    Sim.Eingang('2', 1);
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(2) == 1; }, 1000));
    EXPECT_TRUE(DeckelSchalten(1));
    EXPECT_TRUE(Sim.Zeilen().isEmpty());
    // Closing reaches input 1.
    Sim.Eingang('1', 0);
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(1) == 0; }, 1000));
    EXPECT_TRUE(DeckelBewegen(0));
    EXPECT_EQ(Sim.Zeilen(), QStringList{">10"});
    EXPECT_EQ(MaschEing->Input(1), 1);
}

TEST_F(SeqTest, LostAcknowledgementStopsTheSequence)
{
    // Lost right after the stations were marked: the move in front of the station.
    WwPanels.ListenNeuZeichnen = [&] { Sim.AntwortenVerlieren(1); };
    QElapsedTimer t;
    t.start();
    EXPECT_FALSE(WkzHolen(2));
    EXPECT_LT(t.elapsed(), 8000);
    EXPECT_EQ(Sim.Zeilen(), (QStringList{"%TZ100.5E", "%TX500Y150E"}));
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
    EXPECT_EQ(Sim.Ausgang(1), 0);
}

TEST_F(SeqTest, RefusedOutputStopsThePutBack)
{
    WkzWechsler->WkzImMotor = 1;
    Sim.FehlerBei(">31", "!12");
    EXPECT_FALSE(WkzAblegen());
    const QStringList z = Sim.Zeilen();
    EXPECT_EQ(z.last(), ">31");
    EXPECT_EQ(z.count("%TZ40F1.0"), 1);
    EXPECT_EQ(WkzWechsler->WkzImMotor, 1);
    // The tool stays where it is: nothing moved after the refusal.
    QThread::msleep(100);
    EXPECT_EQ(Sim.Zeilen().last(), ">31");
}

TEST_F(SeqTest, AlarmInTheMiddleStopsTheSequence)
{
    WwPanels.ListenNeuZeichnen = [&] { Sim.Alarm("Endschalter Y"); };
    EXPECT_FALSE(WkzHolen(2));
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
    const QStringList z = Sim.Zeilen();
    EXPECT_FALSE(z.contains(">11"));
    EXPECT_FALSE(z.contains(">31"));
    EXPECT_FALSE(Verbunden);
}

TEST_F(SeqTest, ClosingStopsTheSequence)
{
    WwPanels.ListenNeuZeichnen = [&] { Beenden = true; };
    EXPECT_FALSE(WkzHolen(2));
    EXPECT_EQ(Sim.Zeilen(), QStringList{"%TZ100.5E"});
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
}

// ---------------------------------------------------------------------------
// Lid timing in simulated time

class DeckelZeitTest : public DrvTest
{
protected:
    void SetUp() override
    {
        DrvTest::SetUp();
        MaschEing->Input(1, 1); // closed
        MaschEing->Input(2, 0);
        // The controller acknowledges the output; the lid leaves its end at once.
        Link->BeimSchreiben = [this](const QByteArray &d) {
            if (d == ">11\r") {
                Start = Uhr.Zeit;
                Link->Einspeisen(Verlaesst ? "&\r\n<10\r\n" : "&\r\n");
            }
        };
    }

    bool Verlaesst = true;
    int64_t Start = -1;
};

TEST_F(DeckelZeitTest, LidThatNeverArrivesFailsAfterThreeSeconds)
{
    for (bool verlaesst : {true, false}) {
        Verlaesst = verlaesst;
        MaschEing->Input(1, 1);
        if (ScriptDialoge::Aktiv())
            ScriptDialoge::Aktiv()->Leeren();
        EXPECT_FALSE(DeckelBewegen(1));
        ASSERT_GE(Start, 0);
        EXPECT_GE(Uhr.Zeit - Start, 3000000) << verlaesst;
        EXPECT_LT(Uhr.Zeit - Start, 3100000) << verlaesst;
        ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
        EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen[0].Text, "Deckel klemmt !");
    }
}

TEST_F(DeckelZeitTest, LidThatArrivesSettlesFor200ms)
{
    Uhr.Tick = [this](int64_t jetzt) {
        if (Start >= 0 && jetzt == Start + 1000000)
            Link->Einspeisen("<21\r\n");
    };
    EXPECT_TRUE(DeckelSchalten(1));
    EXPECT_GE(Uhr.Zeit - Start, 1200000);
    EXPECT_LT(Uhr.Zeit - Start, 1300000);
    EXPECT_EQ(Zeilen(), QStringList{">11\r"});
}

TEST_F(DeckelZeitTest, ClosingEndsTheLidWaitWithoutAlarm)
{
    Uhr.Tick = [this](int64_t jetzt) {
        if (Start >= 0 && jetzt >= Start + 500000)
            Beenden = true;
    };
    EXPECT_FALSE(DeckelBewegen(1));
    EXPECT_LT(Uhr.Zeit - Start, 700000);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen.isEmpty());
}

} // namespace
