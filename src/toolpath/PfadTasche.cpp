// A path's entry into the pocket clearing.

#include "model/ClassPfad.h"

#include "toolpath/ClassMatrix.h"
#include "toolpath/ClassTasche.h"

void ClassPfad::BerechneTascheFraesbahn()
{
    // Contour tools, drills and saws clear no pocket; what the path has stays.
    const int32_t typ = GetWkzTyp();
    if (typ == 0 || typ == 4 || typ == 5)
        return;
    if (Tasche > 0) {
        CMatrix = std::make_shared<ClassMatrix>();
        CMatrix->Berechnen(*this);
        CTasche = std::make_shared<ClassTasche>();
        CTasche->CPT = this;
        CTasche->Berechnen();
    } else {
        CMatrix.reset();
        CTasche.reset();
    }
}
