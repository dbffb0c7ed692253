// The tracks of a pocket built from its raster: meanders for a cutter, row
// strokes for a laser.

#include "toolpath/ClassTasche.h"

#include <algorithm>

namespace {

// Any richtung other than 1, including 0, walks towards lower columns.
int32_t Schritt(int32_t richtung)
{
    return richtung == 1 ? 1 : -1;
}

} // namespace

bool ClassTasche::MatrixSucheStartPos(int32_t &col, int32_t &row) const
{
    return SucheStartAb(0, col, row);
}

bool ClassTasche::SucheStartAb(int32_t abRow, int32_t &col, int32_t &row) const
{
    // Scans rows upward from abRow, clamped at 0, and each row left to right, so the first open
    // cell found is the leftmost one in the lowest row that has any.
    for (int32_t r = std::max(abRow, 0); r <= TascheMatrix.MaxRow(); ++r)
        for (int32_t c = 0; c <= TascheMatrix.MaxCol(); ++c)
            if (TascheMatrix(c, r).Wert == ZelleOffen) {
                col = c;
                row = r;
                return true;
            }
    return false;
}

// Walks until a ZelleLeer cell, so ZelleGesperrt cells count as part of the run. Example: open
// cells 3..7, col 3, richtung 1: c stops at 8 and 7 is returned. If col itself is empty, col - s
// comes back.
int32_t ClassTasche::MatrixSucheReihenEnde(int32_t col, int32_t row, int32_t richtung) const
{
    const int32_t s = Schritt(richtung);
    int32_t c = col;
    while (Zelle(c, row) != ZelleLeer)
        c += s;
    return c - s;
}

// Returns the first open cell from col onward in the given direction, or -1 if the raster edge
// comes first.
int32_t ClassTasche::MatrixSucheReihenAnfang(int32_t col, int32_t row, int32_t richtung) const
{
    const int32_t s = Schritt(richtung);
    for (int32_t c = col; c >= 0 && c <= TascheMatrix.MaxCol(); c += s)
        if (Zelle(c, row) == ZelleOffen)
            return c;
    return -1;
}

// Clears only the unbroken open run through col on each side; any non-open cell ends it. Col
// itself is cleared last, whatever its state.
void ClassTasche::MatrixReiheEntfernen(int32_t col, int32_t row)
{
    if (row < 0 || row > TascheMatrix.MaxRow())
        return;
    for (int32_t c = std::max(col + 1, 0); c <= TascheMatrix.MaxCol() && TascheMatrix(c, row).Wert == ZelleOffen; ++c)
        TascheMatrix(c, row).Wert = ZelleLeer;
    for (int32_t c = std::min(col - 1, TascheMatrix.MaxCol()); c >= 0 && TascheMatrix(c, row).Wert == ZelleOffen; --c)
        TascheMatrix(c, row).Wert = ZelleLeer;
    if (TascheMatrix.Enthaelt(col, row))
        TascheMatrix(col, row).Wert = ZelleLeer;
}

// Samples six cells backward along this row (a), backward along the next row (b) and forward along
// the next row (c), then returns the first matching link code in the order 1, 2..5, 6..9, 10..14.
// A result of 0 means the run end has no link to row + schritt.
int32_t ClassTasche::MatrixAnschluss(int32_t col, int32_t row, int32_t richtung, int32_t schritt) const
{
    const int32_t d = Schritt(richtung);
    int32_t a[6], b[6], c[6];
    for (int32_t i = 0; i < 6; ++i) {
        a[i] = Zelle(col - d * i, row);
        b[i] = Zelle(col - d * i, row + schritt);
        c[i] = Zelle(col + d * i, row + schritt);
    }
    auto alleOffen = [](const int32_t *z, int32_t von, int32_t bis) {
        for (int32_t i = von; i <= bis; ++i)
            if (z[i] != ZelleOffen)
                return false;
        return true;
    };

    if (c[1] == ZelleLeer && b[0] == ZelleOffen)
        return 1;
    // The next row's run ends 1..4 columns behind, and this row reaches back to it.
    for (int32_t k = 2; k <= 5; ++k)
        if (b[k - 2] == ZelleLeer && b[k - 1] == ZelleOffen && alleOffen(a, 1, k - 1))
            return k;
    // The run under the end goes on 1..4 columns ahead.
    for (int32_t k = 6; k <= 9; ++k)
        if (alleOffen(c, 0, k - 5) && c[k - 4] == ZelleLeer)
            return k;
    // The run under the end began 0..4 columns behind it.
    for (int32_t k = 10; k <= 14; ++k)
        if (alleOffen(b, 0, k - 10) && b[k - 9] == ZelleLeer)
            return k;
    return 0;
}

// Each pass takes the lowest open cell, builds one meander track from it upward row by row and
// clears each row it leaves, until no open cell is left.
void ClassTasche::MatrixFrsBahn()
{
    // Cells only ever become empty here, so the next start lies no lower than the last.
    int32_t abRow = 0;
    int32_t c0 = 0, r = 0;
    while (SucheStartAb(abRow, c0, r)) {
        abRow = r;
        auto bahn = std::make_shared<ClassTascheFrsBahn>();
        auto &pos = bahn->Pos;
        const int32_t e = MatrixSucheReihenEnde(c0, r, 1);
        // kL tests the run's left end looking left, and kR tests its right end looking right.
        const int32_t kL = MatrixAnschluss(c0, r, -1, 1);
        const int32_t kR = MatrixAnschluss(e, r, 1, 1);
        // With no link at either end, the run becomes a stroke of its own: one point if it is a
        // single cell, else two.
        if (kL == 0 && kR == 0) {
            MatrixReiheEntfernen(c0, r);
            pos.push_back({c0, r});
            if (e != c0)
                pos.push_back({e, r});
            CFrsBahn.push_back(bahn);
            continue;
        }

        int32_t c = 0, k = 0, d = 0;
        // The lower nonzero code wins, and a tie goes to the right. Example: kL 3 and kR 7 start
        // at e and run left from c0.
        if (kL == 0 || (kR != 0 && kL >= kR)) {
            pos.push_back({c0, r});
            c = e;
            k = kR;
            d = 1;
        } else {
            pos.push_back({e, r});
            c = c0;
            k = kL;
            d = -1;
        }
        // Codes 1 and 10 go straight up one row, 2..5 go k - 1 columns back, 6..9 go k - 5 columns
        // ahead, and 11..14 make a dip of k - 10 columns back and return. Only codes up to 9
        // reverse the direction.
        while (k != 0) {
            pos.push_back({c, r});
            if (k == 1 || k == 10) {
                pos.push_back({c, r + 1});
            } else if (k <= 5) {
                pos.push_back({c - (k - 1) * d, r + 1});
            } else if (k <= 9) {
                pos.push_back({c + (k - 5) * d, r + 1});
            } else {
                pos.push_back({c, r + 1});
                pos.push_back({c - (k - 10) * d, r + 1});
                pos.push_back({c, r + 1});
            }
            if (k <= 9)
                d = -d;
            // Clears the row before stepping on, so the end search in the next row cannot run back
            // into cells already covered.
            MatrixReiheEntfernen(c, r);
            c = pos.back().X;
            r = pos.back().Y;
            c = MatrixSucheReihenEnde(c, r, d);
            k = MatrixAnschluss(c, r, d, 1);
        }
        MatrixReiheEntfernen(c, r);
        pos.push_back({c, r});
        CFrsBahn.push_back(bahn);
    }
}

// Goes from the top row down and makes every open run a separate track. The direction flips only
// after a row that had at least one run. No cells are cleared.
void ClassTasche::MatrixLaserBahn()
{
    int32_t d = 1;
    for (int32_t r = TascheMatrix.MaxRow(); r >= 0; --r) {
        int32_t c = d == 1 ? 0 : TascheMatrix.MaxCol();
        bool segment = false;
        for (;;) {
            const int32_t s = MatrixSucheReihenAnfang(c, r, d);
            if (s == -1) {
                if (segment)
                    d = -d;
                break;
            }
            auto bahn = std::make_shared<ClassTascheFrsBahn>();
            bahn->Pos.push_back({s, r});
            const int32_t e = MatrixSucheReihenEnde(s, r, d);
            if (e != s)
                bahn->Pos.push_back({e, r});
            CFrsBahn.push_back(bahn);
            // Resumes one cell past the run's end, so the next run in the same row is found.
            c = e + d;
            segment = true;
        }
    }
}

bool ClassTasche::MxLasSucheNaechstSeg(int32_t col, int32_t row, int32_t &ende1, int32_t &ende2) const
{
    auto linkesEnde = [&](int32_t c) {
        while (Zelle(c - 1, row) != ZelleLeer)
            --c;
        return c;
    };
    auto rechtesEnde = [&](int32_t c) {
        while (Zelle(c + 1, row) != ZelleLeer)
            ++c;
        return c;
    };

    // On an open cell, ende1 is the nearer end of its run, with ties going left. Otherwise the
    // nearest open cell on either side is taken, again with ties going left. Example: col 10
    // empty, open at 7 and 13 gives ende1 7 and ende2 the far left end of that run.
    if (Zelle(col, row) == ZelleOffen) {
        const int32_t n = linkesEnde(col);
        const int32_t e = rechtesEnde(col);
        const bool linksNaeher = col - n <= e - col;
        ende1 = linksNaeher ? n : e;
        ende2 = linksNaeher ? e : n;
        return true;
    }
    int32_t l = -1, m = -1;
    for (int32_t c = std::min(col - 1, TascheMatrix.MaxCol()); c >= 0; --c)
        if (Zelle(c, row) == ZelleOffen) {
            l = c;
            break;
        }
    for (int32_t c = std::max(col + 1, 0); c <= TascheMatrix.MaxCol(); ++c)
        if (Zelle(c, row) == ZelleOffen) {
            m = c;
            break;
        }
    if (l < 0 && m < 0)
        return false;
    if (l >= 0 && (m < 0 || col - l <= m - col)) {
        ende1 = l;
        ende2 = linkesEnde(l);
    } else {
        ende1 = m;
        ende2 = rechtesEnde(m);
    }
    return true;
}
