// Meander and laser tracks built from a pocket raster.

#include "TascheFixture.h"

#include <gtest/gtest.h>

using Punkte = std::vector<PosStruct>;

TEST(TascheMeander, TracksOfSmallRasters)
{
    struct Fall
    {
        const char *name;
        std::vector<Lauf> laeufe;
        std::vector<Punkte> bahnen;
    };
    // A one-cell run gives a single point. In a one-column block every point appears twice. A next
    // row wider by five on both sides starts a new track. The U splits into one track per leg.
    // When the two link kinds are equal, the track starts rightwards. Otherwise the lower kind
    // wins, as in kind 1 left against kind 7 right.
    const std::vector<Fall> faelle = {
        {"nothing to clear", {}, {}},
        {"one cell", {{20, 14, 14}}, {{{14, 20}}}},
        {"one run without links", {{20, 10, 18}}, {{{10, 20}, {18, 20}}}},
        {"block: rightwards first, meander up",
         {{20, 10, 13}, {21, 10, 13}, {22, 10, 13}},
         {{{10, 20}, {13, 20}, {13, 21}, {10, 21}, {10, 22}, {13, 22}}}},
        {"one column: every point twice",
         {{20, 12, 12}, {21, 12, 12}, {22, 12, 12}},
         {{{12, 20}, {12, 20}, {12, 21}, {12, 21}, {12, 22}, {12, 22}}}},
        {"triangle: kind 2 at every link",
         {{20, 10, 18}, {21, 11, 17}, {22, 12, 16}, {23, 13, 15}, {24, 14, 14}},
         {{{10, 20}, {18, 20}, {17, 21}, {11, 21}, {12, 22}, {16, 22}, {15, 23}, {13, 23}, {14, 24}, {14, 24}}}},
        {"kind 5 left beats kind 10 right", {{20, 10, 14}, {21, 14, 22}}, {{{14, 20}, {10, 20}, {14, 21}, {22, 21}}}},
        {"kind 12: stub behind the end is cleared, direction kept",
         {{20, 10, 20}, {21, 18, 30}},
         {{{10, 20}, {20, 20}, {20, 21}, {18, 21}, {20, 21}, {30, 21}}}},
        {"equal kinds: rightwards", {{20, 10, 14}, {21, 10, 14}}, {{{10, 20}, {14, 20}, {14, 21}, {10, 21}}}},
        {"lower kind wins: kind 1 left beats kind 7 right",
         {{20, 10, 14}, {21, 10, 16}},
         {{{14, 20}, {10, 20}, {10, 21}, {16, 21}}}},
        {"wider next row: kind 7 forward diagonal",
         {{20, 10, 16}, {21, 15, 18}},
         {{{10, 20}, {16, 20}, {18, 21}, {15, 21}}}},
        {"next row wider by five on both sides: two tracks",
         {{20, 15, 16}, {21, 8, 23}},
         {{{15, 20}, {16, 20}}, {{8, 21}, {23, 21}}}},
        {"U: one leg per track",
         {{20, 8, 22}, {21, 8, 10}, {21, 20, 22}, {22, 8, 10}, {22, 20, 22}},
         {{{8, 20}, {22, 20}, {22, 21}, {20, 21}, {20, 22}, {22, 22}}, {{8, 21}, {10, 21}, {10, 22}, {8, 22}}}},
    };
    for (const auto &f : faelle) {
        ClassTasche t;
        // Runs are {row, first column, last column}, and track points come out as (column, row).
        TascheAusLaeufen(t, 40, 30, f.laeufe);
        t.MatrixFrsBahn();
        EXPECT_EQ(Bahnen(t), f.bahnen) << f.name;
        int32_t c = 0, r = 0;
        // Afterwards MatrixSucheStartPos finds no open cell, so MatrixFrsBahn cleared every cell
        // of the raster.
        EXPECT_FALSE(t.MatrixSucheStartPos(c, r)) << f.name << ": cells left open";
    }
}

TEST(TascheMeander, LinkKinds)
{
    // Current row 20 runs over columns 10..20, the end at 20 travelling rightwards;
    // the next row decides the kind.
    struct Fall
    {
        int32_t von, bis, art;
    };
    // The next row's end decides the kind. Ending at 20 gives 1. Ending 1 to 4 columns short, at
    // 19 down to 16, gives 2 to 5, so 12..18 gives 3, and 5 short gives 0. Ending 1 to 4 columns
    // beyond, at 21 to 24, gives 6 to 9. Starting at 20, 19 or 16 gives 10, 11 or 14, while
    // starting at 15 or 21 gives 0.
    const std::vector<Fall> faelle = {
        {14, 20, 1}, {12, 19, 2}, {12, 18, 3}, {12, 17, 4}, {12, 16, 5}, {12, 15, 0},  {12, 21, 6},
        {12, 22, 7}, {12, 23, 8}, {12, 24, 9}, {20, 25, 10}, {19, 25, 11}, {16, 25, 14}, {15, 25, 0},
        {21, 25, 0},
    };
    for (const auto &f : faelle) {
        ClassTasche t;
        TascheAusLaeufen(t, 40, 30, {{20, 10, 20}, {21, f.von, f.bis}});
        EXPECT_EQ(t.MatrixAnschluss(20, 20, 1, 1), f.art) << f.von << ".." << f.bis;
        // Mirrored: the run end at 10 travelling leftwards.
        ClassTasche s;
        // Each column c becomes 40 - c, and the direction passed is -1. The expected kinds stay
        // the same.
        TascheAusLaeufen(s, 40, 30, {{20, 20, 30}, {21, 40 - f.bis, 40 - f.von}});
        EXPECT_EQ(s.MatrixAnschluss(20, 20, -1, 1), f.art) << "mirrored " << f.von << ".." << f.bis;
    }
    // Kinds 2 to 5 need the current row to reach back to the next row's end.
    ClassTasche t;
    // Row 20 covers only 18..20, so it does not reach the next row's end at 16, and the kind is 0.
    TascheAusLaeufen(t, 40, 30, {{20, 18, 20}, {21, 12, 16}});
    EXPECT_EQ(t.MatrixAnschluss(20, 20, 1, 1), 0);
}

TEST(TascheMeander, RowOperations)
{
    ClassTasche t;
    TascheAusBild(t, {
                         "...........",
                         ".###.##.#..",
                         "...........",
                     });
    // In row 1 the open cells are 1..3, 5..6 and 8. From column 2 the run ends at 3 going right
    // and at 1 going left.
    EXPECT_EQ(t.MatrixSucheReihenEnde(2, 1, 1), 3);
    EXPECT_EQ(t.MatrixSucheReihenEnde(2, 1, -1), 1);
    EXPECT_EQ(t.MatrixSucheReihenEnde(0, 1, 1), -1); // an empty start gives c - d
    // From the empty column 4 the next run starts at 5 going right and at 3 going left. Right of 9
    // there is none, so the result is -1.
    EXPECT_EQ(t.MatrixSucheReihenAnfang(4, 1, 1), 5);
    EXPECT_EQ(t.MatrixSucheReihenAnfang(4, 1, -1), 3);
    EXPECT_EQ(t.MatrixSucheReihenAnfang(9, 1, 1), -1);
    int32_t c = 0, r = 0;
    ASSERT_TRUE(t.MatrixSucheStartPos(c, r));
    EXPECT_EQ(c, 1);
    EXPECT_EQ(r, 1);
    // Removing at column 5 clears only its run, 5..6. The runs at 1..3 and 8 stay.
    t.MatrixReiheEntfernen(5, 1);
    EXPECT_EQ(Bild(t.TascheMatrix)[1], ".###....#..");
    // From an empty column the open cells on either side still go.
    t.MatrixReiheEntfernen(4, 1);
    EXPECT_EQ(Bild(t.TascheMatrix)[1], "........#..");
}

TEST(TascheLaser, StrokesTopDownAlternating)
{
    ClassTasche t;
    TascheAusBild(t, {
                         "..........",
                         "..........",
                         ".##.#..##.", // row 4: first row with a segment, rightwards
                         "..........", // row 3: no segment, direction kept
                         "..####....", // row 2: leftwards
                         ".#........", // row 1: rightwards, a one-cell segment
                         "..........",
                     });
    const auto vorher = Bild(t.TascheMatrix);
    // Each row's segments become separate tracks. Row 4 runs left to right, row 2 runs 5 to 2, and
    // a one-cell segment gives one point.
    t.MatrixLaserBahn();
    EXPECT_EQ(Bahnen(t), (std::vector<Punkte>{{{1, 4}, {2, 4}}, {{4, 4}}, {{7, 4}, {8, 4}}, {{5, 2}, {2, 2}}, {{1, 1}}}));
    // Unlike MatrixFrsBahn, the laser pass leaves the raster unchanged.
    EXPECT_EQ(Bild(t.TascheMatrix), vorher);
}

TEST(TascheLaser, NearestSegment)
{
    ClassTasche t;
    TascheAusBild(t, {
                         "....................",
                         ".#######...###...#..",
                         "....................",
                     });
    // Both ends start at -9, so the checks below show that the call wrote them.
    int32_t e1 = -9, e2 = -9;
    // Inside a segment of seven cells, two to the left and four to the right.
    ASSERT_TRUE(t.MxLasSucheNaechstSeg(3, 1, e1, e2));
    // The nearer end comes first: from column 3 that is 1, and from column 6 it is 7.
    EXPECT_EQ(std::make_pair(e1, e2), std::make_pair(1, 7));
    ASSERT_TRUE(t.MxLasSucheNaechstSeg(6, 1, e1, e2));
    EXPECT_EQ(std::make_pair(e1, e2), std::make_pair(7, 1));
    // Three columns to either side: the left segment, entered at its right end.
    ASSERT_TRUE(t.MxLasSucheNaechstSeg(14, 1, e1, e2));
    EXPECT_EQ(std::make_pair(e1, e2), std::make_pair(13, 11));
    // Column 9 is two from 7 and two from 11, and the tie again goes to the left segment. From 10
    // the right segment is nearer, 1 against 3.
    ASSERT_TRUE(t.MxLasSucheNaechstSeg(9, 1, e1, e2));
    EXPECT_EQ(std::make_pair(e1, e2), std::make_pair(7, 1));
    ASSERT_TRUE(t.MxLasSucheNaechstSeg(10, 1, e1, e2));
    EXPECT_EQ(std::make_pair(e1, e2), std::make_pair(11, 13));
    // Row 0 has no open cell, so the search fails.
    EXPECT_FALSE(t.MxLasSucheNaechstSeg(5, 0, e1, e2));
}
