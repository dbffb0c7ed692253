/*
 * Fills the shared text lists in English when Einst.Spr is 1 and in German for any other value;
 * each call assigns new lists, and the step widths do not depend on the language.
 */
#include "panels/machine/MaschTexte.h"

#include "storage/EinstStruct.h"

void MaschTexteSetzen()
{
    if (Einst.Spr == 1) {
        TxtEingPolaritaet = {"Input normal", "Input inverted", "Not available "};
        TxtAchseXY = {"X-Axis", "Y-Axis"};
        TxtRichtung = {"Minus direction", "Plus direction"};
        TxtGeschwindigkeiten = {"Very slow", "Slowly", "Fast", "Rapid"};
    } else {
        TxtEingPolaritaet = {"Eingang normal", "Eingang invertiert", "Nicht vorhanden "};
        TxtAchseXY = {"X-Achse", "Y-Achse"};
        TxtRichtung = {"Nach Minus", "Nach Plus"};
        TxtGeschwindigkeiten = {"Sehr Langsam", "Langsam", "Schnell", "Eilgang"};
    }
}

void SchrittweitenSetzen()
{
    TxtSchrittweiten = {"0.01", "0.1", "1", "10", "50", "100"};
}
