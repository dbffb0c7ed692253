#pragma once
// The zero-point selector of the project page and of the copies zero-point
// page: a 3 x 3 grid of cells at a 22-pixel pitch for the corners, edge middles
// and centre of the reference area, and a cell at (80, 0) for a free position
// that the next click in the drawing places.

#include <cstdint>

class Grafik;

// The grid index of a grid cell: column + 3 x row, row 0 at the bottom.
void NullpunktWahlZeichnen(Grafik &g, bool enabled);
// A mouse-up at (x, y) pixels of the selector's canvas.
void NullpunktWahlKlick(int32_t x, int32_t y);
