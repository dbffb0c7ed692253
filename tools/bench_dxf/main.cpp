// Times the DXF import on a drawing of 100,000 LINE and ARC entities: 10,000
// outlines of four lines and four corner arcs, each drawn in shuffled order so
// that the chaining and the joining have work to do, and 20,000 loose lines.
// Reports MB/s and entities/s of the reader alone, of the whole import (clean-
// up, tool paths) and of Debian's dxflib reading the same file.

#include "import/DxfImport.h"
#include "import/ImportErgebnis.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassMaschine.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>

#include <dl_creationadapter.h>
#include <dl_dxf.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>

namespace {

// 10,000 outlines of eight entities plus 20,000 lines make 100,000 entities. This is the count
// behind the entities/s figures.
constexpr int Umrisse = 10000;
constexpr int LosStuecke = 20000;
constexpr int Entitaeten = Umrisse * 8 + LosStuecke;

QByteArray Zeichnung()
{
    // The fixed seed makes the file the same on every run.
    std::mt19937 zufall(18);
    QByteArray d = "0\nSECTION\n2\nENTITIES\n";
    auto zahl = [](double v) { return QByteArray::number(v, 'f', 3); };
    auto linie = [&](int farbe, double x1, double y1, double x2, double y2) {
        // These are the DXF group codes: 0 is the entity type, 8 the layer, 62 the colour, 10/20
        // the start point and 11/21 the end point. For arcs, 40 is the radius and 50/51 the start
        // and end angles in degrees.
        d += "0\nLINE\n8\n0\n62\n" + QByteArray::number(farbe) + "\n10\n" + zahl(x1) + "\n20\n" + zahl(y1)
             + "\n11\n" + zahl(x2) + "\n21\n" + zahl(y2) + "\n";
    };
    auto bogen = [&](int farbe, double cx, double cy, double r, double a, double e) {
        d += "0\nARC\n8\n0\n62\n" + QByteArray::number(farbe) + "\n10\n" + zahl(cx) + "\n20\n" + zahl(cy)
             + "\n40\n" + zahl(r) + "\n50\n" + zahl(a) + "\n51\n" + zahl(e) + "\n";
    };
    // The list is refilled for each outline. Each piece captures its corner values by copy and the
    // writers by reference, and the pieces are run before the next outline overwrites them.
    std::vector<std::function<void()>> teile;
    for (int k = 0; k < Umrisse; ++k) {
        // 100 outlines per row, 12 by 8 mm with corners of 2 mm, 15 mm apart.
        const double x = (k % 100) * 15.0, y = (k / 100) * 10.0, r = 2;
        const int f = 1 + k % 7;
        teile = {[&, x, y, f] { linie(f, x + r, y, x + 12 - r, y); },
                 [&, x, y, f] { bogen(f, x + 12 - r, y + r, r, 270, 360); },
                 [&, x, y, f] { linie(f, x + 12, y + 8 - r, x + 12, y + r); },
                 [&, x, y, f] { bogen(f, x + 12 - r, y + 8 - r, r, 0, 90); },
                 [&, x, y, f] { linie(f, x + r, y + 8, x + 12 - r, y + 8); },
                 [&, x, y, f] { bogen(f, x + r, y + 8 - r, r, 90, 180); },
                 [&, x, y, f] { linie(f, x, y + r, x, y + 8 - r); },
                 [&, x, y, f] { bogen(f, x + r, y + r, r, 180, 270); }};
        std::shuffle(teile.begin(), teile.end(), zufall);
        for (auto &t : teile)
            t();
    }
    // The loose lines lie in a band from y 1000 to 1750, above the outlines' rows, which end at y
    // 998. Their ends are up to 3 mm off on each axis.
    std::uniform_real_distribution<double> ort(0, 1500), richtung(-3, 3);
    for (int k = 0; k < LosStuecke; ++k) {
        const double x = ort(zufall), y = 1000 + ort(zufall) / 2;
        linie(8, x, y, x + richtung(zufall), y + richtung(zufall));
    }
    return d + "0\nENDSEC\n0\nEOF\n";
}

struct Zaehler : DL_CreationAdapter
{
    long Linien = 0, Boegen = 0;
    void addLine(const DL_LineData &) override { ++Linien; }
    void addArc(const DL_ArcData &) override { ++Boegen; }
};

// Dividing bytes by 1e3 and by the milliseconds gives megabytes per second.
void Zeile(const char *was, double ms, qsizetype bytes)
{
    std::printf("%-28s %9.1f ms %8.1f MB/s %10.0f entities/s\n", was, ms, bytes / 1e3 / ms,
                Entitaeten / (ms / 1e3));
}

// A fresh project and text before each run keep the second import from adding to the first's
// paths. Only DxfImportDaten is timed. pfade is the path count, or -1 when the import failed.
double Norlu(const QByteArray &d, bool aufraeumen, int &pfade)
{
    AktPrj = std::make_shared<ClassPrj>();
    AktText = std::make_shared<ClassText>();
    QElapsedTimer uhr;
    uhr.start();
    const ImportErgebnis e = DxfImportDaten(d, aufraeumen);
    const double ms = uhr.nsecsElapsed() / 1e6;
    pfade = e.Ok ? AktPrj->LastPfad() + 1 : -1;
    return ms;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    AktMasch = std::make_shared<ClassMaschine>(0);
    const QByteArray d = Zeichnung();
    QTemporaryDir dir;
    const QString datei = dir.path() + "/bench.dxf";
    QFile f(datei);
    // dxflib reads from a file while the importer gets the bytes, so the file must be written in
    // full, or the program ends with 1.
    if (!f.open(QIODevice::WriteOnly) || f.write(d) != d.size())
        return 1;
    f.close();
    std::printf("%d entities, %.1f MB\n", Entitaeten, d.size() / 1e6);

    int pfadeLesen = 0, pfadeImport = 0;
    const double lesen = Norlu(d, false, pfadeLesen);
    // The same bytes again, now with the clean-up.
    const double ganz = Norlu(d, true, pfadeImport);

    Zaehler z;
    DL_Dxf dxf;
    QElapsedTimer uhr;
    uhr.start();
    const bool ok = dxf.in(datei.toStdString(), &z);
    const double fremd = uhr.nsecsElapsed() / 1e6;

    Zeile("reader (raw paths)", lesen, d.size());
    Zeile("whole import", ganz, d.size());
    Zeile("dxflib parse (no geometry)", fremd, d.size());
    std::printf("paths after reading %d, after the clean-up %d; dxflib: %s, %ld lines, %ld arcs\n", pfadeLesen,
                pfadeImport, ok ? "ok" : "failed", z.Linien, z.Boegen);
    return 0;
}
