#pragma once
// Turns one drawing file (".dxf", ".plt" or an older ".NU4" project) into a
// project file of its name in the import folder and makes it the current
// project: read, offer alternative tools, enter into the recent-project
// list, save, load back.

#include <QString>

// False when nothing was imported: the user kept an existing file, or the file
// could not be read (the reason was shown and logged). The current project,
// the tool list, the recent-project list and every file are then unchanged.
bool DateiImportieren(const QString &pfad);

// The base name a file gets as a project: the file name up to its first ".",
// without leading blanks.
QString ImportBasisName(const QString &pfad);
