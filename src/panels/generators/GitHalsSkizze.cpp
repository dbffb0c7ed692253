// The dimension sketch of the neck page: a fixed drawing of the blank with
// its dimension lines and captions, the fields standing where the sketch
// names them. Only which end is drawn higher and wider follows the job.

#include "panels/generators/Container_Gitarrenhals.h"

#include "common/ClassCanvas.h"
#include "common/Sprache.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Grafik.h"
#include "panels/generators/ClassGitarrenhals.h"

#include <array>
#include <cmath>

void Container_Gitarrenhals::CanvGH_Paint(Grafik &g)
{
    CanvTextZeichnen(mCanvGH, g);

    g.SetDrawingColor(0x000000);
    g.SetPenSize(3);
    for (const auto &[x, y, b, h] : {std::array{120, 70, 60, 40}, {310, 70, 60, 40}, {120, 107, 250, 18},
                                      {120, 160, 60, 80}, {310, 160, 60, 80}})
        g.DrawRectangle(x, y, b, h);

    // The right end at 307, the left at 180: index 0 draws the right end higher and wider.
    const std::array<int32_t, 2> p{307, 180};
    const size_t hoch = GenGitHals && GenGitHals->MaxHoehePfad == 1 ? 1 : 0;
    const size_t breit = GenGitHals && GenGitHals->MaxBreitePfad == 1 ? 1 : 0;
    g.SetDrawingColor(0xFF8000);
    g.DrawLine(p[hoch], 75, p[hoch ^ 1], 85);
    g.DrawLine(p[breit], 170, p[breit ^ 1], 180);
    g.DrawLine(p[breit], 227, p[breit ^ 1], 217);

    g.SetDrawingColor(0x000000);
    g.SetPenSize(1);
    for (const auto &[x1, y1, x2, y2] :
         {std::array{120, 65, 120, 40}, {368, 65, 368, 40}, {115, 70, 95, 70}, {115, 107, 95, 107},
          {375, 107, 395, 107}, {375, 124, 395, 124}, {115, 160, 95, 160}, {115, 238, 95, 238},
          {120, 245, 120, 265}, {178, 245, 178, 265}, {310, 245, 310, 265}, {368, 245, 368, 265}})
        g.DrawLine(x1, y1, x2, y2);
    g.SetDrawingColor(0xC0C0C0);
    for (const auto &[x1, y1, x2, y2] :
         {std::array{82, 246, 175, 168}, {82, 271, 175, 232}, {405, 246, 315, 168}, {405, 271, 315, 232}})
        g.DrawLine(x1, y1, x2, y2);
    g.SetDrawingColor(0x000000);
    g.SetLineDash({5, 5});
    for (const int32_t y : {70, 160, 238})
        g.DrawLine(183, y, 306, y);
    g.SetLineDash({});

    auto mitte = [&g](const QString &text, std::initializer_list<int32_t> xs, int32_t y) {
        const double w = std::trunc(g.TextWidth(text));
        for (const int32_t x : xs)
            g.DrawText(text, x - w * 0.5, y);
    };
    mitte(SprachText(QString::fromUtf8("Gesamtlänge X"), "Overall length"), {245}, 23);
    mitte(SprachText(QString::fromUtf8("Hals-Länge"), "Neck length"), {245}, 295);
    mitte(SprachText("Rand", "Border"), {150, 340}, 295);
    g.DrawText(SprachText("Unterlagen-", "Underlay"), 400, 82);
    g.DrawText(SprachText(QString::fromUtf8("Höhe"), "height"), 400, 96);
    mitte(SprachText("Abstand", "Distance"), {57, 431}, 295);
    mitte(SprachText("Breite Y", "Width Y"), {77}, 181);
    g.DrawText(SprachText("Hals-", "Neck-"), 59, 58);
    g.DrawText(SprachText(QString::fromUtf8("Höhe"), "height"), 59, 72);
}
