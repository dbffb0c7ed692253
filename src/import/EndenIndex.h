#pragma once
// A grid of the current end points of paths, with cells of the snap radius
// and apart by colour, so that finding the path ends near a point looks at a
// few cells instead of every path. Paths that end at the same point are kept
// together, ordered by their number, so that many curves meeting at one point
// cost no more than one. The index holds exactly the ends it was last given
// per path; the callers decide among the paths it names exactly as a walk over
// the whole list would.

#include <cstdint>
#include <unordered_map>
#include <vector>

class EndenIndex
{
public:
    // radius: the snap radius; 0 or less finds nothing.
    explicit EndenIndex(int32_t radius);

    // The path's two ends are now a and b; what it had before is dropped.
    void Setzen(int32_t pfad, int32_t farbe, int32_t ax, int32_t ay, int32_t bx, int32_t by);
    void Entfernen(int32_t pfad);

    // Calls f(pfade) for every point of the colour nearer to (x, y) than the
    // radius, with the numbers of the paths that end there, ascending.
    template <typename F>
    void Umgebung(int32_t farbe, int32_t x, int32_t y, F &&f) const
    {
        if (m_Radius <= 0)
            return;
        const int64_t zx = Zelle(x), zy = Zelle(y);
        for (int64_t dx = -1; dx <= 1; ++dx) {
            for (int64_t dy = -1; dy <= 1; ++dy) {
                const auto it = m_Zellen.find(Schluessel(farbe, zx + dx, zy + dy));
                if (it == m_Zellen.end())
                    continue;
                for (const Punkt &p : it->second)
                    if (p.Farbe == farbe && Nahe(p.X, p.Y, x, y))
                        f(p.Pfade);
            }
        }
    }

private:
    struct Punkt
    {
        int32_t X, Y, Farbe;
        std::vector<int32_t> Pfade; // ascending
    };
    struct Enden
    {
        int32_t Farbe = 0;
        int32_t X[2] = {0, 0}, Y[2] = {0, 0};
        bool Da = false;
    };
    int64_t Zelle(int32_t v) const;
    static uint64_t Schluessel(int32_t farbe, int64_t zx, int64_t zy);
    bool Nahe(int32_t px, int32_t py, int32_t x, int32_t y) const;
    void Weg(int32_t pfad, int32_t farbe, int32_t x, int32_t y);

    int32_t m_Radius;
    std::unordered_map<uint64_t, std::vector<Punkt>> m_Zellen;
    std::vector<Enden> m_Enden; // by path
};
