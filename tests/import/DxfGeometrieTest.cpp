/*
 * Tests the two geometry helpers the DXF reader uses. DxfBogenPunkte turns a circle arc given by
 * centre, radius and start and end angles into integer vertices, and returns false when a vertex
 * falls outside the number range. DxfSpline samples a control polygon, whose element 0 is a
 * filler, into a given number of segments. The expected numbers depend on truncation toward zero
 * rather than rounding.
 */
#include "import/DxfGeometrie.h"

#include "common/Zahl.h"

#include <gtest/gtest.h>

namespace {

// The degree factor the cases multiply angles by; the expected counts, such as the quarter-arc
// case, depend on this exact value.
constexpr double Grad = 0.017453292;

struct BogenFall
{
    const char *Name;
    int32_t Radius;
    double Start, Ende;
    size_t Punkte;
};

} // namespace

// The vertex count grows with the arc length, from a floor of 36 for small full circles up to
// DxfBogenMaxSegmente. A 100 mm radius gives a circumference of about 628 mm, hence 630 vertices;
// an arc too short for any step still gives start, middle and end.
TEST(DxfBogen, VertexCountsGrowWithTheCircumference)
{
    const BogenFall faelle[] = {
        {"full circle r 10 mm: k = 90", 10000, 0, GanzeDrehung, 91},
        // k stays 36; the summed step passes end - step once, so one segment is double
        {"full circle r 0.5 mm", 500, 0, GanzeDrehung, 36},
        {"full circle r 100 mm: one segment per mm", 100000, 0, GanzeDrehung, 630},
        {"quarter arc r 10 mm: G = 22.4999993", 10000, 0, 90 * Grad, 24},
        {"1 degree at r 10 mm: start, middle, end", 10000, 0, 1 * Grad, 3},
        // over 57.3 mm radius an arc shorter than a thousandth gives G = 0
        {"r 100 mm, 1e-9 rad: n = 0", 100000, 0, 1e-9, 3},
        {"huge radius capped", 2000000000, 0, GanzeDrehung, DxfBogenMaxSegmente + 1},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        std::vector<PosStruct> p;
        DxfBogenPunkte(0, 0, f.Radius, f.Start, f.Ende, p);
        EXPECT_EQ(p.size(), f.Punkte);
    }
}

TEST(DxfBogen, PointsAreTruncatedOnTheCircleFromStartToEnd)
{
    std::vector<PosStruct> p;
    // Centre (100000, 10000), radius 10000, from 270 to 450 degrees: the right half, from bottom
    // to top.
    ASSERT_TRUE(DxfBogenPunkte(100000, 10000, 10000, 270 * Grad, 450 * Grad, p));
    EXPECT_EQ(p.front(), (PosStruct{99999, 0})); // cos(270 deg) * r is a hair below 0
    // Truncation leaves the top at 19999 instead of 20000.
    EXPECT_EQ(p.back(), (PosStruct{100000, 19999}));
    for (const auto &q : p) {
        const double dx = q.X - 100000.0, dy = q.Y - 10000.0;
        EXPECT_NEAR(std::sqrt(dx * dx + dy * dy), 10000, 1.5);
        EXPECT_GE(q.X, 99999); // the right half only
    }
}

TEST(DxfBogen, AVertexBeyondTheNumberRangeIsReported)
{
    std::vector<PosStruct> p;
    // 2147000000 + 1000000 passes the 32-bit maximum of 2147483647; 2146000000 + 1000000 =
    // 2147000000 still fits.
    EXPECT_FALSE(DxfBogenPunkte(2147000000, 0, 1000000, 0, GanzeDrehung, p));
    EXPECT_TRUE(DxfBogenPunkte(2146000000, 0, 1000000, 0, GanzeDrehung, p));
}

TEST(DxfSpline, ThreeControlPointsGiveTheParabola)
{
    // Element 0 (777, 777) is the filler; the three real control points give a parabola, and 10
    // segments give 11 points.
    const std::vector<PosStruct> k = {{777, 777}, {0, 3000}, {1000, 0}, {2000, 3000}};
    std::vector<PosStruct> p;
    DxfSpline(k, 10, p);
    ASSERT_EQ(p.size(), 11u);
    EXPECT_EQ(p.front(), (PosStruct{0, 3000}));
    EXPECT_EQ(p[5], (PosStruct{1000, 1500}));
    EXPECT_EQ(p.back(), (PosStruct{2000, 3000}));
}

TEST(DxfSpline, TheLastPointMayFallJustShortOfTheLastControlPoint)
{
    // Five control points after an empty filler; truncation leaves the last sample one unit short
    // of (5000, 3000).
    const std::vector<PosStruct> k = {{}, {1000, 3000}, {2000, 0}, {3000, 3000}, {4000, 0}, {5000, 3000}};
    std::vector<PosStruct> p;
    DxfSpline(k, 10, p);
    ASSERT_EQ(p.size(), 11u);
    EXPECT_EQ(p.front(), (PosStruct{1000, 3000}));
    EXPECT_EQ(p.back(), (PosStruct{4999, 2999}));
}

TEST(DxfSpline, CallsDoNotInfluenceEachOtherAndTheFillerIsNotRead)
{
    const std::vector<PosStruct> a = {{}, {0, 0}, {5000, 9000}, {10000, 0}, {15000, 4000}};
    const std::vector<PosStruct> b = {{-1, -1}, {0, 3000}, {1000, 0}, {2000, 3000}};
    std::vector<PosStruct> allein, danach, zwischen;
    // Computing a, then b, then a again must give the same result for a; this holds only if no
    // state carries over between calls.
    DxfSpline(a, 50, allein);
    DxfSpline(b, 7, zwischen);
    DxfSpline(a, 50, danach);
    EXPECT_EQ(allein, danach);
    std::vector<PosStruct> ohneFueller;
    // The same points as b with a different filler give the same output.
    DxfSpline({{123456, -99}, {0, 3000}, {1000, 0}, {2000, 3000}}, 7, ohneFueller);
    EXPECT_EQ(zwischen, ohneFueller);
}
