// The colour list beside the tool list (colour, in-use box, padlock) and the
// colour table that opens under a tool's colour swatch.

#include "panels/tools/Container_Werkz.h"

#include "common/ClassCanvas.h"
#include "common/ClassListe.h"
#include "common/Sprache.h"
#include "drawing/Grafik.h"
#include "model/tools/ClassWkz.h"
#include "storage/Geaendert.h"

#include <QScrollBar>

namespace {

constexpr int32_t ZeilenHoehe = 22;
// Only the rows a list of this height shows from its top row are painted.
constexpr int32_t SichtbareZeilen = 15;

int32_t AnzWkz()
{
    return static_cast<int32_t>(WkzListe.size()) - 1;
}

// Whole division rounding down, also for a point above or left of the start.
int32_t Abwaerts(int32_t a, int32_t b)
{
    return a >= 0 ? a / b : -((-a + b - 1) / b);
}

// The cross that marks the tool's colour, in the cell whose corner is x, y.
void CanvFarbWahl(Grafik &g, int32_t x, int32_t y)
{
    g.SetDrawingColor(0x000000);
    g.SetPenSize(2);
    g.DrawLine(x + 6, y + 6, x + 15, y + 15);
    g.DrawLine(x + 6, y + 15, x + 15, y + 6);
}

} // namespace

bool Container_Werkz::ListFarbe_PaintCellBackground(Grafik &g, int32_t zeile, int32_t spalte)
{
    if (zeile > AnzWkz() || zeile - ErsteZeile() > SichtbareZeilen - 1)
        return false;
    const std::shared_ptr<ClassWkz> t = WkzAusListe(zeile);
    if (!t)
        return false;
    const int32_t w = g.Width(), h = g.Height();
    switch (spalte) {
    case 0:
        g.SetDrawingColor(t->WkzTyp() >= 1 ? t->Col() : WkzFarben[25]);
        g.FillRectangle(4, 4, w - 9, h - 9);
        break;
    case 1:
        g.SetDrawingColor(0x000000);
        g.DrawRoundRectangle(3, 3, 15, 15, 4, 4);
        if (t->Verwendet) {
            g.SetPenSize(3);
            g.DrawLine(6, 6, 12, 12);
            g.DrawLine(12, 6, 6, 12);
        }
        break;
    case 2: {
        if (zeile < 1)
            break; // the no-tool entry has no lock
        g.SetDrawingColor(0x000000);
        g.DrawRoundRectangle(3, 2, 20, 17, 4, 4);
        g.DrawRectangle(7, 9, 12, 7);
        g.DrawLine(15, 9, 15, 6);
        g.DrawLine(10, 5, 14, 5);
        uint32_t fuellung = 0x009900;
        if (t->Verriegelt) {
            g.DrawLine(9, 9, 9, 6);
            fuellung = 0xF81818;
        }
        g.SetDrawingColor(fuellung);
        g.FillRectangle(8, 10, 10, 5);
        g.SetDrawingColor(0x000000);
        g.DrawRectangle(12, 12, 2, 3);
        break;
    }
    default:
        break;
    }
    g.SetPenSize(1);
    return false;
}

bool Container_Werkz::ListFarbe_MouseDown(int32_t x, int32_t y)
{
    const int32_t vx = x - ListFarbe->viewport()->x();
    const int32_t r = Abwaerts(y - ListFarbe->viewport()->y(), ZeilenHoehe);
    const int32_t s = ErsteZeile();
    if (AnzWkz() < s + r || r < 0)
        return false;
    if (vx > 30)
        return true;
    // The tool chosen before this press decides whether its colour can change.
    if (!WkzWahl || WkzWahl->WkzTyp() < 1)
        return true;
    CanvFarbTab->move(ListFarbe->x() + 33, ListFarbe->y() + ZeilenHoehe * r + ZeilenHoehe);
    CanvFarbTab->setVisible(true);
    CanvFarbTab->raise();
    CanvFarbTab->setFocus(Qt::MouseFocusReason);
    return true;
}

void Container_Werkz::ListFarbe_MouseUp(int32_t x, int32_t y)
{
    const int32_t vx = x - ListFarbe->viewport()->x();
    const int32_t r = Abwaerts(y - ListFarbe->viewport()->y(), ZeilenHoehe);
    const int32_t nr = ErsteZeile() + r;
    WkzAuswahl(nr);
    if (vx >= 58 && vx <= 78 && nr >= 1 && WkzWahl) {
        WkzWahl->Verriegelt = !WkzWahl->Verriegelt;
        WkzGeaendert(true);
        WkzWahl->DatenAnzeigen();
    }
}

void Container_Werkz::CanvFarbTab_Paint(Grafik &g)
{
    if (!WkzWahl)
        return;
    for (int32_t i = 0; i < 13; ++i) {
        if (WkzWahl->Farbe == FarbNrTab1[static_cast<size_t>(i)]) {
            CanvFarbWahl(g, 25 * i + 6, 6);
            return;
        }
        if (WkzWahl->Farbe == FarbNrTab2[static_cast<size_t>(i)]) {
            CanvFarbWahl(g, 25 * i + 6, 31);
            return;
        }
    }
}

void Container_Werkz::CanvFarbTab_MouseUp(int32_t x, int32_t y)
{
    const int32_t i = Abwaerts(x - 5, 25);
    const int32_t j = Abwaerts(y - 5, 25);
    // Left of the first column or right of the last is no colour.
    if (i >= 0 && i <= 12 && WkzWahl) {
        WkzWahl->Farbe = static_cast<int32_t>(j == 0 ? FarbNrTab1[static_cast<size_t>(i)]
                                                     : FarbNrTab2[static_cast<size_t>(i)]);
        ListFarbe->viewport()->update();
        Geaendert();
    }
    FarbTabSchliessen();
}

bool Container_Werkz::CanvFarbTab_KeyDown(const QString &taste)
{
    if (taste == ChrEsc)
        FarbTabSchliessen();
    return false;
}

void Container_Werkz::CanvFarbTab_FocusLost()
{
    CanvFarbTab->setVisible(false);
}

void Container_Werkz::FarbTabSchliessen()
{
    CanvFarbTab->move(CanvFarbTab->x(), -1000);
    CanvFarbTab->setVisible(false);
}
