// How long the edit page's drawing takes on a large project: 2,000 contours of
// 50 vertices (closed and open, milled beside the line with their milling
// paths computed), five of them pockets, and a row of engraving texts, on a
// 1600 x 1000 canvas with the project tab's display (milling paths of every
// group, complete).
//   ZeichnungGanz:   ZeichnungAktualisieren fitted to the whole project
//   ZeichnungZehntel: the same zoomed to a tenth of its width and height
//   HoverEndpunkt:   one hover step of the vertex move (mode 4): the move
//                    handler with its vertex search, then the overlay paint

#include "app/Container_Menu.h"
#include "app/PageMenu.h"
#include "app/PanelSeiten.h"
#include "app/Pfade.h"
#include "common/ClassCanvas.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"
#include "storage/EinstStruct.h"
#include "storage/FontLaden.h"

#include <QApplication>
#include <QStackedWidget>

#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

namespace {

// 2000 contours at 50 per row make 40 rows, each cell 20,000 units wide.
constexpr int32_t Konturen = 2000;
constexpr int32_t Ecken = 50;
constexpr int32_t Raster = 50; // contours per row
constexpr int32_t Abstand = 20000;

// Holds the widgets and globals the drawing code reads. It is built once, through U(), before any
// benchmark's timed loop.
struct Umgebung
{
    QStackedWidget seiten;
    Container_Menu *menu = nullptr;
    std::unique_ptr<Container_Zeich> panel;
    ClassZeich zeich;
    int64_t vertices = 0;

    Umgebung()
    {
        // Eleven placeholder pages, indices 0 to 10, so the stack has the page that
        // setCurrentIndex(1) selects.
        for (int i = 0; i <= 10; ++i)
            seiten.addWidget(new QWidget);
        PageMenu = &seiten;
        menu = new Container_Menu(&seiten);
        ContMenu = menu;
        seiten.setCurrentIndex(1);
        // The edit menu index always reads 0.
        PanelSeiten.IndexBearbMenu = [] { return 0; };
        PfadZeichnenAnmelden();
        Einst.FPA = 2;
        Einst.TaA = 1;

        panel = std::make_unique<Container_Zeich>();
        panel->resize(1600, 1000);
        panel->CanvZeich()->setGeometry(0, 0, 1600, 1000);
        // The panel, canvas and drawing globals are set before Projekt() computes any milling
        // path.
        ContZeich = panel.get();
        CanvZeichRef = panel->CanvZeich();
        zeich.Canvas = panel->CanvZeich();
        ZeichBearb = &zeich;
        AktZeich = &zeich;
        Projekt();
    }

    void Projekt()
    {
        // Tool 1 (type 1, radius 1500) mills the contours; tool 2 (type 2, radius 200) cuts the
        // texts.
        ClassWkz &w = *WkzListe[1];
        w.WkzTyp(1);
        w.Radius = 1500;
        ClassWkz &s = *WkzListe[2];
        s.WkzTyp(2);
        s.Radius = 200;
        AktPrj = std::make_shared<ClassPrj>();
        ClassPrj &prj = *AktPrj;
        // The project is 50 × 20,000 = 1,000,000 wide and (40 + 2) × 20,000 = 840,000 high. The
        // spare rows take the text row at row 41.
        prj.GroesseX(Raster * Abstand);
        prj.GroesseY((Konturen / Raster + 2) * Abstand);
        AktGrp = prj.ClsGrp.front();
        for (int32_t i = 0; i < Konturen; ++i) {
            auto p = prj.AddPfad();
            p->WkzNr(1);
            // Every third contour, those with i divisible by 3, is open. Closed ones get 49 ring
            // points plus a copy of the first (see below), so each contour has 50 vertices.
            const bool zu = i % 3 != 0;
            p->WkzFrsPos = i % 2 == 0 ? 1 : -1;
            const double cx = (i % Raster + 0.5) * Abstand;
            const double cy = (i / Raster + 0.5) * Abstand;
            const int32_t n = zu ? Ecken - 1 : Ecken;
            for (int32_t k = 0; k < n; ++k) {
                // A wavy ring: convex and concave corners.
                const double a = 6.283185307 * k / (Ecken - 1);
                const double r = 7000 + 1500 * std::sin(5 * a);
                auto v = std::make_shared<ClassVector>();
                v->X = static_cast<int32_t>(cx + r * std::cos(a));
                v->Y = static_cast<int32_t>(cy + r * std::sin(a));
                p->CVec.push_back(v);
            }
            if (zu) {
                auto v = std::make_shared<ClassVector>();
                v->X = p->CVec.front()->X;
                v->Y = p->CVec.front()->Y;
                p->CVec.push_back(v);
            }
            vertices += static_cast<int64_t>(p->CVec.size());
            // Only closed contours with i % 400 == 1 become pockets: i = 1, 401, 1201 and 1601.
            // 801 is open.
            p->Tasche = zu && i % 400 == 1 ? 1 : 0;
            p->Init();
            p->BerechneFrsBahn();
        }
        // The fonts are loaded from NORLU_FONT_DIR before any text's milling path is computed.
        PfadFont = QStringLiteral(NORLU_FONT_DIR);
        StartFontsLaden();
        for (int32_t i = 0; i < 10; ++i) {
            auto t = prj.AddText();
            t->Txt = "Norlu " + QString::number(i);
            t->WkzNr(2);
            t->Hoehe = 8000;
            // The texts stand on row 41, at x = (5i + 3) × 20,000: columns 3, 8, …, 48.
            t->Pos = {(5 * i + 3) * Abstand, (Konturen / Raster + 1) * Abstand};
            prj.TextGruppeNeu(*t);
            t->BerechneFrsBahn();
        }
        // Once every path and text exists, the code numbers them, takes group and project extents,
        // refreshes pockets and finds the tool range.
        AktGrp = prj.ClsGrp.front();
        prj.NummerierePfade();
        prj.NummeriereTexte();
        for (const auto &g : prj.ClsGrp)
            g->MinMaxErmitteln();
        prj.MinMaxErmitteln();
        prj.RefreshTaschen();
        prj.WkzBereichErmitteln();
    }
};

// A function-local static, so the first benchmark to call U() builds it and the others share it.
// Each benchmark sets its own zoom.
Umgebung &U()
{
    static Umgebung u;
    return u;
}

void BM_ZeichnungGanz(benchmark::State &state)
{
    Umgebung &u = U();
    ZoomProjekt();
    for (auto _ : state)
        ZeichnungAktualisieren();
    state.counters["vertices"] = static_cast<double>(u.vertices);
}

void BM_ZeichnungZehntel(benchmark::State &state)
{
    U();
    const ClassMinMax &m = AktPrj->CDimMat;
    ClassMinMax zehntel;
    // Breite/20 either side of the centre gives a box a tenth of the width, and likewise for the
    // height.
    zehntel.Links = m.MitteX() - m.Breite() / 20;
    zehntel.Rechts = m.MitteX() + m.Breite() / 20;
    zehntel.Unten = m.MitteY() - m.Hoehe() / 20;
    zehntel.Oben = m.MitteY() + m.Hoehe() / 20;
    ZoomAnpassen(zehntel);
    for (auto _ : state)
        ZeichnungAktualisieren();
}

void BM_HoverEndpunkt(benchmark::State &state)
{
    Umgebung &u = U();
    ZoomProjekt();
    // One full drawing first, so the hover steps overlay an existing picture of the project.
    ZeichnungAktualisieren();
    AktFkt = enFkt::SchiebeEndpunkt;
    auto bild = NeuesBild(1600, 1000);
    int32_t i = 0;
    for (auto _ : state) {
        // Back and forth across the canvas, a new position every step.
        const int32_t x = 100 + (i * 37) % 1400;
        const int32_t y = 100 + (i * 23) % 800;
        ++i;
        u.panel->CanvZeich_MouseMove(x, y);
        Grafik g(bild);
        u.panel->CanvZeich_Paint(g);
    }
    // Clears the mode again so later benchmarks draw without the vertex move.
    AktFkt = 0;
}

} // namespace

BENCHMARK(BM_ZeichnungGanz)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ZeichnungZehntel)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_HoverEndpunkt)->Unit(benchmark::kMicrosecond);

int main(int argc, char **argv)
{
    // The offscreen platform lets widgets be created without a display. The QApplication exists
    // before U() builds any widget inside a benchmark.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
