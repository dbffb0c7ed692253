#pragma once
// What the tools need of the tool data editor.

#include "common/UiRuf.h"

#include <functional>

class ClassWkz;
struct VorsSchneideWerte;

struct WkzPanelHaken
{
    std::function<void(const VorsSchneideWerte &)> VorsSchneideAnzeigen;
    std::function<void(const ClassWkz &)> DatenAnzeigen; // the tool data page shows the tool
};
inline WkzPanelHaken WkzPanels;
