#pragma once
// The state of the milling run that every part of the program may read: the
// phase, the job's command list and where the run stands in it. The copy, the
// tool and the move list being milled are FrsNutzen, FrsWkz and FrsCode
// (machine/ClassFrsCode.h, model/tools/ClassWkz.h).

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>

class ClassPfad;

// Phases of a run; each is also the key the run's thread posts for its step.
inline constexpr int64_t FrsPhaseAus = 0;        // "Aus": no run
inline constexpr int64_t FrsPhaseBef = 1;        // "Bef": interpret the next commands
inline constexpr int64_t FrsPhasePos = 2;        // "Pos": send positions
inline constexpr int64_t FrsPhaseWarteStart = 3; // "WarteStart": wait for the operator's start
inline constexpr int64_t FrsPhasePause = 4;      // "Pause": parked
inline constexpr int64_t FrsPhaseFehler = 5;     // "Fehler": the run failed
inline constexpr int64_t FrsPhaseWarteIdle = 6;  // "WarteIdle": wait until the machine stands

inline int64_t FrsPhase = FrsPhaseAus;

// The job: one command per line, "N,3" and the like.
inline QStringList FrsBefehle;
// Index of the next line to interpret.
inline int32_t FrsBefIdx = 0;
// The copy being milled, -1 before the first copy command.
inline int32_t FrsNutzNr = -1;
inline std::shared_ptr<ClassPfad> FrsPfad;
// The builders leave the progress total here; during a run it counts the progress.
inline int32_t FrsPosZaehler = 0;

// False from every entry of the milling page on.
inline bool FrsBerechnet = false;

// Kept only through the milling block of the settings file.
inline int32_t FrsDME = 0;

// The questions of the wait for the operator's start, in the current language.
inline QString TxtSpindelEingeschaltet;
inline QString TxtLaserEingeschaltet;

// The milling modes of the milling page (enFrsMod); 7 is never set.
struct enFrsMod
{
    static constexpr int32_t Aus = 0;
    static constexpr int32_t Alles = 1;
    static constexpr int32_t Nullpunkt = 2;
    static constexpr int32_t Laeuft = 3;
    static constexpr int32_t AbPfad = 4;
    static constexpr int32_t NurPfad = 5;
    static constexpr int32_t NurBereich = 6;
    static constexpr int32_t Geparkt = 8;
    static constexpr int32_t WkzWechsel = 9;
    static constexpr int32_t Referenz = 10;
    static constexpr int32_t Abgebrochen = 11;
};
