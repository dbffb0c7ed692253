/*
 * Checks ClassBogen, an arc of integer points around X, Y with radius Rad running from WiAnf to
 * WiEnd in radians. BogenErstellen builds and computes an arc, Berechnen reduces the end angle and
 * refills Pos, CopyTo makes a concentric copy, and Anzeigen joins the points on the ZeichBild
 * view. Expected points are cos and sin times the radius, truncated toward zero, so a float angle
 * just past a quarter or full turn gives 999 instead of 1000.
 */
#include "model/ClassBogen.h"

#include "ZeichBild.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(ClassBogen, PointListsOfTheEdgeCases)
{
    struct Fall
    {
        int32_t x, y;
        float anf, end;
        float wiEnd;
        size_t punkte;
        std::vector<PosStruct> erste, letzte;
    };
    // The counts fit one step per whole 10 degrees of sweep, with at least one step. For example,
    // 1.0 rad is 57.3 degrees, giving 5 steps and 6 points, and 6.0 rad is reduced to 6.0 - 2π,
    // about -16 degrees, giving 1 step and 2 points.
    const Fall faelle[] = {
        {0, 0, 0.0f, 0.0f, 6.2831855f, 37, {{1000, 0}, {984, 173}, {939, 342}},
         {{939, -342}, {984, -173}, {999, 0}}},
        {0, 0, 0.0f, static_cast<float>(1.570796327), 1.5707964f, 10, {{1000, 0}}, {{0, 999}}},
        // Half a turn ahead lies above the decimal constant: the clockwise arc.
        {0, 0, 0.0f, static_cast<float>(3.141592654), -3.1415925f, 18, {{1000, 0}, {982, -183}},
         {{-999, 0}}},
        {0, 0, 0.5f, 0.6f, 0.6f, 2, {{877, 479}, {825, 564}}, {}},
        {0, 0, 0.0f, 6.0f, static_cast<float>(6.0 - 6.283185307), 2, {{1000, 0}}, {}},
        {100, 200, 0.0f, 1.0f, 1.0f, 6, {{1100, 200}}, {{640, 1041}}},
    };
    for (const auto &f : faelle) {
        const auto b = BogenErstellen(f.x, f.y, 1000, f.anf, f.end);
        EXPECT_EQ(b->WiAnf, f.anf);
        EXPECT_EQ(b->WiEnd, f.wiEnd) << f.anf << " -> " << f.end;
        ASSERT_EQ(b->Pos.size(), f.punkte) << f.anf << " -> " << f.end;
        for (size_t i = 0; i < f.erste.size(); ++i)
            EXPECT_EQ(b->Pos[i], f.erste[i]) << f.anf << " -> " << f.end << " point " << i;
        for (size_t i = 0; i < f.letzte.size(); ++i)
            EXPECT_EQ(b->Pos[f.punkte - f.letzte.size() + i], f.letzte[i])
                << f.anf << " -> " << f.end << " from the end " << i;
    }
}

TEST(ClassBogen, ClockwiseStepsAreEqual)
{
    // From 1.0 back to -1.0 is 2 rad, 114.6 degrees: 11 equal negative steps and 12 points, ending
    // at cos(-1), sin(-1) truncated, which is (540, -841).
    const auto b = BogenErstellen(0, 0, 1000, 1.0f, -1.0f);
    ASSERT_EQ(b->Pos.size(), 12u); // n = 11
    // Step -2/11 in single precision: the second point at 1 - 0.18181819.
    const double t = static_cast<float>(1.0 + static_cast<double>(-0.18181819f));
    EXPECT_EQ(b->Pos[1], (PosStruct{static_cast<int32_t>(std::cos(t) * 1000),
                                    static_cast<int32_t>(std::sin(t) * 1000)}));
    EXPECT_EQ(b->Pos.back(), (PosStruct{540, -841}));
}

TEST(ClassBogen, BerechnenRefillsTheListAndCorrectsOnlyOnce)
{
    ClassBogen b;
    b.Rad = 1000;
    b.WiAnf = 0.0f;
    b.WiEnd = 13.0f; // two turns ahead: one correction leaves it more than half a turn away
    b.Berechnen();
    EXPECT_EQ(b.WiEnd, static_cast<float>(13.0 - 6.283185307));
    // 13 - 2π is 6.717 rad, 384.8 degrees: 38 steps and 39 points.
    EXPECT_EQ(b.Pos.size(), 39u);
    // Each run corrects once more, and the list is refilled, not appended to.
    b.Berechnen();
    EXPECT_NEAR(b.WiEnd, 13.0 - 2 * 6.283185307, 1e-6);
    // 13 - 4π is 0.433 rad, 24.8 degrees: 2 steps and 3 points.
    EXPECT_EQ(b.Pos.size(), 3u);
}

TEST(ClassBogen, GarbageAnglesGiveABoundedList)
{
    const auto b = BogenErstellen(0, 0, 1000, 0.0f, 1e30f);
    // A huge end angle stays within 36001 points, and a NaN end gives a single step of two points.
    EXPECT_LE(b->Pos.size(), 36001u);
    EXPECT_GE(b->Pos.size(), 2u);
    const auto n = BogenErstellen(0, 0, 1000, 0.0f, std::nanf(""));
    EXPECT_EQ(n->Pos.size(), 2u);
}

TEST(ClassBogen, RadiusZeroGivesCentrePoints)
{
    const auto b = BogenErstellen(7, 8, 0, 0.0f, 1.0f);
    for (const auto &p : b->Pos)
        EXPECT_EQ(p, (PosStruct{7, 8}));
}

TEST(ClassBogen, CopyToIsConcentricOverTheNormalisedAngles)
{
    const auto b = BogenErstellen(100, 200, 1000, 0.0f, static_cast<float>(3.141592654));
    ClassBogen k;
    b->CopyTo(k, 500);
    EXPECT_EQ(k.X, 100);
    EXPECT_EQ(k.Y, 200);
    EXPECT_EQ(k.Rad, 500);
    EXPECT_EQ(k.WiAnf, b->WiAnf);
    EXPECT_EQ(k.WiEnd, -3.1415925f);
    ASSERT_EQ(k.Pos.size(), b->Pos.size());
    // The copy recomputes its points at radius 500, so the last point is 100 - 499.99.. and 200
    // minus a tiny sine, each truncated toward zero.
    EXPECT_EQ(k.Pos.front(), (PosStruct{600, 200}));
    EXPECT_EQ(k.Pos.back(), (PosStruct{-399, 199})); // the Single angle lies just short of pi
}

TEST(ClassBogen, AnzeigenConnectsThePoints)
{
    ZeichBild z;
    Gr->SetDrawingColor(0xFF0000);
    // A quarter from (70, 50) mm to (50, 70) mm: pixels (70, 50) and (50, 30).
    BogenErstellen(50000, 50000, 20000, 0.0f, 1.5707964f)->Anzeigen();
    // ZeichBild takes 1 mm to a pixel with Y growing upward, so 70 mm lands on row 30 while 50 mm
    // stays on row 50.
    EXPECT_EQ(z.Pixel(70, 50), 0xFF0000);
    EXPECT_EQ(z.Pixel(49, 30), 0xFF0000); // 19.999 mm, truncated
    EXPECT_EQ(z.Pixel(50, 50), -1);       // nothing at the centre
    EXPECT_EQ(z.Pixel(30, 50), -1);       // nor on the other side
}

TEST(ClassBogen, AnzeigenOfAnUncomputedArcDrawsNothing)
{
    ZeichBild z;
    ClassBogen b;
    b.Rad = 10000;
    b.Anzeigen();
    b.Pos.push_back({50000, 50000});
    b.Anzeigen();
    // An empty list and a single point both draw nothing, since only neighbouring points are
    // joined.
    EXPECT_EQ(z.Gezeichnet(), 0);
}
