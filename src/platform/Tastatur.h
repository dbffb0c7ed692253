#pragma once
// The keyboard state outside key events: is the key with a given code down at
// this moment. Key events of the whole application pass an event filter that
// keeps the state, so a poll sees every key whichever control has the focus.
//
// Key codes are the numbering of the system's key tables: the Macintosh
// virtual key codes, which name physical key positions of the US keyboard
// (53 Escape, 36 Return, 76 keypad Enter, 82..92 keypad digits, 18..29 the
// digit row with its minus 27 and equals 24, 123..126 arrows). Where the
// platform gives a physical scan code the key is mapped by its position;
// otherwise by the key it types.

#include <Qt>
#include <cstdint>

inline constexpr int32_t TasteEsc = 53;
inline constexpr int32_t TasteReturn = 36;
inline constexpr int32_t TasteEnterKP = 76;
inline constexpr int32_t TasteShift = 56;
inline constexpr int32_t TasteShiftRechts = 60;
inline constexpr int32_t TasteCtrl = 59;
inline constexpr int32_t TasteCtrlRechts = 62;
inline constexpr int32_t TasteS = 1;

// True while the key with this code is down. While no window of the program
// is active every key reads as up: the display server also reports the keys
// typed into other programs, and those must not jog the machine.
bool TasteUnten(int32_t code);
// How often the key has gone down since the start (wrapping); a key pressed
// and let go between two polls shows here though TasteUnten missed it.
uint32_t TastenDruecke(int32_t code);
bool ShiftUnten();
bool CtrlUnten();

// Installs the event filter on the application (once; later calls do nothing).
void TastaturFilterInstallieren();
// Every key up: the application lost the keyboard, so releases would be missed.
void TastaturLoslassen();
// A window of the program is active (has the keyboard).
bool ProgrammAktiv();
// Tests: 1 active, 0 inactive whatever the windows say; -1 follows the windows.
void ProgrammAktivSetzen(int32_t zustand);
// Holds one key down, or lets it go, whatever the keyboard says (tests, and a
// simulated keyboard).
void TasteSetzen(int32_t code, bool unten);

// The code of a key: by the platform's scan code when there is one (X11 and
// Wayland give the Linux input code + 8), else by the Qt key and the keypad
// modifier. -1 when the key has no code.
int32_t TastenCode(int qtTaste, Qt::KeyboardModifiers modifikatoren, uint32_t scanCode = 0);
