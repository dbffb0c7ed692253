// Contours per second of the tool-path calculation: 10,000 contours of lines
// and arcs, milled on both sides with corners, a finishing allowance and three
// depth passes, each turned into its position lists.

#include "KonturGenerator.h"

#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/tools/ClassWkz.h"
#include "toolpath/PosGCodeStruct.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <random>
#include <vector>

namespace {

constexpr int32_t AnzahlKonturen = 10000;

// Sets up tool 1 in the global WkzListe and builds the contours from a fixed seed, so every run
// mills the same geometry. The index decides each property: convex on even contours, open on every
// fourth, clockwise on every third, WkzFrsPos alternating between 1 and -1, and rounding of 2000
// on every fifth.
std::vector<std::shared_ptr<ClassPfad>> Projekt()
{
    ClassWkz &w = *WkzListe[1];
    w.mWkzTyp = 1;
    w.Radius = 1500;
    w.VorgTiefe = 6000;
    w.VorgAbstechen = 2000;

    std::mt19937 zufall(4711);
    std::vector<std::shared_ptr<ClassPfad>> pfade;
    pfade.reserve(AnzahlKonturen);
    for (int32_t i = 0; i < AnzahlKonturen; ++i) {
        KonturParameter k;
        k.radius = 20000;
        k.konvex = i % 2 == 0;
        k.geschlossen = i % 4 != 3;
        k.gegenUhr = i % 3 != 0;
        // Contours lie on a grid of 100 per row, 50,000 units apart.
        const auto punkte = ZufallsKontur(zufall, k, (i % 100) * 50000, (i / 100) * 50000);
        auto p = std::make_shared<ClassPfad>();
        p->WkzNr(1);
        p->WkzFrsPos = i % 2 == 0 ? 1 : -1;
        p->mWkzSchlichtXY = 300;
        p->mWkzEckeInnen = 1;
        p->mWkzEckeAbrunden = i % 5 == 0 ? 2000 : 0;
        p->mWkzBuendig = 1;
        for (const auto &q : punkte) {
            auto v = std::make_shared<ClassVector>();
            v->X = q.X;
            v->Y = q.Y;
            p->CVec.push_back(v);
        }
        // Every seventh contour marks its second vertex with Perfor.
        if (i % 7 == 0)
            p->CVec[1]->Perfor = 1;
        pfade.push_back(std::move(p));
    }
    return pfade;
}

void BM_KonturBahnen(benchmark::State &state)
{
    auto pfade = Projekt();
    std::vector<PosGCodeStruct> schlicht;
    std::vector<PosGCodeStruct> schrupp;
    int64_t positionen = 0;
    for (auto _ : state) {
        for (auto &p : pfade) {
            p->BerechneFrsBahn();
            p->AbstechTabBerechnen();
            // Both lists are rebuilt for each contour, then counted once per pass in AbstechTiefen
            // from index 1 on. Every pass but the last counts the roughing list, the last counts
            // the finishing list. With four entries, passes 1 and 2 count schrupp and pass 3
            // counts schlicht.
            p->KonvFrsb2Pos(1, schlicht, true, 4500, 4000);
            p->KonvFrsb2Pos(2, schrupp, true, 4500, 4000);
            // Every pass walks its list once.
            for (size_t pass = 1; pass < AbstechTiefen.size(); ++pass)
                positionen += static_cast<int64_t>(pass + 1 < AbstechTiefen.size() ? schrupp.size()
                                                                                      : schlicht.size());
        }
        // Keeps the count in use, so the work that feeds it is not dropped.
        benchmark::DoNotOptimize(positionen);
    }
    state.SetItemsProcessed(state.iterations() * AnzahlKonturen);
    // Reported as a rate, so the counter reads in contours per second of measured time.
    state.counters["contours/s"] =
        benchmark::Counter(static_cast<double>(state.iterations() * AnzahlKonturen),
                           benchmark::Counter::kIsRate);
}

} // namespace

BENCHMARK(BM_KonturBahnen)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
