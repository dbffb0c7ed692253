#pragma once
// Mirroring and turning of single points by the transformation codes of paths
// and groups.

#include "model/PosStruct.h"

#include <cstdint>

class ClassPfad;

// code 1 mirror at the vertical, 2 at the horizontal line through (mx, my);
// 3 quarter turn counter-clockwise, 4 clockwise, 5 half turn; any other code
// leaves the point. With projektBezug the quarter turns use the project size
// (gx, gy) so the result lands back in the project area.
PosStruct PunktSpiegelnDrehen(int32_t code, bool projektBezug, int32_t mx, int32_t my,
                              int32_t gx, int32_t gy, PosStruct p);

// Mirrors or turns every vertex of the path about (mx, my) in place. A mirrored
// path is reversed afterwards with its side kept, so the tool stays on the same
// side of the mirrored contour; a turn only rebuilds the line list. The pocket
// objects are dropped; the milling path stays stale until it is computed again.
void PfadSpiegelnDrehen(ClassPfad &pfad, int32_t code, bool projektBezug, int32_t mx, int32_t my,
                        int32_t gx, int32_t gy);
