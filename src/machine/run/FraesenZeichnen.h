#pragma once
// Drawing shared by the milling page's views.

#include <cstdint>
#include <memory>

class ClassPfad;
class ClassWkz;

// What the chosen job leaves out.
inline constexpr uint32_t FarbeAusgelassen = 0xAAAAAA;

// A tool's display colour; black without a tool.
uint32_t WkzFarbe(const std::shared_ptr<ClassWkz> &wkz);

// The path's contour into Gr through AktZeich in Gr's colour and pen, with its
// auxiliary circles and lines; nothing for a text stroke.
void PfadKontur(const ClassPfad &pfad);

class ClassZeich;
class Grafik;
// The zero-point marker at (x, y) of the view: a circle 16 pixels across with
// the diagonals of its square, black.
void NullpunktMarke(int32_t x, int32_t y, const ClassZeich &zeich, Grafik &g);
