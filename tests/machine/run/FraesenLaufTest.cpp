// The phase machine and the sending of positions, against the driver over an
// in-memory link in simulated time: pairs, acknowledgements, progress, park
// reports, and the failures that must end a run with spindle and coolant off.

#include "FrsSpeicherTest.h"

namespace {

using LaufTest = FrsSpeicherTest;

TEST_F(LaufTest, PairsLeaveOnlyWhenEveryReplyIsIn)
{
    JobStarten(5);
    EXPECT_EQ(Balken, std::vector<int32_t>{4});
    ASSERT_TRUE(Pumpen([&] { return m_Positionen == 2; }));
    EXPECT_EQ(FrsPhase, FrsPhasePos);
    // Nothing more while one reply is outstanding.
    Antworten(1);
    Pumpen([] { return false; }, 200);
    EXPECT_EQ(m_Positionen, 2);
    EXPECT_EQ(BalkenWert, 1);
    Antworten(1);
    ASSERT_TRUE(Pumpen([&] { return m_Positionen == 4; }));
    Pumpen([] { return false; }, 50);
    EXPECT_EQ(m_Positionen, 4);
    EXPECT_EQ(BalkenWert, 3);
    // The last position's pair ends the list; the bar is full.
    Antworten(2);
    ASSERT_TRUE(Pumpen([&] { return m_Positionen == 5; }));
    Antworten(1);
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhaseWarteIdle; }));
    EXPECT_EQ(BalkenWert, 4);
    EXPECT_TRUE(MaschBeschaeftigt);
    // Idle ends the list; the job's end stops the run.
    KeepAlive = "/I\r\n";
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }));
    EXPECT_FALSE(MaschBeschaeftigt);
    EXPECT_EQ(Balken.back(), -1);
    EXPECT_TRUE(MenuAn);
    EXPECT_EQ(F.FrsModus(), enFrsMod::Aus);
}

TEST_F(LaufTest, ListWithoutPositionsWaitsForIdleWithoutProgress)
{
    m_Antworten = QByteArrayList(20, "&");
    JobStarten(0, {"N,0", "P,0", "F,2", "F,7", "L,0"});
    KeepAlive = "/I\r\n";
    ASSERT_TRUE(Pumpen([&] { return Beendet(); }));
    EXPECT_EQ(m_Positionen, 0);
    EXPECT_EQ(BalkenWert, 0);
}

TEST_F(LaufTest, ParkReportsPauseAndResumeTheSending)
{
    JobStarten(6);
    ASSERT_TRUE(Pumpen([&] { return m_Positionen == 2; }));
    Link->Einspeisen("/P:3\r\n");
    ASSERT_TRUE(Pumpen([] { return FrsPhase == FrsPhasePause; }));
    Antworten(2);
    Pumpen([] { return false; }, 300);
    EXPECT_EQ(m_Positionen, 2);
    EXPECT_TRUE(F.ThreadFraesen.Laeuft());
    Link->Einspeisen("/P:7\r\n");
    ASSERT_TRUE(Pumpen([&] { return m_Positionen == 4; }));
}

TEST_F(LaufTest, AParkReportWithoutARunMovesNothing)
{
    JobStarten(2);
    F.LaufStoppen();
    ASSERT_TRUE(Beendet());
    const int vorher = m_Positionen;
    Link->Einspeisen("/P:3\r\n/P:7\r\n");
    Pumpen([] { return false; }, 300);
    EXPECT_EQ(FrsPhase, FrsPhaseAus);
    EXPECT_EQ(m_Positionen, vorher);
}

TEST_F(LaufTest, ClosingWhileSendingEndsTheThreadOnly)
{
    JobStarten(8);
    ASSERT_TRUE(Pumpen([&] { return m_Positionen == 2; }));
    Beenden = true;
    Antworten(2);
    ASSERT_TRUE(Pumpen([&] { return ProtokollListe.contains("UsInterf Aus"); }));
    Beenden = false;
    EXPECT_FALSE(F.ThreadFraesen.Laeuft());
    EXPECT_EQ(FrsPhase, FrsPhaseAus);
    EXPECT_EQ(m_Positionen, 2);
}

// The failure road: whatever ends the run, spindle and coolant go off while
// the line is open, nothing moves, and the page comes back to rest.
class LaufFehlerTest : public LaufTest
{
protected:
    void Pruefen()
    {
        ASSERT_TRUE(Pumpen([&] { return Beendet(); }));
        EXPECT_TRUE(ProtokollListe.contains("UsInterf Fehler"));
        const QStringList z = Zeilen();
        ASSERT_GE(z.size(), 2);
        EXPECT_EQ(z.mid(z.size() - 2), (QStringList{">K0", ">P0"}));
        EXPECT_EQ(Balken.back(), -1);
        EXPECT_TRUE(MenuAn);
        EXPECT_EQ(F.FrsModus(), enFrsMod::Aus);
        EXPECT_FALSE(MaschBeschaeftigt);
        EXPECT_FALSE(FrsCode);
    }

    void SetUp() override
    {
        LaufTest::SetUp();
        Verbunden = true;
        FrsWkz = WkzListe[1];
    }
};

TEST_F(LaufFehlerTest, ErrorReplyToAPosition)
{
    m_Antworten = {"&", "!12", "&", "&", "&", "&"};
    JobStarten(8);
    Pruefen();
    EXPECT_EQ(m_Positionen, 2);
}

TEST_F(LaufFehlerTest, ReplyMissingTwoSecondsAfterIdle)
{
    JobStarten(8);
    ASSERT_TRUE(Pumpen([&] { return m_Positionen == 2; }));
    Antworten(1);
    m_Antworten = {"&", "&"};
    // While the machine moves, a slow reply is no fault.
    Pumpen([] { return false; }, 3000);
    EXPECT_EQ(FrsPhase, FrsPhasePos);
    KeepAlive = "/I\r\n";
    const int64_t idle = Uhr.Zeit;
    ASSERT_TRUE(Pumpen([] { return FrsPhase != FrsPhasePos; }, 4000));
    EXPECT_GE(Uhr.Zeit - idle, 2000000);
    EXPECT_LT(Uhr.Zeit - idle, 2300000);
    EXPECT_TRUE(ProtokollListe.contains("FrsPos Antwort fehlt"));
    Pruefen();
    EXPECT_EQ(m_Positionen, 2);
}

TEST_F(LaufFehlerTest, AlarmStatusWhileSending)
{
    JobStarten(8);
    ASSERT_TRUE(Pumpen([&] { return m_Positionen == 2; }));
    m_Antworten = {"&", "&"};
    Link->Einspeisen("/A\r\n");
    Antworten(2);
    Pruefen();
    EXPECT_EQ(m_Positionen, 2);
}

TEST_F(LaufFehlerTest, RefusedPosition)
{
    m_Antworten = QByteArrayList(6, "&");
    JobStarten(4);
    // Without its copy a position has no place on the machine.
    FrsBefehle = QStringList{"N,3", "P,0", "F,2", "L,0"};
    Pruefen();
    EXPECT_EQ(m_Positionen, 0);
}

} // namespace
