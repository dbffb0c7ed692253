#include "model/DatenKopieren.h"

#include "model/ClassPfad.h"

void DatenKopieren(const ClassPfad &von, ClassPfad &nach, const KopierZeilen &zeilen)
{
    auto an = [&](size_t zeile) { return zeilen[zeile] == 1; };
    if (an(0))
        nach.WkzNr(von.WkzNr());
    if (an(1))
        nach.mWkzTiefe = von.mWkzTiefe;
    if (an(2))
        nach.mWkzAbstechen = von.mWkzAbstechen;
    if (an(3))
        nach.WkzEilTiefe = von.WkzEilTiefe;
    if (an(5))
        nach.mWkzSchlichtZ = von.mWkzSchlichtZ;
    if (an(6))
        nach.WkzVorschubProz = von.WkzVorschubProz;
    if (an(7) && nach.PfadTyp == 1)
        nach.Tasche = von.Tasche;
    if (nach.PfadTyp != 2) {
        if (an(4))
            nach.mWkzSchlichtXY = von.mWkzSchlichtXY;
        if (an(8))
            nach.WkzFrsPos = von.WkzFrsPos;
        if (an(9))
            nach.mWkzEckeAbrunden = von.mWkzEckeAbrunden;
        if (an(10))
            nach.mWkzEckeInnen = von.mWkzEckeInnen;
        if (an(11))
            nach.mWkzNachBearb = von.mWkzNachBearb;
        if (an(12))
            nach.mWkzGanzSchlichtXY = von.mWkzGanzSchlichtXY;
    }
    nach.BerechneFrsBahn();
}
