// The settings file as read at start, then written; read and written once
// more it must not change.

#include "FuzzUmgebung.h"

#include "app/Pfade.h"
#include "storage/Einstellungen.h"

NORLU_FUZZ_ZIEL(Einstellungen)
{
    FuzzZuruecksetzen();
    FuzzLadenSpeichern(PfadDat + "Einstellungen.dat", eingabe, EinstellungenLaden,
                       [] { return EinstellungenSpeichern(true); });
}
