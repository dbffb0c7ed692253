/*
 * Reads the icon sheets and colour table from the program's picture folder and checks their
 * layout. Large icons sit on a 27-pixel grid, with the normal look in rows 0..23 and the disabled
 * look in rows 25..48. Small icons sit on a 17-pixel grid, and the colour table has 13 x 2 cells.
 * A pixel counts as drawn when it differs from the E0E0E0 face. IconsGrossSetzen replaces the
 * large sheet. After a null picture, IconsGross again gives whatever the file yields.
 */
#include "drawing/ProgrammBilder.h"

#include <QDir>
#include <gtest/gtest.h>

#include <set>

// These read the pictures the build drew into the program folder.

namespace {

// Run by hand, outside ctest, the program folder is the build tree's.
const bool ordnerGesetzt = [] {
    // Set only when empty, so a folder given from outside is kept. The lambda runs at static
    // initialisation, before any test reads a picture.
    if (qEnvironmentVariableIsEmpty("NORLU_PROG_DIR"))
        qputenv("NORLU_PROG_DIR", QDir(QStringLiteral(NORLU_TEST_OUT_DIR "/../Norlu")).absolutePath().toLocal8Bit());
    return true;
}();

const QRgb Flaeche = qRgb(0xE0, 0xE0, 0xE0);

// Counts the pixels in the w x h box at (x0, y0) that differ from the face colour.
int Bildpunkte(const QImage &b, int x0, int y0, int w, int h)
{
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x)
            n += b.pixel(x, y) != Flaeche;
    return n;
}

// Every large icon number some panel, the help icon or the data markers use.
const std::set<int> GrosseIcons = {0,  1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15, 16,
                                   17, 18, 19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33,
                                   34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 45, 46, 47, 48, 49, 51};

} // namespace

TEST(ProgrammBilder, LargeSheetServesTheIconButtonsAndTheSketches)
{
    const QImage &b = IconsGross();
    ASSERT_FALSE(b.isNull()) << "missing " << qPrintable(QDir(BilderOrdner()).filePath(DateiIconsGross));
    // Icon 51 starts at x 27 * 51 = 1377 and ends at 1402, inside a width of 1403. A height of 188
    // covers sketch row 6 at y 162..187.
    ASSERT_GE(b.width(), 27 * 52 - 1);
    ASSERT_GE(b.height(), 27 * 7 - 1);
    for (int n : GrosseIcons) {
        EXPECT_GT(Bildpunkte(b, 27 * n, 0, 26, 24), 10) << "icon " << n;
        EXPECT_GT(Bildpunkte(b, 27 * n, 25, 26, 24), 10) << "disabled icon " << n;
        // Row 24 separates the two looks and must hold only face colour.
        EXPECT_EQ(Bildpunkte(b, 27 * n, 24, 26, 1), 0) << "icon " << n << " runs into row 24";
        // The disabled look has no colour of its own.
        for (int y = 25; y < 49; ++y)
            for (int x = 27 * n; x < 27 * n + 26; ++x) {
                const QRgb p = b.pixel(x, y);
                ASSERT_TRUE(qRed(p) == qGreen(p) && qGreen(p) == qBlue(p)) << n << " " << x << "," << y;
            }
    }
    // Sketch cells are 26 x 26 on the same 27-pixel grid: columns 5..7 of row 5 and columns 8..9
    // of row 6.
    for (auto [c, r] : {std::pair{5, 5}, {6, 5}, {7, 5}, {8, 6}, {9, 6}})
        EXPECT_GT(Bildpunkte(b, 27 * c, 27 * r, 26, 26), 10) << c << "," << r;
}

TEST(ProgrammBilder, SmallSheetHasTheTextStyles)
{
    const QImage &b = IconsKlein();
    ASSERT_FALSE(b.isNull());
    // Small icons 0..7 are 16 wide at 17-pixel steps. Each has a top look in rows 0..16 and a
    // second look in rows 18..34.
    for (int n = 0; n <= 7; ++n) {
        EXPECT_GT(Bildpunkte(b, 17 * n, 0, 16, 17), 5) << n;
        EXPECT_GT(Bildpunkte(b, 17 * n, 18, 16, 17), 5) << n;
    }
}

TEST(ProgrammBilder, ColourTableShowsEachCellsColour)
{
    const QRgb oben[13] = {qRgb(255, 255, 0), qRgb(255, 153, 0), qRgb(255, 102, 0), qRgb(255, 51, 0),
                           qRgb(192, 0, 0),   qRgb(153, 0, 0),   qRgb(255, 153, 255), qRgb(255, 102, 255),
                           qRgb(255, 51, 255), qRgb(204, 51, 153), qRgb(255, 0, 204), qRgb(153, 0, 204),
                           qRgb(102, 102, 153)};
    const QRgb unten[13] = {qRgb(0, 255, 0),   qRgb(0, 204, 0),   qRgb(0, 153, 0),   qRgb(0, 102, 0),
                            qRgb(0, 255, 153), qRgb(0, 204, 153), qRgb(0, 153, 153), qRgb(0, 255, 255),
                            qRgb(0, 204, 255), qRgb(0, 153, 255), qRgb(0, 102, 255), qRgb(0, 51, 255),
                            qRgb(112, 112, 112)};
    const QImage &b = Farbtabelle();
    ASSERT_FALSE(b.isNull());
    EXPECT_EQ(b.size(), QSize(335, 60));
    for (int i = 0; i < 13; ++i) {
        for (int j = 0; j < 2; ++j) {
            const QRgb soll = j == 0 ? oben[i] : unten[i];
            // Cells start at 5 and step 25. The last bottom cell starts at (305, 30), so its
            // checked corners (306, 31) and (328, 53) stay inside the 335 x 60 table.
            const int x = 5 + 25 * i;
            const int y = 5 + 25 * j;
            // The cell's corners beside the frame and its middle.
            EXPECT_EQ(b.pixel(x + 1, y + 1), soll) << i << "," << j;
            EXPECT_EQ(b.pixel(x + 23, y + 23), soll) << i << "," << j;
            EXPECT_EQ(b.pixel(x + 12, y + 12), soll) << i << "," << j;
        }
    }
}

TEST(ProgrammBilder, MissingFileGivesNoPictureAndIsTriedAgain)
{
    IconsGrossSetzen(QImage(4, 4, QImage::Format_ARGB32));
    EXPECT_EQ(IconsGross().width(), 4);
    IconsGrossSetzen(QImage());
    // After a null setting, the sheet is null exactly when the file is missing.
    EXPECT_EQ(IconsGross().isNull(), !QFile::exists(QDir(BilderOrdner()).filePath(DateiIconsGross)));
}
