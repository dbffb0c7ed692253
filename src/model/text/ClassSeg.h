#pragma once
// One stroke of a glyph: a polyline in font units.

#include "model/PosStruct.h"

#include <vector>

class ClassSeg
{
public:
    std::vector<PosStruct> Pos; // may hold one point or none
};
