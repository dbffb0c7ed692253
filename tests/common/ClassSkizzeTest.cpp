#include "common/ClassCanvas.h"
#include "common/ClassSkizze.h"
#include "drawing/Grafik.h"
#include "drawing/ProgrammBilder.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Splits 0xRRGGBB into its three bytes to match QImage::pixel for an opaque pixel; 0x0080FF gives
// qRgb(0, 128, 255).
QRgb Rgb(uint32_t f)
{
    return qRgb((f >> 16) & 0xFF, (f >> 8) & 0xFF, f & 0xFF);
}

constexpr uint32_t Weiss = 0xFFFFFF;

class ClassSkizzeTest : public ::testing::Test
{
protected:
    ClassCanvas canvas;
    ClassSkizze sk;

    void SetUp() override
    {
        canvas.resize(200, 200);
        sk.Init(0, 0, &canvas);
    }
    // Pixel of a sketch point (x, y) from the picture's bottom left.
    QRgb P(int x, int y) const { return sk.Bild()->pixel(x, 200 - y); }
    // With no colour given it tests for 0, the drawing colour Init leaves in place.
    bool Gesetzt(int x, int y, uint32_t farbe = 0) const { return P(x, y) == Rgb(farbe); }
    // Counts one colour while skipping row and column 0 and the last two rows and columns, where
    // the black frame lies.
    int Anzahl(uint32_t farbe) const
    {
        int n = 0;
        const QImage &b = *sk.Bild();
        for (int y = 1; y < b.height() - 2; ++y) // inside the frame
            for (int x = 1; x < b.width() - 2; ++x)
                n += b.pixel(x, y) == Rgb(farbe);
        return n;
    }
};

// Builds a sheet of spalten x zeilen cells. Each cell's top-left zellInhaltB x zellInhaltH area
// gets red 4 * column, green 30 * row + 10 and blue 99, so a copied pixel names its cell: column
// 36, row 0 gives qRgb(144, 10, 99).
QImage Bogen(int zellB, int zellH, int spalten, int zeilen, int zellInhaltB, int zellInhaltH)
{
    QImage b(zellB * spalten, zellH * zeilen, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::white);
    QPainter p(&b);
    for (int c = 0; c < spalten; ++c)
        for (int r = 0; r < zeilen; ++r)
            p.fillRect(c * zellB, r * zellH, zellInhaltB, zellInhaltH, QColor(c * 4, r * 30 + 10, 99));
    return b;
}

} // namespace

TEST_F(ClassSkizzeTest, InitGivesAWhitePictureWithABlackFrame)
{
    const QImage &b = *sk.Bild();
    EXPECT_EQ(b.size(), QSize(200, 200));
    EXPECT_EQ(b.pixel(0, 0), Rgb(0));
    EXPECT_EQ(b.pixel(198, 50), Rgb(0));
    EXPECT_EQ(b.pixel(50, 198), Rgb(0));
    // The frame is black at 198 while column 199 is still transparent, so the frame ends one pixel
    // short of the right edge.
    EXPECT_EQ(qAlpha(b.pixel(199, 50)), 0);
    EXPECT_EQ(b.pixel(50, 50), Rgb(Weiss));
    sk.Anzeigen();
    EXPECT_EQ(canvas.Backdrop(), sk.Bild());
}

TEST_F(ClassSkizzeTest, DashedGreyLineUpwards)
{
    // L with an empty x and +170 moves only upwards, from (80, 20) to (80, 190). The dash
    // alternates set and unset pixels, so both counts exceed 70 of the 168 rows checked.
    sk.Zeichne("CD;S80,20;D;L,+170;");
    EXPECT_EQ(sk.StartX(), 80);
    EXPECT_EQ(sk.StartY(), 190);
    int gesetzt = 0, luecken = 0;
    for (int y = 21; y < 189; ++y)
        (Gesetzt(80, y, 0x808080) ? gesetzt : luecken)++;
    EXPECT_GT(gesetzt, 70);
    EXPECT_GT(luecken, 70);
    EXPECT_FALSE(Gesetzt(80, 192, 0x808080));
}

TEST_F(ClassSkizzeTest, PositionPairs)
{
    struct Fall
    {
        const char *befehl;
        int32_t x, y;
    } faelle[] = {{"S5,5", 5, 5}, {"S+3,-2", 8, 3}, {"S-3,-3", 5, 0}, {"S10,", 10, 0},
                  {"S,+20", 10, 20}, {"S70,", 70, 20}, {"S1,2,3", 70, 20}, {"S7", 70, 20}};
    // The cases run in order on one sketch, each starting where the previous one left off. Signed
    // values are relative: S+3,-2 from (5, 5) gives (8, 3). An empty value keeps that coordinate.
    // Three values or a single value leave the point unchanged.
    for (const Fall &f : faelle) {
        sk.Zeichne(f.befehl);
        EXPECT_EQ(sk.StartX(), f.x) << f.befehl;
        EXPECT_EQ(sk.StartY(), f.y) << f.befehl;
    }
}

TEST_F(ClassSkizzeTest, AFailingCommandEndsTheString)
{
    // The unknown colour CX stops the string, so the L after it never draws.
    sk.Zeichne("S10,10;CX;L+10,");
    EXPECT_EQ(Anzahl(0), 0);
    // Commands before the failing one keep their effect: CW leaves colour number 7 and drawing
    // colour 0xFFFFFF.
    sk.Zeichne("CW;CX;L+10,");
    EXPECT_EQ(sk.ColNr(), 7);
    EXPECT_EQ(sk.Gr()->DrawingColor(), Weiss);
    EXPECT_EQ(sk.StartX(), 10);
    // Q is unknown, so the S1,1 after it is skipped. A bare C fails as well and keeps colour 7.
    sk.Zeichne("Q;S1,1");
    EXPECT_EQ(sk.StartX(), 10);
    sk.Zeichne("C");
    EXPECT_EQ(sk.ColNr(), 7);
    // Lower-case letters are accepted; cr then cB ends with colour number 3.
    sk.Zeichne("cr;cB");
    EXPECT_EQ(sk.ColNr(), 3);
    // Every string but the last was ended by a bad command.
    EXPECT_EQ(sk.VorzeitigBeendet(), 4);
}

TEST_F(ClassSkizzeTest, PenWidths)
{
    // P0 is raised to width 1. P10 and P-1 fail and keep 9, and the failing P10 stops the S5,5
    // after it, so x stays 0.
    sk.Zeichne("P0");
    EXPECT_EQ(sk.Gr()->PenSize(), 1);
    sk.Zeichne("P9");
    EXPECT_EQ(sk.Gr()->PenSize(), 9);
    sk.Zeichne("P10;S5,5");
    EXPECT_EQ(sk.Gr()->PenSize(), 9);
    EXPECT_EQ(sk.StartX(), 0);
    sk.Zeichne("P-1");
    EXPECT_EQ(sk.Gr()->PenSize(), 9);
}

TEST_F(ClassSkizzeTest, EmptyCommandsAreSkipped)
{
    sk.Zeichne(";;S1,1;;");
    EXPECT_EQ(sk.StartX(), 1);
    EXPECT_EQ(sk.StartY(), 1);
}

TEST_F(ClassSkizzeTest, DashLastsUntilALineIsDrawn)
{
    // The first L+30 from (10, 50) is dashed and leaves gaps. It uses up the dash, so the second
    // L+30 draws all 30 pixels.
    sk.Zeichne("S10,50;D;L+30,;L+30,");
    int luecken1 = 0, luecken2 = 0;
    for (int x = 10; x <= 39; ++x)
        luecken1 += !Gesetzt(x, 50);
    for (int x = 41; x <= 70; ++x)
        luecken2 += !Gesetzt(x, 50);
    EXPECT_GT(luecken1, 10);
    EXPECT_EQ(luecken2, 0);

    // Neither a colour nor a move ends the dash.
    sk.Zeichne("S10,100;D;CR;S5,100;L+30,");
    int rotLuecken = 0;
    for (int x = 5; x <= 34; ++x)
        rotLuecken += !Gesetzt(x, 100, 0xF81818);
    EXPECT_GT(rotLuecken, 10);

    // A new string starts solid.
    sk.Zeichne("D");
    sk.Zeichne("S5,150;L+30,");
    for (int x = 5; x <= 35; ++x)
        EXPECT_TRUE(Gesetzt(x, 150, 0xF81818)) << x;
}

TEST_F(ClassSkizzeTest, RememberedPointAndOrigin)
{
    // U stores (20, 30), and O returns to it after the move and the line.
    sk.Zeichne("S20,30;U;S+10,+10;L+5,;O");
    EXPECT_EQ(sk.StartX(), 20);
    EXPECT_EQ(sk.StartY(), 30);
    // Z10,20 sets the origin. PixX and PixY convert sketch values to image pixels: x 0 gives 10,
    // and y 0 gives 200 - 20 = 180.
    sk.Zeichne("Z10,20");
    EXPECT_EQ(sk.OriginX(), 10);
    EXPECT_EQ(sk.OriginY(), 20);
    EXPECT_EQ(sk.PixX(0), 10);
    EXPECT_EQ(sk.PixY(0), 180);
    sk.Zeichne("O");
    // These numbers match the origin (10, 20) plus the stored point (20, 30): x 30 and y 200 - 50
    // = 150.
    EXPECT_EQ(sk.PixX(0), 30);
    EXPECT_EQ(sk.PixY(0), 150);
    // Z with one value fails, and the origin keeps x 10.
    sk.Zeichne("Z5");
    EXPECT_EQ(sk.OriginX(), 10);
}

TEST_F(ClassSkizzeTest, LowerCaseWorksAsCapitals)
{
    // The same commands in lower and upper case, each on a freshly initialised picture, must give
    // identical images.
    sk.Zeichne("cw;s5,5;rf3,3;cr;s20,20;l+10,+5;b4");
    const QImage klein = *sk.Bild();
    sk.Init(0, 0, &canvas);
    sk.Zeichne("CW;S5,5;RF3,3;CR;S20,20;L+10,+5;B4");
    EXPECT_EQ(klein, *sk.Bild());
}

TEST_F(ClassSkizzeTest, InitResetsTheContextButNotTheFields)
{
    sk.Zeichne("CR;P4;S30,40;U");
    sk.Init(0, 0, &canvas);
    EXPECT_EQ(sk.ColNr(), 1);
    EXPECT_EQ(sk.Gr()->DrawingColor(), 0u);
    EXPECT_EQ(sk.Gr()->PenSize(), 1);
    EXPECT_EQ(sk.StartX(), 30);
    EXPECT_EQ(sk.PushStartY(), 40);
}

TEST_F(ClassSkizzeTest, LinesMoveTheCurrentPointAndSetTheDirection)
{
    // Each L moves the point to its end: (10, 10) to (40, 90) to (70, 10). PfeilX and PfeilY keep
    // the signs of the last line's direction, here (1, -1).
    sk.Zeichne("S10,10;L+30,+80;L+30,-80");
    EXPECT_EQ(sk.StartX(), 70);
    EXPECT_EQ(sk.StartY(), 10);
    EXPECT_TRUE(Gesetzt(40, 90));
    EXPECT_TRUE(Gesetzt(10, 10));
    EXPECT_EQ(sk.PfeilX(), 1);
    EXPECT_EQ(sk.PfeilY(), -1);

    // Unsigned values are absolute, so L5,5 ends at (5, 5), while L+5,+5 adds to (2, 3) and gives
    // (7, 8).
    sk.Zeichne("S2,3;L5,5");
    EXPECT_EQ(sk.StartX(), 5);
    EXPECT_EQ(sk.StartY(), 5);
    sk.Zeichne("S2,3;L+5,+5");
    EXPECT_EQ(sk.StartX(), 7);
    EXPECT_EQ(sk.StartY(), 8);
    EXPECT_TRUE(Gesetzt(7, 8));
    sk.Zeichne("L,-35");
    EXPECT_EQ(sk.PfeilX(), 0);
    EXPECT_EQ(sk.PfeilY(), -1);
}

TEST_F(ClassSkizzeTest, Rectangles)
{
    // RF2,+60 from (10, 10) fills columns 10 to 11 and rows 11 to 70.
    sk.Zeichne("CB;S10,10;RF2,+60");
    EXPECT_TRUE(Gesetzt(10, 11, 0x0080FF));
    EXPECT_TRUE(Gesetzt(11, 70, 0x0080FF));
    EXPECT_FALSE(Gesetzt(12, 30, 0x0080FF));
    EXPECT_FALSE(Gesetzt(10, 71, 0x0080FF));
    EXPECT_FALSE(Gesetzt(10, 10, 0x0080FF)); // the corner row lies below the rectangle

    // A negative height fills downwards: rows 51 to 100 and columns 50 to 59.
    sk.Zeichne("CR;S50,100;RF10,-50");
    EXPECT_TRUE(Gesetzt(50, 100, 0xF81818));
    EXPECT_TRUE(Gesetzt(59, 51, 0xF81818));
    EXPECT_FALSE(Gesetzt(59, 50, 0xF81818));

    // RR50,16 from (100, 20) fills with the current colour and frames in 0x808080, with edges at x
    // 100 and 149 and top at y 36. It then puts back colour and pen.
    sk.Zeichne("CY;P3;S100,20;RR50,16");
    EXPECT_TRUE(Gesetzt(120, 28, 0xFFFF00));
    EXPECT_TRUE(Gesetzt(100, 28, 0x808080));
    EXPECT_TRUE(Gesetzt(149, 28, 0x808080));
    EXPECT_TRUE(Gesetzt(120, 36, 0x808080));
    EXPECT_EQ(sk.Gr()->DrawingColor(), 0xFFFF00u);
    EXPECT_EQ(sk.Gr()->PenSize(), 3);

    // R draws only an outline: the corners (150, 151) and (169, 160) are set, the middle is not,
    // and the point stays.
    sk.Zeichne("CS;P1;S150,150;R20,10");
    EXPECT_TRUE(Gesetzt(150, 151));
    EXPECT_TRUE(Gesetzt(169, 160));
    EXPECT_FALSE(Gesetzt(160, 155));
    EXPECT_EQ(sk.StartX(), 150);

    sk.Zeichne("S10,150;R5;L+10,"); // one value: fails, no line
    EXPECT_FALSE(Gesetzt(15, 150));
}

TEST_F(ClassSkizzeTest, CirclesAndQuarters)
{
    // B7 draws a circle of radius 7 round the point; (43, 50) and (50, 57) lie on it and the
    // centre does not.
    sk.Zeichne("S50,50;B7");
    EXPECT_TRUE(Gesetzt(43, 50));
    EXPECT_TRUE(Gesetzt(50, 57));
    EXPECT_FALSE(Gesetzt(50, 50));

    // BF fills one quarter: quarter 0 lies up and right of the point, and quarter 2 lies down and
    // left.
    sk.Zeichne("CG;S120,120;BF15,0");
    EXPECT_TRUE(Gesetzt(125, 125, 0x80FF80));
    EXPECT_FALSE(Gesetzt(115, 125, 0x80FF80));
    EXPECT_FALSE(Gesetzt(125, 115, 0x80FF80));
    EXPECT_FALSE(Gesetzt(115, 115, 0x80FF80));

    sk.Zeichne("S150,50;BF10,2");
    EXPECT_TRUE(Gesetzt(145, 45, 0x80FF80));
    EXPECT_FALSE(Gesetzt(155, 45, 0x80FF80));

    // Quarter 4 and a third value both fail, so no pixel of the fill colour is added.
    const int vorher = Anzahl(0x80FF80);
    sk.Zeichne("S80,150;BF7,4");
    sk.Zeichne("S80,150;BF7,1,2");
    EXPECT_EQ(Anzahl(0x80FF80), vorher);
    sk.Zeichne("S30,150;BF5,1;L+10,"); // the clip ends with the command
    EXPECT_TRUE(Gesetzt(40, 150, 0x80FF80));
}

TEST_F(ClassSkizzeTest, TextLeftCentredAndOnSeveralLines)
{
    // TZ centres the text on the point, so the leftmost and rightmost dark columns average to
    // about x 100.
    sk.Zeichne("S100,100;TZ,WWWW");
    int links = 999, rechts = -1;
    for (int x = 1; x < 198; ++x)
        for (int y = 80; y < 120; ++y)
            if (qRed(P(x, y)) < 100) {
                links = std::min(links, x);
                rechts = std::max(rechts, x);
            }
    ASSERT_GT(rechts, links);
    EXPECT_NEAR((links + rechts) / 2.0, 100, 2);

    // Each carriage return moves the point down by TextHeight - 2, truncated after each line; two
    // breaks start from y 150.
    const double h = sk.Gr()->TextHeight();
    sk.Zeichne(QString("S10,150;T,a") + QChar(13) + "b" + QChar(13) + "c");
    EXPECT_EQ(sk.StartY(), static_cast<int32_t>(static_cast<int32_t>(150 - (h - 2)) - (h - 2)));
    EXPECT_EQ(sk.StartX(), 10);

    // Without a comma after T the command fails and the S1,1 after it does not run.
    sk.Zeichne("S40,40;Tohne Komma;S1,1");
    EXPECT_EQ(sk.StartX(), 40);
}

TEST_F(ClassSkizzeTest, ToolPicture)
{
    sk.Zeichne("S100,50;W7,25");
    EXPECT_TRUE(Gesetzt(93, 50));   // bottom left
    EXPECT_TRUE(Gesetzt(107, 50));  // bottom right
    EXPECT_TRUE(Gesetzt(93, 75));   // top of the left side
    EXPECT_TRUE(Gesetzt(107, 74));
    EXPECT_FALSE(Gesetzt(100, 76)); // the top stays open
    EXPECT_TRUE(Gesetzt(107, 57));  // first flute from the bottom centre
    EXPECT_TRUE(Gesetzt(100, 57));  // a flute stroke from (93, 50) to (107, 64)
    EXPECT_EQ(sk.StartX(), 100);
}

TEST_F(ClassSkizzeTest, ToolWithoutPositiveRadiusDrawsItsOutlineAndEnds)
{
    // A radius of zero or less draws only the outline and the string goes on: the final S10,10
    // still runs.
    sk.Zeichne("S50,50;W0,25;S150,50;W-3,25;S10,10");
    EXPECT_TRUE(Gesetzt(50, 60));
    EXPECT_TRUE(Gesetzt(147, 60)); // x1 + 2r with r = -3
    EXPECT_EQ(sk.StartX(), 10);
}

TEST_F(ClassSkizzeTest, DimensionArrows)
{
    // AV+14,3 draws a vertical dimension arrow 14 high from (90, 26) with heads at both ends, and
    // leaves the point at its middle, 26 + 7 = 33.
    sk.Zeichne("S90,26;AV+14,3");
    EXPECT_EQ(sk.StartY(), 33);
    EXPECT_TRUE(Gesetzt(90, 30));
    EXPECT_TRUE(Gesetzt(93, 37)); // head at the top, opening downwards
    EXPECT_TRUE(Gesetzt(87, 29)); // head at the bottom, opening upwards

    // AH15,3 does the same horizontally, with its middle at 90 + 15 / 2 = 97.
    sk.Zeichne("S90,100;AH15,3");
    EXPECT_EQ(sk.StartX(), 97);
    EXPECT_TRUE(Gesetzt(100, 100));
    EXPECT_TRUE(Gesetzt(93, 103));
    EXPECT_TRUE(Gesetzt(102, 97));

    // AX is not a direction and fails, and AH with one value draws nothing.
    sk.Zeichne("S10,10;AX15,3");
    EXPECT_EQ(sk.StartX(), 10);
    sk.Zeichne("S10,10;AH15");
    EXPECT_FALSE(Gesetzt(20, 10));
}

TEST_F(ClassSkizzeTest, IconsFromBothSheets)
{
    // Large cells are 27 x 27 with 26 x 26 content, and small cells are 17 x 18 with 16 x 17.
    IconsGrossSetzen(Bogen(27, 27, 40, 7, 26, 26));
    IconsKleinSetzen(Bogen(17, 18, 40, 2, 16, 17));
    // I36,0 copies large cell (36, 0), whose red is 4 * 36 = 144. It sets a 0x808080 frame round
    // the icon and then restores the colour set by CR.
    sk.Zeichne("CR;S20,100;I36,0");
    EXPECT_EQ(P(30, 110), qRgb(144, 10, 99));
    EXPECT_EQ(P(20, 126), qRgb(144, 10, 99)); // the top row lies 26 above the point
    EXPECT_EQ(P(30, 125), Rgb(0x808080));     // the frame's top edge, 24 high
    EXPECT_EQ(P(19, 110), Rgb(0x808080));     // grey frame one left
    EXPECT_EQ(sk.Gr()->DrawingColor(), 0xF81818u);

    // Column 8, row 6 gives red 32 and green 6 * 30 + 10 = 190.
    sk.Zeichne("S100,100;I8,6");
    EXPECT_EQ(P(110, 110), qRgb(32, 190, 99));

    sk.SetDrawingColor(0x009900);
    // Lower-case i copies from the small sheet. Afterwards the drawing colour is that of the last
    // colour command, 0xF81818, not the one given through SetDrawingColor.
    sk.Zeichne("S150,100;i6,0");
    EXPECT_EQ(P(155, 105), qRgb(24, 10, 99));
    EXPECT_EQ(P(155, 116), qRgb(24, 10, 99));
    EXPECT_EQ(P(149, 105), Rgb(0x808080));
    EXPECT_EQ(sk.Gr()->DrawingColor(), 0xF81818u);
    // The sheets are set by free functions, not on sk, so they are emptied here for later tests.
    IconsGrossSetzen(QImage());
    IconsKleinSetzen(QImage());
}

TEST_F(ClassSkizzeTest, SeparatorLineKeepsTheState)
{
    // G draws a 0x808080 line across the picture at the point's height, then restores colour and
    // pen.
    sk.Zeichne("CR;P3;S50,60;G");
    EXPECT_TRUE(Gesetzt(1, 60, 0x808080));
    EXPECT_TRUE(Gesetzt(190, 60, 0x808080));
    EXPECT_EQ(sk.Gr()->DrawingColor(), 0xF81818u);
    EXPECT_EQ(sk.Gr()->PenSize(), 3);
}

TEST_F(ClassSkizzeTest, ArrowHeads)
{
    // Rightwards: tip at (60, 50), base four pixels left.
    sk.Zeichne("S20,50;L60,;>");
    EXPECT_TRUE(Gesetzt(56, 54));
    EXPECT_TRUE(Gesetzt(56, 46));
    EXPECT_FALSE(Gesetzt(64, 54));
    // Downwards from (100, 100) to (100, 65): base four pixels above the tip.
    sk.Zeichne("S100,100;L,-35;>");
    EXPECT_TRUE(Gesetzt(96, 69));
    EXPECT_TRUE(Gesetzt(104, 69));
    EXPECT_FALSE(Gesetzt(104, 61));
    // Slanted up and right: right angle at the tip, legs of five.
    sk.Zeichne("S140,100;L+20,+20;>");
    EXPECT_TRUE(Gesetzt(155, 120));
    EXPECT_TRUE(Gesetzt(160, 115));
    EXPECT_FALSE(Gesetzt(165, 120));
}

TEST_F(ClassSkizzeTest, SortSequence)
{
    // Z_SortText draws both strings from (0, 100), leaving x 60 and colour number 3. The first
    // string's area holds 0xC0C0C0, the second's 0x0080FF, and the font size ends as before.
    const double groesse = sk.Gr()->FontSize();
    sk.Zeichne("S0,100");
    sk.Z_SortText("12", "3");
    EXPECT_EQ(sk.StartX(), 60);
    EXPECT_EQ(sk.ColNr(), 3);
    EXPECT_EQ(sk.Gr()->FontSize(), groesse);
    auto farbig = [&](int x0, int x1, uint32_t farbe) {
        int n = 0;
        for (int x = x0; x <= x1; ++x)
            for (int y = 80; y < 120; ++y)
                n += P(x, y) == Rgb(farbe);
        return n;
    };
    EXPECT_GT(farbig(12, 48, 0xC0C0C0), 10);
    EXPECT_GT(farbig(52, 68, 0x0080FF), 10);
    EXPECT_EQ(farbig(12, 48, 0x0080FF), 0);
}

TEST_F(ClassSkizzeTest, CopyHotSpot)
{
    sk.Zeichne("CR");
    // Z_NutzenHotspot draws a 0x009900 square framed in white and black with two arrows beside it.
    // It stores the point for PushStartX and ends with colour 0 and pen 1.
    sk.Z_NutzenHotspot(100, 100);
    EXPECT_TRUE(Gesetzt(100, 100, 0x009900));
    EXPECT_TRUE(Gesetzt(102, 102, 0x009900));
    EXPECT_TRUE(Gesetzt(96, 100, Weiss)); // white frame 9 x 7 from (96, 96)
    EXPECT_TRUE(Gesetzt(95, 100));  // black frame 11 x 9 from (95, 95)
    EXPECT_TRUE(Gesetzt(87, 100));  // vertical arrow left of the square
    EXPECT_EQ(sk.PushStartX(), 100);
    EXPECT_EQ(sk.StartX(), 99);     // middle of the horizontal arrow: 91 + 8
    EXPECT_EQ(sk.StartY(), 88);
    EXPECT_EQ(sk.Gr()->DrawingColor(), 0u);
    EXPECT_EQ(sk.Gr()->PenSize(), 1);
}

TEST_F(ClassSkizzeTest, CallerColourLastsUntilTheNextColourCommand)
{
    // A colour from SetDrawingColor is used until the next C command, and ColNr reads 0 meanwhile.
    sk.SetDrawingColor(0xE0E0E0);
    sk.Zeichne("S0,0;U;RF250,250");
    EXPECT_EQ(P(100, 100), Rgb(0xE0E0E0));
    EXPECT_EQ(sk.ColNr(), 0);
}

TEST_F(ClassSkizzeTest, OneSketchWithEveryCommand)
{
    IconsGrossSetzen(Bogen(27, 27, 40, 7, 26, 26));
    IconsKleinSetzen(Bogen(17, 18, 40, 2, 16, 17));
    // Z10,10 makes every later position relative to the origin, so each check below adds o to the
    // sketch coordinates.
    sk.Zeichne("Z10,10;CB;RF40,30;S5,5;CW;RR20,10;CS;S60,0;U;P2;L+30,;>;O;D;L,+30;P0;"
               "S100,20;B8;S130,20;BF8,0;S150,10;W4,20;S10,60;AH40,3;S60,60;AV20,3;"
               "S20,100;I3,0;S60,100;i2,0;CR;S100,100;T,Hi;S10,130;G");
    sk.Anzeigen();
    EXPECT_EQ(canvas.Backdrop(), sk.Bild());
    const int o = 10; // origin
    EXPECT_EQ(P(o + 35, o + 25), Rgb(0x0080FF));    // RF
    EXPECT_EQ(P(o + 10, o + 8), Rgb(Weiss));        // RR fill
    EXPECT_EQ(P(o + 5, o + 8), Rgb(0x808080));      // RR frame
    EXPECT_EQ(P(o + 75, o + 0), Rgb(0));            // L with pen 2
    EXPECT_EQ(P(o + 87, o + 3), Rgb(0));            // > at the end of it
    EXPECT_EQ(P(o + 92, o + 20), Rgb(0));           // B8 left edge
    EXPECT_EQ(P(o + 133, o + 23), Rgb(0));          // BF quarter
    EXPECT_EQ(P(o + 146, o + 20), Rgb(0));          // W side
    EXPECT_EQ(P(o + 30, o + 60), Rgb(0));           // AH
    EXPECT_EQ(P(o + 60, o + 70), Rgb(0));           // AV
    EXPECT_EQ(P(o + 30, o + 110), qRgb(12, 10, 99)); // I
    EXPECT_EQ(P(o + 65, o + 105), qRgb(8, 10, 99));  // i
    EXPECT_EQ(P(o + 100, o + 130), Rgb(0x808080));  // G across the picture
    EXPECT_EQ(P(2, o + 130), Rgb(0x808080));
    int rot = 0;
    for (int x = o + 100; x < o + 120; ++x)
        for (int y = o + 90; y < o + 110; ++y)
            rot += qRed(P(x, y)) > 200 && qGreen(P(x, y)) < 100;
    EXPECT_GT(rot, 5); // T in red
    int dunkel = 0, hell = 0;
    for (int y = o + 1; y < o + 30; ++y)
        (P(o + 60, y) == Rgb(0) ? dunkel : hell)++;
    EXPECT_GT(dunkel, 8);  // the dashed line up from the remembered point
    EXPECT_GT(hell, 8);
    IconsGrossSetzen(QImage());
    IconsKleinSetzen(QImage());
}

TEST(ClassSkizze, DrawingBeforeInitDoesNothing)
{
    // Without Init there is no picture: commands draw nothing and x stays 0, while Farbe still
    // returns table entry 3, 0x0080FF.
    ClassSkizze sk;
    sk.Zeichne("S10,10;L+10,;RF5,5");
    sk.Z_SortText("12", "");
    sk.Anzeigen();
    EXPECT_EQ(sk.StartX(), 0);
    EXPECT_EQ(sk.Farbe(3), 0x0080FFu);
}

TEST(ClassSkizze, ZeroSizeCanvasDrawsNothingAndDoesNotFail)
{
    ClassCanvas c;
    // The 0 x 0 picture is null, yet positions still change: L+10 takes x to 20, and AH10,2 leaves
    // the point at its middle, 20 + 5 = 25.
    c.resize(0, 0);
    ClassSkizze sk;
    sk.Init(0, 0, &c);
    sk.Zeichne("S10,10;L+10,;RF5,5;B3;T,x;W3,10;AH10,2;I1,0;G;>");
    sk.Anzeigen();
    EXPECT_EQ(sk.StartX(), 25); // the line and the arrow still move the current point
    EXPECT_TRUE(sk.Bild()->isNull());
}
