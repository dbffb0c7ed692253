#pragma once
// The five modified flags. Setting one to true arms the autosave countdown;
// each flag is cleared only by its writer, after the file was written.

#include <cstdint>
#include <functional>

class QTimer;

bool PrjGeaendert();
void PrjGeaendert(bool wert);
bool EinstGeaendert();
void EinstGeaendert(bool wert);
bool WkzGeaendert();
void WkzGeaendert(bool wert);
bool WkzKorGeaendert();
void WkzKorGeaendert(bool wert);
bool MaschGeaendert();
void MaschGeaendert(bool wert);

// Ticks of 100 ms left before the autosave; a flag set to true restarts it at 1200.
inline int32_t AutoSaveZaehler = 0;
inline constexpr int32_t AutoSaveTicks = 1200;

// The main window's repeating 100 ms timer; null until the window exists.
inline QTimer *TimerAutoSave = nullptr;
// Enables or disables the main menu's Save button; null until the menu exists.
inline std::function<void(bool)> ButSpeichernEnabled;
