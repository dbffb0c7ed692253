#pragma once
// The dictionaries of the data files and the undo snapshots. They live for the
// whole run; loaders and savers empty and refill them.

#include "common/Dict.h"

#include <array>

inline Dict DictEinst;  // "Einstellungen.dat"
inline Dict DictMasch;  // "Maschine_" + n + ".dat"
inline Dict DictWkz;    // "Werkzeug_" + n + ".dat"
inline Dict DictWkzKor; // "Wkz_Kor_" + n + ".dat"
inline Dict DictPrj;    // the current project's file

// Index 0 the newest snapshot of DictPrj, 2 the oldest; an empty one has no entries.
inline std::array<Dict, 3> UndoDicts;
