#pragma once
// A point object; the contour calculation keeps the inner-corner point of a vertex in one.

#include <cstdint>

class ClassPos
{
public:
    int32_t X = 0;
    int32_t Y = 0;

    // Distance to the other point, truncated to whole thousandths.
    int32_t Abstand(const ClassPos &anderer) const;
    // Direction to the other point in whole radians, 0 to 6.
    int32_t Winkel(const ClassPos &anderer) const;
};
