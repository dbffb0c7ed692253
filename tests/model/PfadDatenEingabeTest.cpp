// The path data panel's typed values and own/preset switches on a path.

#include "model/PfadDatenEingabe.h"

#include "common/Zahl.h"
#include "model/ClassPfad.h"
#include "model/tools/ClassWkz.h"

#include <gtest/gtest.h>

namespace {

class PfadDatenTest : public ::testing::Test
{
protected:
    ClassPfad p;
    void SetUp() override
    {
        // Tool 3 is shared through WkzListe; its presets are what a following field reads as the
        // value in force.
        ClassWkz &w = *WkzListe[3];
        w.VorgTiefe = 5000;
        w.VorgAbstechen = 1000;
        w.VorgSchlichtXY = 200;
        w.VorgSchlichtZ = 100;
        w.VorgNachBearb = 3;
        w.VorgGanzSchlichtXY = 0;
        w.Radius = 1500;
        p.WkzNr(3);
        p.WkzFrsPos = 1; // milled beside the line: finishing XY counts
        // Fields 1, 2, 4, 5, 11 and 12 start at -1, following tool 3, before each test sets its
        // own state.
        for (int32_t nr : {1, 2, 4, 5, 11, 12})
            PfadDatEigen(p, nr, -1);
        p.WkzEilTiefe = 500;
    }
};

} // namespace

TEST_F(PfadDatenTest, TypedValuesMapAndBound)
{
    constexpr int32_t Nichts = 99; // marks "changes nothing"
    struct Fall
    {
        const char *Name;
        int32_t Nr;
        int32_t Eigen; // own field before (-1: the tool's)
        bool Leer;
        int32_t V;
        int32_t Erwartet;
    } faelle[] = {
        {"depth as the tool's preset", 1, -1, false, 5000, Nichts},
        {"depth own", 1, -1, false, 4500, 4500},
        {"depth 0 follows the tool", 1, 3000, false, 0, -1},
        {"depth 0 while following: nothing", 1, -1, false, 0, Nichts},
        {"depth beyond the range", 1, 3000, false, KeinWert, Nichts},
        {"cut-off negative follows the tool", 2, 800, false, -200, -1},
        {"rapid depth not below 0", 3, 500, false, -500, 0},
        {"rapid depth 0 again", 3, 0, false, -500, Nichts},
        {"rapid depth", 3, 0, false, 700, 700},
        // Finishing XY with radius 1.5 mm: 1.9 x 1500 = 2850.
        {"finishing XY held at the limit", 4, -1, false, 3000, 2850},
        {"finishing XY not below 0", 4, 300, false, -700, 0},
        {"finishing XY emptied follows the tool", 4, 300, true, 0, -1},
        {"finishing XY emptied while following", 4, -1, true, 0, Nichts},
        {"finishing XY beyond the range", 4, 300, false, KeinWert, Nichts},
        // Finishing Z: a typed -1 must not turn into "as the tool".
        {"finishing Z negative is 0", 5, 400, false, -1, 0},
        {"finishing Z emptied follows the tool", 5, 400, true, 0, -1},
        {"finishing Z beyond the range", 5, 400, false, KeinWert, Nichts},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        // The own field is set before typing, so the result depends on the prior state. For
        // example, depth 0 gives -1 from own 3000 but nothing when already following.
        PfadDatEigen(p, f.Nr, f.Eigen);
        const auto neu = PfadDatEingabe(p, f.Nr, f.Leer, f.V);
        if (f.Erwartet == Nichts) {
            EXPECT_FALSE(neu.has_value());
        } else {
            ASSERT_TRUE(neu.has_value());
            EXPECT_EQ(*neu, f.Erwartet);
        }
    }
}

TEST_F(PfadDatenTest, FinishingXYOnTheContourCountsAsZero)
{
    p.WkzFrsPos = 0;
    EXPECT_FALSE(PfadDatEingabe(p, 4, false, 0).has_value());
    // On the contour the allowance in force is 0 rather than the preset 200. Typing 0 therefore
    // changes nothing, while typing 200 differs and is stored as own.
    EXPECT_EQ(PfadDatEingabe(p, 4, false, 200).value_or(-99), 200);
}

TEST_F(PfadDatenTest, LimitInIntegers)
{
    // The limit is 1.9 times the radius in integers: 1500 gives 2850 and 1 gives 1. The product
    // for 2000000000, about 3.8e9, is held at the int32 maximum.
    EXPECT_EQ(SchlichtXYGrenze(1500), 2850);
    EXPECT_EQ(SchlichtXYGrenze(1), 1);
    EXPECT_EQ(SchlichtXYGrenze(0), 0);
    EXPECT_EQ(SchlichtXYGrenze(2000000000), 2147483647);
}

TEST_F(PfadDatenTest, SwitchTakesThePresetAndBack)
{
    for (int32_t nr : {1, 2, 4, 5, 11, 12}) {
        SCOPED_TRACE(nr);
        // Each switch returns the own field's previous value. From following (-1) it copies the
        // value in force into the field, and the next switch puts -1 back.
        const int32_t vorgabe = PfadDatInKraft(p, nr);
        EXPECT_EQ(PfadDatUmschalten(p, nr), -1);
        EXPECT_EQ(PfadDatEigen(p, nr), vorgabe);
        EXPECT_EQ(PfadDatUmschalten(p, nr), vorgabe);
        EXPECT_EQ(PfadDatEigen(p, nr), -1);
    }
    EXPECT_EQ(PfadDatEigen(p, 1), -1);
}
