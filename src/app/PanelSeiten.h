#pragma once
// The page selectors of the panels that hold pages of their own, as the main
// menu, the main window's status-bar buttons and the project drawing read and
// set them. Each panel installs its own when the main window creates it; an
// empty getter reads -1 (no page), an empty setter does nothing.

#include "common/UiRuf.h"

#include <cstdint>
#include <functional>

struct PanelSeitenHaken
{
    // Edit menu (Container_Bearb): its tab and the page its page panel shows.
    std::function<int32_t()> IndexBearbMenu;
    std::function<void(int32_t)> SetIndexBearbMenu;
    std::function<int32_t()> BearbSeite;
    std::function<void(int32_t)> SetBearbSeite;
    // Path menu (Container_PfadMenu)
    std::function<int32_t()> IndexPfadMenu;
    std::function<void(int32_t)> SetIndexPfadMenu;
    // Text menu (Container_Text), copies menu (Container_Nutzen), tool page
    // (Container_Werkz), machine pages (Container_Maschine).
    std::function<void(int32_t)> SetIndexButTextMenu;
    std::function<void(int32_t)> SetIndexButNutzenMenu;
    std::function<void(int32_t)> SetIndexButWkzMenu;
    std::function<void(int32_t)> SetIndexButMaschMenu;
};
inline PanelSeitenHaken PanelSeiten;

// A getter's value, -1 while its panel is absent.
inline int32_t SeiteLesen(const std::function<int32_t()> &f)
{
    return f ? f() : -1;
}
