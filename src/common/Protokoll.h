#pragma once
// The protocol log: an in-memory list of lines written to "Protokoll.txt" in the
// parent of the program folder.

#include <QStringList>

inline QStringList ProtokollListe;

void ProtokollZeile(const QString &zeile);
// Adds "MasStat " + MaschStatusText and "Close", then writes the whole list.
// False when the file could not be written (the list stays as it is).
bool ProtokollSchreiben();
