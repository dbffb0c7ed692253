#pragma once
// What the machine display needs of the panels and the driver.

#include "common/UiRuf.h"

#include <cstdint>
#include <functional>

struct MaschAnzeigeWerte;

struct MaschPanelHaken
{
    std::function<void(const MaschAnzeigeWerte &)> Anzeigen; // fills the panels
    std::function<bool()> MaschFreigabe;                     // homed and connected
    std::function<bool(int32_t)> AchseReferenziert;
    std::function<void(int32_t)> ZSicherSetzen;
    std::function<int32_t()> EingBits;                       // input level word of the machine panel
    std::function<void(int32_t)> MotorWaehlen;               // IndexButMotorTyp of the spindle page
};
inline MaschPanelHaken MaschPanels;
