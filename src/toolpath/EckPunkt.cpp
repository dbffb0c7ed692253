/*
 * Applies EckAbstand's default radius limit, and tests whether the crossing of two offset lines
 * lies near either contour segment.
 */
#include "toolpath/EckPunkt.h"

#include "common/Arithmetik.h"
#include "model/ClassLinie.h"
#include "model/PosStruct.h"

#include <algorithm>
#include <cmath>

int32_t EckAbstand(int32_t r, float h)
{
    return EckAbstand(r, h, EckAbstandMaxRadien);
}

namespace {

// The projection parameter, clamped to 0..1, picks the nearest point of the segment; a zero-length
// segment measures to a. For example, a (0,0), e (10,0) and p (5,3) give t 0.5 and a distance of
// 3.
double AbstandZurStrecke(const PosStruct &p, const PosStruct &a, const PosStruct &e)
{
    const double dx = static_cast<double>(e.X) - a.X, dy = static_cast<double>(e.Y) - a.Y;
    const double px = static_cast<double>(p.X) - a.X, py = static_cast<double>(p.Y) - a.Y;
    const double ll = dx * dx + dy * dy;
    const double t = ll > 0 ? std::clamp((px * dx + py * dy) / ll, 0.0, 1.0) : 0.0;
    return std::hypot(px - t * dx, py - t * dy);
}

} // namespace

// Only the size of abstand counts, not its sign.
bool KreuzungErreichbar(const PosStruct &p, const ClassLinie &l1, const ClassLinie &l2, int32_t abstand)
{
    // Two units for the truncation of the crossing.
    const double grenze = std::fabs(static_cast<double>(abstand)) + 2;
    return AbstandZurStrecke(p, l1.A, l1.E) <= grenze || AbstandZurStrecke(p, l2.A, l2.E) <= grenze;
}
