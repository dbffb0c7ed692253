#pragma once
// The pocket of one path: its inside laid out on a raster whose pitch follows
// from the tool (or the laser's point size), islands left standing or cleared by
// the pocket mode, and the tracks that clear it, joined and ordered, in raster
// cells and in thousandths of a millimetre. The path keeps it in CTasche.
//
// Pocket modes (Tasche of the path): 1 all of the inside, 2 islands stay
// standing, 3 nested islands alternate, 4 only the islands are cleared,
// 5 cleared like 1.

#include "model/PosStruct.h"
#include "toolpath/ClassTascheFrsBahn.h"
#include "toolpath/ClassTaschePos.h"
#include "toolpath/TascheMatrixStruct.h"

#include <cstdint>
#include <memory>
#include <vector>

class ClassLinie;
class ClassPfad;

class ClassTasche
{
public:
    ClassPfad *CPT = nullptr; // the path that owns this pocket
    std::vector<ClassTaschePos> CPos;
    int32_t RasterY = 0;
    int32_t MaxRow = 0;
    int32_t MaxCol = 0;
    int32_t ErsteRow = 0;
    std::vector<std::shared_ptr<ClassTascheFrsBahn>> CFrsBahn; // in milling order after Berechnen
    TascheRaster TascheMatrix;
    std::vector<int32_t> PosX;
    std::vector<int32_t> PosY;
    int32_t ErsteCol = 0;
    std::vector<int8_t> PfadMatrix{0};
    int32_t WkzRad = 0;
    int32_t RasterX = 0;

    // Builds the raster of CPT and its tracks. A pitch below 1 um or a raster
    // beyond MaxRasterZellen leaves no tracks; the second is reported.
    void Berechnen();
    // Draws the tracks into the current view: light grey, with dotted black links
    // from track to track when the settings ask for the order.
    void Anzeigen() const;
    // The tracks of the raster as it stands, joined, ordered and in um; a
    // cutter's meander empties the raster.
    void BahnenBerechnen(bool laser);

    // Meander tracks of a milling pocket; they empty the cells they take.
    void MatrixFrsBahn();
    bool MatrixSucheStartPos(int32_t &col, int32_t &row) const;
    int32_t MatrixSucheReihenEnde(int32_t col, int32_t row, int32_t richtung) const;
    // The first open cell from col on in the direction, -1 past the edge.
    int32_t MatrixSucheReihenAnfang(int32_t col, int32_t row, int32_t richtung) const;
    void MatrixReiheEntfernen(int32_t col, int32_t row);
    // The kind 0..14 of the link from the run end col of row to row + schritt.
    int32_t MatrixAnschluss(int32_t col, int32_t row, int32_t richtung, int32_t schritt) const;

    // One stroke per row segment, top row first, alternating direction.
    void MatrixLaserBahn();
    // The segment of the row nearest to col, entered at its end nearer to col.
    bool MxLasSucheNaechstSeg(int32_t col, int32_t row, int32_t &ende1, int32_t &ende2) const;

    void ErmittleInseln();

    void FrsbahnOptimPunkte();
    void FrsbahnOptimVert();
    void FrsbahnOptimParallel();
    void FrsbahnOptimReihenfolge();
    static int32_t AbstandTaschePos(const PosStruct &a, const PosStruct &b);
    void KonvertMatrixpos2mm();

    static int32_t SchnittLinieX(const ClassLinie &linie, int32_t y);
    static bool BeruehrtLinie(int32_t v, int32_t a, int32_t b);

private:
    int32_t Zelle(int32_t c, int32_t r) const { return TascheMatrix.Wert(c, r); }
    bool SucheStartAb(int32_t abRow, int32_t &col, int32_t &row) const;
};

// The paths among which a pocket looks for its islands: the current project's
// paths, or for a stroke path of a text the paths of that text. Null when there
// is no project, or the text is not (or no longer) the one holding the path.
using TaschePfadListe = std::vector<std::shared_ptr<ClassPfad>>;
const TaschePfadListe *InselKandidaten(const ClassPfad &tasche);
