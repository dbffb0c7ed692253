#pragma once
// Start-up pieces shared by the program and the tests that build its window.

class QWidget;

// The fixed globals of the start: axis letters, driver name 1, the texts in
// the current language.
void StartGlobaleSetzen();

// The hooks the engine installs for itself, before any panel exists: the
// sequences the driver calls.
void StartHakenSetzen();

// Creates the main window, titled "Norlu" (a plain window until the real
// main window exists). The caller owns it.
QWidget *HauptfensterErzeugen();
