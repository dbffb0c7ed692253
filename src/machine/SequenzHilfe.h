#pragma once
// Steps shared by the machine sequences.

#include <cstdint>

// Lets pending work run (ms 0: one pass, else at least ms); false when closing.
bool SeqEreignisse(int32_t ms);
// A move with the acknowledgement wait; false without a driver or when closing.
bool SeqPos(int32_t x, int32_t y, int32_t z, int32_t art);
// Input 3: the spindle stands in the magazine (true also when unknown).
bool SeqSpindelImMagazin();
bool SeqMagazinVorhanden();
// False, with the message, while the magazine's free-travel border is not
// taught: a sequence that would move along it must not start.
bool SeqMagazinGrenzeOk();
