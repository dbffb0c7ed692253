#pragma once
// What the tools need of the tool data editor.

#include "common/UiRuf.h"

#include <functional>

struct VorsSchneideWerte;
struct WkzAnzeigeWerte;

struct WkzPanelHaken
{
    std::function<void(const VorsSchneideWerte &)> VorsSchneideAnzeigen;
    // The tool data editor and the tool panel show a tool (ClassWkz::DatenAnzeigen).
    std::function<void(const WkzAnzeigeWerte &)> Anzeigen;
};
inline WkzPanelHaken WkzPanels;
