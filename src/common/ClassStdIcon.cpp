/*
 * Draws an icon button: the constructor takes the canvas size, fills a grey picture and draws at
 * once. Zeichnen stamps the chosen icon through IconWahl onto that picture, then draws the frames
 * over it and passes the picture to the canvas. The picture is only refilled by NeuesIcon, so
 * other redraws paint over the previous state. IconsZeichnen separately builds the three shared
 * DatIcons pictures.
 */
#include "common/ClassStdIcon.h"

#include "common/ClassCanvas.h"
#include "drawing/Grafik.h"
#include "drawing/ProgrammBilder.h"

ClassStdIcon::ClassStdIcon(ClassCanvas *canvas, QWidget *, int32_t icoNr1, int32_t icoNr2)
    : Canvas(canvas), IcoNr1(icoNr1), IcoNr2(icoNr2 == -1 ? icoNr1 : icoNr2)
{
    if (canvas) {
        Width = canvas->width();
        Height = canvas->height();
    }
    NeuesBild();
    Zeichnen();
}

ClassStdIcon::~ClassStdIcon() = default;

void ClassStdIcon::NeuesBild()
{
    Pic = ::NeuesBild(Width, Height);
    Pic->fill(FarbeZuQColor(0xE0E0E0));
}

void ClassStdIcon::IconWahl(int32_t n, int32_t zeile)
{
    Grafik g(Pic);
    if (Width >= 30 && Width <= 32) {
        const QImage &bogen = IconsGross();
        // The large sheet has cells 27 by 25 with a 26 by 24 icon; example: n 3, row 1 reads from
        // 81, 25.
        g.DrawPicture(bogen, 3, 2, 26, 24, 27.0 * n, 25.0 * zeile, 26, 24);
    } else if (Width == 22) {
        const QImage &bogen = IconsKlein();
        // The small sheet has cells 17 by 18; example: n 2, row 0 reads from 34, 0.
        g.DrawPicture(bogen, 3, 3, 16, 17, 17.0 * n, 18.0 * zeile, 16, 17);
    }
}

void ClassStdIcon::NeuesIcon(int32_t n)
{
    IcoNr1 = n;
    NeuesBild();
    Zeichnen();
}

void ClassStdIcon::Zeichnen()
{
    ++mZeichnungen;
    uint32_t aussen = 0x000000;
    uint32_t innen = 0x000000;
    if (mEnabled) {
        // Only an enabled button shows the second icon for a true Value; disabled always shows the
        // first icon from row 1.
        IconWahl(mValue ? IcoNr2 : IcoNr1, 0);
        aussen = mMouseOver ? 0xFF00FF : 0x000000;
        // Mark 1 uses the same colour as FarbeGewaehlt; marks outside 0 to 2 give black.
        switch (mMark) {
        case 0: innen = 0xC9C9C9; break;
        case 1: innen = 0x40E0D0; break;
        case 2: innen = 0xFFFF00; break;
        default: innen = 0x000000; break;
        }
    } else {
        IconWahl(IcoNr1, 1);
        aussen = 0x555555;
        // Disabled, marks 0 and 1 look the same; mark 2 keeps its yellow.
        switch (mMark) {
        case 0:
        case 1: innen = 0xE0E0E0; break;
        case 2: innen = 0xFFFF00; break;
        default: innen = 0x000000; break;
        }
    }
    {
        Grafik g(Pic);
        const int32_t w = Width;
        const int32_t h = Height;
        g.SetDrawingColor(aussen);
        // The outer frame shows the pointer, the two inner frames the mark.
        g.DrawRoundRectangle(0, 0, w, h, 4, 4);
        g.SetDrawingColor(innen);
        g.DrawRoundRectangle(1, 1, w - 2, h - 2, 3, 3);
        g.DrawRectangle(2, 2, w - 4, h - 4);
    }
    if (Canvas)
        Canvas->SetBackdrop(Pic);
}

// Always redraws, even when the state is unchanged.
void ClassStdIcon::SetEnabled(bool an)
{
    mEnabled = an;
    if (Canvas)
        Canvas->setEnabled(an);
    Zeichnen();
}

void ClassStdIcon::SetMouseOver(bool an)
{
    // Disabled: the hover flag is cleared without a redraw.
    if (!mEnabled) {
        mMouseOver = false;
        return;
    }
    mMouseOver = an;
    Zeichnen();
}

void ClassStdIcon::SetValue(bool an)
{
    if (an == mValue)
        return;
    mValue = an;
    Zeichnen();
}

void ClassStdIcon::SetMark(int32_t mark)
{
    if (mark == mMark)
        return;
    mMark = mark;
    Zeichnen();
}

void IconsZeichnen()
{
    // Replaces all three pictures, so earlier holders of the old pointers keep the old images.
    for (auto &bild : DatIcons)
        bild = NeuesBild(20, 22);
    for (int k = 0; k < 3; ++k) {
        Grafik g(DatIcons[k]);
        g.SetPenSize(1);
        g.SetDrawingColor(0xC0C0C0);
        g.FillRectangle(2, 2, 17, 19);
        g.SetDrawingColor(0xFFFFFF);
        g.DrawRectangle(1, 1, 18, 20);
        if (k == 0) {
            g.SetDrawingColor(0x000000);
            g.DrawLine(6, 3, 6, 15);
            g.DrawLine(13, 3, 13, 15);
            g.DrawLine(6, 15, 13, 15);
            g.DrawLine(8, 15, 13, 10);
            g.DrawLine(6, 12, 13, 5);
            g.DrawLine(6, 7, 10, 3);
        } else if (k == 1) {
            g.SetDrawingColor(0xFFFFFF);
            g.FillRectangle(4, 4, 12, 12);
            g.FillRectangle(9, 16, 3, 3);
            g.SetDrawingColor(0x000000);
            g.DrawRectangle(8, 15, 5, 5);
            for (int i = 4; i <= 16; i += 4) {
                g.DrawLine(4, i - 1, 16, i - 1);
                g.DrawLine(i, 3, i, 15);
            }
        } else {
            // The third marker is taken from a region of the large icon sheet instead of being
            // drawn line by line.
            g.DrawPicture(IconsGross(), 0, 0, 20, 22, 1323, 0, 26, 26);
        }
        g.SetDrawingColor(0x000000);
        g.DrawRoundRectangle(0, 0, 20, 22, 4, 4);
    }
}
