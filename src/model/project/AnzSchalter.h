#pragma once
// The display switches of the project drawing.

#include <cstdint>

struct AnzSchalter
{
    bool AktPfadMarkieren = true;
    bool AktTextMarkieren = true;
    bool TextSort = false;
    bool FrsBahnAlle = false;
    int32_t SortWkzNr = -1; // tool filter of the path sorting, -1 all
    int32_t SortNr = 0;     // number of the path placed next
};
inline AnzSchalter Anz;
