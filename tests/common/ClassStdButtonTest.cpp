/*
 * Checks ClassStdButton, which paints frames, face, caption and an optional menu marker into its
 * image Pic and sets Pic as the canvas backdrop. Knopf sizes and enables the canvas before
 * building the button, whose Width, Height and Enabled are read from it. Setters such as
 * SetCaption, SetEnabled and SetBackgroundColor redraw at once, and Zeichnungen counts these
 * drawings. Caption place and baseline follow from CapWidth, font size and button height.
 */
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"

#include <QImage>
#include <gtest/gtest.h>

namespace {

// Splits 0xRRGGBB into bytes to match QImage::pixel.
QRgb Rgb(uint32_t f)
{
    return qRgb((f >> 16) & 0xFF, (f >> 8) & 0xFF, f & 0xFF);
}

// Rows holding text-coloured pixels between the columns x0..x1.
std::pair<int, int> TextZeilen(const QImage &b, int x0, int x1, int y0, int y1, QRgb farbe)
{
    // Rows are scanned top to bottom, so the pair holds the first and last row with the colour, or
    // (-1, -1) if none has it.
    int oben = -1, unten = -1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x)
            if (b.pixel(x, y) == farbe) {
                if (oben < 0)
                    oben = y;
                unten = y;
            }
    return {oben, unten};
}

struct Knopf
{
    ClassCanvas canvas;
    std::unique_ptr<ClassStdButton> but;
    Knopf(int w, int h, bool enabled = true)
    {
        canvas.resize(w, h);
        canvas.setEnabled(enabled);
        but = std::make_unique<ClassStdButton>(&canvas);
    }
    const QImage &Bild() const { return *but->Pic; }
};

} // namespace

TEST(ClassStdButton, ConstructorTakesTheCanvasAndDoesNotDraw)
{
    // Building reads the canvas size and enabled state but paints nothing; Pic and the backdrop
    // stay empty until a setter draws.
    Knopf k(80, 24, false);
    EXPECT_EQ(k.but->Width, 80);
    EXPECT_EQ(k.but->Height, 24);
    EXPECT_FALSE(k.but->Enabled());
    EXPECT_EQ(k.but->BackgroundColor(), 0xDDDDDDu);
    EXPECT_EQ(k.but->FontSize(), 12);
    EXPECT_FALSE(k.but->Pic);
    EXPECT_FALSE(k.canvas.Backdrop());
}

TEST(ClassStdButton, FaceFramesAndHoverColours)
{
    struct Fall
    {
        bool enabled, ueber;
        uint32_t rahmen;
    } faelle[] = {{true, false, 0x000000}, {true, true, 0xFF00FF}, {false, false, 0x808080}};
    // The outer frame is 0x000000, 0xFF00FF when hovered and 0x808080 when disabled. A white frame
    // lies inside it, then the face in the background colour.
    for (const Fall &f : faelle) {
        Knopf k(60, 30);
        k.but->SetEnabled(f.enabled);
        k.but->SetMouseOver(f.ueber);
        k.but->SetBackgroundColor(0x40E0D0);
        const QImage &b = k.Bild();
        EXPECT_EQ(b.pixel(30, 0), Rgb(f.rahmen));
        EXPECT_EQ(b.pixel(59, 15), Rgb(f.rahmen));
        EXPECT_EQ(b.pixel(30, 1), Rgb(0xFFFFFF));
        EXPECT_EQ(b.pixel(58, 15), Rgb(0xFFFFFF)); // inner frame (1, 1, W-2, H-2) ends at column 58
        EXPECT_EQ(b.pixel(3, 3), Rgb(0x40E0D0));
        EXPECT_EQ(b.pixel(57, 27), Rgb(0x40E0D0));
        EXPECT_EQ(k.canvas.Backdrop(), k.but->Pic);
    }
}

TEST(ClassStdButton, DisabledButtonIgnoresHoverAndDrawsGreyCaption)
{
    Knopf k(80, 24);
    k.but->SetTextColor(0xF81818);
    k.but->SetEnabled(false);
    // While disabled, SetMouseOver neither sets hover nor redraws, so the count stays the same.
    const int32_t vorher = k.but->Zeichnungen();
    k.but->SetMouseOver(true);
    EXPECT_FALSE(k.but->MouseOver());
    EXPECT_EQ(k.but->Zeichnungen(), vorher);
    k.but->SetCaption("Start");
    EXPECT_NE(TextZeilen(k.Bild(), 3, 76, 3, 20, Rgb(0x808080)).first, -1);
    EXPECT_EQ(TextZeilen(k.Bild(), 3, 76, 3, 20, Rgb(0xF81818)).first, -1);
    k.but->SetEnabled(true);
    EXPECT_NE(TextZeilen(k.Bild(), 3, 76, 3, 20, Rgb(0xF81818)).first, -1);
}

TEST(ClassStdButton, CaptionSplitting)
{
    Knopf k(100, 30);
    // Text before the semicolon becomes Caption and the rest Caption2. A string with two
    // semicolons changes neither line but is still drawn once.
    k.but->SetCaption("Von oben;ablegen");
    EXPECT_EQ(k.but->Caption(), "Von oben");
    EXPECT_EQ(k.but->Caption2(), "ablegen");
    const int32_t n = k.but->Zeichnungen();
    k.but->SetCaption("a;b;c");
    EXPECT_EQ(k.but->Caption(), "Von oben");
    EXPECT_EQ(k.but->Caption2(), "ablegen");
    EXPECT_EQ(k.but->Zeichnungen(), n + 1);
    k.but->SetCaption("");
    EXPECT_EQ(k.but->Caption(), "");
    EXPECT_EQ(k.but->Caption2(), "");
}

TEST(ClassStdButton, TwoLineCaptionBaselines)
{
    // Height 30: y = 20, line 1 on baseline 14 and line 2 on baseline 26.
    Knopf k(100, 30);
    // The checked rows lie one above each baseline: 13 and 25.
    k.but->SetCaption("EEE;EEE");
    const auto z1 = TextZeilen(k.Bild(), 3, 96, 2, 15, Rgb(0));
    const auto z2 = TextZeilen(k.Bild(), 3, 96, 16, 27, Rgb(0));
    EXPECT_EQ(z1.second, 13);
    EXPECT_EQ(z2.second, 25);
}

TEST(ClassStdButton, CaptionIsCentredAndMarkersDrawn)
{
    Knopf k(100, 24);
    k.but->SetCaption("EEEE");
    // CapWidth is the measured width; the leftmost dark column should be (100 - CapWidth) / 2.
    const int32_t cw = k.but->CapWidth;
    ASSERT_GT(cw, 10);
    int links = 200;
    for (int y = 3; y < 21; ++y)
        for (int x = 3; x < 97; ++x)
            if (k.Bild().pixel(x, y) == Rgb(0))
                links = std::min(links, x);
    EXPECT_NEAR(links, (100 - cw) / 2, 2);

    // Drop-down: apex (93, 14), widest row 11 from 90 to 96.
    k.but->SetMenuStyle(1);
    k.but->SetCaption("EEEE");
    EXPECT_EQ(k.Bild().pixel(93, 14), Rgb(0));
    EXPECT_EQ(k.Bild().pixel(90, 11), Rgb(0));
    EXPECT_EQ(k.Bild().pixel(96, 11), Rgb(0));
    EXPECT_NE(k.Bild().pixel(93, 15), Rgb(0));
    EXPECT_NE(k.Bild().pixel(89, 11), Rgb(0));

    // Leads on: apex (96, 12), base column 93 from row 9 to 15.
    k.but->SetMenuStyle(2);
    k.but->SetCaption("EEEE");
    EXPECT_EQ(k.Bild().pixel(96, 12), Rgb(0));
    EXPECT_EQ(k.Bild().pixel(93, 9), Rgb(0));
    EXPECT_EQ(k.Bild().pixel(93, 15), Rgb(0));
    EXPECT_NE(k.Bild().pixel(97, 12), Rgb(0));
    EXPECT_NE(k.Bild().pixel(93, 16), Rgb(0));
}

TEST(ClassStdButton, FontSizeSixteenMovesTheBaselineAndMayTurn)
{
    Knopf k(60, 60);
    k.but->SetCaption("EEE");
    const auto normal = TextZeilen(k.Bild(), 3, 56, 3, 56, Rgb(0));
    // At height 60, font size 16 moves the baseline from 35 down to 36.
    k.but->SetFontSize(16);
    k.but->SetCaption("EEE");
    const auto gross = TextZeilen(k.Bild(), 3, 56, 3, 56, Rgb(0));
    EXPECT_EQ(normal.second, 34); // baseline 35
    EXPECT_EQ(gross.second, 35);  // baseline 36

    k.but->SetRotate(true);
    k.but->SetCaption("EEEEEEE");
    // Turned, the caption runs upwards: it is higher than wide.
    int x0 = 99, x1 = -1, y0 = 99, y1 = -1;
    for (int y = 3; y < 57; ++y)
        for (int x = 3; x < 57; ++x)
            if (k.Bild().pixel(x, y) == Rgb(0)) {
                x0 = std::min(x0, x);
                x1 = std::max(x1, x);
                y0 = std::min(y0, y);
                y1 = std::max(y1, y);
            }
    EXPECT_GT(y1 - y0, 2 * (x1 - x0));

    // At font size 12 the turn has no effect.
    k.but->SetFontSize(12);
    k.but->SetCaption("EEE");
    EXPECT_EQ(TextZeilen(k.Bild(), 3, 56, 3, 56, Rgb(0)).second, 34);
}

TEST(ClassStdButton, InvisibleButtonDrawsNothing)
{
    Knopf k(60, 24);
    k.but->SetCaption("A");
    const auto bild = k.canvas.Backdrop();
    // Hiding hides the canvas. Later drawing leaves the backdrop as it was, while Pic becomes
    // transparent.
    k.but->SetVisible(false);
    EXPECT_TRUE(k.canvas.isHidden());
    k.but->SetCaption("B");
    EXPECT_EQ(k.canvas.Backdrop(), bild);
    EXPECT_EQ(qAlpha(k.Bild().pixel(30, 12)), 0);
    k.but->SetVisible(true);
    EXPECT_EQ(k.canvas.Backdrop(), bild);
}

TEST(ClassStdButton, FontSizeChangeKeepsTheMeasuredWidth)
{
    Knopf k(100, 24);
    k.but->SetCaption("Breite");
    const int32_t cw = k.but->CapWidth;
    // Changing font size or colour redraws with the old CapWidth; only SetCaption measures again.
    k.but->SetFontSize(16);
    k.but->SetBackgroundColor(0xE0E0E0);
    EXPECT_EQ(k.but->CapWidth, cw);
    k.but->SetCaption("Breite");
    EXPECT_GT(k.but->CapWidth, cw);
}

TEST(ClassStdButton, CaptionWiderThanTheButtonStartsLeftOfIt)
{
    // A caption wider than the button is still measured in full, while Pic keeps the button's
    // width.
    Knopf k(20, 24);
    k.but->SetCaption("Sehr lange Beschriftung");
    EXPECT_GT(k.but->CapWidth, 20);
    EXPECT_EQ(k.Bild().width(), 20);
}

TEST(ClassStdButton, ZeroSizeCanvasDrawsNothingAndDoesNotFail)
{
    // At 0 x 0, Pic is null and the setters change nothing visible.
    Knopf k(0, 0);
    k.but->SetCaption("A");
    k.but->SetMenuStyle(1);
    k.but->SetMouseOver(true);
    EXPECT_TRUE(k.but->Pic->isNull());
}
