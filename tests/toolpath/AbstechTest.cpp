// The depth passes of a path.

#include "PfadFixture.h"

#include <gtest/gtest.h>

// Each case fills the pass table from the start depth, total depth, step and finishing allowance.
// Case two splits 6000 into steps of 2000: 0, 2000, 4000, 6000. Case three starts at 500 and
// splits the remaining 2500 into three steps of 833, truncated, giving 1333 and 2166 before 3000.
TEST(AbstechTab, Tabelle)
{
    struct Fall
    {
        int32_t eil, tiefe, abstechen, schlichtZ;
        std::vector<int32_t> tab;
    };
    const std::vector<Fall> faelle = {
        {0, 5000, 2000, 300, {0, 1567, 3134, 4700, 5000}},
        {0, 6000, 2000, 0, {0, 2000, 4000, 6000}},
        {500, 3000, 1000, 0, {500, 1333, 2166, 3000}},
        {0, 2000, 2000, 0, {0, 2000}},
        {0, 3000, 0, 200, {0, 2800, 3000}},
        {0, 3000, -1000, 0, {0, 3000}},
        {0, 300, 1000, 500, {0, -200, 300}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.tiefe);
        auto p = TestPfad({{0, 0}, {1000, 0}}, 1000, 0);
        p->WkzEilTiefe = f.eil;
        p->mWkzTiefe = f.tiefe;
        p->mWkzAbstechen = f.abstechen;
        p->mWkzSchlichtZ = f.schlichtZ;
        // The table is filled with sevens first, so a result that kept old entries would fail.
        AbstechTiefen = {7, 7, 7, 7, 7, 7, 7};
        p->AbstechTabBerechnen();
        EXPECT_EQ(AbstechTiefen, f.tab);
        // A second run must give the same table, so the table is rebuilt rather than extended.
        p->AbstechTabBerechnen();
        EXPECT_EQ(AbstechTiefen, f.tab);
    }
}

// With the path's depth and step at -1, tool 7's defaults apply and give the same table as case
// two.
TEST(AbstechTab, FolgtDenWerkzeugvorgaben)
{
    auto p = TestPfad({{0, 0}, {1000, 0}}, 1000, 0);
    ClassWkz &w = *WkzListe[7];
    w.VorgTiefe = 6000;
    w.VorgAbstechen = 2000;
    p->mWkzTiefe = -1;
    p->mWkzAbstechen = -1;
    p->AbstechTabBerechnen();
    EXPECT_EQ(AbstechTiefen, (std::vector<int32_t>{0, 2000, 4000, 6000}));
}
