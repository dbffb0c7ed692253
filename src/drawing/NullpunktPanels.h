#pragma once
// The two panels that show the zero point, refreshed after every click in the
// zero-point selector; each installs its entry when it exists.

#include "common/UiRuf.h"

#include <functional>

struct NullpunktPanelHaken
{
    std::function<void()> NutzNullpDatenAnzeigen;    // copies zero-point page
    std::function<void()> ProjektNullpDatenAnzeigen; // project page
};
inline NullpunktPanelHaken NullpunktPanels;
