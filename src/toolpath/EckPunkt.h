#pragma once
// The corner calculation's own values beside the shared corner point
// (PosDrehen in common/Arithmetik).

#include <cstdint>

class ClassLinie;
struct PosStruct;

// Amount of material (thousandths of a mm) an inner corner may keep before the
// tool makes an extra move into it.
inline int32_t EckeInnenZugabe = 100;

// r / sin(h) truncated, limited to EckAbstandMaxRadien * |r|.
int32_t EckAbstand(int32_t r, float h);

// True when the crossing p of two contour lines' offset lines (abstand beside
// both) lies within abstand of one of the two lines themselves, as every
// ordinary corner's crossing does. A crossing beyond both (a sharp corner
// between short lines) belongs to no part of the drawing, and a tool sent
// there cuts where nothing was drawn.
bool KreuzungErreichbar(const PosStruct &p, const ClassLinie &l1, const ClassLinie &l2, int32_t abstand);
