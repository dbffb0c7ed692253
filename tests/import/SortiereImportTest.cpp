/*
 * Tests SortiereImport, which joins open pieces of the same import colour whose ends lie closer
 * than Einst.FRa and then closes paths whose own ends meet. SortiereImportWoertlich carries out
 * the same rules as a plain walk over all pairs in list order, using the path's DrehePfad and the
 * group's VerschmelzePfade. It serves as the reference for a randomized comparison. Table cases
 * give the exact expected vertices and path types, and two more tests pin the order in which pairs
 * are taken.
 */
#include "import/ImportSortieren.h"

#include "ImportFixture.h"
#include "common/Arithmetik.h"
#include "model/ClassLinie.h"

#include <QRandomGenerator>

namespace {

class JoinTest : public ImportTest
{
};

// The joining and closing as a walk over every pair in list order, through the
// path's own reversal and the group's merge: what the indexed version must match.
void SortiereImportWoertlich()
{
    auto &liste = AktPrj->ClsPfad;
    // Once index i found no partner, later rescans start there instead of at 0.
    int32_t neustart = 0;
    for (;;) {
        bool gefunden = false;
        int32_t i = neustart, j = 0;
        for (; i < AktPrj->LastPfad(); ++i) {
            ClassPfad &p1 = *liste[static_cast<size_t>(i)];
            // Only open paths (type 0) take part, and only with later paths of the same colour.
            if (p1.PfadTyp == 0) {
                for (j = i + 1; j <= AktPrj->LastPfad(); ++j) {
                    ClassPfad &p2 = *liste[static_cast<size_t>(j)];
                    if (p2.PfadTyp != 0 || p2.ImpFarbNr != p1.ImpFarbNr)
                        continue;
                    const ClassVector &a1 = *p1.CVec.front(), &e1 = *p1.CVec.back();
                    const ClassVector &a2 = *p2.CVec.front(), &e2 = *p2.CVec.back();
                    // The nearest of the four end pairings is chosen: 0 is end to start, 1 end to
                    // end, 2 start to end, 3 start to start. A later pairing wins only when
                    // strictly closer.
                    int32_t best = AbstandPos(e1, a2), paar = 0;
                    if (AbstandPos(e1, e2) < best) {
                        best = AbstandPos(e1, e2);
                        paar = 1;
                    }
                    if (AbstandPos(a1, e2) < best) {
                        best = AbstandPos(a1, e2);
                        paar = 2;
                    }
                    if (AbstandPos(a1, a2) < best) {
                        best = AbstandPos(a1, a2);
                        paar = 3;
                    }
                    // The gap must be strictly below FRa, so the table's gap of exactly the snap
                    // radius stays apart.
                    if (best < Einst.FRa) {
                        // The reversals turn every pairing into end of p1 meeting start of p2:
                        // pairing 1 reverses p2, pairing 3 reverses p1, and pairing 2 reverses
                        // both.
                        if (paar == 1 || paar == 2)
                            p2.DrehePfad();
                        if (paar == 2 || paar == 3)
                            p1.DrehePfad();
                        gefunden = true;
                        break;
                    }
                }
            }
            if (gefunden)
                break;
            neustart = i;
        }
        if (!gefunden)
            break;
        // Path j is merged into path i, and the search begins again because the longer path may
        // now meet others.
        AktGrp->VerschmelzePfade(i, j);
    }
    for (const auto &p : liste) {
        // Closing needs at least four vertices (LastVec of 3 or more), so a three-vertex path is
        // never closed.
        if (p->LastVec() < 3)
            continue;
        ClassVector &a = *p->CVec.front(), &e = *p->CVec.back();
        // Ends within 1 of each other are snapped so that the last vertex equals the first.
        if (AbstandPos(a, e) <= 1) {
            e.X = a.X;
            e.Y = a.Y;
            p->PfadTyp = 1;
        } else if (SortFang(a, e)) {
            ClassLinie l1, l2;
            l1.LinieErstellen(a, *p->CVec[1]);
            l2.LinieErstellen(*p->CVec[static_cast<size_t>(p->LastVec() - 1)], e);
            // The cross product of the two segment directions is zero for parallel segments. In
            // that case the point from Schnittpunkt is used without the distance check.
            const int64_t den = int64_t{l1.E.X - l1.A.X} * (l2.E.Y - l2.A.Y) - int64_t{l2.E.X - l2.A.X} * (l1.E.Y - l1.A.Y);
            l1.Schnittpunkt(l2);
            ClassVector ecke;
            ecke.X = l1.E.X;
            ecke.Y = l1.E.Y;
            // A corner more than two snap radii from an end is refused.
            if (den != 0 && (AbstandPos(ecke, a) > 2 * Einst.FRa || AbstandPos(ecke, e) > 2 * Einst.FRa))
                ecke = a;
            const int32_t x = ecke.X, y = ecke.Y;
            a.X = e.X = x;
            a.Y = e.Y = y;
            p->PfadTyp = 1;
        }
    }
}

// Each case lists the pieces, their colours, the expected paths afterwards, and their types.
struct Fall
{
    const char *Name;
    std::vector<Punkte> Vorher;
    std::vector<int32_t> Farben;
    std::vector<Punkte> Nachher;
    std::vector<int32_t> Typen;
};

} // namespace

TEST_F(JoinTest, PiecesJoinAndCloseAsTheirEndsMeet)
{
    const Fall faelle[] = {
        {"a ends 60 from the start of b", {{{0, 0}, {1000, 0}}, {{1060, 0}, {2000, 0}}}, {1, 1},
         {{{0, 0}, {1000, 0}, {2000, 0}}}, {0}},
        {"different colours stay apart", {{{0, 0}, {1000, 0}}, {{1060, 0}, {2000, 0}}}, {1, 2},
         {{{0, 0}, {1000, 0}}, {{1060, 0}, {2000, 0}}}, {0, 0}},
        {"a gap of exactly the snap radius stays", {{{0, 0}, {1000, 0}}, {{1100, 0}, {2000, 0}}}, {1, 1},
         {{{0, 0}, {1000, 0}}, {{1100, 0}, {2000, 0}}}, {0, 0}},
        {"end to end: the second is reversed", {{{0, 0}, {1000, 0}}, {{2000, 0}, {1000, 0}}}, {0, 0},
         {{{0, 0}, {1000, 0}, {2000, 0}}}, {0}},
        {"start to end: both reversed", {{{1000, 0}, {2000, 0}}, {{0, 5000}, {1000, 0}}}, {0, 0},
         {{{2000, 0}, {1000, 0}, {0, 5000}}}, {0}},
        {"B-C, A-B, C-D become A-B-C-D",
         {{{1000, 0}, {2000, 0}}, {{0, 0}, {1000, 0}}, {{2000, 0}, {3000, 0}}}, {0, 0, 0},
         {{{0, 0}, {1000, 0}, {2000, 0}, {3000, 0}}}, {0}},
        {"ends a thousandth apart close exactly", {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1}}}, {0},
         {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}}}, {1}},
        {"a diagonal gap of the radius closes at the corner",
         {{{0, 0}, {10000, 0}, {10000, 10000}, {100, 10000}, {100, 100}}}, {0},
         {{{100, 0}, {10000, 0}, {10000, 10000}, {100, 10000}, {100, 0}}}, {1}},
        {"three vertices are never closed", {{{0, 0}, {1000, 0}, {50, 50}}}, {0},
         {{{0, 0}, {1000, 0}, {50, 50}}}, {0}},
        {"parallel end segments: both ends go to the second vertex",
         {{{0, 0}, {10000, 0}, {10000, 5000}, {-5000, 60}, {50, 60}}}, {0},
         {{{10000, 0}, {10000, 0}, {10000, 5000}, {-5000, 60}, {10000, 0}}}, {1}},
        {"nearly parallel: the far corner is refused, the first vertex serves",
         {{{0, 0}, {100000, 1}, {100000, 5000}, {-100000, 50}, {50, 50}}}, {0},
         {{{0, 0}, {100000, 1}, {100000, 5000}, {-100000, 50}, {0, 0}}}, {1}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        SetUp();
        for (size_t i = 0; i < f.Vorher.size(); ++i)
            Pfad(f.Vorher[i], f.Farben[i]);
        SortiereImport();
        ASSERT_EQ(Anzahl(), static_cast<int32_t>(f.Nachher.size()));
        for (int32_t i = 0; i < Anzahl(); ++i) {
            EXPECT_EQ(Ecken(i), f.Nachher[static_cast<size_t>(i)]);
            EXPECT_EQ(Nr(i).PfadTyp, f.Typen[static_cast<size_t>(i)]);
        }
        TearDown();
    }
}

// The closed square and the point touch the open piece at (0, 0) and (1000, 1000), yet no path may
// join.
TEST_F(JoinTest, ClosedPathsAndPointsAreNeverJoined)
{
    Pfad({{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}})->PfadTyp = 1;
    Pfad({{1000, 1000}})->PfadTyp = 2;
    Pfad({{0, 0}, {-1000, 0}});
    SortiereImport();
    EXPECT_EQ(Anzahl(), 3);
}

TEST_F(JoinTest, TheFirstQualifyingPairInListOrderIsJoined)
{
    Pfad({{0, 0}, {1000, 0}});
    Pfad({{5000, 5000}, {6000, 5000}});
    Pfad({{1000, 0}, {1000, 2000}});  // qualifies first
    Pfad({{1050, 0}, {1050, -2000}}); // would too, but the extended path no longer meets it
    SortiereImport();
    ASSERT_EQ(Anzahl(), 3);
    EXPECT_EQ(Ecken(0), (Punkte{{0, 0}, {1000, 0}, {1000, 2000}}));
    EXPECT_EQ(Ecken(2), (Punkte{{1050, 0}, {1050, -2000}}));
}

// The joining looks only near a path's ends and reverses lazily; it must give
// what the walk over all pairs with the path's own operations gives.
TEST_F(JoinTest, IndexedJoiningMatchesTheWalkOverAllPairs)
{
    // A fixed seed gives 40 rounds, each with its own FRa between 20 and 219. The coordinates
    // cluster within 150 of multiples of 1000, so ends often fall within the radius.
    QRandomGenerator zufall(1808);
    size_t stuecke = 0, pfade = 0, geschlossen = 0;
    for (int runde = 0; runde < 40; ++runde) {
        const int32_t fang = 20 + static_cast<int32_t>(zufall.bounded(200));
        std::vector<Punkte> teile;
        std::vector<int32_t> farben;
        const int n = 30 + static_cast<int>(zufall.bounded(120));
        for (int k = 0; k < n; ++k) {
            auto koord = [&] {
                return static_cast<int32_t>(zufall.bounded(6)) * 1000 + static_cast<int32_t>(zufall.bounded(150));
            };
            Punkte t;
            const int m = 1 + static_cast<int>(zufall.bounded(4));
            for (int v = 0; v < m; ++v)
                t.push_back({koord(), koord()});
            if (zufall.bounded(6) == 0)
                t.push_back(t.front()); // coinciding ends: a reversal makes the path closed
            teile.push_back(t);
            farben.push_back(static_cast<int32_t>(zufall.bounded(2)));
        }
        // Runs one sorter on a fresh project with the same pieces, colours and FRa, and returns
        // each path's vertices and type in list order.
        auto ergebnis = [&](void (*sortieren)()) {
            SetUp();
            Einst.FRa = fang;
            for (size_t k = 0; k < teile.size(); ++k)
                Pfad(teile[k], farben[k]);
            sortieren();
            std::vector<std::pair<Punkte, int32_t>> r;
            for (int32_t i = 0; i < Anzahl(); ++i)
                r.emplace_back(Ecken(i), Nr(i).PfadTyp);
            TearDown();
            return r;
        };
        const auto woertlich = ergebnis(SortiereImportWoertlich);
        const auto schnell = ergebnis(SortiereImport);
        ASSERT_EQ(schnell.size(), woertlich.size()) << "round " << runde;
        stuecke += teile.size();
        pfade += woertlich.size();
        for (const auto &w : woertlich)
            geschlossen += w.second == 1;
        for (size_t i = 0; i < woertlich.size(); ++i) {
            EXPECT_EQ(schnell[i].first, woertlich[i].first) << "round " << runde << " path " << i;
            EXPECT_EQ(schnell[i].second, woertlich[i].second) << "round " << runde << " path " << i;
        }
    }
    // The input must have joined and closed a good part, or the comparison shows little.
    EXPECT_LT(pfade * 3, stuecke * 2);
    // At least 21 closed paths over all rounds are required, so the closing step is exercised as
    // well.
    EXPECT_GT(geschlossen, 20u);
}
