#pragma once
// What the driver and the machine-state module show or switch on the panels.

#include "common/UiRuf.h"

#include <cstdint>
#include <functional>

class QString;

struct MaschUIHaken
{
    // Main window
    std::function<void(uint32_t)> ButMaschOkFarbe; // background 0xRRGGBB, redrawn at once
    std::function<void(bool)> ButMaschOkEnabled;
    std::function<void(int32_t)> BalkenInit;
    std::function<void(int32_t)> BalkenValue;  // the progress bar's value, redrawn
    std::function<int32_t()> StatusLeisteTop;  // top of CanvStatusLeiste in window pixels
    std::function<void(bool)> HauptMenuEnable;
    std::function<int32_t()> IndexButMenu; // page shown: 0 file .. 5 machine
    std::function<void()> VerbindungGeaendert; // Verbunden changed: the project checks follow

    // Milling run and its set-up panels
    std::function<void(bool)> FrsMenuEnable;
    std::function<void(bool)> LabSimulationVisible;
    std::function<void(bool)> CButZurPositionVisible;
    std::function<void()> ThreadFraesenStoppen; // stops the run's thread when it is not idle
    std::function<void(int32_t)> FrsModus;
    std::function<void(int32_t)> FrsPhase;      // the run's phase (machine/run/FrsZustand.h)
    std::function<void()> PosAnzeigen;          // milling page shows PosMasch
    std::function<void()> CapStartPauseWeiter;
    std::function<void()> FrsPositNeuZeichnen;  // deferred redraw of the run-progress panel
    std::function<void()> AnzeigenDrehzOverride;
    std::function<void()> AnzeigenVorschOverride;

    // Machine panel and jogging
    std::function<void(int32_t)> IndexButFreigabe;
    std::function<void(bool)> ButFreigabe1Enabled;
    std::function<void()> TickerNeustart;
    std::function<void(int32_t, const QString &)> LabHandPos;
    std::function<void()> TeachInZuruecksetzen; // jog step and feed choice to 0, shown
    std::function<int32_t()> IndexButMaschMenu;   // page the machine panel's menu shows (5 the magazine)

    // Tool list and magazine
    std::function<void(bool)> ButReferenzEnabled;
    std::function<void()> DeckelBut;

    // Machine pages
    std::function<void(const QString &)> ButComWahlCaption;
    std::function<void(bool)> ButComWahlEnabled;
    std::function<void(const QString &)> TextConfFehler; // redrawn at once
    std::function<void(const QString &)> ChkHostboardCaption;
    std::function<void()> MaschFrsMotDatenAnzeigen;

    // Positioning sequence used by the tool length measurement
    std::function<bool()> WkzKorPosAnfahren;
};
inline MaschUIHaken MaschUI;
