/*
 * Checks the Grafik drawing wrapper by drawing on a plain white QImage and reading pixels back.
 * Each test wraps a picture from NeuesBild in a Grafik, draws, and then tests single pixels. Most
 * tests close the Grafik in an inner block before reading. The tests pin down five rules. Sizes
 * count pixels, and negative sizes are normalised. Dashes are measured in pixels. SaveState and
 * RestoreState bring back the colour, pen, dash and clip. A null picture takes every call and
 * draws nothing.
 */
#include "drawing/Grafik.h"

#include <gtest/gtest.h>

namespace {

// A pixel counts as black only when it is opaque and each channel is below 64, so light or partly
// covered pixels and the white ground count as not drawn.
bool Schwarz(const QImage &b, int x, int y)
{
    const QRgb p = b.pixel(x, y);
    return qAlpha(p) == 255 && qRed(p) < 64 && qGreen(p) < 64 && qBlue(p) < 64;
}

std::shared_ptr<QImage> WeissesBild(int w = 40, int h = 30)
{
    auto b = NeuesBild(w, h);
    b->fill(Qt::white);
    return b;
}

} // namespace

TEST(Grafik, OutlineCoversExactlyTheGivenSize)
{
    auto b = WeissesBild();
    {
        Grafik g(b);
        // Width 5 and height 4 from (2, 3) cover x 2..6 and y 3..6. So (6, 3) and (2, 6) are the
        // last drawn pixels, and (7, 3) and (2, 7) stay white.
        g.DrawRectangle(2, 3, 5, 4);
    }
    EXPECT_TRUE(Schwarz(*b, 2, 3));
    EXPECT_TRUE(Schwarz(*b, 6, 3));
    EXPECT_FALSE(Schwarz(*b, 7, 3));
    EXPECT_TRUE(Schwarz(*b, 2, 6));
    EXPECT_FALSE(Schwarz(*b, 2, 7));
    EXPECT_FALSE(Schwarz(*b, 4, 4)); // inside stays empty
}

TEST(Grafik, NegativeSizesCoverTheNormalisedPixels)
{
    auto a = WeissesBild();
    auto b = WeissesBild();
    {
        Grafik g(a);
        // (20, 20, -10, -8) normalises to (10, 12, 10, 8), and (30, 10, -3, -2) to (27, 8, 3, 2).
        // The start moves back by the size and the size turns positive, which is what picture b
        // draws directly.
        g.DrawRectangle(20, 20, -10, -8);
        g.FillRectangle(30, 10, -3, -2);
    }
    {
        Grafik g(b);
        g.DrawRectangle(10, 12, 10, 8);
        g.FillRectangle(27, 8, 3, 2);
    }
    EXPECT_EQ(*a, *b);
}

TEST(Grafik, FillAndOvalKeepTheirSize)
{
    auto b = WeissesBild();
    {
        Grafik g(b);
        // The 3 x 2 fill from (1, 1) ends at (3, 2). The 7 x 7 oval from (10, 10) spans 10..16
        // both ways, which puts its right edge at (16, 13).
        g.FillRectangle(1, 1, 3, 2);
        g.DrawOval(10, 10, 7, 7);
    }
    EXPECT_TRUE(Schwarz(*b, 3, 2));
    EXPECT_FALSE(Schwarz(*b, 4, 2));
    EXPECT_FALSE(Schwarz(*b, 3, 3));
    EXPECT_TRUE(Schwarz(*b, 13, 10));  // top of the oval
    EXPECT_TRUE(Schwarz(*b, 13, 16));  // bottom row is the seventh
    EXPECT_FALSE(Schwarz(*b, 13, 17));
    EXPECT_TRUE(Schwarz(*b, 16, 13));
    EXPECT_FALSE(Schwarz(*b, 17, 13));
}

TEST(Grafik, LinesCoverBothEndsAndAPointLineIsOnePixel)
{
    auto b = WeissesBild();
    {
        Grafik g(b);
        g.DrawLine(2, 2, 8, 2);
        g.DrawLine(5, 6, 5, 6);
    }
    EXPECT_TRUE(Schwarz(*b, 2, 2));
    EXPECT_TRUE(Schwarz(*b, 8, 2));
    EXPECT_FALSE(Schwarz(*b, 9, 2));
    EXPECT_FALSE(Schwarz(*b, 1, 2));
    EXPECT_TRUE(Schwarz(*b, 5, 6));
    EXPECT_FALSE(Schwarz(*b, 6, 6));
    EXPECT_FALSE(Schwarz(*b, 5, 7));
}

TEST(Grafik, DashesAreInPixelsWhateverThePen)
{
    // Pen sizes 1 and 2 must give the same pattern. With dashes {3, 3}, each 6-pixel period has x
    // 0..2 drawn and 3..5 blank.
    for (double stift : {1.0, 2.0}) {
        auto b = WeissesBild();
        {
            Grafik g(b);
            g.SetPenSize(stift);
            g.SetLineDash({3, 3});
            g.DrawLine(0, 10, 30, 10);
        }
        for (int x = 0; x < 24; ++x)
            EXPECT_EQ(Schwarz(*b, x, 10), x % 6 < 3) << "pen " << stift << " x " << x;
    }
}

TEST(Grafik, StateIsKeptBetweenCallsAndRestored)
{
    auto b = WeissesBild();
    Grafik g(b);
    // The colour and pen set before SaveState return after RestoreState. The dash set in between
    // is gone, since none was set before. The fill then shows 0xF81818 exactly.
    g.SetDrawingColor(0xF81818);
    g.SetPenSize(3);
    g.SaveState();
    g.SetDrawingColor(0x808080);
    g.SetPenSize(1);
    g.SetLineDash({2, 2});
    g.RestoreState();
    EXPECT_EQ(g.DrawingColor(), 0xF81818u);
    EXPECT_EQ(g.PenSize(), 3);
    EXPECT_TRUE(g.LineDash().empty());
    g.FillRectangle(0, 0, 2, 2);
    EXPECT_EQ(b->pixel(1, 1), qRgb(0xF8, 0x18, 0x18));
}

TEST(Grafik, ClipEndsWithRestore)
{
    auto b = WeissesBild();
    {
        Grafik g(b);
        g.SaveState();
        // The 5 x 5 clip limits the 10 x 10 fill to x and y 0..4. RestoreState ends the clip, so
        // the fill at (20, 20) appears.
        g.ClipToRect(0, 0, 5, 5);
        g.FillRectangle(0, 0, 10, 10);
        g.RestoreState();
        g.FillRectangle(20, 20, 2, 2);
    }
    EXPECT_TRUE(Schwarz(*b, 4, 4));
    EXPECT_FALSE(Schwarz(*b, 5, 5));
    EXPECT_TRUE(Schwarz(*b, 21, 21));
}

TEST(Grafik, TransparencyByteOfTheColour)
{
    // QColorZuFarbe stores 255 minus the alpha in the top byte, so alpha 1 gives 0xFE. A value
    // with no top byte maps back to an opaque colour.
    EXPECT_EQ(FarbeZuQColor(FarbeTransp), QColor(255, 255, 255, 1));
    EXPECT_EQ(FarbeZuQColor(0x40E0D0), QColor(0x40, 0xE0, 0xD0, 255));
    EXPECT_EQ(QColorZuFarbe(QColor(1, 2, 3, 1)), 0xFE010203u);
}

TEST(Grafik, NoPictureDrawsNowhere)
{
    Grafik g{std::shared_ptr<QImage>()};
    g.DrawLine(0, 0, 10, 10);
    g.FillOval(0, 0, 5, 5);
    g.DrawText("x", 1, 1);
    EXPECT_EQ(g.Width(), 0);
}
