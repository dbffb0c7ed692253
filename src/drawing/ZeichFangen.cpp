// Snapping and hit tests of a drawing view: the vertex, path end, copy vertex,
// guide line, text or sort vertex under the mouse.

#include "drawing/ClassZeich.h"

#include "common/Arithmetik.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/AnzSchalter.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"

#include <cstdlib>
#include <limits>

namespace {

// Serves as "no distance yet": any real distance is smaller, and MinAbst keeps this value when a
// search finds nothing.
constexpr int32_t Keiner = std::numeric_limits<int32_t>::max();

// All four edges count as inside. int64 lets the coordinates be compared without overflow.
bool Innen(const ClassMinMax &b, int64_t x, int64_t y)
{
    return b.Links <= x && x <= b.Rechts && b.Unten <= y && y <= b.Oben;
}

// Gives null for a negative or too large index, such as a group number of -1.
template <class T> std::shared_ptr<T> Eintrag(const std::vector<std::shared_ptr<T>> &liste, int64_t i)
{
    if (i < 0 || i >= static_cast<int64_t>(liste.size()))
        return nullptr;
    return liste[static_cast<size_t>(i)];
}

int32_t AktGrpNr()
{
    return AktGrp ? AktGrp->GrpNr : -1;
}

} // namespace

// Each search starts from an empty result. CNutz and NutzNr are not touched here; the Nutzen
// search clears CNutz itself.
void ClassZeich::ErgebnisLeeren()
{
    MinAbst = Keiner;
    CPfad.reset();
    CVec.reset();
    CGrp.reset();
    CText.reset();
    PfadNr = -1;
    VecNr = -1;
    GrpNr = -1;
    TextNr = -1;
}

bool ClassZeich::Z_MausImPfad(const ClassPfad &pfad) const
{
    return Innen(pfad.CDimKontur, MausMmX, MausMmY);
}

// Skips a path whose box lies, on the side where the mouse is outside it,
// no nearer than the best distance: no vertex of it can be nearer.
static bool BoxNaeher(const ClassMinMax &b, int32_t mx, int32_t my, int32_t best)
{
    // With best equal to Keiner nearly every box passes. Example: mouse (1000, 0), box 5000..9000
    // by 6000..8000, best 3000: the edge distances 4000, 8000, 6000 and 8000 are all at least
    // 3000, so the path is skipped.
    const int64_t x = mx, y = my;
    return std::llabs(x - b.Links) < best || std::llabs(x - b.Rechts) < best || std::llabs(y - b.Unten) < best
           || std::llabs(y - b.Oben) < best;
}

// Skips paths with IstSpezFkt 1, 2 or 4, point paths (PfadTyp 2) unless mitPunkten is set, paths
// with tool type 0 when mitWkz is set, other groups when nurAktGrp is set, and paths outside the
// window. Vertices outside CDimZoom are ignored.
void ClassZeich::Z_FangeNaechsterVec(bool mitWkz, bool nurAktGrp, bool mitPunkten)
{
    ErgebnisLeeren();
    if (!AktPrj || AktPrj->LastPfad() < 0)
        return;
    int32_t bestPfad = -1, bestVec = -1;
    const auto &pfade = AktPrj->ClsPfad;
    for (size_t i = 0; i < pfade.size(); ++i) {
        const ClassPfad *p = pfade[i].get();
        if (!p || p->IstSpezFkt == 4 || p->IstSpezFkt == 1 || p->IstSpezFkt == 2)
            continue;
        if ((p->PfadTyp == 2 && !mitPunkten) || (mitWkz && p->GetWkzTyp() == 0))
            continue;
        if ((nurAktGrp && p->GrpNr != AktGrpNr()) || !Z_ImFenster(p->CDimKontur))
            continue;
        if (!Z_MausImPfad(*p) && !BoxNaeher(p->CDimKontur, MausMmX, MausMmY, MinAbst))
            continue;
        for (size_t j = 0; j < p->CVec.size(); ++j) {
            const ClassVector *v = p->CVec[j].get();
            if (!v || !Innen(CDimZoom, v->X, v->Y))
                continue;
            const int32_t d = Abstand(MausMmX, MausMmY, v->X, v->Y);
            // The comparison is strict, so on equal distances the first vertex found, by path
            // order and then vertex order, wins.
            if (d < MinAbst) {
                MinAbst = d;
                bestPfad = static_cast<int32_t>(i);
                bestVec = static_cast<int32_t>(j);
            }
        }
    }
    if (bestPfad < 0)
        return;
    PfadNr = bestPfad;
    CPfad = pfade[static_cast<size_t>(bestPfad)];
    VecNr = bestVec;
    CVec = CPfad->CVec[static_cast<size_t>(bestVec)];
    GrpNr = CPfad->GrpNr;
    CGrp = Eintrag(AktPrj->ClsGrp, GrpNr);
}

// Does not call ErgebnisLeeren, so MinAbst, GrpNr and CGrp keep their values. When nothing is
// found, PfadNr and VecNr become -1 while CPfad and CVec keep their old targets. Only the first
// and last vertex of normal open paths (PfadTyp 0) in the current group are candidates. The vertex
// v of path p itself is excluded, so the end being moved cannot snap to itself.
void ClassZeich::Z_FangeBuendig(int32_t p, int32_t v)
{
    int32_t best = Keiner;
    int32_t bestPfad = -1, bestVec = -1;
    if (AktPrj) {
        const auto &pfade = AktPrj->ClsPfad;
        for (size_t i = 0; i < pfade.size(); ++i) {
            const ClassPfad *q = pfade[i].get();
            if (!q || q->IstSpezFkt != 0 || q->GrpNr != AktGrpNr() || q->PfadTyp != 0 || q->CVec.empty())
                continue;
            if (!q->ImFenster() || q->GetWkzTyp() == 0)
                continue;
            const int32_t letzter = q->LastVec();
            const bool diese = static_cast<int32_t>(i) == p;
            for (const int32_t j : {0, letzter}) {
                const ClassVector *e = q->CVec[static_cast<size_t>(j)].get();
                if (!e || (diese && j == v))
                    continue;
                const int32_t d = Abstand(MausMmX, MausMmY, e->X, e->Y);
                if (d < best) {
                    best = d;
                    bestPfad = static_cast<int32_t>(i);
                    bestVec = j;
                }
            }
        }
    }
    PfadNr = bestPfad;
    VecNr = bestVec;
    if (bestPfad < 0)
        return;
    CPfad = AktPrj->ClsPfad[static_cast<size_t>(bestPfad)];
    CVec = CPfad->CVec[static_cast<size_t>(bestVec)];
}

// Each vertex is mapped into machine coordinates by every Nutzen and compared there. NutzenFang
// keeps the mapped point of the winner. Group and window are not checked, only CDimZoom, and GrpNr
// and CGrp stay cleared.
void ClassZeich::Z_FangeNaechstNutzVec()
{
    ErgebnisLeeren();
    CNutz.reset();
    if (!AktPrj || AktPrj->LastPfad() < 0)
        return;
    int32_t bestPfad = -1, bestVec = -1, bestNutz = -1;
    const auto &pfade = AktPrj->ClsPfad;
    const auto &nutzen = AktPrj->ClsNutz;
    for (size_t i = 0; i < pfade.size(); ++i) {
        const ClassPfad *p = pfade[i].get();
        if (!p || p->IstSpezFkt == 4 || p->IstSpezFkt == 1 || p->IstSpezFkt == 2)
            continue;
        for (size_t k = 0; k < nutzen.size(); ++k) {
            if (!nutzen[k])
                continue;
            for (size_t j = 0; j < p->CVec.size(); ++j) {
                const ClassVector *v = p->CVec[j].get();
                if (!v)
                    continue;
                int32_t x = 0, y = 0;
                nutzen[k]->PosPrjToMasch(v->X, v->Y, x, y);
                if (!Innen(CDimZoom, x, y))
                    continue;
                const int32_t d = Abstand(MausMmX, MausMmY, x, y);
                if (d < MinAbst) {
                    NutzenFang = {x, y};
                    MinAbst = d;
                    bestPfad = static_cast<int32_t>(i);
                    bestVec = static_cast<int32_t>(j);
                    bestNutz = static_cast<int32_t>(k);
                }
            }
        }
    }
    if (bestPfad < 0)
        return;
    PfadNr = bestPfad;
    CPfad = pfade[static_cast<size_t>(bestPfad)];
    VecNr = bestVec;
    CVec = CPfad->CVec[static_cast<size_t>(bestVec)];
    NutzNr = bestNutz;
    CNutz = nutzen[static_cast<size_t>(bestNutz)];
}

bool ClassZeich::Z_FangeHilfslinien(PosStruct &pos) const
{
    if (!AktPrj)
        return false;
    bool gefangen = false;
    // Horizontal and vertical guides are tested on their own axes, so both can snap at once. A
    // later guide in reach overwrites an earlier one even if it is farther away. An axis with no
    // guide in reach leaves pos unchanged.
    for (size_t i = 0; i < 5; ++i) {
        const int32_t y = AktPrj->HilfLin[0][i];
        if (y >= 0 && std::llabs(static_cast<int64_t>(y) - MausMmY) < SnapRadius) {
            pos.Y = y;
            gefangen = true;
        }
        const int32_t x = AktPrj->HilfLin[1][i];
        if (x >= 0 && std::llabs(static_cast<int64_t>(x) - MausMmX) < SnapRadius) {
            pos.X = x;
            gefangen = true;
        }
    }
    return gefangen;
}

void ClassZeich::Z_FangeNaechsterText(int32_t wahl)
{
    ErgebnisLeeren();
    if (!AktPrj || AktPrj->ClsText.empty())
        return;
    std::shared_ptr<ClassText> best;
    for (const auto &t : AktPrj->ClsText) {
        if (!t)
            continue;
        // A negative wahl allows any text. A wahl of 0 or more allows only texts with the current
        // text's tool, and a positive wahl only those with a higher TextNr. Without a current
        // text, a non-negative wahl finds nothing.
        if (wahl >= 0) {
            if (!AktText || t->WkzNr() != AktText->WkzNr())
                continue;
            if (wahl > 0 && t->TextNr() <= AktText->TextNr())
                continue;
        }
        // The mouse must lie inside the text's box, and the distance is then measured to the
        // text's anchor Pos.
        if (!Innen(t->CDimKontur, MausMmX, MausMmY))
            continue;
        const int32_t d = Abstand(MausMmX, MausMmY, t->Pos.X, t->Pos.Y);
        if (d < MinAbst) {
            MinAbst = d;
            best = t;
        }
    }
    if (!best)
        return;
    // The text found is kept as found: its TextNr is its index in a numbered
    // list, and a list that is not numbered must not point at another text.
    TextNr = best->TextNr();
    CText = best;
    GrpNr = best->GrpNr;
    CGrp = Eintrag(AktPrj->ClsGrp, GrpNr);
}

void ClassZeich::Z_FangeNaechsterSort(bool nurAktGrp)
{
    ErgebnisLeeren();
    if (!AktPrj)
        return;
    int32_t bestPfad = -1, bestVec = -1;
    const auto &pfade = AktPrj->ClsPfad;
    for (size_t i = 0; i < pfade.size(); ++i) {
        const ClassPfad *p = pfade[i].get();
        // Unlike the vertex snap, this one includes paths with IstSpezFkt 1, 2 or 4 and excludes
        // 3. Paths are also filtered by Anz.SortWkzNr unless that is -1.
        if (!p || (nurAktGrp && p->GrpNr != AktGrpNr()) || p->IstSpezFkt == 3)
            continue;
        if (!Z_ImFenster(p->CDimKontur))
            continue;
        // Box pruning starts only after the first hit, when MinAbst has left Keiner.
        if (MinAbst != Keiner && !Z_MausImPfad(*p) && !BoxNaeher(p->CDimKontur, MausMmX, MausMmY, MinAbst))
            continue;
        if (Anz.SortWkzNr != -1 && p->WkzNr() != Anz.SortWkzNr)
            continue;
        for (size_t j = 0; j < p->CVec.size(); ++j) {
            const ClassVector *v = p->CVec[j].get();
            if (!v || !Innen(CDimZoom, v->X, v->Y))
                continue;
            const int32_t d = Abstand(MausMmX, MausMmY, v->X, v->Y);
            if (d < MinAbst) {
                MinAbst = d;
                bestPfad = static_cast<int32_t>(i);
                bestVec = static_cast<int32_t>(j);
            }
        }
    }
    if (bestPfad < 0)
        return;
    PfadNr = bestPfad;
    CPfad = pfade[static_cast<size_t>(bestPfad)];
    VecNr = bestVec;
    CVec = CPfad->CVec[static_cast<size_t>(bestVec)];
    GrpNr = CPfad->GrpNr;
    CGrp = Eintrag(AktPrj->ClsGrp, GrpNr);
}

bool ClassZeich::Z_MausInMensur() const
{
    const auto *pfade = PrjPanels.MensurPfade ? PrjPanels.MensurPfade() : nullptr;
    if (!pfade)
        return false;
    for (const auto &p : *pfade) {
        if (!p || p->CVec.empty() || !p->CVec[0])
            continue;
        // Only the x distance to the first vertex of each Mensur path is checked, inclusive of
        // SnapRadius; y is ignored.
        if (std::llabs(static_cast<int64_t>(MausMmX) - p->CVec[0]->X) <= SnapRadius)
            return true;
    }
    return false;
}

bool ClassZeich::Z_MausImGH() const
{
    if (!PrjPanels.GitHalsDims)
        return false;
    // The callback fills three boxes, but only the outline is used.
    ClassMinMax kontur, frsPfad, frsBahn;
    kontur.Init();
    frsPfad.Init();
    frsBahn.Init();
    PrjPanels.GitHalsDims(kontur, frsPfad, frsBahn);
    return Innen(kontur, MausMmX, MausMmY);
}
