// The key-value data file reader under every data file: lines, header check,
// dictionary. What it reads and writes back must read back the same.

#include "FuzzUmgebung.h"

#include "app/Pfade.h"
#include "common/Dict.h"
#include "storage/DictDatei.h"

NORLU_FUZZ_ZIEL(DatenDatei)
{
    FuzzZuruecksetzen();
    const QString pfad = PfadDat + "Fuzz.dat";
    FuzzDateiSchreiben(pfad, eingabe);

    Dict kopf;
    DatenDateiLesen(pfad, "Projekt", kopf);

    DatenLeser leser;
    FuzzPruefen(leser.Oeffnen(pfad), "a small file must open");
    Dict gelesen;
    DictLesen(gelesen, leser);

    const QString zurueck = PfadDat + "Zurueck.dat";
    FuzzPruefen(DictSchreiben(gelesen, zurueck), "the dictionary must be written");
    FuzzPruefen(leser.Oeffnen(zurueck), "the written file must open");
    Dict wieder;
    DictLesen(wieder, leser);
    FuzzPruefen(wieder == gelesen, "a written dictionary reads back changed");
}
