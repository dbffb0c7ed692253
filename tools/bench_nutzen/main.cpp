// Lays out and draws the copies sheet of a project of 10,000 paths (about
// 100,000 vertices) on 50 copies, and reports:
// - the layout pass alone, and with the panels' refill and the project checks;
// - one full picture of the sheet (every copy's content, spots and handles);
// - drag-overlay frames while a handle is dragged: the first, which draws the
//   held copy once into a picture of its own, and the following ones, which
//   only shift that picture over the sheet.
//
// Usage: bench_nutzen [paths] [vertices per path]

#include "common/ClassCanvas.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzEinteil.h"
#include "model/project/NutzenBogen.h"
#include "model/tools/ClassWkz.h"
#include "panels/copies/Container_NutzEinteil.h"
#include "panels/copies/Container_NutzNullp.h"
#include "panels/copies/Container_NutzReihenf.h"
#include "panels/copies/Container_Nutzen.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QStackedWidget>

#include <cstdio>
#include <cstdlib>

namespace {

// Repeatable pseudo-random numbers.
uint32_t g_Zufall = 12345;
int32_t Zufall(int32_t bis)
{
    g_Zufall = g_Zufall * 1103515245u + 12345u;
    return static_cast<int32_t>((g_Zufall >> 8) % static_cast<uint32_t>(bis));
}

void ProjektBauen(int32_t pfade, int32_t ecken)
{
    WkzListe = WkzListeNeu();
    AktPrj = std::make_shared<ClassPrj>();
    ClassPrj &p = *AktPrj;
    p.GroesseX(100000);
    p.GroesseY(50000);
    for (int32_t i = 0; i < pfade; ++i) {
        auto pfad = p.AddPfad();
        pfad->WkzNr(1);
        int32_t x = Zufall(100000), y = Zufall(50000);
        for (int32_t k = 0; k < ecken; ++k) {
            auto v = std::make_shared<ClassVector>();
            x = std::clamp(x + Zufall(4001) - 2000, 0, 100000);
            y = std::clamp(y + Zufall(4001) - 2000, 0, 50000);
            v->X = x;
            v->Y = y;
            pfad->CVec.push_back(v);
        }
    }
    // 10 x 5 copies, 2 mm apart, 10 mm margins.
    p.GesMat = {10000 + 10 * 102000, 10000 + 5 * 52000};
    p.EckePos = {10000, 10000};
    NutzEinteil.NutzAbstand = {102000, 52000};
    NutzEinteil.PaarOfs = {102000, 0};
}

double Ms(QElapsedTimer &t)
{
    return t.nsecsElapsed() / 1e6;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    const int32_t pfade = argc > 1 ? std::atoi(argv[1]) : 10000;
    const int32_t ecken = argc > 2 ? std::atoi(argv[2]) : 10;
    ProjektBauen(pfade, ecken);

    ClassZeich sicht;
    ZeichNutzen = &sicht;
    AktZeich = &sicht;
    auto *seite = new Container_Nutzen;
    ContNutzen = seite;
    ContNutzEinteil = new Container_NutzEinteil(seite->PageNutzen()->widget(0));
    ContNutzReihenf = new Container_NutzReihenf(seite->PageNutzen()->widget(1));
    ContNutzNullp = new Container_NutzNullp(seite->PageNutzen()->widget(2));
    seite->resize(1200, 800);
    seite->CanvGesMat()->setGeometry(129, 0, 1000, 700);
    sicht.Canvas = seite->CanvGesMat();
    NutzenAnbinden();
    seite->HakenInstallieren();

    QElapsedTimer t;
    t.start();
    NutzBogen.Auslegen();
    const double auslegen = Ms(t);
    t.restart();
    seite->Init();
    const double durchlauf = Ms(t);
    // Shown, the page gives its first field the focus, which would hold the mouse off.
    seite->show();
    QApplication::processEvents();
    FokusLoeschen();
    std::printf("project: %d paths, %d vertices; %zu copies\n", pfade, pfade * ecken, NutzBogen.ClsNutzen.size());
    std::printf("layout pass:                    %8.2f ms\n", auslegen);
    std::printf("layout with panels and checks:  %8.2f ms\n", durchlauf);

    t.restart();
    seite->GesMatAnzeigen();
    std::printf("full sheet picture:             %8.2f ms\n", Ms(t));

    // One copy's content alone, for comparison.
    {
        auto bild = NeuesBild(1000, 700);
        Grafik g(bild);
        t.restart();
        NutzBogen.ClsNutzen.at(1)->AnzeigenNutzenPrj(g, 0, 0, 0xFF8000);
        std::printf("one copy's content:             %8.2f ms\n", Ms(t));
    }

    // A drag of the second column's X handle, frame by frame.
    ClassZeich &z = sicht;
    ClassNutzen &k = *NutzBogen.ClsNutzen.at(1);
    const int32_t hx = z.mm2PixX(k.XS), hy = z.mm2PixY(k.YS) + 13;
    seite->CanvGesMat_MouseMove(hx, hy);
    seite->CanvGesMat_MouseDown(hx, hy);
    double erstes = 0, weitere = 0;
    const int frames = 20;
    for (int i = 1; i <= frames; ++i) {
        t.restart();
        seite->CanvGesMat_MouseDrag(hx + 7 + i, hy);
        (i == 1 ? erstes : weitere) += Ms(t);
    }
    std::printf("drag overlay, first frame:      %8.2f ms\n", erstes);
    std::printf("drag overlay, further frames:   %8.2f ms each\n", weitere / (frames - 1));
    t.restart();
    seite->CanvGesMat_MouseUp(hx + 7 + frames, hy);
    std::printf("release (layout and picture):   %8.2f ms\n", Ms(t));
    delete seite;
    return 0;
}
