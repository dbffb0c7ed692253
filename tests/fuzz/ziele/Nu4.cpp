// An older binary project read into a new project, its tools into the tool
// list, as the import does.

#include "FuzzImport.h"

#include "import/NU4Import.h"

NORLU_FUZZ_ZIEL(Nu4)
{
    FuzzZuruecksetzen();
    FuzzImportPruefen(NU4ImportDaten(eingabe));
}
