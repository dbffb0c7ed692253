#pragma once
// One entry of a position list: a target point at its depth and how to get there.

#include <cstdint>

struct PosGCodeStruct
{
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;     // depth below the work zero, larger is deeper
    int16_t Code = 0;  // 0 feed, 1 rapid, 2 laser off, 3 laser on
};
