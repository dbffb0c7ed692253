// The tool path beside the contour and the trimmed outline of the cut.

#include "PfadFixture.h"

#include <gtest/gtest.h>

#include <cmath>

// Each case places two lines in CKont1 by hand and runs BerechneInnenKont(0, 1). The test expects
// only the end of the first line and the start of the second to move, while l1.A and l2.E keep
// their given values.
TEST(InnenKont, SchneidetNurVorwaerts)
{
    struct Fall
    {
        PosStruct a1, e1, a2, e2;
        PosStruct ende1, anf2;
    };
    // First case: L1 runs along y = -1000 up to x = 9500, and L2 runs down x = 9000 from y = -500.
    // They cross at (9000, -1000), inside both lines, so L1 is cut back from 9500 and L2 is cut
    // forward from -500, both to that point.
    const Fall faelle[] = {
        {{0, -1000}, {9500, -1000}, {9000, -500}, {9000, -10000}, {9000, -1000}, {9000, -1000}},
        // L1 starts beyond the crossing: both stay.
        {{9500, -1000}, {10000, -1000}, {9000, -500}, {9000, -10000}, {10000, -1000}, {9000, -500}},
        // Parallel lines: L2 starts where L1 ends.
        {{0, 0}, {5000, 0}, {5100, 0}, {9000, 0}, {5000, 0}, {5000, 0}},
    };
    for (const auto &f : faelle) {
        // The contour these outline lines stand beside.
        auto p = TestPfad({{0, 0}, {10000, 0}, {10000, -10000}}, 500, 1);
        p->Init();
        NeueListe(p->CKont1, 2);
        auto &l1 = Obj(p->CKont1[0]);
        auto &l2 = Obj(p->CKont1[1]);
        l1.A = f.a1;
        l1.E = f.e1;
        l2.A = f.a2;
        l2.E = f.e2;
        // Each line gets its own Init after its end points are set and before the trimming reads
        // them.
        l1.Init();
        l2.Init();
        p->BerechneInnenKont(0, 1);
        EXPECT_EQ(l1.E, f.ende1);
        EXPECT_EQ(l2.A, f.anf2);
        EXPECT_EQ(l1.A, f.a1);
        EXPECT_EQ(l2.E, f.e2);
    }
}

TEST(KonturVersatz, EineLinieOffen)
{
    // The same open line runs once without mWkzSchlichtXY and once with 500. SCOPED_TRACE tags
    // each failure with the value.
    for (int32_t xy : {0, 500}) {
        SCOPED_TRACE(xy);
        auto p = TestPfad({{0, 0}, {10000, 0}}, 3000, 1);
        p->mWkzSchlichtXY = xy;
        p->BerechneFrsBahn();
        ASSERT_EQ(p->CFB1.size(), 1u);
        // With radius 3000 and side 1, CFB1 lies one radius below the contour at y = -3000. It
        // covers the same x range, 0 to 10000, without being lengthened at the open ends.
        EXPECT_EQ(Lin(p->CFB1, 0).A, (PosStruct{0, -3000}));
        EXPECT_EQ(Lin(p->CFB1, 0).E, (PosStruct{10000, -3000}));
        // ClsKontKreis holds 4 entries when xy is set and 2 when it is not.
        EXPECT_EQ(p->ClsKontKreis.size(), xy ? 4u : 2u);
        if (xy) {
            // CFB2 lies radius plus xy below the contour: -(3000 + 500) = -3500.
            EXPECT_EQ(Lin(p->CFB2, 0).A, (PosStruct{0, -3500}));
            // The far edge of the roughing cut.
            EXPECT_EQ(Lin(p->CKont1, 0).A, (PosStruct{0, -6500}));
            // CDimFrsPfad ends at CFB2's -3500. CDimFrsBahn ends at CKont1's -6500, which is -3500
            // less one more radius of 3000.
            EXPECT_EQ(Obj(p->CDimFrsPfad).Unten, -3500);
            EXPECT_EQ(Obj(p->CDimFrsBahn).Unten, -6500);
        } else {
            EXPECT_TRUE(p->CFB2.empty());
            // Without xy, CKont1 lies two radii below the contour: -2 · 3000 = -6000.
            EXPECT_EQ(Lin(p->CKont1, 0).A, (PosStruct{0, -6000}));
            EXPECT_EQ(Obj(p->CDimFrsBahn).Unten, -6000);
        }
        // In both runs the x bounds widen by one radius on each side: 0 - 3000 = -3000 and 10000 +
        // 3000 = 13000.
        EXPECT_EQ(Obj(p->CDimFrsBahn).Links, -3000);
        EXPECT_EQ(Obj(p->CDimFrsBahn).Rechts, 13000);
    }
}

TEST(KonturVersatz, LinksIstDieAndereSeite)
{
    // Side -1 puts the offset on the other side of the same line, at y = +3000 instead of -3000.
    auto p = TestPfad({{0, 0}, {10000, 0}}, 3000, -1);
    p->BerechneFrsBahn();
    EXPECT_EQ(Lin(p->CFB1, 0).A, (PosStruct{0, 3000}));
}

TEST(KonturVersatz, QuadratAussen)
{
    for (int32_t xy : {0, 500}) {
        SCOPED_TRACE(xy);
        // On the counter-clockwise square with side 1, each of the four CFB1 lines carries an arc
        // of the tool radius, 1000.
        auto p = TestPfad(Quadrat(10000), 1000, 1);
        p->mWkzSchlichtXY = xy;
        p->BerechneFrsBahn();
        for (size_t i = 0; i < 4; ++i) {
            ASSERT_TRUE(Lin(p->CFB1, i).Bog) << i;
            EXPECT_EQ(Lin(p->CFB1, i).Bog->Rad, 1000);
            if (xy) {
                ASSERT_TRUE(Lin(p->CFB2, i).Bog);
                // With xy = 500 the CFB2 arcs grow to 1000 + 500 = 1500, and CKont1's arcs add one
                // more radius: 1500 + 1000 = 2500.
                EXPECT_EQ(Lin(p->CFB2, i).Bog->Rad, 1500);
                // The outline takes the roughing arc one tool radius further out.
                ASSERT_TRUE(Lin(p->CKont1, i).Bog);
                EXPECT_EQ(Lin(p->CKont1, i).Bog->Rad, 2500);
            }
        }
        // ClsKontKreis holds 2 entries with xy and 1 without.
        EXPECT_EQ(p->ClsKontKreis.size(), xy ? 2u : 1u);
        const auto &f = Obj(p->CDimFrsPfad);
        // Corner points may lie one unit short of the exact offset.
        EXPECT_LE(std::abs(f.Links - (-1000 - xy)), 1);
        EXPECT_LE(std::abs(f.Rechts - (11000 + xy)), 1);
        // CDimFrsBahn is CDimFrsPfad widened by exactly one more radius, 1000, with no tolerance.
        // For example, Links is -1000 - xy - 1000.
        EXPECT_EQ(Obj(p->CDimFrsBahn).Links, f.Links - 1000);
        EXPECT_EQ(Obj(p->CDimFrsBahn).Oben, f.Oben + 1000);
    }
}

TEST(KonturVersatz, QuadratInnen)
{
    // Side -1 on the counter-clockwise square gives the inner path. It has four ClsKontBogen
    // entries, and no CFB1 line carries an arc.
    auto p = TestPfad(Quadrat(10000), 1000, -1);
    p->BerechneFrsBahn();
    EXPECT_EQ(p->ClsKontBogen.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_FALSE(Lin(p->CFB1, i).Bog);
        EXPECT_EQ(Lin(p->CFB1, i).E, Lin(p->CFB1, (i + 1) % 4).A) << i;
    }
    const auto &f = Obj(p->CDimFrsPfad);
    // The bounds shrink by one radius: 0 + 1000 and 10000 - 1000, each within one unit.
    EXPECT_LE(std::abs(f.Links - 1000), 1);
    EXPECT_LE(std::abs(f.Rechts - 9000), 1);
    // The outline is cut back at every inner corner, 2000 inside.
    EXPECT_LE(std::abs(Lin(p->CKont1, 0).E.X - 8000), 2);
    EXPECT_LE(std::abs(Lin(p->CKont1, 0).E.Y - 2000), 2);
}
