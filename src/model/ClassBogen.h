#pragma once
// A circular arc with the point list that draws it: about one point every ten
// degrees, the first and the last at the two end angles. The arc runs
// counter-clockwise when WiEnd is the larger angle, clockwise otherwise.

#include "model/PosStruct.h"

#include <cstdint>
#include <memory>
#include <vector>

class ClassBogen
{
public:
    int32_t Rad = 0;
    float WiAnf = 0;
    float WiEnd = 0; // Berechnen brings it within half a turn of WiAnf
    std::vector<PosStruct> Pos;
    int32_t Y = 0;
    int32_t X = 0;

    // The point list as connected lines in Gr's colour and pen.
    void Anzeigen() const;
    void Berechnen();
    // A concentric copy over the same angles with another radius.
    void CopyTo(ClassBogen &ziel, int32_t radius) const;
};

// The point at angle winkel on the circle about (x, y), truncated toward zero.
PosStruct KreisPunkt(int32_t x, int32_t y, int32_t radius, float winkel);

std::shared_ptr<ClassBogen> BogenErstellen(int32_t x, int32_t y, int32_t radius, float wiAnf,
                                           float wiEnd);
