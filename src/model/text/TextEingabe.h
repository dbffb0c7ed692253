#pragma once
// The rules of the text panels' entries, apart from their controls: where a
// new text goes, the bounds of height, position and depths, and the zones and
// squares of the anchor chooser.

#include "model/PosStruct.h"

#include <QString>

#include <cstdint>
#include <optional>

// A new text one line (1.4 heights) beside its model m, by the angle, held on
// the project; the first text of a project goes to the project's middle.
PosStruct NeuerTextPos(PosStruct m, int32_t hoehe, int32_t winkel, int32_t groesseX, int32_t groesseY,
                       bool ersterText);

// Whether a typed text holds a number at all (an empty or lettered entry changes nothing).
bool EingabeHatZahl(const QString &text);

// A height entry v (thousandths, KeinWert when out of range): held between
// 0.1 mm and the larger side of the project; nullopt when v has no value.
std::optional<int32_t> TextHoeheNeu(int32_t v, int32_t groesseX, int32_t groesseY);
// A position coordinate held on [0, grenze]; nullopt when v has no value.
std::optional<int32_t> TextPosNeu(int32_t v, int32_t grenze);
// A depth or rapid depth: 0 or more. -1 (the tool's depth) comes only from
// the switch, so a typed -1 becomes 0; nullopt when v has no value.
std::optional<int32_t> TextTiefeNeu(int32_t v);

// The anchor zone under a pointer at canvas pixel (x, y): X -1/0/1 by column,
// Y 1/0/-1 by row, KeinWert between the zones.
PosStruct HotspotZone(int32_t x, int32_t y);
// Whether p is an anchor the layout knows (both coordinates -1, 0 or 1).
bool HotspotGueltig(PosStruct p);
// Top-left corner of the 6 x 6 square of anchor (i, j) on a canvas w x h.
PosStruct HotspotQuadrat(int32_t i, int32_t j, int32_t w, int32_t h);
