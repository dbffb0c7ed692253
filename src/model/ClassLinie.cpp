/*
 * Segment geometry: drawing, length, a sideways offset copy, intersection with the next segment,
 * corner rounding into an arc, shortening, midpoint and direction codes. Init derives Richtung,
 * Winkel and Laenge from A and E. Schnittpunkt and Abrunden move this segment's E together with
 * the next segment's A, so a chain of segments stays joined at the shared corner.
 */
#include "model/ClassLinie.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "model/ClassBogen.h"
#include "model/ClassMinMax.h"
#include "model/ClassVector.h"

#include <algorithm>
#include <cmath>

void ClassLinie::Anzeigen() const
{
    if (!AktZeich)
        return;
    AktZeich->Z_LiniePos(A.X, A.Y, E.X, E.Y);
    if (Bog)
        Bog->Anzeigen();
}

void ClassLinie::ErmittleLaenge()
{
    Laenge = AbstandGanz(A, E);
}

void ClassLinie::Parallele(ClassLinie &ziel, int32_t abstand, int32_t seite) const
{
    // Winkel minus a quarter turn points to the right of travel: Winkel 0 (travel along +x) gives
    // phi of minus a quarter turn, so abstand 10 and seite 1 give the offset (0, -10).
    const double phi = static_cast<double>(Winkel) - ViertelDrehung;
    const int32_t ox = ZuInt32(std::cos(phi) * abstand * seite);
    const int32_t oy = ZuInt32(std::sin(phi) * abstand * seite);
    ziel.A = {AddWrap(A.X, ox), AddWrap(A.Y, oy)};
    ziel.E = {AddWrap(E.X, ox), AddWrap(E.Y, oy)};
    // The derived fields are copied rather than recomputed, because a sideways shift changes
    // neither the direction nor the length.
    ziel.Richtung = Richtung;
    ziel.Winkel = Winkel;
    ziel.WinkelEcke = WinkelEcke;
    ziel.Laenge = Laenge;
}

void ClassLinie::Schnittpunkt(ClassLinie &andere)
{
    PosStruct p;
    if (!SchnittpunktBerechnen(A, E, andere.A, andere.E, p)) {
        andere.A = E;
        return;
    }
    E = p;
    andere.A = p;
}

void ClassLinie::LinieErstellen(const ClassVector &anf, const ClassVector &end)
{
    A = {anf.X, anf.Y};
    E = {end.X, end.Y};
    Init();
}

void ClassLinie::Abrunden(int32_t cx, int32_t cy, int32_t radius, float wiAnf, float wiEnd,
                          ClassLinie &naechste, ClassMinMax &box)
{
    // The arc is stored on this segment, so Anzeigen draws it right after the line; this E and the
    // next segment's A become the arc's two end points.
    Bog = BogenErstellen(cx, cy, radius, wiAnf, wiEnd);
    E = KreisPunkt(cx, cy, radius, wiAnf);
    naechste.A = KreisPunkt(cx, cy, radius, wiEnd);
    box.DimErweiternPos(E);
    box.DimErweiternPos(naechste.A);
    // The box takes the arc's extreme points at quarter turns between the two angles.
    const float kleiner = std::min(wiAnf, wiEnd);
    const float groesser = std::max(wiAnf, wiEnd);
    // k from -3 to 4 covers the quarter-turn multiples from minus three quarters to a full turn.
    // For example, wiAnf 0.5 and wiEnd 2.0 pass only theta of one quarter turn (about 1.571), the
    // arc's top point. A theta equal to an end angle is skipped, because that end point is already
    // in the box.
    for (int k = -3; k <= 4; ++k) {
        const float theta = static_cast<float>(k * ViertelDrehung);
        if (theta > groesser)
            break;
        if (theta > kleiner)
            box.DimErweiternPos(KreisPunkt(cx, cy, radius, theta));
    }
}

void ClassLinie::LinieKuerzen(int32_t neueLaenge, int32_t endeFlag)
{
    // A line without length has no direction to keep.
    if (Laenge == 0)
        return;
    // The ratio goes through float precision. For example, A (0,0), E (100,0), Laenge 100,
    // neueLaenge 40 and endeFlag 1 give q = 0.4, and E becomes (40,0).
    const double q = static_cast<float>(static_cast<double>(neueLaenge) / Laenge);
    if (endeFlag != 0) {
        E.X = ZuInt32(A.X - (static_cast<double>(A.X) - E.X) * q);
        E.Y = ZuInt32(A.Y - (static_cast<double>(A.Y) - E.Y) * q);
    } else {
        A.X = ZuInt32(E.X - (static_cast<double>(E.X) - A.X) * q);
        A.Y = ZuInt32(E.Y - (static_cast<double>(E.Y) - A.Y) * q);
    }
    // Only Laenge is refreshed; Richtung and Winkel keep their earlier values.
    ErmittleLaenge();
}

void ClassLinie::Mitte(PosStruct &ergebnis) const
{
    // Sums in 64 bits: far coordinates must not wrap to the other side.
    ergebnis.X = ZuInt32(static_cast<double>(int64_t{A.X} + E.X) * 0.5);
    ergebnis.Y = ZuInt32(static_cast<double>(int64_t{A.Y} + E.Y) * 0.5);
}

void ClassLinie::LinToPos3D(Pos3dStruct &anf, Pos3dStruct &end) const
{
    anf.X = A.X;
    anf.Y = A.Y;
    end.X = E.X;
    end.Y = E.Y;
}

int32_t ClassLinie::ErmittleRichtung() const
{
    // Each sign is -1, 0 or 1, so the code lies in 0..22. E right of and above A gives 10 + 1 + 11
    // = 22; equal points give 11.
    const int32_t sx = (E.X > A.X) - (E.X < A.X);
    const int32_t sy = (E.Y > A.Y) - (E.Y < A.Y);
    return 10 * sy + sx + 11;
}

float ClassLinie::ErmittleWinkel() const
{
    // The differences are taken in 64 bits, so far-apart ends cannot overflow.
    return ::Winkel(int64_t{E.X} - A.X, int64_t{E.Y} - A.Y);
}

void ClassLinie::CopyTo(ClassLinie &ziel) const
{
    // Only the ends and Richtung are copied; Winkel, Laenge and Bog keep ziel's values.
    ziel.A = A;
    ziel.E = E;
    ziel.Richtung = Richtung;
}

void ClassLinie::Init()
{
    // Each of the three reads only A and E, so call Init after any end moves.
    Richtung = ErmittleRichtung();
    Winkel = ErmittleWinkel();
    ErmittleLaenge();
}

bool ClassLinie::PosIstAufLinie(const PosStruct &p) const
{
    return std::min(A.X, E.X) <= p.X && p.X <= std::max(A.X, E.X) && std::min(A.Y, E.Y) <= p.Y
        && p.Y <= std::max(A.Y, E.Y);
}
