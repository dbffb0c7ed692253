#pragma once
// One glyph of a stroke font.

#include "model/text/ClassSeg.h"

#include <cstdint>
#include <vector>

class ClassChar
{
public:
    std::vector<ClassSeg> ClsSeg; // strokes in the order of their numbers
    int32_t Breite = 0;           // advance width in font units
};
