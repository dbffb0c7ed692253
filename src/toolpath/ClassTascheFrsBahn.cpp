/*
 * Reverses a track's raster points so the tool runs it backwards.
 */
#include "toolpath/ClassTascheFrsBahn.h"

#include <algorithm>

void ClassTascheFrsBahn::Drehen()
{
    std::reverse(Pos.begin(), Pos.end());
}
