/*
 * Manages ImpFarbTab, the import colours' tools. Every lookup keys on the current project's
 * ImportFormat together with the colour number, and the first matching entry wins. The panel flow
 * is that ImpFarbListeBerechnen lists the colours the paths still carry, SetFarbWkz and
 * FarbePfadenGeben assign tools, and ImpFarbenAnwenden applies them and clears the colour marks.
 * FarbTabAnbinden hooks the table's writing and reading into the settings block.
 */
#include "import/FarbTab.h"

#include "common/Dict.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "storage/DatenDicts.h"
#include "storage/Einstellungen.h"

#include <algorithm>

namespace {

int32_t Format()
{
    // Without a project the format is 0, so lookups match only entries stored with format 0, and
    // SetFarbWkz then makes such entries.
    return AktPrj ? AktPrj->ImportFormat : 0;
}

bool WkzNrGueltig(int32_t nr)
{
    return nr >= 0 && nr < static_cast<int32_t>(WkzListe.size());
}

QString Schluessel(int32_t i, const char *feld)
{
    // Example: entry 3, field "FNr" gives the key "C3_FNr".
    return "C" + QString::number(i) + "_" + QString::fromLatin1(feld);
}

} // namespace

int32_t FarbeSuchen(int32_t farbNr)
{
    const int32_t format = Format();
    for (size_t i = 0; i < ImpFarbTab.size(); ++i)
        if (ImpFarbTab[i].ITy == format && ImpFarbTab[i].FNr == farbNr)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t GetFarbWkz(int32_t farbNr)
{
    const int32_t i = FarbeSuchen(farbNr);
    if (i < 0)
        return 0;
    // A stored tool number that is not an index into WkzListe counts as tool 0.
    const int32_t w = ImpFarbTab[static_cast<size_t>(i)].WNr;
    return WkzNrGueltig(w) ? w : 0;
}

void SetFarbWkz(int32_t farbNr, int32_t wkzNr)
{
    const int32_t i = FarbeSuchen(farbNr);
    // A colour with no entry gets one under the current format, appended after all others.
    if (i < 0)
        ImpFarbTab.push_back({Format(), farbNr, wkzNr});
    else
        ImpFarbTab[static_cast<size_t>(i)].WNr = wkzNr;
}

void FarbTabDictErstellen()
{
    Dict &d = DictEinst;
    d.Set("Imp_Anf", "---");
    // The count is stored minus one: an empty table writes -1, and three entries write 2.
    d.Set("CI_Anz", static_cast<int32_t>(ImpFarbTab.size()) - 1);
    for (size_t i = 0; i < ImpFarbTab.size(); ++i) {
        const auto k = static_cast<int32_t>(i);
        d.Set(Schluessel(k, "ITy"), ImpFarbTab[i].ITy);
        d.Set(Schluessel(k, "FNr"), ImpFarbTab[i].FNr);
        d.Set(Schluessel(k, "WNr"), ImpFarbTab[i].WNr);
    }
    d.Set("Imp_End", "---");
}

void FarbTabDictAuslesen()
{
    const Dict &d = DictEinst;
    // A hand-edited count cannot ask for more entries than the file has lines.
    const int32_t n = std::clamp(d.Int("CI_Anz", -1), -1, d.Count());
    ImpFarbTab.assign(static_cast<size_t>(n + 1), FarbTabStruct{});
    for (int32_t i = 0; i <= n; ++i) {
        FarbTabStruct &e = ImpFarbTab[static_cast<size_t>(i)];
        e.ITy = d.Int(Schluessel(i, "ITy"), 0);
        e.FNr = d.Int(Schluessel(i, "FNr"), 0);
        e.WNr = d.Int(Schluessel(i, "WNr"), 0);
        // Out-of-range tool numbers read back as 0, the same as having no tool.
        if (!WkzNrGueltig(e.WNr))
            e.WNr = 0;
    }
}

void FarbTabAnbinden()
{
    EinstBlockImport.Erstellen = FarbTabDictErstellen;
    EinstBlockImport.Auslesen = FarbTabDictAuslesen;
}

std::vector<ImpFarbZeile> ImpFarbListeBerechnen()
{
    std::vector<int32_t> farben;
    if (AktPrj)
        for (const auto &p : AktPrj->ClsPfad)
            if (p && p->ImpFarbNr >= 0 && std::find(farben.begin(), farben.end(), p->ImpFarbNr) == farben.end())
                farben.push_back(p->ImpFarbNr);
    std::stable_sort(farben.begin(), farben.end());
    std::vector<ImpFarbZeile> zeilen;
    for (int32_t f : farben) {
        const int32_t w = GetFarbWkz(f);
        // A tool slot holding no tool gives an empty name.
        zeilen.push_back({f, WkzListe[static_cast<size_t>(w)] ? WkzListe[static_cast<size_t>(w)]->Name() : QString()});
    }
    return zeilen;
}

void ImpFarbenAnwenden(const std::vector<int32_t> &farben)
{
    if (!AktPrj)
        return;
    const ClassMotor *saege = AktMasch ? AktMasch->CMotSaege.get() : nullptr;
    for (int32_t f : farben) {
        for (const auto &p : AktPrj->ClsPfad) {
            if (!p || p->ImpFarbNr != f)
                continue;
            // Clearing the mark drops the path from the colour list and from the colour-specific
            // drawing in ImpPfadStift.
            p->ImpFarbNr = -1;
            p->WkzNr(GetFarbWkz(f));
            if (saege && p->CWkz && p->CWkz->WkzTyp() == 5 && p->LastVec() >= 1) {
                const ClassVector &a = *p->CVec.front();
                const ClassVector &e = *p->CVec.back();
                // SaegeAchse 0 compares X, and any other value compares Y.
                const int32_t va = saege->SaegeAchse == 0 ? a.X : a.Y;
                const int32_t ve = saege->SaegeAchse == 0 ? e.X : e.Y;
                // The saw cuts one way only: towards increasing or decreasing coordinates.
                if (saege->SaegeRicht != 0 ? ve < va : va < ve)
                    p->DrehePfad();
            }
            // Every path of the colour is recomputed, whether it was turned or not.
            p->BerechneFrsBahn();
        }
    }
}

void FarbePfadenGeben(int32_t farbNr, int32_t wkzNr)
{
    if (!AktPrj)
        return;
    for (const auto &p : AktPrj->ClsPfad)
        if (p && p->ImpFarbNr == farbNr)
            p->WkzUebernehmen(wkzNr);
}

ImpStift ImpPfadStift(const ClassPfad &pfad, int32_t aktFarbNr)
{
    // A path with no tool draws in black.
    const uint32_t wkzFarbe = pfad.CWkz ? pfad.CWkz->Col() : 0x000000;
    if (pfad.ImpFarbNr == -1)
        return {wkzFarbe, 1};
    if (pfad.ImpFarbNr == aktFarbNr)
        return {pfad.WkzNr() == 0 ? 0x000000u : wkzFarbe, 3};
    return {0x808080, 1};
}
