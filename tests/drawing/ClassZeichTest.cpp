/*
 * Checks how ClassZeich maps a model box in CDimFenster onto a canvas, and how it draws. Z_Starten
 * fits the box into the canvas size, setting mmProPix, ZoomOfsLinks, ZoomOfsOben, CDimZoom and
 * SnapRadius. Every later pixel and model conversion uses that mapping, including the mouse
 * setters, zoom, pan and visibility tests. Drawing goes through the shared Gr into PicZeich, and
 * the canvas shows the result as its backdrop after Z_Fertig. Redraw helpers paint texts and paths
 * straight into a given Grafik with a shift in model units.
 */
#include "common/ClassCanvas.h"
#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/text/ClassText.h"
#include "support/MinMaxBox.h"

#include <gtest/gtest.h>

namespace {

// Pairs a canvas with a ClassZeich that draws into it; the canvas is declared first, so it exists
// when zeich.Canvas is set.
struct Ansicht
{
    ClassCanvas canvas;
    ClassZeich zeich;
    Ansicht(int w, int h)
    {
        canvas.resize(w, h);
        zeich.Canvas = &canvas;
    }
    // Arguments follow Box: left, right, bottom, top.
    void SetBox(int32_t l, int32_t r, int32_t u, int32_t o)
    {
        zeich.CDimFenster = Box(l, r, u, o);
    }
};

// Counts a pixel as black only when it is opaque and every channel is below 64. Antialiased dark
// pixels pass, but the nearly transparent picture background does not.
bool Schwarz(const QImage &b, int x, int y)
{
    const QRgb p = b.pixel(x, y);
    return qAlpha(p) == 255 && qRed(p) < 64 && qGreen(p) < 64 && qBlue(p) < 64;
}

} // namespace

// Width limits the fit: 100000 / 800 = 125 per pixel beats 50000 / 600 ≈ 83. The 600 rows then
// cover 75000, so the 25000 surplus is split and 12500 goes above the top. SnapRadius is 6 pixels,
// 6 × 125 = 750.
TEST(ClassZeich, WidthLimitedFitCentresVertically)
{
    Ansicht a(800, 600);
    a.SetBox(1000, 101000, 2000, 52000);
    ASSERT_TRUE(a.zeich.Z_Starten());
    EXPECT_EQ(a.zeich.mmProPix, 125.0f);
    EXPECT_EQ(a.zeich.ZoomOfsLinks, 1000);
    EXPECT_EQ(a.zeich.ZoomOfsOben, 52000 + 12500);
    EXPECT_EQ(a.zeich.SnapRadius, 750);
    EXPECT_EQ(a.zeich.CDimZoom.Links, 1000);
    // CDimZoom ends at the last pixel, index 799, not at 800 pixels.
    EXPECT_EQ(a.zeich.CDimZoom.Rechts, 1000 + 799 * 125);
    EXPECT_EQ(a.zeich.CDimZoom.Oben, 64500);
    EXPECT_EQ(a.zeich.CDimZoom.Unten, 64500 - 599 * 125);
}

TEST(ClassZeich, HeightLimitedFitCentresHorizontally)
{
    Ansicht a(800, 600);
    a.SetBox(0, 100000, 0, 100000);
    ASSERT_TRUE(a.zeich.Z_Starten());
    // Height limits here, at 100000 / 600 ≈ 166.67 per pixel, so the surplus width is split left
    // and right, and the snap radius becomes 6 × 166.67 = 1000.
    EXPECT_EQ(a.zeich.mmProPix, static_cast<float>(100000.0 / 600));
    // (100000 - 800 * 166.66667175) * 0.5 = -16666.67, truncated toward zero
    EXPECT_EQ(a.zeich.ZoomOfsLinks, -16666);
    EXPECT_EQ(a.zeich.ZoomOfsOben, 100000);
    EXPECT_EQ(a.zeich.SnapRadius, 1000);
}

TEST(ClassZeich, ConversionsTruncateTowardZero)
{
    ClassZeich z;
    z.mmProPix = 125;
    z.ZoomOfsLinks = 0;
    z.ZoomOfsOben = 10000;
    // X maps as (x − ZoomOfsLinks) / mmProPix truncated, so −1 and 124 both give 0. Y counts down
    // from ZoomOfsOben: Pix2mmY(8) is 10000 − 8 × 125 = 9000.
    EXPECT_EQ(z.mm2PixX(-1), 0);
    EXPECT_EQ(z.mm2PixX(124), 0);
    EXPECT_EQ(z.mm2PixX(125), 1);
    EXPECT_EQ(z.mm2PixX(-125), -1);
    EXPECT_EQ(z.Pix2mmY(0), 10000);
    EXPECT_EQ(z.Pix2mmY(8), 9000);
    EXPECT_EQ(z.mm2PixY(9000), 8);
    EXPECT_EQ(z.mm2PixY(10001), 0);
    z.mmProPix = 0.3f;
    EXPECT_EQ(z.Pix2mmX(1), 0); // 0.3 truncated
}

TEST(ClassZeich, ConversionBeforeTheFirstRedrawGivesNoValue)
{
    ClassZeich z;
    // Before any scale is set, model-to-pixel gives KeinWert while pixel-to-model gives 0.
    EXPECT_EQ(z.mm2PixX(0), KeinWert);
    EXPECT_EQ(z.mm2PixY(5), KeinWert);
    EXPECT_EQ(z.Pix2mmX(100), 0);
}

TEST(ClassZeich, MouseSettersConvertWithTheCurrentScale)
{
    ClassZeich z;
    z.mmProPix = 125;
    z.ZoomOfsLinks = 500;
    z.ZoomOfsOben = 10000;
    z.SetMausPixX(4);
    z.SetMausPixY(8);
    EXPECT_EQ(z.MausPixX(), 4);
    // The setters convert at once: 500 + 4 × 125 = 1000 and 10000 − 8 × 125 = 9000. The offsets
    // are the current position minus the press position.
    EXPECT_EQ(z.MausMmX, 1000);
    EXPECT_EQ(z.MausMmY, 9000);
    z.MausDownMmX = 250;
    z.MausDownMmY = 9500;
    EXPECT_EQ(z.OfsMmX(), 750);
    EXPECT_EQ(z.OfsMmY(), -500);
}

TEST(ClassZeich, DragStartsBeyondSixPixels)
{
    struct Fall
    {
        int32_t dx, dy;
        bool drag;
    } faelle[] = {{6, 6, false}, {-6, 6, false}, {7, 0, true}, {0, -7, true}, {0, 0, false}, {-7, 3, true}};
    for (const Fall &f : faelle) {
        ClassZeich z;
        // A scale is set so the pixel setters have a mapping to convert with, though only the
        // pixel distance decides.
        z.mmProPix = 1;
        z.MausDownPixX = 100;
        z.MausDownPixY = 50;
        z.SetMausPixX(100 + f.dx);
        z.SetMausPixY(50 + f.dy);
        EXPECT_EQ(z.MausDragStart(), f.drag) << f.dx << "," << f.dy;
    }
}

TEST(ClassZeich, ZoomRectangleIsTheSameWhicheverWayItIsDragged)
{
    ClassZeich a, b;
    for (ClassZeich *z : {&a, &b}) {
        z->mmProPix = 100;
        z->ZoomOfsLinks = -500;
        z->ZoomOfsOben = 20000;
    }
    a.MausDownPixX = 10;
    a.MausDownPixY = 20;
    a.SetMausPixX(60);
    a.SetMausPixY(90);
    b.MausDownPixX = 60;
    b.MausDownPixY = 90;
    b.SetMausPixX(10);
    b.SetMausPixY(20);
    // Both drags span pixels 10..60 and 20..90. With 100 per pixel and left offset −500 that gives
    // 500..5500 across, and 20000 − 2000 = 18000 down to 11000. Z_ZoomMaus orders the corners
    // itself.
    a.Z_ZoomMaus();
    b.Z_ZoomMaus();
    EXPECT_EQ(a.CDimFenster.Links, 500);
    EXPECT_EQ(a.CDimFenster.Rechts, 5500);
    EXPECT_EQ(a.CDimFenster.Oben, 18000);
    EXPECT_EQ(a.CDimFenster.Unten, 11000);
    EXPECT_EQ(a.CDimFenster.Links, b.CDimFenster.Links);
    EXPECT_EQ(a.CDimFenster.Rechts, b.CDimFenster.Rechts);
    EXPECT_EQ(a.CDimFenster.Oben, b.CDimFenster.Oben);
    EXPECT_EQ(a.CDimFenster.Unten, b.CDimFenster.Unten);
}

TEST(ClassZeich, PanMovesTheBoxAgainstTheDrag)
{
    ClassZeich z;
    z.CDimFenster = Box(0, 1000, 0, 500);
    z.MausDownMmX = 100;
    z.MausDownMmY = 100;
    z.MausMmX = 300;
    z.MausMmY = 50;
    // The box moves against the drag offset (+200, −50): left 0 − 200 = −200, bottom 0 + 50 = 50.
    z.Z_Pan();
    EXPECT_EQ(z.CDimFenster.Links, -200);
    EXPECT_EQ(z.CDimFenster.Rechts, 800);
    EXPECT_EQ(z.CDimFenster.Unten, 50);
    EXPECT_EQ(z.CDimFenster.Oben, 550);
}

TEST(ClassZeich, WheelOutThenInGivesTheBoxBack)
{
    Ansicht a(400, 300);
    a.SetBox(0, 40000, 0, 30000);
    ASSERT_TRUE(a.zeich.Z_Starten());
    const ClassMinMax vorher = a.zeich.CDimZoom;
    // A positive wheel step widens the box about the pointer at (120, 80).
    a.zeich.Z_ZoomRad(120, 80, 120);
    EXPECT_LT(a.zeich.CDimFenster.Links, vorher.Links);
    EXPECT_GT(a.zeich.CDimFenster.Rechts, vorher.Rechts);
    // The mapping is fitted again before stepping back, so the reverse step converts with the
    // widened scale and lands within three pixels of the start.
    ASSERT_TRUE(a.zeich.Z_Starten());
    a.zeich.Z_ZoomRad(120, 80, -120);
    const int32_t toleranz = 3 * static_cast<int32_t>(a.zeich.mmProPix);
    EXPECT_NEAR(a.zeich.CDimFenster.Links, vorher.Links, toleranz);
    EXPECT_NEAR(a.zeich.CDimFenster.Rechts, vorher.Rechts, toleranz);
    EXPECT_NEAR(a.zeich.CDimFenster.Oben, vorher.Oben, toleranz);
    EXPECT_NEAR(a.zeich.CDimFenster.Unten, vorher.Unten, toleranz);
    const ClassMinMax box = a.zeich.CDimFenster;
    // A zero step leaves the box unchanged.
    a.zeich.Z_ZoomRad(10, 10, 0);
    EXPECT_EQ(a.zeich.CDimFenster.Links, box.Links);
}

TEST(ClassZeich, ZeroCanvasOrBoxSkipsTheRedrawAndKeepsTheMapping)
{
    Ansicht a(200, 100);
    a.SetBox(0, 20000, 0, 10000);
    ASSERT_TRUE(a.zeich.Z_Starten());
    a.zeich.Z_Fertig();
    const auto bild = a.canvas.Backdrop();
    ASSERT_TRUE(bild);
    const float mpp = a.zeich.mmProPix;

    Ansicht leer(0, 0);
    leer.SetBox(0, 20000, 0, 10000);
    // A zero-size canvas makes Z_Starten fail, yet Gr still points at some target, so drawing
    // calls after it do not crash and do not reach the first view's picture.
    EXPECT_FALSE(leer.zeich.Z_Starten());
    ASSERT_NE(Gr, nullptr);
    leer.zeich.Z_LiniePos(0, 0, 100, 100); // draws nowhere, and not into the other view
    leer.zeich.Z_Fertig();
    EXPECT_FALSE(leer.canvas.Backdrop());

    // Left equals right and bottom equals top, so the box has no area. The redraw is skipped, and
    // both the scale and the shown picture stay as they were.
    a.SetBox(500, 500, 700, 700);
    EXPECT_FALSE(a.zeich.Z_Starten());
    a.zeich.Z_LiniePos(0, 0, 20000, 10000);
    a.zeich.Z_Fertig();
    EXPECT_EQ(a.zeich.mmProPix, mpp);
    EXPECT_EQ(a.canvas.Backdrop(), bild);
    EXPECT_FALSE(Schwarz(*bild, 100, 50));
}

TEST(ClassZeich, NewPictureHasItsFrameAndNearlyTransparentWhite)
{
    Ansicht a(50, 40);
    a.SetBox(0, 5000, 0, 4000);
    ASSERT_TRUE(a.zeich.Z_Starten());
    a.zeich.Z_Fertig();
    const QImage &b = *a.canvas.Backdrop();
    EXPECT_EQ(b.size(), QSize(50, 40));
    // A new picture gets a grey frame at column 0, column 46 and row 39. The rest has alpha 1,
    // which reads as white but nearly transparent.
    EXPECT_EQ(b.pixel(0, 20), qRgb(0x80, 0x80, 0x80));
    EXPECT_EQ(b.pixel(46, 20), qRgb(0x80, 0x80, 0x80)); // width W - 3: last column 46
    EXPECT_EQ(qAlpha(b.pixel(47, 20)), 1);
    EXPECT_EQ(qAlpha(b.pixel(20, 20)), 1);
    EXPECT_EQ(b.pixel(20, 39), qRgb(0x80, 0x80, 0x80));
}

TEST(ClassZeich, VisibilityCountsTouchingEdges)
{
    ClassZeich z;
    // Edges are inclusive: a box that only touches CDimZoom on any side still counts as visible,
    // and one unit beyond does not.
    z.CDimZoom = Box(0, 1000, 0, 500);
    struct Fall
    {
        ClassMinMax box;
        bool sichtbar;
    } faelle[] = {
        {Box(1000, 2000, 0, 10), true}, {Box(1001, 2000, 0, 10), false}, {Box(-50, 0, 0, 10), true},
        {Box(-50, -1, 0, 10), false},   {Box(10, 20, 500, 600), true},   {Box(10, 20, 501, 600), false},
        {Box(10, 20, -9, 0), true},     {Box(10, 20, -9, -1), false},    {Box(-10, 2000, -10, 900), true},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(z.Z_ImFenster(f.box), f.sichtbar) << f.box.Links << " " << f.box.Rechts << " " << f.box.Unten
                                                    << " " << f.box.Oben;
}

TEST(ClassZeich, PrimitivesDrawAtTheMappedPixels)
{
    Ansicht a(100, 100);
    a.SetBox(0, 10000, 0, 10000); // 100 µm per pixel, origin at the bottom left
    ASSERT_TRUE(a.zeich.Z_Starten());
    EXPECT_EQ(a.zeich.mmProPix, 100.0f);
    Gr->SetDrawingColor(0);
    // Upwards from the mapped corner (10, 90): columns 10..29, rows 80..89.
    a.zeich.Z_Rechteck(1000, 1000, 2000, 1000);
    // At y 5000, row 50, the line covers columns 50..70 including both ends.
    a.zeich.Z_LiniePos(5000, 5000, 7000, 5000);
    a.zeich.Z_KreisMM(8000, 2000, 50); // radius below one pixel: nothing
    // The 300-unit fill is 3 pixels each way, from row 10 (y 9000) upwards, so it covers rows 7..9
    // and columns 0..2.
    a.zeich.Z_RechteckFill(0, 9000, 300, 300);
    a.zeich.Z_Fertig();
    const QImage &b = *a.canvas.Backdrop();
    EXPECT_TRUE(Schwarz(b, 10, 89));
    EXPECT_TRUE(Schwarz(b, 29, 89));
    EXPECT_TRUE(Schwarz(b, 10, 80));
    EXPECT_TRUE(Schwarz(b, 29, 80));
    EXPECT_FALSE(Schwarz(b, 10, 90));
    EXPECT_FALSE(Schwarz(b, 10, 79));
    EXPECT_FALSE(Schwarz(b, 30, 89));
    EXPECT_FALSE(Schwarz(b, 20, 85));
    EXPECT_TRUE(Schwarz(b, 50, 50));
    EXPECT_TRUE(Schwarz(b, 70, 50));
    EXPECT_FALSE(Schwarz(b, 71, 50));
    EXPECT_FALSE(Schwarz(b, 80, 80));
    EXPECT_TRUE(Schwarz(b, 1, 9)); // filled: columns 0..2, rows 7..9
    EXPECT_TRUE(Schwarz(b, 2, 7));
    EXPECT_FALSE(Schwarz(b, 2, 6));
    EXPECT_FALSE(Schwarz(b, 3, 8));
}

TEST(ClassZeich, CircleIsCentredOnTheMappedPoint)
{
    Ansicht a(100, 100);
    a.SetBox(0, 10000, 0, 10000);
    ASSERT_TRUE(a.zeich.Z_Starten());
    Gr->SetDrawingColor(0);
    // The radius 1050 / 100 truncates to 10 pixels, so only the outline at distance 10 from (50,
    // 50) is black. PicZeich is read directly, without Z_Fertig.
    a.zeich.Z_KreisMM(5000, 5000, 1050); // rp = 10
    const QImage &b = *a.zeich.PicZeich;
    EXPECT_TRUE(Schwarz(b, 40, 50));
    EXPECT_TRUE(Schwarz(b, 50, 40));
    EXPECT_FALSE(Schwarz(b, 39, 50));
    EXPECT_FALSE(Schwarz(b, 50, 50));
}

TEST(ClassZeich, ZoomWindowDraggedBackwardsCoversTheSamePixels)
{
    auto vorwaerts = NeuesBild(120, 120);
    auto rueckwaerts = NeuesBild(120, 120);
    ClassZeich z;
    z.mmProPix = 1;
    {
        Grafik g(rueckwaerts);
        z.MausDownPixX = 100;
        z.MausDownPixY = 100;
        z.SetMausPixX(40);
        z.SetMausPixY(60);
        // Dragging from (100, 100) back to (40, 60) gives negative extents, −60 and −40.
        // Z_MausFenster must still cover the same pixels as the forward rectangle, columns 40..99
        // and rows 60..99.
        EXPECT_EQ(z.FensterBreite(), -60);
        EXPECT_EQ(z.FensterHoehe(), -40);
        z.Z_MausFenster(g);
    }
    {
        Grafik g(vorwaerts);
        g.DrawRectangle(40, 60, 60, 40);
    }
    EXPECT_EQ(*vorwaerts, *rueckwaerts);
    EXPECT_TRUE(Schwarz(*vorwaerts, 40, 60));
    EXPECT_TRUE(Schwarz(*vorwaerts, 99, 99));
}

TEST(ClassZeich, PointMarkerFollowsThePenSize)
{
    ClassZeich z;
    z.mmProPix = 10;
    z.ZoomOfsOben = 200;
    for (double stift : {1.0, 2.0}) {
        auto b = NeuesBild(20, 20);
        {
            Grafik g(b);
            g.SetPenSize(stift);
            // Both coordinates map to 10 here: 100 / 10, and (200 − 100) / 10.
            z.Z_PunktPix(g, 100, 100); // pixel (10, 10)
        }
        // The square marker reaches 1 pixel out at pen size 1 and 2 pixels at pen size 2.
        const int halb = stift == 1 ? 1 : 2;
        EXPECT_TRUE(Schwarz(*b, 10 - halb, 10 - halb));
        EXPECT_TRUE(Schwarz(*b, 10 + halb, 10 + halb));
        EXPECT_FALSE(Schwarz(*b, 10 + halb + 1, 10));
        EXPECT_FALSE(Schwarz(*b, 10, 10 - halb - 1));
    }
}

TEST(ClassZeich, CursorLinesAreBlack)
{
    Ansicht a(60, 60);
    a.SetBox(0, 6000, 0, 6000);
    ASSERT_TRUE(a.zeich.Z_Starten());
    // The red drawing colour is set only to show that cursor lines ignore it and come out black.
    Gr->SetDrawingColor(0xF81818);
    a.zeich.MausDownPixX = 5;
    a.zeich.MausDownPixY = 5;
    a.zeich.SetMausPixX(20);
    a.zeich.SetMausPixY(5);
    a.zeich.Z_CursorLinieOfs();
    EXPECT_EQ(a.zeich.PicZeich->pixel(12, 5), qRgb(0, 0, 0));

    auto b = NeuesBild(60, 60);
    Grafik g(b);
    g.SetDrawingColor(0x0080FF);
    // The position maps to pixel (20, 5), where the mouse already is, so only that pixel is drawn
    // and (21, 5) keeps the new image's 0.
    a.zeich.Z_CursorPosToMaus(PosStruct{2000, a.zeich.Pix2mmY(5)}, g);
    EXPECT_EQ(b->pixel(20, 5), qRgb(0, 0, 0));
    EXPECT_EQ(b->pixel(21, 5), 0u);
}

TEST(ClassZeich, CursorLineStartsAtTheFoundVertex)
{
    ClassZeich z;
    z.mmProPix = 10;
    z.ZoomOfsOben = 400;
    z.SetMausPixX(30);
    z.SetMausPixY(10);
    auto b = NeuesBild(40, 40);
    Grafik g(b);
    // With no vertex in CVec the call draws nothing.
    z.Z_CursorLinie(g); // no vertex found: nothing
    EXPECT_EQ(b->pixel(30, 10), 0u);
    z.CVec = std::make_shared<ClassVector>();
    z.CVec->X = 100;
    z.CVec->Y = 300;
    // The vertex maps to (10, 10), and the line runs from it to the mouse at (30, 10), stopping at
    // column 10.
    z.Z_CursorLinie(g);
    EXPECT_EQ(b->pixel(10, 10), qRgb(0, 0, 0));
    EXPECT_EQ(b->pixel(30, 10), qRgb(0, 0, 0));
    EXPECT_EQ(b->pixel(9, 10), 0u);
}

TEST(ClassZeich, TextRedrawSkipsTheLineAfterAStrokeEnd)
{
    ClassZeich z;
    z.mmProPix = 10;
    z.ZoomOfsOben = 400;
    ClassText text;
    // Two strokes: (5,5)-(15,5)-(15,15) ends, then (25,5)-(35,5); shifted by (10, -20) µm = (1, 2) pixels.
    text.FrsPos = {{50, 350, 0}, {150, 350, 0}, {150, 250, 1}, {250, 350, 0}, {350, 350, 2}};
    auto b = NeuesBild(50, 50);
    {
        Grafik g(b);
        // The shift (10, −20) moves every point 1 pixel right and 2 down, since Y grows downward
        // from ZoomOfsOben.
        z.Z_NachZeichnenText(g, text, 10, -20);
    }
    const QRgb schwarz = qRgb(0, 0, 0);
    EXPECT_EQ(b->pixel(6, 7), schwarz);
    EXPECT_EQ(b->pixel(16, 12), schwarz);
    EXPECT_EQ(b->pixel(16, 17), schwarz);
    // The entry flagged 1 ends a stroke, so (16, 17) is not joined to (26, 7), and (20, 12) on
    // that line stays empty.
    EXPECT_EQ(b->pixel(20, 12), 0u); // no line from the stroke end to the next stroke
    EXPECT_EQ(b->pixel(26, 7), schwarz);
    EXPECT_EQ(b->pixel(36, 7), schwarz);

    ClassText einer;
    einer.FrsPos = {{50, 350, 0}};
    auto leer = NeuesBild(20, 20);
    Grafik g(leer);
    // A single point and an empty text both draw no line.
    z.Z_NachZeichnenText(g, einer, 0, 0);
    z.Z_NachZeichnenText(g, ClassText(), 0, 0);
    EXPECT_EQ(leer->pixel(5, 5), 0u);
}

TEST(ClassZeich, CanvasShowsDrawingDoneIntoThePictureAfterTheRedraw)
{
    Ansicht a(80, 60);
    a.SetBox(0, 8000, 0, 6000);
    ASSERT_TRUE(a.zeich.Z_Starten());
    Gr->SetDrawingColor(0xF81818);
    Gr->FillRectangle(10, 10, 5, 5);
    a.zeich.Z_Fertig();
    // The grab shows what the canvas paints, which includes the red fill drawn through Gr before
    // Z_Fertig.
    QImage schirm = a.canvas.grab().toImage();
    EXPECT_EQ(schirm.pixel(12, 12), qRgb(0xF8, 0x18, 0x18));
    // A pan line drawn after the redraw stays on the shown picture.
    a.zeich.MausDownPixX = 30;
    a.zeich.MausDownPixY = 40;
    a.zeich.SetMausPixX(60);
    a.zeich.SetMausPixY(40);
    // The cursor line is drawn after Z_Fertig and must still appear in the next grab.
    a.zeich.Z_CursorLinieOfs();
    schirm = a.canvas.grab().toImage();
    EXPECT_EQ(schirm.pixel(45, 40), qRgb(0, 0, 0));
}

namespace {

// Builds one path vertex at the given model coordinates.
std::shared_ptr<ClassVector> Ecke(int32_t x, int32_t y)
{
    auto v = std::make_shared<ClassVector>();
    v->X = x;
    v->Y = y;
    return v;
}

} // namespace

TEST(ClassZeich, PathRedrawJoinsTheVerticesShifted)
{
    ClassZeich z;
    z.mmProPix = 10;
    z.ZoomOfsOben = 400;
    ClassPfad pfad;
    pfad.PfadTyp = 0;
    // (5, 5) - (25, 5) - (25, 25) in pixels before the shift of (2, 1) pixels.
    pfad.CVec = {Ecke(50, 350), Ecke(250, 350), Ecke(250, 150)};
    auto b = NeuesBild(40, 40);
    {
        Grafik g(b);
        // PfadTyp 0 joins the vertices in order without closing. The shift (20, −10) adds 2 pixels
        // across and 1 down.
        z.Z_NachZeichnenPfad(g, pfad, 20, -10);
    }
    const QRgb schwarz = qRgb(0, 0, 0);
    EXPECT_EQ(b->pixel(7, 6), schwarz);
    EXPECT_EQ(b->pixel(27, 6), schwarz);
    EXPECT_EQ(b->pixel(27, 26), schwarz);
    EXPECT_EQ(b->pixel(17, 16), 0u); // the last vertex is not joined back to the first
    EXPECT_EQ(b->pixel(5, 5), 0u);

    ClassPfad leer;
    Grafik g(b);
    // An empty path is passed only to run the redraw with no vertices; nothing is checked.
    z.Z_NachZeichnenPfad(g, leer, 0, 0);
}

TEST(ClassZeich, PointPathRedrawIsASquareByPenSize)
{
    ClassZeich z;
    z.mmProPix = 10;
    z.ZoomOfsOben = 200;
    ClassPfad punkt;
    // PfadTyp 2 draws the pen-sized square at the first vertex only; the second vertex would map
    // to (19, 19).
    punkt.PfadTyp = 2;
    punkt.CVec = {Ecke(100, 100), Ecke(190, 10)};
    for (double stift : {1.0, 3.0}) {
        auto b = NeuesBild(30, 30);
        {
            Grafik g(b);
            g.SetPenSize(stift);
            z.Z_NachZeichnenPfad(g, punkt, 0, 0); // pixel (10, 10)
        }
        const int halb = stift == 1 ? 1 : 2;
        EXPECT_EQ(b->pixel(10 - halb, 10 + halb), qRgb(0, 0, 0));
        EXPECT_EQ(b->pixel(10 + halb + 1, 10), 0u);
        EXPECT_EQ(b->pixel(19, 19), 0u); // only the first vertex counts
    }
}
