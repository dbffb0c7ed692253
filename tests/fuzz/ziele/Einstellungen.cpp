// The settings file as read at start, with every panel's block, then written;
// read and written once more it must not change.

#include "FuzzEinstellungen.h"
#include "FuzzUmgebung.h"

#include "app/Pfade.h"
#include "storage/Einstellungen.h"

NORLU_FUZZ_ZIEL(Einstellungen)
{
    FuzzZuruecksetzen();
    FuzzEinstBloeckeAnbinden(PlatteVorhanden);
    FuzzLadenSpeichern(PfadDat + "Einstellungen.dat", eingabe, EinstellungenLaden,
                       [] { return EinstellungenSpeichern(true); });
}
