// Runs the controller simulator on a pseudo-terminal until Ctrl+C.
//   norlu_simulator [--zeitfaktor F] [--keepalive MS]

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
    const QStringList args = app.arguments();
    for (int i = 1; i + 1 < args.size(); ++i) {
        if (args[i] == "--zeitfaktor")
            o.ZeitFaktor = args[i + 1].toDouble();
        else if (args[i] == "--keepalive")
            o.KeepAliveMs = args[i + 1].toInt();
    }
    ControllerSimulator sim(o);
    if (!sim.Starten()) {
        std::fprintf(stderr, "no pseudo-terminal available\n");
        return 1;
    }
    std::printf("%s\n", sim.PtyPfad().toLocal8Bit().constData());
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
