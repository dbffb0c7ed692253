/*
 * Sorts the contour crossings of one raster row by X using std::stable_sort.
 */
#include "toolpath/ClassTaschePos.h"

#include <algorithm>

void ClassTaschePos::Sort()
{
    std::stable_sort(Schnitt.begin(), Schnitt.end(),
                     [](const TascheMatrixStruct &a, const TascheMatrixStruct &b) { return a.Wert < b.Wert; });
}
