#pragma once
// Points passed and stored by value, in thousandths of a millimetre.

#include <cstdint>

struct PosStruct
{
    int32_t X = 0;
    int32_t Y = 0;
    bool operator==(const PosStruct &) const = default;
};

struct Pos3dStruct
{
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Z = 0;
    bool operator==(const Pos3dStruct &) const = default;
};
