#include "storage/Zurueck.h"

#include "storage/DatenDicts.h"
#include "storage/DatenSeiten.h"

void PrjDictErstellen()
{
    if (PrjDaten.DictErstellen)
        PrjDaten.DictErstellen();
    if (DictPrj == UndoDicts[0])
        return;
    UndoDicts[2] = UndoDicts[1];
    UndoDicts[1] = UndoDicts[0];
    UndoDicts[0] = DictPrj;
    ZurueckButtonSetzen();
}

void ZurueckButtonSetzen()
{
    if (ButZurueckEnabled)
        ButZurueckEnabled(UndoDicts[0].Count() > 0);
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
    UndoDicts[2].Clear();
    ZurueckButtonSetzen();
    if (PrjDaten.AusDictLesen)
        PrjDaten.AusDictLesen();
    if (PrjDaten.NachZurueck)
        PrjDaten.NachZurueck();
    return true;
}
