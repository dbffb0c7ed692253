#pragma once
// The colour-to-tool table of the import: which tool the user last gave each
// import colour, per import format (1 DXF, 2 HPGL). It outlives projects and
// is kept in the settings block "Imp_Anf" .. "Imp_End". Also the colour list
// the colour-to-tool panel shows, and the applying of the colours' tools.

#include <QString>
#include <cstdint>
#include <vector>

struct FarbTabStruct
{
    int32_t ITy = 0; // import format of the entry: 1 DXF, 2 HPGL
    int32_t FNr = 0; // colour number, the paths' ImpFarbNr
    int32_t WNr = 0; // tool number 0..50
    bool operator==(const FarbTabStruct &) const = default;
};

// Entries in the order they were made; a lookup takes the first match.
inline std::vector<FarbTabStruct> ImpFarbTab;

// Index of the entry for the current project's ImportFormat and the colour, or -1.
int32_t FarbeSuchen(int32_t farbNr);
// The colour's tool; 0 (no tool) when it has no entry.
int32_t GetFarbWkz(int32_t farbNr);
void SetFarbWkz(int32_t farbNr, int32_t wkzNr);

// The settings block, written into and read from DictEinst.
void FarbTabDictErstellen();
void FarbTabDictAuslesen();
// Makes the settings file write and read the table as its block "Imp_Anf".
void FarbTabAnbinden();

// One row of the colour list: a colour that paths of the project still carry.
struct ImpFarbZeile
{
    int32_t Farbe = 0;
    QString WkzName; // display name of the colour's tool
    bool operator==(const ImpFarbZeile &) const = default;
};
// The colours the current project's paths carry (0 or more), ascending, each
// once, with their tools.
std::vector<ImpFarbZeile> ImpFarbListeBerechnen();

// Gives every path of each listed colour that colour's tool, clears its
// colour mark, turns saw paths into the machine's allowed saw direction and
// recomputes its milling path.
void ImpFarbenAnwenden(const std::vector<int32_t> &farben);

// Every path of the colour takes the tool (the marks stay until applied).
void FarbePfadenGeben(int32_t farbNr, int32_t wkzNr);

// How the colour-to-tool panel draws a path: colour 0xRRGGBB and pen width.
struct ImpStift
{
    uint32_t Farbe = 0;
    int32_t Breite = 1;
    bool operator==(const ImpStift &) const = default;
};
class ClassPfad;
ImpStift ImpPfadStift(const ClassPfad &pfad, int32_t aktFarbNr);
