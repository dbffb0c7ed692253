/*
 * Draws the zero-point selector and handles its clicks. The nine grid cells show the project's
 * NullpunktTyp by colour, and each has an orange mark for its position; the free-position cell at
 * x 80 shows whether the zero-point function is waiting. A click is mapped to a column and row by
 * Zelle. A click on the free cell switches AktFkt 17 on or off, and a click on a grid cell sets
 * the type and ends any function. Without a project, Typ gives -1, so no cell lights and clicks
 * change nothing, but both panels are still refreshed.
 */
#include "drawing/NullpunktWahl.h"

#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/NullpunktPanels.h"
#include "drawing/ProjektZeichnung.h"
#include "model/project/ClassPrj.h"
#include "storage/Geaendert.h"

namespace {

constexpr uint32_t Tuerkis = 0x40E0D0;
constexpr uint32_t HellGrau = 0xE0E0E0;
constexpr uint32_t Gelb = 0xFFFF00;
constexpr uint32_t Orange = 0xFF8000;
// This is the same value as enFkt::NullpunktSetzen.
constexpr int64_t FktNullpunkt = 17;

int32_t Typ()
{
    return AktPrj ? AktPrj->NullpunktTyp : -1;
}

// The cell frames: a thin inner frame and the rounded outline.
void Rahmen(Grafik &g, double x0, double y0, bool enabled)
{
    g.SetDrawingColor(FarbeTransp);
    g.DrawRectangle(x0 + 1, y0 + 1, 17, 17);
    g.SetDrawingColor(enabled ? 0x000000 : 0xC0C0C0);
    g.DrawRoundRectangle(x0, y0, 19, 19, 6, 6);
}

// Cells 22 pixels apart; 0..20 is a cell, 21 lies between two. -1: none.
int32_t Zelle(int32_t v)
{
    // The unsigned cast turns negative values into huge ones, so they fall through to -1. For
    // example, -3 gives -1, 21 (the gap) gives -1, and 30 gives cell 1.
    const uint32_t u = static_cast<uint32_t>(v);
    if (u <= 20)
        return 0;
    if (u >= 22 && u <= 42)
        return 1;
    if (u >= 44 && u <= 64)
        return 2;
    return -1;
}

} // namespace

void NullpunktWahlZeichnen(Grafik &g, bool enabled)
{
    const uint32_t marke = enabled ? 0xF81818 : 0xFF8040;
    for (int32_t r = 0; r <= 2; ++r) {
        for (int32_t c = 0; c <= 2; ++c) {
            const double x0 = 22 * c;
            const double y0 = 22 * r;
            g.SetPenSize(1);
            // Row 0 is the top on screen, but the type counts rows from the bottom. The top-left
            // cell is therefore type 6 and the bottom-left is type 0.
            g.SetDrawingColor(Typ() == c + 3 * (2 - r) ? Tuerkis : HellGrau);
            g.FillRectangle(x0 + 2, y0 + 2, 15, 15);
            Rahmen(g, x0, y0, enabled);
            g.SetPenSize(2);
            g.SetDrawingColor(Orange);
            // k counts in screen order and only chooses the shape of the mark. The centre, k 4,
            // gets only the square marker.
            const int32_t k = c + 3 * r;
            const double mx = x0 + 8, my = y0 + 9;
            // Corners draw two legs from the middle, edges one line across.
            if (k == 0 || k == 2 || k == 6 || k == 8) {
                // For example, the top-left cell, k 0, draws legs to the right and downwards from
                // (x0+8, y0+9).
                g.DrawLine(mx, my, c == 0 ? x0 + 15 : x0 + 2, my);
                g.DrawLine(mx, my, mx, r == 0 ? y0 + 15 : y0 + 2);
            } else if (k == 1 || k == 7) {
                g.DrawLine(x0 + 2, my, x0 + 15, my);
            } else if (k == 3 || k == 5) {
                g.DrawLine(mx, y0 + 2, mx, y0 + 15);
            }
            g.SetPenSize(1);
            g.SetDrawingColor(marke);
            g.FillRectangle(x0 + 7, y0 + 8, 4, 4);
        }
    }
    g.SetPenSize(1);
    // The free cell is yellow while the function waits for the click in the drawing, and turquoise
    // otherwise.
    if (Typ() == 9)
        g.SetDrawingColor(AktFkt == FktNullpunkt ? Gelb : Tuerkis);
    else
        g.SetDrawingColor(HellGrau);
    g.FillRectangle(82, 2, 15, 15);
    Rahmen(g, 80, 0, enabled);
    g.SetDrawingColor(marke);
    g.DrawLine(83, 9, 95, 9);
    g.DrawLine(89, 3, 89, 15);
    g.DrawLine(84, 8, 84, 10);
    g.DrawLine(85, 7, 85, 11);
    g.DrawLine(94, 8, 94, 10);
    g.DrawLine(93, 7, 93, 11);
    g.DrawLine(88, 4, 90, 4);
    g.DrawLine(87, 5, 91, 5);
    g.DrawLine(88, 14, 90, 14);
    g.DrawLine(87, 13, 91, 13);
    g.SetDrawingColor(0x000000);
    g.DrawText("X", 45, 84);
    g.DrawText("Y", 45, 109);
}

void NullpunktWahlKlick(int32_t x, int32_t y)
{
    const int32_t spalte = Zelle(x);
    const int32_t zeile = Zelle(y);
    const uint32_t ux = static_cast<uint32_t>(x);
    // The free cell is tested first. x values from 80 to 100 are -1 for Zelle, so they could never
    // reach the grid branch.
    if (AktPrj && zeile == 0 && ux >= 80 && ux <= 100) {
        // A second click on the free cell ends the function without moving the zero point.
        if (AktFkt == FktNullpunkt) {
            AktFkt = 0;
        } else {
            // The zero point keeps its place until the click in the drawing.
            AktFkt = FktNullpunkt;
            AktPrj->NullpunktPos(AktPrj->NullpunktPos());
            PrjGeaendert(true);
        }
    } else if (AktPrj && spalte >= 0 && zeile >= 0) {
        // For example, a click at (30, 50) gives column 1 and row 2, which is type 1, the bottom
        // middle.
        AktPrj->NullpunktTyp = spalte + 3 * (2 - zeile);
        AktFkt = 0;
        PrjGeaendert(true);
        ZeichnungAktualisieren();
    }
    // Both panels are refreshed after every click, including one that hit no cell.
    UiRuf(NullpunktPanels.NutzNullpDatenAnzeigen);
    UiRuf(NullpunktPanels.ProjektNullpDatenAnzeigen);
}
