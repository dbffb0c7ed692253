#pragma once
// What the tools need of the tool data editor.

#include "common/UiRuf.h"

#include <functional>

struct VorsSchneideWerte;

struct WkzPanelHaken
{
    std::function<void(const VorsSchneideWerte &)> VorsSchneideAnzeigen;
};
inline WkzPanelHaken WkzPanels;
