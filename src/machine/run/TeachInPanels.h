#pragma once
// What the milling page uses of the jog panel: its two key timers and the
// zero-point teach-in it computes. Installed by the jog panel when it is
// created; empty hooks leave their part out.

#include "common/UiRuf.h"

#include "model/PosStruct.h"

#include <array>
#include <cstdint>
#include <functional>

struct TeachInPanelHaken
{
    std::function<void(bool)> TimerKeyFrsEnabled;   // run keys: overrides and Escape
    std::function<void(bool)> TimerKeyTeachEnabled; // keyboard jogging while teaching
    std::function<PosStruct()> TeachMatPos;          // where the sheet lies at the taught position
    std::function<void(PosStruct)> TeachMatPosSetzen;
    std::function<PosStruct()> TeachMatOfs;
    // Left, bottom, right and top edge, width, height (machine coordinates).
    std::function<std::array<int32_t, 6>()> TeachPosRahmen;
    std::function<bool()> NullpPosOk;
    std::function<void(bool)> TeachBereichBerechnen;
    std::function<void()> TeachPosTesten;
};
inline TeachInPanelHaken TeachInPanels;
