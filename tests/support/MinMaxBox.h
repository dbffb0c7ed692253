#pragma once
// A box given by its four sides, for comparing dimensions in the tests.

#include "model/ClassMinMax.h"

#include <cstdint>

inline ClassMinMax Box(int32_t l, int32_t r, int32_t u, int32_t o)
{
    ClassMinMax b;
    b.Links = l;
    b.Rechts = r;
    b.Unten = u;
    b.Oben = o;
    return b;
}
