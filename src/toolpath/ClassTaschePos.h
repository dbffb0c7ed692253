#pragma once
// The contour crossings of one raster row.

#include "toolpath/TascheMatrixStruct.h"

#include <vector>

class ClassTaschePos
{
public:
    std::vector<TascheMatrixStruct> Schnitt; // Wert = X of the crossing

    // Ascending by X; crossings at the same X keep their order.
    void Sort();
};
