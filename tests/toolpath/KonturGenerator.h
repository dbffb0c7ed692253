#pragma once
// Random contours for the property checks and the benchmark: star-shaped
// polygons around a centre, convex or concave, some edges bent into arcs that
// are given as short lines, as the drawing import delivers them.

#include "model/PosStruct.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <random>
#include <vector>

struct KonturParameter
{
    int32_t radius = 50000;  // outer radius of the star
    bool konvex = true;      // all corners on one circle; else radii 0.55 .. 1.0
    int32_t eckenMin = 5;
    int32_t eckenMax = 12;
    double bogenAnteil = 0.3; // share of edges bent into an arc
    bool geschlossen = true;
    bool gegenUhr = true;     // counter-clockwise
};

inline std::vector<PosStruct> ZufallsKontur(std::mt19937 &zufall, const KonturParameter &k,
                                            int32_t mx = 0, int32_t my = 0)
{
    std::uniform_int_distribution<int32_t> anzahl(k.eckenMin, k.eckenMax);
    std::uniform_real_distribution<double> eins(0.0, 1.0);
    const int32_t n = anzahl(zufall);
    const double pi = std::acos(-1.0);
    const double teil = 2 * pi / n;

    struct Ecke
    {
        double w, r;
    };
    std::vector<Ecke> ecken;
    for (int32_t i = 0; i < n; ++i) {
        const double w = (i + 0.3 * (eins(zufall) - 0.5)) * teil;
        const double r = k.konvex ? 1.0 : 0.55 + 0.45 * eins(zufall);
        ecken.push_back({w, r * k.radius});
    }

    std::vector<PosStruct> punkte;
    auto punkt = [&](double x, double y) {
        punkte.push_back({static_cast<int32_t>(std::lround(mx + x)),
                          static_cast<int32_t>(std::lround(my + y))});
    };
    const int32_t kanten = k.geschlossen ? n : n - 1;
    for (int32_t i = 0; i < kanten; ++i) {
        const Ecke &a = ecken[static_cast<size_t>(i)];
        const Ecke &b = ecken[static_cast<size_t>((i + 1) % n)];
        const double ax = a.r * std::cos(a.w), ay = a.r * std::sin(a.w);
        const double bx = b.r * std::cos(b.w), by = b.r * std::sin(b.w);
        punkt(ax, ay);
        if (eins(zufall) >= k.bogenAnteil)
            continue;
        // A shallow arc through both corners, bulging outwards (or inwards on a
        // concave star), in steps of about 12 degrees.
        const double dx = bx - ax, dy = by - ay;
        const double sehne = std::hypot(dx, dy);
        const double hoehe = sehne * (0.04 + 0.08 * eins(zufall)) * (k.konvex || eins(zufall) < 0.5 ? 1 : -1);
        const double nx = dy / sehne, ny = -dx / sehne; // outwards for a counter-clockwise star
        const double rBogen = (sehne * sehne / 4 + hoehe * hoehe) / (2 * std::fabs(hoehe));
        const double halb = std::asin(sehne / 2 / rBogen);
        const int32_t stuecke = std::max(2, static_cast<int32_t>(2 * halb / (12 * pi / 180)));
        const double cx = (ax + bx) / 2 - nx * (rBogen - std::fabs(hoehe)) * (hoehe > 0 ? 1 : -1);
        const double cy = (ay + by) / 2 - ny * (rBogen - std::fabs(hoehe)) * (hoehe > 0 ? 1 : -1);
        const double wa = std::atan2(ay - cy, ax - cx);
        double wb = std::atan2(by - cy, bx - cx);
        double d = wb - wa;
        while (d > pi)
            d -= 2 * pi;
        while (d < -pi)
            d += 2 * pi;
        for (int32_t j = 1; j < stuecke; ++j) {
            const double w = wa + d * j / stuecke;
            punkt(cx + rBogen * std::cos(w), cy + rBogen * std::sin(w));
        }
    }
    if (k.geschlossen)
        punkte.push_back(punkte.front());
    else
        punkt(ecken.back().r * std::cos(ecken.back().w), ecken.back().r * std::sin(ecken.back().w));
    if (!k.gegenUhr)
        std::reverse(punkte.begin(), punkte.end());
    return punkte;
}

// The distance of (x, y) to the nearest segment of a polyline.
inline double AbstandZurKontur(double x, double y, const std::vector<PosStruct> &k)
{
    double best = 1e300;
    for (size_t i = 0; i + 1 < k.size(); ++i) {
        const double ax = k[i].X, ay = k[i].Y;
        const double dx = k[i + 1].X - ax, dy = k[i + 1].Y - ay;
        const double l2 = dx * dx + dy * dy;
        const double t = l2 > 0 ? std::clamp(((x - ax) * dx + (y - ay) * dy) / l2, 0.0, 1.0) : 0.0;
        best = std::min(best, std::hypot(x - (ax + t * dx), y - (ay + t * dy)));
    }
    return best;
}

// Whether (x, y) lies inside a closed polygon (even-odd).
inline bool Innen(double x, double y, const std::vector<PosStruct> &k)
{
    bool innen = false;
    for (size_t i = 0, j = k.size() - 1; i < k.size(); j = i++) {
        const double xi = k[i].X, yi = k[i].Y, xj = k[j].X, yj = k[j].Y;
        if ((yi > y) != (yj > y) && x < (xj - xi) * (y - yi) / (yj - yi) + xi)
            innen = !innen;
    }
    return innen;
}
