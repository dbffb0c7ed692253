#pragma once
// What the milling page shows on its five sub-panels (milling menu, selection,
// tool step, zero point, run progress). Each sub-panel installs its hooks when
// the main window creates it; an empty hook leaves its part out, so the run
// works without them.

#include "common/UiRuf.h"

#include "machine/run/AuswahlStruct.h"

#include <QString>

#include <cstdint>
#include <functional>

// The start, pause and continue controls of the tool step and the run
// progress panel (CapStartPauseWeiter).
struct StartPauseWeiterWerte
{
    // Input style: the information fields InfoWkzStart and InfoFrsWeiter are
    // shown in place of the buttons ButWkzStart and ButFrsWeiter.
    bool EingangStart = false;
    bool ButFrsWeiterEnabled = false; // screen-button style
    QString InfoWkzStartCaption;      // input style
    bool InfoWkzStartEnabled = false; // input style
    QString InfoFrsWeiterCaption;     // input style
    QString ButFrsPauseCaption;
    bool InfoFrsPauseVisible = false;
    QString InfoFrsPauseCaption;
    // What the tool step waits for, shown in InfoWkzStart in place of the
    // start button; empty while it waits for nothing.
    QString WartetAuf;
};

struct FrsPanelHaken
{
    // Milling menu (its enable state goes through MaschUI.FrsMenuEnable)
    std::function<void(int32_t i, const QString &)> TextMatPos;   // i 0 X, 1 Y
    std::function<void(int32_t i, const QString &)> TextTeachPos; // i 0 X, 1 Y
    std::function<void()> FrsMenuSpracheEinstellen;

    // Milling selection
    std::function<void(int32_t modus)> FrsBereich;
    std::function<void(bool)> ButFraesenStartEnabled;
    std::function<void(int32_t zeilen)> ListWkzBereichZeilen; // the rows draw themselves from ClsWkzBerFrs
    std::function<void(const AuswahlStruct &)> AuswahlAnzeigen;
    std::function<void()> FrsAuswahlSpracheEinstellen;

    // Tool step
    std::function<void()> FrsWkzDatenAnzeigen;
    std::function<void(const QString &)> LabWkzDrehz;
    std::function<void()> FrsWkzSpracheEinstellen;

    // Zero point
    std::function<void(const QString &)> LabTeachWkz;
    std::function<void(int32_t i, const QString &)> LabTeachPos; // i 0 X, 1 Y, 2 Z
    std::function<void(uint32_t farbe)> LabTeachPosZFarbe;      // text colour of LabTeachPos(2)
    std::function<void(int32_t i, const QString &)> LabTeachMatPos;
    std::function<void()> FrsNullpSpracheEinstellen;
    // The jog panel's teach check enables the take-over button; its keys take the position over.
    std::function<void(bool)> ButNullpPosOkEnabled;
    std::function<void()> NullpUebernehmen;

    // Run progress
    std::function<void(int32_t i, const QString &)> LabNutzPfad; // 1 the copy, 3 the path
    std::function<void(bool)> ButFrsPauseEnabled;
    std::function<void()> FrsPositDatenAnzeigen;
    std::function<void(const QString &)> LabFrsDrehz;
    std::function<void(int32_t x, int32_t y, int32_t z)> FrsPositPosAnzeigen; // um, shown in mm
    std::function<void()> FrsPositSpracheEinstellen;

    // Both run sub-panels
    std::function<void(const StartPauseWeiterWerte &)> StartPauseWeiter;
};
inline FrsPanelHaken FrsPanels;
