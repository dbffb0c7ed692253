#pragma once
// The file panel's block of the settings file ("Dat_Anf" .. "Dat_End") and
// the rules of its recent-project list, without the panel: the panel copies
// these values into its controls and the globals.

#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

class Dict;

// One row of the recent-project list.
struct LtzZeile
{
    QString Ordner; // ends with a separator; inside the program's tree without its drive
    QString Name;   // without the project extension
    bool operator==(const LtzZeile &) const = default;
};

// The list keeps this many rows and takes one more on top.
inline constexpr int32_t LtzMaxZeilen = 30;

struct DateiBlockWerte
{
    int32_t Col1Width = 0; // "D_CWi" as stored; the list clamps it
    QString PfadImport;    // "D_IPf"
    QString PfadProjekt;   // "D_PPf"
    int32_t MRa = 5000;    // "D_MRa"
    int32_t FRa = 100;     // "D_FRa"
    int32_t SPo = 0;       // "D_SPo", 0..7
    int32_t IAl = 50;      // "D_IAl"
    int32_t ImportSicherung = 0; // "D_ImS"
    std::vector<LtzZeile> Zeilen;
    bool OrdnerGelesen = false; // the folders and rows were read (not a file of the other platform's build)
    bool Geaendert = false;     // rows dropped or the project folder replaced: the settings need writing
};

// Tells whether a file (ordner false) or folder exists at a complete path.
using DateiPruefung = std::function<bool(const QString &pfad, bool ordner)>;
// The panel's check: on the disk.
bool PlatteVorhanden(const QString &pfad, bool ordner);

// Reads the block. A file of the other platform's build gives the numbers
// only. Rows whose project file is missing are dropped; with the import
// safeguard set, so is the first existing one (the project of an import that
// was cut off).
DateiBlockWerte DateiBlockLesen(const Dict &d, bool andereBauart, const DateiPruefung &vorhanden);
// Writes the block in its order; Col1Width as the list's getter gives it.
void DateiBlockSchreiben(Dict &d, const DateiBlockWerte &w);
// The block's values kept outside the panel: the folders PfadImport and
// PfadProjekt and the import settings of Einst, taken into w ...
void DateiBlockGlobaleLesen(DateiBlockWerte &w);
// ... and set from w; the folders only when they were read.
void DateiBlockGlobaleSetzen(const DateiBlockWerte &w);

// A folder as the list stores it: inside the program's own tree without its drive.
QString LtzOrdner(const QString &ordner);
// A name as the list stores it: without ".Norlu" or ".NU5" ("Teil.v2" stays).
QString LtzName(const QString &name);
// Enters the row on top: rows beyond the 30 kept go first, then an equal row
// (letter case ignored).
void LtzEinsortieren(std::vector<LtzZeile> &zeilen, const LtzZeile &z);

// The list's column widths as text: w "%," 101 - w "%".
QString Col1WidthText(int32_t w);
// The first column's width read from that text, clamped to 25..75.
int32_t Col1WidthAusText(const QString &breiten);
