// The file panel's block of the settings file ("Dat_Anf" .. "Dat_End") with
// the recent-project list, read and written by the panel's own reader and
// writer within the settings file: read and written once more it must not
// change, and the start position is one of the eight buttons.

#include "FuzzUmgebung.h"

#include "app/Pfade.h"
#include "panels/files/DateiBlock.h"
#include "storage/DatenDicts.h"
#include "storage/Einstellungen.h"

NORLU_FUZZ_ZIEL(DateiBlock)
{
    FuzzZuruecksetzen();
    DateiBlockWerte werte;
    // The folders start-up sets before the settings are read.
    werte.PfadImport = werte.PfadProjekt = PfadPrj;
    // Files and folders "exist" by their name, so rows are kept and dropped without a disk.
    const DateiPruefung vorhanden = [](const QString &pfad, bool) { return pfad.size() % 3 != 0; };
    EinstBlockDatei.Auslesen = [&] {
        const DateiBlockWerte vorher = werte;
        werte = DateiBlockLesen(DictEinst, EinstVonLinux, vorhanden);
        // The other platform's folders are not read: the panel keeps its own.
        if (!werte.OrdnerGelesen) {
            werte.PfadImport = vorher.PfadImport;
            werte.PfadProjekt = vorher.PfadProjekt;
        }
        FuzzPruefen(werte.SPo >= 0 && werte.SPo <= 7, "the start position names no button");
        // As the list's getter gives it back.
        werte.Col1Width = Col1WidthAusText(Col1WidthText(werte.Col1Width));
    };
    EinstBlockDatei.Erstellen = [&] { DateiBlockSchreiben(DictEinst, werte); };
    FuzzLadenSpeichern(PfadDat + "Einstellungen.dat", eingabe, EinstellungenLaden,
                       [] { return EinstellungenSpeichern(true); });
    EinstBlockDatei = {};
}
