/*
 * Checks ClassLinie, a segment from A to E whose Richtung, Winkel and Laenge are derived by Lin or
 * Init and otherwise left as stored. The tests cover its offset copy, its intersection with
 * another line, shortening, corner rounding with a ClassBogen arc that also widens a ClassMinMax
 * box, and drawing. Several cases show that these methods read the stored derived fields rather
 * than recomputing them.
 */
#include "model/ClassLinie.h"

#include "model/ClassBogen.h"
#include "model/ClassMinMax.h"
#include "model/ClassVector.h"
#include "ZeichBild.h"
#include "support/TestGeometrie.h"

#include <cmath>
#include <gtest/gtest.h>

TEST(ClassLinie, LinieErstellenDerivesDirectionAngleAndLength)
{
    const float dreiViertel = static_cast<float>(static_cast<double>(-1.5707964f) + 6.283185307);
    struct Fall { int32_t x2, y2, richtung; float winkel; int32_t laenge; };
    // Richtung reads as two digits, the Y sign then the X sign, each 0 for negative, 1 for zero
    // and 2 for positive, so (10, -10) gives 0 and 2, which is 2. Winkel lies in [0, 2π), with a
    // negative direction moved up by 2π. Laenge is truncated, so 14.14 becomes 14.
    const Fall faelle[] = {
        {10000, 0, 12, 0.0f, 10000},
        {0, -5000, 1, dreiViertel, 5000},
        {0, 0, 11, 0.0f, 0},
        {1, 1, 22, 0.78539819f, 1},
        {3, 4, 22, 0.92729521f, 5},
        {-10, 0, 10, 3.1415927f, 10},
        {-10, -10, 0, 3.9269907f, 14},
        {10, -10, 2, static_cast<float>(static_cast<double>(-0.78539819f) + 6.283185307), 14},
        {-10, 10, 20, 2.3561945f, 14},
        {0, 7, 21, 1.5707964f, 7},
    };
    for (const auto &f : faelle) {
        const ClassLinie l = Lin(0, 0, f.x2, f.y2);
        EXPECT_EQ(l.A, (PosStruct{0, 0}));
        EXPECT_EQ(l.E, (PosStruct{f.x2, f.y2}));
        EXPECT_EQ(l.Richtung, f.richtung) << f.x2 << "," << f.y2;
        EXPECT_EQ(l.Winkel, f.winkel) << f.x2 << "," << f.y2;
        EXPECT_EQ(l.Laenge, f.laenge) << f.x2 << "," << f.y2;
        EXPECT_EQ(l.ErmittleRichtung(), f.richtung);
        EXPECT_EQ(l.ErmittleWinkel(), f.winkel);
    }
    EXPECT_NEAR(dreiViertel, 4.712389f, 1e-6f);
}

TEST(ClassLinie, InitRecomputesOnlyTheDerivedFields)
{
    ClassLinie l = Lin(0, 0, 10, 0);
    l.WinkelEcke = 0.5f;
    l.EckTyp = 1;
    l.E = {0, 10};
    EXPECT_EQ(l.Laenge, 10);
    EXPECT_EQ(l.Richtung, 12); // stale until Init
    // Init rederives Richtung and Winkel from the moved end and keeps the corner fields WinkelEcke
    // and EckTyp.
    l.Init();
    EXPECT_EQ(l.Richtung, 21);
    EXPECT_EQ(l.Winkel, 1.5707964f);
    EXPECT_EQ(l.WinkelEcke, 0.5f);
    EXPECT_EQ(l.EckTyp, 1);
}

TEST(ClassLinie, ParalleleShiftsByTheStoredAngle)
{
    struct Fall { ClassLinie quelle; int32_t d, s; PosStruct a, e; };
    ClassLinie ohneWinkel;
    ohneWinkel.A = {0, 0};
    ohneWinkel.E = {0, 10000}; // Winkel never set: shifted as if it ran along +X
    // A positive d·s shifts to the right of the direction, and d and s count only as their
    // product. For the vertical line the X shift is 1000 times a float just under 1, so 999.
    const Fall faelle[] = {
        {Lin(0, 0, 10000, 0), 1000, 1, {0, -1000}, {10000, -1000}},
        {Lin(0, 0, 10000, 0), 1000, -1, {0, 1000}, {10000, 1000}},
        {Lin(0, 0, 10000, 0), -1000, 1, {0, 1000}, {10000, 1000}},
        {Lin(0, 0, 0, 10000), 1000, 1, {999, 0}, {999, 10000}},
        // The Single angle puts cos just under 0.8: 799.99.. is truncated.
        {Lin(0, 0, 3000, 4000), 1000, 1, {799, -600}, {3799, 3400}},
        {ohneWinkel, 1000, 1, {0, -1000}, {0, 9000}},
    };
    for (const auto &f : faelle) {
        ClassLinie ziel;
        ziel.EckTyp = 5;
        ziel.Bog = std::make_shared<ClassBogen>();
        auto bog = ziel.Bog;
        ClassLinie q = f.quelle;
        q.WinkelEcke = 0.25f;
        // The target keeps its own EckTyp and Bog, while Richtung, Winkel, WinkelEcke and Laenge
        // come from the source.
        q.Parallele(ziel, f.d, f.s);
        EXPECT_EQ(ziel.A, f.a) << f.quelle.E.X << "," << f.quelle.E.Y << " " << f.d * f.s;
        EXPECT_EQ(ziel.E, f.e) << f.quelle.E.X << "," << f.quelle.E.Y << " " << f.d * f.s;
        EXPECT_EQ(ziel.Richtung, q.Richtung);
        EXPECT_EQ(ziel.Winkel, q.Winkel);
        EXPECT_EQ(ziel.WinkelEcke, 0.25f);
        EXPECT_EQ(ziel.Laenge, q.Laenge);
        EXPECT_EQ(ziel.EckTyp, 5);
        EXPECT_EQ(ziel.Bog, bog);
    }
}

TEST(ClassLinie, SchnittpunktMovesThisEndAndTheOthersStart)
{
    struct Fall { ClassLinie l1, l2; PosStruct e1, a2; };
    // The intersection is of the lines through the segments, so it may lie past either end, as for
    // the short segment ending at X 4. For parallel lines both points land on this line's end.
    const Fall faelle[] = {
        {Lin(0, 0, 10, 0), Lin(5, -5, 5, 5), {5, 0}, {5, 0}},
        {Lin(0, 0, 10, 10), Lin(0, 10, 10, 0), {5, 5}, {5, 5}},
        {Lin(0, 0, 10, 0), Lin(0, 5, 10, 5), {10, 0}, {10, 0}}, // parallel
        {Lin(0, 0, 4, 0), Lin(10, -5, 10, -1), {10, 0}, {10, 0}},
        // Far beyond 1.3 m from the origin.
        {Lin(-2000000000, 1500000000, 2000000000, 1500000000),
         Lin(1999999000, -2000000000, 1999999000, 2000000000),
         {1999999000, 1500000000}, {1999999000, 1500000000}},
    };
    for (const auto &f : faelle) {
        ClassLinie l1 = f.l1, l2 = f.l2;
        l1.Schnittpunkt(l2);
        EXPECT_EQ(l1.A, f.l1.A);
        EXPECT_EQ(l1.E, f.e1) << f.l1.E.X;
        EXPECT_EQ(l2.A, f.a2) << f.l1.E.X;
        EXPECT_EQ(l2.E, f.l2.E);
        EXPECT_EQ(l1.Laenge, f.l1.Laenge); // derived fields are left stale
        EXPECT_EQ(l2.Laenge, f.l2.Laenge);
    }
}

TEST(ClassLinie, LinieKuerzenKeepsOneEnd)
{
    struct Fall { ClassLinie l; int32_t neu, flag; PosStruct a, e; int32_t laenge; };
    // A nonzero flag keeps A and a zero flag keeps E. The moved end is the kept end plus the
    // vector times neu / Laenge, so 15000 lengthens the line and (1000, 1000)-(4000, 5000) at 2500
    // ends at (2500, 3000). Laenge is then taken from the new ends, which gives 0 in the last
    // case.
    const Fall faelle[] = {
        {Lin(0, 0, 10000, 0), 5000, 1, {0, 0}, {5000, 0}, 5000},
        {Lin(0, 0, 10000, 0), 5000, 0, {5000, 0}, {10000, 0}, 5000},
        {Lin(0, 0, 10000, 0), 15000, 1, {0, 0}, {15000, 0}, 15000},
        {Lin(0, 0, 10000, 0), 0, 1, {0, 0}, {0, 0}, 0},
        {Lin(1000, 1000, 4000, 5000), 2500, 7, {1000, 1000}, {2500, 3000}, 2500},
        {Lin(0, 0, 3, 3), 1, 1, {0, 0}, {0, 0}, 0}, // q = 0.25: 0.75 truncated
    };
    for (const auto &f : faelle) {
        ClassLinie l = f.l;
        l.LinieKuerzen(f.neu, f.flag);
        EXPECT_EQ(l.A, f.a) << f.neu << " flag " << f.flag;
        EXPECT_EQ(l.E, f.e) << f.neu << " flag " << f.flag;
        EXPECT_EQ(l.Laenge, f.laenge) << f.neu << " flag " << f.flag;
    }
}

TEST(ClassLinie, LinieKuerzenLeavesALineWithoutLengthAlone)
{
    ClassLinie l = Lin(5, 5, 5, 5);
    l.LinieKuerzen(1000, 1);
    EXPECT_EQ(l.A, (PosStruct{5, 5}));
    EXPECT_EQ(l.E, (PosStruct{5, 5}));
    EXPECT_EQ(l.Laenge, 0);

    // Laenge is the stored value: a line whose ends moved but was never measured.
    ClassLinie s;
    s.E = {100, 0};
    // A stored Laenge of 0 leaves the line untouched, even though E lies 100 away.
    s.LinieKuerzen(50, 1);
    EXPECT_EQ(s.E, (PosStruct{100, 0}));
}

TEST(ClassLinie, AbrundenPlacesTheArcAndGrowsTheBoxByItsExtremes)
{
    ClassLinie l = Lin(0, -5000, 0, 0);
    ClassLinie n = Lin(0, 0, -5000, 0);
    ClassMinMax box;
    box.Init();
    // For a quarter arc at the origin, this line's end moves to the arc's start (1000, 0), the
    // next line's start moves to the arc's end (0, 999), and the box takes both ends.
    l.Abrunden(0, 0, 1000, 0.0f, static_cast<float>(1.570796327), n, box);
    ASSERT_NE(l.Bog, nullptr);
    EXPECT_EQ(l.Bog->Pos.size(), 10u);
    EXPECT_EQ(l.E, (PosStruct{1000, 0}));
    EXPECT_EQ(n.A, (PosStruct{0, 999}));
    EXPECT_EQ(box.Links, 0);
    EXPECT_EQ(box.Rechts, 1000);
    EXPECT_EQ(box.Unten, 0);
    EXPECT_EQ(box.Oben, 999);
    EXPECT_EQ(l.Laenge, 5000); // not updated
}

TEST(ClassLinie, AbrundenTakesTheQuarterTurnsBetweenReversedAngles)
{
    // From 2.0 back to -2.0: the box takes the points at -pi/2 (k = -1), 0 and pi/2,
    // the angles used as given, without the arc's own reduction.
    ClassLinie l, n;
    ClassMinMax box;
    box.Init();
    const auto alterBogen = std::make_shared<ClassBogen>();
    l.Bog = alterBogen;
    // A new arc replaces the old one. The box reaches 1100 at angle 0, and 1199 and -799 from the
    // float sine at ±π/2. Its left side stays at the cos 2.0 end, since π lies outside -2..2.
    l.Abrunden(100, 200, 1000, 2.0f, -2.0f, n, box);
    EXPECT_NE(l.Bog, alterBogen);
    EXPECT_EQ(l.Bog->WiAnf, 2.0f);
    EXPECT_EQ(l.E, (PosStruct{100 + static_cast<int32_t>(std::cos(2.0) * 1000),
                              200 + static_cast<int32_t>(std::sin(2.0) * 1000)}));
    EXPECT_EQ(box.Rechts, 1100);
    EXPECT_EQ(box.Oben, 1199);
    EXPECT_EQ(box.Unten, -799);
    EXPECT_EQ(box.Links, 100 + static_cast<int32_t>(std::cos(2.0) * 1000));
}

TEST(ClassLinie, SmallOperations)
{
    PosStruct m;
    // Mitte truncates toward zero, -1.5 to -1, and returns 2e9 for ends near the int32 limit.
    Lin(-3, 0, 0, 0).Mitte(m);
    EXPECT_EQ(m, (PosStruct{-1, 0}));
    Lin(2000000000, 2000000000, 2000000000, 2000000000).Mitte(m);
    EXPECT_EQ(m, (PosStruct{2000000000, 2000000000}));

    Pos3dStruct a{9, 9, 7}, e{9, 9, 8};
    // LinToPos3D sets X and Y from the line and leaves each Z as it was.
    Lin(1, 2, 3, 4).LinToPos3D(a, e);
    EXPECT_EQ(a, (Pos3dStruct{1, 2, 7}));
    EXPECT_EQ(e, (Pos3dStruct{3, 4, 8}));

    ClassLinie ziel;
    ziel.Laenge = 99;
    ziel.Winkel = 2.0f;
    // CopyTo takes A, E and Richtung but leaves the target's Laenge and Winkel.
    Lin(1, 2, 3, 4).CopyTo(ziel);
    EXPECT_EQ(ziel.A, (PosStruct{1, 2}));
    EXPECT_EQ(ziel.E, (PosStruct{3, 4}));
    EXPECT_EQ(ziel.Richtung, 22);
    EXPECT_EQ(ziel.Laenge, 99);
    EXPECT_EQ(ziel.Winkel, 2.0f);
}

TEST(ClassLinie, PosIstAufLinieTestsOnlyTheBoundingRectangle)
{
    const ClassLinie l = Lin(0, 0, 10, 10);
    // (3, 7) lies off the diagonal yet inside the box, and points on the box's edges count as on
    // the line.
    EXPECT_TRUE(l.PosIstAufLinie({3, 7}));
    EXPECT_TRUE(l.PosIstAufLinie({0, 10}));
    EXPECT_FALSE(l.PosIstAufLinie({11, 11}));
    EXPECT_FALSE(l.PosIstAufLinie({-1, 5}));
    EXPECT_TRUE(Lin(10, 10, 0, 0).PosIstAufLinie({5, 5}));
}

TEST(ClassLinie, AnzeigenDrawsTheLineAndItsArc)
{
    ZeichBild z;
    Gr->SetDrawingColor(0x00FF00);
    ClassLinie l = Lin(10000, 50000, 40000, 50000);
    l.Anzeigen();
    EXPECT_EQ(z.Pixel(10, 50), 0x00FF00);
    EXPECT_EQ(z.Pixel(25, 50), 0x00FF00);
    EXPECT_EQ(z.Pixel(40, 50), 0x00FF00);
    EXPECT_EQ(z.Pixel(25, 49), -1);

    ZeichBild mitBogen;
    Gr->SetDrawingColor(0x0000FF);
    // The arc starts at (40, 50) mm, the line's end, and ends at (50, 60) mm, which is row 40.
    l.Bog = BogenErstellen(40000, 60000, 10000, -1.5707964f, 0.0f);
    l.Anzeigen();
    EXPECT_EQ(mitBogen.Pixel(25, 50), 0x0000FF);
    EXPECT_EQ(mitBogen.Pixel(50, 40), 0x0000FF); // the arc's end at angle 0
}
