// A path's milling direction, start vertex and milling side set on the drawing
// (mode 12): a click on the start vertex reverses the path, a drag from it
// along a closed path moves the start, a click on any other vertex sets the
// side that the side circle previews.

#include "drawing/Container_Zeich.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "drawing/ZeichHilfe.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"

#include <cmath>

namespace {

PosStruct Gespiegelt(const ClassVector &c, const PosStruct &p)
{
    // Point reflection through c. Example: c = (10, 10) and p = (4, 6) give (16, 14).
    return {ZuInt32(2.0 * c.X - p.X), ZuInt32(2.0 * c.Y - p.Y)};
}

// The point at the given length from c toward k.
PosStruct AufStrahl(const ClassVector &c, const PosStruct &k, int32_t laenge)
{
    ClassLinie l;
    l.A = {c.X, c.Y};
    l.E = k;
    l.ErmittleLaenge();
    l.LinieKuerzen(laenge, 1);
    return l.E;
}

} // namespace

// Draws a grey arrow at the path's last vertex: a 15-pixel shaft at angle h and two 8-pixel
// strokes at ±45° meeting at the tip. The sine is subtracted from the pixel y. Point paths and
// paths with fewer than two vertices get no arrow.
void Container_Zeich::ZeigeFraesRichtung(Grafik &g, const ClassPfad &p)
{
    ClassZeich *z = AktZeich;
    if (!z || p.PfadTyp == 2 || p.LastVec() < 1)
        return;
    const auto &l = p.CVec[static_cast<size_t>(p.LastVec())];
    const auto &v = p.CVec[static_cast<size_t>(p.LastVec() - 1)];
    if (!l || !v)
        return;
    const double h = WinkelPos(*l, *v);
    const int32_t bx = z->mm2PixX(l->X);
    const int32_t by = z->mm2PixY(l->Y);
    const int32_t tx = ZuInt32(bx + 15 * std::cos(h));
    const int32_t ty = ZuInt32(by - 15 * std::sin(h));
    g.SetDrawingColor(0x808080);
    g.SetPenSize(3);
    g.DrawLine(bx, by, tx, ty);
    for (const double a : {h - 0.7853981635, h + 0.7853981635})
        g.DrawLine(ZuInt32(tx - 8 * std::cos(a)), ZuInt32(ty + 8 * std::sin(a)), tx, ty);
    g.SetPenSize(1);
}

void Container_Zeich::ZeigeFraesPos(const ClassPfad &p, int32_t vecNr)
{
    ClassZeich *z = AktZeich;
    FrsPosZustand &s = mFrsPos;
    s.Kreis = false;
    const int32_t last = p.LastVec();
    // Only a vertex with a predecessor can be classified, so vertex 0 never gets a side circle.
    if (!z || vecNr < 1 || vecNr > last)
        return;
    const auto &cv = p.CVec[static_cast<size_t>(vecNr)];
    const auto &pv = p.CVec[static_cast<size_t>(vecNr - 1)];
    if (!cv || !pv)
        return;
    const ClassVector &c = *cv;
    ClassVector nach;
    if (vecNr < last && p.CVec[static_cast<size_t>(vecNr + 1)]) {
        nach = *p.CVec[static_cast<size_t>(vecNr + 1)];
    } else {
        // The straight continuation of the last segment.
        const PosStruct q = Gespiegelt(c, {pv->X, pv->Y});
        nach.X = q.X;
        nach.Y = q.Y;
    }
    const double mpp = z->mmProPix;
    // The circle shows the tool in pixels. Example: radius 3 at 0.5 per pixel gives a radius of 6.
    s.KreisRadius = ZuInt32(p.WkzRadius() / mpp);
    const PosStruct k = PosDrehen(*pv, nach, c, 1000, -1);
    // Both points on the ray from c toward k: with a tool radius of 0 the
    // probe still lies 6 pixels off the vertex.
    const PosStruct sp = AufStrahl(c, k, p.WkzRadius());
    const PosStruct q = AufStrahl(c, k, ZuInt32(mpp * 6.0));
    const int32_t mx = z->MausMmX;
    const int32_t my = z->MausMmY;
    const int32_t dV = Abstand(mx, my, c.X, c.Y);
    const PosStruct q2 = Gespiegelt(c, q);
    // The mouse chooses side -1 when it is nearer to the probe than to the vertex, and side 1 when
    // it is nearer to the probe mirrored through the vertex. Otherwise the side is 0 and the
    // circle sits on the vertex.
    if (Abstand(mx, my, q.X, q.Y) < dV) {
        s.FrsPos = -1;
        s.KreisMitte = sp;
    } else if (Abstand(mx, my, q2.X, q2.Y) < dV) {
        s.FrsPos = 1;
        s.KreisMitte = Gespiegelt(c, sp);
    } else {
        s.FrsPos = 0;
        s.KreisMitte = {c.X, c.Y};
    }
    z->FrsPos = s.FrsPos;
    s.Kreis = true;
}

// When g is given, the function only draws the overlay for the current state and returns without
// changing anything. When g is null, it handles the mouse event. s.Zustand means 0 no press, 1
// start vertex of a path with PfadTyp other than 1, 2 start vertex of a PfadTyp 1 path, 3 another
// vertex, and 4 a start vertex dragged to another one.
void Container_Zeich::FktFraesPosSetzen(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    FrsPosZustand &s = mFrsPos;
    auto kreis = [&](Grafik &gr) {
        if (!s.Kreis)
            return;
        const double r = s.KreisRadius;
        gr.DrawOval(z->mm2PixX(s.KreisMitte.X) - r, z->mm2PixY(s.KreisMitte.Y) - r, 2 * r, 2 * r);
    };
    if (g) {
        if (code == enMaus::Move && s.Linie) {
            g->SetDrawingColor(0);
            z->Z_CursorPosToMaus(s.LinieVon, *g);
            if (s.Kreis)
                kreis(*g);
            else if (s.Pfad)
                ZeigeFraesRichtung(*g, *s.Pfad);
        } else if (code == enMaus::Drag) {
            if (s.Zustand == 3)
                kreis(*g);
            if (s.DragLinie)
                z->Z_CursorPosToMaus(s.LinieVon, *g);
        }
        return;
    }
    switch (code) {
    case enMaus::Move:
        // Snaps only to vertices of tool-bearing, non-point paths in the current group.
        z->Z_FangeNaechsterVec(true, true, false);
        MausFangAnzeigen(z->MausMmX, z->MausMmY);
        s.Linie = false;
        s.Kreis = false;
        s.Pfad.reset();
        if (z->PfadNr < 0 || !z->CPfad || !z->CVec || SpezFkt13(z->CPfad->IstSpezFkt))
            break;
        s.Linie = true;
        s.LinieVon = {z->CVec->X, z->CVec->Y};
        s.Pfad = z->CPfad;
        // The start vertex shows only the direction arrow; any other vertex previews the side
        // circle.
        if (z->VecNr != 0)
            ZeigeFraesPos(*z->CPfad, z->VecNr);
        break;
    case enMaus::Down: {
        s.Zustand = 0;
        const auto p = GefundenerPfad(*z);
        // A press on nothing, on a path for which SpezFkt13 holds, or on a vertex out of range
        // clears MausKey and leaves Zustand at 0, so Drag and Up do nothing.
        if (!p || SpezFkt13(p->IstSpezFkt) || z->VecNr < 0 || z->VecNr > p->LastVec()) {
            z->MausKey = enMaus::Keine;
            break;
        }
        s.DruckVecNr = z->VecNr;
        s.WahlVecNr = z->VecNr;
        AktPfad = p;
        PfadDatenZeigen(p, true);
        s.DruckFrsPos = p->WkzFrsPos;
        UiRuf(ZeichPanels.KonturButAendernEnabled, false);
        s.Zustand = z->VecNr != 0 ? 3 : (p->PfadTyp == 1 ? 2 : 1);
        // The side a click sets is the one previewed at the pressed vertex.
        if (s.Zustand == 3)
            ZeigeFraesPos(*p, s.DruckVecNr);
        break;
    }
    case enMaus::Drag: {
        s.DragLinie = false;
        MausFangAnzeigen(z->MausMmX, z->MausMmY);
        const auto &p = AktPfad;
        if (s.Zustand == 0 || !p || p->LastVec() < 0)
            break;
        const int32_t last = p->LastVec();
        // In state 1 the drag only moves the line between the two ends. Up reverses the path
        // whichever end is nearer.
        if (s.Zustand == 1) {
            const auto &a = p->CVec.front();
            const auto &e = p->CVec.back();
            if (a && e)
                s.WahlVecNr = Abstand(z->MausMmX, z->MausMmY, a->X, a->Y)
                                      < Abstand(z->MausMmX, z->MausMmY, e->X, e->Y)
                                  ? 0
                                  : last;
        } else if (s.Zustand == 2 || s.Zustand == 4) {
            p->FangeNaechsterVec(z->MausMmX, z->MausMmY);
            // No vertex of the path in view: the last one chosen stays.
            if (z->VecNr >= 0 && z->VecNr <= last)
                s.WahlVecNr = z->VecNr;
        } else {
            s.WahlVecNr = s.DruckVecNr;
            ZeigeFraesPos(*p, s.DruckVecNr);
        }
        // An invalid choice falls back to the start vertex.
        if (s.WahlVecNr < 0 || s.WahlVecNr > last)
            s.WahlVecNr = 0;
        z->VecNr = s.WahlVecNr;
        z->CVec = p->CVec[static_cast<size_t>(s.WahlVecNr)];
        if (z->CVec) {
            s.LinieVon = {z->CVec->X, z->CVec->Y};
            s.DragLinie = true;
        }
        // Once the chosen vertex differs from the pressed one, the state stays 4 even if the drag
        // returns to the start, and Up then moves the start to the last choice.
        if (s.Zustand == 2 && s.WahlVecNr != s.DruckVecNr)
            s.Zustand = 4;
        break;
    }
    case enMaus::Up: {
        z->MausKey = enMaus::Keine;
        const int32_t zustand = s.Zustand;
        s.Zustand = 0;
        const auto p = AktPfad;
        // A refused press (nothing or a generator's path under the mouse) ends here.
        if (zustand == 0 || !p)
            break;
        // States 1 and 2 reverse the path, state 4 moves its start and selects vertex 0, and state
        // 3 stores the previewed side and reports the old and new values to KopAendern with code
        // 8.
        if (zustand == 1 || zustand == 2) {
            p->DrehePfad();
        } else if (zustand == 4) {
            if (s.WahlVecNr >= 0 && s.WahlVecNr <= p->LastVec())
                p->StartPosVerschieben(s.WahlVecNr);
            z->VecNr = 0;
            z->CVec = p->CVec.empty() ? nullptr : p->CVec.front();
        } else if (zustand == 3) {
            p->WkzFrsPos = s.FrsPos;
            UiRuf(ZeichPanels.KopAendern, 8, s.DruckFrsPos, p->WkzFrsPos);
        }
        // Each change ends the same way: the path is re-initialised, its passes are recomputed,
        // its group's box is updated, and the project is marked as changed with tools.
        p->Init();
        p->BerechneFrsBahn();
        if (auto grp = GruppeAn(p->GrpNr))
            grp->MinMaxErmitteln();
        AktPrj->DatenAenderungMitWkz(true);
        break;
    }
    case enMaus::Abbruch:
        // Only the press state is dropped. Line and circle flags stay until the next Move resets
        // them.
        s.Zustand = 0;
        break;
    default:
        break;
    }
}
