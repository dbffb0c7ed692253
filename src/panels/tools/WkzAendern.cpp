/*
 * Carries out the tool editor's rules apart from its controls, on the selected tool (WkzWahl) and
 * the current project (AktPrj). It checks whether typed text holds any digit, clamps a diameter,
 * flags changes, and recomputes the milling paths, texts and the fret scale or neck that use the
 * selected tool. The path walks run from index 0 through LastPfad, skip empty slots, and match
 * each path's tool number against the selected tool's. The three preset variants share one such
 * loop and pass it a test. Callers change the tool first, then call these functions so the paths
 * take up its new geometry.
 */
#include "panels/tools/WkzAendern.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "storage/Geaendert.h"

#include <QString>

#include <algorithm>

namespace {

int32_t WahlNr()
{
    // -1 stands for no selection; PfadeDesWkz then compares every path against -1.
    return WkzWahl ? WkzWahl->WkzNr : -1;
}

int32_t GeneratorWkz(const std::function<std::shared_ptr<ClassWkz>()> &haken)
{
    // The hook is reached through UiRuf; when it gives no tool the result is -1.
    const std::shared_ptr<ClassWkz> w = UiRuf(haken);
    return w ? w->WkzNr : -1;
}

// The milling paths of the chosen tool's paths that pass the test.
template <typename Test>
void PfadeDesWkz(Test test)
{
    // Without a project there are no paths to walk.
    if (!AktPrj)
        return;
    const int32_t n = WahlNr();
    // The bound is inclusive (<=), so LastPfad is the last valid index, not a count.
    for (int32_t i = 0; i <= AktPrj->LastPfad(); ++i) {
        const std::shared_ptr<ClassPfad> p = AktPrj->ClsPfad[static_cast<size_t>(i)];
        // Empty slots are skipped, and the test runs only after the tool matches, so it only ever
        // sees the chosen tool's paths.
        if (p && p->WkzNr() == n && test(*p))
            p->BerechneFrsBahn();
    }
}

} // namespace

bool KeineZahl(const QString &text)
{
    // An empty text also counts as no number, because none_of over no characters holds; "-" and
    // "abc" count as no number, "a1" does not.
    return std::none_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

void WkzWahlGeaendert()
{
    // The tool list is always marked modified; the project only when it uses the selected tool.
    WkzGeaendert(true);
    if (WkzWahl && WkzWahl->Verwendet)
        PrjGeaendert(true);
}

int32_t DurchmesserBegrenzt(const ClassWkz &w, int32_t d)
{
    // Kind 6 is clamped to the laser motor's LaserPoint pair; min and max make their order
    // irrelevant, so {300, 100} gives the range 100..300.
    if (w.WkzTyp() == 6) {
        // Without a machine or its laser motor there is no range, and the value passes unchanged.
        if (!AktMasch || !AktMasch->CMotLaser)
            return d;
        const auto &lp = AktMasch->CMotLaser->LaserPoint;
        Begrenzen(d, std::min(lp[0], lp[1]), std::max(lp[0], lp[1]));
        return d;
    }
    // Every other kind stays within 100..20000 thousandths; a typed 25000 becomes 20000.
    Begrenzen(d, 100, 20000);
    return d;
}

void PfadeNeuberechnen()
{
    // Nothing is recomputed or marked modified while the project does not use the tool.
    if (!WkzWahl || !WkzWahl->Verwendet || !AktPrj)
        return;
    const int32_t n = WkzWahl->WkzNr;
    // Special-function paths belong to their generators, which follow below.
    for (int32_t i = 0; i <= AktPrj->LastPfad(); ++i) {
        const std::shared_ptr<ClassPfad> p = AktPrj->ClsPfad[static_cast<size_t>(i)];
        if (!p || p->IstSpezFkt != 0 || p->WkzNr() != n)
            continue;
        // The pocket lies inside the tool-path extent the contour step computes.
        p->BerechneFrsBahn();
        p->BerechneTascheFraesbahn();
    }
    for (int32_t i = 0; i <= AktPrj->LastText(); ++i) {
        const std::shared_ptr<ClassText> t = AktPrj->ClsText[static_cast<size_t>(i)];
        // Texts have no special-function filter: every text milled with the tool redoes its
        // milling path.
        if (t && t->WkzNr() == n)
            t->BerechneFrsBahn();
    }
    // The project's kind decides which generator is asked, not what the panels hold.
    const int32_t spf = AktPrj->HatSpezFkt;
    // HatSpezFkt 1 or 2 asks the fret-scale hook and 3 the guitar-neck hook; the display refreshes
    // only when that generator's tool is the selected one.
    if ((spf == 1 || spf == 2) && GeneratorWkz(PrjPanels.MensurWkz) == n)
        UiRuf(PrjPanels.MensurDatenAnzeigen);
    else if (spf == 3 && GeneratorWkz(PrjPanels.GitHalsWkz) == n)
        UiRuf(PrjPanels.GitHalsDatenAnzeigen, false);
    // The extents are taken only after all paths and texts have their new milling paths.
    AktPrj->MinMaxErmitteln();
    PrjGeaendert(true);
}

void BuendigPfadeNeuberechnen()
{
    PfadeDesWkz([](const ClassPfad &p) { return p.mWkzBuendig == -1; });
}

void EckeInnenPfadeNeuberechnen()
{
    // Unlike the flush-end variant, this one leaves special-function paths out.
    PfadeDesWkz([](const ClassPfad &p) { return p.mWkzEckeInnen == -1 && p.IstSpezFkt == 0; });
}

void AbrundenPfadeNeuberechnen()
{
    PfadeDesWkz([](const ClassPfad &) { return true; });
    if (AktPrj)
        AktPrj->RefreshTaschen();
}
