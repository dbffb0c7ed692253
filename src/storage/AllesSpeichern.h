#pragma once
// Saving everything that is marked modified, and the autosave countdown.

// Writes machine, tools, corrections (only when marked), settings and the
// project, when forced or marked; disables the Save button. False when any
// write failed (its message was shown and its flag stays set).
bool AllesSpeichern(bool force);

// One tick of the main window's 100 ms autosave timer. Control+S held saves at
// once; otherwise the countdown runs down and saves when it reaches 0. Both
// stop the timer until a flag is set again.
void AutoSaveTick(bool strgSGedrueckt);
