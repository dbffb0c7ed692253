// Streams a job of N positions (default 50,000) through the real milling run
// to the controller simulator at 115,200 baud 8N2 (11 bits a byte, both ways),
// and reports:
// - the line rate as a share of what this protocol allows on the wire: each
//   pair of positions goes out only after every reply is in, so a pair costs
//   its own bytes plus its second reply ("&" CR LF) crossing back;
// - the raw wire rate: the program's bytes against the wire's capacity;
// - CPU time of the user-interface thread per position.
//
// Usage: bench_run [positions]

#include "app/Pfade.h"
#include "common/Warten.h"
#include "machine/ClassCncNorlu.h"
#include "machine/ClassFrsCode.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "machine/run/Container_Fraesen.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "platform/SerialLinkQt.h"
#include "machine/run/FrsTestProjekt.h"
#include "support/ControllerSimulator.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include <cstdio>
#include <ctime>

namespace {

constexpr int Baud = 115200;
constexpr double BitsProByte = 11.0;

double ThreadCpuSekunden()
{
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return t.tv_sec + t.tv_nsec * 1e-9;
}

bool Pumpen(const std::function<bool()> &bis, int ms)
{
    QElapsedTimer t;
    t.start();
    while (!bis()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents();
    }
    return true;
}

// One path whose finishing list zigzags over a 200 x 100 mm field.
void ProjektEinrichten(int n)
{
    AktPrj = std::make_shared<ClassPrj>();
    AktPrj->GroesseZ = 10000;
    auto p = std::make_shared<ClassPfad>();
    p->WkzNr(3);
    for (int i = 0; i < n; ++i) {
        const int32_t x = 10000 + (i % 2000) * 97;
        const int32_t y = 10000 + (i / 2000) * 3100 + (i % 3) * 11;
        p->ClsFrsBahnSchlicht->SetPos(x, y, -1000, 0);
    }
    AktPrj->ClsPfad.push_back(p);
    AktPrj->WkzBereichErmitteln();
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int n = argc > 1 ? std::max(2, atoi(argv[1])) : 50000;

    QTemporaryDir tmp;
    PfadDat = tmp.path() + "/";
    ControllerSimulator::Optionen o;
    o.Baud = Baud;
    o.ZeitFaktor = 0; // the machine keeps up; the wire is what is measured
    o.PositionMelden = false;
    o.KeepAliveMs = 300;
    o.SpindelEingaenge = true;
    o.HochlaufMs = 50;
    ControllerSimulator sim(o);
    if (!sim.Starten()) {
        std::fprintf(stderr, "no pseudo-terminal\n");
        return 1;
    }
    SequenzenAnmelden();
    FrsMaschineUndWerkzeug();
    AktMasch->StartFrsMit = 2; // external start: the run goes on by itself
    AktMasch->ComName = sim.PtyPfad();
    Seriell = std::make_shared<SerialLinkQt>();
    auto treiber = std::make_shared<ClassCncNorlu>();
    Drv = treiber;
    treiber->VerbindungTesten();
    if (!Verbunden) {
        std::fprintf(stderr, "no connection to the simulator\n");
        return 1;
    }
    ProjektEinrichten(n);
    auto *fraesen = new Container_Fraesen;
    ContFraesen = fraesen;
    fraesen->HakenInstallieren();
    fraesen->SpracheEinstellen();
    fraesen->Init();
    fraesen->FrsModus(enFrsMod::Alles);
    fraesen->Auswahl[0].CwbVon = 0;
    fraesen->Auswahl[0].CwbBis = fraesen->LastBereich();
    fraesen->FraesenWkzBereich();
    fraesen->FrsModus(enFrsMod::WkzWechsel);

    if (!Pumpen([] { return FrsPhase == FrsPhasePos; }, 30000)) {
        std::fprintf(stderr, "the run did not start sending\n");
        return 1;
    }
    sim.ProtokollLeeren();
    QElapsedTimer uhr;
    uhr.start();
    const double cpu0 = ThreadCpuSekunden();
    const int grenzeMs = static_cast<int>(n * 30.0 * BitsProByte * 1000.0 / Baud) + 60000;
    if (!Pumpen([] { return FrsPhase == FrsPhaseWarteIdle || FrsPhase == FrsPhaseAus; }, grenzeMs)
        || FrsPhase != FrsPhaseWarteIdle) {
        std::fprintf(stderr, "the list was not sent to its end\n");
        return 1;
    }
    const double sekunden = uhr.nsecsElapsed() * 1e-9;
    const double cpu = ThreadCpuSekunden() - cpu0;

    // Each pair's bytes and its second reply's: what the protocol lets the wire carry.
    QStringList zeilen;
    for (const QString &z : sim.Zeilen())
        if (z.startsWith('%'))
            zeilen << z;
    const QByteArray antwort = "&\r\n";
    int64_t programmBytes = 0;
    int64_t grenzBytes = 0;
    for (qsizetype i = 0; i < zeilen.size(); i += 2) {
        int64_t paar = zeilen.at(i).size() + 1;
        if (i + 1 < zeilen.size())
            paar += zeilen.at(i + 1).size() + 1;
        programmBytes += paar;
        grenzBytes += paar + antwort.size();
    }
    const double byteSekunden = BitsProByte / Baud;
    const double grenzSekunden = grenzBytes * byteSekunden;
    std::printf("positions sent        %lld of %d\n", static_cast<long long>(zeilen.size()), n);
    std::printf("time                  %.3f s (protocol limit %.3f s)\n", sekunden, grenzSekunden);
    std::printf("line rate             %.2f %% of the protocol's limit\n", 100.0 * grenzSekunden / sekunden);
    std::printf("raw wire rate         %.2f %% (%.0f of %.0f bytes/s from the program)\n",
                100.0 * programmBytes * byteSekunden / sekunden, programmBytes / sekunden, 1.0 / byteSekunden);
    std::printf("CPU per position      %.2f us (user-interface thread)\n", 1e6 * cpu / std::max<qsizetype>(zeilen.size(), 1));

    fraesen->LaufStoppen();
    delete fraesen;
    Drv.reset();
    treiber.reset();
    if (Seriell)
        Seriell->Schliessen();
    Seriell.reset();
    sim.Stoppen();
    return 0;
}
