#pragma once
// The settings file's four panel blocks hooked up as the main window's panels
// hook them before the settings are read, so a target reads and writes the
// file as the program does.

#include "panels/files/DateiBlock.h"

// Installs the copy, import, milling and file blocks on panel state as a fresh
// start has it. vorhanden tells the file panel which folders and projects
// exist. The hooks stay until the next FuzzZuruecksetzen.
void FuzzEinstBloeckeAnbinden(const DateiPruefung &vorhanden);
