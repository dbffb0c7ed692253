#pragma once
// The raster of one path: which points of a grid lie inside the path's tool
// centre contour (CFB1). The grid is absolute, column m at X = m * RasterX and
// row n at Y = n * RasterY, so two rasters of the same pitch line up cell by
// cell. The path keeps it in CMatrix; pockets and the island search read it.

#include "model/ClassMinMax.h"
#include "model/PosStruct.h"
#include "toolpath/ClassTaschePos.h"
#include "toolpath/TascheMatrixStruct.h"

#include <cstdint>
#include <vector>

class ClassLinie;
class ClassPfad;

class ClassMatrix
{
public:
    const ClassPfad *CPT = nullptr; // the path that owns this raster
    std::vector<ClassTaschePos> CPos;
    int32_t RasterY = 0;
    int32_t MaxRow = 0;
    int32_t MaxCol = 0;
    int32_t ErsteRow = 0;
    std::vector<int32_t> PosX;
    std::vector<int32_t> PosY;
    int32_t ErsteCol = 0;
    TascheRaster PfadMatrix;
    int32_t RasterX = 0;

    // Rasterises the path. A pitch below 1 um, a path without contour lines or
    // a raster of more than MaxRasterZellen cells leave the one empty cell.
    void Berechnen(const ClassPfad &pfad);
    // X where the carrier of the line crosses the height y.
    static int32_t SchnittLinieX(const ClassLinie &linie, int32_t y);
    // v between a and b, ends included, whichever is larger.
    static bool BeruehrtLinie(int32_t v, int32_t a, int32_t b);

    // Whether the path's contour, box or tool changed since this raster was made
    // (an island's raster is cached on its path and must follow edits of it).
    bool PasstZu(const ClassPfad &pfad) const;
    // The raster could not be made because it would be too large.
    bool ZuGross = false;

    // The pitch of a path's pocket raster: the laser's point size, else 1.4
    // times the tool radius. False when it is below 1 um or there is no laser.
    static bool RasterBerechnen(const ClassPfad &pfad, int32_t &rasterX, int32_t &rasterY);
    // The polygon the tool centre follows: the start of every CFB1 line and its
    // corner arc's points but the last, closed by the first point again.
    static std::vector<PosStruct> KonturPolygon(const ClassPfad &pfad);

private:
    std::vector<PosStruct> mPolygon;
    ClassMinMax mBox;
};

// The grid indexes of one axis of a raster over lo..hi: the low side rounded to
// the nearest grid line, the high side rounded or rounded up, and rand cells of
// margin on both. False when hi < lo or a grid coordinate would leave Int32.
bool RasterGrenzen(int32_t lo, int32_t hi, int32_t raster, int32_t rand, bool obenAufrunden, int32_t &erste,
                   int32_t &max);
