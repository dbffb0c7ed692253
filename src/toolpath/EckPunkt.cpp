#include "toolpath/EckPunkt.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "model/ClassVector.h"

#include <cmath>

int32_t EckAbstand(int32_t r, float h)
{
    double d = r / std::sin(static_cast<double>(h));
    const double grenze = EckAbstandMaxRadien * std::fabs(static_cast<double>(r));
    if (!(d <= grenze))
        d = d > 0 || std::isnan(d) ? grenze : d;
    if (d < -grenze)
        d = -grenze;
    return ZuInt32(d);
}

PosStruct EckPunkt(const ClassVector &vorher, const ClassVector &nachher, const ClassVector &ecke,
                   int32_t r, int32_t seite)
{
    const float d = WinkelPos(vorher, ecke);
    const float e = WinkelPos(nachher, ecke);
    float h = 0;
    int32_t abstand = r;
    if (e != d) {
        h = (e - d) * 0.5f;
        abstand = EckAbstand(r, h);
    }
    const double m = static_cast<double>(e - h);
    const double ox = std::cos(m) * abstand;
    const double oy = std::sin(m) * abstand;
    if (seite == -1)
        return {ZuInt32(ecke.X + ox), ZuInt32(ecke.Y + oy)};
    return {ZuInt32(ecke.X - ox), ZuInt32(ecke.Y - oy)};
}
