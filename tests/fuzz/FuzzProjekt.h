#pragma once
// A project file opened and imported the way the program does it, for the
// project fuzz target and the tests of very large projects.

#include <QByteArray>

// Writes the bytes as a project file and opens it as the user does from the
// recent-project list: the file is read, the project record loaded, tool
// paths and pockets computed and the tool files written. True when the file
// was a project.
bool FuzzProjektOeffnen(const QByteArray &datei);

// Imports the file written by FuzzProjektOeffnen into the current project as
// one group and computes the project anew. True when it was imported.
bool FuzzProjektImportieren();

// The generators' tools: a radius cutter as tool 3 and a saw as tool 4, so
// that a read fret-scale or neck block reaches its passes.
void FuzzGeneratorWerkzeuge();
