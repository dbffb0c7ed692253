#pragma once
// What the copies layout shows on the copies pages. The copies page installs
// it when the main window creates it; empty, the layout runs without panels.

#include "common/UiRuf.h"

#include <functional>

struct NutzEinteilWerte;

struct NutzPanelHaken
{
    // After every layout: the division page's fields and rotation caption, the
    // order page's marked pattern, the sheet picture while the copies page
    // shows, and the zero-point page.
    std::function<void(const NutzEinteilWerte &)> Anzeigen;
};
inline NutzPanelHaken NutzPanels;
