// One path on the drawing: contour, start arrow, milling path and pocket,
// read back from a 100 x 100 picture at 1 mm per pixel (y 100 mm at the top).

#include "model/ZeichBild.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassPrj.h"
#include "storage/EinstStruct.h"
#include "toolpath/TascheFixture.h"
#include "toolpath/ClassTasche.h"

#include <gtest/gtest.h>

namespace {

// Colours as 0xRRGGBB. ZeichBild::Pixel gives -1 where nothing was drawn, as the checks below
// compare.
constexpr int64_t Schwarz = 0x000000;
constexpr int64_t Grau = 0x808080;
constexpr int64_t Silber = 0xC0C0C0;
constexpr int64_t HellGruen = 0x80FF80;
constexpr int64_t Rot = 0xF81818;
constexpr int64_t Blau = 0x0000FF;

// Without an explicit type, a single vertex gives PfadTyp 2 and more vertices give type 0.
std::shared_ptr<ClassPfad> Pfad(const std::vector<PosStruct> &punkte, int32_t typ = -1)
{
    auto p = std::make_shared<ClassPfad>();
    VecSetzen(*p, punkte);
    p->PfadTyp = typ >= 0 ? typ : (punkte.size() == 1 ? 2 : 0);
    return p;
}

std::shared_ptr<ClassLinie> Linie(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    auto l = std::make_shared<ClassLinie>();
    l->A = {x1, y1};
    l->E = {x2, y2};
    return l;
}

} // namespace

TEST(PfadAnzeigen, ContourInTheColourSetThenLightGreen)
{
    ZeichBild b;
    // Coordinates are in thousandths of a millimetre with y 100 mm at the top, so (10000, 90000)
    // is pixel (10, 10). The path runs right along row 10 to (60, 10) and down to (60, 50). (35,
    // 30) is the middle of the closing segment that must not appear.
    auto p = Pfad({{10000, 90000}, {60000, 90000}, {60000, 50000}});
    Gr->SetDrawingColor(Blau);
    p->AnzeigenPfad();
    // The contour is drawn in the colour set before, and the colour left set afterwards is light
    // green.
    EXPECT_EQ(Gr->DrawingColor(), static_cast<uint32_t>(HellGruen));
    EXPECT_EQ(b.Pixel(30, 10), Blau);
    EXPECT_EQ(b.Pixel(60, 30), Blau);
    EXPECT_EQ(b.Pixel(35, 30), -1); // no segment back to the start
}

TEST(PfadAnzeigen, PointPathIsASquareByPenSize)
{
    struct Fall
    {
        double stift;
        int gezeichnet;
    } faelle[] = {{1, 9}, {3, 25}, {2, 25}};
    for (const Fall &f : faelle) {
        ZeichBild b;
        auto p = Pfad({{50000, 50000}});
        Gr->SetDrawingColor(Blau);
        Gr->SetPenSize(f.stift);
        p->AnzeigenPfad();
        EXPECT_EQ(b.Gezeichnet(), f.gezeichnet) << f.stift;
    }
}

TEST(PfadAnzeigen, TextStrokesAndPathsWithoutVerticesDrawNothing)
{
    ZeichBild b;
    auto strich = Pfad({{10000, 10000}, {90000, 90000}});
    // With IstSpezFkt 4, the two-vertex stroke must leave no pixel, like the paths with no or one
    // vertex below.
    strich->IstSpezFkt = 4;
    strich->AnzeigenPfad();
    auto leer = Pfad({});
    leer->AnzeigenPfad();
    leer->AnzeigenHotSpot(false);
    Pfad({{50000, 50000}}, 0)->AnzeigenHotSpot(false); // one vertex: no direction
    EXPECT_EQ(b.Gezeichnet(), 0);
}

TEST(PfadAnzeigen, AdditionalCirclesRedAndLinesLightGreen)
{
    ZeichBild b;
    auto p = Pfad({{10000, 10000}, {20000, 10000}});
    // The circle centred at (70, 70) mm is pixel (70, 30) with radius 10, so its left edge is at
    // (60, 30). The line runs along row 50 from x 10 to 40.
    p->AddKreisZus(70000, 70000, 10000);
    p->AddLinieZus(10000, 50000, 40000, 50000);
    Gr->SetDrawingColor(Blau);
    p->AnzeigenPfad();
    EXPECT_EQ(b.Pixel(15, 90), Blau);
    EXPECT_EQ(b.Pixel(60, 30), Rot); // left edge of the circle
    EXPECT_EQ(b.Pixel(25, 50), HellGruen);
}

TEST(PfadAnzeigen, StartArrowFollowsTheFirstSegment)
{
    // The first segment points right from the pixel point (50, 50): shaft to
    // (63, 50), barbs from (58, 45) and (58, 54) to the tip.
    for (const bool silber : {false, true}) {
        ZeichBild b;
        // The first segment leaves pixel (50, 50) to the right. The arrow is checked in black and,
        // with silber set, in silver.
        auto p = Pfad({{50000, 50000}, {90000, 50000}});
        p->AnzeigenHotSpot(silber);
        EXPECT_EQ(Gr->PenSize(), 1);
        const int64_t farbe = silber ? Silber : Schwarz;
        for (const auto &[x, y] : {std::pair{50, 50}, {63, 50}, {58, 45}, {58, 54}, {60, 47}})
            EXPECT_EQ(b.Pixel(x, y), farbe) << x << "," << y;
        // The shaft stops at 63, so 66 stays undrawn.
        EXPECT_EQ(b.Pixel(66, 50), -1);
    }
}

class FraesbahnTest : public ::testing::Test
{
protected:
    // Defaults for every test: FPA 2, TaA 1 and all paths' milling paths shown. Single tests
    // change them.
    void SetUp() override
    {
        Einst.FPA = 2;
        Einst.TaA = 1;
        Anz.FrsBahnAlle = true;
    }
    // A path whose milling path is one contour line at y 80 mm, one
    // tool-centre line at y 70 mm ending at (60, 70) mm, and one circle at (80, 20) mm.
    std::shared_ptr<ClassPfad> MitBahn(int32_t radius, int32_t seite)
    {
        // The contour, tool-centre and circle collections are set by hand, so what is drawn does
        // not depend on the milling-path calculation.
        auto p = TestPfad({{10000, 50000}, {60000, 50000}}, radius, seite);
        p->CKont1 = {Linie(10000, 80000, 60000, 80000)};
        p->CFB1 = {Linie(10000, 70000, 60000, 70000)};
        auto k = std::make_shared<ClassKontKreis>();
        k->X = 80000;
        k->Y = 20000;
        k->Rad = 5000;
        p->ClsKontKreis = {k};
        return p;
    }
};

TEST_F(FraesbahnTest, LinesAndCirclesByToolSizeOnScreen)
{
    struct Fall
    {
        const char *was;
        int32_t radius, seite;
        bool kontur, mitte, kreise;
    } faelle[] = {
        {"beside, 2 px", 2000, 1, true, true, true},
        {"beside, 0.7 px: no circles", 700, 1, true, true, false},
        {"beside, 0.4 px: nothing", 400, -1, false, false, false},
        {"on the contour, 2 px: never the tool-centre lines", 2000, 0, true, false, true},
        {"on the contour, 0.7 px: nothing", 700, 0, false, false, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        ZeichBild b;
        MitBahn(f.radius, f.seite)->AnzeigenFraesbahn();
        // Row 20 is the 80 mm contour line, drawn silver. Row 30 is the 70 mm tool-centre line,
        // drawn grey. (75, 80) is the left edge of the 5 mm circle around (80, 20) mm, which is
        // pixel (80, 80).
        EXPECT_EQ(b.Pixel(30, 20), f.kontur ? Silber : -1);
        EXPECT_EQ(b.Pixel(30, 30), f.mitte ? Grau : -1);
        EXPECT_EQ(b.Pixel(75, 80), f.kreise ? Silber : -1);
    }
}

TEST_F(FraesbahnTest, ToolCirclesAtLineEndsOnlyInTheCompleteView)
{
    for (const int32_t fpa : {0, 1, 2}) {
        // FPA 0 hides the tool-centre lines. 1 shows them. 2 also adds the tool circles at line
        // ends.
        Einst.FPA = fpa;
        ZeichBild b;
        MitBahn(3000, 1)->AnzeigenFraesbahn();
        // The circle of 3 mm around the end (60, 70) mm passes (60, 27) px.
        EXPECT_EQ(b.Pixel(60, 27), fpa == 2 ? Silber : -1) << fpa;
        EXPECT_EQ(b.Pixel(30, 30), fpa >= 1 ? Grau : -1) << fpa;
    }
}

TEST_F(FraesbahnTest, OtherPathsShowOnlyTheirPocketUnlessAllAreAsked)
{
    // The closed square from 20 to 60 mm covers pixels x 20..60 and y 40..80. PfadNr 3 and a
    // different AktPfad keep p from being the current path.
    auto p = GeschlossenerPfad(Rechteck(20000, 20000, 60000, 60000), 1000, true, 1);
    p->Tasche = 1;
    p->BerechneFrsBahn();
    p->BerechneTascheFraesbahn();
    ASSERT_TRUE(p->CTasche);
    p->PfadNr = 3;
    AktPfad = std::make_shared<ClassPfad>();
    struct Fall
    {
        bool alle;
        int32_t taa;
        bool bahn, tasche;
    } faelle[] = {{true, 1, true, true}, {false, 1, false, true}, {false, 0, false, false}, {true, 0, true, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.alle << " " << f.taa);
        Anz.FrsBahnAlle = f.alle;
        Einst.TaA = f.taa;
        ZeichBild b;
        p->AnzeigenFraesbahn();
        int silberInnen = 0, silberRand = 0;
        b.Pixel(0, 0);
        // The window x 25..54, y 45..74 lies inside the square, so silver there comes from the
        // pocket, and more than 20 such pixels count as a pocket. Silver on rows 40 or 80 counts
        // as the milling path.
        for (int y = 45; y < 75; ++y)
            for (int x = 25; x < 55; ++x)
                silberInnen += b.Pixel(x, y) == Silber;
        for (int x = 20; x <= 60; ++x)
            silberRand += b.Pixel(x, 40) == Silber || b.Pixel(x, 80) == Silber;
        EXPECT_EQ(silberRand > 0, f.bahn);
        EXPECT_EQ(silberInnen > 20, f.tasche);
    }
    // The current path shows its milling path whatever the switch says.
    Anz.FrsBahnAlle = false;
    AktPfad = p;
    ZeichBild b;
    p->AnzeigenFraesbahn();
    EXPECT_GT(b.Gezeichnet(), 0);
}
