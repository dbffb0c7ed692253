// The mouse on the part and copies views: wheel zoom, the whole part or sheet
// on a contextual click, and choosing with the mouse what the next job mills.
// Hovering proposes a candidate (Auswahl(1)), drawn over the view; a left click
// commits it (Auswahl(0)).

#include "machine/run/Container_Fraesen.h"

#include "common/Arithmetik.h"
#include "common/ClassCanvas.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Vorschau.h"
#include "machine/MaschZustand.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/GeneratorPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "model/text/ClassText.h"

#include <limits>

namespace {

// A null widget counts as hidden.
bool Sichtbar(const QWidget *w)
{
    return w && !w->isHidden();
}

// The first path carrying one of the special-function marks, -1 none.
int32_t ErsterSpezPfad(int32_t a, int32_t b)
{
    if (!AktPrj)
        return -1;
    // Pass the same value as a and b to look for one mark alone; the scan follows list order.
    for (int32_t i = 0; i <= AktPrj->LastPfad(); ++i) {
        const auto &p = AktPrj->ClsPfad[static_cast<size_t>(i)];
        if (p && (p->IstSpezFkt == a || p->IstSpezFkt == b))
            return i;
    }
    return -1;
}

// Null for a missing project or an index outside the path list; TextBei does the same for texts.
std::shared_ptr<ClassPfad> PfadBei(int32_t i)
{
    return AktPrj && i >= 0 && i <= AktPrj->LastPfad() ? AktPrj->ClsPfad[static_cast<size_t>(i)] : nullptr;
}

std::shared_ptr<ClassText> TextBei(int32_t i)
{
    return AktPrj && i >= 0 && i <= AktPrj->LastText() ? AktPrj->ClsText[static_cast<size_t>(i)] : nullptr;
}

// The current view becomes zeich, and Gr its picture's context.
void ZeichAktiv(ClassZeich *zeich)
{
    // Gr stays as it was when the view has no picture.
    AktZeich = zeich;
    if (zeich && zeich->BildGrafik())
        Gr = zeich->BildGrafik();
}

} // namespace

// Ignored while the machine runs. After zooming, the part is drawn again with the committed choice
// Auswahl[0].
bool Container_Fraesen::CanvTeil_MouseWheel(int32_t x, int32_t y, int32_t, int32_t deltaY)
{
    if (MaschStatus() == MaschStatusLaeuft || deltaY == 0 || !ZeichFrsTeil)
        return false;
    ZeichFrsTeil->Z_ZoomRad(x, y, deltaY);
    AnzeigenTeil(Auswahl[0]);
    CanvTeil->Invalidate();
    return false;
}

// A click while focus is held, while the machine runs, or with no view only clears the focus. The
// right button zooms to the whole part; the left button commits the hovered candidate Auswahl[1].
bool Container_Fraesen::CanvTeil_MouseDown(int32_t x, int32_t y)
{
    if (FokusAktiv || MaschStatus() == MaschStatusLaeuft || !ZeichFrsTeil) {
        FokusLoeschen();
        return false;
    }
    ZeichFrsTeil->SetMausPixX(x);
    ZeichFrsTeil->SetMausPixY(y);
    if (CanvTeil->RechteTaste()) {
        ZoomVollTeil();
        return false;
    }
    AuswahlStruct &k = Auswahl[1];
    const int32_t modus = FrsModus();
    // In the path modes the candidate also becomes the current text or path. NurBereich commits it
    // as is; any other mode commits nothing but still reports the click as handled.
    if (modus == enFrsMod::AbPfad || modus == enFrsMod::NurPfad) {
        if (k.TextNr >= 0) {
            if (const auto t = TextBei(k.TextNr))
                AktText = t;
        } else if (k.PfadNr >= 0) {
            if (const auto p = PfadBei(k.PfadNr))
                AktPfad = p;
            // AbPfad mills from this path through the last range, NurPfad only within its own
            // range: with 6 ranges and the path in range 2, CwbBis becomes 5 or 2.
            k.CwbBis = modus == enFrsMod::AbPfad ? LastBereich() : k.CwbVon;
        }
    } else if (modus != enFrsMod::NurBereich) {
        return true;
    }
    // A committed click always resumes at the first section.
    k.AbFrsAbschnitt = 0;
    Auswahl[0] = k;
    UiRuf(FrsPanels.AuswahlAnzeigen, k);
    AnzeigenTeil(k);
    AnzeigenNutzen(k);
    ZeichAktiv(ZeichFrsTeil);
    CanvTeil->Invalidate();
    return true;
}

// Hovering changes only the candidate Auswahl[1]; when nothing is caught it keeps its earlier
// values.
void Container_Fraesen::CanvTeil_MouseMove(int32_t x, int32_t y)
{
    if (FokusAktiv || MaschStatus() == MaschStatusLaeuft || !ZeichFrsTeil || !AktPrj)
        return;
    ClassZeich &z = *ZeichFrsTeil;
    z.SetMausPixX(x);
    z.SetMausPixY(y);
    ::PosAnzeigen(z); // the cursor position in the status bar
    AuswahlStruct &k = Auswahl[1];
    int32_t best = std::numeric_limits<int32_t>::max();
    // A text caught here sets the distance that a path must undercut to replace it.
    z.Z_FangeNaechsterText(-1);
    if (z.TextNr >= 0) {
        best = z.MinAbst;
        k.TextNr = z.TextNr;
        k.CwbVon = ErmittleCwbVonText(z.TextNr);
        k.PfadNr = -1;
    }
    // The nearer of text and path wins; a tie goes to the text.
    z.Z_FangeNaechsterVec(true, false, true);
    if (z.PfadNr >= 0 && z.MinAbst < best) {
        k.PfadNr = z.PfadNr;
        k.CwbVon = ErmittleCwbVonPfad(z.PfadNr);
        k.TextNr = -1;
    }
    int32_t spez = -1;
    // Inside the Mensur or GH area, the first path with the matching mark replaces whatever was
    // nearest: HatSpezFkt 1 or 2 looks for marks 1 or 2, and 3 looks for mark 3.
    if ((AktPrj->HatSpezFkt == 1 || AktPrj->HatSpezFkt == 2) && z.Z_MausInMensur())
        spez = ErsterSpezPfad(1, 2);
    else if (AktPrj->HatSpezFkt == 3 && z.Z_MausImGH())
        spez = ErsterSpezPfad(3, 3);
    if (spez >= 0) {
        k.PfadNr = spez;
        k.CwbVon = ErmittleCwbVonPfad(spez);
        k.TextNr = -1;
    }
    // The mode sets how far the candidate reaches before the panels show it.
    switch (FrsModus()) {
    case enFrsMod::AbPfad:
        k.CwbBis = LastBereich();
        UiRuf(FrsPanels.AuswahlAnzeigen, k);
        break;
    case enFrsMod::NurPfad:
        k.CwbBis = k.CwbVon;
        UiRuf(FrsPanels.AuswahlAnzeigen, k);
        break;
    case enFrsMod::NurBereich: {
        k.CwbBis = k.CwbVon;
        // Without a valid range, the panels and the view are left as they were.
        if (k.CwbVon < 0 || k.CwbVon > LastBereich() || !ClsWkzBerFrs[static_cast<size_t>(k.CwbVon)])
            return;
        // Example: hovering path 7 of a range with Von 4 and Bis 9 makes the candidate path 4; a
        // text becomes the project's first text with the range's tool.
        const ClassWkzBereich &r = *ClsWkzBerFrs[static_cast<size_t>(k.CwbVon)];
        // A section is milled from its range's first item.
        if (k.TextNr >= 0)
            k.TextNr = AktPrj->ErsterTextVonWkz(r.WkzNr);
        else if (k.PfadNr >= 0)
            k.PfadNr = r.Von;
        else
            return;
        UiRuf(FrsPanels.AuswahlAnzeigen, k);
        break;
    }
    default:
        break;
    }
    CanvTeil->Invalidate();
}

// The candidate restarts from the committed choice. MausAufCanv 1 lets CanvTeil_Paint draw the
// overlay, and the copies view is redrawn as well.
void Container_Fraesen::CanvTeil_MouseEnter()
{
    if (FokusAktiv || MaschStatus() == MaschStatusLaeuft)
        return;
    MausAufCanv = 1;
    Auswahl[1] = Auswahl[0];
    ZeichAktiv(ZeichFrsTeil);
    AnzeigenTeil(Auswahl[0]);
    CanvTeil->Invalidate();
    CanvNutz->Invalidate();
}

// MausAufCanv 0 ends the overlay and resetting CNutz removes the copy line; panels and views go
// back to the committed choice.
void Container_Fraesen::CanvTeil_MouseExit()
{
    if (FokusAktiv || MaschStatus() == MaschStatusLaeuft)
        return;
    MausAufCanv = 0;
    if (ZeichFrsTeil) {
        ZeichFrsTeil->MausKey = 0;
        ZeichFrsTeil->CNutz.reset();
    }
    UiRuf(FrsPanels.AuswahlAnzeigen, Auswahl[0]);
    AnzeigenNutzen(Auswahl[0]);
    AnzeigenTeil(Auswahl[0]);
    CanvTeil->Invalidate();
}

// Draws the candidate over the part, and only while the mouse is on this view.
void Container_Fraesen::CanvTeil_Paint(Grafik &g)
{
    if (FokusAktiv || !Sichtbar(CanvTeil) || MausAufCanv != 1 || !ZeichFrsTeil || !AktPrj)
        return;
    // Drawing code paints into Gr: for the overlay that is the canvas itself.
    Grafik *alt = Gr;
    Gr = &g;
    ClassZeich &z = *ZeichFrsTeil;
    const AuswahlStruct &k = Auswahl[1];
    // Paths with special mark 1 or 2 are drawn by the Mensur generator. Mark 3 draws the neck
    // outline plus its finish or rough drawing. For any other path it returns false, so the caller
    // draws the path itself.
    auto generatorPfad = [&](const ClassPfad &p, bool schlicht) {
        if (p.IstSpezFkt == 1 || p.IstSpezFkt == 2) {
            UiRuf(GeneratorPanels.MensurNachZeichnen, g, 0, 0, false);
        } else if (p.IstSpezFkt == 3) {
            UiRuf(GeneratorPanels.GitHalsUmrisse, 0, 0, false);
            UiRuf(schlicht ? GeneratorPanels.GitHalsSchlicht : GeneratorPanels.GitHalsSchrupp, 0, 0, false);
        } else {
            return false;
        }
        return true;
    };
    const int32_t modus = FrsModus();
    if (modus == enFrsMod::AbPfad || modus == enFrsMod::NurPfad) {
        g.SetDrawingColor(0x000000);
        if (k.TextNr >= 0) {
            if (const auto t = TextBei(k.TextNr))
                z.Z_NachZeichnenText(g, *t, 0, 0);
        } else if (const auto p = PfadBei(k.PfadNr)) {
            // The finish drawing is used only when the candidate resumes at section 2.
            if (!generatorPfad(*p, k.AbFrsAbschnitt == 2 && p->PfadNr == k.PfadNr))
                z.Z_NachZeichnenPfad(g, *p, 0, 0);
        }
    } else if (modus == enFrsMod::NurBereich) {
        // Covers every range from CwbVon to CwbBis, clamped to the list. A text range draws its
        // group, and a range whose first path carries a special mark is drawn once by the
        // generator.
        for (int32_t i = std::max(k.CwbVon, 0); i <= std::min(k.CwbBis, LastBereich()); ++i) {
            const auto &r = ClsWkzBerFrs[static_cast<size_t>(i)];
            if (!r)
                continue;
            g.SetDrawingColor(0x000000);
            if (r->IstText) {
                if (r->GrpNr >= 0 && r->GrpNr <= AktPrj->LastGrp() && AktPrj->ClsGrp[static_cast<size_t>(r->GrpNr)])
                    AktPrj->ClsGrp[static_cast<size_t>(r->GrpNr)]->NachZeichnen(g, 0, 0);
                continue;
            }
            const auto erster = PfadBei(r->Von);
            if (erster && generatorPfad(*erster, false))
                continue;
            for (int32_t n = r->Von; n <= r->Bis; ++n)
                if (const auto p = PfadBei(n))
                    z.Z_NachZeichnenPfad(g, *p, 0, 0);
        }
    }
    // No return lies between the swap and here, so Gr is restored after every overlay drawn.
    Gr = alt;
}

// Unlike the part view, the copies view can be zoomed while the machine runs.
bool Container_Fraesen::CanvNutz_MouseWheel(int32_t x, int32_t y, int32_t, int32_t deltaY)
{
    if (deltaY == 0 || !ZeichFrsNutzen)
        return false;
    ZeichFrsNutzen->Z_ZoomRad(x, y, deltaY);
    AnzeigenNutzen(Auswahl[0]);
    CanvNutz->Invalidate();
    return false;
}

// Only AbPfad commits, and only the copy. Auswahl[1] was copied from Auswahl[0] on entering, and
// hovering here changes just its NutzNr, so the commit moves only the start copy.
bool Container_Fraesen::CanvNutz_MouseDown(int32_t x, int32_t y)
{
    if (FokusAktiv || !ZeichFrsNutzen) {
        FokusLoeschen();
        return false;
    }
    ZeichFrsNutzen->SetMausPixX(x);
    ZeichFrsNutzen->SetMausPixY(y);
    if (CanvNutz->RechteTaste()) {
        ZoomVollNutz();
        return false;
    }
    if (FrsModus() == enFrsMod::AbPfad && ZeichFrsNutzen->NutzNr >= 0) {
        AuswahlStruct &k = Auswahl[1];
        k.NutzNr = ZeichFrsNutzen->NutzNr;
        Auswahl[0] = k;
        UiRuf(FrsPanels.AuswahlAnzeigen, k);
        AnzeigenNutzen(k);
    }
    ZeichAktiv(ZeichFrsNutzen);
    return true;
}

// In AbPfad the copy with the nearest XS, YS point becomes the candidate copy; z.CNutz lets
// CanvNutz_Paint draw a line from that point to the cursor.
void Container_Fraesen::CanvNutz_MouseMove(int32_t x, int32_t y)
{
    if (FokusAktiv || !ZeichFrsNutzen)
        return;
    ClassZeich &z = *ZeichFrsNutzen;
    z.SetMausPixX(x);
    z.SetMausPixY(y);
    ::PosAnzeigen(z); // the cursor position in the status bar
    if (FrsModus() != enFrsMod::AbPfad || !AktPrj)
        return;
    // The nearest copy marker, whatever its distance; a tie keeps the lower index.
    int32_t best = std::numeric_limits<int32_t>::max();
    for (int32_t i = 0; i <= AktPrj->LastNutz(); ++i) {
        const auto &n = AktPrj->ClsNutz[static_cast<size_t>(i)];
        if (!n)
            continue;
        const int32_t d = Abstand(n->XS, n->YS, z.MausMmX, z.MausMmY);
        if (d < best) {
            Auswahl[1].NutzNr = i;
            z.NutzNr = i;
            z.CNutz = n;
            best = d;
        }
    }
    CanvNutz->Invalidate();
}

void Container_Fraesen::CanvNutz_MouseEnter()
{
    if (FokusAktiv)
        return;
    MausAufCanv = 2;
    Auswahl[1] = Auswahl[0];
    ZeichAktiv(ZeichFrsNutzen);
    AnzeigenNutzen(Auswahl[0]);
    CanvNutz->Invalidate();
    CanvTeil->Invalidate();
}

void Container_Fraesen::CanvNutz_MouseExit()
{
    if (FokusAktiv)
        return;
    MausAufCanv = 0;
    if (ZeichFrsNutzen) {
        ZeichFrsNutzen->MausKey = 0;
        ZeichFrsNutzen->CNutz.reset();
    }
    UiRuf(FrsPanels.AuswahlAnzeigen, Auswahl[0]);
    AnzeigenNutzen(Auswahl[0]);
    AnzeigenTeil(Auswahl[0]);
    CanvNutz->Invalidate();
}

// In the path modes, a line joins the candidate copy's point and the cursor.
void Container_Fraesen::CanvNutz_Paint(Grafik &g)
{
    if (FokusAktiv || !Sichtbar(CanvNutz) || !ZeichFrsNutzen)
        return;
    const ClassZeich &z = *ZeichFrsNutzen;
    if ((FrsModus() == enFrsMod::AbPfad || FrsModus() == enFrsMod::NurPfad) && z.CNutz) {
        g.SetDrawingColor(0x000000);
        g.DrawLine(z.mm2PixX(z.CNutz->XS), z.mm2PixY(z.CNutz->YS), z.MausPixX(), z.MausPixY());
    }
}

// The teach canvas: the position read-out, and the whole travel on a contextual click.

bool Container_Fraesen::CanvTeach_MouseDown(int32_t x, int32_t y)
{
    // Ignored while the machine runs, apart from clearing the focus; the right button zooms to the
    // whole travel.
    if (FokusAktiv || MaschStatus() == MaschStatusLaeuft || !ZeichFrsTeach) {
        FokusLoeschen();
        return false;
    }
    ZeichFrsTeach->SetMausPixX(x);
    ZeichFrsTeach->SetMausPixY(y);
    if (CanvTeach->RechteTaste()) {
        ZoomVollTeach();
        return false;
    }
    return true;
}

void Container_Fraesen::CanvTeach_MouseMove(int32_t x, int32_t y)
{
    if (FokusAktiv || MaschStatus() == MaschStatusLaeuft || !ZeichFrsTeach)
        return;
    ZeichFrsTeach->SetMausPixX(x);
    ZeichFrsTeach->SetMausPixY(y);
    ::PosAnzeigen(*ZeichFrsTeach);
}

// Clears the copy so that no copy line belongs to this view.
void Container_Fraesen::CanvTeach_MouseEnter()
{
    if (FokusAktiv || MaschStatus() == MaschStatusLaeuft || !ZeichFrsTeach)
        return;
    ZeichAktiv(ZeichFrsTeach);
    ZeichFrsTeach->NutzNr = -1;
    ZeichFrsTeach->CNutz.reset();
    CanvTeach->Invalidate();
}

// Leaving drops the focus and the caught path and copy.
void Container_Fraesen::CanvTeach_MouseExit()
{
    if (FokusAktiv || MaschStatus() == MaschStatusLaeuft || !ZeichFrsTeach)
        return;
    FokusLoeschen();
    ZeichFrsTeach->MausKey = 0;
    ZeichFrsTeach->PfadNr = -1;
    ZeichFrsTeach->NutzNr = -1;
    CanvTeach->Invalidate();
}
