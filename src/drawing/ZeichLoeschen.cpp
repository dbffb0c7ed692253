// Deleting a vertex (mode 6) or a whole path (mode 7) of the current group
// with a click on what the last hover found.

#include "drawing/Container_Zeich.h"

#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "drawing/Vorschau.h"
#include "drawing/ZeichHilfe.h"
#include "model/ClassVector.h"
#include "model/project/ClassWkzBereich.h"

#include <algorithm>

namespace {

// The smallest paths: a closed triangle with its closing entry, one segment.
bool DarfVecVerlieren(const ClassPfad &p)
{
    // A closed path keeps its closing entry: LastVec above 3 means at least four distinct
    // vertices. An open path needs at least three vertices, and other types never lose one.
    if (p.PfadTyp == 1)
        return p.LastVec() > 3;
    if (p.PfadTyp == 0)
        return p.LastVec() > 1;
    return false;
}

} // namespace

void Container_Zeich::FktLoescheEndpunkt(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    if (g) {
        if (code == enMaus::Move && mLoeschen.Linie)
            z->Z_CursorPosToMaus(mLoeschen.Pos, *g);
        return;
    }
    if (code == enMaus::Move) {
        mLoeschen.Linie = false;
        z->Z_FangeNaechsterVec(false, true, false);
        if (z->PfadNr < 0 || !z->CPfad || !z->CVec || SpezFkt13(z->CPfad->IstSpezFkt))
            return;
        // With PfadNr -1 the next Up finds no path, since PfadAn(-1) is null.
        if (!DarfVecVerlieren(*z->CPfad)) {
            z->PfadNr = -1;
            return;
        }
        MausFangAnzeigen(z->CVec->X, z->CVec->Y);
        mLoeschen.Pos = {z->CVec->X, z->CVec->Y};
        mLoeschen.Linie = true;
    } else if (code == enMaus::Up) {
        const auto p = GefundenerPfad(*z);
        const int32_t v = z->VecNr;
        // A stale pick (the list or the path changed since the hover) deletes nothing.
        if (!p || SpezFkt13(p->IstSpezFkt) || v < 0 || v > p->LastVec()
            || !DarfVecVerlieren(*p)) {
            z->MausKey = enMaus::Keine;
            return;
        }
        if (!AktPfad || AktPfad->PfadNr != z->PfadNr) {
            AktPfad = p;
            PfadDatenZeigen(p, true);
        }
        // The type is read before the erase.
        const bool geschlossen = p->PfadTyp == 1;
        p->CVec.erase(p->CVec.begin() + v);
        // Deleting vertex 0 of a closed path moves the closing entry onto the new first vertex:
        // [A,B,C,D,A'] becomes [B,C,D,A'] with A' placed on B.
        if (geschlossen && v == 0 && p->CVec.front() && p->CVec.back()) {
            p->CVec.back()->X = p->CVec.front()->X;
            p->CVec.back()->Y = p->CVec.front()->Y;
        }
        p->CMatrix.reset();
        p->CTasche.reset();
        PfadGeaendert(p, false);
        // The hover state is cleared so the next Up cannot reuse this pick.
        z->PfadNr = -1;
        mLoeschen.Linie = false;
        z->MausKey = enMaus::Keine;
    }
}

// A click deletes the path the hover found; the last path of a group deletes the whole group,
// unless it is the project's last group.
void Container_Zeich::FktLoeschePfad(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    if (g) {
        if (code == enMaus::Move && mLoeschen.Umriss && mLoeschen.Pfad) {
            g->SetDrawingColor(0);
            g->SetPenSize(1);
            z->Z_NachZeichnenPfad(*g, *mLoeschen.Pfad, 0, 0);
        }
        return;
    }
    if (code == enMaus::Move) {
        z->Z_FangeNaechsterVec(false, true, true);
        PosAnzeigen(*z);
        mLoeschen.Pfad = z->CPfad;
        mLoeschen.Umriss = z->PfadNr >= 0 && z->CPfad && !SpezFkt13(z->CPfad->IstSpezFkt);
        return;
    }
    if (code != enMaus::Up)
        return;
    const auto p = GefundenerPfad(*z);
    if (!p || SpezFkt13(p->IstSpezFkt)) {
        z->MausKey = enMaus::Keine;
        return;
    }
    const int32_t grp = p->GrpNr;
    // The count stops at 2, which is enough to tell a lone path from a shared group.
    int32_t anzahl = 0;
    for (const auto &q : AktPrj->ClsPfad) {
        if (q && q->GrpNr == grp && ++anzahl == 2)
            break;
    }
    if (anzahl == 1) {
        // The project keeps its last group; its only path stays with it.
        if (AktPrj->LastGrp() < 1) {
            z->MausKey = enMaus::Keine;
            return;
        }
        AktPrj->LoescheGruppe(grp);
    } else {
        // The range's first index is read before the list shrinks.
        const int32_t von = AktPrj->CAktWB ? AktPrj->CAktWB->Von : 0;
        // PfadNr is erased by index, and GefundenerPfad confirmed that this index holds p.
        AktPrj->ClsPfad.erase(AktPrj->ClsPfad.begin() + z->PfadNr);
        AktPrj->NummerierePfade();
        if (auto gr = GruppeAn(grp))
            gr->MinMaxErmitteln();
        // The range's first index may lie beyond the shortened list.
        AktPfad = PfadAn(std::max(0, std::min(von, AktPrj->LastPfad())));
    }
    mLoeschen.Umriss = false;
    mLoeschen.Pfad.reset();
    z->PfadNr = -1;
    // Both branches end here: the project's bounds and tool data are recomputed and the project
    // panel updated.
    AktPrj->MinMaxErmitteln();
    AktPrj->DatenAenderungMitWkz(true);
    UiRuf(PrjPanels.ProjektDatenAnzeigen);
    z->MausKey = enMaus::Keine;
}
