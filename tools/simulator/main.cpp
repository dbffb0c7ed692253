// Runs the controller simulator on a pseudo-terminal until Ctrl+C, announced
// to the program's port menu as ttyNorluSim0 (or the next free number).
//   norlu_simulator [--zeitfaktor F] [--keepalive MS] [--spindel-stumm]
// The spindle reports running at once and its speed reached after a run-up,
// as a real spindle's inputs do; --spindel-stumm leaves both inputs silent.

#include "platform/SimulatorGeraet.h"
#include "support/ControllerSimulator.h"

#include <QCoreApplication>
#include <QStringList>

#include <atomic>
#include <csignal>
#include <cstdio>
#include <thread>

namespace {
std::atomic<bool> g_Ende{false};
void Signal(int)
{
    g_Ende = true;
}
} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    ControllerSimulator::Optionen o;
    o.SpindelEingaenge = true;
    o.HochlaufMs = 1500;
    const QStringList args = app.arguments();
    for (int i = 1; i < args.size(); ++i) {
        if (args[i] == "--zeitfaktor" && i + 1 < args.size())
            o.ZeitFaktor = args[++i].toDouble();
        else if (args[i] == "--keepalive" && i + 1 < args.size())
            o.KeepAliveMs = args[++i].toInt();
        else if (args[i] == "--spindel-stumm")
            o.SpindelEingaenge = false;
    }
    // The program lists nothing from a folder that others could change, so a
    // simulator that cannot announce itself there ends instead of waiting unseen.
    QString grund;
    if (SimulatorOrdnerPruefen(true, &grund).isEmpty()) {
        std::fprintf(stderr, "norlu_simulator: %s\n", grund.toLocal8Bit().constData());
        return 1;
    }
    ControllerSimulator sim(o);
    if (!sim.Starten()) {
        std::fprintf(stderr, "no pseudo-terminal available\n");
        return 1;
    }
    if (sim.Ankuendigen())
        std::printf("%s -> %s\n", sim.GeraeteName().toLocal8Bit().constData(),
                    sim.PtyPfad().toLocal8Bit().constData());
    else
        std::printf("%s (not announced in %s)\n", sim.PtyPfad().toLocal8Bit().constData(),
                    SimulatorOrdner().toLocal8Bit().constData());
    std::fflush(stdout);
    std::signal(SIGINT, Signal);
    std::signal(SIGTERM, Signal);
    int gezeigt = 0;
    while (!g_Ende) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        const QStringList z = sim.Zeilen();
        for (; gezeigt < z.size(); ++gezeigt)
            std::printf("> %s\n", z[gezeigt].toLatin1().constData());
        std::fflush(stdout);
    }
    sim.Stoppen();
    return 0;
}
