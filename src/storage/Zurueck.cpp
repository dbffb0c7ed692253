/*
 * Keeps three project snapshots in UndoDicts, the newest at index 0. PrjDictErstellen pushes a new
 * one, and ZurueckHolen pops it back into DictPrj. After each change, the Back button's state
 * follows whether slot 0 is filled.
 */
#include "storage/Zurueck.h"

#include "storage/DatenDicts.h"
#include "storage/PrjDaten.h"

void PrjDictErstellen()
{
    UiRuf(PrjDaten.DictErstellen);
    // An unchanged project adds no snapshot, so repeated saves do not push older states out.
    if (DictPrj == UndoDicts[0])
        return;
    UndoDicts[2] = UndoDicts[1];
    UndoDicts[1] = UndoDicts[0];
    UndoDicts[0] = DictPrj;
    ZurueckButtonSetzen();
}

void ZurueckButtonSetzen()
{
    UiRuf(ButZurueckEnabled, UndoDicts[0].Count() > 0);
}

void ZurueckLoeschen()
{
    for (auto &d : UndoDicts)
        d.Clear();
    ZurueckButtonSetzen();
}

bool ZurueckHolen()
{
    if (UndoDicts[0].Count() == 0)
        return false;
    DictPrj = UndoDicts[0];
    UndoDicts[0] = UndoDicts[1];
    UndoDicts[1] = UndoDicts[2];
    // The last slot is emptied, so after three Backs in a row all snapshots are empty and the
    // button is disabled.
    UndoDicts[2].Clear();
    ZurueckButtonSetzen();
    UiRuf(PrjDaten.AusDictLesen);
    UiRuf(PrjDaten.NachZurueck);
    return true;
}
