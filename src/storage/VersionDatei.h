#pragma once
// "Version.dat" in the program folder: the version that last ran from there.

#include <cstdint>

// major * 10000 + minor * 100 + bug; 5.1.19 gives 50119.
int32_t VersionNummer(int32_t major, int32_t minor, int32_t bug);

// Rewrites "Version.dat" when it is missing, foreign or holds another number;
// leaves it untouched when it holds the running one. Shows nothing: a program
// folder without write access only leaves a protocol line.
void VersionPruefen(int32_t major, int32_t minor, int32_t bug);
