// Joining, order and conversion of a pocket's meander tracks.

#include "toolpath/ClassTasche.h"

#include "model/ClassPfad.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

int32_t Vorzeichen(int32_t v)
{
    return (v > 0) - (v < 0);
}

// The tool passes a cell on a segment along its row or column, or at an end.
bool AufSegment(PosStruct z, PosStruct a, PosStruct e)
{
    if (a.Y == e.Y && z.Y == a.Y)
        return std::min(a.X, e.X) <= z.X && z.X <= std::max(a.X, e.X);
    if (a.X == e.X && z.X == a.X)
        return std::min(a.Y, e.Y) <= z.Y && z.Y <= std::max(a.Y, e.Y);
    return z == a || z == e;
}

// Whether some track passes the cell other than by the segments i and i + 1 of
// the track ohne.
bool AndersBesucht(const std::vector<std::shared_ptr<ClassTascheFrsBahn>> &bahnen, const ClassTascheFrsBahn &ohne,
                   size_t i, PosStruct z)
{
    for (const auto &b : bahnen) {
        const auto &p = b->Pos;
        if (p.size() == 1 && p[0] == z)
            return true;
        for (size_t s = 0; s + 1 < p.size(); ++s) {
            if (b.get() == &ohne && (s == i || s == i + 1))
                continue;
            if (AufSegment(z, p[s], p[s + 1]))
                return true;
        }
    }
    return false;
}

} // namespace

void ClassTasche::FrsbahnOptimPunkte()
{
    bool verbunden = true;
    while (verbunden) {
        verbunden = false;
        for (size_t d = 0; d < CFrsBahn.size() && !verbunden; ++d) {
            if (CFrsBahn[d]->Pos.size() != 1)
                continue;
            const PosStruct p = CFrsBahn[d]->Pos[0];
            for (size_t c = 0; c < CFrsBahn.size() && !verbunden; ++c) {
                if (c == d)
                    continue;
                auto &pos = CFrsBahn[c]->Pos;
                for (size_t t = 0; t + 1 < pos.size(); ++t) {
                    const PosStruct q1 = pos[t];
                    const PosStruct q2 = pos[t + 1];
                    if (std::abs(p.Y - q1.Y) != 1 || q1.Y != q2.Y || !BeruehrtLinie(p.X, q1.X, q2.X))
                        continue;
                    // Out of the host row into the lone cell and back at the same column.
                    if (p.X == q1.X)
                        pos.insert(pos.begin() + static_cast<ptrdiff_t>(t) + 1, {p, q1});
                    else if (p.X == q2.X)
                        pos.insert(pos.begin() + static_cast<ptrdiff_t>(t) + 2, {p, q2});
                    else {
                        const PosStruct m{p.X, q1.Y};
                        pos.insert(pos.begin() + static_cast<ptrdiff_t>(t) + 1, {m, p, m});
                    }
                    CFrsBahn.erase(CFrsBahn.begin() + static_cast<ptrdiff_t>(d));
                    verbunden = true;
                    break;
                }
            }
        }
    }
}

void ClassTasche::FrsbahnOptimVert()
{
    for (auto &bahn : CFrsBahn) {
        auto &pos = bahn->Pos;
        // A middle point beyond both neighbours (a folded lone cell is one) takes
        // the cells past them with it; they must still lie on some track, or
        // they are never milled.
        auto verliert = [&](size_t i) {
            const PosStruct a = pos[i], b = pos[i + 1], c = pos[i + 2];
            const int32_t unten = std::min(a.Y, c.Y), oben = std::max(a.Y, c.Y);
            const int32_t von = b.Y > oben ? oben + 1 : b.Y;
            const int32_t bis = b.Y > oben ? b.Y : unten - 1;
            for (int32_t y = von; y <= bis; ++y)
                if (!AndersBesucht(CFrsBahn, *bahn, i, {b.X, y}))
                    return true;
            return false;
        };
        size_t i = 0;
        while (i + 2 < pos.size()) {
            const PosStruct &a = pos[i];
            const PosStruct &b = pos[i + 1];
            const PosStruct &c = pos[i + 2];
            if (a.X == b.X && b.X == c.X && a.Y != b.Y && b.Y != c.Y && a.Y != c.Y && !verliert(i)) {
                pos.erase(pos.begin() + static_cast<ptrdiff_t>(i) + 1);
                // The triples before i - 1 did not change and held no removal; a
                // removal never adds to what other segments pass, so none
                // that was kept for its cells could go now.
                i = i > 0 ? i - 1 : 0;
            } else {
                ++i;
            }
        }
    }
}

void ClassTasche::FrsbahnOptimParallel()
{
    bool gefaltet = true;
    while (gefaltet) {
        gefaltet = false;
        for (size_t r = 0; r < CFrsBahn.size() && !gefaltet; ++r) {
            const auto &streifen = CFrsBahn[r]->Pos;
            if (streifen.size() != 2 || streifen[0].Y != streifen[1].Y || std::abs(streifen[0].X - streifen[1].X) >= 6)
                continue;
            PosStruct p0 = streifen[0];
            PosStruct p1 = streifen[1];
            for (size_t j = 0; j < CFrsBahn.size() && !gefaltet; ++j) {
                auto &pos = CFrsBahn[j]->Pos;
                for (size_t s = 0; s + 1 < pos.size(); ++s) {
                    const PosStruct q0 = pos[s];
                    const PosStruct q1 = pos[s + 1];
                    if (std::abs(p0.Y - q0.Y) != 1 || std::abs(p0.Y - q1.Y) != 1 ||
                        !BeruehrtLinie(p0.X, q0.X, q1.X) || !BeruehrtLinie(p1.X, q0.X, q1.X))
                        continue;
                    // A comb of one-column steps between the host row and the strip's row.
                    const int32_t d = Vorzeichen(q1.X - q0.X);
                    if (Vorzeichen(p1.X - p0.X) != d)
                        std::swap(p0, p1);
                    const int32_t qy = q0.Y;
                    const int32_t py = p0.Y;
                    int32_t x = p0.X;
                    std::vector<PosStruct> kamm{{x, qy}};
                    for (;;) {
                        kamm.push_back({x, py});
                        if (x == p1.X) {
                            kamm.push_back({x, qy});
                            break;
                        }
                        x += d;
                        kamm.push_back({x, py});
                        kamm.push_back({x, qy});
                        if (x == p1.X)
                            break;
                        x += d;
                        kamm.push_back({x, qy});
                    }
                    pos.insert(pos.begin() + static_cast<ptrdiff_t>(s) + 1, kamm.begin(), kamm.end());
                    CFrsBahn.erase(CFrsBahn.begin() + static_cast<ptrdiff_t>(r));
                    gefaltet = true;
                    break;
                }
            }
        }
    }
}

int32_t ClassTasche::AbstandTaschePos(const PosStruct &a, const PosStruct &b)
{
    const int64_t dx = std::llabs(static_cast<int64_t>(a.X) - b.X);
    const int64_t dy = std::llabs(static_cast<int64_t>(a.Y) - b.Y);
    const double d = std::sqrt(static_cast<double>(dx * dx + dy * dy));
    // Only points far outside any raster get here; they count as farthest.
    return d < 2147483647.0 ? static_cast<int32_t>(d) : INT32_MAX;
}

void ClassTasche::FrsbahnOptimReihenfolge()
{
    if (CFrsBahn.size() <= 1)
        return;
    std::vector<std::shared_ptr<ClassTascheFrsBahn>> kette;
    kette.push_back(CFrsBahn.front());
    CFrsBahn.erase(CFrsBahn.begin());
    // The chain grows at both ends, so it is kept in reverse front part + back part.
    std::vector<std::shared_ptr<ClassTascheFrsBahn>> vorne;
    while (!CFrsBahn.empty()) {
        const auto &erste = vorne.empty() ? kette.front() : vorne.back();
        const PosStruct a = erste->Pos.front();
        const PosStruct e = kette.back()->Pos.back();
        int32_t best = INT32_MAX;
        size_t wahl = 0;
        bool nachVorne = false;
        for (size_t m = 0; m < CFrsBahn.size(); ++m) {
            const auto &pos = CFrsBahn[m]->Pos;
            const int32_t vorn = AbstandTaschePos(a, pos.back());
            if (vorn < best) {
                best = vorn;
                wahl = m;
                nachVorne = true;
            }
            const int32_t hinten = AbstandTaschePos(e, pos.front());
            if (hinten < best) {
                best = hinten;
                wahl = m;
                nachVorne = false;
            }
        }
        if (nachVorne) {
            CFrsBahn[wahl]->Drehen();
            vorne.push_back(CFrsBahn[wahl]);
        } else {
            kette.push_back(CFrsBahn[wahl]);
        }
        CFrsBahn.erase(CFrsBahn.begin() + static_cast<ptrdiff_t>(wahl));
    }
    std::vector<std::shared_ptr<ClassTascheFrsBahn>> ergebnis(vorne.rbegin(), vorne.rend());
    ergebnis.insert(ergebnis.end(), kette.begin(), kette.end());
    CFrsBahn = std::move(ergebnis);
}

void ClassTasche::KonvertMatrixpos2mm()
{
    const int32_t z = CPT ? CPT->WkzTiefe() : 0;
    for (auto &bahn : CFrsBahn) {
        bahn->PosMM.clear();
        bahn->PosMM.reserve(bahn->Pos.size());
        for (const PosStruct &p : bahn->Pos) {
            // The builders give only cells of the raster; any other point is left
            // out rather than sent somewhere at milling depth.
            if (p.X < 0 || p.Y < 0 || static_cast<size_t>(p.X) >= PosX.size() || static_cast<size_t>(p.Y) >= PosY.size())
                continue;
            bahn->PosMM.push_back({PosX[static_cast<size_t>(p.X)], PosY[static_cast<size_t>(p.Y)], z, 0});
        }
    }
}
