/*
 * Saves every data store in one pass and runs the autosave countdown that calls it.
 */
#include "storage/AllesSpeichern.h"

#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"
#include "storage/MaschDateien.h"
#include "storage/PrjDatei.h"
#include "storage/PrjDaten.h"

#include <QTimer>

bool AllesSpeichern(bool force)
{
    // Each save is called before "&& ok", so a failed one does not skip the saves after it.
    bool ok = MaschSpeichern(force);
    ok = WkzSpeichern(force) && ok;
    ok = WkzKorSpeichern() && ok;
    ok = EinstellungenSpeichern(force) && ok;
    if (PrjDaten.Vorhanden && PrjDaten.Vorhanden())
        ok = PrjSpeichern(force) && ok;
    // A project write that failed leaves Save enabled, so the user can try again.
    UiRuf(ButSpeichernEnabled, !ok && PrjGeaendert());
    return ok;
}

void AutoSaveTick(bool strgSGedrueckt)
{
    // Example: with the counter at 2, two ticks count down and the third saves.
    if (!strgSGedrueckt && AutoSaveZaehler > 0) {
        --AutoSaveZaehler;
        return;
    }
    AllesSpeichern(false);
    if (TimerAutoSave)
        TimerAutoSave->stop();
}
