// The clean-up after a drawing import, doubled lines and the gathering by colour.

#include "import/ImportSortieren.h"

#include "common/Arithmetik.h"
#include "import/FarbTab.h"
#include "import/ImportErgebnis.h"
#include "import/ImportPanels.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "storage/EinstStruct.h"

#include <algorithm>
#include <unordered_map>

namespace {

bool ImBereich(int64_t v)
{
    // INT32_MIN itself is refused, so the accepted range is -2147483647..2147483647 and a negated
    // value stays within int32.
    return v > INT32_MIN && v <= INT32_MAX;
}

} // namespace

void TesteAufDoppelteLinien()
{
    if (!AktPrj)
        return;
    // Only open paths (type 0) of exactly three vertices whose third equals the first lose the
    // third: A→B→A, a line drawn there and back, becomes A→B.
    for (const auto &p : AktPrj->ClsPfad)
        if (p && p->PfadTyp == 0 && p->LastVec() == 2 && AbstandPos(*p->CVec[0], *p->CVec[2]) == 0)
            p->CVec.erase(p->CVec.begin() + 2);
}

void WkzZusammenfassen()
{
    if (!AktPrj)
        return;
    // Moving each colour's later paths up behind its first one is a stable
    // grouping by the order in which the colours first appear.
    auto &liste = AktPrj->ClsPfad;
    std::unordered_map<int32_t, size_t> rang;
    std::vector<std::pair<size_t, std::shared_ptr<ClassPfad>>> sortiert;
    for (const auto &p : liste) {
        // Null entries are grouped under colour -1, together with the paths that have no import
        // colour.
        const int32_t f = p ? p->ImpFarbNr : -1;
        // try_emplace keeps a colour's first rank: colours 5, 3, 5, 7 get ranks 0, 1, 0, 2, and
        // the stable sort gives the order 5, 5, 3, 7.
        const auto it = rang.try_emplace(f, rang.size()).first;
        sortiert.emplace_back(it->second, p);
    }
    std::stable_sort(sortiert.begin(), sortiert.end(),
                     [](const auto &a, const auto &b) { return a.first < b.first; });
    for (size_t i = 0; i < liste.size(); ++i)
        liste[i] = sortiert[i].second;
    // Positions in the list changed, so the path numbers are renewed.
    AktPrj->NummerierePfade();
}

bool ImportSortieren(ImportErgebnis &e)
{
    // AktPrj must exist here; ImportAbschliessen calls this only when the project has paths.
    ClassPrj &prj = *AktPrj;
    // Joining and closing come first, so the doubled-line test and the per-path steps below see
    // the final paths.
    SortiereImport();
    TesteAufDoppelteLinien();
    for (const auto &p : prj.ClsPfad) {
        if (Einst.IAl > 0)
            p->AufloesungReduzieren(Einst.IAl);
        p->Init();
        p->WkzFrsPos = 0;
        p->FrsPos_InnenAussen = 0;
        // Paths of type 2 keep their direction; any other path is turned when its milling
        // direction is 1 with VRi set, or -1 with VRi 0.
        if (p->PfadTyp != 2 && ((Einst.VRi != 0 && p->FrsRichtung == 1) || (Einst.VRi == 0 && p->FrsRichtung == -1)))
            p->DrehePfad();
        // -1 marks a path without import colour; it keeps the tool it has.
        if (p->ImpFarbNr != -1)
            p->WkzUebernehmen(GetFarbWkz(p->ImpFarbNr));
        // The box is taken last, after thinning and turning have changed the vertices.
        p->MinMaxKonturErmitteln();
    }
    prj.PerforBreite = Einst.PBr;
    prj.DatumErstellt = JetztText();
    prj.NummerierePfade();

    // Without paths there is nothing to place or to size the project by.
    if (prj.LastPfad() >= 0) {
        AktPfad = prj.ClsPfad.front();
        AktGrp = prj.ClsGrp.front();
        ClassGruppe &grp = *AktGrp;
        grp.MinMaxErmitteln();
        const ClassMinMax box = grp.CDimKontur;
        // The group position is the box centre before the shift.
        grp.GrpPos = {box.MitteX(), box.MitteY()};
        const int64_t rand = Einst.MRa;
        // Example: margin 10 with box left -50 and bottom 20 gives dx = 60 and dy = -10, so the
        // drawing then starts at 10, 10.
        const int64_t dx = rand - box.Links, dy = rand - box.Unten;
        // The drawing starts at the margin and the project ends a margin beyond it.
        if (!ImBereich(dx) || !ImBereich(dy) || !ImBereich(box.Rechts + dx + rand) || !ImBereich(box.Oben + dy + rand)
            || !ImBereich(rand)) {
            e = ImportErgebnis::Fehlschlag("Die Zeichnung ist mit dem Materialrand zu groß für den Zahlenbereich.",
                                           "With the material margin the drawing is too large for the number range.");
            return false;
        }
        // The range checks above keep these casts and the project size within int32.
        grp.Verschieben(static_cast<int32_t>(dx), static_cast<int32_t>(dy));
        prj.MinMaxErmitteln();
        prj.GroesseSetzen(static_cast<int32_t>(prj.CDimKontur.Rechts + rand),
                          static_cast<int32_t>(prj.CDimKontur.Oben + rand));
    }
    // Colours are gathered after the placement, and start points are set last from each path's own
    // box.
    WkzZusammenfassen();
    SortPfadStartPos();
    UiRuf(PrjPanels.NutzenLoeschen);
    prj.Refresh();
    UiRuf(ImportPanels.Augenblick, true, QString());
    UiRuf(ImportPanels.VorschauZeichnen);
    return true;
}

bool ImportAbschliessen(int32_t format, bool aufraeumen, ImportErgebnis &e)
{
    AktPrj->ImportFormat = format;
    // Without paths, or with aufraeumen false, only the format is set and the paths stay as read.
    if (aufraeumen && AktPrj->LastPfad() >= 0 && !ImportSortieren(e)) {
        e.Ok = false;
        return false;
    }
    return true;
}
