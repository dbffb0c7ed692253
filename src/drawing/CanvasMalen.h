#pragma once
// Paint helpers shared by the canvases and list cells that draw their own
// faces, frames and markers. Each paints into the context it is given and
// keeps no state; colour and pen size are left as they were last set.

#include <QString>

#include <cstdint>

class Grafik;
class QLabel;
class QWidget;

// A button face: colour inside a black rounded frame.
void CanvRahmenZeichnen(Grafik &g, uint32_t farbe);
// A grey rounded frame; with a label, a group frame captioned with its text
// (the label is then hidden: the canvas shows its text).
void CanvTextZeichnen(QWidget *canvas, Grafik &g, QLabel *label = nullptr);
// A small black downward triangle near the cell's right edge; y -1: the middle.
void ZelleHintergrund(Grafik &g, int32_t y);
// A black cross with four arrowheads (a square canvas).
void MatAnpassenZeichnen(Grafik &g);
// A light grey field with white top, left and right edges and a grey bottom.
void BackTextZeichnen(Grafik &g);
// An arrow of the given length through (x, y): direction -1 left, 1 right, -2 down, 2 up.
void TeachPosZeichnen(int32_t x, int32_t y, int32_t richtung, int32_t laenge, Grafik &g);
// The text centred horizontally with its baseline at y.
void WkzBereichZelleText(Grafik &g, const QString &text, int32_t y);
// A list cell filled with colour in a rounded frame, black when enabled, grey when not.
void MagazinZelleHintergrund(Grafik &g, uint32_t farbe, bool enabled);
