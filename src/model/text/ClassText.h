#pragma once
// An engraving text: one line set in a stroke font, with its size, style,
// rotation, placement, tool and machining data. Its layout (FrsPos, the two
// corners and three boxes) and its stroke paths are rebuilt from these fields
// on every change.

#include "model/ClassMinMax.h"
#include "model/PosStruct.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ClassFont;
class Grafik;
class ClassPfad;
class ClassWkz;
class Dict;

// One laid-out point: X, Y and its marker (0 inside a stroke, 1 end of a
// stroke, 2 end of the glyph's last stroke).
struct structPosTyp
{
    int32_t X = 0;
    int32_t Y = 0;
    int32_t Marker = 0;
    bool operator==(const structPosTyp &) const = default;
};

class ClassText
{
public:
    ClassText();

    // Tool number; a number outside the tool list takes tool 0.
    int32_t WkzNr() const { return mWkzNr; }
    void WkzNr(int32_t nr);
    // The own depth, or the tool's preset while the own depth is -1.
    int32_t WkzTiefe() const;
    void WkzTiefe(int32_t v) { mWkzTiefe = v; }
    // The depth in effect in millimetres with two decimals ("1.50").
    QString DatTiefe() const;
    int32_t TextNr() const { return mTextNr; }
    // Also renumbers the stroke paths.
    void TextNr(int32_t nr);
    QString FontName() const { return mFontName; }
    // Finds the font; an unknown name keeps the name but is set in "Standard".
    void FontName(const QString &name);
    // First and last vertex of the stroke paths: where milling the text starts and ends.
    PosStruct PosAnf() const;
    PosStruct PosEnd() const;
    // Cutter radius in effect: a graver's cut widens with the depth.
    int32_t WkzRadius() const;

    // The text record number n in the dictionary (DictPrj in the program).
    void DictErstellen(Dict &d, int32_t n) const;
    void DictErstellen(int32_t n) const; // into DictPrj
    // Reads record n; `mitte` is the default position, the centre of the
    // project being read (half its size, truncated).
    void DictAuslesen(const Dict &d, int32_t n, PosStruct mitte);
    // Record n of DictPrj; the default position is the centre of AktPrj.
    void DictAuslesen(int32_t n);

    // Layout and one engraving path per stroke, each with its milling path.
    // Stroke paths stay in the text's own list.
    void BerechneFrsBahn();
    // Hands the stroke paths to the current project as plain paths of a new
    // group, which becomes AktGrp. The caller deletes the text.
    void Aufloesen();
    // Mirrors or turns the text by changing only Pos, Gespiegelt and Winkel,
    // then recomputes. Reference 1: about the middle of the project of size
    // groesseX by groesseY (its size before a quarter turn swaps it); any
    // other reference: about the group's position grpPos.
    void SpiegelnDrehen(int32_t modus, int32_t referenz, PosStruct grpPos, int32_t groesseX, int32_t groesseY);
    // Moves the placement point and recomputes.
    void Verschieben(int32_t dx, int32_t dy);

    // The layout: FrsPos, PLiUn/PReOb and the three boxes from the fields.
    // Its only caller in the program is BerechneFrsBahn.
    void TextBerechnen();
    // Places one point of text coordinates with anchor offsets dx, dy.
    PosStruct PosDrehen(PosStruct p, int32_t dx, int32_t dy) const;

    // The placement part of mirroring and turning: Pos, Gespiegelt and Winkel
    // change by the mode (1 mirror horizontally, 2 vertically, 3 quarter turn
    // left, 4 right, 5 half turn) about the centre; with reference 1 the
    // quarter turns use the project size (before the project swaps it), with
    // any other reference they turn about the centre, as a group's paths do.
    void LageSpiegelnDrehen(int32_t modus, int32_t referenz, PosStruct mitte, int32_t groesseX, int32_t groesseY);

    // Drawing in the current view AktZeich; without a view nothing shows.
    // Whether the milled box overlaps the visible window.
    bool ImFenster() const;
    // The strokes, shifted by (dx, dy), in g's colour and pen.
    void NachZeichnen(Grafik &g, int32_t dx, int32_t dy) const;
    // The dashed black frame of the milled box.
    void ZeichneRahmen(Grafik &g) const;

    QString mTxt; // unused; the content is Txt
    std::shared_ptr<ClassFont> CFont;
    int32_t Winkel = 0; // quarter turns 0..3
    int32_t Hoehe = 4000;
    int32_t Kursiv = 0;
    PosStruct Pos;
    int32_t mWkzNr = 0;
    std::shared_ptr<ClassWkz> CWkz;
    int32_t mTextNr = 0;
    int32_t mWkzTiefe = -1;
    QString mFontName = "Standard";
    ClassMinMax CDimFrsBahn; // CDimKontur widened for the cutter
    PosStruct HotSpot;       // anchor: X -1 left, 0 centre, 1 right; Y -1 baseline, 0 middle, 1 top
    int32_t Fett = 0;
    int32_t FaktAbstand = 3; // letter spacing in tenths of Hoehe
    int32_t mFontNr = 0;     // unused; the font index is FontNr
    int32_t FaktBreite = 10; // width factor in tenths
    QString Txt;
    int32_t Gespiegelt = 0;
    std::vector<structPosTyp> FrsPos;
    std::array<PosStruct, 2> DimEcken{};
    int32_t WkzFrsPos = 0; // -1 inside, 0 on the stroke, 1 outside
    std::vector<std::shared_ptr<ClassPfad>> ClsPfad;
    int32_t WkzEilTiefe = 0;
    int32_t Gefuellt = 0;
    int32_t FontNr = -1;
    bool SortMerker = false;
    bool Sortiert = false;
    int32_t GrpNr = 0;
    PosStruct PLiUn; // text box corners, placed
    PosStruct PReOb;
    ClassMinMax CDimKontur;
    ClassMinMax CDimFrsPfad;
};
