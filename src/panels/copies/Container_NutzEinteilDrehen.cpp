// The division page's rotation group and centring button: the pictures of
// rotated pairs, the corner-rotation menu and the centring menu.

#include "panels/copies/Container_NutzEinteil.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/Sprache.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Grafik.h"
#include "model/project/NutzEinteil.h"
#include "panels/copies/Container_Nutzen.h"
#include "platform/Dialoge.h"

#include <QCursor>
#include <QPoint>

namespace {

// Drawing colour of the turned L in picture 1.
constexpr uint32_t Rot = 0xF81818;

// An upright L in a 14 x 8 box at (x, y), or the same turned by a half turn.
void L(Grafik &g, int32_t x, int32_t y)
{
    g.DrawLine(x, y + 8, x + 14, y + 8);
    g.DrawLine(x, y, x, y + 8);
}

// Draws the half-turned L: the foot runs along the top from x + 5 to x + 19 and the upright stands
// at x + 19. It therefore sits 5 pixels to the right of the upright L drawn at the same (x, y).
void LGedreht(Grafik &g, int32_t x, int32_t y)
{
    g.DrawLine(x + 5, y, x + 19, y);
    g.DrawLine(x + 19, y, x + 19, y + 8);
}

} // namespace

void Container_NutzEinteil::CanvPaarGedreht_Paint(int32_t i, Grafik &g)
{
    // The picture whose index equals NutzEinteil.PaarGedreht gets the chosen frame colour.
    CanvRahmenZeichnen(g, i == NutzEinteil.PaarGedreht ? FarbeGewaehlt : FarbeNichtGewaehlt);
    g.SetPenSize(3);
    // Picture 0 shows four black upright L's. Picture 1 shows four pairs, each a black L with a
    // red turned L, spaced 28 apart instead of 23 to fit the 19-pixel width of a pair.
    if (i == 0) {
        g.SetDrawingColor(0x000000);
        for (const QPoint p : {QPoint(4, 4), QPoint(23, 4), QPoint(4, 18), QPoint(23, 18)})
            L(g, p.x(), p.y());
    } else {
        for (const QPoint p : {QPoint(4, 4), QPoint(28, 4), QPoint(4, 18), QPoint(28, 18)}) {
            g.SetDrawingColor(0x000000);
            L(g, p.x(), p.y());
            g.SetDrawingColor(Rot);
            LGedreht(g, p.x(), p.y());
        }
    }
    // The pen width goes back to 1 so that later drawing with g is not left thick.
    g.SetPenSize(1);
}

void Container_NutzEinteil::CanvPaarGedreht_MouseUp(int32_t i)
{
    NutzPaarGedrehtWaehlen(i);
    // Both pictures repaint so the chosen frame moves to the clicked one.
    for (ClassCanvas *c : mCanvPaarGedreht)
        c->Invalidate();
}

void Container_NutzEinteil::CButEckeDrehen_MouseUp()
{
    std::vector<MenuEintrag> menu;
    for (int32_t k = 0; k < 4; ++k)
        menu.push_back({QString::number(k * 90) + QString::fromUtf8(" °"), k, k == NutzEinteil.EckeDrehen, false, {}});
    const int32_t k = Dialoge().MenuWahl(menu, QCursor::pos());
    // A pick outside 0 to 3 leaves the corner rotation unchanged.
    if (k < 0 || k > 3)
        return;
    NutzEckeDrehenWaehlen(k);
    if (ContNutzen)
        ContNutzen->GesMatAnzeigen();
}

void Container_NutzEinteil::CButZentrieren_MouseUp()
{
    const std::vector<MenuEintrag> menu{
        {SprachText("Nutzen auf Material zentrieren", "Center parts on material"), -1, false, true, {}},
        {SprachText("Nur X", "Only X"), 1, false, false, {}},
        {SprachText("Nur Y", "Only Y"), 2, false, false, {}},
        {SprachText("X und Y", "X and Y"), 3, false, false, {}},
        {"-", -1, false, false, {}},
        {SprachText(QString::fromUtf8("Ränder anpassen"), "Adjust borders"), -1, false, true, {}},
        {SprachText("Nur Rechts", "Only right"), 4, false, false, {}},
        {SprachText("Nur Oben", "Only top"), 5, false, false, {}},
        {SprachText("Rechts und Oben", "Right and top"), 6, false, false, {}},
    };
    // The pick reaches NutzZentrieren without a range check. Values 1 to 3 centre on X, Y or both,
    // 4 to 6 adjust the right, top or both borders, and the headings and the separator carry -1.
    NutzZentrieren(Dialoge().MenuWahl(menu, QCursor::pos()));
}
