#pragma once
// The tool-centre point of a corner: the crossing point of the two contour lines
// shifted by r to one side, on the bisector of the corner.

#include "model/PosStruct.h"

#include <cstdint>

class ClassVector;

// Amount of material (thousandths of a mm) an inner corner may keep before the
// tool makes an extra move into it.
inline int32_t EckeInnenZugabe = 100;

// A corner that nearly reverses puts the crossing point arbitrarily far away
// (beyond the Int32 range at an exact fold); the distance from the vertex is
// kept within this many radii so the tool never leaves for a far-away point.
inline constexpr double EckAbstandMaxRadien = 10.0;

// r / sin(h) truncated, limited to EckAbstandMaxRadien * |r|.
int32_t EckAbstand(int32_t r, float h);

// EckVersatzPos (common/Arithmetik.h) with that limit, for the corner
// vorher -> ecke -> nachher; seite -1 left of the travel direction, else right.
PosStruct EckPunkt(const ClassVector &vorher, const ClassVector &nachher, const ClassVector &ecke,
                   int32_t r, int32_t seite);
