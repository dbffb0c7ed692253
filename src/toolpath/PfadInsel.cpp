// Whether a path can be an island inside another path's pocket.

#include "model/ClassPfad.h"

#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "model/tools/ClassWkz.h"
#include "toolpath/ListenZugriff.h"
#include "toolpath/PosGCodeStruct.h"

bool ClassPfad::KoennteInselSein(const ClassPfad &tasche) const
{
    if (IstSpezFkt != 0 && IstSpezFkt != 4)
        return false;
    // A text's stroke path may be an island of any pocket, a plain path only of a plain one.
    if (IstSpezFkt == 0 && tasche.IstSpezFkt >= 1)
        return false;
    if (PfadNr == tasche.PfadNr)
        return false;
    if (IstKeineInsel >= 1)
        return false;
    if (PfadTyp != 1)
        return false;
    if (WkzNr() != tasche.WkzNr())
        return false;
    const auto &k = Obj(CDimFrsBahn);
    const auto &t = Obj(tasche.CDimFrsBahn);
    if (k.Links < t.Links || k.Unten < t.Unten || k.Rechts > t.Rechts || k.Oben > t.Oben)
        return false;
    const auto wkz = WkzAusListe(WkzNr());
    if (!wkz || wkz->WkzTyp() != 2)
        return true;
    // A graver cuts wider the deeper it goes.
    return WkzTiefe() == tasche.WkzTiefe();
}
