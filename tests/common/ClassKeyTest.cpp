#include "common/ClassKey.h"
#include "platform/Tastatur.h"

#include <gtest/gtest.h>

namespace {

class ClassKeyTest : public ::testing::Test
{
protected:
    void TearDown() override { TastaturLoslassen(); }
};

} // namespace

TEST_F(ClassKeyTest, OneEdgePerPressAndPerRelease)
{
    ClassKey k(83, "M--0", "");
    // key state before each poll -> result
    struct Schritt { bool unten; int32_t erwartet; };
    const Schritt schritte[] = {{false, 0}, {true, 1}, {true, 2}, {true, 2}, {false, -1}, {false, 0},
                                {true, 1}, {false, -1}};
    for (const auto &s : schritte) {
        TasteSetzen(83, s.unten);
        EXPECT_EQ(k.Check(false), s.erwartet);
        EXPECT_EQ(k.Press, s.unten);
    }
}

TEST_F(ClassKeyTest, ShiftIsLatchedForTheWholePress)
{
    ClassKey k(24, "V+", "D+");
    TasteSetzen(24, true);
    EXPECT_EQ(k.Check(true), 1);
    EXPECT_EQ(k.Name(), "D+");
    EXPECT_EQ(k.Check(false), 2); // Shift let go, key still down
    EXPECT_EQ(k.Name(), "D+");
    TasteSetzen(24, false);
    EXPECT_EQ(k.Check(true), -1);
    EXPECT_FALSE(k.Shift);
    EXPECT_EQ(k.Name(), "V+");
}

TEST_F(ClassKeyTest, ShiftWithoutAShiftNameGivesTheEmptyCommand)
{
    ClassKey k(36, "EN", "");
    TasteSetzen(36, true); // down before the first poll: pressed at once
    EXPECT_EQ(k.Check(true), 1);
    EXPECT_EQ(k.Name(), "");
}

TEST_F(ClassKeyTest, RecordsOfOneKeyKeepTheirOwnEdges)
{
    ClassKey a(53, "ES", ""), b(53, "ES", "");
    TasteSetzen(53, true);
    EXPECT_EQ(a.Check(false), 1);
    EXPECT_EQ(a.Check(false), 2);
    EXPECT_EQ(b.Check(false), 1); // polled later: its edge is not lost
}

// A key pressed and let go between two polls: the poll after it sees the
// press, the next one the release.
TEST_F(ClassKeyTest, TapBetweenTwoPollsCountsOnce)
{
    ClassKey k(69, "V+", "D+");
    EXPECT_EQ(k.Check(false), 0);
    TasteSetzen(69, true);
    TasteSetzen(69, false);
    EXPECT_EQ(k.Check(true), 1);
    EXPECT_EQ(k.Name(), "D+"); // Shift as at the poll that saw it
    EXPECT_EQ(k.Check(false), -1);
    EXPECT_EQ(k.Check(false), 0);

    // Taps before the record existed, or before DrueckeVergessen, are no presses.
    TasteSetzen(69, true);
    TasteSetzen(69, false);
    ClassKey neu(69, "V+", "");
    EXPECT_EQ(neu.Check(false), 0);
    k.DrueckeVergessen();
    EXPECT_EQ(k.Check(false), 0);
}
