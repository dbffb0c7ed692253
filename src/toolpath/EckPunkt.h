#pragma once
// What the corner calculation of the milling paths keeps apart from the shared
// corner point (PosDrehen in common/Arithmetik).

#include <cstdint>

// Amount of material (thousandths of a mm) an inner corner may keep before the
// tool makes an extra move into it.
inline int32_t EckeInnenZugabe = 100;
