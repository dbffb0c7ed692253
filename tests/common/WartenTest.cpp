/*
 * Tests Warten and WartenBis. They loop, calling WartenSeriellPoll and WartenThreadsPoll on each
 * pass, until the wait time has passed on the installed clock or Beenden is set. WartenBis also
 * stops as soon as its condition holds, checking it before any polling, and returns whether it
 * held. The simulated clock counts microseconds, so 200 ms is 200000.
 */
#include "common/Warten.h"

#include "support/SeamWechsel.h"
#include "support/SimUhr.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

class Warten_ : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The counters show how many passes ran.
        WartenSeriellPoll = [this] { ++seriell; };
        WartenThreadsPoll = [this] { ++threads; };
    }
    // Simulated time: every idle pass advances the clock by one millisecond.
    SimUhr uhr{1000000, 1000};
    // Installs uhr as the clock for the fixture's lifetime.
    UhrWechsel m_Uhr{&uhr};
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
    // The clock did not move, so no pass ran.
    EXPECT_EQ(uhr.Zeit, 1000000);
}

TEST_F(Warten_, PumpsSerialAndThreadsUntilTheTimeHasPassed)
{
    Warten(200);
    EXPECT_GE(uhr.Zeit, 1000000 + 200000);
    // 200 passes of 1000 µs reach the end, and the bound allows at most one extra pass.
    EXPECT_LT(uhr.Zeit, 1000000 + 202000);
    EXPECT_EQ(seriell, 200);
    EXPECT_EQ(threads, 200);
}

TEST_F(Warten_, LongWaitsDoNotOverflow)
{
    // The start time and the deadline both need 64 bits. Beenden, set on the eleventh poll, ends
    // the wait.
    uhr.Zeit = INT64_C(5000000000000);
    WartenSeriellPoll = [this] { if (seriell++ == 10) Beenden = true; };
    Warten(INT32_MAX); // ms * 1000 does not fit Int32
    EXPECT_EQ(seriell, 11);
}

TEST_F(Warten_, BeendenEndsAWait)
{
    WartenThreadsPoll = [this] { if (++threads == 3) Beenden = true; };
    Warten(500);
    EXPECT_EQ(threads, 3);
    // Beenden is still set, so WartenBis returns false at once without polling.
    EXPECT_FALSE(WartenBis([] { return false; }, 500));
    EXPECT_EQ(threads, 3);
}

TEST_F(Warten_, WartenBisReportsTheConditionOrTheTimeout)
{
    // A condition that is already true returns at once, even with 0 ms.
    EXPECT_TRUE(WartenBis([] { return true; }, 0));
    EXPECT_EQ(seriell, 0);
    // The condition becomes true after exactly seven serial polls.
    EXPECT_TRUE(WartenBis([this] { return seriell >= 7; }, 100));
    EXPECT_EQ(seriell, 7);
    seriell = 0;
    EXPECT_FALSE(WartenBis([] { return false; }, 50));
    EXPECT_EQ(seriell, 50);
}

TEST_F(Warten_, RealClockWaitsAtLeastTheTime)
{
    // UhrSetzen(nullptr) selects the real clock, and QElapsedTimer measures the wait on its own.
    UhrSetzen(nullptr);
    QElapsedTimer t;
    t.start();
    Warten(30);
    EXPECT_GE(t.elapsed(), 30);
    EXPECT_GT(seriell, 0);
}
