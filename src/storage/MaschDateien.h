#pragma once
// The three files of a machine slot in the data folder: "Maschine_" + n,
// "Werkzeug_" + n and "Wkz_Kor_" + n + ".dat", n = slot index + 1.

#include <QString>
#include <cstdint>

QString MaschDateiName(int32_t slot);
QString WkzDateiName(int32_t slot);
QString WkzKorDateiName(int32_t slot);
// Slot index 0..4 of the current machine.
int32_t AktMaschSlot();

// Last index of the tool list, 50; tool 0 stands for no tool.
int32_t AnzWkz();

// A new machine of the slot becomes current and reads its file; a missing or
// foreign file gives a default machine, written at once.
void MaschLaden(int32_t slot);
// The savers write when forced or marked modified; false when a write failed
// (the message was shown and the flag stays set).
bool MaschSpeichern(bool force);
void WkzLaden();
bool WkzSpeichern(bool force);
void WkzKorLaden();
// Writes only when the corrections are marked modified; there is no forced form.
bool WkzKorSpeichern();
