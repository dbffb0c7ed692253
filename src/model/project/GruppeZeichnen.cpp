// Drawing of a group's members, the links between texts in milling order and
// the milling order of a group's paths.

#include "model/project/ClassGruppe.h"

#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "model/project/PfadZeichnen.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"
#include "storage/EinstStruct.h"

namespace {

constexpr uint32_t Grau = 0x808080;
constexpr uint32_t Schwarz = 0x000000;

// A missing tool or a colour index outside WkzFarben falls back to its first entry.
uint32_t WkzFarbe(const std::shared_ptr<ClassWkz> &w)
{
    if (!w || w->Farbe < 0 || w->Farbe >= static_cast<int32_t>(WkzFarben.size()))
        return WkzFarben[0];
    return WkzFarben[static_cast<size_t>(w->Farbe)];
}

// Tool colour and whether the object is in colour under the tool filter.
uint32_t FarbeNachFilter(int32_t filter, int32_t wkzNr, const std::shared_ptr<ClassWkz> &w, bool &bunt)
{
    // filter -1 colours everything, -2 nothing, any other value only objects of that tool number;
    // the rest is grey.
    bunt = filter == -1 || (filter != -2 && wkzNr == filter);
    return bunt ? WkzFarbe(w) : Grau;
}

void PfadFraesbahn(const ClassPfad &p)
{
    // A registered drawing function replaces the default drawing of the two contour line lists.
    if (PfadZeichnen.AnzeigenFraesbahn) {
        PfadZeichnen.AnzeigenFraesbahn(p);
        return;
    }
    for (const auto &l : p.CKont1)
        if (l)
            l->Anzeigen();
    for (const auto &l : p.CKont2)
        if (l)
            l->Anzeigen();
}

} // namespace

void PfadKonturZeichnen(const ClassPfad &p)
{
    if (PfadZeichnen.AnzeigenPfad) {
        PfadZeichnen.AnzeigenPfad(p);
        return;
    }
    // Without a registered function the path is drawn through the current drawing, if there is
    // one.
    if (AktZeich && Gr)
        AktZeich->Z_NachZeichnenPfad(*Gr, p, 0, 0);
}

void ClassGruppe::Anzeigen(int32_t wkzFilter, bool fraesbahnen, bool startMarken) const
{
    if (!AktPrj || !Gr || !AktZeich)
        return;
    // Same rule as FarbeNachFilter, applied to the group's own tool.
    const bool selektiert = wkzFilter != -2 && (wkzFilter == -1 || wkzFilter == WkzNr);
    // A generator shape handed on without its colour would take whatever
    // colour the drawing before it left: it shows grey like the other groups.
    if (IstSpezFkt >= 1 && IstSpezFkt <= 3 && !selektiert)
        Gr->SetDrawingColor(Grau);
    // Special groups 1 to 3 are drawn by their panels, which only learn whether they are selected.
    if (IstSpezFkt == 1 || IstSpezFkt == 2) {
        UiRuf(PrjPanels.MensurAnzeigenFraesbahnen, selektiert);
        return;
    }
    if (IstSpezFkt == 3) {
        UiRuf(PrjPanels.GitHalsZeichnen, 0, 0, selektiert);
        return;
    }
    Grafik &g = *Gr;
    // A text group draws every text in the window whose tool is the group's tool; membership goes
    // by tool number here, not by GrpNr as in NachZeichnen.
    if (IstSpezFkt == 4) {
        int32_t n = 0;
        for (const auto &t : AktPrj->ClsText) {
            if (!t || t->WkzNr() != WkzNr || !t->ImFenster())
                continue;
            if (fraesbahnen)
                for (const auto &p : t->ClsPfad)
                    if (p)
                        PfadFraesbahn(*p);
            bool bunt = false;
            g.SetDrawingColor(FarbeNachFilter(wkzFilter, t->WkzNr(), t->CWkz, bunt));
            t->NachZeichnen(g, 0, 0);
            if (t == AktText && Anz.AktTextMarkieren)
                t->CDimKontur.ZeichneRahmen(0);
            if (bunt) {
                g.SetDrawingColor(Schwarz);
                // Coloured texts get their running number at the centre of their milling box in
                // sort mode, or else a 5-pixel square at their position; n counts only those
                // numbered texts.
                if (Anz.TextSort) {
                    ++n;
                    const int32_t cx = AktZeich->mm2PixX(t->CDimFrsBahn.MitteX());
                    const int32_t cy = AktZeich->mm2PixY(t->CDimFrsBahn.MitteY());
                    g.DrawText(QString::number(n), cx - 2, cy + 4);
                } else {
                    const int32_t px = AktZeich->mm2PixX(t->Pos.X);
                    const int32_t py = AktZeich->mm2PixY(t->Pos.Y);
                    g.DrawRectangle(px - 3, py - 3, 5, 5);
                }
            }
        }
        // The dashed order links are drawn over the texts once the loop is done.
        AnzeigeSortText();
        return;
    }
    // The group's paths are skipped as a whole when the group is outside the window.
    if (!ImFenster())
        return;
    for (const auto &p : AktPrj->ClsPfad) {
        if (!p || p->GrpNr != GrpNr || !p->ImFenster())
            continue;
        g.SetPenSize(1);
        if (fraesbahnen)
            PfadFraesbahn(*p);
        bool bunt = false;
        const uint32_t farbe = FarbeNachFilter(wkzFilter, p->WkzNr(), p->CWkz, bunt);
        // The current path is drawn with a 3-pixel pen, reset to 1 before the next one.
        if (p == AktPfad && Anz.AktPfadMarkieren)
            g.SetPenSize(3);
        g.SetDrawingColor(farbe);
        PfadKonturZeichnen(*p);
        g.SetPenSize(1);
        if (startMarken) {
            UiRuf(PfadZeichnen.AnzeigenHotSpot, *p, false);
            p->AnzeigenPerfor();
        }
    }
}

void ClassGruppe::AnzeigeSortText() const
{
    if (!Anz.TextSort || !AktText || !AktPrj || !Gr || !AktZeich)
        return;
    const int32_t t = AktText->WkzNr();
    // The links follow the run of texts of the current text's tool, starting at the first of them.
    const int32_t i0 = AktPrj->ErsterTextVonWkz(t);
    if (i0 < 0)
        return;
    Grafik &g = *Gr;
    g.SetDrawingColor(Schwarz);
    g.SetLineDash({3, 3});
    PosStruct ende = AktPrj->ClsText[static_cast<size_t>(i0)]->PosEnd();
    for (int32_t i = i0 + 1; i <= AktPrj->LastText(); ++i) {
        const auto &tx = AktPrj->ClsText[static_cast<size_t>(i)];
        // The run ends at the first text of another tool, so texts of one tool are expected to
        // stand together.
        if (!tx || tx->WkzNr() != t)
            break;
        // Each dashed line joins the previous text's end to this text's start.
        AktZeich->Z_LiniePosToPos(g, tx->PosAnf(), ende);
        ende = tx->PosEnd();
    }
    g.SetLineDash({});
}

void ClassGruppe::NachZeichnen(Grafik &g, int32_t dx, int32_t dy) const
{
    if (!AktPrj)
        return;
    if (IstSpezFkt == 4) {
        for (const auto &t : AktPrj->ClsText)
            if (t && t->GrpNr == GrpNr)
                t->NachZeichnen(g, dx, dy);
        return;
    }
    if (IstSpezFkt == 3) {
        UiRuf(PrjPanels.GitHalsZeichnen, 0, 0, true);
        return;
    }
    if (!AktZeich)
        return;
    for (const auto &p : AktPrj->ClsPfad)
        if (p && p->GrpNr == GrpNr)
            AktZeich->Z_NachZeichnenPfad(g, *p, dx, dy);
}

void ClassGruppe::AnzeigenSortPfad() const
{
    if (!AktPrj || !Gr || !AktZeich)
        return;
    Grafik &g = *Gr;
    int32_t n = 0;
    for (const auto &p : AktPrj->ClsPfad) {
        if (!p || p->GrpNr != GrpNr)
            continue;
        // Paths of the chosen sort tool are counted even outside the window, so their numbers do
        // not change when the view scrolls.
        const bool teil = Anz.SortWkzNr == -1 || Anz.SortWkzNr == p->WkzNr();
        if (teil)
            ++n;
        if (!p->ImFenster())
            continue;
        g.SetPenSize(1);
        if (Anz.FrsBahnAlle)
            PfadFraesbahn(*p);
        uint32_t farbe = Grau;
        // Paths at or after the current sort position are in tool colour, earlier ones grey; the
        // path at that position gets the thick pen.
        if (teil && p->PfadNr >= Anz.SortNr) {
            farbe = WkzFarbe(p->CWkz);
            if (p->PfadNr == Anz.SortNr)
                g.SetPenSize(3);
        }
        g.SetDrawingColor(farbe);
        PfadKonturZeichnen(*p);
        g.SetPenSize(1);
        // The running number is drawn at the first vertex.
        if (teil && !p->CVec.empty() && p->CVec[0]) {
            g.SetDrawingColor(Schwarz);
            g.DrawText(QString::number(n), AktZeich->mm2PixX(p->CVec[0]->X), AktZeich->mm2PixY(p->CVec[0]->Y));
        }
    }
    // With EiA set, dotted lines join the paths of each of this group's tool areas, from one
    // path's end to the next one's start.
    if (!Einst.EiA || AktPrj->ClsWkzBereich.empty())
        return;
    g.SetDrawingColor(Schwarz);
    g.SetLineDash({2, 3});
    for (const auto &b : AktPrj->ClsWkzBereich) {
        if (!b || b->GrpNr != GrpNr)
            continue;
        bool erster = true;
        double ex = 0, ey = 0;
        for (int32_t d = b->Von; d <= b->Bis; ++d) {
            // A range reaching outside ClsPfad stops at its first index outside.
            if (d < 0 || d > AktPrj->LastPfad())
                break;
            const auto &p = AktPrj->ClsPfad[static_cast<size_t>(d)];
            if (!p || p->CVec.empty() || !p->CVec[0])
                continue;
            const double ax = AktZeich->mm2PixX(p->CVec[0]->X);
            const double ay = AktZeich->mm2PixY(p->CVec[0]->Y);
            if (!erster)
                g.DrawLine(ex, ey, ax, ay);
            erster = false;
            // The end point is the last vertex when PfadFrsEndeVecNr is nonzero, otherwise the
            // first; if that vertex is null the previous end stays.
            const int32_t e = PfadFrsEndeVecNr(*p) != 0 ? p->LastVec() : 0;
            const auto &v = p->CVec[static_cast<size_t>(e)];
            if (v) {
                ex = AktZeich->mm2PixX(v->X);
                ey = AktZeich->mm2PixY(v->Y);
            }
        }
    }
    g.SetLineDash({});
}
