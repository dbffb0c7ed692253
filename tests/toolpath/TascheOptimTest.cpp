// Joining, order and conversion of pocket tracks.

#include "TascheFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

using Punkte = std::vector<PosStruct>;

namespace {

// The tracks are replaced by one track per point list, in the given order, so index 0 is the first
// list.
void Setzen(ClassTasche &t, const std::vector<Punkte> &bahnen)
{
    t.CFrsBahn.clear();
    for (const auto &b : bahnen)
        t.CFrsBahn.push_back(Bahn(b));
}

} // namespace

// A one-point track one row above or below a row segment, within its columns, is spliced into that
// segment as an out-and-back excursion, and its own track disappears. For example, {4,1} next to
// {0,0}-{9,0} gives {0,0},{4,0},{4,1},{4,0},{9,0}. A point two rows away, past the segment's
// columns, or beside a vertical link stays on its own track, and so do two lone points with no
// host.
TEST(TascheOptim, LonePointsJoinAHostRowSegment)
{
    struct Fall
    {
        const char *name;
        std::vector<Punkte> vorher, nachher;
    };
    const Punkte host{{0, 0}, {9, 0}};
    const std::vector<Fall> faelle = {
        {"between", {host, {{4, 1}}}, {{{0, 0}, {4, 0}, {4, 1}, {4, 0}, {9, 0}}}},
        {"at the start", {host, {{0, 1}}}, {{{0, 0}, {0, 1}, {0, 0}, {9, 0}}}},
        {"at the end", {host, {{9, 1}}}, {{{0, 0}, {9, 0}, {9, 1}, {9, 0}}}},
        {"host running left", {{{9, 0}, {0, 0}}, {{4, 1}}}, {{{9, 0}, {4, 0}, {4, 1}, {4, 0}, {0, 0}}}},
        {"lone point before its host", {{{4, -1}}, host}, {{{0, 0}, {4, 0}, {4, -1}, {4, 0}, {9, 0}}}},
        {"two rows away", {host, {{4, 2}}}, {host, {{4, 2}}}},
        {"beyond the segment", {host, {{10, 1}}}, {host, {{10, 1}}}},
        {"a link between rows is no host", {{{9, 0}, {9, 1}}, {{8, 1}}}, {{{9, 0}, {9, 1}}, {{8, 1}}}},
        {"two lone points", {{{4, 1}}, {{5, 2}}}, {{{4, 1}}, {{5, 2}}}},
        {"second joins the lengthened host",
         {host, {{4, 1}}, {{6, 1}}},
         {{{0, 0}, {4, 0}, {4, 1}, {4, 0}, {6, 0}, {6, 1}, {6, 0}, {9, 0}}}},
        {"lower track index wins",
         {{{0, 2}, {9, 2}}, host, {{4, 1}}},
         {{{0, 2}, {4, 2}, {4, 1}, {4, 2}, {9, 2}}, host}},
    };
    for (const auto &f : faelle) {
        ClassTasche t;
        Setzen(t, f.vorher);
        t.FrsbahnOptimPunkte();
        EXPECT_EQ(Bahnen(t), f.nachher) << f.name;
    }
}

// Of three successive points in one column with three different rows, the middle one goes. For
// example, {3,0},{3,1},{3,2},{3,3} becomes {3,0},{3,3}. It goes only when the cells it made the
// tracks pass are still passed. In "middle point beyond the end", row 2 is walked by zeile2, so
// {3,2} can go. Without that row the excursion stays.
TEST(TascheOptim, VerticalRunsLoseInnerPoints)
{
    struct Fall
    {
        const char *name;
        Punkte vorher, nachher;
        std::vector<Punkte> andere; // further tracks, left as they are
    };
    const Punkte zeile2{{0, 2}, {5, 2}};
    const std::vector<Fall> faelle = {
        {"run in one column", {{3, 0}, {3, 1}, {3, 2}, {3, 3}}, {{3, 0}, {3, 3}}, {}},
        {"middle point beyond the end", {{3, 0}, {3, 2}, {3, 1}}, {{3, 0}, {3, 1}}, {zeile2}},
        {"repeated point blocks", {{3, 0}, {3, 0}, {3, 1}}, {{3, 0}, {3, 0}, {3, 1}}, {}},
        {"two points", {{3, 0}, {3, 1}}, {{3, 0}, {3, 1}}, {}},
        {"runs in two columns",
         {{0, 0}, {3, 0}, {3, 1}, {3, 2}, {0, 2}, {0, 3}, {0, 4}, {0, 5}},
         {{0, 0}, {3, 0}, {3, 2}, {0, 2}, {0, 5}},
         {}},
        {"rows only", {{0, 0}, {5, 0}, {5, 1}, {0, 1}}, {{0, 0}, {5, 0}, {5, 1}, {0, 1}}, {}},
        // Cells that no other track passes keep the excursion to them.
        {"excursion up to its only visit", {{3, 0}, {3, 2}, {3, 1}}, {{3, 0}, {3, 2}, {3, 1}}, {}},
        {"excursion down to its only visit", {{3, 2}, {3, 0}, {3, 1}}, {{3, 2}, {3, 0}, {3, 1}}, {}},
        {"end cell visited, the one before not", {{3, 0}, {3, 3}, {3, 1}}, {{3, 0}, {3, 3}, {3, 1}}, {{{3, 3}}}},
        {"both cells on a column elsewhere", {{3, 0}, {3, 3}, {3, 1}}, {{3, 0}, {3, 1}}, {{{3, 2}, {3, 4}}}},
        {"visited later on the same track",
         {{3, 0}, {3, 2}, {3, 1}, {6, 1}, {6, 2}, {0, 2}},
         {{3, 0}, {3, 1}, {6, 1}, {6, 2}, {0, 2}},
         {}},
        {"visited by a lone point", {{3, 1}, {3, 2}, {3, 0}}, {{3, 1}, {3, 0}}, {{{3, 2}}}},
    };
    for (const auto &f : faelle) {
        ClassTasche t;
        // The track under test goes first; the further tracks follow from index 1 on.
        std::vector<Punkte> alle{f.vorher};
        alle.insert(alle.end(), f.andere.begin(), f.andere.end());
        Setzen(t, alle);
        t.FrsbahnOptimVert();
        EXPECT_EQ(t.CFrsBahn[0]->Pos, f.nachher) << f.name;
        for (size_t i = 0; i < f.andere.size(); ++i)
            EXPECT_EQ(t.CFrsBahn[i + 1]->Pos, f.andere[i]) << f.name;
    }
}

TEST(TascheOptim, VerticalRunsMatchARescanFromTheStart)
{
    // The removal goes on near where it removed; starting over at the first
    // point after every removal, and removing only where the tracks then still
    // pass every cell they passed, must give the same tracks.
    auto vonVorn = [](std::vector<Punkte> bahnen) {
        ClassTasche probe;
        // The probe is rebuilt from the current points on each call, so the coverage is measured
        // after every trial removal.
        auto bedeckt = [&] {
            Setzen(probe, bahnen);
            return Bedeckt(probe);
        };
        for (auto &pos : bahnen)
            for (size_t i = 0; i + 2 < pos.size();) {
                const auto a = pos[i], b = pos[i + 1], c = pos[i + 2];
                // The same shape as the optimiser thins: one column, three different rows.
                if (a.X == b.X && b.X == c.X && a.Y != b.Y && b.Y != c.Y && a.Y != c.Y) {
                    const Zellen vorher = bedeckt();
                    pos.erase(pos.begin() + static_cast<ptrdiff_t>(i) + 1);
                    if (bedeckt() == vorher) {
                        i = 0;
                        continue;
                    }
                    // The removal lost a cell, so the point goes back and the scan moves on.
                    pos.insert(pos.begin() + static_cast<ptrdiff_t>(i) + 1, b);
                }
                ++i;
            }
        return bahnen;
    };
    std::mt19937 zufall(7);
    // X is wert/3, which gives 0 for the draws 0 to 2 and 1 for 3. Three of four points thus fall
    // in column 0, which makes vertical triples frequent.
    std::uniform_int_distribution<int32_t> wert(0, 3);
    // This reports whether a thinnable-shaped triple survived, meaning it was kept because it
    // covers a cell.
    auto entfernbar = [](const std::vector<Punkte> &bahnen) {
        for (const auto &pos : bahnen)
            for (size_t i = 0; i + 2 < pos.size(); ++i) {
                const auto a = pos[i], b = pos[i + 1], c = pos[i + 2];
                if (a.X == b.X && b.X == c.X && a.Y != b.Y && b.Y != c.Y && a.Y != c.Y)
                    return true;
            }
        return false;
    };
    int entfernt = 0, behalten = 0;
    for (int n = 0; n < 2000; ++n) {
        // Each round has 1, 2 or 3 tracks, cycling with n, of 12 points each.
        std::vector<Punkte> bahnen(1 + n % 3);
        for (auto &pos : bahnen)
            for (int i = 0; i < 12; ++i)
                pos.push_back({wert(zufall) / 3, wert(zufall)});
        ClassTasche t;
        Setzen(t, bahnen);
        const Zellen vorher = Bedeckt(t);
        t.FrsbahnOptimVert();
        const auto erwartet = vonVorn(bahnen);
        ASSERT_EQ(Bahnen(t), erwartet) << n;
        ASSERT_EQ(Bedeckt(t), vorher) << n;
        // Counts rounds in which the reference removed anything.
        entfernt += erwartet != bahnen;
        behalten += entfernbar(erwartet);
    }
    // The draw must have had removals as well as excursions kept for their cells.
    EXPECT_GT(entfernt, 100);
    EXPECT_GT(behalten, 100);
}

// Lone cells above and below a row are folded into the row's track as
// excursions; the thinning of vertical runs must not take them out again.
TEST(TascheOptim, FoldedLoneCellsStayOnATrack)
{
    struct Fall
    {
        const char *name;
        std::vector<Lauf> laeufe;
        PosStruct einsam; // the lone cell
        Punkte umweg;     // a track holds these points in a row after the fold
    };
    const std::vector<Fall> faelle = {
        {"lone cell above a row's stub",
         {{20, 13, 13}, {21, 13, 21}, {22, 13, 13}, {23, 10, 12}, {23, 17, 18}, {24, 10, 18}},
         {13, 22},
         {{13, 20}, {13, 20}, {13, 21}, {13, 22}, {13, 21}, {21, 21}}},
        {"lone cell below a row",
         {{20, 10, 13}, {20, 18, 18}, {21, 8, 18}, {21, 21, 22}, {22, 14, 24}, {23, 8, 8}, {24, 8, 13}},
         {18, 20},
         {{18, 21}, {18, 20}, {18, 21}}},
    };
    for (const auto &f : faelle) {
        ClassTasche t;
        // Lauf is row, first column, last column. So {22, 13, 13} in the first case is the lone
        // cell {13, 22}.
        TascheAusLaeufen(t, 40, 30, f.laeufe);
        Zellen offen;
        for (const auto &l : f.laeufe)
            for (int32_t c = l.Von; c <= l.Bis; ++c)
                offen.insert({c, l.Row});
        t.MatrixFrsBahn();
        t.FrsbahnOptimPunkte();
        bool gefaltet = false;
        // std::search finds the excursion points only as a contiguous sequence within one track.
        for (const auto &b : t.CFrsBahn)
            gefaltet |= std::search(b->Pos.begin(), b->Pos.end(), f.umweg.begin(), f.umweg.end()) != b->Pos.end();
        EXPECT_TRUE(gefaltet) << f.name;
        // Checked before the thinning, so the check after it shows the thinning kept the cell.
        ASSERT_TRUE(Bedeckt(t).contains({f.einsam.X, f.einsam.Y})) << f.name;
        t.FrsbahnOptimVert();
        EXPECT_TRUE(Bedeckt(t).contains({f.einsam.X, f.einsam.Y})) << f.name;

        // The whole calculation from the raster on.
        ClassTasche ganz;
        TascheAusLaeufen(ganz, 40, 30, f.laeufe);
        ganz.BahnenBerechnen(false);
        // From the raster alone, the tracks must pass exactly the open cells.
        EXPECT_EQ(Bedeckt(ganz), offen) << f.name;
    }
}

// A two-point track on the row next to a host segment is woven into the host as a zigzag over both
// rows, in the host's direction. This happens when its columns are at most 5 apart and both lie
// within the segment. For example, {2,1},{3,1} beside {0,0}-{9,0} gives
// {0,0},{2,0},{2,1},{3,1},{3,0},{9,0}. Strips 6 apart, of three points, across two rows or outside
// the segment stay as they are.
TEST(TascheOptim, ShortStripsFoldIntoANeighbouringTrack)
{
    struct Fall
    {
        const char *name;
        std::vector<Punkte> vorher, nachher;
    };
    const Punkte host{{0, 0}, {9, 0}};
    const std::vector<Fall> faelle = {
        {"strip walked the host's way",
         {host, {{5, 1}, {2, 1}}},
         {{{0, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 0}, {4, 0}, {4, 1}, {5, 1}, {5, 0}, {9, 0}}}},
        {"one cell", {host, {{3, 1}, {3, 1}}}, {{{0, 0}, {3, 0}, {3, 1}, {3, 0}, {9, 0}}}},
        {"two cells", {host, {{2, 1}, {3, 1}}}, {{{0, 0}, {2, 0}, {2, 1}, {3, 1}, {3, 0}, {9, 0}}}},
        {"host running left starts at the larger column",
         {{{9, 0}, {0, 0}}, {{2, 1}, {4, 1}}},
         {{{9, 0}, {4, 0}, {4, 1}, {3, 1}, {3, 0}, {2, 0}, {2, 1}, {2, 0}, {0, 0}}}},
        {"columns 6 apart: no strip", {host, {{1, 1}, {7, 1}}}, {host, {{1, 1}, {7, 1}}}},
        {"columns 5 apart: a strip",
         {host, {{1, 1}, {6, 1}}},
         {{{0, 0}, {1, 0}, {1, 1}, {2, 1}, {2, 0}, {3, 0}, {3, 1}, {4, 1}, {4, 0}, {5, 0}, {5, 1}, {6, 1}, {6, 0}, {9, 0}}}},
        {"three points: no strip", {host, {{1, 1}, {2, 1}, {3, 1}}}, {host, {{1, 1}, {2, 1}, {3, 1}}}},
        {"two rows: no strip", {host, {{1, 1}, {2, 2}}}, {host, {{1, 1}, {2, 2}}}},
        {"beyond the host segment", {{{2, 0}, {9, 0}}, {{1, 1}, {3, 1}}}, {{{2, 0}, {9, 0}}, {{1, 1}, {3, 1}}}},
        {"strip from the host's first column repeats it",
         {host, {{0, 1}, {1, 1}}},
         {{{0, 0}, {0, 0}, {0, 1}, {1, 1}, {1, 0}, {9, 0}}}},
        {"host in one column", {{{4, 0}, {4, 2}}, {{4, 1}, {4, 1}}}, {{{4, 0}, {4, 0}, {4, 1}, {4, 0}, {4, 2}}}},
    };
    for (const auto &f : faelle) {
        ClassTasche t;
        Setzen(t, f.vorher);
        t.FrsbahnOptimParallel();
        EXPECT_EQ(Bahnen(t), f.nachher) << f.name;
    }
}

TEST(TascheOptim, DistanceInCells)
{
    // The expected values match the Euclidean distance rounded down: √2 ≈ 1.41 gives 1 and √13 ≈
    // 3.61 gives 3. A distance of 4e9, beyond the int32 range, is expected as INT32_MAX.
    EXPECT_EQ(ClassTasche::AbstandTaschePos({0, 0}, {3, 4}), 5);
    EXPECT_EQ(ClassTasche::AbstandTaschePos({0, 0}, {1, 1}), 1);
    EXPECT_EQ(ClassTasche::AbstandTaschePos({0, 0}, {2, 3}), 3);
    EXPECT_EQ(ClassTasche::AbstandTaschePos({-2000000000, 0}, {2000000000, 0}), INT32_MAX);
}

// Each track is attached either after or before the chain, turned when needed. In these cases a
// tie between the two places goes to the front, and a tie between candidates goes to the lower
// index.
TEST(TascheOptim, OrderChainsTracksAtTheNearerEnd)
{
    struct Fall
    {
        const char *name;
        std::vector<Punkte> vorher, nachher;
    };
    const std::vector<Fall> faelle = {
        {"appended", {{{0, 0}, {10, 0}}, {{12, 0}, {20, 0}}}, {{{0, 0}, {10, 0}}, {{12, 0}, {20, 0}}}},
        {"put in front reversed", {{{0, 0}, {10, 0}}, {{5, 3}, {1, 1}}}, {{{1, 1}, {5, 3}}, {{0, 0}, {10, 0}}}},
        {"equal distances: in front", {{{0, 0}, {10, 0}}, {{12, 0}, {2, 0}}}, {{{2, 0}, {12, 0}}, {{0, 0}, {10, 0}}}},
        {"three tracks",
         {{{0, 0}, {10, 0}}, {{12, 0}, {20, 0}}, {{3, 2}, {1, 1}}},
         {{{1, 1}, {3, 2}}, {{0, 0}, {10, 0}}, {{12, 0}, {20, 0}}}},
        {"equal candidates: the lower index",
         {{{0, 0}, {10, 0}}, {{12, 0}, {15, 0}}, {{12, 1}, {16, 1}}},
         {{{0, 0}, {10, 0}}, {{12, 0}, {15, 0}}, {{12, 1}, {16, 1}}}},
    };
    for (const auto &f : faelle) {
        ClassTasche t;
        Setzen(t, f.vorher);
        t.FrsbahnOptimReihenfolge();
        EXPECT_EQ(Bahnen(t), f.nachher) << f.name;
    }

    ClassTasche eine;
    Setzen(eine, {{{4, 4}, {1, 1}}});
    // With one track, the vector is expected to keep its storage and the track its direction.
    const auto *vorher = eine.CFrsBahn.data();
    eine.FrsbahnOptimReihenfolge();
    EXPECT_EQ(eine.CFrsBahn.data(), vorher);
    EXPECT_EQ(eine.CFrsBahn[0]->Pos, (Punkte{{4, 4}, {1, 1}}));
}

TEST(TascheOptim, ConversionToMicrometres)
{
    auto &w = TestWkz(500);
    w.VorgTiefe = 4200;
    ClassPfad pfad;
    pfad.WkzNr(7);
    pfad.mWkzTiefe = -1; // the tool's preset depth
    ClassTasche t;
    t.CPT = &pfad;
    t.RasterX = t.RasterY = 700;
    // Columns map to X = -4900 + 700·c, and rows to Y = 1400 + 700·r. So {3,0} gives (-2800, 1400)
    // and {9,4} gives (1400, 4200).
    for (int32_t c = 0; c < 10; ++c)
        t.PosX.push_back(-4900 + 700 * c);
    for (int32_t r = 0; r < 5; ++r)
        t.PosY.push_back(1400 + 700 * r);
    Setzen(t, {{{3, 0}, {9, 4}}, {{0, 2}}});
    t.KonvertMatrixpos2mm();
    ASSERT_EQ(t.CFrsBahn[0]->PosMM.size(), 2u);
    const auto &a = t.CFrsBahn[0]->PosMM[0];
    EXPECT_EQ(a.X, -2800);
    EXPECT_EQ(a.Y, 1400);
    // Z is the tool's preset depth of 4200, because the path's depth is -1.
    EXPECT_EQ(a.Z, 4200);
    EXPECT_EQ(a.Code, 0);
    EXPECT_EQ(t.CFrsBahn[0]->PosMM[1].X, 1400);
    EXPECT_EQ(t.CFrsBahn[0]->PosMM[1].Y, 4200);
    ASSERT_EQ(t.CFrsBahn[1]->PosMM.size(), 1u);
    EXPECT_EQ(t.CFrsBahn[1]->PosMM[0].X, -4900);

    // A point off the raster is not sent anywhere.
    Setzen(t, {{{3, 0}, {10, 0}, {3, -1}, {4, 4}}});
    t.KonvertMatrixpos2mm();
    ASSERT_EQ(t.CFrsBahn[0]->PosMM.size(), 2u);
    EXPECT_EQ(t.CFrsBahn[0]->PosMM[1].X, -2100);

    auto bahn = Bahn({{1, 1}, {2, 2}, {3, 3}});
    bahn->Drehen();
    EXPECT_EQ(bahn->Pos, (Punkte{{3, 3}, {2, 2}, {1, 1}}));
}
