#pragma once
// A grid of path end points with cells of the snap radius, so that finding
// the path ends near a point looks at a few cells instead of every path. The
// callers decide among the paths it names exactly as a walk over the whole
// list would; entries whose path has changed since are theirs to skip.

#include <cstdint>
#include <unordered_map>
#include <vector>

class EndenIndex
{
public:
    // radius: the snap radius; 0 or less finds nothing.
    explicit EndenIndex(int32_t radius);

    void Eintragen(int32_t pfad, int32_t x, int32_t y);
    // Calls f(pfad) for every entry whose point differs from (x, y) by less
    // than the radius in X and in Y; a path may come several times.
    template <typename F>
    void Umgebung(int32_t x, int32_t y, F &&f) const
    {
        if (m_Radius <= 0)
            return;
        const int64_t zx = Zelle(x), zy = Zelle(y);
        for (int64_t dx = -1; dx <= 1; ++dx) {
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = m_Zellen.find(Schluessel(zx + dx, zy + dy));
                if (it == m_Zellen.end())
                    continue;
                for (const Eintrag &e : it->second)
                    if (Nahe(e.X, x) && Nahe(e.Y, y))
                        f(e.Pfad);
            }
        }
    }

private:
    struct Eintrag
    {
        int32_t Pfad, X, Y;
    };
    int64_t Zelle(int32_t v) const;
    static uint64_t Schluessel(int64_t zx, int64_t zy);
    bool Nahe(int32_t a, int32_t b) const;

    int32_t m_Radius;
    std::unordered_map<uint64_t, std::vector<Eintrag>> m_Zellen;
};
