#pragma once
// The clean-up after a DXF or HPGL import and its steps. All work on the
// paths of AktPrj, which then hold only what the reader made.

#include <cstdint>

struct ImportErgebnis;

// Joins, thins, orients, gives the colour tools, places the drawing with the
// margin, sizes the project, gathers colours, sets start points, resets the
// copies and shows it. False (with the reason in e) when the placed drawing
// would not fit the number range; the project is then left half cleaned.
bool ImportSortieren(ImportErgebnis &e);
// The end of a DXF (format 1) or HPGL (2) reader: marks the import and, when
// asked and there are paths, cleans up. False when the clean-up failed.
bool ImportAbschliessen(int32_t format, bool aufraeumen, ImportErgebnis &e);

// Chains open paths of one colour whose ends meet within the snap radius
// (the first pair in list order each time), then closes paths whose ends meet.
void SortiereImport();
// The square snap test: |dx| and |dy| at most the snap radius.
class ClassVector;
bool SortFang(const ClassVector &a, const ClassVector &b);

// An open path of three vertices whose third lies on its first loses the third.
void TesteAufDoppelteLinien();
// Stable grouping of the paths by import colour, colours in order of first appearance.
void WkzZusammenfassen();

// Turns every path's start towards the preferred start position of its own box.
void SortPfadStartPos();

// Nearest-next order of the paths within each tool area, from the preferred
// start position of the project box; turns open paths when allowed.
void SortiereReihenfolge();
void ErmittleErsteSortPos();
inline int32_t SortPosX = 0; // the reference point of the nearest-next order
inline int32_t SortPosY = 0;
