/*
 * Builds the pocket of one path on an absolute raster. Berechnen clears all earlier results, takes
 * the pitch from the tool and the grid bounds from the box of the path's tool track, and copies
 * the path's raster (ClassMatrix, rebuilt only when PasstZu rejects it) into the pocket raster at
 * the offset between their origins. ErmittleInseln then clears or toggles the cells of other paths
 * lying inside this one, and BahnenBerechnen turns the remaining raster into tracks. Anzeigen
 * draws those tracks once they are in thousandths of a millimetre.
 */
#include "toolpath/ClassTasche.h"

#include "common/Meldung.h"
#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "drawing/ClassZeich.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "storage/EinstStruct.h"
#include "toolpath/ClassMatrix.h"
#include "toolpath/ListenZugriff.h"

namespace {

// A candidate's raster is made once and kept on the path, but only for as long
// as the path's contour and tool are the ones it was made from.
ClassMatrix &AktuelleMatrix(ClassPfad &pfad)
{
    // A fresh object replaces the pointer instead of being recalculated in place, so any other
    // holder of the old shared pointer keeps the old raster.
    if (!pfad.CMatrix || !pfad.CMatrix->PasstZu(pfad)) {
        pfad.CMatrix = std::make_shared<ClassMatrix>();
        pfad.CMatrix->Berechnen(pfad);
    }
    return *pfad.CMatrix;
}

// The counts are 64-bit because the estimate made when the grid bounds fail can exceed Int32.
void ZuGrossMelden(const ClassPfad &pfad, int64_t spalten, int64_t zeilen)
{
    const QString nr = QString::number(pfad.PfadNr);
    ProtokollZeile(QStringLiteral("Tasche Pfad %1: Raster %2 x %3 zu gross").arg(nr).arg(spalten).arg(zeilen));
    MeldungAnzeigen(SprachText(
        QStringLiteral("Die Tasche von Pfad %1 ist für das Raster des Werkzeugs zu groß (%2 x %3 Zellen). "
                       "Sie wird nicht berechnet.")
            .arg(nr)
            .arg(spalten)
            .arg(zeilen),
        QStringLiteral("The pocket of path %1 is too large for the raster of its tool (%2 x %3 cells). "
                       "It is not computed.")
            .arg(nr)
            .arg(spalten)
            .arg(zeilen)));
}

} // namespace

// A text's stroke path (IstSpezFkt 4) is found through TextNr, but that list is returned only if
// it holds this very path object; an out-of-range TextNr or a null text gives null.
const TaschePfadListe *InselKandidaten(const ClassPfad &tasche)
{
    if (!AktPrj)
        return nullptr;
    if (tasche.IstSpezFkt != 4)
        return &AktPrj->ClsPfad;
    const auto &texte = AktPrj->ClsText;
    if (tasche.TextNr < 0 || static_cast<size_t>(tasche.TextNr) >= texte.size() || !texte[static_cast<size_t>(tasche.TextNr)])
        return nullptr;
    // A text computes its pockets before it may be in the project: another
    // text's letters at that number must not become its islands.
    const auto &pfade = texte[static_cast<size_t>(tasche.TextNr)]->ClsPfad;
    for (const auto &p : pfade)
        if (p.get() == &tasche)
            return &pfade;
    return nullptr;
}

void ClassTasche::Berechnen()
{
    // Everything is cleared first, so each early return below leaves no tracks and an empty
    // raster.
    CFrsBahn.clear();
    TascheMatrix.Neu(0, 0);
    CPos.clear();
    PosX.clear();
    PosY.clear();
    MaxCol = MaxRow = ErsteCol = ErsteRow = 0;
    if (!CPT)
        return;
    ClassPfad &pfad = *CPT;
    WkzRad = pfad.WkzRadius();

    if (!ClassMatrix::RasterBerechnen(pfad, RasterX, RasterY)) {
        ProtokollZeile(QStringLiteral("Tasche Pfad %1: kein Raster").arg(pfad.PfadNr));
        return;
    }
    const ClassMinMax &box = Obj(pfad.CDimFrsBahn);
    // An inverted box means there is no tool track to rasterise.
    if (box.Rechts < box.Links || box.Oben < box.Unten)
        return;
    int32_t ersteCol = 0, maxCol = 0, ersteRow = 0, maxRow = 0;
    // Seven cells of margin on each side. If the bounds fail, the estimate below adds 15: 7 + 7
    // margin cells plus the far grid line.
    const bool grenzenOk = RasterGrenzen(box.Links, box.Rechts, RasterX, 7, false, ersteCol, maxCol) &&
                           RasterGrenzen(box.Unten, box.Oben, RasterY, 7, false, ersteRow, maxRow);
    // The product is taken in 64 bits so that two large counts cannot overflow before the limit
    // check.
    if (!grenzenOk || (static_cast<int64_t>(maxCol) + 1) * (static_cast<int64_t>(maxRow) + 1) > MaxRasterZellen) {
        const int64_t spalten =
            grenzenOk ? maxCol + 1 : (static_cast<int64_t>(box.Rechts) - box.Links) / RasterX + 15;
        const int64_t zeilen = grenzenOk ? maxRow + 1 : (static_cast<int64_t>(box.Oben) - box.Unten) / RasterY + 15;
        ZuGrossMelden(pfad, spalten, zeilen);
        return;
    }
    ErsteCol = ersteCol;
    MaxCol = maxCol;
    ErsteRow = ersteRow;
    MaxRow = maxRow;
    TascheMatrix.Neu(MaxCol, MaxRow);
    CPos.assign(static_cast<size_t>(MaxRow) + 1, ClassTaschePos{});
    PosX.resize(static_cast<size_t>(MaxCol) + 1);
    // PosX and PosY hold the absolute coordinate of each column and row, since both grids start at
    // X = 0, Y = 0.
    for (int32_t c = 0; c <= MaxCol; ++c)
        PosX[static_cast<size_t>(c)] = (ErsteCol + c) * RasterX;
    PosY.resize(static_cast<size_t>(MaxRow) + 1);
    for (int32_t r = 0; r <= MaxRow; ++r)
        PosY[static_cast<size_t>(r)] = (ErsteRow + r) * RasterY;

    const ClassMatrix &m = AktuelleMatrix(pfad);
    const bool vertieft = pfad.Tasche == 4;
    // Because both grids are absolute, cells line up when the pitches match. For example,
    // m.ErsteRow -3 and ErsteRow -5 give dRow 2, so row 0 of the path raster lands on pocket row
    // 2.
    const int32_t dRow = m.ErsteRow - ErsteRow;
    const int32_t dCol = m.ErsteCol - ErsteCol;
    // With different pitches nothing is copied, and the raster stays as Neu left it.
    const bool gleichesRaster = m.RasterX == RasterX && m.RasterY == RasterY;
    if (gleichesRaster) {
        for (int32_t r = 0; r <= m.MaxRow; ++r)
            for (int32_t c = 0; c <= m.MaxCol; ++c) {
                if (!TascheMatrix.Enthaelt(c + dCol, r + dRow))
                    continue;
                auto &t = TascheMatrix(c + dCol, r + dRow);
                // Mode 4 keeps only open versus blocked from the contour, so that islands can
                // toggle open cells later; the other modes copy the whole cell.
                if (vertieft)
                    t.Wert = m.PfadMatrix(c, r).Wert == ZelleOffen ? ZelleOffen : ZelleGesperrt;
                else
                    t = m.PfadMatrix(c, r);
            }
    }

    // Mode 1 does no island search.
    if (pfad.Tasche >= 2)
        ErmittleInseln();

    if (vertieft && gleichesRaster) {
        // Only what lies inside the contour and inside an odd number of islands stays open.
        for (int32_t r = 0; r <= m.MaxRow; ++r)
            for (int32_t c = 0; c <= m.MaxCol; ++c) {
                if (!TascheMatrix.Enthaelt(c + dCol, r + dRow))
                    continue;
                auto &t = TascheMatrix(c + dCol, r + dRow);
                // A cell that is inside the contour and still empty or open is toggled. Any other
                // cell, whether outside the contour or holding another value, becomes empty.
                if (m.PfadMatrix(c, r).Wert == ZelleOffen && (t.Wert == ZelleLeer || t.Wert == ZelleOffen))
                    t.Wert ^= 1;
                else
                    t.Wert = ZelleLeer;
            }
    }

    // Tool type 6 selects laser strokes instead of milling meanders.
    BahnenBerechnen(pfad.GetWkzTyp() == 6);
}

void ClassTasche::BahnenBerechnen(bool laser)
{
    // The tracks are cleared again because this method also runs on its own, on the raster as it
    // stands. The laser strokes get no joining or reordering.
    CFrsBahn.clear();
    if (laser) {
        MatrixLaserBahn();
    } else {
        MatrixFrsBahn();
        FrsbahnOptimPunkte();
        FrsbahnOptimVert();
        FrsbahnOptimParallel();
        FrsbahnOptimReihenfolge();
    }
    KonvertMatrixpos2mm();
}

void ClassTasche::ErmittleInseln()
{
    // The path's raster must already exist; Berechnen makes it through AktuelleMatrix before
    // calling this.
    if (!CPT || !CPT->CMatrix)
        return;
    const TaschePfadListe *kandidaten = InselKandidaten(*CPT);
    if (!kandidaten)
        return;
    const ClassMatrix &p = *CPT->CMatrix;
    const int32_t modus = CPT->Tasche;

    for (const auto &kp : *kandidaten) {
        if (!kp || kp.get() == CPT || !kp->KoennteInselSein(*CPT))
            continue;
        // A candidate's raster is built or refreshed on demand and then stays cached on that path.
        const ClassMatrix &m = AktuelleMatrix(*kp);
        // Cells compare one to one only on the same grid (a graver's radius
        // also follows the rapid depth, which the island rule does not compare).
        if (m.RasterX != p.RasterX || m.RasterY != p.RasterY)
            continue;

        // Containment is checked in the path raster's own coordinates. Every open cell of the
        // candidate must land inside that raster on a cell that is not empty, and a single miss
        // rejects the candidate.
        int32_t dr = m.ErsteRow - p.ErsteRow;
        int32_t dc = m.ErsteCol - p.ErsteCol;
        bool drinnen = true;
        for (int32_t r = 0; r <= m.MaxRow && drinnen; ++r)
            for (int32_t c = 0; c <= m.MaxCol; ++c) {
                if (m.PfadMatrix(c, r).Wert != ZelleOffen)
                    continue;
                if (!p.PfadMatrix.Enthaelt(c + dc, r + dr) || p.PfadMatrix(c + dc, r + dr).Wert == ZelleLeer) {
                    drinnen = false;
                    break;
                }
            }
        if (!drinnen)
            continue;

        // The offsets are recomputed against the pocket grid, which has its own margin.
        dr = m.ErsteRow - ErsteRow;
        dc = m.ErsteCol - ErsteCol;
        for (int32_t r = 0; r <= m.MaxRow; ++r)
            for (int32_t c = 0; c <= m.MaxCol; ++c) {
                if (m.PfadMatrix(c, r).Wert != ZelleOffen || !TascheMatrix.Enthaelt(c + dc, r + dr))
                    continue;
                auto &s = TascheMatrix(c + dc, r + dr).Wert;
                // Mode 2 empties the island's cells. Modes 3 and 4 toggle them, so a cell inside
                // two nested islands returns to its earlier state.
                if (modus == 2)
                    s = ZelleLeer;
                else if (modus == 3 || modus == 4)
                    s ^= 1;
            }
    }
}

void ClassTasche::Anzeigen() const
{
    // Nothing is drawn without a view, a graphics target or an owning path.
    if (!AktZeich || !Gr || !CPT)
        return;
    const PosGCodeStruct *ende = nullptr;
    for (const auto &bp : CFrsBahn) {
        // Empty tracks are skipped and leave ende unchanged, so the dotted link spans over them.
        if (!bp || bp->PosMM.empty())
            continue;
        const auto &pos = bp->PosMM;
        // With TaA 2, a link is drawn from the previous track's last point to this track's first
        // point.
        if (Einst.TaA == 2 && ende) {
            Gr->SetDrawingColor(0x000000);
            Gr->SetLineDash({1, 4});
            AktZeich->Z_LiniePos(pos.front().X, pos.front().Y, ende->X, ende->Y);
            Gr->SetLineDash({});
        }
        Gr->SetDrawingColor(0xC0C0C0);
        for (size_t i = 1; i < pos.size(); ++i)
            AktZeich->Z_LiniePos(pos[i - 1].X, pos[i - 1].Y, pos[i].X, pos[i].Y);
        ende = &pos.back();
    }
}

// Both helpers only forward to ClassMatrix, which makes the raster.
int32_t ClassTasche::SchnittLinieX(const ClassLinie &linie, int32_t y)
{
    return ClassMatrix::SchnittLinieX(linie, y);
}

bool ClassTasche::BeruehrtLinie(int32_t v, int32_t a, int32_t b)
{
    return ClassMatrix::BeruehrtLinie(v, a, b);
}
