// The copies block of a project file, read with the project and laid out on
// its sheet. The grid never holds more copies than one layout places, and
// a project read, laid out and written once writes the same block again.

#include "FuzzProjekt.h"
#include "FuzzUmgebung.h"

#include "common/Dict.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzEinteil.h"
#include "model/project/NutzenBogen.h"
#include "storage/DatenDicts.h"
#include "storage/PrjDaten.h"

namespace {

// The copies block and the sheet it lies on, as the project writes them.
Dict Block()
{
    AktPrj->DictErstellen();
    Dict b;
    bool drin = false;
    for (const Dict::Eintrag &e : DictPrj.Eintraege()) {
        drin = drin || e.Key == "Nutz_Anf";
        if (drin || e.Key == "GMX" || e.Key == "GMY" || e.Key == "EPX" || e.Key == "EPY")
            b.Set(e.Key, e.Value);
        if (e.Key == "Nutz_End")
            break;
    }
    return b;
}

} // namespace

NORLU_FUZZ_ZIEL(Nutzen)
{
    FuzzZuruecksetzen();
    NutzenAnbinden();
    if (!FuzzProjektOeffnen(eingabe))
        return;
    const NutzEinteilStruct &n = NutzEinteil;
    FuzzPruefen(NutzBogen.ClsNutzen.size() <= static_cast<size_t>(NutzMaxAnzahl), "more copies than one layout places");
    FuzzPruefen(NutzBogen.ClsNutzen.size() == static_cast<size_t>(n.AnzColRow[0]) * static_cast<size_t>(n.AnzColRow[1]),
                "the grid does not hold columns x rows");
    FuzzPruefen(AktPrj->ClsNutz.size() <= NutzBogen.ClsNutzen.size(), "more copies milled than on the sheet");
    const Dict einmal = Block();
    PrjDaten.AusDictLesen();
    PrjDaten.Berechnen();
    PrjDaten.Anzeigen();
    FuzzPruefen(Block() == einmal, "a copies block written and read again writes differently");
}
