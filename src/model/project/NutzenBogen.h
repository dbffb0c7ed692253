#pragma once
// The copies of the project on the material sheet: the grid that holds one
// copy per column and row, the layout pass that places them from NutzEinteil
// and the project's sheet and margins, their milling order, and their block
// of the project file. The copies page only shows what this computes; the
// import, the fret-scale generator and the milling run use it without panels.
//
// The grid ClsNutzen holds every place row by row from the bottom left (index
// row x columns + column); the project's ClsNutz holds the same objects, only
// the free ones, in milling order. A layout that keeps both counts keeps every
// object with its lock and number; another count builds a new grid.

#include <QString>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ClassNutzen;
class Dict;
class Grafik;

class ClassNutzenBogen
{
public:
    std::shared_ptr<ClassNutzen> CAktNutzen;
    int32_t LetztAnzReihen = 0;  // the counts the grid was last built for
    int32_t LetztAnzSpalten = 0;
    int32_t AnzNutzProduz = 0;   // copies that will be milled
    std::vector<std::shared_ptr<ClassNutzen>> ClsNutzen;

    // Counts, sizes, places, turns, handles and off-sheet marks of every copy
    // from the record and AktPrj, then the order. The sheet grows on an axis
    // that holds no copy, and a neck's sheet is its one copy with the margins;
    // at most NutzMaxAnzahl copies are placed, with a message when a new grid
    // had to stop there. Marks nothing modified.
    void Auslegen();
    // AktPrj's ClsNutz: the free copies in the order of NutzReihenfolge, numbered from 1.
    void ReihenfolgeErmitteln();
    // Takes the copy at index into the order when it is free.
    void ReihenfolgeSetzen(int32_t index, int32_t &zahl);
    // The grid indexes the order visits, locked ones included.
    std::vector<int32_t> ReihenfolgeIndizes() const;

    // The copies block of the project dictionary, after "PrjDat_End".
    void DictErstellen(Dict &d) const;
    // Reads the block (missing keys: the reset values of AktPrj's size) and
    // builds the grid for the stored counts with the stored locks, so the next
    // layout keeps them while the sheet holds as many columns and rows.
    void DictAuslesen(const Dict &d);

    // One copy on a sheet of the project's size, no margins. The grid stays.
    void Loeschen();
    // Entering the copies page: the first copy becomes current; a project with
    // a special function has no corner rotation and no pairs.
    void Init();
};
inline ClassNutzenBogen NutzBogen;

// The layout pass of the copies page: Auslegen, the pages' fields and the
// sheet picture (through NutzPanels), then the project checks.
void NutzenDatenAnzeigen();
// NutzBogen.Loeschen(), for the hook of the project.
void NutzenLoeschen();
// True while the last layout placed a single copy.
bool EinfacherNutzen();
// Installs the project's copies hooks (file block, reset, layout pass, handle
// arrows). Start-up calls it once, before the first project is loaded.
void NutzenAnbinden();

// The handle arrows around a pixel point, in g's colour: vertical and horizontal double arrows.
void ZeichnePfeilVert(Grafik &g, int32_t x, int32_t y);
void ZeichnePfeilHoriz(Grafik &g, int32_t x, int32_t y);

// What the division page shows after a layout.
struct NutzEinteilWerte
{
    std::array<QString, 2> AnzColRow; // TextAnzColRow
    std::array<QString, 2> GesMat;    // TextGesMat
    std::array<QString, 2> Rand;      // TextRand
    std::array<QString, 2> RestRand;  // TextRestRand: the margin left over
    std::array<QString, 2> Abstand;   // TextAbstand: "---" with a single column or row
    std::array<bool, 2> AbstandEnabled{};
    QString AnzProduz;   // TextAnzProduz
    QString EckeDrehen;  // caption of ButEckeDrehen: "0°" .. "270°"
    bool GitHals = false; // guitar neck: counts and rotation off, material and margins read-only
};
NutzEinteilWerte NutzEinteilWerteBerechnen();
