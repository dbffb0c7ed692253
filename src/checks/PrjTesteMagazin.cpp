// The check of the tool magazine of the current machine.

#include "checks/PruefHilfe.h"
#include "common/Sprache.h"
#include "model/tools/ClassWkzWechsler.h"

bool ClassPrj::Teste_Magazin()
{
    if (!WkzWechsler || WkzWechsler->Typ == 0)
        return true;
    ClassWkzWechsler &ww = *WkzWechsler;
    PruefKopf kopf(SprachText("--- Magazin ---", "--- Magazine ---"));
    bool ok = true;

    if (ww.Typ == 2) {
        // A tool slid in sideways is approached exactly in line with the stations.
        const int32_t ecke = ww.AchseEinfahren == 0 ? ww.PosStationEcke.X : ww.PosStationEcke.Y;
        if (ww.PosAnfahrenXY != ecke || ww.PosAblageZ <= ww.PosAnfahrenZ) {
            kopf.Schreiben();
            FehlerMerken("H5 M5", QString(),
                         "Position '" + SprachText("Vor der Station", "In front of the station") +
                             SprachText("' falsch", "' wrong"));
            ok = false;
        }
    }
    if (!ww.MagLenOk()) {
        kopf.Schreiben();
        FehlerMerken("H5 M5", QString(),
                     SprachText("Zu viele Stationen oder zu große Abstände", "Too many stations or too large distances"));
        ok = false;
    }
    if (!ww.TxtFehler.isEmpty()) {
        FehlerMerken(QString(), QString(), SprachText("--- Werkzeugwechsel ---", "--- Tool change ---"));
        // Ready-made entries: the list's limit does not apply to them.
        FehlerListe.append(ww.TxtFehler);
        ok = false;
    }
    return ok;
}
