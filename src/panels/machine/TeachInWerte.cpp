/*
 * Pure helpers for the jog panel: the teach area, derived from the zero point, sheet size and
 * travel, a range test, step and increment feeds scaled by a speed factor, and per-axis jog
 * targets from a move command. Sums are formed in 64 bits before they are narrowed.
 */
#include "panels/machine/TeachInWerte.h"

#include "common/Zahl.h"

#include <algorithm>

namespace {

// The sheet and travel come from files: a sum beyond the Int32 range is held at its end.
int32_t Summe(int64_t v)
{
    return Int32Begrenzt(v);
}

int32_t Faktor(double f, int32_t v)
{
    return ZuInt32(f * v);
}

double FaktorVon(const std::array<double, 3> &faktor, int32_t wahl)
{
    return faktor[size_t(std::clamp(wahl, 0, 2))];
}

} // namespace

// Example: zero point X 5000, sheet 300000 wide and travel 600000 give XMin 5000, XMax 5000 -
// 300000 + 600000 = 305000 and DX 300000.
BoxStruct TeachBereich(PosStruct p, const std::array<int32_t, 2> &gesMat, int32_t wegX, int32_t wegY)
{
    BoxStruct b;
    b.XMin = p.X;
    b.YMin = p.Y;
    b.XMax = Summe(int64_t(p.X) - gesMat[0] + wegX);
    b.YMax = Summe(int64_t(p.Y) - gesMat[1] + wegY);
    b.DX = Summe(int64_t(b.XMax) - b.XMin);
    b.DY = Summe(int64_t(b.YMax) - b.YMin);
    return b;
}

int32_t TeachPosPruefen(int32_t pos, int32_t min, int32_t max)
{
    if (pos < min)
        return -1;
    return pos > max ? 1 : 0;
}

// Example: choice 0 with an XY start feed of 2000 gives Setzen true and XY 0.5 * 2000 = 1000.
JogVorschub SchrittVorschub(int32_t wahl, const std::array<double, 3> &faktor,
                            const std::array<int32_t, 3> &vorschStart)
{
    JogVorschub v;
    if (wahl == 3) {
        v.Art = 1;
        return v;
    }
    if (wahl < 0 || wahl > 3)
        return v;
    const double f = faktor[size_t(wahl)];
    v.Setzen = true;
    v.XY = Faktor(f, vorschStart[0]);
    v.Z = Faktor(f, vorschStart[1]);
    return v;
}

// Choice 3 and any higher choice use the factor of choice 2, and a negative choice uses that of
// choice 0. Example: choice 1 gives Weg 200, and with two axes an XY start feed of 2000 becomes
// 2000 * 1.41 = 2820.
JogInkrement InkrementVorschub(int32_t wahl, int32_t achsen, const std::array<double, 3> &faktor,
                               const std::array<int32_t, 3> &vorschStart)
{
    const double f = FaktorVon(faktor, std::min(wahl, 2));
    JogInkrement i;
    i.Weg = Faktor(f, 200);
    i.XY = Faktor(f, vorschStart[0]);
    i.Z = Faktor(f, vorschStart[1]);
    if (achsen != 1) {
        i.XY = Faktor(1.41, i.XY);
        i.Z = Faktor(1.41, i.Z);
    }
    return i;
}

// Only characters 1 to 3 are counted, so the leading M is ignored, and so is anything past the
// third axis; "M+-0" gives 2.
int32_t JogAchsen(const QString &befehl)
{
    int32_t n = 0;
    for (qsizetype i = 1; i <= 3 && i < befehl.size(); ++i)
        if (befehl[i] == u'+' || befehl[i] == u'-')
            ++n;
    return n;
}

// Example: "M+00" with weg 1000 and X sent at 500 on a homed axis with wegMax 300000 gives an X
// target of 1500 and KeinWert for Y and Z. With "M-00" the sum -500 is held at 0.
std::array<int32_t, 3> JogZiele(const QString &befehl, int32_t weg, const std::array<int32_t, 3> &gesendet,
                                const std::array<bool, 3> &referenziert, const std::array<int32_t, 3> &wegMax)
{
    std::array<int32_t, 3> ziel{KeinWert, KeinWert, KeinWert};
    for (size_t a = 0; a < 3; ++a) {
        const QChar c = qsizetype(a + 1) < befehl.size() ? befehl[qsizetype(a + 1)] : QChar(u'0');
        if (c != u'+' && c != u'-')
            continue;
        const int64_t v = int64_t(gesendet[a]) + (c == u'+' ? weg : -int64_t(weg));
        if (referenziert[a])
            ziel[a] = v < 0 ? 0 : int32_t(std::min<int64_t>(v, wegMax[a]));
        else
            // Never the no-value marker: that would leave the axis where it is.
            ziel[a] = int32_t(std::clamp<int64_t>(v, int64_t(INT32_MIN) + 1, INT32_MAX));
    }
    return ziel;
}
