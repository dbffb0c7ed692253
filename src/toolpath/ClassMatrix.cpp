/*
 * Rasters a milling path's contour into a grid of cells for pocket filling. Berechnen builds a
 * closed polygon from the path, picks the raster from the tool, and sizes the grid over the path's
 * box with one spare cell at each side. It then collects edge crossings per row and marks the
 * cells between pairs of crossings as open. PasstZu tells whether a computed grid still fits a
 * path, so that it can be reused.
 */
#include "toolpath/ClassMatrix.h"

#include "common/Zahl.h"
#include "model/ClassBogen.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "toolpath/ListenZugriff.h"

#include <algorithm>
#include <cmath>

namespace {

// Division that rounds down for a positive b: AbDiv(-7, 2) gives -4 where plain division gives -3.
// AufDiv rounds up: AufDiv(7, 2) gives 4.
int64_t AbDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && a < 0) ? q - 1 : q;
}

int64_t AufDiv(int64_t a, int64_t b)
{
    const int64_t q = a / b;
    return (a % b != 0 && a > 0) ? q + 1 : q;
}

} // namespace

bool RasterGrenzen(int32_t lo, int32_t hi, int32_t raster, int32_t rand, bool obenAufrunden, int32_t &erste,
                   int32_t &max)
{
    if (raster < 1 || hi < lo)
        return false;
    // Worked example with lo -250, hi 1030, raster 100, rand 1 and rounding up: n0 is round(-2.5)
    // - 1 = -4, and n1 is ceil(10.3) + 1 = 12. This gives erste -4 and max 16, that is 17 cells.
    const double n0 = std::round(static_cast<double>(lo) / raster) - rand;
    const double q1 = static_cast<double>(hi) / raster;
    const double n1 = (obenAufrunden ? std::ceil(q1) : std::round(q1)) + rand;
    // The check is made in double before the casts, so ends beyond int32 give false instead of
    // overflowing.
    if (n0 * raster < static_cast<double>(INT32_MIN) || n1 * raster > static_cast<double>(INT32_MAX))
        return false;
    erste = static_cast<int32_t>(n0);
    max = static_cast<int32_t>(n1 - n0);
    return true;
}

bool ClassMatrix::RasterBerechnen(const ClassPfad &pfad, int32_t &rasterX, int32_t &rasterY)
{
    rasterX = 0;
    rasterY = 0;
    // Tool kind 6 takes its raster from the laser motor's LaserPoint, and fails without a machine
    // or laser. Any other tool uses 1.4 times its radius: radius 500 gives 700.
    if (pfad.GetWkzTyp() == 6) {
        if (!AktMasch || !AktMasch->CMotLaser)
            return false;
        rasterX = AktMasch->CMotLaser->LaserPoint[0];
        rasterY = AktMasch->CMotLaser->LaserPoint[1];
    } else {
        rasterX = ZuInt32(static_cast<double>(pfad.WkzRadius()) * 1.4);
        rasterY = rasterX;
    }
    return rasterX >= 1 && rasterY >= 1;
}

std::vector<PosStruct> ClassMatrix::KonturPolygon(const ClassPfad &pfad)
{
    std::vector<PosStruct> punkte;
    // Each line adds its start point, and an arc adds its points except the last. That last point
    // is the next line's start, so no point appears twice. The first point is repeated at the end
    // to close the polygon.
    for (const auto &l : pfad.CFB1) {
        const ClassLinie &linie = Obj(l);
        punkte.push_back(linie.A);
        if (linie.Bog) {
            const auto &bogen = linie.Bog->Pos;
            for (size_t i = 0; i + 1 < bogen.size(); ++i)
                punkte.push_back(bogen[i]);
        }
    }
    if (!punkte.empty())
        punkte.push_back(punkte.front());
    return punkte;
}

void ClassMatrix::Berechnen(const ClassPfad &pfad)
{
    CPT = &pfad;
    CPos.clear();
    PosX.clear();
    PosY.clear();
    PfadMatrix.Neu(0, 0);
    // Everything is reset before any early return, so a failed or oversized grid leaves an empty
    // matrix and not the previous one.
    MaxCol = MaxRow = ErsteCol = ErsteRow = 0;
    ZuGross = false;
    mPolygon = KonturPolygon(pfad);
    mBox = Obj(pfad.CDimFrsPfad);

    if (!RasterBerechnen(pfad, RasterX, RasterY))
        return;
    int32_t ersteCol = 0, maxCol = 0, ersteRow = 0, maxRow = 0;
    if (!RasterGrenzen(mBox.Links, mBox.Rechts, RasterX, 1, true, ersteCol, maxCol) ||
        !RasterGrenzen(mBox.Unten, mBox.Oben, RasterY, 1, true, ersteRow, maxRow))
        return;
    // The product is formed in 64 bits, so that a huge grid cannot overflow before it is compared
    // with MaxRasterZellen.
    if ((static_cast<int64_t>(maxCol) + 1) * (static_cast<int64_t>(maxRow) + 1) > MaxRasterZellen) {
        ZuGross = true;
        return;
    }
    ErsteCol = ersteCol;
    MaxCol = maxCol;
    ErsteRow = ersteRow;
    MaxRow = maxRow;
    PfadMatrix.Neu(MaxCol, MaxRow);
    CPos.assign(static_cast<size_t>(MaxRow) + 1, ClassTaschePos{});

    // Crossings: a row counts from the lower end of an edge up to, but not
    // including, its upper end, so every row gets an even number of them.
    ClassLinie arbeit;
    for (size_t i = 0; i + 1 < mPolygon.size(); ++i) {
        PosStruct a = mPolygon[i];
        PosStruct e = mPolygon[i + 1];
        if (a.Y > e.Y)
            std::swap(a, e);
        if (a.Y == e.Y)
            continue;
        arbeit.A = a;
        arbeit.E = e;
        // Row n lies at y = n * RasterY. For an edge from Y 150 to Y 400 at raster 100, von is 2
        // and bis is 3, so rows 200 and 300 are crossed and row 400 is not. Both ends are clamped
        // to the grid.
        const int64_t von = std::max<int64_t>(AufDiv(a.Y, RasterY), ErsteRow);
        const int64_t bis = std::min<int64_t>(AufDiv(e.Y, RasterY) - 1, static_cast<int64_t>(ErsteRow) + MaxRow);
        for (int64_t n = von; n <= bis; ++n) {
            const auto y = static_cast<int32_t>(n * RasterY);
            CPos[static_cast<size_t>(n - ErsteRow)].Schnitt.push_back({SchnittLinieX(arbeit, y), 0, pfad.PfadNr});
        }
    }

    for (int32_t r = 0; r <= MaxRow; ++r) {
        auto &zeile = CPos[static_cast<size_t>(r)];
        zeile.Sort();
        // The crossings are taken two at a time after Sort, as entry and exit. A cell whose x lies
        // between them is opened: ceiling division for the left crossing and floor division for
        // the right keep the cells inside, and the column range is clamped to 0..MaxCol.
        for (size_t k = 0; k + 1 < zeile.Schnitt.size(); k += 2) {
            const int64_t c1 = std::max<int64_t>(AufDiv(zeile.Schnitt[k].Wert, RasterX) - ErsteCol, 0);
            const int64_t c2 = std::min<int64_t>(AbDiv(zeile.Schnitt[k + 1].Wert, RasterX) - ErsteCol, MaxCol);
            for (int64_t c = c1; c <= c2; ++c)
                PfadMatrix(static_cast<int32_t>(c), r).Wert = ZelleOffen;
        }
        // The crossings are only needed for filling, so each row's list is emptied afterwards.
        zeile.Schnitt.clear();
    }
}

int32_t ClassMatrix::SchnittLinieX(const ClassLinie &linie, int32_t y)
{
    // The X of the edge at height y is found by linear interpolation along the edge. At y equal to
    // A.Y, q is infinite and the result is A.X.
    const double q = static_cast<float>((static_cast<double>(linie.E.Y) - linie.A.Y) /
                                        (static_cast<double>(y) - linie.A.Y));
    return ZuInt32(linie.A.X + (static_cast<double>(linie.E.X) - linie.A.X) / q);
}

bool ClassMatrix::BeruehrtLinie(int32_t v, int32_t a, int32_t b)
{
    // The ends may come in either order; both bounds are inclusive.
    if (a < b)
        return a <= v && v <= b;
    return b <= v && v <= a;
}

bool ClassMatrix::PasstZu(const ClassPfad &pfad) const
{
    int32_t rx = 0, ry = 0;
    RasterBerechnen(pfad, rx, ry);
    // The grid is reused only for the same path object with the same raster, box and polygon; any
    // difference means Berechnen must run again.
    return CPT == &pfad && rx == RasterX && ry == RasterY && Obj(pfad.CDimFrsPfad) == mBox &&
           KonturPolygon(pfad) == mPolygon;
}
