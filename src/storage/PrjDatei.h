#pragma once
// The project file: name + ".Norlu" in any folder, named by the selected row of
// the recent-project list. An older ".NU5" file is taken over once.

#include <QString>

inline const QString PrjEndung = QStringLiteral(".Norlu");
inline const QString PrjAltEndung = QStringLiteral(".NU5");

// The last used project folder; empty means the default PRJ folder.
inline QString PfadProjekt;

// Folder + name + ".Norlu" of the selected row, empty when none; the drive is not completed.
QString PrjDateiName();
// The selected row's name, empty when none.
QString PrjNameGewaehlt();
// The selected row's folder, or the last used project folder; the drive completed.
QString PrjOrdnerGewaehlt();
// A file name without its folder and without the project extension only:
// "Teil.v2.Norlu" gives "Teil.v2".
QString PrjNameOhneEndung(const QString &datei);

// Loads the project of the selected row. A missing, foreign or unreadable file
// keeps the current project, tells the user and selects its row again; when
// that row is gone, no row is selected and a new empty project is current.
// True when a project was read.
bool PrjLaden();
// A new empty project became current: it belongs to no row of the list, so a
// failed load later does not select a row for it.
void PrjOhneDatei();
// Writes the current project when forced or modified. False when nothing could
// be written (the flag stays set).
bool PrjSpeichern(bool force);
