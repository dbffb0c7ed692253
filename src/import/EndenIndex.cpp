/*
 * Keeps the grid of path ends behind Umgebung. Setzen stores a path's two ends in m_Enden and adds
 * its number to the point entry in the cell of each end; Entfernen uses those stored ends to take
 * them out again through Weg. A cell's key mixes colour and cell coordinates, and a shared key
 * does no harm because each point is checked for colour and position. With a radius of 0 or less
 * nothing is ever stored.
 */
#include "import/EndenIndex.h"

#include "common/Arithmetik.h"

#include <algorithm>

EndenIndex::EndenIndex(int32_t radius)
    : m_Radius(radius)
{
}

int64_t EndenIndex::Zelle(int32_t v) const
{
    // Floor division, so the cells on both sides of 0 are equally wide.
    const int64_t r = m_Radius;
    const int64_t w = v;
    // Example with radius 10: 9 gives 0, -1 and -10 give -((1+9)/10) = -1 and -((10+9)/10) = -1,
    // and -11 gives -2.
    return w >= 0 ? w / r : -((-w + r - 1) / r);
}

uint64_t EndenIndex::Schluessel(int32_t farbe, int64_t zx, int64_t zy)
{
    // Two cells may share a key; the points carry their colour and position.
    return (static_cast<uint64_t>(zx) * 0x9E3779B97F4A7C15ULL) ^ (static_cast<uint64_t>(zy) * 0xC2B2AE3D27D4EB4FULL)
           ^ static_cast<uint64_t>(static_cast<uint32_t>(farbe));
}

// Nearer than the radius as the callers measure: the truncated distance.
bool EndenIndex::Nahe(int32_t px, int32_t py, int32_t x, int32_t y) const
{
    return Abstand(px, py, x, y) < m_Radius;
}

void EndenIndex::Weg(int32_t pfad, int32_t farbe, int32_t x, int32_t y)
{
    const uint64_t s = Schluessel(farbe, Zelle(x), Zelle(y));
    auto it = m_Zellen.find(s);
    if (it == m_Zellen.end())
        return;
    auto &punkte = it->second;
    for (size_t k = 0; k < punkte.size(); ++k) {
        Punkt &p = punkte[k];
        if (p.X != x || p.Y != y || p.Farbe != farbe)
            continue;
        // Pfade is kept ascending, so a binary search finds the path; a path not listed there is
        // left alone.
        const auto i = std::lower_bound(p.Pfade.begin(), p.Pfade.end(), pfad);
        if (i != p.Pfade.end() && *i == pfad)
            p.Pfade.erase(i);
        if (p.Pfade.empty()) {
            // The last point takes the emptied point's place, so the order of points in a cell is
            // not kept.
            p = std::move(punkte.back());
            punkte.pop_back();
        }
        break;
    }
    // Empty cells are erased so that the map holds only cells with ends in them.
    if (punkte.empty())
        m_Zellen.erase(it);
}

void EndenIndex::Entfernen(int32_t pfad)
{
    // Numbers outside m_Enden, and paths with no ends stored, leave the index unchanged.
    if (pfad < 0 || static_cast<size_t>(pfad) >= m_Enden.size())
        return;
    Enden &e = m_Enden[static_cast<size_t>(pfad)];
    if (!e.Da)
        return;
    e.Da = false;
    for (int k = 0; k < 2; ++k)
        Weg(pfad, e.Farbe, e.X[k], e.Y[k]);
}

void EndenIndex::Setzen(int32_t pfad, int32_t farbe, int32_t ax, int32_t ay, int32_t bx, int32_t by)
{
    if (m_Radius <= 0 || pfad < 0)
        return;
    if (static_cast<size_t>(pfad) >= m_Enden.size())
        m_Enden.resize(static_cast<size_t>(pfad) + 1);
    Enden &e = m_Enden[static_cast<size_t>(pfad)];
    // Setting the same ends again costs nothing.
    if (e.Da && e.Farbe == farbe && e.X[0] == ax && e.Y[0] == ay && e.X[1] == bx && e.Y[1] == by)
        return;
    // The old ends must leave their cells before e is overwritten, because Entfernen finds them
    // through e.
    Entfernen(pfad);
    e = {farbe, {ax, bx}, {ay, by}, true};
    for (int k = 0; k < 2; ++k) {
        // operator[] makes the cell when it is not there yet.
        auto &punkte = m_Zellen[Schluessel(farbe, Zelle(e.X[k]), Zelle(e.Y[k]))];
        Punkt *p = nullptr;
        for (Punkt &q : punkte)
            if (q.X == e.X[k] && q.Y == e.Y[k] && q.Farbe == farbe)
                p = &q;
        if (!p) {
            punkte.push_back({e.X[k], e.Y[k], farbe, {}});
            p = &punkte.back();
        }
        // Inserting at lower_bound keeps Pfade ascending, as Umgebung promises its callers.
        p->Pfade.insert(std::lower_bound(p->Pfade.begin(), p->Pfade.end(), pfad), pfad);
    }
}
