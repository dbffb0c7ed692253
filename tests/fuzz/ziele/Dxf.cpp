// A DXF drawing read into a new project and cleaned up, as the import does.

#include "FuzzImport.h"

#include "import/DxfImport.h"

NORLU_FUZZ_ZIEL(Dxf)
{
    FuzzZuruecksetzen();
    FuzzImportPruefen(DxfImportDaten(eingabe));
}
