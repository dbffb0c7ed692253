#pragma once
// One vertex of a path.

#include "model/ClassPos.h"

#include <cstdint>
#include <memory>

class ClassVector
{
public:
    int32_t Perfor = 0;
    std::shared_ptr<ClassPos> InnenEckePos; // filled by the contour calculation
    int32_t X = 0;
    int32_t Y = 0;
    int32_t AuflSperre = 0; // 1: resolution reduction never drops this vertex

    // Copies position and perforation; the destination keeps its lock and inner-corner point.
    void CopyTo(ClassVector &ziel) const;
};
