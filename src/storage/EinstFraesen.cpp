/*
 * Writes the milling page's values between the "Frs_Anf" and "Frs_End" entries of DictEinst and
 * reads them back by their keys.
 */
#include "storage/EinstFraesen.h"

#include "storage/DatenDicts.h"

void FrsBlockErstellen(const FrsBlockWerte &w)
{
    DictEinst.Set("Frs_Anf", "---");
    DictEinst.Set("F_DME", w.FrsDME);
    DictEinst.Set("F_PMN", w.PosMaschNutz);
    DictEinst.Set("F_Ans", w.FrsAnsicht);
    DictEinst.Set("F_AAt", w.FrsAnsAuft);
    DictEinst.Set("Frs_End", "---");
}

FrsBlockWerte FrsBlockAuslesen()
{
    FrsBlockWerte w;
    w.FrsDME = DictEinst.Int("F_DME", 0);
    w.PosMaschNutz = DictEinst.Int("F_PMN", 0);
    w.FrsAnsicht = DictEinst.Int("F_Ans", 0);
    w.FrsAnsAuft = DictEinst.Int("F_AAt", 0);
    // A split the arrangement cannot show (also a missing key) is the middle.
    if (w.FrsAnsAuft < 1 || w.FrsAnsAuft > 3)
        w.FrsAnsAuft = 2;
    return w;
}
