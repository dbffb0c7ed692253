#include "FuzzEinstellungen.h"

#include "app/Pfade.h"
#include "import/FarbTab.h"
#include "panels/files/Container_Datei.h"
#include "storage/DatenDicts.h"
#include "storage/EinstFraesen.h"
#include "storage/EinstKopieren.h"
#include "storage/Einstellungen.h"
#include "storage/PrjDatei.h"

namespace {

// What the panels keep of their blocks apart from Einst and the folders.
KopChkListe g_Kop;
FrsBlockWerte g_Frs;
DateiBlockWerte g_Datei;
DateiPruefung g_Vorhanden;

} // namespace

void FuzzEinstBloeckeAnbinden(const DateiPruefung &vorhanden)
{
    g_Kop = {};
    EinstBlockKopieren = {[] { KopBlockErstellen(g_Kop); }, [] { KopBlockAuslesen(g_Kop); }};
    FarbTabAnbinden();
    g_Frs = {};
    EinstBlockFraesen = {[] { FrsBlockErstellen(g_Frs); }, [] { g_Frs = FrsBlockAuslesen(); }};

    // The file panel as Container_Datei reads and writes its block; start-up
    // sets both folders before the settings are read.
    g_Datei = {};
    g_Vorhanden = vorhanden;
    PfadImport = PfadProjekt = PfadPrj;
    EinstBlockDatei.Erstellen = [] {
        DateiBlockWerte w = g_Datei;
        // As the list's column getter gives it back.
        w.Col1Width = Col1WidthAusText(Col1WidthText(g_Datei.Col1Width));
        DateiBlockGlobaleLesen(w);
        DateiBlockSchreiben(DictEinst, w);
    };
    EinstBlockDatei.Auslesen = [] {
        g_Datei = DateiBlockLesen(DictEinst, EinstVonLinux, g_Vorhanden);
        DateiBlockGlobaleSetzen(g_Datei);
    };
}
