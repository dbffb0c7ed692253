#include "common/Warten.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

// Simulated time: every idle pass advances the clock by one millisecond.
class SimUhr : public WartenUhr
{
public:
    int64_t jetzt = 1000000;
    int64_t Mikros() override { return jetzt; }
    void Leerlauf() override { jetzt += 1000; }
};

class Warten_ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        alt = UhrSetzen(&uhr);
        altThreads = WartenThreadsPoll;
        WartenSeriellPoll = [this] { ++seriell; };
        WartenThreadsPoll = [this] { ++threads; };
    }
    void TearDown() override
    {
        UhrSetzen(alt);
        WartenSeriellPoll = nullptr;
        WartenThreadsPoll = altThreads;
        Beenden = false;
    }
    SimUhr uhr;
    WartenUhr *alt = nullptr;
    std::function<void()> altThreads;
    int seriell = 0;
    int threads = 0;
};

} // namespace

TEST_F(Warten_, ZeroOrLessReturnsWithoutPolling)
{
    for (int32_t ms : {0, -5, INT32_MIN}) {
        Warten(ms);
        EXPECT_EQ(seriell, 0) << ms;
    }
    EXPECT_EQ(uhr.jetzt, 1000000);
}

TEST_F(Warten_, PumpsSerialAndThreadsUntilTheTimeHasPassed)
{
    Warten(200);
    EXPECT_GE(uhr.jetzt, 1000000 + 200000);
    EXPECT_LT(uhr.jetzt, 1000000 + 202000);
    EXPECT_EQ(seriell, 200);
    EXPECT_EQ(threads, 200);
}

TEST_F(Warten_, LongWaitsDoNotOverflow)
{
    uhr.jetzt = INT64_C(5000000000000);
    WartenSeriellPoll = [this] { if (seriell++ == 10) Beenden = true; };
    Warten(INT32_MAX); // ms * 1000 does not fit Int32
    EXPECT_EQ(seriell, 11);
}

TEST_F(Warten_, BeendenEndsAWait)
{
    WartenThreadsPoll = [this] { if (++threads == 3) Beenden = true; };
    Warten(500);
    EXPECT_EQ(threads, 3);
    EXPECT_FALSE(WartenBis([] { return false; }, 500));
    EXPECT_EQ(threads, 3);
}

TEST_F(Warten_, WartenBisReportsTheConditionOrTheTimeout)
{
    EXPECT_TRUE(WartenBis([] { return true; }, 0));
    EXPECT_EQ(seriell, 0);
    EXPECT_TRUE(WartenBis([this] { return seriell >= 7; }, 100));
    EXPECT_EQ(seriell, 7);
    seriell = 0;
    EXPECT_FALSE(WartenBis([] { return false; }, 50));
    EXPECT_EQ(seriell, 50);
}

TEST_F(Warten_, RealClockWaitsAtLeastTheTime)
{
    UhrSetzen(nullptr);
    QElapsedTimer t;
    t.start();
    Warten(30);
    EXPECT_GE(t.elapsed(), 30);
    EXPECT_GT(seriell, 0);
}
