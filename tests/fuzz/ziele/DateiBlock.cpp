// The file panel's block of the settings file ("Dat_Anf" .. "Dat_End") with
// the recent-project list, read and written by the panel's own reader and
// writer within the settings file: read and written once more it must not
// change, and the start position is one of the eight buttons.

#include "FuzzEinstellungen.h"
#include "FuzzUmgebung.h"

#include "app/Pfade.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"

NORLU_FUZZ_ZIEL(DateiBlock)
{
    FuzzZuruecksetzen();
    // Files and folders "exist" by their name, so rows are kept and dropped without a disk.
    FuzzEinstBloeckeAnbinden([](const QString &pfad, bool) { return pfad.size() % 3 != 0; });
    EinstBlockDatei.Auslesen = [lesen = EinstBlockDatei.Auslesen] {
        lesen();
        FuzzPruefen(Einst.SPo >= 0 && Einst.SPo <= 7, "the start position names no button");
    };
    FuzzLadenSpeichern(PfadDat + "Einstellungen.dat", eingabe, EinstellungenLaden,
                       [] { return EinstellungenSpeichern(true); });
}
