/*
 * Checks the paint helpers by the pixels they leave. Each test fills an image with white through
 * Weiss, wraps it in a Grafik inside an inner block, calls one helper and reads pixels only after
 * that block has closed. Colours are written as 0xRRGGBB and turned into opaque QRgb values by
 * Rgb, so untouched white pixels compare unequal to any drawn colour.
 */
#include "drawing/CanvasMalen.h"
#include "drawing/Grafik.h"

#include <QLabel>
#include <QWidget>
#include <gtest/gtest.h>

namespace {

// Splits 0xRRGGBB into its channels with full alpha, e.g. 0x40E0D0 gives red 0x40, green 0xE0,
// blue 0xD0.
QRgb Rgb(uint32_t f)
{
    return qRgb((f >> 16) & 0xFF, (f >> 8) & 0xFF, f & 0xFF);
}

// White background, so any pixel a helper draws in black or a fill colour differs from what it
// left alone.
std::shared_ptr<QImage> Weiss(int w, int h)
{
    auto b = NeuesBild(w, h);
    b->fill(Qt::white);
    return b;
}

} // namespace

TEST(CanvasMalen, ButtonFace)
{
    auto b = Weiss(20, 20);
    {
        Grafik g(b);
        CanvRahmenZeichnen(g, 0x40E0D0);
    }
    // The fill colour covers the interior from (2, 2) to (17, 17), while the top row, right column
    // and bottom row stay black as the outer frame.
    EXPECT_EQ(b->pixel(2, 2), Rgb(0x40E0D0));
    EXPECT_EQ(b->pixel(17, 17), Rgb(0x40E0D0));
    EXPECT_EQ(b->pixel(18, 18), Rgb(0)); // the cut corner of the 4 x 4 arc
    EXPECT_EQ(b->pixel(10, 0), Rgb(0));
    EXPECT_EQ(b->pixel(19, 10), Rgb(0));
    EXPECT_EQ(b->pixel(10, 19), Rgb(0));
    EXPECT_EQ(b->pixel(10, 1), Rgb(0xFFFFFF)); // the all but invisible inner frame
}

TEST(CanvasMalen, CellTriangle)
{
    auto b = Weiss(100, 20);
    {
        Grafik g(b);
        // With -1 the helper leaves a black triangle pointing down. Row 7 spans columns 89..95
        // (seven pixels) and narrows to the single apex pixel (92, 10), with nothing above row 7.
        ZelleHintergrund(g, -1);
    }
    EXPECT_EQ(b->pixel(92, 10), Rgb(0));
    EXPECT_NE(b->pixel(92, 11), Rgb(0));
    EXPECT_NE(b->pixel(91, 10), Rgb(0));
    for (int x = 89; x <= 95; ++x)
        EXPECT_EQ(b->pixel(x, 7), Rgb(0)) << x;
    EXPECT_NE(b->pixel(88, 7), Rgb(0));
    EXPECT_NE(b->pixel(96, 7), Rgb(0));
    EXPECT_NE(b->pixel(92, 6), Rgb(0));
}

TEST(CanvasMalen, GroupFrameWithCaption)
{
    // Runs once with an enabled and once with a disabled canvas, because the caption colour
    // depends on that state.
    for (bool an : {true, false}) {
        QWidget canvas;
        canvas.setEnabled(an);
        QLabel label("Start");
        label.show();
        auto b = Weiss(120, 40);
        {
            Grafik g(b);
            CanvTextZeichnen(&canvas, g, &label);
        }
        // The helper hides the label it is given, since the caption is painted into the image
        // instead.
        EXPECT_FALSE(label.isVisible());
        EXPECT_EQ(b->pixel(60, 5), Rgb(0xC0C0C0));   // top edge right of the caption
        EXPECT_EQ(b->pixel(7, 5), Rgb(0xF0F0F0));    // gap cut into the edge
        EXPECT_EQ(b->pixel(60, 39), Rgb(0xC0C0C0));
        // The caption's darkest pixel: black text, or grey when disabled.
        int dunkelst = 255;
        // Scans the caption area, columns 8..49 and rows 0..9, for the lowest red channel, which
        // is the darkest caption pixel on a grey scale.
        for (int x = 8; x < 50; ++x)
            for (int y = 0; y < 10; ++y)
                dunkelst = std::min(dunkelst, qRed(b->pixel(x, y)));
        if (an)
            EXPECT_LT(dunkelst, 0x30);
        else
            EXPECT_EQ(dunkelst, 0x80);
    }
    // With no canvas and no label, no caption gap is cut. The frame then runs along the image
    // edges (row 0, column 49) rather than at row 5.
    auto b = Weiss(50, 30);
    Grafik g(b);
    CanvTextZeichnen(nullptr, g);
    EXPECT_EQ(b->pixel(25, 0), Rgb(0xC0C0C0));
    EXPECT_EQ(b->pixel(49, 15), Rgb(0xC0C0C0));
}

TEST(CanvasMalen, JogArrows)
{
    // Each case is one direction code with three pixels that must be black: one on the shaft and
    // both ends of the head's widest line.
    struct Fall
    {
        int32_t richtung;
        int schaftX, schaftY; // a pixel of the shaft
        int spitzeX, spitzeY; // one end of the head's widest line
        int spitzeX2, spitzeY2;
    } faelle[] = {
        {-1, 15, 20, 11, 15, 11, 24},
        {1, 12, 20, 17, 15, 17, 24},
        {-2, 14, 15, 10, 22, 19, 22},
        {2, 15, 20, 10, 16, 19, 16},
    };
    for (const Fall &f : faelle) {
        auto b = Weiss(30, 40);
        {
            Grafik g(b);
            TeachPosZeichnen(14, 19, f.richtung, 14, g);
        }
        EXPECT_EQ(b->pixel(f.schaftX, f.schaftY), Rgb(0)) << f.richtung;
        EXPECT_EQ(b->pixel(f.spitzeX, f.spitzeY), Rgb(0)) << f.richtung;
        EXPECT_EQ(b->pixel(f.spitzeX2, f.spitzeY2), Rgb(0)) << f.richtung;
    }
    // Left: shaft 14 long (7..20) and 2 wide (19..20).
    auto b = Weiss(30, 40);
    {
        Grafik g(b);
        TeachPosZeichnen(14, 19, -1, 14, g);
    }
    // Columns 20 and 21 and rows 20 and 21 bound the shaft's right end and its two-pixel height.
    EXPECT_EQ(b->pixel(20, 19), Rgb(0));
    EXPECT_NE(b->pixel(21, 19), Rgb(0));
    EXPECT_EQ(b->pixel(20, 20), Rgb(0));
    EXPECT_NE(b->pixel(20, 21), Rgb(0));
    // Rows 14 and 25 at the head's column stay white, so the widest head line runs exactly from 15
    // to 24.
    EXPECT_NE(b->pixel(11, 14), Rgb(0));
    EXPECT_NE(b->pixel(11, 25), Rgb(0));
}

TEST(CanvasMalen, MaterialFitCross)
{
    auto b = Weiss(30, 30);
    {
        Grafik g(b);
        MatAnpassenZeichnen(g);
    }
    // b = 28, d = 15
    EXPECT_EQ(b->pixel(3, 15), Rgb(0));
    EXPECT_EQ(b->pixel(25, 15), Rgb(0));
    EXPECT_EQ(b->pixel(15, 3), Rgb(0));
    EXPECT_EQ(b->pixel(15, 25), Rgb(0));
    // The head lines run diagonally three pixels from each arm's tip.
    EXPECT_EQ(b->pixel(6, 12), Rgb(0));   // left head, i = 3
    EXPECT_EQ(b->pixel(23, 18), Rgb(0));  // right head
    EXPECT_NE(b->pixel(2, 15), Rgb(0));
    EXPECT_NE(b->pixel(8, 12), Rgb(0));
}

TEST(CanvasMalen, BackupTextField)
{
    auto b = Weiss(50, 20);
    // A black background shows every pixel the helper paints: the grey interior, a darker bottom
    // row and white top, left and right edges.
    b->fill(Qt::black);
    {
        Grafik g(b);
        BackTextZeichnen(g);
    }
    EXPECT_EQ(b->pixel(20, 10), Rgb(0xF0F0F0));
    EXPECT_EQ(b->pixel(20, 19), Rgb(0x808080));
    EXPECT_EQ(b->pixel(20, 0), Rgb(0xFFFFFF));
    EXPECT_EQ(b->pixel(0, 10), Rgb(0xFFFFFF));
    EXPECT_EQ(b->pixel(49, 10), Rgb(0xFFFFFF));
}

TEST(CanvasMalen, CentredCellTextAndMagazineCell)
{
    auto b = Weiss(100, 30);
    {
        Grafik g(b);
        g.SetDrawingColor(0);
        // The 13 is passed through as the helper's second numeric argument; the check below looks
        // only at the text's horizontal centring.
        WkzBereichZelleText(g, "WWW", 13);
        const int32_t tw = static_cast<int32_t>(g.TextWidth("WWW"));
        int links = 999, rechts = -1;
        // Finds the leftmost and rightmost dark pixels in rows 0..13. For a text width of 40 they
        // should lie near 30 and 70, i.e. (100 ∓ tw) / 2.
        for (int x = 0; x < 100; ++x)
            for (int y = 0; y < 14; ++y)
                if (qRed(b->pixel(x, y)) < 100) {
                    links = std::min(links, x);
                    rechts = std::max(rechts, x);
                }
        EXPECT_NEAR(links, (100 - tw) / 2, 2);
        EXPECT_NEAR(rechts, (100 + tw) / 2, 2);
    }
    // The magazine cell keeps its fill colour in both states; only the outline changes from black
    // (enabled) to grey (disabled).
    for (bool an : {true, false}) {
        auto m = Weiss(60, 22);
        {
            Grafik g(m);
            MagazinZelleHintergrund(g, 0xE0E0E0, an);
        }
        EXPECT_EQ(m->pixel(30, 10), Rgb(0xE0E0E0));
        EXPECT_EQ(m->pixel(30, 1), Rgb(an ? 0x000000 : 0x808080));
        EXPECT_EQ(m->pixel(57, 10), Rgb(an ? 0x000000 : 0x808080)); // (1, 1, W-3, ...) ends at 57
    }
}
