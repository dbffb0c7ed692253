// A machine file with its motors and tool changer, loaded into the current
// machine and written back; read and written once more it must not change.

#include "FuzzUmgebung.h"

#include "model/tools/WkzDatenAnbinden.h"
#include "storage/MaschDateien.h"

NORLU_FUZZ_ZIEL(Maschine)
{
    FuzzZuruecksetzen();
    WkzDatenAnbinden();
    FuzzLadenSpeichern(MaschDateiName(0), eingabe, [] { MaschLaden(0); }, [] { return MaschSpeichern(true); });
}
