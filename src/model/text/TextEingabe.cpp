/*
 * Holds the entry rules of the text panels as pure functions. They place a new text, bound typed
 * height, position and depth values, map pointer pixels of the anchor chooser to anchor zones, and
 * map anchors back to square corners. Each entry function answers nullopt for KeinWert, so the
 * caller can leave the field as it was.
 */
#include "model/text/TextEingabe.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"

#include <algorithm>
#include <cmath>

PosStruct NeuerTextPos(PosStruct m, int32_t hoehe, int32_t winkel, int32_t groesseX, int32_t groesseY,
                       bool ersterText)
{
    if (ersterText)
        return {static_cast<int32_t>(std::trunc(groesseX * 0.5)), static_cast<int32_t>(std::trunc(groesseY * 0.5))};
    // In 64 bits: a model near the Int32 edge must not wrap before the clamp.
    const int64_t d = static_cast<int64_t>(std::trunc(hoehe * 1.4));
    auto halt = [](int64_t v, int32_t oben) {
        return static_cast<int32_t>(std::clamp<int64_t>(v, 0, std::max<int64_t>(oben, 0)));
    };
    switch (winkel) {
    case 0:
        // Angle 0 steps to lower Y, 1 to higher X, 2 to higher Y and 3 to lower X. Only the moved
        // coordinate is clamped to [0, side], and a negative side clamps to 0.
        return {m.X, halt(int64_t{m.Y} - d, groesseY)};
    case 1:
        return {halt(int64_t{m.X} + d, groesseX), m.Y};
    case 2:
        return {m.X, halt(int64_t{m.Y} + d, groesseY)};
    case 3:
        return {halt(int64_t{m.X} - d, groesseX), m.Y};
    default:
        // Any other angle puts the text at the origin.
        return {0, 0};
    }
}

bool EingabeHatZahl(const QString &text)
{
    return std::any_of(text.begin(), text.end(), [](QChar c) { return c.isDigit(); });
}

std::optional<int32_t> TextHoeheNeu(int32_t v, int32_t groesseX, int32_t groesseY)
{
    if (v == KeinWert)
        return std::nullopt;
    Begrenzen(v, 100, std::max(groesseX, groesseY));
    return v;
}

std::optional<int32_t> TextPosNeu(int32_t v, int32_t grenze)
{
    if (v == KeinWert)
        return std::nullopt;
    Begrenzen(v, 0, grenze);
    return v;
}

std::optional<int32_t> TextTiefeNeu(int32_t v)
{
    if (v == KeinWert)
        return std::nullopt;
    return std::max(v, 0);
}

PosStruct HotspotZone(int32_t x, int32_t y)
{
    PosStruct z{KeinWert, KeinWert};
    // The zones have gaps: x 10..27 or 39..55 and y 10..12 or 23..25 stay KeinWert. Rows run from
    // the top as 1, 0, -1.
    if (x >= 0 && x <= 9)
        z.X = -1;
    else if (x >= 28 && x <= 38)
        z.X = 0;
    else if (x >= 56 && x <= 65)
        z.X = 1;
    if (y >= 0 && y <= 9)
        z.Y = 1;
    else if (y >= 13 && y <= 22)
        z.Y = 0;
    else if (y >= 26 && y <= 35)
        z.Y = -1;
    return z;
}

bool HotspotGueltig(PosStruct p)
{
    return p.X >= -1 && p.X <= 1 && p.Y >= -1 && p.Y <= 1;
}

PosStruct HotspotQuadrat(int32_t i, int32_t j, int32_t w, int32_t h)
{
    const int32_t m = static_cast<int32_t>(std::trunc(h * 0.5));
    // Squares lie 27 pixels apart in x and 11 in y around the canvas middle, with y rising for
    // positive j. On a 66 x 36 canvas, anchor (0, 0) gives (30, 16) and (1, 1) gives (57, 5), both
    // inside the zones of HotspotZone.
    return {static_cast<int32_t>(std::trunc(w * 0.5 + 27 * i - 3)), m - 11 * j - 2};
}
