// Time and raster memory of one pocket calculation: a 300 mm x 200 mm outline
// with rounded corners and 20 islands (circles and stars), cleared with a 3 mm
// cutter (meander tracks, joined and ordered) and with a laser of 0.2 mm point
// size (row strokes). The island rasters are dropped before every run, so each
// run rasterises everything.

#include "KonturGenerator.h"
#include "TascheFixture.h"

#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/project/ClassPrj.h"

#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

namespace {

std::vector<PosStruct> Umriss()
{
    // A rectangle whose corners are quarter circles of 20 mm, given as short lines.
    std::vector<PosStruct> p;
    const double pi = std::acos(-1.0);
    const struct
    {
        double cx, cy, w0;
    } ecken[] = {{280000, 20000, -pi / 2}, {280000, 180000, 0}, {20000, 180000, pi / 2}, {20000, 20000, pi}};
    for (const auto &e : ecken)
        for (int i = 0; i <= 9; ++i) {
            const double w = e.w0 + pi / 2 * i / 9;
            p.push_back({static_cast<int32_t>(std::lround(e.cx + 20000 * std::cos(w))),
                         static_cast<int32_t>(std::lround(e.cy + 20000 * std::sin(w)))});
        }
    p.push_back(p.front());
    return p;
}

void Tasche(benchmark::State &state, int32_t typ, int32_t fraeserRadius = 1500)
{
    auto alt = AktMasch;
    AktMasch = std::make_shared<ClassMaschine>(0);
    AktMasch->CMotLaser = std::make_shared<ClassMotor>(2);
    AktMasch->CMotLaser->LaserPoint = {200, 200};
    const int32_t radius = typ == 6 ? 100 : fraeserRadius;

    const auto altPrj = AktPrj;
    AktPrj = std::make_shared<ClassPrj>();
    TaschePfadListe &pfade = AktPrj->ClsPfad;
    auto tasche = GeschlossenerPfad(Umriss(), radius, true, 1, typ);
    tasche->Tasche = 2;
    pfade.push_back(tasche);
    std::mt19937 zufall(20);
    for (int i = 0; i < 20; ++i) {
        KonturParameter k;
        k.radius = 14000;
        k.konvex = i % 2 == 0;
        k.eckenMin = i % 2 == 0 ? 24 : 5;
        k.eckenMax = i % 2 == 0 ? 24 : 9;
        k.bogenAnteil = 0.5;
        const int32_t mx = 37500 + 75000 * (i % 4);
        const int32_t my = 20000 + 40000 * (i / 4);
        pfade.push_back(GeschlossenerPfad(ZufallsKontur(zufall, k, mx, my), radius, false, i + 2, typ));
    }

    size_t bytes = 0;
    size_t bahnen = 0;
    for (auto _ : state) {
        for (size_t i = 1; i < pfade.size(); ++i)
            pfade[i]->CMatrix.reset();
        tasche->BerechneTascheFraesbahn();
        // Every raster made is still alive at the end: the pocket's, its path's and the islands'.
        bytes = tasche->CTasche->TascheMatrix.Bytes();
        for (const auto &p : pfade)
            if (p->CMatrix)
                bytes += p->CMatrix->PfadMatrix.Bytes();
        bahnen = tasche->CTasche->CFrsBahn.size();
        benchmark::DoNotOptimize(bahnen);
    }
    state.counters["raster_MB"] = static_cast<double>(bytes) / (1024.0 * 1024.0);
    state.counters["zellen"] = static_cast<double>(tasche->CTasche->MaxCol + 1) * (tasche->CTasche->MaxRow + 1);
    state.counters["bahnen"] = static_cast<double>(bahnen);
    AktPrj = altPrj;
    AktMasch = alt;
}

void BM_TascheFraeser3mm(benchmark::State &state)
{
    Tasche(state, 1);
}
void BM_TascheLaser02mm(benchmark::State &state)
{
    Tasche(state, 6);
}

// A fine cutter gives many short tracks for the joining steps.
void BM_TascheFraeser03mm(benchmark::State &state)
{
    Tasche(state, 1, 150);
}

BENCHMARK(BM_TascheFraeser3mm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TascheLaser02mm)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_TascheFraeser03mm)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
