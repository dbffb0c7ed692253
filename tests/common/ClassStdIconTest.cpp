/*
 * Tests ClassStdIcon, which draws an icon into its own picture Pic and makes that picture the
 * canvas backdrop. The icon is copied from the large sheet for canvas widths 30 to 32, from the
 * small sheet for width 22, and otherwise the picture is only a grey fill. The fixture installs
 * two synthetic sheets before each test and clears them afterwards. Each cell of a sheet has a
 * colour unique to its column and row, so one sampled pixel shows which cell was copied. The tests
 * cover frame colours by state and mark, the second icon shown when the value is true, redraw
 * counting and the DatIcons pictures.
 */
#include "common/ClassCanvas.h"
#include "common/ClassStdIcon.h"
#include "drawing/ProgrammBilder.h"

#include <QImage>
#include <QPainter>
#include <gtest/gtest.h>

namespace {

// Splits a 0xRRGGBB number into its three bytes, so 0xE0E0E0 gives qRgb(224, 224, 224).
QRgb Rgb(uint32_t f)
{
    return qRgb((f >> 16) & 0xFF, (f >> 8) & 0xFF, f & 0xFF);
}

// Every cell of the test sheets has its own colour, so a pixel tells which
// cell (column, row) was copied.
QRgb ZellFarbe(int spalte, int zeile)
{
    // Column 7, row 0 gives (28, 20, 200), and column 46, row 1 gives (184, 60, 200). The red part
    // stays below 256 for all 60 columns, because 59 * 4 is 236.
    return qRgb(spalte * 4, zeile * 40 + 20, 200);
}

QImage TestBogen(int zellB, int zellH, int spalten, int zeilen)
{
    QImage b(zellB * spalten, zellH * zeilen, QImage::Format_ARGB32_Premultiplied);
    b.fill(Qt::white);
    QPainter p(&b);
    for (int c = 0; c < spalten; ++c)
        for (int r = 0; r < zeilen; ++r)
            p.fillRect(c * zellB, r * zellH, zellB - 1, zellH - 1, QColor(ZellFarbe(c, r)));
    return b;
}

class ClassStdIconTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Large cells are 27 x 25 and small cells are 17 x 18, with 60 columns and two rows. The
        // disabled test below reads its picture from row 1.
        IconsGrossSetzen(TestBogen(27, 25, 60, 2));
        IconsKleinSetzen(TestBogen(17, 18, 60, 2));
    }
    void TearDown() override
    {
        // Empty images reset the shared sheets, so no later test sees these ones.
        IconsGrossSetzen(QImage());
        IconsKleinSetzen(QImage());
    }
};

struct Icon
{
    ClassCanvas canvas;
    std::unique_ptr<ClassStdIcon> ico;
    // The default n2 of -1 makes the second icon number equal the first, as
    // SecondNumberMinusOneShowsTheFirst checks.
    Icon(int w, int h, int n1, int n2 = -1)
    {
        canvas.resize(w, h);
        ico = std::make_unique<ClassStdIcon>(&canvas, nullptr, n1, n2);
    }
    // Reads from the icon's own picture, not from the canvas.
    QRgb Px(int x, int y) const { return ico->Pic->pixel(x, y); }
};

} // namespace

TEST_F(ClassStdIconTest, LargeSheetForWidths30To32)
{
    for (int w : {30, 31, 32}) {
        Icon i(w, 30, 7);
        EXPECT_EQ(i.Px(3, 3), ZellFarbe(7, 0)) << w;
        EXPECT_EQ(i.Px(26, 25), ZellFarbe(7, 0)) << w; // the 26 x 24 section ends at row 25
        // Below the copied section, the picture shows the grey background fill.
        EXPECT_EQ(i.Px(10, 26), Rgb(0xE0E0E0)) << w;
        // The canvas backdrop is the very same object as Pic, not a copy.
        EXPECT_EQ(i.canvas.Backdrop(), i.ico->Pic);
    }
}

TEST_F(ClassStdIconTest, SmallSheetForWidth22AndNoneOtherwise)
{
    Icon klein(22, 24, 6);
    EXPECT_EQ(klein.Px(3, 3), ZellFarbe(6, 0));
    EXPECT_EQ(klein.Px(18, 19), ZellFarbe(6, 0));
    // Width 24 matches neither sheet, so only the grey fill is drawn.
    Icon keins(24, 24, 6);
    EXPECT_EQ(keins.Px(10, 10), Rgb(0xE0E0E0));
}

TEST_F(ClassStdIconTest, FrameColoursByStateAndMark)
{
    // Outer is the colour at row 0, and inner is the colour at row 1 and at both inner side edges.
    // Disabled always gives outer 0x555555. Mark 2 gives a yellow inner colour and mark 3 a black
    // one in any state. Marks 0 and 1 give the disabled inner colour 0xE0E0E0 when disabled.
    struct Fall
    {
        bool enabled, ueber;
        int32_t mark;
        uint32_t aussen, innen;
    } faelle[] = {
        {true, false, 0, 0x000000, 0xC9C9C9}, {true, false, 1, 0x000000, 0x40E0D0},
        {true, true, 2, 0xFF00FF, 0xFFFF00},  {true, false, 3, 0x000000, 0x000000},
        {false, false, 0, 0x555555, 0xE0E0E0}, {false, false, 1, 0x555555, 0xE0E0E0},
        {false, false, 2, 0x555555, 0xFFFF00}, {false, true, 3, 0x555555, 0x000000},
    };
    for (const Fall &f : faelle) {
        Icon i(31, 28, 2);
        // The last case sets mouse-over before disabling, and the disabled outer colour still
        // wins.
        i.ico->SetMark(f.mark);
        i.ico->SetMouseOver(f.ueber);
        i.ico->SetEnabled(f.enabled);
        EXPECT_EQ(i.Px(15, 0), Rgb(f.aussen)) << f.enabled << f.ueber << f.mark;
        EXPECT_EQ(i.Px(15, 1), Rgb(f.innen)) << f.enabled << f.ueber << f.mark;
        EXPECT_EQ(i.Px(2, 14), Rgb(f.innen)) << f.enabled << f.ueber << f.mark;
        EXPECT_EQ(i.Px(28, 14), Rgb(f.innen)) << f.enabled << f.ueber << f.mark; // (2, 2, W-4) ends at 28
        EXPECT_EQ(i.canvas.isEnabled(), f.enabled);
    }
}

TEST_F(ClassStdIconTest, DisabledToggleShowsTheDisabledLookOfTheFirstIcon)
{
    // After SetValue(true) the picture shows icon 45. Disabling then shows icon 46 from row 1,
    // even though the value is still true, and it also clears mouse-over.
    Icon i(31, 28, 46, 45);
    i.ico->SetValue(true);
    EXPECT_EQ(i.Px(10, 10), ZellFarbe(45, 0));
    i.ico->SetEnabled(false);
    EXPECT_EQ(i.Px(10, 10), ZellFarbe(46, 1));
    EXPECT_FALSE(i.ico->MouseOver());
}

TEST_F(ClassStdIconTest, SecondNumberMinusOneShowsTheFirst)
{
    Icon i(31, 28, 12);
    EXPECT_EQ(i.ico->IcoNr2, 12);
    i.ico->SetValue(true);
    EXPECT_EQ(i.Px(10, 10), ZellFarbe(12, 0));
}

TEST_F(ClassStdIconTest, UnchangedValueOrMarkDrawsNothing)
{
    Icon i(31, 28, 3);
    // Zeichnungen counts redraws. Setting a value or mark the icon already has does not redraw.
    // Disabling followed by mouse-over adds exactly one redraw in total.
    const int32_t n = i.ico->Zeichnungen();
    i.ico->SetValue(false);
    i.ico->SetMark(0);
    EXPECT_EQ(i.ico->Zeichnungen(), n);
    i.ico->SetMark(1);
    EXPECT_EQ(i.ico->Zeichnungen(), n + 1);
    i.ico->SetEnabled(false);
    i.ico->SetMouseOver(true);
    EXPECT_EQ(i.ico->Zeichnungen(), n + 2);
}

TEST_F(ClassStdIconTest, NewIconChangesOnlyTheFirst)
{
    Icon i(31, 28, 46, 45);
    // NeuesIcon replaces only IcoNr1 and redraws at once.
    i.ico->NeuesIcon(20);
    EXPECT_EQ(i.ico->IcoNr1, 20);
    EXPECT_EQ(i.ico->IcoNr2, 45);
    EXPECT_EQ(i.Px(10, 10), ZellFarbe(20, 0));
    i.ico->SetValue(true);
    EXPECT_EQ(i.Px(10, 10), ZellFarbe(45, 0));
}

TEST_F(ClassStdIconTest, DataMarkerPictures)
{
    // The sheet has a single row. The square at x = 1323 is column 49 (49 * 27), and DatIcons[2]
    // takes its colour from there.
    QImage gross(27 * 60, 27, QImage::Format_ARGB32_Premultiplied);
    gross.fill(Qt::white);
    QPainter(&gross).fillRect(1323, 0, 26, 26, QColor(0x12, 0x34, 0x56));
    IconsGrossSetzen(gross);
    IconsZeichnen();
    // After IconsZeichnen, every DatIcons entry must exist at 20 x 22, with black at the top
    // middle and at the right edge.
    for (const auto &b : DatIcons) {
        ASSERT_TRUE(b);
        EXPECT_EQ(b->size(), QSize(20, 22));
        EXPECT_EQ(b->pixel(10, 0), Rgb(0));
        EXPECT_EQ(b->pixel(19, 11), Rgb(0));
    }
    EXPECT_EQ(DatIcons[0]->pixel(6, 8), Rgb(0));       // container side
    EXPECT_EQ(DatIcons[0]->pixel(16, 8), Rgb(0xC0C0C0));
    EXPECT_EQ(DatIcons[0]->pixel(1, 10), Rgb(0xFFFFFF)); // white inner frame
    EXPECT_EQ(DatIcons[1]->pixel(8, 3), Rgb(0));        // grid line
    EXPECT_EQ(DatIcons[1]->pixel(6, 5), Rgb(0xFFFFFF));  // grid cell
    EXPECT_EQ(DatIcons[1]->pixel(10, 17), Rgb(0xFFFFFF)); // small square below
    EXPECT_EQ(DatIcons[1]->pixel(8, 17), Rgb(0));
    EXPECT_EQ(DatIcons[2]->pixel(10, 10), qRgb(0x12, 0x34, 0x56));
}

TEST_F(ClassStdIconTest, ZeroSizeCanvasDrawsNothingAndDoesNotFail)
{
    // With a zero-size canvas, Pic stays a null image through mark and icon changes, and none of
    // the calls fails.
    Icon i(0, 0, 4);
    i.ico->SetMark(1);
    i.ico->NeuesIcon(5);
    EXPECT_TRUE(i.ico->Pic->isNull());
}
