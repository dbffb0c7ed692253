#pragma once
// What the milling page uses of the fret-scale and guitar-neck generators
// beyond the project's own hooks (PrjPanels: their tools and the neck's
// boxes). Installed by the generator panels; empty hooks leave their part out.

#include "common/UiRuf.h"

#include <cstdint>
#include <functional>

class Grafik;

struct GeneratorPanelHaken
{
    // Fills the finishing list of the project's first fret-scale or grid path.
    std::function<void()> MensurFrsBahnBerechnen;
    // The slots shifted by (dx, dy); farbig: in the generator's tool colour,
    // else in g's colour.
    std::function<void(Grafik &g, int32_t dx, int32_t dy, bool farbig)> MensurNachZeichnen;

    // Rebuilds the neck path and fills its roughing and finishing lists.
    std::function<void()> GitHalsFrsBahnBerechnen;
    // Into Gr through the current view, shifted by (dx, dy); farbig as above.
    std::function<void(int32_t dx, int32_t dy, bool farbig)> GitHalsUmrisse;
    std::function<void(int32_t dx, int32_t dy, bool farbig)> GitHalsSchrupp;
    std::function<void(int32_t dx, int32_t dy, bool farbig)> GitHalsSchlicht;
};
inline GeneratorPanelHaken GeneratorPanels;
