/*
 * Writes the copy switches as text, with Einst's KpT and KpG, into DictEinst and reads them back;
 * KpG is stored as 0 or 1.
 */
#include "storage/EinstKopieren.h"

#include "storage/DatenDicts.h"
#include "storage/EinstStruct.h"

void KopBlockErstellen(const KopChkListe &kop)
{
    DictEinst.Set("Kopie_Anf", "---");
    DictEinst.Set("Kop", KopText(kop));
    DictEinst.Set("KpT", Einst.KpT);
    DictEinst.Set("KpG", Einst.KpG ? 1 : 0);
    DictEinst.Set("Kopie_End", "---");
}

void KopBlockAuslesen(KopChkListe &kop)
{
    Einst.KpT = KpTLesen(DictEinst.Int("KpT", 0));
    Einst.KpG = DictEinst.Int("KpG", 0) != 0;
    KopLesen(DictEinst.Value("Kop"), kop);
}
