#pragma once
// What the main menu's page switch and the main window's start-up ask of the
// panels that come later. Each panel installs its entries when the main window
// creates it; an empty entry leaves its step out.

#include "common/UiRuf.h"

#include <QString>

#include <cstdint>
#include <functional>

struct MenuPanelHaken
{
    // File panel: the backup progress display reset (code -2 and an empty text).
    std::function<void(int32_t code, const QString &text)> KopiereFortschrittAnz;
    // Copies panel prepared for the copies page.
    std::function<void()> NutzenInit;
    // Guitar-neck panel: the captions of its two view switches, which the
    // copies page refreshes on every entry.
    std::function<void()> GitHalsEinstellungAnzeigen;
    // Milling: the homing button of the milling menu (its first button).
    std::function<void(bool)> FrsMenuButReferenzEnabled;
    // Milling page entered: FrsBerechnet false, the milling panel prepared and
    // every path's move lists filled.
    std::function<void()> FraesenVorbereiten;
    // Teach-in panel: its keyboard jog timer off; a new panel embedded for the
    // milling page (3) or the machine page (5), the latter with its ranges,
    // jog timer and the configuration lock closed.
    std::function<void()> TeachInTimerAus;
    std::function<void(int32_t seite)> TeachInNeu;
    // Machine panel's ticker.
    std::function<void(bool)> TimerMaschTicker;
    // Tool page: the pending take-over (2: a tool for an import colour), and
    // the page prepared with the tool to select.
    std::function<int32_t()> WkzUebernehmen;
    std::function<void(int32_t wkzNr)> WerkzSeiteVorbereiten;
    // Machine selection page: shows the five slots; its delayed driver start
    // (connection test, then the project checks).
    std::function<void()> MaschWahlDatenAnzeigen;
    std::function<void()> TreiberInit;
    // Group panel: the caption of its special-function button.
    std::function<void(const QString &)> ButSpezWahlCaption;
    // Tool data editor: shows the tool chosen in the tool list (WkzWahl) again.
    std::function<void()> WkzWahlDatenAnzeigen;
    // View options: the copies sheet fitted to the material and redrawn; the
    // milling page's views, side by side (2) or one above the other (3) in the
    // ratio 1, 2 or 3 (25 : 75, 50 : 50, 75 : 25), read and arranged anew.
    std::function<void()> NutzenZoomVoll;
    std::function<int32_t()> FrsAnsicht;
    std::function<int32_t()> FrsAnsAuft;
    std::function<void(int32_t ansicht, int32_t auft)> FrsFensterAnordnen;
    // Teach-in panel: its jog key table rebuilt for Einst.Key.
    std::function<void()> TeachInKeyInit;
};
inline MenuPanelHaken MenuPanels;
