#pragma once
// Loading the stroke fonts from the font folder into FontListe.

#include <QString>

// Reads PfadFont + name + ".nuf" into a new font at the end of FontListe. A
// missing or foreign file is left out without a message.
void FontLaden(const QString &name);
// The six fonts of the program, in their order; missing ones leave no gap.
void StartFontsLaden();
