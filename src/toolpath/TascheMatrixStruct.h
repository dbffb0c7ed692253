#pragma once
// A cell of a pocket raster, or one contour crossing of a raster row, and the
// two-dimensional raster of such cells.

#include <cstdint>
#include <vector>

struct TascheMatrixStruct
{
    int32_t Wert = 0;    // a cell's state, or a crossing's X
    int32_t Kennung = 0;
    int32_t PfadNr = 0;  // of a crossing: the path whose contour gave it
};

inline constexpr int32_t ZelleLeer = 0;      // nothing (more) to mill
inline constexpr int32_t ZelleOffen = 1;     // inside and not yet milled
inline constexpr int32_t ZelleGesperrt = 2;  // a deepened pocket's outside, while it is set up

// Raster cells indexed (column, row), 0..MaxCol x 0..MaxRow. A new raster holds
// the one cell (0, 0).
class TascheRaster
{
public:
    TascheRaster() { Neu(0, 0); }

    // Empties the raster and makes it (maxCol + 1) x (maxRow + 1) cells, all zero.
    void Neu(int32_t maxCol, int32_t maxRow)
    {
        mSpalten = maxCol + 1;
        mZeilen = maxRow + 1;
        mZellen.assign(static_cast<size_t>(mSpalten) * static_cast<size_t>(mZeilen), TascheMatrixStruct{});
    }

    int32_t MaxCol() const { return mSpalten - 1; }
    int32_t MaxRow() const { return mZeilen - 1; }
    bool Enthaelt(int32_t c, int32_t r) const { return c >= 0 && r >= 0 && c < mSpalten && r < mZeilen; }

    TascheMatrixStruct &operator()(int32_t c, int32_t r)
    {
        return mZellen[static_cast<size_t>(r) * static_cast<size_t>(mSpalten) + static_cast<size_t>(c)];
    }
    const TascheMatrixStruct &operator()(int32_t c, int32_t r) const
    {
        return mZellen[static_cast<size_t>(r) * static_cast<size_t>(mSpalten) + static_cast<size_t>(c)];
    }
    // The state of a cell; ZelleLeer outside the raster.
    int32_t Wert(int32_t c, int32_t r) const { return Enthaelt(c, r) ? (*this)(c, r).Wert : ZelleLeer; }

    size_t Bytes() const { return mZellen.capacity() * sizeof(TascheMatrixStruct); }

private:
    int32_t mSpalten = 1;
    int32_t mZeilen = 1;
    std::vector<TascheMatrixStruct> mZellen;
};

// The most cells a raster may have: a pocket of 1 m x 1 m at a pitch of 0.5 mm
// still fits, a larger one is left without tracks instead of asking for gigabytes.
inline constexpr int64_t MaxRasterZellen = 5'000'000;
