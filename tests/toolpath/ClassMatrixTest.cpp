// The raster of a path: grid, crossings and filling.

#include "TascheFixture.h"

#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"

#include <gtest/gtest.h>

namespace {

// A path on tool 7 with the given radius whose tool centre follows the polygon.
std::shared_ptr<ClassPfad> KonturPfad(const std::vector<PosStruct> &punkte, int32_t radius)
{
    TestWkz(radius);
    auto p = std::make_shared<ClassPfad>();
    p->WkzNr(7);
    p->PfadNr = 3;
    KonturSetzen(*p, punkte);
    return p;
}

} // namespace

// The contour covers grid columns and rows 5..15. One empty cell on each side makes them 4..16, so
// MaxCol and MaxRow are 12.
TEST(ClassMatrix, SquareFillsFromBottomEdgeRowUpToBelowTopEdgeRow)
{
    // Radius 1429 gives the pitch 2000.
    auto p = KonturPfad({{10000, 10000}, {30000, 10000}, {30000, 30000}, {10000, 30000}}, 1429);
    ClassMatrix m;
    m.Berechnen(*p);
    EXPECT_EQ(m.RasterX, 2000);
    EXPECT_EQ(m.RasterY, 2000);
    EXPECT_EQ(m.ErsteCol, 4);
    EXPECT_EQ(m.ErsteRow, 4);
    EXPECT_EQ(m.MaxCol, 12);
    EXPECT_EQ(m.MaxRow, 12);
    // Rows are printed top first, and each character is one column from X 8000 to 32000. Both side
    // edges are filled, the lower edge row is filled, and the upper one is not.
    const std::vector<std::string> erwartet = {
        ".............", // Y = 32000
        ".............", // Y = 30000: upper ends do not count
        ".###########.", ".###########.", ".###########.", ".###########.", ".###########.",
        ".###########.", ".###########.", ".###########.", ".###########.",
        ".###########.", // Y = 10000
        ".............",
    };
    EXPECT_EQ(Bild(m.PfadMatrix), erwartet);
    // Filling leaves no crossings behind in the row list.
    for (const auto &zeile : m.CPos)
        EXPECT_TRUE(zeile.Schnitt.empty());
}

// In the first case the V at Y 2000 spans X 1000..3000, so only column X 2000 opens there. Its
// lowest vertex marks the same column on row 0.
TEST(ClassMatrix, VertexOnAGridRowAndNarrowParts)
{
    struct Fall
    {
        const char *name;
        std::vector<PosStruct> kontur;
        std::vector<std::string> bild;
    };
    const std::vector<Fall> faelle = {
        // The lowest vertex lies on grid row 0 and column 1: two equal crossings mark it.
        {"V on a grid point", {{0, 4000}, {2000, 0}, {4000, 4000}}, {".....", ".....", "..#..", "..#..", "....."}},
        // The same vertex between two columns marks nothing in its row.
        {"V between columns",
         {{500, 4000}, {2500, 0}, {4500, 4000}},
         {"......", "......", "..#...", "......", "......"}},
        // Narrower than the pitch and between two columns: no cell anywhere.
        {"sliver", {{2100, 0}, {2900, 0}, {2500, 4000}}, {"....", "....", "....", "....", "...."}},
    };
    for (const auto &f : faelle) {
        auto p = KonturPfad(f.kontur, 1429);
        ClassMatrix m;
        m.Berechnen(*p);
        EXPECT_EQ(Bild(m.PfadMatrix), f.bild) << f.name;
    }
}

TEST(ClassMatrix, SelfOverlapIsFilledEvenOdd)
{
    // Two squares drawn as one contour: their overlap lies between the second
    // and third crossing and stays outside.
    auto p = KonturPfad({{0, 0},
                         {8000, 0},
                         {8000, 8000},
                         {0, 8000},
                         {0, 0},
                         {4000, 4000},
                         {12000, 4000},
                         {12000, 12000},
                         {4000, 12000},
                         {4000, 4000}},
                        1429);
    ClassMatrix m;
    m.Berechnen(*p);
    // The helper maps a point to its cell by dividing by the pitch 2000, which is exact because
    // every point used here is a multiple of it.
    auto zelle = [&](int32_t x, int32_t y) { return m.PfadMatrix(x / 2000 - m.ErsteCol, y / 2000 - m.ErsteRow).Wert; };
    EXPECT_EQ(zelle(2000, 6000), ZelleOffen);
    // (6000, 6000) lies in both squares, so it is crossed twice and stays outside. (6000, 4000)
    // lies on the second square's lower edge inside that overlap.
    EXPECT_EQ(zelle(6000, 6000), ZelleLeer);
    EXPECT_EQ(zelle(6000, 4000), ZelleLeer);
    EXPECT_EQ(zelle(10000, 6000), ZelleOffen);
    EXPECT_EQ(zelle(6000, 2000), ZelleOffen);
    EXPECT_EQ(zelle(6000, 10000), ZelleOffen);
}

// Uneven coordinates are used here. No open cell may lie on the matrix's outer ring, and more than
// 100 must be open, so an empty raster cannot pass.
TEST(ClassMatrix, BorderCellsStayEmpty)
{
    auto p = KonturPfad({{-7001, -3333}, {15555, -2999}, {12001, 19001}, {-5000, 10000}}, 700);
    ClassMatrix m;
    m.Berechnen(*p);
    int32_t offen = 0;
    for (int32_t r = 0; r <= m.MaxRow; ++r)
        for (int32_t c = 0; c <= m.MaxCol; ++c) {
            const bool rand = r == 0 || c == 0 || r == m.MaxRow || c == m.MaxCol;
            if (m.PfadMatrix(c, r).Wert == ZelleOffen) {
                ++offen;
                EXPECT_FALSE(rand) << c << ", " << r;
            }
        }
    EXPECT_GT(offen, 100);
}

// KonturPolygon replaces the line that carries an arc with the arc's three points. So (10000, 0)
// appears once as the vertex and once as the arc's start, and the polygon closes on its first
// point.
TEST(ClassMatrix, CornerArcPointsAreContourPoints)
{
    auto p = KonturPfad({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}, 1000);
    auto bogen = std::make_shared<ClassBogen>();
    bogen->Pos = {{10000, 0}, {11000, 5000}, {10000, 10000}};
    Obj(p->CFB1[1]).Bog = bogen; // after the line from (10000, 0)
    EXPECT_EQ(ClassMatrix::KonturPolygon(*p),
              (std::vector<PosStruct>{{0, 0}, {10000, 0}, {10000, 0}, {11000, 5000}, {10000, 10000}, {0, 10000}, {0, 0}}));
}

// The pitch is the radius times 1.4, truncated. 1500 gives 2100, while 1300 gives 1819 and 45
// gives 62 because their products land just below the whole number.
TEST(ClassMatrix, PitchFollowsToolRadiusOrLaserPoint)
{
    struct Fall
    {
        int32_t radius, raster;
    };
    // The double nearest 1.4 lies below it: some radii lose one.
    for (const Fall f : {Fall{1500, 2100}, Fall{45, 62}, Fall{1300, 1819}, Fall{1, 1}}) {
        auto p = KonturPfad({{0, 0}, {1, 0}, {1, 1}}, f.radius);
        int32_t rx = 0, ry = 0;
        EXPECT_TRUE(ClassMatrix::RasterBerechnen(*p, rx, ry));
        EXPECT_EQ(rx, f.raster) << f.radius;
        EXPECT_EQ(ry, f.raster) << f.radius;
    }

    // A tool of type 6 on a machine with a laser motor takes its pitch from the laser point's X
    // and Y size. A zero size, or no machine at all, makes RasterBerechnen fail.
    auto laser = KonturPfad({{0, 0}, {1, 0}, {1, 1}}, 50);
    TestWkz(50, 6);
    laser->WkzNr(7);
    // AktMasch is global, so the previous machine is kept here and put back at the end.
    auto alt = AktMasch;
    AktMasch = std::make_shared<ClassMaschine>(0);
    AktMasch->CMotLaser = std::make_shared<ClassMotor>(2);
    AktMasch->CMotLaser->LaserPoint = {100, 200};
    int32_t rx = 0, ry = 0;
    EXPECT_TRUE(ClassMatrix::RasterBerechnen(*laser, rx, ry));
    EXPECT_EQ(rx, 100);
    EXPECT_EQ(ry, 200);
    AktMasch->CMotLaser->LaserPoint = {0, 200};
    EXPECT_FALSE(ClassMatrix::RasterBerechnen(*laser, rx, ry));
    AktMasch.reset();
    EXPECT_FALSE(ClassMatrix::RasterBerechnen(*laser, rx, ry));
    AktMasch = alt;
}

TEST(ClassMatrix, NoPitchOrTooLargeLeavesOneEmptyCell)
{
    // Radius 0 would divide by zero.
    auto p = KonturPfad({{0, 0}, {10000, 0}, {10000, 10000}}, 0);
    ClassMatrix m;
    // A zero pitch leaves a single empty cell and does not count as too large.
    m.Berechnen(*p);
    EXPECT_EQ(m.MaxCol, 0);
    EXPECT_EQ(m.MaxRow, 0);
    EXPECT_EQ(m.PfadMatrix.Wert(0, 0), ZelleLeer);
    EXPECT_FALSE(m.ZuGross);

    // 2 m x 2 m at a 1 um pitch would be four trillion cells.
    auto gross = KonturPfad({{0, 0}, {2000000, 0}, {2000000, 2000000}}, 1);
    // The same matrix is reused. A raster that is too large sets ZuGross and shrinks the matrix to
    // one cell.
    m.Berechnen(*gross);
    EXPECT_TRUE(m.ZuGross);
    EXPECT_EQ(m.PfadMatrix.MaxCol(), 0);
    EXPECT_EQ(m.PfadMatrix.MaxRow(), 0);

    // 1 m x 1 m at 0.5 mm still fits.
    auto meter = KonturPfad({{0, 0}, {1000000, 0}, {1000000, 1000000}, {0, 1000000}}, 358);
    // 358 times 1.4 is 501.2, so the pitch is 501 and the raster is about 2000 by 2000 cells. Grid
    // point (998, 1000), near the centre, is open.
    m.Berechnen(*meter);
    EXPECT_FALSE(m.ZuGross);
    EXPECT_EQ(m.RasterX, 501);
    EXPECT_EQ(m.PfadMatrix((500000 / 501) - m.ErsteCol, 1000 - m.ErsteRow).Wert, ZelleOffen);
}

// PasstZu tells whether the matrix still matches its path. A moved vertex, or a new radius for
// tool 7, makes it false until Berechnen runs again.
TEST(ClassMatrix, KnowsWhenItsPathChanged)
{
    auto p = KonturPfad({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}}, 1000);
    ClassMatrix m;
    m.Berechnen(*p);
    EXPECT_TRUE(m.PasstZu(*p));
    KonturSetzen(*p, {{0, 0}, {10000, 0}, {10000, 12000}, {0, 10000}});
    EXPECT_FALSE(m.PasstZu(*p));
    m.Berechnen(*p);
    EXPECT_TRUE(m.PasstZu(*p));
    TestWkz(1200);
    EXPECT_FALSE(m.PasstZu(*p));
}

// SchnittLinieX gives the X where the line meets height y, cut toward zero: 333.3 becomes 333 and
// -666.7 becomes -666. A vertical line gives its own X.
TEST(ClassMatrix, CrossingOfALine)
{
    struct Fall
    {
        PosStruct a, e;
        int32_t y, x;
    };
    ClassLinie l;
    for (const Fall f : {Fall{{0, 0}, {1000, 3000}, 1000, 333}, Fall{{-1000, 0}, {0, 3000}, 1000, -666},
                         Fall{{500, 0}, {500, 7000}, 3000, 500}, Fall{{700, 200}, {100, 2000}, 200, 700},
                         // The quotient is rounded to single precision first: 3000 exactly is missed.
                         Fall{{0, -4000}, {4000, 0}, -1000, 2999}}) {
        l.A = f.a;
        l.E = f.e;
        EXPECT_EQ(ClassMatrix::SchnittLinieX(l, f.y), f.x) << f.y;
    }
}

// BeruehrtLinie holds when v lies between a and b, both ends included, in either order. Sort
// orders crossings by Wert and keeps equal ones in their earlier order, so 10 from path 2 stays
// before 10 from path 4.
TEST(ClassMatrix, BetweenTestAndSort)
{
    struct Fall
    {
        int32_t v, a, b;
        bool ja;
    };
    for (const Fall f : {Fall{5, 5, 9, true}, Fall{9, 5, 9, true}, Fall{7, 9, 5, true}, Fall{4, 5, 9, false},
                         Fall{10, 9, 5, false}, Fall{3, 3, 3, true}})
        EXPECT_EQ(ClassMatrix::BeruehrtLinie(f.v, f.a, f.b), f.ja) << f.v << " " << f.a << " " << f.b;

    ClassTaschePos zeile;
    zeile.Schnitt = {{30, 0, 1}, {10, 0, 2}, {20, 0, 3}, {10, 0, 4}, {-5, 0, 5}};
    zeile.Sort();
    std::vector<std::pair<int32_t, int32_t>> folge;
    for (const auto &s : zeile.Schnitt)
        folge.emplace_back(s.Wert, s.PfadNr);
    EXPECT_EQ(folge, (std::vector<std::pair<int32_t, int32_t>>{{-5, 5}, {10, 2}, {10, 4}, {20, 3}, {30, 1}}));
}
