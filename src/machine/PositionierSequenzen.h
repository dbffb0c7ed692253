#pragma once
// The composite moves that bring the machine to a known place, at safe height,
// and the guarded entry to homing. Each runs synchronously and reports success;
// a failed step sends nothing further.

#include "model/PosStruct.h"

#include <cstdint>

bool MaschWarteBisSteht();
bool ZSicherAnfahren();
bool WkzWechselPosAnfahren();
bool WkzKorPosAnfahren();
bool ZurPositionFahren();
// The zero-point teach-in position (machine X, Y); the form without argument
// takes the current project's.
bool NullpunktAnfahren(const PosStruct &teachPos);
bool NullpunktAnfahren();
bool ParkPosAnfahren();
// axes: 0 X, 1 Y, 2 Z, 3 Y then X, 4 Z then Y then X.
bool ReferenzfahrtStarten(int32_t achsen);

// Installs the sequences the driver calls (tool measuring goes to its position
// through WkzKorPosAnfahren). Start-up calls it; so do tests that need it.
void SequenzenAnmelden();
