/*
 * Paints a push button into a fresh picture on each Zeichnen and hands it to its canvas as
 * backdrop. Zeichnen draws the frame, the hover colour, an optional menu triangle and one or two
 * caption lines. The caption width is measured once and cached in CapWidth. Colour, caption,
 * enabled and hover setters redraw at once; rotate, menu style and font size only store, so the
 * owner calls Zeichnen afterwards. StdButtonVerbinden ties the canvas's mouse callbacks to the
 * button.
 */
#include "common/ClassStdButton.h"

#include "common/ClassCanvas.h"
#include "common/ControlSchrift.h"
#include "common/Zahl.h"
#include "drawing/Grafik.h"

#include <QStringList>

#include <algorithm>

ClassStdButton::ClassStdButton(ClassCanvas *canvas, QWidget *) : Canvas(canvas)
{
    mFontSize = StdSchriftGroesse;
    if (canvas) {
        mEnabled = canvas->isEnabled();
        Width = canvas->width();
        Height = canvas->height();
    }
}

ClassStdButton::~ClassStdButton() = default;

void ClassStdButton::Zeichnen()
{
    const int32_t w = Width;
    const int32_t h = Height;
    // The picture is replaced before the visibility test, so a hidden button holds an empty
    // picture; the canvas still keeps the previous backdrop, because the return comes before
    // SetBackdrop.
    Pic = NeuesBild(w, h);
    ++mZeichnungen;
    if (!mVisible)
        return;
    Grafik g(Pic);

    const uint32_t textFarbe = mEnabled ? mTextColor : 0x808080;
    const uint32_t rahmenFarbe = mEnabled ? 0x000000 : 0x808080;

    g.SetDrawingColor(mBackColor);
    g.FillRectangle(2, 2, w - 3, h - 3);
    g.SetDrawingColor(0xFFFFFF);
    g.DrawRectangle(1, 1, w - 2, h - 2);
    g.SetDrawingColor(mMouseOver && mEnabled ? 0xFF00FF : rahmenFarbe);
    g.DrawRoundRectangle(0, 0, w, h, 4, 4);

    g.SetDrawingColor(rahmenFarbe);
    g.SetFontName(StdSchrift);
    g.SetFontSize(mFontSize);
    g.SetBold(false);
    // Measured with the font just set; changing only the font size keeps the old width until
    // SetCaption resets it.
    if (CapWidth == 0)
        CapWidth = std::max(ZuInt32(g.TextWidth(mCaption[0])), ZuInt32(g.TextWidth(mCaption[1])));

    int32_t x = 0;
    // Example: w 80, CapWidth 40, style 1: (80 - 7 - 40) * 0.5 = 16.5 before ZuInt32, centring the
    // text in the space left of the triangle.
    if (mMenuStyle == 1) {
        const int32_t xc = w - 7;
        const int32_t y0 = ZuInt32(h * 0.5 + 2);
        g.DrawLine(xc, y0, xc, y0);
        // Row i spans xc - i to xc + i at y0 - i, so the rows widen upward and the triangle points
        // down.
        for (int32_t i = 1; i <= 3; ++i)
            g.DrawLine(xc - i, y0 - i, xc + i, y0 - i);
        x = ZuInt32((w - 7 - CapWidth) * 0.5);
    } else if (mMenuStyle == 2) {
        const int32_t xc = w - 4;
        const int32_t ym = ZuInt32(h * 0.5);
        g.DrawLine(xc, ym, xc, ym);
        // Column i spans ym - i to ym + i at xc - i, so the triangle widens leftward and points
        // right.
        for (int32_t i = 1; i <= 3; ++i)
            g.DrawLine(xc - i, ym - i, xc - i, ym + i);
        x = ZuInt32((w - 4 - CapWidth) * 0.5);
    } else {
        x = ZuInt32((w - CapWidth) * 0.5);
    }

    int32_t y = ZuInt32(h * 0.5 + 5);
    // Rotation only happens at font size 16; SetRotate has no effect at any other size.
    if (mFontSize == 16) {
        if (mRotate)
            g.Rotate(4.712388981, w * 0.5, h * 0.5);
        y += 1;
    }

    g.SetDrawingColor(textFarbe);
    // Two lines sit 6 pixels above and below the one-line baseline.
    if (mCaption[1].isEmpty()) {
        g.DrawText(mCaption[0], x, y);
    } else {
        g.DrawText(mCaption[0], x, y - 6);
        g.DrawText(mCaption[1], x, y + 6);
    }

    if (Canvas)
        Canvas->SetBackdrop(Pic);
}

void ClassStdButton::SetBackgroundColor(uint32_t farbe)
{
    mBackColor = farbe;
    Zeichnen();
}

void ClassStdButton::SetCaption(const QString &text)
{
    const QStringList teile = text.split(';');
    // Text with three or more parts keeps both lines, yet CapWidth is still reset and the button
    // redraws.
    if (teile.size() == 1) {
        mCaption[0] = teile[0];
        mCaption[1].clear();
    } else if (teile.size() == 2) {
        mCaption[0] = teile[0];
        mCaption[1] = teile[1];
    }
    CapWidth = 0;
    Zeichnen();
}

void ClassStdButton::SetEnabled(bool an)
{
    mEnabled = an;
    if (Canvas)
        Canvas->setEnabled(an);
    Zeichnen();
}

void ClassStdButton::SetTextColor(uint32_t farbe)
{
    mTextColor = farbe;
    Zeichnen();
}

void ClassStdButton::SetMouseOver(bool an)
{
    // A disabled button clears the hover flag without redrawing.
    if (!mEnabled) {
        mMouseOver = false;
        return;
    }
    mMouseOver = an;
    Zeichnen();
}

void ClassStdButton::SetVisible(bool an)
{
    mVisible = an;
    if (Canvas)
        Canvas->setVisible(an);
}

void ClassStdButton::SetRotate(bool an)
{
    mRotate = an;
}

void ClassStdButton::SetMenuStyle(int32_t stil)
{
    mMenuStyle = stil;
}

void ClassStdButton::SetFontSize(int32_t groesse)
{
    mFontSize = groesse;
}

void StdButtonVerbinden(ClassStdButton &knopf, std::function<void()> aktion)
{
    ClassCanvas *c = knopf.Canvas;
    if (!c)
        return;
    ClassStdButton *k = &knopf;
    // The callbacks hold a plain pointer to the button, so the button must stay alive as long as
    // the canvas can fire them.
    c->MouseEnter = [k] { k->SetMouseOver(true); };
    c->MouseExit = [k] { k->SetMouseOver(false); };
    c->MouseDown = [](int32_t, int32_t) {
        FokusLoeschen();
        return true;
    };
    // The action moves into the release callback; an empty action makes the release do nothing.
    c->MouseUp = [aktion = std::move(aktion)](int32_t, int32_t) {
        if (aktion)
            aktion();
    };
}
