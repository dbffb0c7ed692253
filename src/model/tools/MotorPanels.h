#pragma once
// What the motor display needs of the spindle page.

#include "common/UiRuf.h"

#include <functional>

struct MotorAnzeigeWerte;

struct MotorPanelHaken
{
    std::function<void(const MotorAnzeigeWerte &)> Anzeigen; // fills ContMaschFrsMot
};
inline MotorPanelHaken MotorPanels;
