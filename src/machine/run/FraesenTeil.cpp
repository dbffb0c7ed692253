// The part view: the project once, at project coordinates, with what the
// chosen or running job mills in its tools' colours and what it leaves out in
// grey. Also the data shown on the milling page's sub-panels.

#include "machine/run/Container_Fraesen.h"

#include "common/ClassCanvas.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/ClassZeich.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/FraesenZeichnen.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/GeneratorPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"

namespace {

// A path thick or thin, tool-coloured or grey, by its place against the chosen path.
void PfadRegel(Grafik &g, const ClassPfad &p, int32_t gewaehlt)
{
    // The chosen path is drawn 3 px wide in its tool colour. Paths with a higher PfadNr are 1 px
    // wide in their tool colour, and paths with a lower one are 1 px wide in grey. With 5 chosen,
    // path 7 is thin and coloured and path 2 is grey.
    if (p.PfadNr == gewaehlt) {
        g.SetDrawingColor(WkzFarbe(p.CWkz));
        g.SetPenSize(3);
    } else if (p.PfadNr > gewaehlt) {
        g.SetDrawingColor(WkzFarbe(p.CWkz));
        g.SetPenSize(1);
    } else {
        g.SetDrawingColor(FarbeAusgelassen);
        g.SetPenSize(1);
    }
}

// Of the three extents the hook fills, only the milling-track box is drawn. Without the hook
// nothing is drawn.
void GitHalsRahmen()
{
    if (!PrjPanels.GitHalsDims)
        return;
    ClassMinMax kontur, frsPfad, frsBahn;
    PrjPanels.GitHalsDims(kontur, frsPfad, frsBahn);
    frsBahn.ZeichneRahmen(0);
}

} // namespace

// Fits the part view to the project plus a 5 % margin and redraws it with the first selection. A
// 200 × 100 project gives a window from -10 to 210 and from -5 to 105.
void Container_Fraesen::ZoomVollTeil()
{
    if (!CanvTeil || CanvTeil->isHidden() || !ZeichFrsTeil || !AktPrj)
        return;
    FensterMitRand(ZeichFrsTeil->CDimFenster, AktPrj->GroesseX(), AktPrj->GroesseY());
    AnzeigenTeil(Auswahl[0]);
}

// Draws nothing while the view is hidden or there is no project.
void Container_Fraesen::AnzeigenTeil(AuswahlStruct a)
{
    if (!CanvTeil || CanvTeil->isHidden() || !ZeichFrsTeil || !AktPrj)
        return;
    // Drawing that converts through AktZeich, as ClassBogen::Anzeigen does, now lands in this
    // view.
    AktZeich = ZeichFrsTeil;
    // When the start fails the function returns before Z_Fertig.
    if (!ZeichFrsTeil->Z_Starten())
        return;
    Grafik &g = *Gr;
    const ClassPrj &prj = *AktPrj;
    g.SetDrawingColor(0x000000);
    ZeichFrsTeil->Z_Rechteck(0, 0, prj.GroesseX(), prj.GroesseY());

    // Returns null for group numbers outside 0..LastGrp, so callers skip them instead of indexing
    // out of range.
    auto gruppe = [&](int32_t nr) -> std::shared_ptr<ClassGruppe> {
        return nr >= 0 && nr <= prj.LastGrp() ? prj.ClsGrp[static_cast<size_t>(nr)] : nullptr;
    };
    // The neck's finishing pass is shown only when section 2 is chosen and this is the chosen
    // path; every other case shows roughing.
    auto neckSchruppOderSchlicht = [&](const ClassPfad &p, bool farbig) {
        if (a.AbFrsAbschnitt == 2 && p.PfadNr == a.PfadNr)
            UiRuf(GeneratorPanels.GitHalsSchlicht, 0, 0, farbig);
        else
            UiRuf(GeneratorPanels.GitHalsSchrupp, 0, 0, farbig);
    };

    switch (FrsModus()) {
    // Run from the chosen path onward.
    case enFrsMod::AbPfad:
        for (const auto &pp : prj.ClsPfad) {
            if (!pp)
                continue;
            const ClassPfad &p = *pp;
            g.SetPenSize(1);
            // A text path draws every project text. Texts numbered below a.TextNr are grey, the
            // chosen one is framed, and the rest use their tool colour.
            if (p.IstSpezFkt == 4) {
                for (const auto &t : prj.ClsText) {
                    if (!t)
                        continue;
                    if (t->TextNr() < a.TextNr) {
                        g.SetDrawingColor(FarbeAusgelassen);
                    } else {
                        if (t->TextNr() == a.TextNr)
                            t->ZeichneRahmen(g);
                        g.SetDrawingColor(WkzFarbe(t->CWkz));
                    }
                    t->NachZeichnen(g, 0, 0);
                }
                // Skips PfadRegel and the switch below, because text colours were already set per
                // text.
                continue;
            }
            // Colour and width are set before the generators are called with farbig false, because
            // those hooks then draw in g's colour.
            PfadRegel(g, p, a.PfadNr);
            switch (p.IstSpezFkt) {
            case 1:
            case 2: UiRuf(GeneratorPanels.MensurNachZeichnen, g, 0, 0, false); break;
            case 3:
                g.SetPenSize(1);
                UiRuf(GeneratorPanels.GitHalsUmrisse, 0, 0, false);
                neckSchruppOderSchlicht(p, false);
                // Only the chosen neck path gets its milling-track box.
                if (p.PfadNr == a.PfadNr)
                    GitHalsRahmen();
                break;
            default: p.AnzeigenPfad(); break;
            }
        }
        break;
    // Only the chosen path or text is coloured. Texts are drawn once after the path loop, so a
    // text path draws nothing inside it.
    case enFrsMod::NurPfad:
        for (const auto &pp : prj.ClsPfad) {
            if (!pp)
                continue;
            const ClassPfad &p = *pp;
            g.SetPenSize(1);
            const bool gewaehlt = p.PfadNr == a.PfadNr;
            switch (p.IstSpezFkt) {
            case 4: break;
            case 1:
            case 2:
                g.SetDrawingColor(gewaehlt ? WkzFarbe(p.CWkz) : FarbeAusgelassen);
                UiRuf(GeneratorPanels.MensurNachZeichnen, g, 0, 0, false);
                break;
            case 3:
                g.SetDrawingColor(gewaehlt ? WkzFarbe(p.CWkz) : FarbeAusgelassen);
                UiRuf(GeneratorPanels.GitHalsUmrisse, 0, 0, false);
                neckSchruppOderSchlicht(p, false);
                break;
            default:
                if (gewaehlt) {
                    // Only the chosen plain path is thick; all others keep the 1 px set above.
                    g.SetPenSize(3);
                    g.SetDrawingColor(WkzFarbe(p.CWkz));
                } else {
                    g.SetDrawingColor(FarbeAusgelassen);
                }
                p.AnzeigenPfad();
                break;
            }
        }
        for (const auto &t : prj.ClsText) {
            if (!t)
                continue;
            if (t->TextNr() == a.TextNr) {
                t->ZeichneRahmen(g);
                g.SetDrawingColor(WkzFarbe(t->CWkz));
            } else {
                g.SetDrawingColor(FarbeAusgelassen);
            }
            t->NachZeichnen(g, 0, 0);
        }
        break;
    // Goes by tool range. Ranges with an index from a.CwbVon to a.CwbBis take the colour of their
    // tool, and the rest are grey. With 2..3 chosen, ranges 0, 1 and 4 are grey.
    case enFrsMod::NurBereich:
        for (int32_t i = 0; i <= LastBereich(); ++i) {
            const auto &r = ClsWkzBerFrs[static_cast<size_t>(i)];
            if (!r)
                continue;
            g.SetDrawingColor(i < a.CwbVon || i > a.CwbBis ? FarbeAusgelassen : WkzFarbe(WkzAusListe(r->WkzNr)));
            // A text range draws its group and has no path numbers to walk.
            if (r->IstText) {
                if (const auto grp = gruppe(r->GrpNr))
                    grp->NachZeichnen(g, 0, 0);
                continue;
            }
            // Path numbers run from Von to Bis inclusive; numbers outside the project or without a
            // path are skipped.
            for (int32_t k = r->Von; k <= r->Bis; ++k) {
                if (k < 0 || k > prj.LastPfad() || !prj.ClsPfad[static_cast<size_t>(k)])
                    continue;
                const ClassPfad &p = *prj.ClsPfad[static_cast<size_t>(k)];
                switch (p.IstSpezFkt) {
                case 1:
                case 2: UiRuf(GeneratorPanels.MensurNachZeichnen, g, 0, 0, false); break;
                case 3:
                    UiRuf(GeneratorPanels.GitHalsUmrisse, 0, 0, false);
                    UiRuf(GeneratorPanels.GitHalsSchrupp, 0, 0, false);
                    break;
                // Plain paths go through the view's own redraw.
                default: ZeichFrsTeil->Z_NachZeichnenPfad(g, p, 0, 0); break;
                }
            }
        }
        break;
    default: {
        // At rest every item has its tool's colour; while a job runs the plain
        // paths show how far it has come, and texts keep their colours.
        const bool laeuft = FrsModus() == enFrsMod::Laeuft;
        for (const auto &pp : prj.ClsPfad) {
            if (!pp)
                continue;
            const ClassPfad &p = *pp;
            g.SetPenSize(1);
            switch (p.IstSpezFkt) {
            case 4:
                g.SetDrawingColor(WkzFarbe(p.CWkz));
                // A text item draws its whole group in the item's tool colour.
                if (const auto grp = gruppe(p.GrpNr))
                    grp->NachZeichnen(g, 0, 0);
                break;
            case 1:
            // With farbig true the generators use their own tool colours.
            case 2: UiRuf(GeneratorPanels.MensurNachZeichnen, g, 0, 0, true); break;
            case 3:
                UiRuf(GeneratorPanels.GitHalsUmrisse, 0, 0, true);
                UiRuf(GeneratorPanels.GitHalsSchrupp, 0, 0, true);
                break;
            default:
                if (laeuft)
                    PfadRegel(g, p, a.PfadNr);
                else
                    g.SetDrawingColor(WkzFarbe(p.CWkz));
                p.AnzeigenPfad();
                break;
            }
        }
        break;
    }
    }
    // Ends the drawing begun by Z_Starten.
    ZeichFrsTeil->Z_Fertig();
}

// Refreshes the milling menu and the sub-panels from the current project and selection.
void Container_Fraesen::DatenAnzeigen()
{
    // The menu is usable in simulation or when the machine is released.
    UiRuf(MaschUI.FrsMenuEnable, Simulation || MaschFreigabe());
    if (AktPrj) {
        const PosStruct np = AktPrj->NullpunktPos();
        UiRuf(FrsPanels.TextMatPos, 0, MmText2(AktPrj->MatPos[0]));
        UiRuf(FrsPanels.TextMatPos, 1, MmText2(AktPrj->MatPos[1]));
        // The teach position is the material position plus the project's zero point on each axis.
        // Material X 10000 with zero point X 2500 shows 12500.
        UiRuf(FrsPanels.TextTeachPos, 0, MmText2(AddWrap(AktPrj->MatPos[0], np.X)));
        UiRuf(FrsPanels.TextTeachPos, 1, MmText2(AddWrap(AktPrj->MatPos[1], np.Y)));
    }
    UiRuf(FrsPanels.FrsWkzDatenAnzeigen);
    UiRuf(MaschUI.AnzeigenVorschOverride);
    AnzeigenDrehz();
    UiRuf(FrsPanels.AuswahlAnzeigen, Auswahl[0]);
}
