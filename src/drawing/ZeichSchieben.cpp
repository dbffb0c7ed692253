// Dragging a vertex, a path or a group (modes 4, 5, 27), and the two move
// constraints every drag shares: Shift keeps a move straight, paths, groups and
// texts stay on the sheet.

#include "drawing/Container_Zeich.h"

#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/Vorschau.h"
#include "drawing/ZeichHilfe.h"
#include "model/ClassVector.h"
#include "platform/Tastatur.h"

#include <cmath>
#include <limits>

// While Shift is held, the smaller of the two offset parts is set to zero, so the move runs along
// one axis only. On a tie the X part is dropped, so a drag of (5, 5) becomes (0, 5) and a drag of
// (5, -7) becomes (0, -7).
void Container_Zeich::SchiebeOrthogonal()
{
    if (!ShiftUnten())
        return;
    // As doubles, so that the Int32 minimum needs no case of its own.
    if (std::fabs(static_cast<double>(OfsX)) > std::fabs(static_cast<double>(OfsY)))
        OfsY = 0;
    else
        OfsX = 0;
}

// Narrows OfsX and OfsY so that the box, shifted by them, stays within 0..GroesseX() and
// 0..GroesseY(). The left or lower edge is tested first, and the right or upper edge only when the
// first test passes. For example, with box.Links 10 and OfsX -25, the left edge lands at -15, so
// OfsX becomes -10 and the edge sits exactly on 0.
void Container_Zeich::PosBegrenzen(const ClassMinMax &box)
{
    if (!AktPrj)
        return;
    if (AddWrap(box.Links, OfsX) < 0)
        OfsX = SubWrap(0, box.Links);
    else if (AddWrap(box.Rechts, OfsX) > AktPrj->GroesseX())
        OfsX = SubWrap(AktPrj->GroesseX(), box.Rechts);
    if (AddWrap(box.Unten, OfsY) < 0)
        OfsY = SubWrap(0, box.Unten);
    else if (AddWrap(box.Oben, OfsY) > AktPrj->GroesseY())
        OfsY = SubWrap(AktPrj->GroesseY(), box.Oben);
}

// Every mode calls this before it handles an event, so OfsX and OfsY hold the view's live offset,
// already made straight by Shift, before PosBegrenzen narrows it. With no view the old offset
// stays.
void Container_Zeich::Vorbereiten()
{
    if (!AktZeich)
        return;
    OfsX = AktZeich->OfsMmX();
    OfsY = AktZeich->OfsMmY();
    SchiebeOrthogonal();
}

// Mode 4: one vertex of a path of the current group, with rubber lines to its
// neighbours while it moves. A vertex is not kept on the sheet.
void Container_Zeich::FktSchiebeEndpunkt(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    SchiebeEndpunktZustand &s = mEndpunkt;
    // A call with a Grafik only draws from the state that earlier calls without one stored, and it
    // returns before Vorbereiten. No state changes here.
    if (g) {
        g->SetDrawingColor(0);
        if (code == enMaus::Move && s.Linie) {
            z->Z_CursorPosToMaus(s.HoverPos, *g);
        } else if (code == enMaus::Drag && s.Gegriffen && s.Pfad) {
            const int32_t px = z->mm2PixX(s.Ziel.X);
            const int32_t py = z->mm2PixY(s.Ziel.Y);
            // A path of type 2 gets a 3 by 3 pixel square centred on the target instead of rubber
            // lines.
            if (s.Pfad->PfadTyp == 2) {
                g->FillRectangle(px - 1, py - 1, 3, 3);
                return;
            }
            if (s.Linie1)
                g->DrawLine(px, py, z->mm2PixX(s.Fest1.X), z->mm2PixY(s.Fest1.Y));
            if (s.Linie2)
                g->DrawLine(px, py, z->mm2PixX(s.Fest2.X), z->mm2PixY(s.Fest2.Y));
        }
        return;
    }
    Vorbereiten();
    // With no current group, or one for which SpezFkt14 holds, no vertex is shown or grabbed.
    const bool spezGrp = !AktGrp || SpezFkt14(AktGrp->IstSpezFkt);
    switch (code) {
    case enMaus::Move:
        z->Z_FangeNaechsterVec(false, true, true);
        s.Linie = false;
        if (!z->CVec)
            break;
        MausFangAnzeigen(z->CVec->X, z->CVec->Y);
        s.HoverPos = {z->CVec->X, z->CVec->Y};
        s.Linie = z->PfadNr >= 0 && !spezGrp;
        break;
    case enMaus::Down: {
        s.Gegriffen = false;
        s.Linie = false;
        if (spezGrp)
            break;
        const auto p = GefundenerPfad(*z);
        const int32_t v = z->VecNr;
        // The press is dropped when no path was found, when the vertex index falls outside
        // 0..LastVec(), or when that vertex is null.
        if (!p || v < 0 || v > p->LastVec() || !p->CVec[static_cast<size_t>(v)]) {
            z->MausKey = enMaus::Keine;
            break;
        }
        AktPfad = p;
        PfadDatenZeigen(p, true);
        s.Pfad = p;
        s.Vec = p->CVec[static_cast<size_t>(v)];
        // The target starts at the vertex itself, so a press and release without a drag writes
        // back the same position.
        s.Ziel = {s.Vec->X, s.Vec->Y};
        s.Gegriffen = true;
        s.Linie1 = s.Linie2 = false;
        const int32_t last = p->LastVec();
        if (p->PfadTyp == 2 || last < 1)
            break;
        // A null neighbour falls back to the target, which gives its rubber line zero length.
        auto pos = [&](int32_t i) {
            const auto &q = p->CVec[static_cast<size_t>(i)];
            return q ? PosStruct{q->X, q->Y} : s.Ziel;
        };
        s.Linie1 = true;
        // An inner vertex gets both neighbours. For example, v = 2 with last = 5 draws lines to
        // vertices 1 and 3.
        if (v > 0 && v < last) {
            s.Fest1 = pos(v - 1);
            s.Fest2 = pos(v + 1);
            s.Linie2 = true;
        } else if (v == 0) {
            s.Fest1 = pos(1);
            if (p->PfadTyp == 1 && last >= 2) {
                s.Fest2 = pos(last - 1);
                s.Linie2 = true;
            }
        } else {
            s.Fest1 = pos(last - 1);
        }
        break;
    }
    case enMaus::Drag:
        if (!s.Gegriffen || !s.Vec)
            break;
        // The target is recomputed from the stored vertex and the whole offset, so offsets never
        // add up across events. A vertex is not narrowed to the sheet.
        s.Ziel = {AddWrap(s.Vec->X, OfsX), AddWrap(s.Vec->Y, OfsY)};
        MausFangAnzeigen(s.Ziel.X, s.Ziel.Y);
        break;
    case enMaus::Up: {
        if (!s.Gegriffen || !s.Vec || !s.Pfad)
            break;
        const auto p = s.Pfad;
        s.Gegriffen = false;
        s.Vec->X = s.Ziel.X;
        s.Vec->Y = s.Ziel.Y;
        // On a closed path the last vertex takes the first one's position, so the ring stays shut
        // after vertex 0 moves.
        if (p->PfadTyp == 1 && p->LastVec() > 0 && p->CVec.front() && p->CVec.back()) {
            p->CVec.back()->X = p->CVec.front()->X;
            p->CVec.back()->Y = p->CVec.front()->Y;
        }
        z->MausKey = enMaus::Keine;
        p->CMatrix.reset();
        p->CTasche.reset();
        PfadGeaendert(p, false);
        // The grabbed path and vertex are released, so later Drag or Up events do nothing until
        // the next press.
        s.Pfad.reset();
        s.Vec.reset();
        break;
    }
    default:
        break;
    }
}

// Mode 5: a whole path of the current group, kept on the sheet.
void Container_Zeich::FktSchiebePfad(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    SchiebePfadZustand &s = mSchiebePfad;
    if (g) {
        g->SetDrawingColor(0);
        g->SetPenSize(1);
        if (code == enMaus::Move && s.Zeigen && s.Hover)
            z->Z_NachZeichnenPfad(*g, *s.Hover, 0, 0);
        else if (code == enMaus::Drag && Drag && s.Gegriffen && AktPfad)
            z->Z_NachZeichnenPfad(*g, *AktPfad, OfsX, OfsY);
        return;
    }
    Vorbereiten();
    const bool spezGrp = !AktGrp || SpezFkt14(AktGrp->IstSpezFkt);
    switch (code) {
    case enMaus::Move:
        z->Z_FangeNaechsterVec(false, true, true);
        PosAnzeigen(*z);
        // The highlight needs both a found path number and a group that is not special.
        s.Hover = z->CPfad;
        s.Zeigen = z->PfadNr >= 0 && s.Hover && !spezGrp;
        break;
    case enMaus::Down: {
        s.Gegriffen = false;
        s.Zeigen = false;
        if (spezGrp)
            break;
        const auto p = GefundenerPfad(*z);
        if (!p) {
            z->MausKey = enMaus::Keine;
            break;
        }
        AktPfad = p;
        s.Gegriffen = true;
        // MausKey set to Drag keeps the events arriving as drags. The display starts at zero
        // offset.
        z->MausKey = enMaus::Drag;
        MausFangAnzeigen(0, 0);
        break;
    }
    case enMaus::Drag:
        if (Drag && s.Gegriffen && AktPfad) {
            // The path's contour box keeps it on the sheet. The values shown are the offset, not a
            // position.
            PosBegrenzen(AktPfad->CDimKontur);
            MausFangAnzeigen(OfsX, OfsY);
        }
        break;
    case enMaus::Up: {
        if (!Drag || !s.Gegriffen || !AktPfad)
            break;
        s.Gegriffen = false;
        const auto p = AktPfad;
        // The offset is narrowed again, because Vorbereiten reloaded it for this release. After
        // the move come the path's milling path, its group's bounds (when GruppeAn finds the
        // group) and then the project's bounds.
        PosBegrenzen(p->CDimKontur);
        p->Verschieben(OfsX, OfsY);
        z->MausKey = enMaus::Keine;
        p->BerechneFrsBahn();
        if (auto grp = GruppeAn(p->GrpNr))
            grp->MinMaxErmitteln();
        AktPrj->MinMaxErmitteln();
        AktPrj->DatenAenderungMitWkz(true);
        UiRuf(PrjPanels.ProjektDatenAnzeigen);
        break;
    }
    default:
        break;
    }
}

// Mode 27: a whole group, picked by the nearest vertex of any group or the
// text under the mouse, kept on the sheet. Generator groups do not move.
void Container_Zeich::FktSchiebeGruppe(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj || AktPrj->LastGrp() == 0)
        return;
    SchiebeGruppeZustand &s = mSchiebeGrp;
    if (g) {
        g->SetDrawingColor(0);
        if (code == enMaus::Move && s.Grp)
            s.Grp->NachZeichnen(*g, 0, 0);
        else if (code == enMaus::Drag && Drag && s.Grp && s.Grp->IstSpezFkt == 0 && AktGrp)
            AktGrp->NachZeichnen(*g, OfsX, OfsY);
        return;
    }
    Vorbereiten();
    switch (code) {
    case enMaus::Move: {
        // The starting value of best lets any found vertex win. A text replaces that vertex's
        // group only when it is strictly nearer, so on a tie the vertex's group is kept.
        int32_t best = std::numeric_limits<int32_t>::max();
        s.Grp.reset();
        z->Z_FangeNaechsterVec(true, false, true);
        if (z->PfadNr >= 0) {
            best = z->MinAbst;
            s.Grp = z->CGrp;
        }
        z->Z_FangeNaechsterText(-1);
        if (z->TextNr >= 0 && z->MinAbst < best)
            s.Grp = z->CGrp;
        PosAnzeigen(*z);
        // Group data is shown again only when the group number changes, not on every move over the
        // same group.
        if (s.Grp && s.Grp->GrpNr != s.LetzteGrpNr) {
            s.LetzteGrpNr = s.Grp->GrpNr;
            GrpDatenZeigen(s.Grp);
        }
        break;
    }
    case enMaus::Down:
        z->MausKey = enMaus::Keine;
        if (!s.Grp)
            break;
        // A group for which SpezFkt13 holds is forgotten at the press, so neither a drag nor the
        // release moves it.
        if (SpezFkt13(s.Grp->IstSpezFkt)) {
            s.Grp.reset();
            break;
        }
        AktGrp = s.Grp;
        AktGrp->DatenAnzeigen(true);
        break;
    case enMaus::Drag:
        if (!Drag || !s.Grp || s.Grp->IstSpezFkt != 0 || !AktGrp)
            break;
        PosBegrenzen(AktGrp->CDimKontur);
        {
            // The panel shows the group's new position, which is GrpPos plus the offset already
            // narrowed.
            const int32_t x = AddWrap(AktGrp->GrpPos.X, OfsX);
            const int32_t y = AddWrap(AktGrp->GrpPos.Y, OfsY);
            MausFangAnzeigen(x, y);
            UiRuf(ZeichPanels.GrpPosAnzeigen, MmText2(x), MmText2(y));
        }
        break;
    case enMaus::Up:
        if (!Drag || !s.Grp) {
            ZeichnungAktualisieren();
            break;
        }
        // Resetting the last number makes the next hover show the data again, even over the same
        // group.
        s.LetzteGrpNr = -1;
        if (s.Grp->IstSpezFkt == 0 && AktGrp) {
            PosBegrenzen(AktGrp->CDimKontur);
            AktGrp->Verschieben(OfsX, OfsY);
            AktGrp->BerechneFraesbahnen();
            AktPrj->RefreshTaschen();
            AktPrj->MinMaxErmitteln();
            AktPrj->DatenAenderungMitWkz(true);
            UiRuf(PrjPanels.ProjektDatenAnzeigen);
        }
        // The view's group pick and the hover are cleared, so the next move has to find a group
        // anew.
        z->CGrp.reset();
        s.Grp.reset();
        z->GrpNr = -1;
        z->MausKey = enMaus::Keine;
        ZeichnungAktualisieren();
        break;
    case enMaus::Abbruch:
        s.LetzteGrpNr = -1;
        break;
    default:
        break;
    }
}
