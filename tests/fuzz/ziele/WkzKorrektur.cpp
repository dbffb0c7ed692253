// The tool length corrections of the current machine. Every motor measures
// tool lengths here, so every correction in the file is taken; read and
// written once more the file must not change.

#include "FuzzUmgebung.h"

#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/WkzDatenAnbinden.h"
#include "storage/Geaendert.h"
#include "storage/MaschDateien.h"

NORLU_FUZZ_ZIEL(WkzKorrektur)
{
    FuzzZuruecksetzen();
    WkzDatenAnbinden();
    for (const auto &m : {AktMasch->CMotFrs, AktMasch->CMotSaege, AktMasch->CMotLaser})
        if (m)
            m->KorTyp = 1;
    // Corrections are written only when marked modified.
    FuzzLadenSpeichern(WkzKorDateiName(0), eingabe, WkzKorLaden, [] {
        WkzKorGeaendert(true);
        return WkzKorSpeichern();
    });
}
