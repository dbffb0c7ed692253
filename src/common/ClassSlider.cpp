/*
 * Paints a slider into a picture that its canvas shows as backdrop, and turns pointer positions
 * along the track into values. The constructor takes the canvas size and picks the orientation.
 * The track runs from 5 pixels in to 5 pixels short of the long side. KnopfPix maps the value onto
 * that track; MausMove maps a dragged position back and clamps it. The knob can only be grabbed
 * through a preceding MausMove that finds the pointer near mValPix. Only SetValue (also reached
 * from MausUp) updates mValPix, so a value must be set before the first grab.
 */
#include "common/ClassSlider.h"

#include "common/Arithmetik.h"
#include "common/ClassCanvas.h"
#include "common/Zahl.h"
#include "drawing/Grafik.h"

#include <cstdlib>

namespace {

// An empty input range has no answer (the no-value marker): equal bounds put
// the knob at the start of the track and keep the value at the bound, instead
// of drawing at -2147483648.
int32_t Abbilden(int32_t v, int32_t inLow, int32_t inHigh, int32_t outLow, int32_t outHigh)
{
    if (inHigh == inLow)
        return outLow;
    return Umrechnen(v, inLow, inHigh, outLow, outHigh);
}

int32_t Klemmen(int32_t v, int32_t lo, int32_t hi)
{
    Begrenzen(v, lo, hi);
    return v;
}

} // namespace

ClassSlider::ClassSlider(ClassCanvas *canvas, QWidget *) : Canvas(canvas)
{
    if (canvas) {
        Width = canvas->width();
        Height = canvas->height();
    }
    // A square canvas counts as vertical.
    HorVert = Height >= Width ? 1 : 0;
    Pic = NeuesBild(Width, Height);
    MinPix = 5;
    // Example: a vertical canvas 100 high gives a track from 5 to 95.
    MaxPix = (HorVert == 1 ? Height : Width) - 5;
}

ClassSlider::~ClassSlider() = default;

int32_t ClassSlider::KnopfPix() const
{
    return Abbilden(mValue, mMinVal, mMaxVal, MinPix, MaxPix);
}

bool ClassSlider::MausDown(int32_t)
{
    if (!mMausOver)
        return false;
    mMausDown = true;
    return true;
}

void ClassSlider::MausMove(int32_t pos)
{
    if (mMausDown) {
        // While dragging, only mValue follows the pointer; mValPix keeps the grab position until
        // MausUp.
        mValue = Klemmen(Abbilden(pos, MinPix, MaxPix, mMinVal, mMaxVal), mMinVal, mMaxVal);
        Zeichnen();
        return;
    }
    // The hover zone is 0 to 3 pixels from the knob position stored by SetValue, widened to 64
    // bits so the difference cannot overflow.
    const int64_t d = std::llabs(static_cast<int64_t>(pos) - mValPix);
    // Redraws only when the hover state flips, not on every move.
    if (d < 4 && !mMausOver) {
        mMausOver = true;
        Zeichnen();
    } else if (d >= 4 && mMausOver) {
        mMausOver = false;
        Zeichnen();
    }
}

void ClassSlider::MausUp()
{
    mMausDown = false;
    mMausOver = false;
    // Re-clamps and moves mValPix to the dragged value, so the next hover test uses the knob's new
    // place.
    SetValue(mValue);
}

void ClassSlider::SetValue(int32_t wert)
{
    mValue = Klemmen(wert, mMinVal, mMaxVal);
    mValPix = KnopfPix();
    Zeichnen();
}

void ClassSlider::SetEnabled(bool an)
{
    if (an == mEnabled)
        return;
    mEnabled = an;
    Zeichnen();
}

void ClassSlider::Zeichnen()
{
    if (!Pic)
        return;
    const int32_t w = Width;
    const int32_t h = Height;
    {
        Grafik g(Pic);
        g.SetDrawingColor(0xE0E0E0);
        g.FillRectangle(0, 0, w, h);
        const uint32_t knopf = !mEnabled ? 0x808080 : (mMausOver ? 0xFF00FF : 0x0080FF);
        g.SetDrawingColor(0x808080);
        g.SetPenSize(1);
        g.DrawRectangle(0, 0, w - 1, h - 1);
        g.SetPenSize(5);
        const int32_t p = KnopfPix();
        if (HorVert == 1) {
            const int32_t t = ZuInt32(w * 0.5);
            // The track line stops 6 pixels short of MaxPix; the knob is 6 pixels long, centred on
            // p.
            g.DrawLine(t - 2, MinPix, t - 2, MaxPix - 6);
            g.SetPenSize(1);
            g.SetDrawingColor(knopf);
            g.FillRoundRectangle(t - 10, p - 3.0, 20, 6, 4, 4);
        } else {
            const int32_t t = ZuInt32(h * 0.5);
            g.DrawLine(MinPix, t - 2, MaxPix - 6, t - 2);
            g.SetPenSize(1);
            g.SetDrawingColor(knopf);
            g.FillRoundRectangle(p - 3.0, t - 10, 6, 20, 4, 4);
        }
    }
    if (Canvas)
        Canvas->SetBackdrop(Pic);
}
