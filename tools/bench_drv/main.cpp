// Moves per second through the real serial code to the controller simulator
// on a pseudo-terminal, which finishes every move at once.

#include "common/Warten.h"
#include "common/Zahl.h"
#include "machine/ClassCncNorlu.h"
#include "machine/MaschZustand.h"
#include "platform/SerialLinkQt.h"
#include "support/ControllerSimulator.h"

#include <QCoreApplication>

#include <benchmark/benchmark.h>

namespace {

struct Aufbau
{
    ControllerSimulator Sim;
    std::shared_ptr<ClassCncNorlu> Treiber;

    static ControllerSimulator::Optionen Sofort()
    {
        ControllerSimulator::Optionen o;
        o.ZeitFaktor = 0;
        o.PositionMelden = false;
        return o;
    }

    Aufbau() : Sim(Sofort())
    {
        if (!Sim.Starten())
            return;
        auto link = std::make_shared<SerialLinkQt>();
        if (!link->Oeffnen(Sim.PtyPfad()))
            return;
        Seriell = link;
        Treiber = std::make_shared<ClassCncNorlu>();
        Drv = Treiber;
        Treiber->Vorschub(20000, 5000);
    }

    ~Aufbau()
    {
        Drv.reset();
        Treiber.reset();
        if (Seriell)
            Seriell->Schliessen();
        Seriell.reset();
        Sim.Stoppen();
    }

    // Skips the benchmark when no pseudo-terminal could be opened.
    bool Bereit(benchmark::State &state) const
    {
        if (Treiber && Seriell && Seriell->IstOffen())
            return true;
        state.SkipWithError("no pseudo-terminal");
        return false;
    }
};

// The milling run's flow: two moves without waiting, then on when both are acknowledged.
void BM_ZweiMoveOhneWarten(benchmark::State &state)
{
    Aufbau a;
    if (!a.Bereit(state))
        return;
    int32_t x = 0;
    for (auto _ : state) {
        x = x == 0 ? 1000 : 0;
        a.Treiber->Pos(x, 500, KeinWert, 0, true);
        a.Treiber->Pos(x, 1500, KeinWert, 0, true);
        if (!WartenBis([] { return OffeneAntworten < 1; }, 1000)) {
            state.SkipWithError("acknowledgement lost");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations() * 2);
}
BENCHMARK(BM_ZweiMoveOhneWarten)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Positioning and jogging: one move, waiting for its acknowledgement.
void BM_MoveMitWarten(benchmark::State &state)
{
    Aufbau a;
    if (!a.Bereit(state))
        return;
    int32_t x = 0;
    for (auto _ : state) {
        x = x == 0 ? 1000 : 0;
        if (!a.Treiber->Pos(x, KeinWert, KeinWert, 1, false)) {
            state.SkipWithError("move refused");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MoveMitWarten)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
