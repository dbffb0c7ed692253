#pragma once
// The display record of the project drawing: which objects the last redraw of
// the edit page emphasised, and the sorting and text-picking state of the
// drawing panel. Everything 0 / false at start; nothing saves it.

#include <cstdint>

struct AnzStruct
{
    int32_t SortWkzNr = 0;         // tool filter of sorting by clicking: -1 all, -2 a generator's area
    bool AktGrpMarkieren = false;  // group page: only the current group in colour
    bool PfadSort = false;         // sorting page: the current group in milling order
    int32_t SortNr = 0;            // number of the path placed next when sorting by clicking
    int32_t TextWahl = 0;          // text picked by the text functions, -1 none
    bool TextSort = false;         // texts with their milling order
    bool FrsBahnAlle = false;      // milling paths of every path, not only the current one
    bool HotSpot = false;          // start arrows and perforation marks of the current group
    bool AktTextMarkieren = false; // text page: text groups in colour, the current text framed
    bool AktPfadMarkieren = false; // the current path with a 3-pixel pen
    bool AlleGruppen = false;      // project page: every group in colour with milling paths
    bool Nullpunkt = false;        // the zero-point marker is drawn
};
inline AnzStruct Anz;
