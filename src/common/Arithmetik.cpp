/*
 * Computes distances, clamps, range mappings, angles, midpoints, line crossings and corner offset
 * points on Int32 coordinates. Wherever a difference, sum or product could leave the Int32 range,
 * it widens to 64 or 128 bits. Both ClassVector corner functions take their leg angles from
 * WinkelPos and pass them to the angle overload of EckVersatzPos, which turns the half-angle into
 * a distance through EckAbstand. PosDrehen passes EckAbstandMaxRadien as the bound where the other
 * overload passes 0.
 */
#include "common/Arithmetik.h"

#include "common/Zahl.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"

#include <cmath>

namespace {

__extension__ typedef __int128 Int128;

// Differences are taken in 64 bits, so even coordinates a whole Int32 range
// apart give their true distance (or KeinWert when it does not fit).
int32_t AbstandDxDy(int64_t dx, int64_t dy)
{
    // The square of a 64-bit difference can reach about 2^64, so the sum is formed in 128 bits; dx
    // 3 and dy 4 give 25 and a distance of 5.
    const Int128 s = Int128{dx} * dx + Int128{dy} * dy;
    return ZuInt32(std::sqrt(static_cast<double>(s)));
}

// Nearest whole number of n / d, halves away from zero, exact in 128 bits.
int32_t RundeQuotient(Int128 n, Int128 d)
{
    // A negative divisor is moved onto the numerator, so the remainder test below only ever
    // compares against a positive d.
    if (d < 0) {
        n = -n;
        d = -d;
    }
    Int128 q = n / d;
    const Int128 r = n % d;
    const Int128 r2 = (r < 0 ? -r : r) * 2;
    // C++ division truncates toward zero, so a remainder of at least half the divisor steps one
    // further from zero: 7/2 gives q 3, r 1, r2 2 ≥ 2, hence 4; -7/2 gives q -3, r -1, hence -4.
    if (r2 >= d)
        q += n < 0 ? -1 : 1;
    if (q > INT32_MAX || q < INT32_MIN)
        return KeinWert;
    return static_cast<int32_t>(q);
}

} // namespace

int32_t Abstand(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return AbstandDxDy(int64_t{x1} - x2, int64_t{y1} - y2);
}

int32_t AbstandPos(const ClassVector &v1, const ClassVector &v2)
{
    return Abstand(v1.X, v1.Y, v2.X, v2.Y);
}

int32_t AbstandGanz(const PosStruct &p1, const PosStruct &p2)
{
    return Abstand(p1.X, p1.Y, p2.X, p2.Y);
}

int32_t Max(int32_t a, int32_t b)
{
    return b < a ? a : b;
}

int32_t Min(int32_t a, int32_t b)
{
    return a < b ? a : b;
}

void Tauschen(int32_t &a, int32_t &b)
{
    const int32_t t = a;
    a = b;
    b = t;
}

void Begrenzen(int32_t &wert, int32_t unten, int32_t oben)
{
    if (wert <= unten)
        wert = unten;
    else if (wert >= oben)
        wert = oben;
}

int32_t Begrenze(int32_t wert, int32_t unten, int32_t oben)
{
    if (wert < unten)
        return unten;
    if (wert > oben)
        return oben;
    return wert;
}

int32_t Umrechnen(int32_t wert, int32_t einVon, int32_t einBis, int32_t ausVon, int32_t ausBis)
{
    if (einBis == einVon)
        return KeinWert;
    // Products in 64 bits: a wrapped product would map to a wrong value.
    const int64_t produkt = (int64_t{ausBis} - ausVon) * (int64_t{wert} - einVon);
    // Mapping wert 5 from 0..10 onto 0..100 gives produkt 100 × 5 = 500; divided by 10 that is 50,
    // plus ausVon 0.
    return ZuInt32(static_cast<double>(produkt) / static_cast<double>(int64_t{einBis} - einVon)
                   + ausVon);
}

int32_t BoolZuInt(bool b)
{
    return b ? 1 : 0;
}

bool IntZuBool(int32_t i)
{
    return i != 0;
}

float Winkel(int64_t dx, int64_t dy)
{
    float w = static_cast<float>(std::atan2(static_cast<double>(dy), static_cast<double>(dx)));
    // atan2 lies in (-π, π], so only a negative result needs a full turn added: dx 0, dy -1 gives
    // -π/2 and then 3π/2.
    if (w < 0)
        w = static_cast<float>(static_cast<double>(w) + GanzeDrehung);
    return w;
}

float WinkelPos(const ClassVector &von, const ClassVector &nach)
{
    return Winkel(int64_t{nach.X} - von.X, int64_t{nach.Y} - von.Y);
}

float WinkelDiff(float a, float b)
{
    const float d = b - a;
    // With a 0.1 and b 6.2, d is 6.1, more than half a turn, so it becomes about -0.18, the short
    // way round.
    if (static_cast<double>(d) > HalbeDrehung)
        return static_cast<float>(static_cast<double>(d) - GanzeDrehung);
    if (static_cast<double>(d) < -HalbeDrehung)
        return static_cast<float>(static_cast<double>(d) + GanzeDrehung);
    return d;
}

float WinkelDiffAbs(float a, float b)
{
    return std::fabs(WinkelDiff(a, b));
}

PosStruct PosMitte(const ClassVector &v1, const ClassVector &v2)
{
    // Sums in 64 bits: far coordinates must not wrap to the other side.
    return {ZuInt32(static_cast<double>(int64_t{v1.X} + v2.X) * 0.5),
            ZuInt32(static_cast<double>(int64_t{v1.Y} + v2.Y) * 0.5)};
}

PosStruct PosAusObjekt(const ClassVector &v)
{
    return {v.X, v.Y};
}

bool SchnittpunktBerechnen(const PosStruct &a1, const PosStruct &e1, const PosStruct &a2,
                           const PosStruct &e2, PosStruct &ergebnis)
{
    // 128-bit products stay exact over any Int32 coordinates (a machine travel
    // of several metres overflows 64 bits in the numerators).
    const Int128 x1 = a1.X, y1 = a1.Y, x2 = e1.X, y2 = e1.Y;
    const Int128 x3 = a2.X, y3 = a2.Y, x4 = e2.X, y4 = e2.Y;
    // d is the cross product of the two direction vectors, and it is 0 when they are parallel or a
    // line has length 0.
    const Int128 d = (x2 - x1) * (y4 - y3) - (x4 - x3) * (y2 - y1);
    if (d == 0)
        return false;
    const Int128 p1 = x2 * y1 - x1 * y2;
    const Int128 p2 = x4 * y3 - x3 * y4;
    // For (0,0)-(10,0) against (5,-5)-(5,5): d 100, p1 0, p2 -50, so X = (0 - (-50)·10)/100 = 5
    // and Y = 0.
    ergebnis.X = RundeQuotient((x4 - x3) * p1 - p2 * (x2 - x1), d);
    ergebnis.Y = RundeQuotient(p2 * (y1 - y2) - (y3 - y4) * p1, d);
    return true;
}

void SchnittpunktLinien(const ClassLinie &l1, const ClassLinie &l2, PosStruct &ergebnis)
{
    if (!SchnittpunktBerechnen(l1.A, l1.E, l2.A, l2.E, ergebnis))
        ergebnis = l1.E;
}

int32_t EckAbstand(int32_t r, float h, double maxRadien)
{
    double d = r / std::sin(static_cast<double>(h));
    if (maxRadien > 0) {
        const double grenze = maxRadien * std::fabs(static_cast<double>(r));
        // The negated test also catches NaN (r 0 over sin 0) and +infinity, and both go to the
        // bound; r 100 with h 0.05 gives about 2000, which maxRadien 10 cuts to 1000.
        if (!(d <= grenze))
            d = d > 0 || std::isnan(d) ? grenze : d;
        if (d < -grenze)
            d = -grenze;
    }
    return ZuInt32(d);
}

PosStruct EckVersatzPos(float w1, float w2, const PosStruct &ecke, int32_t r, int32_t seite,
                        double maxRadien)
{
    float h = 0;
    int32_t d = r;
    // Equal angles would make sin(h) zero, so the distance then stays r and EckAbstand is not
    // called.
    if (w1 != w2) {
        h = (w2 - w1) * 0.5f;
        d = EckAbstand(r, h, maxRadien);
    }
    // w2 - h is the mean of w1 and w2, the direction halfway between the legs; the point moves
    // along it by d.
    const double m = static_cast<double>(w2 - h);
    const double ox = std::cos(m) * d;
    const double oy = std::sin(m) * d;
    if (seite == -1)
        return {ZuInt32(ecke.X + ox), ZuInt32(ecke.Y + oy)};
    return {ZuInt32(ecke.X - ox), ZuInt32(ecke.Y - oy)};
}

PosStruct EckVersatzPos(const ClassVector &vorher, const ClassVector &nachher,
                        const ClassVector &ecke, int32_t r, int32_t seite)
{
    return EckVersatzPos(WinkelPos(vorher, ecke), WinkelPos(nachher, ecke), {ecke.X, ecke.Y}, r, seite, 0);
}

PosStruct PosDrehen(const ClassVector &vorher, const ClassVector &nachher, const ClassVector &ecke,
                    int32_t abstand, int32_t seite)
{
    return EckVersatzPos(WinkelPos(vorher, ecke), WinkelPos(nachher, ecke), {ecke.X, ecke.Y}, abstand, seite,
                         EckAbstandMaxRadien);
}
