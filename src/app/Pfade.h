#pragma once
// The folders of the program, derived once at start from the executable's
// folder. Each ends with a separator.

#include <QString>

inline QString PfadProg;   // the program folder (holds the executable)
inline QString PfadEltern; // its parent
inline QString PfadDat;    // PfadProg + "Dat/"
inline QString PfadFont;   // PfadProg + "Font/"
inline QString PfadDok;    // PfadProg + "Dok/"
inline QString PfadPrj;    // PfadEltern + "PRJ/"
inline QString Laufwerk;   // the drive of the program folder ("C:"), empty without drives

// Sets every folder global from the program folder.
void PfadeSetzen(const QString &programmOrdner);
