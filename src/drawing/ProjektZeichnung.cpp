/*
 * Redraws the edit view of the current project. ZeichnungAktualisieren makes ZeichBearb current,
 * frames the project area and lets AnzNachSeite turn the open menu pages into flags of Anz. It
 * then either hands the view to the import page or draws the groups, guide lines and zero point.
 * ObjekteZeichnen picks each group's look from those flags and the group's IstSpezFkt; groups with
 * value 1 or 2 go through the Mensur callback and value 3 through the GitHals callbacks of
 * PrjPanels, each skipped while unset. The zoom functions only set the window box that the next
 * redraw uses.
 */
#include "drawing/ProjektZeichnung.h"

#include "app/Container_Menu.h"
#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "model/ClassMinMax.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/AnzSchalter.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"

namespace {

// The pages that set the emphasis, and which fields each sets.
void AnzNachSeite()
{
    // Eight flags are cleared first, so any menu other than button menu 1, or any page not handled
    // below, leaves no emphasis. TextSort is not cleared here and keeps its value unless a case
    // clears it.
    Anz.AktGrpMarkieren = false;
    Anz.PfadSort = false;
    Anz.FrsBahnAlle = false;
    Anz.HotSpot = false;
    Anz.AktTextMarkieren = false;
    Anz.AktPfadMarkieren = false;
    Anz.AlleGruppen = false;
    Anz.Nullpunkt = false;
    if (!ContMenu || ContMenu->IndexButMenu() != 1)
        return;
    const int32_t bearb = SeiteLesen(PanelSeiten.IndexBearbMenu);
    switch (bearb) {
    case 0:
        Anz.TextSort = false;
        Anz.FrsBahnAlle = Anz.AlleGruppen = Anz.Nullpunkt = true;
        break;
    case 1: {
        Anz.TextSort = false;
        const int32_t pfad = SeiteLesen(PanelSeiten.IndexPfadMenu);
        // Path pages 0 to 2 mark the current path and all passes, and show the hot spot only on
        // pages 1 and 2. Page 3 only sorts, and any other path page sets nothing.
        if (pfad >= 0 && pfad <= 2) {
            Anz.FrsBahnAlle = Anz.AktPfadMarkieren = true;
            Anz.HotSpot = pfad != 0;
        } else if (pfad == 3) {
            Anz.PfadSort = true;
        }
        break;
    }
    case 2:
        Anz.TextSort = false;
        Anz.AktGrpMarkieren = Anz.FrsBahnAlle = true;
        break;
    // The text page is the only handled page that leaves TextSort as it was, so the text view
    // below can hide texts of other tools.
    case 3:
        Anz.FrsBahnAlle = Anz.AktTextMarkieren = true;
        break;
    case 4:
        Anz.TextSort = false;
        break;
    case 6:
        Anz.TextSort = false;
        Anz.FrsBahnAlle = Anz.AktPfadMarkieren = true;
        break;
    default:
        break;
    }
}

bool ImportSeite()
{
    // The same condition as case 4 of AnzNachSeite, so the import page both clears TextSort and
    // replaces the normal drawing.
    return ContMenu && ContMenu->IndexButMenu() == 1 && SeiteLesen(PanelSeiten.IndexBearbMenu) == 4;
}

void Fret()
{
    if (PrjPanels.MensurAnzeigenFraesbahnen)
        PrjPanels.MensurAnzeigenFraesbahnen(true);
}

void HalsUmriss()
{
    if (PrjPanels.GitHalsUmrisse)
        PrjPanels.GitHalsUmrisse(0, 0, true);
}

// Outline and passes.
void HalsGanz()
{
    if (PrjPanels.GitHalsZeichnen)
        PrjPanels.GitHalsZeichnen(0, 0, true);
}

void HalsFarbe()
{
    // With no callback, or a null tool, the drawing colour stays as the previous group left it.
    const auto w = PrjPanels.GitHalsWkz ? PrjPanels.GitHalsWkz() : nullptr;
    if (w && Gr)
        Gr->SetDrawingColor(w->Col());
}

} // namespace

void ObjekteZeichnen()
{
    if (!AktPrj || !Gr || !AktZeich)
        return;
    for (const auto &gp : AktPrj->ClsGrp) {
        if (!gp)
            continue;
        const ClassGruppe &g = *gp;
        // Compares pointers, so only the very object held in AktGrp counts as current, not an
        // equal copy.
        const bool akt = gp == AktGrp;
        const int32_t spf = g.IstSpezFkt;
        const bool fret = spf == 1 || spf == 2;
        // In mark and sort mode every group but the current one is drawn with -2. The current
        // group's look depends on its IstSpezFkt and on which of the two flags is set.
        if (Anz.AktGrpMarkieren || Anz.PfadSort) {
            if (!akt)
                g.Anzeigen(-2, false, false);
            else if (spf == 4)
                g.Anzeigen(-1, false, false);
            else if (Anz.AktGrpMarkieren)
                spf == 3 ? HalsGanz() : g.Anzeigen(-1, !fret, false);
            else if (fret)
                Fret();
            else
                spf == 3 ? HalsUmriss() : g.AnzeigenSortPfad();
        } else if (Anz.AktTextMarkieren) {
            if (spf == 4) {
                // Only while TextSort is on and a current text exists, a text group with another
                // tool is drawn with -2. Without AktText every text group is drawn with -1.
                const bool fremd = AktText && g.WkzNr != AktText->WkzNr() && Anz.TextSort;
                fremd ? g.Anzeigen(-2, false, false) : g.Anzeigen(-1, true, false);
            } else if (fret) {
                Fret();
            } else if (spf == 3) {
                HalsUmriss();
            } else {
                g.Anzeigen(-2, false, false);
            }
        } else if (Anz.AlleGruppen) {
            if (fret) {
                Fret();
            } else if (spf == 3) {
                HalsFarbe();
                HalsGanz();
            } else {
                g.Anzeigen(-1, true, false);
            }
        } else {
            if (spf == 4) {
                g.Anzeigen(-2, false, false);
            } else if (fret) {
                Fret();
            } else if (spf == 3) {
                HalsFarbe();
                HalsUmriss();
            } else if (akt) {
                g.Anzeigen(-1, Anz.FrsBahnAlle, Anz.HotSpot);
            } else {
                g.Anzeigen(-2, false, false);
            }
        }
    }
}

void ZeichnungAktualisieren()
{
    if (!AktPrj || !ZeichnenFrei || !ZeichBearb)
        return;
    // ObjekteZeichnen and HilfsLinienZeichnen convert coordinates through AktZeich, so the edit
    // view has to be made current before they run.
    AktZeich = ZeichBearb;
    // If starting fails, nothing is drawn and Z_Fertig is not called.
    if (!ZeichBearb->Z_Starten())
        return;
    Gr->SetDrawingColor(0x000000);
    Gr->SetPenSize(1);
    ZeichBearb->Z_Rechteck(0, 0, AktPrj->GroesseX(), AktPrj->GroesseY());
    AnzNachSeite();
    // The import page gets only the frame from here; ImpAnzeigen, installed elsewhere and called
    // through UiRuf, draws the rest.
    if (ImportSeite()) {
        UiRuf(ImpAnzeigen);
        ZeichBearb->Z_Fertig();
        return;
    }
    ObjekteZeichnen();
    HilfsLinienZeichnen();
    // Anz.Nullpunkt is set only by edit page 0, so the marker appears only there and only when
    // NullpMatNutz is 1.
    if (Anz.Nullpunkt && AktPrj->NullpMatNutz == 1) {
        const PosStruct p = AktPrj->NullpunktPos();
        NullpunktZeichnen(p.X, p.Y, *AktZeich, *Gr);
    }
    ZeichBearb->Z_Fertig();
}

void ZoomAnpassen(const ClassMinMax &dim)
{
    if (!ZeichBearb)
        return;
    // Example: a box 200000 wide gives rx 10000, so a box from 0 to 200000 becomes the window
    // -10000 to 210000.
    const int32_t rx = ZuInt32(dim.Breite() * 0.05);
    const int32_t ry = ZuInt32(dim.Hoehe() * 0.05);
    ClassMinMax &f = ZeichBearb->CDimFenster;
    f.Links = SubWrap(dim.Links, rx);
    f.Rechts = AddWrap(dim.Rechts, rx);
    f.Unten = SubWrap(dim.Unten, ry);
    f.Oben = AddWrap(dim.Oben, ry);
}

void ZoomProjekt()
{
    if (AktPrj)
        ZoomAnpassen(AktPrj->CDimMat);
}

void HilfsLinienZeichnen()
{
    if (!AktPrj || !Gr || !AktZeich)
        return;
    Gr->SetLineDash({3, 3});
    Gr->SetDrawingColor(0x000000);
    // The lines span the reference canvas, but each is kept or dropped by the current view's
    // canvas size. Without a canvas, width and height are 0, so only a guide at pixel 0 is drawn.
    const int32_t w = CanvZeichRef ? CanvZeichRef->width() : 0;
    const int32_t h = CanvZeichRef ? CanvZeichRef->height() : 0;
    const int32_t cw = AktZeich->Canvas ? AktZeich->Canvas->width() : 0;
    const int32_t ch = AktZeich->Canvas ? AktZeich->Canvas->height() : 0;
    // Row 0 holds five y positions for horizontal lines, and row 1 five x positions for vertical
    // lines. Negative entries are skipped.
    for (size_t i = 0; i < 5; ++i) {
        const int32_t y = AktPrj->HilfLin[0][i];
        if (y < 0)
            continue;
        const int32_t py = AktZeich->mm2PixY(y);
        if (py >= 0 && py <= ch)
            Gr->DrawLine(0, py, w, py);
    }
    for (size_t j = 0; j < 5; ++j) {
        const int32_t x = AktPrj->HilfLin[1][j];
        if (x < 0)
            continue;
        const int32_t px = AktZeich->mm2PixX(x);
        if (px >= 0 && px <= cw)
            Gr->DrawLine(px, 0, px, h);
    }
    // The dash is cleared and the pen reset so that later drawing into Gr is solid again.
    Gr->SetPenSize(1);
    Gr->SetLineDash({});
}

void NullpunktZeichnen(int32_t x, int32_t y, const ClassZeich &zeich, Grafik &g)
{
    g.SetDrawingColor(0x000000);
    g.SetPenSize(1);
    // Example: a point at pixel (100, 50) gives the corner (93, 43). The oval covers 93 to 109 and
    // the two diagonals run from 93 to 108.
    const double px = static_cast<double>(zeich.mm2PixX(x)) - 7;
    const double py = static_cast<double>(zeich.mm2PixY(y)) - 7;
    g.DrawOval(px, py, 16, 16);
    g.DrawLine(px, py, px + 15, py + 15);
    g.DrawLine(px, py + 15, px + 15, py);
}
