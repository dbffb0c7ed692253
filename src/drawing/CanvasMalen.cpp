/*
 * Draws frames, group-box outlines with captions and small arrow glyphs onto a Grafik that belongs
 * to a canvas-based control. Each routine takes its sizes from g.Width() and g.Height(), so it
 * fits whatever canvas it is given.
 */
#include "drawing/CanvasMalen.h"

#include "common/Zahl.h"
#include "drawing/Grafik.h"

#include <QLabel>
#include <QWidget>

void CanvRahmenZeichnen(Grafik &g, uint32_t farbe)
{
    const int32_t w = g.Width();
    const int32_t h = g.Height();
    g.SetDrawingColor(farbe);
    // Three layers from the inside out: the fill inset by 2, a one-pixel FarbeTransp ring at inset
    // 1, and the black rounded outline at the edge.
    g.FillRectangle(2, 2, w - 3, h - 3);
    g.SetDrawingColor(FarbeTransp);
    g.DrawRectangle(1, 1, w - 2, h - 2);
    g.SetDrawingColor(0x000000);
    g.DrawRoundRectangle(0, 0, w, h, 4, 4);
}

void CanvTextZeichnen(QWidget *canvas, Grafik &g, QLabel *label)
{
    const int32_t w = g.Width();
    const int32_t h = g.Height();
    g.SetDrawingColor(0xC0C0C0);
    if (!label) {
        g.DrawRoundRectangle(0, 0, w, h, 4, 4);
        return;
    }
    // The frame starts 5 pixels down so the caption sits across its top line; the light strip,
    // text width plus 4 wide, then covers the line behind the text.
    g.DrawRoundRectangle(0, 5, w, h - 5, 5, 5);
    const QString text = label->text();
    const int32_t tw = ZuInt32(g.TextWidth(text));
    g.SetDrawingColor(0xF0F0F0);
    g.FillRectangle(6, 5, tw + 4, 1);
    g.SetDrawingColor(canvas && !canvas->isEnabled() ? 0x808080 : 0x000000);
    g.DrawText(text, 8, 9);
    // The caption is now painted on the canvas, so the label is hidden to keep the text from
    // showing twice.
    label->setVisible(false);
}

void ZelleHintergrund(Grafik &g, int32_t y)
{
    // A value of -1 picks the vertical centre; for example, height 21 gives 10 after truncation.
    // The glyph is a triangle with its point at y and rows 3, 5 and 7 pixels wide above it.
    if (y == -1)
        y = ZuInt32(g.Height() * 0.5);
    const int32_t x = g.Width() - 8;
    g.SetDrawingColor(0x000000);
    g.DrawLine(x, y, x, y);
    for (int32_t i = 1; i <= 3; ++i)
        g.DrawLine(x - i, y - i, x + i, y - i);
}

void MatAnpassenZeichnen(Grafik &g)
{
    const int32_t b = g.Width() - 2;
    const int32_t d = ZuInt32(g.Width() * 0.5);
    g.SetPenSize(1);
    g.SetDrawingColor(0x000000);
    g.DrawLine(3, d, b - 3, d);
    g.DrawLine(d, 3, d, b - 3);
    for (int32_t i = 0; i <= 3; ++i) {
        g.DrawLine(i + 3, d - i, i + 3, d + i);
        g.DrawLine(b - i - 2, d - i, b - i - 2, d + i);
        g.DrawLine(d - i, b - i - 2, d + i, b - i - 2);
        g.DrawLine(d - i, i + 3, d + i, i + 3);
    }
}

void BackTextZeichnen(Grafik &g)
{
    const int32_t w = g.Width() - 1;
    const int32_t h = g.Height() - 1;
    g.SetDrawingColor(0xF0F0F0);
    g.FillRectangle(0, 0, w - 1, h);
    g.SetDrawingColor(0x808080);
    g.DrawLine(0, h, w, h);
    g.SetDrawingColor(0xFFFFFF);
    g.DrawLine(0, 0, w, 0);
    g.DrawLine(0, 0, 0, h);
    g.DrawLine(w, 0, w, h);
}

void TeachPosZeichnen(int32_t x, int32_t y, int32_t richtung, int32_t laenge, Grafik &g)
{
    // halb truncates, so laenge 15 gives 7. The arrowhead is four lines that grow from just inside
    // one end of the bar: -1 points toward smaller x, 1 toward larger x, -2 toward larger y and 2
    // toward smaller y. Any other value draws nothing.
    const int32_t halb = ZuInt32(laenge * 0.5);
    switch (richtung) {
    case -1: {
        g.DrawRectangle(x - halb, y, laenge, 2);
        int32_t e = x - halb;
        for (int32_t i = 0; i <= 3; ++i) {
            e += 1;
            g.DrawLine(e, y + i + 2, e, y - i - 1);
        }
        break;
    }
    case 1: {
        g.DrawRectangle(x + halb, y, -laenge, 2);
        int32_t e = x + halb;
        for (int32_t i = 0; i <= 3; ++i) {
            e -= 1;
            g.DrawLine(e, y + i + 2, e, y - i - 1);
        }
        break;
    }
    case -2: {
        g.DrawRectangle(x, y + halb, 2, -laenge);
        int32_t s = y + halb;
        for (int32_t i = 0; i <= 3; ++i) {
            s -= 1;
            g.DrawLine(x + i + 2, s, x - i - 1, s);
        }
        break;
    }
    case 2: {
        g.DrawRectangle(x, y - halb, 2, laenge);
        int32_t s = y - halb;
        for (int32_t i = 0; i <= 3; ++i) {
            s += 1;
            g.DrawLine(x + i + 2, s, x - i - 1, s);
        }
        break;
    }
    default:
        break;
    }
}

void WkzBereichZelleText(Grafik &g, const QString &text, int32_t y)
{
    const int32_t x = ZuInt32((g.Width() - g.TextWidth(text)) * 0.5);
    g.DrawText(text, x, y);
}

void MagazinZelleHintergrund(Grafik &g, uint32_t farbe, bool enabled)
{
    const int32_t w = g.Width() - 3;
    const int32_t h = g.Height() - 3;
    g.SetDrawingColor(farbe);
    // Works like CanvRahmenZeichnen with every layer one pixel further in, and the outline is grey
    // when the cell is disabled.
    g.FillRectangle(3, 3, w - 3, h - 3);
    g.SetDrawingColor(FarbeTransp);
    g.DrawRectangle(2, 2, w - 2, h - 2);
    g.SetDrawingColor(enabled ? 0x000000 : 0x808080);
    g.DrawRoundRectangle(1, 1, w, h, 4, 4);
}
