// Opening a project file as the program does: read the file, load the
// project record, compute tool paths and pockets, write the tool files; then
// import the same file into it as a group. A project loaded and written once
// must load and write again unchanged.

#include "FuzzProjekt.h"
#include "FuzzUmgebung.h"

#include "common/Dict.h"
#include "model/project/ClassPrj.h"
#include "storage/DatenDicts.h"
#include "storage/PrjDaten.h"
#include "storage/Zurueck.h"

namespace {

// The project's dictionary form without the moment it was written.
Dict Geschrieben()
{
    AktPrj->DictErstellen();
    Dict d = DictPrj;
    d.Remove("Geändert");
    return d;
}

} // namespace

NORLU_FUZZ_ZIEL(Projekt)
{
    FuzzZuruecksetzen();
    if (FuzzProjektOeffnen(eingabe)) {
        const Dict einmal = Geschrieben();
        PrjDaten.AusDictLesen();
        PrjDaten.Berechnen();
        PrjDaten.Anzeigen();
        FuzzPruefen(Geschrieben() == einmal, "a project written and read again writes differently");
    }
    PrjDictErstellen();
    FuzzProjektImportieren();
    PrjDictErstellen();
}
