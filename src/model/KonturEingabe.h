#pragma once
// What the contour page makes of its typed entries, without widgets.

#include <QString>

#include <cstdint>

// The line-dividing field takes whole millimetres: the leading whole number
// (blanks skipped, "12.5" gives 12, no number 0), held to 1..1000.
int32_t MaxLaengeEingabe(const QString &text);

// A typed perforation depth or corner radius: no value (KeinWert) keeps alt, and
// nothing goes below 0, where -1 would read as "the tool's preset".
int32_t NichtNegativ(int32_t alt, int32_t eingabe);
