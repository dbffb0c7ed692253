/*
 * Turns DXF arcs and splines into vertex lists in thousandths of a millimetre. DxfBogenPunkte
 * picks a segment count from the circumference and the arc's sweep, then walks the angle in equal
 * steps. It emits the start, the end and at least one point between. DxfSpline evaluates a
 * quadratic B-spline sample by sample. For each sample it builds the six knots around the current
 * span, runs the basis recurrence through KoeffA and KoeffB, and sums the three weighted control
 * points.
 */
#include "import/DxfGeometrie.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"

#include <algorithm>
#include <array>
#include <cmath>

bool DxfBogenPunkte(int32_t mitteX, int32_t mitteY, int32_t radius, double start, double ende,
                    std::vector<PosStruct> &punkte)
{
    punkte.clear();
    // F is the circumference in thousandths of a millimetre: a radius of 100 mm (100000) gives
    // 628318.
    const double F = std::trunc(static_cast<double>(radius) * GanzeDrehung);
    const double bogen = ende - start;
    double G;
    // Above 360 mm of circumference there is one segment per millimetre of arc. That radius over
    // half a turn gives G = trunc(π × 100000) / 1000 = 314.159, so n = 315.
    if (F > 360000) {
        G = std::trunc(bogen * radius) / 1000;
    } else {
        // Smaller circles map F through Umrechnen from the 3000..360000 range onto 36..360
        // segments per turn. The count is raised to at least 36, then scaled by the sweep's share
        // of a full turn.
        const int32_t k = Umrechnen(static_cast<int32_t>(F), 3000, 360000, 36, 360);
        G = bogen / GanzeDrehung * std::max(k, 36);
    }
    double n = std::ceil(G);
    if (!(n >= 0))
        n = 0; // NaN or a backward arc: start, middle and end only
    n = std::min(n, static_cast<double>(DxfBogenMaxSegmente));
    bool ok = true;
    auto punkt = [&](double a) {
        const int32_t x = ZuInt32(std::cos(a) * radius + mitteX);
        const int32_t y = ZuInt32(std::sin(a) * radius + mitteY);
        ok = ok && x != KeinWert && y != KeinWert;
        punkte.push_back({x, y});
    };
    punkt(start);
    bool zwischen = false;
    // Each step is bogen / n, and points go at start + step, start + 2 × step and so on up to ende
    // − step, which makes n − 1 of them when rounding does not intervene.
    if (n > 0) {
        const double schritt = bogen / n;
        const double grenze = ende - schritt;
        // The angle is summed as the drawings were made, so rounding may drop
        // the last intermediate point; the count bounds the walk all the same.
        double a = start + schritt;
        for (int32_t i = 0; i < DxfBogenMaxSegmente && (schritt >= 0 ? a <= grenze : a >= grenze); ++i) {
            punkt(a);
            zwischen = true;
            a = a + schritt;
        }
    }
    // With n = 1 the first intermediate angle, start + bogen, already passes the limit, which is
    // start itself. The midpoint then stands in, and the same happens for n = 0.
    if (!zwischen)
        punkt((start + ende) * 0.5);
    punkt(ende);
    // ok is false once any vertex came out as KeinWert. Those vertices are pushed all the same.
    return ok;
}

namespace {

// The knot window K(0..5) of the current sample.
using Knoten = std::array<int32_t, 6>;

// The two ratios of the Cox–de Boor recurrence over the knot window. Equal knots give 0 instead of
// a division by zero.
float KoeffA(const Knoten &K, float u, int32_t m, int32_t l)
{
    const int32_t a = K[static_cast<size_t>(m + l - 1)];
    const int32_t b = K[static_cast<size_t>(m)];
    if (a == b)
        return 0;
    return static_cast<float>((static_cast<double>(u) - b) / (a - b));
}

float KoeffB(const Knoten &K, float u, int32_t m, int32_t l)
{
    const int32_t a = K[static_cast<size_t>(m + l)];
    const int32_t b = K[static_cast<size_t>(m + 1)];
    if (a == b)
        return 0;
    return static_cast<float>((a - static_cast<double>(u)) / (a - b));
}

} // namespace

void DxfSpline(const std::vector<PosStruct> &kontroll, int32_t anzahl, std::vector<PosStruct> &punkte)
{
    // N counts the control points after the filler. e keeps the span index low enough that the
    // control index m + 1 stays at N or below.
    const int32_t N = static_cast<int32_t>(kontroll.size()) - 1;
    const int32_t e = N - 1;
    anzahl = std::max(anzahl, 1);
    // Every sample starts at (0,0), which is also what N < 3 returns.
    punkte.assign(static_cast<size_t>(anzahl) + 1, PosStruct{});
    if (N < 3)
        return;
    // The parameter runs over N − 2 spans: N = 5 and anzahl = 50 give steps of 0.06, from 0 to 3.
    const float schritt = static_cast<float>(static_cast<double>(N - 2) / anzahl);
    float u = 0;
    Knoten K{};
    std::array<float, 3> B{};
    for (int32_t k = 0; k <= anzahl; ++k) {
        // Summed in single precision, u may creep past the last span by a hair.
        const int32_t d = std::min(static_cast<int32_t>(std::floor(u)), e);
        const int32_t lim = std::min(6, e - d);
        int32_t f = std::max(1, d - 2);
        // The window holds zeros where it would reach before the first span, then counts up from
        // max(1, d − 2). Once i passes e − d it stops counting, so the last knot repeats. For N =
        // 3 and d = 0 this gives 0, 0, 0, 1, 1, 1, the clamped quadratic Bézier.
        for (int32_t i = 0; i <= 5; ++i) {
            if (i < 3 - d) {
                K[static_cast<size_t>(i)] = 0;
            } else {
                K[static_cast<size_t>(i)] = f;
                if (i <= lim)
                    ++f;
            }
        }
        // h starts at the highest basis entry the span still has: 2, or less at the last span.
        // After the two recurrence rounds, B holds the weights of control points d + 1 to d + 3.
        int32_t h = std::min(e - d, 2);
        B = {0, 0, 0};
        B[static_cast<size_t>(h)] = 1;
        for (int32_t l = 2; l <= 3; ++l) {
            if (h >= 1)
                --h;
            for (int32_t m = h; m <= 1; ++m) {
                const auto mi = static_cast<size_t>(m);
                B[mi] = KoeffA(K, u, m, l) * B[mi] + KoeffB(K, u, m, l) * B[mi + 1];
            }
            B[2] = KoeffA(K, u, 2, l) * B[2];
        }
        int32_t x = 0, y = 0;
        // Each weighted term is rounded through ZuInt32 as it is added, not once at the end.
        for (int32_t m = d; m <= std::min(e, d + 2); ++m) {
            const double w = B[static_cast<size_t>(m - d)];
            const PosStruct &p = kontroll[static_cast<size_t>(m + 1)];
            x = ZuInt32(p.X * w + x);
            y = ZuInt32(p.Y * w + y);
        }
        punkte[static_cast<size_t>(k)] = {x, y};
        // u grows by repeated float addition rather than k × schritt, which gives the stored
        // drawings' sample points.
        u = u + schritt;
    }
}
