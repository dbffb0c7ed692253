// The fret-scale and guitar-neck blocks of a project file, read with the
// project; the generators compute their slots and passes from what they read.
// A tool number never reaches past the tool list, a slot list stays within its
// limit, and a project read and written once writes the same blocks again.

#include "FuzzProjekt.h"
#include "FuzzUmgebung.h"

#include "common/Dict.h"
#include "machine/ClassFrsCode.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzenBogen.h"
#include "model/tools/ClassWkz.h"
#include "panels/generators/ClassGitarrenhals.h"
#include "panels/generators/ClassMensur.h"
#include "storage/DatenDicts.h"
#include "storage/MaschDateien.h"
#include "storage/PrjDaten.h"

namespace {

// The two generator blocks as the project writes them.
Dict Bloecke()
{
    AktPrj->DictErstellen();
    Dict b;
    bool drin = false;
    for (const Dict::Eintrag &e : DictPrj.Eintraege()) {
        drin = drin || e.Key == "Mens_Anf" || e.Key == "GitHals_Anf";
        if (drin)
            b.Set(e.Key, e.Value);
        if (e.Key == "Mens_End" || e.Key == "GitHals_End")
            drin = false;
    }
    return b;
}

bool WkzGueltig(int32_t nr)
{
    return nr >= 0 && nr <= AnzWkz() && static_cast<size_t>(nr) < WkzListe.size();
}

} // namespace

NORLU_FUZZ_ZIEL(Generatoren)
{
    FuzzZuruecksetzen();
    NutzenAnbinden();
    MensurAnbinden();
    GitHalsAnbinden();
    FuzzGeneratorWerkzeuge();
    if (!FuzzProjektOeffnen(eingabe))
        return;
    ClassMensur &m = *GenMensur;
    ClassGitarrenhals &h = *GenGitHals;
    FuzzPruefen(WkzGueltig(m.WkzNr()) && WkzGueltig(h.WkzNr()), "a generator's tool lies outside the tool list");
    FuzzPruefen(m.MensPos.size() <= static_cast<size_t>(MensMaxSchlitze), "more slots than the list allows");
    FuzzPruefen(m.ClsPfad.size() == m.MensPos.size(), "slot paths and slots differ in number");

    // The milling page's preparation, as far as the generators take part.
    const int32_t art = AktPrj->HatSpezFkt;
    if (art == 1 || art == 2) {
        m.UI_DrvFrsBahnBerechnen();
    } else if (art == 3) {
        h.UI_DrvFrsBahnBerechnen();
        const bool leer = !h.CPGH || ((!h.CPGH->ClsFrsBahnSchlicht || h.CPGH->ClsFrsBahnSchlicht->FrsDat.empty()) &&
                                      (!h.CPGH->ClsFrsBahnSchrupp || h.CPGH->ClsFrsBahnSchrupp->FrsDat.empty()));
        FuzzPruefen(h.Gueltig || leer, "a neck that computed nothing has moves");
    }

    const Dict einmal = Bloecke();
    PrjDaten.AusDictLesen();
    PrjDaten.Berechnen();
    PrjDaten.Anzeigen();
    FuzzPruefen(Bloecke() == einmal, "a generator block written and read again writes differently");
}
