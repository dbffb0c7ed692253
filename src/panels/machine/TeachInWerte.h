#pragma once
// The jog panel's arithmetic: the teach area a taught zero point must lie in,
// and the targets and feeds of step jogs and continuous increments. Lengths
// in thousandths of a millimetre, feeds in thousandths per second.

#include "model/PosStruct.h"

#include <QString>

#include <array>
#include <cstdint>

struct BoxStruct
{
    int32_t XMin = 0;
    int32_t YMin = 0;
    int32_t XMax = 0;
    int32_t YMax = 0;
    int32_t DX = 0; // XMax - XMin; negative when the sheet is larger than the travel
    int32_t DY = 0;
    bool operator==(const BoxStruct &) const = default;
};

// The machine positions at which the sheet, with the project's zero point p
// on it, begins at 0 or later and ends within the travel, per axis.
BoxStruct TeachBereich(PosStruct p, const std::array<int32_t, 2> &gesMat, int32_t wegX, int32_t wegY);
// -1 below min, 1 above max, 0 inside (both bounds inside); the lower bound is
// tested first, so an empty area gives -1 or 1.
int32_t TeachPosPruefen(int32_t pos, int32_t min, int32_t max);

// The six step widths: 0.01, 0.1, 1, 10, 50 and 100 mm.
inline constexpr std::array<int32_t, 6> HandSchrittweiten{10, 100, 1000, 10000, 50000, 100000};
// Speed factors of the speed choices 0..2; choice 3 moves in rapid.
inline constexpr std::array<double, 3> VorschFaktoren{0.5, 1.0, 3.0};

// The feed of a step jog: a rapid move, or a feed move whose feeds are set
// first (Setzen) or stay those set last (a choice outside 0..3).
struct JogVorschub
{
    int32_t Art = 0; // 0 feed move, 1 rapid
    bool Setzen = false;
    int32_t XY = 0;
    int32_t Z = 0;
};
JogVorschub SchrittVorschub(int32_t wahl, const std::array<double, 3> &faktor,
                            const std::array<int32_t, 3> &vorschStart);

// A continuous increment: its length and feeds. The Z feed comes from the Y
// axis's start feed; a move of two or more axes runs 1.41 times faster.
struct JogInkrement
{
    int32_t Weg = 0;
    int32_t XY = 0;
    int32_t Z = 0;
};
JogInkrement InkrementVorschub(int32_t wahl, int32_t achsen, const std::array<double, 3> &faktor,
                               const std::array<int32_t, 3> &vorschStart);

// How many axes a move command ("M+-0") moves.
int32_t JogAchsen(const QString &befehl);
// The target of each axis: KeinWert for an axis that stays ("0"), else the
// last commanded position plus or minus weg, held within 0..wegMax on a homed axis.
std::array<int32_t, 3> JogZiele(const QString &befehl, int32_t weg, const std::array<int32_t, 3> &gesendet,
                                const std::array<bool, 3> &referenziert, const std::array<int32_t, 3> &wegMax);
