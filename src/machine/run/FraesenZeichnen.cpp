/*
 * Picks a tool's display colour, black when there is no tool, and widens a view window by a margin
 * on every side.
 */
#include "machine/run/FraesenZeichnen.h"

#include "common/Zahl.h"
#include "model/ClassMinMax.h"
#include "model/tools/ClassWkz.h"

uint32_t WkzFarbe(const std::shared_ptr<ClassWkz> &wkz)
{
    return wkz ? wkz->Col() : 0x000000;
}

void FensterMitRand(ClassMinMax &fenster, int32_t x, int32_t y)
{
    // For x = 2000 the margin is 100, so the window runs from -100 to 2100.
    const int32_t mx = ZuInt32(x * 0.05);
    const int32_t my = ZuInt32(y * 0.05);
    fenster.Links = -mx;
    fenster.Rechts = AddWrap(x, mx);
    fenster.Unten = -my;
    fenster.Oben = AddWrap(y, my);
}
