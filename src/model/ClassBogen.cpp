/*
 * Turns an arc of a circle into a chain of integer points and draws it as straight lines through
 * the current view. Berechnen brings the end angle near the start angle, splits the sweep into
 * pieces of about ten degrees and fills Pos. Anzeigen only draws Pos as it stands, so Berechnen
 * must run after the centre, radius or angles change. CopyTo and BogenErstellen set those fields
 * and then call it.
 */
#include "model/ClassBogen.h"

#include "common/Zahl.h"
#include "drawing/ClassZeich.h"

#include <cmath>

namespace {

constexpr float ZehnGrad = 0.17453292f;
// Angles far outside a turn would otherwise ask for an unbounded point list.
constexpr int32_t MaxStuecke = 36000;

} // namespace

void ClassBogen::Anzeigen() const
{
    if (!Gr || !AktZeich)
        return;
    for (size_t i = 1; i < Pos.size(); ++i)
        Gr->DrawLine(AktZeich->mm2PixX(Pos[i - 1].X), AktZeich->mm2PixY(Pos[i - 1].Y),
                     AktZeich->mm2PixX(Pos[i].X), AktZeich->mm2PixY(Pos[i].Y));
}

void ClassBogen::Berechnen()
{
    Pos.clear();
    // Moves the end angle by one full turn when it lies more than half a turn from the start, so
    // the arc takes the shorter way round.
    if (static_cast<double>(WiEnd) > static_cast<double>(WiAnf) + HalbeDrehung)
        WiEnd = static_cast<float>(static_cast<double>(WiEnd) - GanzeDrehung);
    else if (static_cast<double>(WiEnd) < static_cast<double>(WiAnf) - HalbeDrehung)
        WiEnd = static_cast<float>(static_cast<double>(WiEnd) + GanzeDrehung);
    // Equal angles mean a full circle, not an empty arc.
    if (WiEnd == WiAnf)
        WiEnd = static_cast<float>(static_cast<double>(WiAnf) + GanzeDrehung);

    const float w = WiEnd - WiAnf;
    // A quarter turn of about 1.571 rad over 0.1745 gives about 9 pieces, which is 10 points.
    int32_t n = ZuInt32(std::fabs(static_cast<double>(w)) / static_cast<double>(ZehnGrad));
    if (n < 1)
        n = 1;
    if (n > MaxStuecke)
        n = MaxStuecke;
    // The first and last points use the exact start and end angles, so rounding in the step cannot
    // move the ends.
    const float s = static_cast<float>(static_cast<double>(w) / n);

    auto punkt = [this](float theta) { return KreisPunkt(X, Y, Rad, theta); };
    Pos.reserve(static_cast<size_t>(n) + 1);
    Pos.push_back(punkt(WiAnf));
    for (int32_t i = 1; i < n; ++i)
        Pos.push_back(punkt(static_cast<float>(i * static_cast<double>(s) + WiAnf)));
    Pos.push_back(punkt(WiEnd));
}

// Same centre and angles with a new radius; the copy computes its own points.
void ClassBogen::CopyTo(ClassBogen &ziel, int32_t radius) const
{
    ziel.X = X;
    ziel.Y = Y;
    ziel.WiAnf = WiAnf;
    ziel.WiEnd = WiEnd;
    ziel.Rad = radius;
    ziel.Berechnen();
}

PosStruct KreisPunkt(int32_t x, int32_t y, int32_t radius, float winkel)
{
    const double w = winkel;
    // The point at the angle, in radians, on the circle around (x, y), converted with ZuInt32.
    return {ZuInt32(std::cos(w) * radius + x), ZuInt32(std::sin(w) * radius + y)};
}

std::shared_ptr<ClassBogen> BogenErstellen(int32_t x, int32_t y, int32_t radius, float wiAnf,
                                           float wiEnd)
{
    auto b = std::make_shared<ClassBogen>();
    b->X = x;
    b->Y = y;
    b->Rad = radius;
    b->WiAnf = wiAnf;
    b->WiEnd = wiEnd;
    b->Berechnen();
    return b;
}
