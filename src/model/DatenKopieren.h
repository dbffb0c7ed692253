#pragma once
// Copying the machining data of one path onto another, row by row as the copy
// panel ticks them. Only stored values travel (an override of -1 stays the
// target tool's preset); geometry never does.

#include <array>
#include <cstdint>

class ClassPfad;

// Rows 0 to 12: 0 tool, 1 depth, 2 cut-off depth, 3 rapid depth, 4 finishing
// allowance XY, 5 finishing allowance Z, 6 feed percentage, 7 pocket, 8 milling
// side, 9 corner rounding, 10 inner corners, 11 post-processing, 12 full
// finishing. 1 copies the row.
using KopierZeilen = std::array<int32_t, 13>;

// Copies the ticked rows of von onto nach and recomputes nach's milling path.
// A point target takes no row of 4 and 8 to 12; only a closed target takes 7.
void DatenKopieren(const ClassPfad &von, ClassPfad &nach, const KopierZeilen &zeilen);
