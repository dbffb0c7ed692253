#pragma once
// What the path data panel's value fields and own/preset switches do to a
// path, by the value numbers the copy panel's change report uses: 1 depth,
// 2 cut-off depth (depth per pass), 3 rapid depth, 4 finishing allowance XY,
// 5 finishing allowance Z, 11 post-processing, 12 full finishing XY.

#include <cstdint>
#include <optional>

class ClassPfad;

// The value a row uses (own or the tool's preset), and the own field as stored.
int32_t PfadDatInKraft(const ClassPfad &p, int32_t nr);
int32_t PfadDatEigen(const ClassPfad &p, int32_t nr);
void PfadDatEigen(ClassPfad &p, int32_t nr, int32_t v);

// The largest finishing allowance XY a tool of radius r takes: 1.9 r, in integers.
int32_t SchlichtXYGrenze(int32_t radius);

// The own value a typed entry of row nr (1..5) stores, or nothing when the
// entry changes nothing. leer: the field was empty; v: the text as ZahlEingabe
// read it against PfadDatInKraft. Depth and cut-off not above 0 follow the
// tool, rapid depth not above 0 is 0; finishing XY is held within 0 ..
// SchlichtXYGrenze, finishing Z at 0 or more; an empty finishing field
// follows the tool. An entry beyond the number range changes nothing.
std::optional<int32_t> PfadDatEingabe(const ClassPfad &p, int32_t nr, bool leer, int32_t v);

// The own/preset switch of row nr (1, 2, 4, 5, 11, 12): an own value becomes
// -1, a preset becomes an own value equal to it. Returns the own field before.
int32_t PfadDatUmschalten(ClassPfad &p, int32_t nr);
