// Thinning out close vertices and dividing long lines.

#include "PfadFixture.h"

#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"

#include <gtest/gtest.h>

// AufloesungReduzieren(50) thins the vertices. In Lauf, 30 lies within 50 of the start and 120
// lies within 50 of the kept 100, so both go while 100 and 500 stay.
TEST(Aufloesung, Reduzieren)
{
    struct Fall
    {
        const char *name;
        std::vector<PosStruct> punkte;
        int sperre;
        std::vector<PosStruct> ergebnis;
    };
    const std::vector<Fall> faelle = {
        {"Lauf", {{0, 0}, {30, 0}, {100, 0}, {120, 0}, {500, 0}}, -1, {{0, 0}, {100, 0}, {500, 0}}},
        // The end point stays; the vertex before it goes.
        {"Ende", {{0, 0}, {1000, 0}, {1020, 0}, {1040, 0}}, -1, {{0, 0}, {1040, 0}}},
        {"Sperre", {{0, 0}, {30, 0}, {60, 0}, {500, 0}}, 1, {{0, 0}, {30, 0}, {500, 0}}},
        {"drei Punkte", {{0, 0}, {10, 0}, {500, 0}}, -1, {{0, 0}, {500, 0}}},
        {"geschlossen klein", {{0, 0}, {10, 0}, {0, 0}}, -1, {{0, 0}, {10, 0}, {0, 0}}},
        // The closing vertex never goes: the path stays closed.
        {"geschlossen", {{0, 0}, {1000, 0}, {1000, 1000}, {20, 0}, {0, 0}}, -1,
         {{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}}},
        {"geschlossen dicht", {{0, 0}, {10, 0}, {20, 0}, {10, 10}, {0, 0}}, -1, {{0, 0}, {0, 0}}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = TestPfad(f.punkte, 1000, 0);
        p->Init();
        // A vertex with AuflSperre stays however close it lies, so {30, 0} is kept while {60, 0},
        // 30 beyond it, still goes.
        if (f.sperre >= 0)
            Obj(p->CVec[static_cast<size_t>(f.sperre)]).AuflSperre = 1;
        p->AufloesungReduzieren(50);
        EXPECT_EQ(VecPunkte(*p), f.ergebnis);
    }
}

// LinienTeilen divides each line longer than Einst.MxL millimetres into the fewest parts that fit.
// At a limit of 10000, a line of 25000 becomes three parts and 10001 becomes two, while exactly
// 10000 stays whole.
TEST(Aufloesung, LinienTeilen)
{
    struct Fall
    {
        std::vector<PosStruct> punkte;
        std::vector<PosStruct> ergebnis;
    };
    const std::vector<Fall> faelle = {
        {{{0, 0}, {25000, 0}}, {{0, 0}, {8332, 0}, {16665, 0}, {25000, 0}}},
        {{{0, 0}, {30000, 0}}, {{0, 0}, {10000, 0}, {20000, 0}, {30000, 0}}},
        {{{0, 0}, {10001, 0}}, {{0, 0}, {4999, 0}, {10001, 0}}},
        {{{0, 0}, {10000, 0}}, {{0, 0}, {10000, 0}}},
        {{{0, 0}, {20001, 0}, {20001, 15000}},
         {{0, 0}, {6667, 0}, {13334, 0}, {20001, 0}, {20001, 7500}, {20001, 15000}}},
    };
    // Einst is shared by all tests, so the old limit is put back at the end.
    const int32_t alt = Einst.MxL;
    Einst.MxL = 10;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.punkte.back().X);
        // The changed flag is cleared first, so the check below sees only what this run set.
        PrjGeaendert(false);
        auto p = TestPfad(f.punkte, 1000, 0);
        p->Init();
        p->LinienTeilen();
        EXPECT_EQ(VecPunkte(*p), f.ergebnis);
        const bool geteilt = f.ergebnis.size() > f.punkte.size();
        EXPECT_EQ(PrjGeaendert(), geteilt);
        if (geteilt) {
            // After dividing, LastLin names the line before the last vertex and CFB1 holds one
            // entry per line.
            EXPECT_EQ(p->LastLin, p->LastVec() - 1);
            EXPECT_EQ(p->CFB1.size(), f.ergebnis.size() - 1);
        }
        p->LinienTeilen();
        EXPECT_EQ(VecPunkte(*p), f.ergebnis); // a second run finds nothing to divide
    }
    Einst.MxL = alt;
    PrjGeaendert(false);
}
