// The settings file as read at start, then written; read and written once
// more it must not change. The copy switches are read as the copy page
// reads them.

#include "FuzzUmgebung.h"

#include "app/Pfade.h"
#include "storage/EinstKopieren.h"
#include "storage/Einstellungen.h"

NORLU_FUZZ_ZIEL(Einstellungen)
{
    FuzzZuruecksetzen();
    static KopChkListe kop;
    kop = {};
    EinstBlockKopieren.Erstellen = [] { KopBlockErstellen(kop); };
    EinstBlockKopieren.Auslesen = [] { KopBlockAuslesen(kop); };
    FuzzLadenSpeichern(PfadDat + "Einstellungen.dat", eingabe, EinstellungenLaden,
                       [] { return EinstellungenSpeichern(true); });
}
