// Drawing paths of straight segments (mode 2): one click per vertex, Ctrl
// snapping to guide lines and vertices, continuing, joining and closing open
// paths at their ends, Shift for horizontal and vertical segments.

#include "drawing/Container_Zeich.h"

#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "drawing/Vorschau.h"
#include "drawing/ZeichHilfe.h"
#include "model/ClassVector.h"
#include "platform/Tastatur.h"

#include <algorithm>
#include <cstdlib>

namespace {

// Only X and Y are set; the vertex's other fields keep ClassVector's defaults.
std::shared_ptr<ClassVector> NeuerVec(const PosStruct &p)
{
    auto v = std::make_shared<ClassVector>();
    v->X = p.X;
    v->Y = p.Y;
    return v;
}

// End kinds: 0 free point, 1 first vertex of an open path, 2 its last vertex.
int32_t EndTyp(const ClassPfad &p, int32_t vecNr)
{
    // Only open paths (PfadTyp 0) have ends; for an open path with four vertices, 0 gives 1, 3
    // gives 2, and 1 or 2 give 0.
    if (p.PfadTyp != 0)
        return 0;
    if (vecNr == 0)
        return 1;
    return vecNr == p.LastVec() ? 2 : 0;
}

// The search compares pointers, so a path removed from the list fails here even though the line
// state still holds it.
bool ImProjekt(const std::shared_ptr<ClassPfad> &p)
{
    return p && AktPrj && std::find(AktPrj->ClsPfad.begin(), AktPrj->ClsPfad.end(), p) != AktPrj->ClsPfad.end();
}

} // namespace

// s.Zweig records which branch Move took (0 free, 1 Ctrl snap, 2 Shift axis), so the draw pass
// knows what to show.
void Container_Zeich::FktZeichneLinie(int32_t code, Grafik *g)
{
    ClassZeich *z = AktZeich;
    if (!z || !AktPrj)
        return;
    LinieZustand &s = mLinie;
    if (g) {
        if (code != enMaus::Move)
            return;
        // With Ctrl a 10-pixel square marks a guide-line snap; before the first point the cursor
        // line runs to AktPos, afterwards the segment from the last point.
        if (s.Zweig == 1) {
            if (s.HilfsFang)
                g->DrawRectangle(z->mm2PixX(s.AktPos.X) - 5, z->mm2PixY(s.AktPos.Y) - 5, 10, 10);
            if (s.NeueLinie) {
                z->Z_CursorPosToMaus(s.AktPos, *g);
            } else {
                g->SetDrawingColor(0);
                z->Z_LiniePosToPos(*g, s.AktPos, s.LetztePos);
            }
        } else if (!s.NeueLinie) {
            if (s.Zweig == 0) {
                z->Z_CursorPosToMaus(s.LetztePos, *g);
            } else {
                g->SetDrawingColor(0);
                z->Z_LiniePosToPos(*g, s.AktPos, s.LetztePos);
            }
        }
        return;
    }
    Vorbereiten();
    switch (code) {
    case enMaus::Move: {
        // The snap is cleared on each Move, so a click made without Ctrl never joins a path end.
        s.HilfsFang = false;
        s.FangPfad.reset();
        s.FangPfadNr = -1;
        const PosStruct maus{z->MausMmX, z->MausMmY};
        if (CtrlUnten()) {
            s.Zweig = 1;
            PosStruct p = maus;
            // Guide lines win over vertices; PfadNr -1 keeps a guide snap from counting as a path
            // end below.
            if (z->Z_FangeHilfslinien(p)) {
                z->PfadNr = -1;
                s.HilfsFang = true;
            } else {
                z->Z_FangeNaechsterVec(false, true, true);
                if (z->PfadNr >= 0 && z->CVec)
                    p = {z->CVec->X, z->CVec->Y};
            }
            MausFangAnzeigen(p.X, p.Y);
            s.FangTyp = 0;
            // The end kind, the path, its number and the position are kept for LinieKlick to check
            // again.
            if (z->PfadNr >= 0 && z->CPfad && z->CVec) {
                s.FangTyp = EndTyp(*z->CPfad, z->VecNr);
                s.FangPfad = z->CPfad;
                s.FangPfadNr = z->PfadNr;
                s.FangPos = {z->CVec->X, z->CVec->Y};
            }
            s.AktPos = p;
        } else if (!ShiftUnten() || s.NeueLinie) {
            s.Zweig = 0;
            PosAnzeigen(*z);
            s.AktPos = maus;
            s.FangTyp = 0;
        } else {
            s.Zweig = 2;
            // The axis with the larger distance is kept: last (10,10), mouse (40,15) gives dx 30,
            // dy 5 and AktPos (40,10); on a tie the segment is vertical.
            const int64_t dx = std::llabs(int64_t{maus.X} - s.LetztePos.X);
            const int64_t dy = std::llabs(int64_t{maus.Y} - s.LetztePos.Y);
            s.AktPos = dy < dx ? PosStruct{maus.X, s.LetztePos.Y} : PosStruct{s.LetztePos.X, maus.Y};
            s.FangTyp = 0;
        }
        break;
    }
    case enMaus::Up:
        LinieKlick();
        break;
    case enMaus::Abbruch:
        // After Abbruch the next click starts a new line.
        s.NeueLinie = true;
        break;
    default:
        break;
    }
}

// The first click fixes the start point. Each later click adds a vertex, creates a path, closes it
// or joins two paths, chosen by StartTyp and EndTyp.
void Container_Zeich::LinieKlick()
{
    ClassZeich *z = AktZeich;
    LinieZustand &s = mLinie;
    // What the hover found, as long as it is still that path's end.
    const bool amEnde = s.FangTyp != 0 && ImProjekt(s.FangPfad) && s.FangPfad == PfadAn(s.FangPfadNr);
    if (s.NeueLinie) {
        s.NeueLinie = false;
        // A start on an open path's end continues that path: StartTyp 1 prepends vertices, 2
        // appends them.
        s.StartTyp = amEnde ? s.FangTyp : 0;
        if (amEnde) {
            s.StartPfad = s.FangPfad;
            s.StartPfadNr = s.FangPfadNr;
            s.LetztePos = s.FangPos;
        } else {
            s.LetztePos = s.AktPos;
        }
        return;
    }
    // The path under way left the project (deleted, joined elsewhere): the line ends.
    if (s.StartTyp != 0 && !ImProjekt(s.StartPfad)) {
        s.NeueLinie = true;
        return;
    }
    s.EndTyp = amEnde ? s.FangTyp : 0;
    if (amEnde) {
        s.EndPfad = s.FangPfad;
        s.EndPfadNr = s.FangPfadNr;
        s.NeuePos = s.FangPos;
    } else {
        s.NeuePos = s.AktPos;
    }

    const bool gleicherPfad = s.EndTyp != 0 && s.EndPfad == s.StartPfad;
    // A free start makes the second free click create a two-vertex path with the current path's
    // tool; StartTyp 2 then appends later points. A path end at this stage changes nothing, and
    // the first point stays.
    if (s.StartTyp == 0) {
        if (s.EndTyp != 0)
            return; // a path end while the line has only its free first point
        auto p = AktPrj->AddPfad();
        if (AktPfad)
            p->WkzNr(AktPfad->WkzNr());
        p->CVec = {NeuerVec(s.LetztePos), NeuerVec(s.NeuePos)};
        s.StartPfad = p;
        s.StartPfadNr = p->PfadNr;
        s.StartTyp = 2;
        s.LetztePos = s.NeuePos;
    } else if (s.EndTyp == 0) {
        // The line grows at the end it started from, and the next segment starts at the new point.
        auto &sv = s.StartPfad->CVec;
        if (s.StartTyp == 1)
            sv.insert(sv.begin(), NeuerVec(s.NeuePos));
        else
            sv.push_back(NeuerVec(s.NeuePos));
        s.LetztePos = s.NeuePos;
    } else if (gleicherPfad) {
        // Reaching the path's other end appends a copy of its first vertex, marks the path closed
        // and ends the line, whichever end it started from.
        auto &sv = s.StartPfad->CVec;
        // The end the line started from adds nothing.
        if (s.StartTyp == s.EndTyp || sv.empty() || !sv.front())
            return;
        sv.push_back(NeuerVec({sv.front()->X, sv.front()->Y}));
        s.StartPfad->PfadTyp = 1;
        s.StartPfad->IstKeineInsel = 0;
        s.NeueLinie = true;
    } else {
        // The vertex objects move over; the other path and its data leave the project.
        auto &sv = s.StartPfad->CVec;
        const auto &ev = s.EndPfad->CVec;
        // With ev = [a,b,c] and sv = [x,y], the orders are: both starts [c,b,a,x,y]; start 1, end
        // 2 [a,b,c,x,y]; start 2, end 1 [x,y,a,b,c]; both ends [x,y,c,b,a].
        if (s.StartTyp == 1 && s.EndTyp == 1)
            for (const auto &v : ev)
                sv.insert(sv.begin(), v);
        else if (s.StartTyp == 1)
            sv.insert(sv.begin(), ev.begin(), ev.end());
        else if (s.EndTyp == 1)
            sv.insert(sv.end(), ev.begin(), ev.end());
        else
            sv.insert(sv.end(), ev.rbegin(), ev.rend());
        auto &liste = AktPrj->ClsPfad;
        // amEnde confirmed the path is in the list, so find hits it.
        liste.erase(std::find(liste.begin(), liste.end(), s.EndPfad));
        s.EndPfad->CVec.clear();
        s.NeueLinie = true;
    }

    // Every change makes the start path current and puts it in the current group; MausKey Move
    // keeps the drawing going after the click.
    const auto p = s.StartPfad;
    AktPfad = p;
    if (AktGrp)
        p->GrpNr = AktGrp->GrpNr;
    PfadGeaendert(p, true);
    z->MausKey = enMaus::Move;
}
