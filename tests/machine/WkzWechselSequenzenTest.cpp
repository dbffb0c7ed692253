// Tool changer sequences against the controller simulator over a real
// pseudo-terminal, and the lid wait in simulated time.

#include "SeqSimHilfe.h"

#include "model/tools/WwPanels.h"

namespace {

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
    // The lid stays open behind the change.
    EXPECT_EQ(MaschEing->Input(2), 1);
    EXPECT_EQ(Sim.Ausgang(1), 1);
    EXPECT_EQ(SimVerlauf(Sim), (QStringList{"DeckelAuf 0", "Geholt 2"}));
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

TEST_F(SeqTest, FromInsideTheMagazineZoneBackToTheBorderFirst)
{
    Dorthin(560000, 300000);
    EXPECT_TRUE(WkzHolen(2));
    const QStringList z = Sim.Zeilen();
    ASSERT_GE(z.size(), 4);
    EXPECT_EQ(z.mid(0, 4), (QStringList{"%TZ100.5E", "%TX500E", "%TY150E", ">11"}));
    EXPECT_EQ(WkzWechsler->WkzImMotor, 2);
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
    // The lid was opened once: the fetch found it open, and left it so.
    EXPECT_EQ(Sim.Zeilen().count(">11"), 1);
    EXPECT_EQ(Sim.Zeilen().count(">10"), 0);
    EXPECT_EQ(MaschEing->Input(2), 1);
}

// The put-back finds the lid the fetch left open and leaves it so; the lid
// button's move closes it.
TEST_F(SeqTest, PutBackLeavesTheLidOpenAndBothRecordsFollow)
{
    ASSERT_TRUE(WkzHolen(1));
    LetztesWkz = 1;
    Sim.ProtokollLeeren();
    EXPECT_TRUE(WkzAblegen());
    EXPECT_FALSE(Sim.Zeilen().contains(">11"));
    EXPECT_FALSE(Sim.Zeilen().contains(">10"));
    EXPECT_EQ(SimVerlauf(Sim), QStringList{"Abgelegt 1"});
    EXPECT_EQ(MaschEing->Input(2), 1);
    EXPECT_EQ(WkzWechsler->WkzImMotor, 0);
    // The tool last put in is the same record: the spindle is empty.
    EXPECT_EQ(LetztesWkz, 0);
    EXPECT_EQ(WkzInSpindel(), 0);

    EXPECT_TRUE(DeckelBewegen(0));
    EXPECT_EQ(Sim.Zeilen().last(), ">10");
    EXPECT_EQ(SimVerlauf(Sim), (QStringList{"Abgelegt 1", "DeckelZu 0"}));
    EXPECT_EQ(MaschEing->Input(1), 1);
}

// Between changes the lid stays as the last change left it: a lid that would
// jam if moved does not stop the next change, which switches no lid at all.
TEST_F(SeqTest, ChangesAfterTheFirstLeaveTheOpenLidAlone)
{
    ASSERT_TRUE(WkzHolen(2));
    ASSERT_TRUE(WkzAblegen());
    Sim.ProtokollLeeren();
    DeckelFristUs = 600000;
    Sim.DeckelKlemmt(true);
    EXPECT_TRUE(WkzHolen(1));
    EXPECT_EQ(WkzWechsler->WkzImMotor, 1);
    EXPECT_EQ(Sim.WkzInSpindel(), 1);
    EXPECT_FALSE(Sim.Zeilen().contains(">11") || Sim.Zeilen().contains(">10"));
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen.isEmpty());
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
    // A tool in the spindle that no station takes back: nothing toward the magazine.
    WkzWechsler->WkzImMotor = 9;
    EXPECT_FALSE(WkzHolen(2));
    EXPECT_EQ(Sim.Zeilen(), QStringList{});
    EXPECT_EQ(WkzWechsler->WkzImMotor, 9);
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

// A magazine whose farthest X is not taught: no change may start along the
// stations, so nothing at all goes to the controller.
TEST_F(SeqTest, UntaughtBorderRefusesTheChangeBeforeAnyMove)
{
    WkzWechsler->PosMaxWegXY = 0;
    WkzWechsler->WkzImMotor = 1;
    {
        SCOPED_TRACE("fetch");
        OhneGrenzeAbgelehnt([] { return WkzHolen(2); });
    }
    {
        SCOPED_TRACE("put back");
        OhneGrenzeAbgelehnt(WkzAblegen);
    }
    EXPECT_TRUE(SimVerlauf(Sim).isEmpty());
    EXPECT_EQ(WkzWechsler->WkzImMotor, 1);
    // The tool already in the spindle needs no way along the stations.
    ScriptDialoge::Aktiv()->Meldungen.clear();
    EXPECT_TRUE(WkzHolen(1));
    EXPECT_EQ(Sim.Zeilen(), QStringList{"%TZ100.5E"});
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen.isEmpty());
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
    Angekommen();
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

// The driver replaced while a sequence waits for the machine to stand: the
// sequence stops instead of reaching for a driver that is gone.
TEST_F(SeqTest, DriverGoneDuringAWaitStopsTheSequence)
{
    Sim.Eingang('1', 0);
    Sim.Eingang('2', 1); // lid open: nothing between the wait and the feed
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(2) == 1; }, 1000));
    const auto altPoll = WartenThreadsPoll;
    for (bool ablegen : {true, false}) {
        SCOPED_TRACE(ablegen);
        Drv = Treiber;
        WkzWechsler->WkzImMotor = ablegen ? 1 : 0;
        int passe = -1;
        // Pass 1 is the events pass after the marks, pass 2 the one before the
        // driver check; from pass 3 on the driver is inside its standstill wait.
        WartenThreadsPoll = [&] {
            if (passe >= 0 && ++passe == 3)
                Drv.reset();
        };
        WwPanels.ListenNeuZeichnen = [&] { passe = 0; };
        EXPECT_FALSE(ablegen ? WkzAblegen() : WkzHolen(2));
        WartenThreadsPoll = altPoll;
        EXPECT_GE(passe, 3);
        EXPECT_EQ(WkzWechsler->WkzImMotor, ablegen ? 1 : 0);
    }
}

} // namespace
