// Entering the milling page: the panel and the committed selection reset, the
// tool ranges a job can mill collected, and every path's move lists computed.
// Also the milling order of the copies drawn over the copies view.

#include "machine/run/Container_Fraesen.h"

#include "common/ClassOval.h"
#include "drawing/ClassZeich.h"
#include "machine/MaschUI.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/GeneratorPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"

#include <QStackedWidget>

namespace {

// Marks out of sight, so a new page visit shows no stale position.
void AusDemBlick(ClassOval *oval)
{
    // Only x changes, to -20000; y is kept.
    if (oval)
        oval->move(-20000, oval->y());
}

} // namespace

// Resets the page to the start of a job. The selection goes back to the first copy, all ranges and
// section 0, and the ranges are rebuilt. The views are then arranged and zoomed to fit.
void Container_Fraesen::Init()
{
    PageFrsMenu->setCurrentIndex(0);
    AuswahlStruct &a = Auswahl[0];
    a.AbFrsAbschnitt = 0;
    a.NutzNr = 0;
    a.CwbVon = 0;
    a.CwbBis = LastBereich();
    // A path or text of an earlier project must not be milled from this one.
    if (!AktPrj || a.PfadNr > AktPrj->LastPfad())
        a.PfadNr = -1;
    if (!AktPrj || a.TextNr > AktPrj->LastText())
        a.TextNr = -1;
    // The page's height is set to 40 pixels above the top of the status bar.
    if (MaschUI.StatusLeisteTop)
        resize(width(), MaschUI.StatusLeisteTop() - 40);
    AusDemBlick(OvalTeil);
    AusDemBlick(OvalNutz);
    AusDemBlick(OvalTeach);

    // The project's first path becomes the current path. Its tool becomes the run tool only if it
    // is found in the tool list, and its group is taken only when GrpNr is a valid index.
    if (AktPrj && AktPrj->LastPfad() >= 0 && AktPrj->ClsPfad[0]) {
        AktPfad = AktPrj->ClsPfad[0];
        if (const auto w = WkzAusListe(AktPfad->WkzNr()))
            FrsWkz = w;
        const int32_t g = AktPfad->GrpNr;
        if (g >= 0 && g <= AktPrj->LastGrp())
            AktGrp = AktPrj->ClsGrp[static_cast<size_t>(g)];
    }
    // For a project with a special group, the generator's tool replaces the one taken from the
    // first path.
    if (AktPrj && (AktPrj->HatSpezFkt == 1 || AktPrj->HatSpezFkt == 2) && PrjPanels.MensurWkz) {
        if (const auto w = PrjPanels.MensurWkz())
            FrsWkz = WkzAusListe(w->WkzNr);
    } else if (AktPrj && AktPrj->HatSpezFkt == 3 && PrjPanels.GitHalsWkz) {
        if (const auto w = PrjPanels.GitHalsWkz())
            FrsWkz = WkzAusListe(w->WkzNr);
    }
    DatenAnzeigen();
    UiRuf(FrsPanels.ButFraesenStartEnabled, false);
    UiRuf(FrsPanels.ListWkzBereichZeilen, 0);

    // Rebuilt from scratch on each visit. A range whose tool is not in the list is dropped, like
    // one of kind 0.
    ClsWkzBerFrs.clear();
    if (AktPrj) {
        for (const auto &r : AktPrj->ClsWkzBereich) {
            if (!r)
                continue;
            // Tool kind 0 ("Kontur") is never milled.
            const auto w = WkzAusListe(r->WkzNr);
            if (w && w->WkzTyp() != 0)
                ClsWkzBerFrs.push_back(r);
        }
    }
    // The row count is first set to 0 and then to the number of ranges that can be milled.
    UiRuf(FrsPanels.ListWkzBereichZeilen, static_cast<int32_t>(ClsWkzBerFrs.size()));
    FrsModus(enFrsMod::Aus);
    FensterAnordnen(FrsAnsicht, FrsAnsAuft);
    UiRuf(FrsPanels.AuswahlAnzeigen, Auswahl[0]);
    ZoomVollTeil();
    ZoomVollNutz();
}

void Container_Fraesen::AlleFrsBahnenBerechnen()
{
    // Every tool's MaxPrjFrsTiefe is zeroed before this pass computes the move lists.
    for (const auto &w : WkzListe)
        if (w)
            w->MaxPrjFrsTiefe = 0;
    if (AktPrj) {
        for (const auto &p : AktPrj->ClsPfad) {
            if (!p)
                continue;
            // Paths with IstSpezFkt 4 get no move lists. Special groups are computed by their
            // generator, once for each such path.
            switch (p->IstSpezFkt) {
            case 4: break;
            case 1:
            case 2: UiRuf(GeneratorPanels.MensurFrsBahnBerechnen); break;
            case 3: UiRuf(GeneratorPanels.GitHalsFrsBahnBerechnen); break;
            default: p->UI_DrvFrsBahnBerechnen(); break;
            }
        }
        for (const auto &t : AktPrj->ClsText) {
            if (!t)
                continue;
            // Each text's own paths get their move lists as well.
            for (const auto &s : t->ClsPfad)
                if (s)
                    s->UI_DrvFrsBahnBerechnen();
        }
    }
    UiRuf(MaschUI.FrsMenuEnable, true);
}

// Joins the copies with dashed lines through their XS/YS points, in ClsNutz order, then marks each
// copy's spot. A k of -1 means the committed selection's copy.
void Container_Fraesen::ZeigeReihenfolge(int32_t k)
{
    if (!AktPrj || !AktZeich || !Gr || AktPrj->ClsNutz.empty())
        return;
    if (k == -1)
        k = Auswahl[0].NutzNr;
    Grafik &g = *Gr;
    g.SetPenSize(2);
    g.SetLineDash({2.0, 3.0});
    const auto &nutz = AktPrj->ClsNutz;
    // If copy 0 is missing, the first line starts at 0,0. Missing later copies are skipped, and
    // the line runs on from the last one drawn.
    PosStruct vorher{nutz[0] ? nutz[0]->XS : 0, nutz[0] ? nutz[0]->YS : 0};
    for (int32_t f = 1; f <= AktPrj->LastNutz(); ++f) {
        const auto &n = nutz[static_cast<size_t>(f)];
        if (!n)
            continue;
        const PosStruct p{n->XS, n->YS};
        // Example: with k = 2, the lines to copies 1 and 2 are red, and those to copy 3 onward are
        // green.
        g.SetDrawingColor(f > k ? 0x009900 : 0xF81818);
        AktZeich->Z_LiniePosToPos(g, vorher, p);
        vorher = p;
    }
    // Dash and pen are reset, so later drawing on the same graphics is not dashed.
    g.SetLineDash({});
    g.SetPenSize(1);
    for (const auto &n : nutz)
        if (n)
            n->AnzeigenNutzenSpot(g, false);
}
