#pragma once
// Distances, clamping, range mapping, angles, midpoints, line intersections and
// the offset point of a corner. Lengths are Int32 thousandths of a millimetre;
// angles are single-precision radians from +X toward +Y, 0 up to one full turn.

#include "model/PosStruct.h"

#include <cstdint>

class ClassVector;
class ClassLinie;

// Distance truncated to whole thousandths, never rounded up.
int32_t Abstand(int32_t x1, int32_t y1, int32_t x2, int32_t y2);
int32_t AbstandPos(const ClassVector &v1, const ClassVector &v2);
int32_t AbstandGanz(const PosStruct &p1, const PosStruct &p2);

int32_t Max(int32_t a, int32_t b);
int32_t Min(int32_t a, int32_t b);
void Tauschen(int32_t &a, int32_t &b);

// Both test the lower bound first, so with lower > upper the lower bound wins for small values.
void Begrenzen(int32_t &wert, int32_t unten, int32_t oben);
int32_t Begrenze(int32_t wert, int32_t unten, int32_t oben);

// Maps wert from [einVon, einBis] to [ausVon, ausBis]; an empty input range gives KeinWert.
int32_t Umrechnen(int32_t wert, int32_t einVon, int32_t einBis, int32_t ausVon, int32_t ausBis);

int32_t BoolZuInt(bool b);
bool IntZuBool(int32_t i);

// Direction of the vector (dx, dy); (0, 0) gives 0. Wide arguments so that
// callers can pass exact differences of two Int32 coordinates.
float Winkel(int64_t dx, int64_t dy);
float WinkelPos(const ClassVector &von, const ClassVector &nach);
// Signed turn from a to b, corrected once into about half a turn either way.
float WinkelDiff(float a, float b);
float WinkelDiffAbs(float a, float b);

// Halves are cut toward zero.
PosStruct PosMitte(const ClassVector &v1, const ClassVector &v2);
PosStruct PosAusObjekt(const ClassVector &v);

// Intersection of the two infinite lines through A and E. Parallel lines (or a
// line of length 0) give the end point E of the first line.
void SchnittpunktLinien(const ClassLinie &l1, const ClassLinie &l2, PosStruct &ergebnis);
// The same on four points; false (and ergebnis untouched) when the lines are parallel.
bool SchnittpunktBerechnen(const PosStruct &a1, const PosStruct &e1, const PosStruct &a2,
                           const PosStruct &e2, PosStruct &ergebnis);

// r / sin(h) truncated: how far from its vertex a corner point at distance r
// from both legs lies, h being half the angle between the legs. maxRadien > 0
// keeps it within maxRadien * |r|; 0 leaves it unbounded.
int32_t EckAbstand(int32_t r, float h, double maxRadien);

// The point at distance r from both legs of a corner at ecke whose legs leave
// it at angles w1 (to the previous point) and w2 (to the next): left of the
// travel direction for seite -1, right of it otherwise, each coordinate
// truncated once. maxRadien bounds its distance from ecke as in EckAbstand.
PosStruct EckVersatzPos(float w1, float w2, const PosStruct &ecke, int32_t r, int32_t seite,
                        double maxRadien);

// The same for the corner vorher -> ecke -> nachher, unbounded.
PosStruct EckVersatzPos(const ClassVector &vorher, const ClassVector &nachher,
                        const ClassVector &ecke, int32_t r, int32_t seite);

// A corner that nearly reverses puts the crossing point arbitrarily far away
// (beyond the Int32 range at an exact fold); the distance from the vertex is
// kept within this many radii so the tool never leaves for a far-away point.
inline constexpr double EckAbstandMaxRadien = 10.0;

// EckVersatzPos of the corner vorher -> ecke -> nachher with its distance from
// the vertex limited to EckAbstandMaxRadien * |abstand|, so the result is
// always a point near the corner, never the no-value marker.
PosStruct PosDrehen(const ClassVector &vorher, const ClassVector &nachher, const ClassVector &ecke,
                    int32_t abstand, int32_t seite);
