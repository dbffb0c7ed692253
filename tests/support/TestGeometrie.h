#pragma once
// Vertices and lines from their coordinates, for the geometry tests.

#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "model/PosStruct.h"

#include <cstdint>
#include <memory>
#include <vector>

inline ClassVector Vec(int32_t x, int32_t y)
{
    ClassVector v;
    v.X = x;
    v.Y = y;
    return v;
}

// A line with its direction, angle and length derived.
inline ClassLinie Lin(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    ClassLinie l;
    l.LinieErstellen(Vec(x1, y1), Vec(x2, y2));
    return l;
}

// A path's vertex list through the points.
inline std::vector<std::shared_ptr<ClassVector>> VecListe(const std::vector<PosStruct> &punkte)
{
    std::vector<std::shared_ptr<ClassVector>> liste;
    for (const PosStruct &p : punkte)
        liste.push_back(std::make_shared<ClassVector>(Vec(p.X, p.Y)));
    return liste;
}
