#pragma once
// The copy panel's block of the settings file ("Kopie_Anf" .. "Kopie_End"):
// its switches with KpT and KpG of Einst, on DictEinst.

#include "model/KopierZustand.h"

void KopBlockErstellen(const KopChkListe &kop);
// Missing keys give click mode, the box unticked and the switches as they are.
void KopBlockAuslesen(KopChkListe &kop);
