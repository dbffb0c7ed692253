// One property of a picked path changed with a click: flush ends (18),
// perforation marks (13), the path whose data show (19); and the zero point
// placed on the drawing (17).

#include "drawing/Container_Zeich.h"

#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/Vorschau.h"
#include "drawing/ZeichHilfe.h"
#include "model/ClassVector.h"
#include "platform/Tastatur.h"
#include "storage/Geaendert.h"

// Each event comes twice: once with a Grafik, which only draws from state that Move stored in
// mKontur, and once without, which does the work. Move searches for a flush end and shows its
// path's icons; Up toggles the flush setting of the path the hover found.
void Container_Zeich::FktBuendig(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    KonturZustand &s = mKontur;
    if (g) {
        if (code == enMaus::Move && s.Linie)
            z->Z_CursorPosToMaus(s.Pos, *g);
        return;
    }
    if (code == enMaus::Move) {
        // The search runs first so that PfadNr, CPfad and CVec below describe this mouse position.
        z->Z_FangeBuendig(-1, -1);
        s.Linie = false;
        // When nothing is found, s.Linie stays false, so the draw pass shows no cursor line, and
        // the panel falls back to the current path's icons.
        if (z->PfadNr < 0 || !z->CPfad || !z->CVec) {
            if (AktPfad)
                UiRuf(ZeichPanels.BuendigAnzeigen, *AktPfad);
            return;
        }
        s.Linie = true;
        s.Pos = {z->CVec->X, z->CVec->Y};
        UiRuf(ZeichPanels.BuendigAnzeigen, *z->CPfad);
        return;
    }
    if (code != enMaus::Up)
        return;
    // Up goes through GefundenerPfad, so a list changed since the hover yields null and only
    // clears the mouse code.
    const auto p = GefundenerPfad(*z);
    if (!p) {
        z->MausKey = enMaus::Keine;
        return;
    }
    AktPfad = p;
    // The setting is the whole path's; the end only picked it.
    p->WkzBuendig(p->WkzBuendig() != 0 ? 0 : 1);
    UiRuf(ZeichPanels.BuendigAnzeigen, *p);
    // The milling path is recomputed after the toggle; GruppeAn returns null for a GrpNr outside
    // the group list, which skips the group's bounds.
    p->BerechneFrsBahn();
    if (auto grp = GruppeAn(p->GrpNr))
        grp->MinMaxErmitteln();
    PrjGeaendert(true);
    ZeichnungAktualisieren();
    AktPrj->TesteProjekt();
    // Clearing the mouse code makes one click act once.
    z->MausKey = enMaus::Keine;
}

// Move finds the nearest vertex of an ordinary path and stores it for the draw pass; Up flips that
// vertex's perforation mark, or clears all of them on vertex 0.
void Container_Zeich::FktPerforierung(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    KonturZustand &s = mKontur;
    if (g) {
        if (code != enMaus::Move || !s.Linie)
            return;
        // On the start vertex each vertex with Perfor 1 gets a grey 7 by 7 square centred on it
        // (pixel minus 3), which shows the marks a click would clear.
        if (s.PerforMarken && s.Pfad) {
            g->SetDrawingColor(0x808080);
            for (const auto &v : s.Pfad->CVec)
                if (v && v->Perfor == 1)
                    g->FillRectangle(z->mm2PixX(v->X) - 3, z->mm2PixY(v->Y) - 3, 7, 7);
        }
        z->Z_CursorPosToMaus(s.Pos, *g);
        return;
    }
    if (code == enMaus::Move) {
        z->Z_FangeNaechsterVec(true, true, false);
        s.Linie = false;
        s.PerforMarken = false;
        // Generator paths (1 to 3) get no hover, so their state stays cleared.
        if (z->PfadNr < 0 || !z->CPfad || !z->CVec || SpezFkt13(z->CPfad->IstSpezFkt))
            return;
        // On the start vertex the marks a click would clear.
        s.PerforMarken = z->VecNr == 0;
        s.Pfad = z->CPfad;
        MausFangAnzeigen(z->CVec->X, z->CVec->Y);
        s.Linie = true;
        s.Pos = {z->CVec->X, z->CVec->Y};
        return;
    }
    if (code != enMaus::Up || z->PfadNr < 0)
        return;
    // KlickPfad gives null for a stale pick and for a generator path.
    const auto p = KlickPfad(*z);
    if (!p)
        return;
    AktPfad = p;
    // The data show even when the toggle below is skipped.
    PfadDatenZeigen(p, true);
    const int32_t v = z->VecNr;
    // VecNr comes from the hover, so it is checked against the path's current range; paths of
    // PfadTyp 2 keep their marks.
    if (p->PfadTyp == 2 || v < 0 || v > p->LastVec())
        return;
    // Only a value of 1 counts as marked: flipping turns 1 into 0 and any other value into 1.
    if (v == 0) {
        for (const auto &q : p->CVec)
            if (q)
                q->Perfor = 0;
    } else if (const auto &q = p->CVec[static_cast<size_t>(v)]) {
        q->Perfor = q->Perfor == 1 ? 0 : 1;
    }
    z->MausKey = enMaus::Keine;
    PrjGeaendert(true);
    ZeichnungAktualisieren();
}

// Hovering an ordinary path outlines it and previews its data; Up makes it current and remembers
// its number until Abbruch.
void Container_Zeich::FktDaten2D(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    KonturZustand &s = mKontur;
    if (g) {
        if (code == enMaus::Move && s.Umriss && s.Pfad) {
            g->SetPenSize(1);
            g->SetDrawingColor(0);
            z->Z_NachZeichnenPfad(*g, *s.Pfad, 0, 0);
        }
        return;
    }
    switch (code) {
    case enMaus::Move:
        z->Z_FangeNaechsterVec(false, true, true);
        s.Umriss = false;
        // This check is stricter than elsewhere: any IstSpezFkt other than 0 is skipped, text
        // strokes included.
        if (z->PfadNr < 0 || !z->CPfad || z->CPfad->IstSpezFkt != 0)
            break;
        // The path clicked last is not shown again on each hover; for other paths immer is true
        // only when the hovered path is the current one.
        if (z->PfadNr != s.Daten2DPfadNr)
            PfadDatenZeigen(z->CPfad, z->CPfad == AktPfad);
        s.Umriss = true;
        s.Pfad = z->CPfad;
        break;
    case enMaus::Up: {
        if (z->PfadNr < 0)
            break;
        const auto p = GefundenerPfad(*z);
        if (!p || p->IstSpezFkt > 0) {
            z->MausKey = enMaus::Keine;
            break;
        }
        AktPfad = p;
        AktPfadDatenAnzeigen(true);
        // Storing the number stops the hover from redisplaying the path that was just made
        // current.
        s.Daten2DPfadNr = p->PfadNr;
        UiRuf(PrjPanels.ProjektDatenAnzeigen);
        ZeichnungAktualisieren();
        break;
    }
    case enMaus::Abbruch:
        // After Abbruch, hovering the last clicked path shows its data again.
        s.Daten2DPfadNr = -1;
        break;
    default:
        break;
    }
}

// The new zero point follows the mouse and is committed on Down, not Up; Abbruch puts the pending
// point back on the project's.
void Container_Zeich::FktNullpunktSetzen(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    if (g) {
        if (code == enMaus::Move)
            NullpunktZeichnen(mNeuerNullpunkt.X, mNeuerNullpunkt.Y, *z, *g);
        return;
    }
    switch (code) {
    case enMaus::Move:
        // The raw mouse position is the default; with Ctrl a found vertex replaces it, and the
        // break skips the position display.
        mNeuerNullpunkt = {z->MausMmX, z->MausMmY};
        if (CtrlUnten()) {
            z->Z_FangeNaechsterVec(false, true, true);
            if (z->PfadNr >= 0 && z->CVec) {
                MausFangAnzeigen(z->CVec->X, z->CVec->Y);
                mNeuerNullpunkt = {z->CVec->X, z->CVec->Y};
                break;
            }
        }
        PosAnzeigen(*z);
        break;
    case enMaus::Down:
        // Down stores the pending point as the project's zero point.
        AktPrj->NullpunktPos(mNeuerNullpunkt);
        z->MausKey = enMaus::Keine;
        AktPrj->DatenAnzeigen();
        PrjGeaendert(true);
        ZeichnungAktualisieren();
        break;
    case enMaus::Abbruch:
        // Resetting the pending point makes the next draw pass show the zero point where it still
        // stands.
        mNeuerNullpunkt = AktPrj->NullpunktPos();
        break;
    default:
        break;
    }
}
