// A path's entry into the pocket clearing.

#include "TascheFixture.h"

#include <gtest/gtest.h>

// With Tasche set, BerechneTascheFraesbahn creates CMatrix and a CTasche. Its CPT points back to
// the path and its CFrsBahn is not empty.
TEST(PfadTasche, ModeStartsReplacesOrDropsThePocket)
{
    auto p = GeschlossenerPfad(Rechteck(0, 0, 20000, 14000), 1000, true, 1);
    p->Tasche = 1;
    p->BerechneTascheFraesbahn();
    ASSERT_TRUE(p->CMatrix);
    ASSERT_TRUE(p->CTasche);
    EXPECT_EQ(p->CTasche->CPT, p.get());
    EXPECT_FALSE(p->CTasche->CFrsBahn.empty());

    const auto *matrix = p->CMatrix.get();
    const auto tasche = p->CTasche;
    // A second call creates new objects in place of the old ones. Setting Tasche to 0 then clears
    // both.
    p->BerechneTascheFraesbahn();
    EXPECT_NE(p->CTasche, tasche);
    EXPECT_NE(p->CMatrix.get(), matrix);

    p->Tasche = 0;
    p->BerechneTascheFraesbahn();
    EXPECT_FALSE(p->CMatrix);
    EXPECT_FALSE(p->CTasche);
}

TEST(PfadTasche, ContourDrillAndSawKeepWhatThePathHas)
{
    // For tool types 0, 4 and 5, a call with Tasche 0 keeps the existing CTasche and CMatrix. Tool
    // 7 is shared by every test, so it is set back to type 1 at the end of each pass.
    for (const int32_t typ : {0, 4, 5}) {
        auto p = GeschlossenerPfad(Rechteck(0, 0, 20000, 14000), 1000, true, 1);
        p->Tasche = 1;
        p->BerechneTascheFraesbahn();
        const auto tasche = p->CTasche;
        ASSERT_TRUE(tasche);
        TestWkz(1000, typ);
        p->Tasche = 0;
        p->BerechneTascheFraesbahn();
        EXPECT_EQ(p->CTasche, tasche) << typ;
        EXPECT_TRUE(p->CMatrix) << typ;
        TestWkz(1000, 1);
    }
}
