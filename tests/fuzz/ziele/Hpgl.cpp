// An HPGL plot file read into a new project and cleaned up, as the import does.

#include "FuzzImport.h"

#include "import/HpglImport.h"

NORLU_FUZZ_ZIEL(Hpgl)
{
    FuzzZuruecksetzen();
    FuzzImportPruefen(HpglImportDaten(eingabe));
}
