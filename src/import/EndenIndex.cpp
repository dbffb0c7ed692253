#include "import/EndenIndex.h"

#include <cstdlib>

EndenIndex::EndenIndex(int32_t radius)
    : m_Radius(radius)
{
}

int64_t EndenIndex::Zelle(int32_t v) const
{
    // Floor division, so the cells on both sides of 0 are equally wide.
    const int64_t r = m_Radius;
    const int64_t w = v;
    return w >= 0 ? w / r : -((-w + r - 1) / r);
}

uint64_t EndenIndex::Schluessel(int64_t zx, int64_t zy)
{
    return (static_cast<uint64_t>(zx) * 0x9E3779B97F4A7C15ULL) ^ static_cast<uint64_t>(zy);
}

bool EndenIndex::Nahe(int32_t a, int32_t b) const
{
    return std::llabs(static_cast<int64_t>(a) - b) < m_Radius;
}

void EndenIndex::Eintragen(int32_t pfad, int32_t x, int32_t y)
{
    if (m_Radius <= 0)
        return;
    m_Zellen[Schluessel(Zelle(x), Zelle(y))].push_back({pfad, x, y});
}
