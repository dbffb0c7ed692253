#pragma once
// One clearing track of a pocket: its points as raster cells, and the same
// points in thousandths of a millimetre once the pocket is converted.

#include "model/PosStruct.h"
#include "toolpath/PosGCodeStruct.h"

#include <vector>

class ClassTascheFrsBahn
{
public:
    std::vector<PosStruct> Pos; // X column, Y row, in the order the tool passes them
    std::vector<PosGCodeStruct> PosMM;

    // Reverses Pos; PosMM is left as it is.
    void Drehen();
};
