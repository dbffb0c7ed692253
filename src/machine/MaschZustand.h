#pragma once
// The machine-state module: the state every subsystem sees of the machine and
// of the connection, the alarm and error messages raised from controller
// replies, connect and disconnect with what they switch, and the shared state
// of the driver.

#include <QString>

#include <array>
#include <cstdint>
#include <vector>

// Driver state shared with the machine sequences and the milling run.
inline int32_t OffeneAntworten = 0;  // command lines sent whose "&" or "!" is outstanding
inline int32_t AntwortStatus = 0;    // current wait: 0 waiting, 1 acknowledged, -1 refused
inline QString LetzterFehler;        // the whole last "!" line
inline QString EmpfangsZeile;        // the reply line being assembled
inline std::array<bool, 3> AchseReferenziert{};
inline std::array<int32_t, 3> PosGesendet{}; // last commanded X, Y, Z (um)
inline std::array<int32_t, 3> PosMasch{};    // position last reported by the controller (um)
inline bool AnFesterPos = false;
inline bool Verbunden = false;
inline bool Simulation = false;
inline bool Freigabe = false; // enabled with the machine panel's enable button
inline QString LetzterAlarm;
inline int32_t ZSicher = 0;
inline bool MaschBeschaeftigt = false;
inline bool ReferenzOk = false;

// Reported by the controller's data records.
inline int32_t DrehzProz = 0;
inline int32_t VorschubProz = 0;
inline int32_t WkzKorErgebnis = 0; // measured tool length (um); -1 while measuring

inline std::vector<int32_t> AusgZustand(5, 0);

// The machine status. Waits succeed at Ruht and fail at Alarm.
inline constexpr int32_t MaschStatusRuht = 0;    // idle ("/I")
inline constexpr int32_t MaschStatusLaeuft = 1;  // moving ("/R", or a command sent)
inline constexpr int32_t MaschStatusHalt = 2;    // homing or held ("/H")
inline constexpr int32_t MaschStatusAlarm = 3;   // alarm or no connection
inline constexpr int32_t MaschStatusAbbruch = 6; // error or cancelled
inline constexpr int32_t MaschStatusWkzKor = 7;  // tool length measuring ("/K")
inline constexpr int32_t MaschStatusSonder = 8;  // a further controller state ("/S:1")

int32_t MaschStatus();
// Redraws the run-progress panel when the value changes.
void MaschStatusSetzen(int32_t wert);

// Homed and connected.
bool MaschFreigabe();
// True when an alarm input is active: the message was shown, the homed state cleared.
bool MaschBereitPruefen();
void ReferenzRuecksetzen();
void MaschAlarmMelden();
void MaschFehlerMelden(const QString &text);
void VerbindungStatus(bool neu);
void VerbindungStatusSpaeter();
void TreiberVerbinden();
void MaschAllesAus();
bool MaschMenuAktiv();
void PosWerteAnzeigen();

// The 500 ms connection watchdog, re-armed by every received line. It runs on
// the wait clock, checked by a timer of the event loop (and by tests directly).
void WatchdogNeuStarten();
void WatchdogAus();
bool WatchdogAktiv();
// Applies the disconnected state when the watchdog ran out; true when it did.
bool WatchdogPruefen();

// Start-up: type 1 of the current machine gets a new serial controller driver
// (not connected), types 2 and 3 leave Drv as it is, any other clears it.
void DrvErstellen();
// Lets the machine display read the homed and released state and set ZSicher.
void MaschZustandAnmelden();

// Back to the start-up state (tests, new machine).
void MaschZustandZuruecksetzen();
