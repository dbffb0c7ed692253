#pragma once
// The corner calculation's own values beside the shared corner point
// (PosDrehen in common/Arithmetik).

#include <cstdint>

// Amount of material (thousandths of a mm) an inner corner may keep before the
// tool makes an extra move into it.
inline int32_t EckeInnenZugabe = 100;

// r / sin(h) truncated, limited to EckAbstandMaxRadien * |r|.
int32_t EckAbstand(int32_t r, float h);
