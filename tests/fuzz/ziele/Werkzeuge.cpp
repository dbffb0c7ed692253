// The tool file of the current machine, read into the tool list and written
// back; read and written once more it must not change.

#include "FuzzUmgebung.h"

#include "model/tools/WkzDatenAnbinden.h"
#include "storage/MaschDateien.h"

NORLU_FUZZ_ZIEL(Werkzeuge)
{
    FuzzZuruecksetzen();
    WkzDatenAnbinden();
    FuzzLadenSpeichern(WkzDateiName(0), eingabe, WkzLaden, [] { return WkzSpeichern(true); });
}
