#pragma once
// The undo history: the last three states of the project dictionary, newest in
// UndoDicts[0] (DatenDicts.h).

#include <functional>

// Enables or disables the main window's Back button; null until it exists.
inline std::function<void(bool)> ButZurueckEnabled;

// Rebuilds DictPrj from the current project and records it when it differs
// from the newest snapshot (same entries in the same order count as equal).
void PrjDictErstellen();
// Enables the Back button exactly when there is a snapshot.
void ZurueckButtonSetzen();
// Empties the three snapshots.
void ZurueckLoeschen();
// The Back button: DictPrj becomes the newest snapshot, the others move up, and
// the project is read again from it. Writes no file and marks nothing modified.
// False when there was nothing to restore.
bool ZurueckHolen();
