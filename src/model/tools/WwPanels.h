#pragma once
// What the magazine needs of the panels and the project.

#include "common/UiRuf.h"

#include <cstdint>
#include <functional>

struct WwPanelHaken
{
    std::function<void()> WkzMagazinAnzeigen;  // Container_WkzMagazin.DatenAnzeigen
    std::function<void()> MaschMagazinAnzeigen; // Container_MaschMagazin.DatenAnzeigen
    std::function<int32_t()> StatAuswahl;       // selected row of ListStatDat, -1 none
    std::function<void(int32_t)> StatAuswahlSetzen;
    std::function<void()> ListenNeuZeichnen;    // ListStatBut, ListStatDat, ListWkz
    std::function<void()> TesteProjekt;         // AktPrj.TesteProjekt
};
inline WwPanelHaken WwPanels;
