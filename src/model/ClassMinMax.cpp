/*
 * Extent-box arithmetic and drawing. Init inverts the box so that the first DimErweiternXY sets
 * both sides of each axis, and the point, vector and box variants only ever push bounds outward.
 * Breite, Hoehe, the midpoints and Verschieben use wrapping 32-bit arithmetic. ZeichneRahmen
 * converts the bounds to pixels through AktZeich.
 */
#include "model/ClassMinMax.h"

#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "model/ClassVector.h"

int32_t ClassMinMax::Breite() const
{
    // Links 10 and Rechts 50 give 40; the inclusive bounds are not counted as +1.
    return SubWrap(Rechts, Links);
}

int32_t ClassMinMax::Hoehe() const
{
    return SubWrap(Oben, Unten);
}

int32_t ClassMinMax::MitteX() const
{
    // The sum is taken first and then halved: Links 10 and Rechts 51 give 61 * 0.5 = 30.5, which
    // ZuInt32 turns into an integer.
    return ZuInt32(AddWrap(Links, Rechts) * 0.5);
}

int32_t ClassMinMax::MitteY() const
{
    return ZuInt32(AddWrap(Unten, Oben) * 0.5);
}

void ClassMinMax::Verschieben(int32_t dx, int32_t dy)
{
    Links = AddWrap(Links, dx);
    Rechts = AddWrap(Rechts, dx);
    Unten = AddWrap(Unten, dy);
    Oben = AddWrap(Oben, dy);
}

void ClassMinMax::DimErweitern(const ClassMinMax &andere)
{
    // Each side is compared on its own. Merging an Init box changes nothing, because its minimum
    // bounds lie above and its maximum bounds below every value.
    if (andere.Links < Links)
        Links = andere.Links;
    if (andere.Rechts > Rechts)
        Rechts = andere.Rechts;
    if (andere.Unten < Unten)
        Unten = andere.Unten;
    if (andere.Oben > Oben)
        Oben = andere.Oben;
}

void ClassMinMax::Init()
{
    // The extremes are swapped on purpose: any real coordinate is below INT32_MAX and above
    // INT32_MIN, so it replaces both.
    Links = INT32_MAX;
    Unten = INT32_MAX;
    Rechts = INT32_MIN;
    Oben = INT32_MIN;
}

void ClassMinMax::DimErweiternPos(const PosStruct &p)
{
    DimErweiternXY(p.X, p.Y);
}

void ClassMinMax::DimErweiternVec(const ClassVector &v)
{
    DimErweiternXY(v.X, v.Y);
}

bool ClassMinMax::DimPasstRein(const ClassMinMax &andere) const
{
    // An Init box passed as andere fits inside any box, because its inverted bounds pass all four
    // tests.
    return andere.Links >= Links && andere.Rechts <= Rechts && andere.Unten >= Unten
        && andere.Oben <= Oben;
}

void ClassMinMax::CopyTo(ClassMinMax &ziel) const
{
    ziel.Links = Links;
    ziel.Rechts = Rechts;
    ziel.Unten = Unten;
    ziel.Oben = Oben;
}

void ClassMinMax::DimErweiternXY(int32_t x, int32_t y)
{
    // These are separate ifs, not else-if, because on an Init box the first point must set both
    // Links and Rechts, and both Unten and Oben.
    if (x < Links)
        Links = x;
    if (x > Rechts)
        Rechts = x;
    if (y < Unten)
        Unten = y;
    if (y > Oben)
        Oben = y;
}

void ClassMinMax::ZeichneRahmen(int32_t art) const
{
    if (!Gr || !AktZeich)
        return;
    // SaveState pairs with RestoreState at the end, so the dash, colour and pen size set here do
    // not carry over to later drawing.
    Gr->SaveState();
    switch (art) {
    case 0:
        Gr->SetDrawingColor(0x808080);
        Gr->SetLineDash({4, 6});
        break;
    case 1:
        Gr->SetDrawingColor(0xF81818);
        Gr->SetLineDash({3, 7});
        break;
    case 2:
        Gr->SetDrawingColor(0x0080FF);
        Gr->SetLineDash({2, 8});
        break;
    default:
        break;
    }
    Gr->SetPenSize(1);
    // The bounds are converted corner by corner from model units to pixels in the current view.
    const int32_t xL = AktZeich->mm2PixX(Links);
    const int32_t yU = AktZeich->mm2PixY(Unten);
    const int32_t xR = AktZeich->mm2PixX(Rechts);
    const int32_t yO = AktZeich->mm2PixY(Oben);
    // Pixel y grows downward: the height is negative and the frame extends upward.
    Gr->DrawRectangle(xL, yU, static_cast<double>(xR) - xL + 1, static_cast<double>(yO) - yU + 2);
    Gr->RestoreState();
}
