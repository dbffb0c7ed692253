#pragma once
// What the input states do to the panels.

#include "common/UiRuf.h"

#include <cstdint>
#include <functional>

struct EingPanelHaken
{
    std::function<void(int32_t)> EingZeileNeu;    // repaint row r, column 0 of the inputs page list
    std::function<void(int32_t)> SpindelZeileNeu; // repaint row r, column 0 of the spindle page list
    std::function<void()> FrsMenuSperren;         // FrsMenuEnable := false
    std::function<int32_t()> FrsMotAusg;          // IndexButFrsMotAusg of the spindle page
    std::function<void(int32_t)> FrsMotAusgSetzen;
};
inline EingPanelHaken EingPanels;
