// Time of the main window's start-up sequence: folders, fonts, panels,
// settings, machine, driver, tools, the command line, the fixture project
// loaded, its preview drawn and the file page shown. Writing the program tree
// and closing the window are not timed.

#include "platform/Schriften.h"
#include "support/GlobaleZuruecksetzen.h"
#include "support/NorluFenster.h"
#include "support/ScriptDialoge.h"

#include <QApplication>
#include <benchmark/benchmark.h>

namespace {

void Start(benchmark::State &state)
{
    for (auto _ : state) {
        state.PauseTiming();
        {
            NorluFenster::Vorgaben v;
            v.Starten = false;
            NorluFenster f(v);
            state.ResumeTiming();
            f.Starten();
            state.PauseTiming();
        }
        GlobaleZuruecksetzen();
        state.ResumeTiming();
    }
}
BENCHMARK(Start)->Unit(benchmark::kMillisecond)->Iterations(10);

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    SchriftenErsetzen();
    ScriptDialoge skript;
    DialogeSetzen(&skript);
    GlobaleZuruecksetzen();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    DialogeSetzen(nullptr);
    return 0;
}
