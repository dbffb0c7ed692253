// The copies view: the whole material sheet with every copy, what the chosen
// or running job mills in its tools' colours, the rest grey, the milling order
// of the copies over it and, at rest, the zero point.

#include "machine/run/Container_Fraesen.h"

#include "common/ClassCanvas.h"
#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "drawing/ProjektZeichnung.h"
#include "machine/MaschUI.h"
#include "machine/run/FraesenZeichnen.h"
#include "machine/run/GeneratorPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"

void Container_Fraesen::ZoomVollNutz()
{
    if (!CanvNutz || CanvNutz->isHidden() || !ZeichFrsNutzen || !AktPrj)
        return;
    // Fits the copies view's window to the full sheet, GesMat[0] by GesMat[1], and then redraws it
    // with the committed selection Auswahl[0] as the highlight.
    FensterMitRand(ZeichFrsNutzen->CDimFenster, AktPrj->GesMat[0], AktPrj->GesMat[1]);
    AnzeigenNutzen(Auswahl[0]);
}

void Container_Fraesen::AnzeigenNutzen(AuswahlStruct a)
{
    if (!CanvNutz || CanvNutz->isHidden() || !ZeichFrsNutzen || !AktPrj)
        return;
    // AktZeich must point at this view here, because ZeigeReihenfolge, called at the end, draws
    // into whatever AktZeich holds.
    AktZeich = ZeichFrsNutzen;
    // A sheet of size 0 has no scale: nothing to draw.
    if (!ZeichFrsNutzen->Z_Starten())
        return;
    Grafik &g = *Gr;
    const ClassPrj &prj = *AktPrj;
    g.SetDrawingColor(0x000000);
    ZeichFrsNutzen->Z_Rechteck(0, 0, prj.GesMat[0], prj.GesMat[1]);

    // Returns the project path at index k after a bounds check. Any index outside 0..LastPfad(),
    // such as -1 for an empty range, gives nullptr, and every caller tests for that.
    auto pfad = [&](int32_t k) -> const ClassPfad * {
        return k >= 0 && k <= prj.LastPfad() ? prj.ClsPfad[static_cast<size_t>(k)].get() : nullptr;
    };
    // The generator panel draws the special group at the copy's place XP/YP. farbig is passed
    // straight through, and callers pass false wherever they have just set the grey or tool colour
    // themselves.
    auto mensur = [&](const ClassNutzen &n, bool farbig) {
        UiRuf(GeneratorPanels.MensurNachZeichnen, g, n.XP, n.YP, farbig);
    };
    auto hals = [&](const ClassNutzen &n, bool schlicht, bool farbig) {
        UiRuf(GeneratorPanels.GitHalsUmrisse, n.XP, n.YP, farbig);
        UiRuf(schlicht ? GeneratorPanels.GitHalsSchlicht : GeneratorPanels.GitHalsSchrupp, n.XP, n.YP, farbig);
    };
    // A range's tool colour: a path range takes the tool of its first path.
    auto bereichFarbe = [&](const ClassWkzBereich &r) -> uint32_t {
        // A text range has no path to ask, so its own WkzNr decides the colour.
        if (r.IstText)
            return WkzFarbe(WkzAusListe(r.WkzNr));
        const ClassPfad *p = pfad(r.Von);
        // If the range's first path is missing, the colour falls back to the range's own tool
        // number.
        return WkzFarbe(WkzAusListe(p ? p->WkzNr() : r.WkzNr));
    };
    // Collects, in ClsText order, every text milled with the given tool number. Null entries are
    // skipped.
    auto texteMitWkz = [&](int32_t wkzNr) {
        std::vector<const ClassText *> r;
        for (const auto &t : prj.ClsText)
            if (t && t->WkzNr() == wkzNr)
                r.push_back(t.get());
        return r;
    };
    // start is the committed selection that a run began from. a, by contrast, is the selection to
    // highlight, and it can differ from start.
    const AuswahlStruct &start = Auswahl[0];
    const int32_t modus = FrsModus();

    // Walks the job in milling order: each range over all copies, and each path of the range per
    // copy. Everything before the start point is grey, and from it on everything takes its tool
    // colour. Example: with a start at NutzNr 1, CwbVon 0 and PfadNr 3, copy 0 of range 0 stays
    // grey. Copy 1 turns coloured from path 3 on, and so does every later range.
    if (modus == enFrsMod::Laeuft || modus == enFrsMod::AbPfad) {
        bool erreicht = false;
        for (int32_t r = 0; r <= LastBereich(); ++r) {
            const auto &b = ClsWkzBerFrs[static_cast<size_t>(r)];
            if (!b)
                continue;
            for (int32_t c = 0; c <= prj.LastNutz(); ++c) {
                const auto &n = prj.ClsNutz[static_cast<size_t>(c)];
                if (!n)
                    continue;
                if (!b->IstText) {
                    for (int32_t k = b->Von; k <= b->Bis; ++k) {
                        const ClassPfad *p = pfad(k);
                        if (!p)
                            continue;
                        if (!erreicht)
                            erreicht = start.NutzNr == c && start.CwbVon == r && start.PfadNr == k;
                        g.SetDrawingColor(erreicht ? WkzFarbe(p->CWkz) : FarbeAusgelassen);
                        // Special groups are drawn whole for each of their paths. The neck (3) is
                        // drawn as finishing only when section 2 is chosen and the start has
                        // already been reached.
                        if (p->IstSpezFkt == 1 || p->IstSpezFkt == 2)
                            mensur(*n, false);
                        else if (p->IstSpezFkt == 3)
                            hals(*n, a.AbFrsAbschnitt == 2 && erreicht, false);
                        else
                            n->AnzeigenPfad(g, *p, 0, 0);
                    }
                } else {
                    // Text ranges have no path numbers, so the start point is recognised by TextNr
                    // instead.
                    for (const ClassText *t : texteMitWkz(b->WkzNr)) {
                        if (!erreicht)
                            erreicht = start.NutzNr == c && start.CwbVon == r && start.TextNr == t->TextNr();
                        g.SetDrawingColor(erreicht ? WkzFarbe(t->CWkz) : FarbeAusgelassen);
                        n->AnzeigenText(g, *t, 0, 0);
                    }
                }
            }
        }
    } else if (modus == enFrsMod::NurPfad) {
        // Only the chosen path (a.PfadNr) and the chosen text (a.TextNr) take their tool colour,
        // on every copy. Paths with IstSpezFkt 4 are left out.
        for (const auto &n : prj.ClsNutz) {
            if (!n)
                continue;
            for (const auto &pp : prj.ClsPfad) {
                if (!pp || pp->IstSpezFkt == 4)
                    continue;
                const ClassPfad &p = *pp;
                const bool gewaehlt = p.PfadNr == a.PfadNr;
                if (p.IstSpezFkt == 1 || p.IstSpezFkt == 2) {
                    // A chosen special group draws in its own colours (farbig true); otherwise
                    // grey is set first and farbig is false.
                    if (!gewaehlt)
                        g.SetDrawingColor(FarbeAusgelassen);
                    mensur(*n, gewaehlt);
                } else if (p.IstSpezFkt == 3) {
                    if (!gewaehlt)
                        g.SetDrawingColor(FarbeAusgelassen);
                    hals(*n, gewaehlt && a.AbFrsAbschnitt == 2, gewaehlt);
                } else {
                    g.SetDrawingColor(gewaehlt ? WkzFarbe(p.CWkz) : FarbeAusgelassen);
                    n->AnzeigenPfad(g, p, 0, 0);
                }
            }
            for (const auto &t : prj.ClsText) {
                if (!t)
                    continue;
                g.SetDrawingColor(t->TextNr() == a.TextNr ? WkzFarbe(t->CWkz) : FarbeAusgelassen);
                n->AnzeigenText(g, *t, 0, 0);
            }
        }
    } else {
        // At rest, everything is coloured. In NurBereich only the ranges CwbVon..CwbBis are
        // coloured; for example, with 1..2 chosen, ranges 0 and 3 are drawn grey.
        const bool abschnitt = modus == enFrsMod::NurBereich;
        if (!abschnitt) {
            for (const auto &n : prj.ClsNutz) {
                if (!n)
                    continue;
                // The project's special group is drawn once per copy in its own colours, before
                // the ranges are drawn.
                if (prj.HatSpezFkt == 1 || prj.HatSpezFkt == 2)
                    mensur(*n, true);
                else if (prj.HatSpezFkt == 3)
                    hals(*n, false, true);
            }
        }
        for (int32_t r = 0; r <= LastBereich(); ++r) {
            const auto &b = ClsWkzBerFrs[static_cast<size_t>(r)];
            if (!b)
                continue;
            const bool aus = abschnitt && (r < a.CwbVon || r > a.CwbBis);
            g.SetDrawingColor(aus ? FarbeAusgelassen : bereichFarbe(*b));
            const ClassPfad *erster = pfad(b->Von);
            // The first path's IstSpezFkt decides whether the whole range is drawn as one special
            // group in NurBereich.
            const int32_t spez = erster ? erster->IstSpezFkt : 0;
            for (const auto &n : prj.ClsNutz) {
                if (!n)
                    continue;
                if (b->IstText) {
                    n->AnzeigenAlleTexte(g, b->WkzNr, 0, 0);
                } else if (abschnitt && (spez == 1 || spez == 2)) {
                    mensur(*n, false);
                } else if (abschnitt && spez == 3) {
                    hals(*n, false, false);
                } else {
                    for (int32_t k = b->Von; k <= b->Bis; ++k) {
                        const ClassPfad *p = pfad(k);
                        // At rest the special groups were drawn once per copy above.
                        if (p && (abschnitt || p->IstSpezFkt < 1 || p->IstSpezFkt > 3))
                            n->AnzeigenPfad(g, *p, 0, 0);
                    }
                }
            }
        }
    }

    // This relies on the enum values from Laeuft to NurBereich being contiguous. In those modes
    // the order lines turn red up to the chosen copy; otherwise k = 0 leaves every line after copy
    // 0 green.
    const bool auswahlModus = modus >= enFrsMod::Laeuft && modus <= enFrsMod::NurBereich;
    ZeigeReihenfolge(auswahlModus ? a.NutzNr : 0);
    if (!auswahlModus) {
        // The zero point is shown only outside the selection modes.
        const PosStruct np = AktPrj->NullpNutzPos(-1);
        NullpunktZeichnen(np.X, np.Y, *ZeichFrsNutzen, g);
    }
    ZeichFrsNutzen->Z_Fertig();
}
