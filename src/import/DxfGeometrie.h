#pragma once
// DXF geometry: arcs broken into vertices, and the quadratic B-spline that
// samples a SPLINE entity. Lengths are Int32 thousandths of a millimetre,
// angles radians counter-clockwise from +X.

#include "model/PosStruct.h"

#include <cstdint>
#include <vector>

// Most segments one arc may get, so that garbage angles cannot ask for billions of points.
inline constexpr int32_t DxfBogenMaxSegmente = 36000;

// The vertices of an arc from start to ende: at least 36 segments per full
// turn, 360 at a circumference of 360 mm, one per millimetre of arc beyond.
// False when a vertex lies outside the Int32 range (punkte is then incomplete).
bool DxfBogenPunkte(int32_t mitteX, int32_t mitteY, int32_t radius, double start, double ende,
                    std::vector<PosStruct> &punkte);

// Samples the clamped uniform quadratic B-spline over the control points
// kontroll[1..N] (kontroll[0] is a filler; N >= 3) into punkte[0..anzahl], in
// the single-precision steps that reproduce the stored drawings' points.
void DxfSpline(const std::vector<PosStruct> &kontroll, int32_t anzahl, std::vector<PosStruct> &punkte);
