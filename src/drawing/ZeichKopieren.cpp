// Copying the current path's machining data onto a clicked path (29) or onto
// every path inside a dragged window (31), and picking an import colour by
// pointing at one of its paths (26).

#include "drawing/Container_Zeich.h"

#include "app/Container_Menu.h"
#include "common/ClassCanvas.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/Vorschau.h"
#include "drawing/ZeichHilfe.h"
#include "import/FarbTab.h"
#include "import/ImportPanels.h"
#include "model/tools/ClassWkz.h"
#include "panels/edit/Container_Import.h"

#include <algorithm>

namespace {

// The ticked rows onto one path; the pockets afterwards when row 7 is ticked.
void Kopieren(ClassPfad &ziel, const KopierZeilen &zeilen)
{
    // Without a current path there is no source, and nothing is copied.
    if (!AktPfad)
        return;
    DatenKopieren(*AktPfad, ziel, zeilen);
}

} // namespace

// Hover draws a 3-pixel outline of the target and shows its column; Down copies the ticked rows
// from the current path onto it.
void Container_Zeich::FktKopieren(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    if (g) {
        if (code == enMaus::Move && mKopierHover) {
            g->SetDrawingColor(0);
            g->SetPenSize(3);
            z->Z_NachZeichnenPfad(*g, *mKopierHover, 0, 0);
            g->SetPenSize(1);
        }
        return;
    }
    if (code == enMaus::Move) {
        z->Z_FangeNaechsterVec(false, true, true);
        PosAnzeigen(*z);
        // Resetting on every Move removes the highlight as soon as the mouse leaves a path.
        mKopierHover.reset();
        // Values 1 to 4, text strokes included, are never copy targets.
        if (z->PfadNr < 0 || !z->CPfad || SpezFkt14(z->CPfad->IstSpezFkt))
            return;
        mKopierHover = z->CPfad;
        UiRuf(ZeichPanels.AnzeigenZielDaten, *z->CPfad, false);
        return;
    }
    // The copy acts on Down, unlike most click modes here.
    if (code != enMaus::Down)
        return;
    const auto p = GefundenerPfad(*z);
    if (!p || SpezFkt14(p->IstSpezFkt)) {
        z->MausKey = enMaus::Keine;
        return;
    }
    // The ticks are read at click time; row 7 refreshes the pockets once, after the copy.
    const KopierZeilen zeilen = UiRuf(ZeichPanels.KopChk);
    Kopieren(*p, zeilen);
    if (zeilen[7] == 1)
        AktPrj->RefreshTaschen();
    // neu is true here, so the column redisplays even though it already shows this path.
    UiRuf(ZeichPanels.AnzeigenZielDaten, *p, true);
    AktPrj->DatenAenderungMitWkz(true);
    z->MausKey = enMaus::Keine;
}

// Ends any window and clears every Merker flag; the redraw happens only when some flag was set.
void Container_Zeich::KopierMarkenLoeschen()
{
    mKopFenster.Aktiv = false;
    if (!AktPrj)
        return;
    bool gesetzt = false;
    for (const auto &p : AktPrj->ClsPfad) {
        if (p && p->Merker) {
            p->Merker = false;
            gesetzt = true;
        }
    }
    // The marked paths were drawn black into the picture.
    if (gesetzt)
        ZeichnungAktualisieren();
}

// Move anchors the start pixel, Down opens the window, each Drag re-marks the paths lying wholly
// inside it, and Up copies onto the marked paths.
void Container_Zeich::FktKopiereFenster(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    KopierFensterZustand &s = mKopFenster;
    if (g) {
        g->SetDrawingColor(0);
        if (code == enMaus::Move) {
            // Before a drag a crosshair runs through the mouse pixel across the whole canvas.
            g->DrawLine(z->MausPixX(), 0, z->MausPixX(), g->Height());
            g->DrawLine(0, z->MausPixY(), g->Width(), z->MausPixY());
        } else if (code == enMaus::Drag && s.Aktiv) {
            g->DrawRectangle(s.StartPixX, s.StartPixY, s.EndPixX - s.StartPixX, s.EndPixY - s.StartPixY);
        }
        return;
    }
    // Read on every event: with row 0 ticked paths of any tool qualify, otherwise only paths with
    // the current path's tool.
    const bool alleGruppen = UiRuf(ZeichPanels.KopAlleGruppen);
    const KopierZeilen zeilen = UiRuf(ZeichPanels.KopChk);
    const bool mitWkz = zeilen[0] == 1;
    switch (code) {
    case enMaus::Move:
        PosAnzeigen(*z);
        // The start pixel follows the mouse until Down, which therefore anchors the window where
        // the mouse stood.
        s.StartPixX = z->MausPixX();
        s.StartPixY = z->MausPixY();
        break;
    case enMaus::Down:
        // A new window starts with no path marked, whatever an earlier one left.
        KopierMarkenLoeschen();
        s.Aktiv = true;
        s.EndPixX = s.StartPixX;
        s.EndPixY = s.StartPixY;
        break;
    case enMaus::Drag: {
        if (!s.Aktiv)
            break;
        PosAnzeigen(*z);
        // Using min and max makes any drag direction work: down at (50,20) with the mouse at
        // (30,40) gives Links 30, Rechts 50, Unten 20, Oben 40.
        s.Links = std::min(z->MausDownMmX, z->MausMmX);
        s.Rechts = std::max(z->MausDownMmX, z->MausMmX);
        s.Unten = std::min(z->MausDownMmY, z->MausMmY);
        s.Oben = std::max(z->MausDownMmY, z->MausMmY);
        s.EndPixX = z->MausPixX();
        s.EndPixY = z->MausPixY();
        // Marks are drawn straight into the picture only while Gr draws into this view's picture.
        const bool insBild = Gr && z->PicZeich && Gr->Bild() == z->PicZeich;
        for (const auto &p : AktPrj->ClsPfad) {
            if (!p)
                continue;
            const ClassMinMax &b = p->CDimKontur;
            // A path fits when it is an ordinary path, its tool qualifies, its CDimKontur bounds
            // lie wholly inside the window, and its group matches or all groups are allowed.
            const bool passt = p->IstSpezFkt == 0 && (mitWkz || (AktPfad && p->WkzNr() == AktPfad->WkzNr()))
                               && b.Links >= s.Links && b.Rechts <= s.Rechts && b.Unten >= s.Unten
                               && b.Oben <= s.Oben && (alleGruppen || (AktGrp && p->GrpNr == AktGrp->GrpNr));
            // Only paths whose mark changes are redrawn: marked ones in black, others in their
            // tool's colour (0 without a tool), and the current path with a 3-pixel pen.
            if (passt == p->Merker)
                continue;
            p->Merker = passt;
            if (!insBild)
                continue;
            Gr->SetDrawingColor(passt ? 0 : (p->CWkz ? p->CWkz->Col() : 0));
            Gr->SetPenSize(AktPfad && p->PfadNr == AktPfad->PfadNr ? 3 : 1);
            p->AnzeigenPfad();
        }
        if (insBild) {
            Gr->SetPenSize(1);
            z->Z_Fertig();
        }
        break;
    }
    case enMaus::Up:
        // The mouse code is cleared first, so every Up ends the sequence, whether a window is open
        // or not.
        z->MausKey = enMaus::Keine;
        // A window ended by Escape or by leaving the canvas copies nothing.
        if (!s.Aktiv)
            break;
        s.Aktiv = false;
        // Each marked path loses its mark and gets the copy; the pockets are refreshed once
        // afterwards.
        for (const auto &p : AktPrj->ClsPfad) {
            if (p && p->Merker) {
                p->Merker = false;
                Kopieren(*p, zeilen);
            }
        }
        if (zeilen[7] == 1)
            AktPrj->RefreshTaschen();
        AktPrj->DatenAenderungMitWkz(true);
        break;
    default:
        break;
    }
}

// This mode has no overlay, so every Grafik pass returns. Hover shows the import colour of the
// path it points at; a click selects that colour, switches to the tool page and picks the colour's
// tool.
void Container_Zeich::FktImpFarbTab(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (g || !z || !AktPrj)
        return;
    if (code == enMaus::Move) {
        z->Z_FangeNaechsterVec(false, true, true);
        const auto &p = z->CPfad;
        // mImpFarbPfadNr keeps the hovered path, so staying on it repeats neither the display nor
        // the redraw; paths without an import colour (ImpFarbNr < 0) are ignored.
        if (z->PfadNr < 0 || z->PfadNr == mImpFarbPfadNr || !p || SpezFkt13(p->IstSpezFkt) || p->ImpFarbNr < 0)
            return;
        if (ContImport)
            ContImport->ZeigeAktFarbNr(p->ImpFarbNr);
        ZeichnungAktualisieren();
        mImpFarbPfadNr = z->PfadNr;
        return;
    }
    if (code != enMaus::Up || z->PfadNr < 0)
        return;
    const auto p = KlickPfad(*z);
    if (!p)
        return;
    const int32_t n = p->ImpFarbNr;
    if (n < 0)
        return;
    if (ContImport) {
        ContImport->AktFarbNr = n;
        ContImport->ZeigeAktFarbNr(n);
    }
    // The colour's tool is looked up before the page changes.
    const int32_t t = GetFarbWkz(n);
    // The page change resets the tool page's take-over; it is set after it.
    if (ContMenu)
        ContMenu->SetIndexButMenu(4);
    AktPrj->WkzVerwendet();
    // Mode 2 and then tool t are set after WkzVerwendet, on the page just switched to.
    UiRuf(ImportPanels.WkzUebernehmenModus, 2);
    UiRuf(ImportPanels.WkzAuswahl, t);
}
