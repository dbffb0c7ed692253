#pragma once
// Rasters drawn as pictures and paths for the pocket tests.

#include "PfadFixture.h"
#include "toolpath/ClassMatrix.h"
#include "toolpath/ClassTasche.h"

#include <ostream>
#include <set>
#include <string>
#include <vector>

inline void PrintTo(const PosStruct &p, std::ostream *os)
{
    *os << "(" << p.X << ", " << p.Y << ")";
}

// A picture of a raster, the top line the highest row: '#' open, '.' empty,
// 'x' blocked.
inline std::vector<std::string> Bild(const TascheRaster &m)
{
    std::vector<std::string> bild;
    for (int32_t r = m.MaxRow(); r >= 0; --r) {
        std::string zeile;
        for (int32_t c = 0; c <= m.MaxCol(); ++c) {
            const int32_t w = m(c, r).Wert;
            zeile += w == ZelleOffen ? '#' : w == ZelleLeer ? '.' : 'x';
        }
        bild.push_back(zeile);
    }
    return bild;
}

inline void BildSetzen(TascheRaster &m, const std::vector<std::string> &bild)
{
    const auto zeilen = static_cast<int32_t>(bild.size());
    m.Neu(static_cast<int32_t>(bild.front().size()) - 1, zeilen - 1);
    for (int32_t i = 0; i < zeilen; ++i) {
        const std::string &z = bild[static_cast<size_t>(i)];
        for (int32_t c = 0; c < static_cast<int32_t>(z.size()); ++c)
            m(c, zeilen - 1 - i).Wert = z[static_cast<size_t>(c)] == '#' ? ZelleOffen
                                        : z[static_cast<size_t>(c)] == 'x' ? ZelleGesperrt
                                                                             : ZelleLeer;
    }
}

// A pocket whose raster is the picture, with its border of empty cells around.
inline void TascheAusBild(ClassTasche &t, const std::vector<std::string> &bild)
{
    BildSetzen(t.TascheMatrix, bild);
    t.MaxCol = t.TascheMatrix.MaxCol();
    t.MaxRow = t.TascheMatrix.MaxRow();
}

// An empty raster of the given size with open runs of cells (column von..bis of a row).
struct Lauf
{
    int32_t Row, Von, Bis;
};
inline void TascheAusLaeufen(ClassTasche &t, int32_t maxCol, int32_t maxRow, const std::vector<Lauf> &laeufe)
{
    t.TascheMatrix.Neu(maxCol, maxRow);
    t.MaxCol = maxCol;
    t.MaxRow = maxRow;
    for (const auto &l : laeufe)
        for (int32_t c = l.Von; c <= l.Bis; ++c)
            t.TascheMatrix(c, l.Row).Wert = ZelleOffen;
}

using Zellen = std::set<std::pair<int32_t, int32_t>>;

// The cells the tracks pass: every cell of a segment along a row or a column,
// the two ends of any other.
inline Zellen Bedeckt(const ClassTasche &t)
{
    Zellen z;
    for (const auto &b : t.CFrsBahn) {
        const auto &p = b->Pos;
        for (size_t i = 0; i < p.size(); ++i) {
            z.insert({p[i].X, p[i].Y});
            if (i == 0)
                continue;
            const PosStruct a = p[i - 1], e = p[i];
            if (a.Y == e.Y)
                for (int32_t c = std::min(a.X, e.X); c <= std::max(a.X, e.X); ++c)
                    z.insert({c, a.Y});
            else if (a.X == e.X)
                for (int32_t r = std::min(a.Y, e.Y); r <= std::max(a.Y, e.Y); ++r)
                    z.insert({a.X, r});
        }
    }
    return z;
}

inline std::vector<std::vector<PosStruct>> Bahnen(const ClassTasche &t)
{
    std::vector<std::vector<PosStruct>> b;
    for (const auto &bahn : t.CFrsBahn)
        b.push_back(bahn->Pos);
    return b;
}

inline std::shared_ptr<ClassTascheFrsBahn> Bahn(std::vector<PosStruct> pos)
{
    auto b = std::make_shared<ClassTascheFrsBahn>();
    b->Pos = std::move(pos);
    return b;
}

// A closed path on tool 7 whose contour was computed, milled inside (a pocket)
// or outside (an island); Tasche stays 0.
inline std::shared_ptr<ClassPfad> GeschlossenerPfad(std::vector<PosStruct> punkte, int32_t radius, bool innen,
                                                    int32_t nr, int32_t typ = 1)
{
    if (punkte.front() != punkte.back())
        punkte.push_back(punkte.front());
    auto p = TestPfad(punkte, radius, 1, typ);
    p->PfadNr = nr;
    p->Init();
    const bool aussenBei1 = p->FrsRichtung == -1;
    p->WkzFrsPos = (innen == aussenBei1) ? -1 : 1;
    p->BerechneFrsBahn();
    return p;
}

inline std::vector<PosStruct> Rechteck(int32_t l, int32_t u, int32_t r, int32_t o)
{
    return {{l, u}, {r, u}, {r, o}, {l, o}, {l, u}};
}

// The tool centre lines of a polygon given directly, and its box.
inline void KonturSetzen(ClassPfad &p, const std::vector<PosStruct> &punkte)
{
    p.CFB1.clear();
    ClassMinMax box;
    box.Init();
    for (size_t i = 0; i < punkte.size(); ++i) {
        auto &l = Anhaengen(p.CFB1);
        l.A = punkte[i];
        l.E = punkte[(i + 1) % punkte.size()];
        box.DimErweiternPos(punkte[i]);
    }
    Obj(p.CDimFrsPfad) = box;
}
