/*
 * Pins the arithmetic helpers to exact results with tables of cases. Distances and linear mapping
 * truncate, clamping checks its lower bound first, and angles are single-precision radians.
 * Coordinates near the Int32 limit must neither wrap nor lose their answer. Each entry states its
 * value after the helper's truncation or rounding, so a changed rounding rule shows as a failed
 * case.
 */
#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "support/TestGeometrie.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(Arithmetik, DistanceIsTruncatedNeverRoundedUp)
{
    struct Fall { int32_t x1, y1, x2, y2, erwartet; };
    // Truncation: (1,1) lies 1.414 away and gives 1, and (2,3) lies 3.606 away and gives 3. A span
    // of 4000000000 cannot fit Int32 and gives KeinWert, while 2000000000 still fits.
    const Fall faelle[] = {
        {0, 0, 3, 4, 5},
        {0, 0, 1, 1, 1},           // 1.414
        {3, 4, 0, 0, 5},
        {-5, -5, -2, -1, 5},
        {0, 0, 100000, 0, 100000},
        {0, 0, 2, 3, 3},           // 3.606
        // Two far points: the 32-bit difference would wrap, the distance must not.
        {-2000000000, 0, 2000000000, 0, KeinWert},
        {-1000000000, 0, 1000000000, 0, 2000000000},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(Abstand(f.x1, f.y1, f.x2, f.y2), f.erwartet) << f.x1 << "," << f.y1;
        // The three entry points must agree on every case.
        EXPECT_EQ(AbstandGanz({f.x1, f.y1}, {f.x2, f.y2}), f.erwartet);
        EXPECT_EQ(AbstandPos(Vec(f.x1, f.y1), Vec(f.x2, f.y2)), f.erwartet);
    }
}

TEST(Arithmetik, ClampingTestsTheLowerBoundFirst)
{
    struct Fall { int32_t wert, unten, oben, begrenzen, begrenze; };
    // With the lower bound above the upper one, both give 10 for 7 and 5 for 12. For 10 itself,
    // Begrenzen keeps 10 while Begrenze returns 5.
    const Fall faelle[] = {
        {5, 10, 200, 10, 10},
        {250, 10, 200, 200, 200},
        {100, 10, 200, 100, 100},
        {10, 10, 200, 10, 10},
        {200, 10, 200, 200, 200},
        // Lower bound above the upper one.
        {7, 10, 5, 10, 10},
        {10, 10, 5, 10, 5},
        {12, 10, 5, 5, 5},
    };
    for (const auto &f : faelle) {
        int32_t w = f.wert;
        Begrenzen(w, f.unten, f.oben);
        EXPECT_EQ(w, f.begrenzen) << f.wert << " in " << f.unten << ".." << f.oben;
        EXPECT_EQ(Begrenze(f.wert, f.unten, f.oben), f.begrenze)
            << f.wert << " in " << f.unten << ".." << f.oben;
    }
}

TEST(Arithmetik, SmallHelpers)
{
    EXPECT_EQ(Max(3, -4), 3);
    EXPECT_EQ(Max(-4, 3), 3);
    EXPECT_EQ(Min(3, -4), -4);
    EXPECT_EQ(Min(-4, 3), -4);
    int32_t a = 1, b = 2;
    Tauschen(a, b);
    EXPECT_EQ(a, 2);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(BoolZuInt(true), 1);
    EXPECT_EQ(BoolZuInt(false), 0);
    EXPECT_TRUE(IntZuBool(-7));
    EXPECT_FALSE(IntZuBool(0));
    const PosStruct p = PosAusObjekt(Vec(-12, 34));
    EXPECT_EQ(p, (PosStruct{-12, 34}));
}

TEST(Arithmetik, UmrechnenMapsLinearlyAndTruncates)
{
    struct Fall { int32_t v, einVon, einBis, ausVon, ausBis, erwartet; };
    // 50 of 0..100 on 0..300 is 150. A reversed output range maps 25 of 0..100 on 24000..0 to
    // 24000 - 6000 = 18000. 60000 x 100000 is 6000000000, beyond Int32.
    const Fall faelle[] = {
        {50, 0, 100, 0, 300, 150},
        {5, 3, 3, 0, 100, KeinWert},  // empty input range
        {1, 0, 3, -10, 0, -6},        // 3.33 - 10 = -6.67, truncated after the sum
        {100, 0, 100, 24000, 0, 0},
        {25, 0, 100, 24000, 0, 18000},
        {0, 0, 100, 500, 1000, 500},
        // A product beyond 32 bits must not wrap.
        {60000, 0, 100000, 0, 100000, 60000},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(Umrechnen(f.v, f.einVon, f.einBis, f.ausVon, f.ausBis), f.erwartet) << f.v;
}

TEST(Arithmetik, WinkelLiesWithinOneTurnInSinglePrecision)
{
    struct Fall { int64_t dx, dy; float erwartet; };
    // Straight down gives -pi/2 raised by a full turn, computed in double and then cast, so
    // results lie in 0..2pi; a zero vector gives 0.
    const Fall faelle[] = {
        {1000, 0, 0.0f},
        {0, 1000, 1.5707964f},
        {-1000, 0, 3.1415927f},
        {0, -1000, static_cast<float>(static_cast<double>(-1.5707964f) + 6.283185307)},
        {0, 0, 0.0f},
        {1000, 1000, 0.78539819f},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(Winkel(f.dx, f.dy), f.erwartet) << f.dx << "," << f.dy;
    EXPECT_NEAR(Winkel(0, -1000), 4.712389f, 1e-6f);
    EXPECT_EQ(WinkelPos(Vec(10, 10), Vec(10, 20)), 1.5707964f);
}

TEST(Arithmetik, WinkelDiffTakesTheShortWayWithTheDecimalHalfTurn)
{
    struct Fall { float a, b, erwartet; };
    // From 6.0 to 0.5 the raw -5.5 is lifted by a full turn to about 0.783; from 0.5 to 6.0 the
    // raw 5.5 is lowered by one.
    const Fall faelle[] = {
        {6.0f, 0.5f, static_cast<float>(static_cast<double>(0.5f - 6.0f) + 6.283185307)},
        {0.5f, 6.0f, static_cast<float>(static_cast<double>(6.0f - 0.5f) - 6.283185307)},
        {0.0f, 3.1415925f, 3.1415925f},
        // The single-precision half turn lies above 3.141592654.
        {0.0f, 3.1415927f, -3.1415925f},
        {1.0f, 1.0f, 0.0f},
    };
    for (const auto &f : faelle) {
        EXPECT_EQ(WinkelDiff(f.a, f.b), f.erwartet) << f.a << " -> " << f.b;
        // The absolute variant is the magnitude of the signed result.
        EXPECT_EQ(WinkelDiffAbs(f.a, f.b), std::fabs(f.erwartet));
    }
    EXPECT_NEAR(WinkelDiff(6.0f, 0.5f), 0.7831853f, 1e-6f);
}

TEST(Arithmetik, PosMitteCutsHalvesTowardZero)
{
    struct Fall { int32_t x1, y1, x2, y2; PosStruct erwartet; };
    // (3,-3) and (0,0) give the exact half (1.5,-1.5), cut toward zero to (1,-1).
    const Fall faelle[] = {
        {1, 1, 2, 2, {1, 1}},
        {3, -3, 0, 0, {1, -1}},
        {-3, 3, 0, 0, {-1, 1}},
        // Far coordinates: a wrapped 32-bit sum would land on the other side.
        {2000000000, 0, 2000000000, 0, {2000000000, 0}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(PosMitte(Vec(f.x1, f.y1), Vec(f.x2, f.y2)), f.erwartet) << f.x1;
}

TEST(Arithmetik, SchnittpunktLinien)
{
    struct Fall { ClassLinie l1, l2; PosStruct erwartet; };
    // Parallel lines and a zero-length line give the first line's end point. Otherwise the lines
    // are treated as unbounded, and a half is rounded away from zero for either sign.
    const Fall faelle[] = {
        {Lin(0, 0, 10, 0), Lin(5, -5, 5, 5), {5, 0}},
        {Lin(0, 0, 10, 10), Lin(0, 10, 10, 0), {5, 5}},
        {Lin(0, 0, 10, 0), Lin(0, 5, 10, 5), {10, 0}},     // parallel: E of the first
        {Lin(3, 3, 3, 3), Lin(0, 5, 10, 5), {3, 3}},       // zero length: E of the first
        {Lin(0, 0, 4, 0), Lin(10, -5, 10, -1), {10, 0}},   // lines extended
        {Lin(0, 0, 3, 1), Lin(0, 1, 3, 0), {2, 1}},        // (1.5, 0.5): halves away from zero
        {Lin(0, 0, -3, -1), Lin(0, -1, -3, 0), {-2, -1}},
        // A machine of more than 2 m: the products overflow 64 bits.
        {Lin(-2000000000, -2000000000, 2000000000, 2000000000),
         Lin(-2000000000, 2000000000, 2000000000, -2000000000), {0, 0}},
        {Lin(2100000000, 0, 2100000000, 1), Lin(0, 2100000000, 1, 2100000000),
         {2100000000, 2100000000}},
        {Lin(1999999999, 1999999999, 2000000000, 1999999999),
         Lin(2000000000, 1, 2000000000, 2000000000), {2000000000, 1999999999}},
    };
    for (const auto &f : faelle) {
        // Preset to a value no case expects, so each case proves the point was written.
        PosStruct p{-77, -77};
        SchnittpunktLinien(f.l1, f.l2, p);
        EXPECT_EQ(p, f.erwartet) << f.l1.A.X << "," << f.l1.A.Y << " " << f.l2.A.X;
    }
}

TEST(Arithmetik, EckVersatzPosTruncatesTwice)
{
    struct Fall { ClassVector vorher, nachher, ecke; int32_t r, seite; PosStruct erwartet; };
    // Offsets the corner by r = 1000 to the side given by the sign. For the right angle the exact
    // (-1000,1000) comes out as (-999,999), and for the straight run (0,1000) comes out as
    // (0,999).
    const Fall faelle[] = {
        {Vec(-10000, 0), Vec(0, 10000), Vec(0, 0), 1000, -1, {-999, 999}},
        {Vec(-10000, 0), Vec(0, 10000), Vec(0, 0), 1000, 1, {999, -999}},
        {Vec(-10000, 0), Vec(10000, 0), Vec(0, 0), 1000, -1, {0, 999}},
        {Vec(-10000, 0), Vec(10000, 0), Vec(0, 0), 1000, 1, {0, -999}},
        {Vec(-10000, 5000), Vec(0, 15000), Vec(0, 5000), 1000, -1, {-999, 5999}},
    };
    for (const auto &f : faelle)
        EXPECT_EQ(EckVersatzPos(f.vorher, f.nachher, f.ecke, f.r, f.seite), f.erwartet)
            << f.nachher.X << "," << f.nachher.Y << " side " << f.seite;
}

TEST(Arithmetik, PosDrehenIsTheCornerPointKeptNearTheCorner)
{
    struct Fall { ClassVector vorher, nachher, ecke; int32_t r, seite; PosStruct erwartet; };
    const Fall faelle[] = {
        // Ordinary corners: the same point as EckVersatzPos.
        {Vec(-10000, 0), Vec(0, 10000), Vec(0, 0), 1000, -1, {-999, 999}},
        {Vec(-10000, 0), Vec(10000, 0), Vec(0, 0), 1000, 1, {0, -999}},
        // Nearly reversing: 1000 / sin(tiny) is kept to 10 x 1000 from the corner.
        {Vec(-10000, 0), Vec(-10000, 1), Vec(0, 0), 1000, -1, {-9999, 0}},
    };
    // The held point comes out at -9999, truncated like the others.
    for (const auto &f : faelle)
        EXPECT_EQ(PosDrehen(f.vorher, f.nachher, f.ecke, f.r, f.seite), f.erwartet)
            << f.nachher.X << "," << f.nachher.Y << " side " << f.seite;
    // Where the unlimited point lies beyond Int32, it is still a coordinate.
    const PosStruct p = PosDrehen(Vec(-10000, 0), Vec(-2000000000, -1), Vec(0, 0), 1000, 1);
    EXPECT_NE(p.X, KeinWert);
    EXPECT_NE(p.Y, KeinWert);
    // EckVersatzPos, which has no such limit, gives KeinWert for the same corner.
    EXPECT_EQ(EckVersatzPos(Vec(-10000, 0), Vec(-2000000000, -1), Vec(0, 0), 1000, 1).X, KeinWert);
}
