#pragma once
// What the drawing import needs of the panels that are built elsewhere: the
// file panel, the tool panel, the fret-scale generator, the main and edit
// menus. Each hook is empty until its owner installs it; an empty hook leaves
// its part out, so the import runs in tests without any panel.

#include "common/UiRuf.h"

#include <QString>
#include <cstdint>
#include <functional>

struct ImportPanelHaken
{
    // File panel
    std::function<void(bool an, const QString &text)> Augenblick; // the wait notice, shown at once
    // Enters folder and name at the top of the recent-project list and selects that row.
    std::function<void(const QString &ordner, const QString &name, bool anhaengen)> DateiEinsort;
    std::function<void()> VorschauZeichnen;

    // Tool panel
    std::function<void()> WkzListeAnzeigen;
    std::function<void(int32_t wkzNr)> WkzAuswahl;
    // The take-over button's mode (2: the tool goes to the current import colour), enabled.
    std::function<void(int32_t modus)> WkzUebernehmenModus;

    // Fret-scale generator of an older project: Init with the kind (1 fret
    // scale, 2 slot grid), then its parameters by name.
    std::function<void(int32_t art)> MensurInit;
    std::function<void(const QString &name, int32_t wert)> MensurWert;

    // Main menu and edit menu: the buttons the colour list locks, and the main page.
    std::function<void(int32_t knopf, bool an)> ButMenuEnabled;      // ButMenu(knopf)
    std::function<void(int32_t knopf, bool an)> ButBearbMenuEnabled; // ButBearbMenu(knopf)
    std::function<void(int32_t seite)> IndexButMenu;                 // 1 Edit, 4 Tool
};
inline ImportPanelHaken ImportPanels;
