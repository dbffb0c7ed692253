#pragma once
// One path of a job: a contour drawn or imported, a stroke of an engraving text,
// or a path of a generator. It holds its vertices, its tool and the per-path
// overrides of the tool's presets (-1 = the tool's preset applies), the line,
// arc and circle lists the contour calculation builds, the pocket objects, the
// three move lists sent to the controller and three extent boxes.

#include "model/ClassMinMax.h"
#include "model/PosStruct.h"

#include <QString>
#include <cstdint>
#include <memory>
#include <vector>

class ClassBogen;
class ClassFrsCode;
class ClassGruppe;
class ClassKontKreis;
class ClassLinie;
class ClassMatrix;
class ClassTasche;
class ClassVector;
class ClassWkz;
class Dict;
struct PosGCodeStruct;

class ClassPfad
{
public:
    // Sets the construction defaults: empty boxes, empty move lists, tool 0,
    // six overrides at -1 (flush ends, full finishing and post-processing stay 0).
    ClassPfad();
    ~ClassPfad();

    int32_t PfadTyp = 0; // 0 open, 1 closed, 2 point
    int32_t mWkzNr = 0;
    ClassMinMax CDimFrsBahn; // milling path including the tool radius
    std::vector<std::shared_ptr<ClassVector>> CVec;
    int32_t mWkzTiefe = 0;
    int32_t mWkzAbstechen = 0;
    int32_t mWkzSchlichtXY = 0;
    int32_t mWkzSchlichtZ = 0;
    int32_t WkzEilTiefe = 0; // the path's own rapid depth, no preset
    int32_t Tasche = 0;
    int32_t WkzVorschubProz = 0;
    int32_t WkzFrsPos = 0; // 0 on the contour, 1 / -1 the two sides along the travel
    int32_t PfadNr = 0;
    int32_t mWkzEckeAbrunden = 0;
    int32_t mWkzEckeInnen = 0;
    std::vector<std::shared_ptr<ClassLinie>> CLin;
    std::vector<std::shared_ptr<ClassLinie>> CFB1;
    std::vector<std::shared_ptr<ClassLinie>> CFB2;
    std::vector<std::shared_ptr<ClassLinie>> CKont1;
    std::vector<std::shared_ptr<ClassLinie>> CKont2;
    std::vector<std::shared_ptr<ClassKontKreis>> ClsKontKreis;
    std::vector<std::shared_ptr<ClassBogen>> ClsKontBogen;
    std::vector<std::shared_ptr<ClassLinie>> ClsKontLinie;
    int32_t FrsPos_InnenAussen = 0;
    int32_t FrsRichtung = 0;
    int32_t mWkzBuendig = 0;
    int32_t ImpFarbNr = 0;
    std::shared_ptr<ClassTasche> CTasche;
    int32_t IstKeineInsel = 0;
    std::shared_ptr<ClassMatrix> CMatrix;
    std::shared_ptr<ClassFrsCode> ClsFrsBahnTasche;
    std::shared_ptr<ClassFrsCode> ClsFrsBahnSchrupp;
    std::shared_ptr<ClassFrsCode> ClsFrsBahnSchlicht;
    std::shared_ptr<ClassWkz> CWkz;
    int32_t IstSpezFkt = 0; // 0 plain, 1 fret row, 2 slot grid, 3 guitar neck, 4 text
    int32_t mWkzGanzSchlichtXY = 0;
    int32_t mWkzNachBearb = 0;
    int32_t mNachBearbRicht = 0;
    int32_t TextNr = 0;
    int32_t GrpNr = 0;
    int32_t WkzRueckzug = 0; // only for building the move lists
    int32_t LastLin = 0;
    std::vector<std::shared_ptr<ClassKontKreis>> ClsKontKreisZus;
    bool Merker = false;
    ClassMinMax CDimKontur;  // the vertices
    ClassMinMax CDimFrsPfad; // the milling path lines without the tool radius
    std::vector<std::shared_ptr<ClassLinie>> ClsKontLinieZus;

    // Machining data: each reads the path's own value, or the tool's preset while it is -1.
    int32_t WkzNr() const { return mWkzNr; }
    // Also takes the tool-list entry as CWkz; a number outside the list takes tool 0.
    void WkzNr(int32_t nr);
    int32_t WkzTiefe() const;
    void WkzTiefe(int32_t v) { mWkzTiefe = v; }
    int32_t WkzAbstechen() const;
    void WkzAbstechen(int32_t v) { mWkzAbstechen = v; }
    // 0 for a path milled on the contour.
    int32_t WkzSchlichtXY() const;
    void WkzSchlichtXY(int32_t v) { mWkzSchlichtXY = v; }
    int32_t WkzSchlichtZ() const;
    void WkzSchlichtZ(int32_t v) { mWkzSchlichtZ = v; }
    int32_t WkzEckeAbrunden() const;
    void WkzEckeAbrunden(int32_t v) { mWkzEckeAbrunden = v; }
    // An own value reads 1 for on; the preset as the tool holds it.
    int32_t WkzEckeInnen() const;
    void WkzEckeInnen(int32_t v) { mWkzEckeInnen = v; }
    int32_t WkzBuendig() const;
    void WkzBuendig(int32_t v) { mWkzBuendig = v; }
    int32_t WkzGanzSchlichtXY() const;
    void WkzGanzSchlichtXY(int32_t v) { mWkzGanzSchlichtXY = v; }
    int32_t WkzNachBearb() const; // code 0..4
    int32_t WkzNachBearbTyp() const;   // 0 none, 1 finishing, 2 cut-off
    bool WkzNachBearbRicht() const;    // true: forwards
    int32_t WkzRadius() const;         // a graver's radius grows with the cutting depth
    int32_t GetWkzTyp() const;
    int32_t LastVec() const { return static_cast<int32_t>(CVec.size()) - 1; }
    int32_t TascheInt() const { return Tasche; }

    // Display texts of the path data and contour panels.
    QString DatTiefe() const;
    QString DatAbstechen() const;
    QString DatSchlichtXY() const;
    QString DatSchlichtZ() const;
    QString DatEckeAbrunden() const;
    QString DatEckeInnen() const;
    QString DatEilTiefe() const;
    QString DatNachBearb() const;
    // The path's data on the path panels and the main window's path label
    // (PfadAnzeige.cpp). aktuell false previews a path other than the current
    // one in red, and does nothing when that path was the one shown last
    // unless immer asks for it.
    void DatenAnzeigen(bool aktuell, bool immer) const;
    void DatenAnzeigen(bool aktuell) const { DatenAnzeigen(aktuell, aktuell); }

    // Reverses the vertex order; the milled side stays the same.
    void DrehePfad();
    // Moves vertices and boxes; the pocket objects are dropped.
    void Verschieben(int32_t dx, int32_t dy);
    // Builds CLin from the vertices and derives PfadTyp and FrsRichtung.
    void Init();
    // Takes the tool and hands all nine overrides back to its presets.
    void WkzUebernehmen(int32_t nr);
    void AddKreis(int32_t x, int32_t y, int32_t radius);
    void AddKreisZus(int32_t x, int32_t y, int32_t radius);
    void AddLinieZus(int32_t x1, int32_t y1, int32_t x2, int32_t y2);

    // Whether the path's box overlaps the current view's window: the contour box
    // for a path without a milling tool, else the milling path box.
    bool ImFenster() const;

    // The path's record in the project dictionary DictPrj; vertices only when asked for.
    void DictErstellen(const QString &prefix, bool mitVec) const;
    void DictAuslesen(const QString &prefix);
    // The same record in another dictionary.
    void DictErstellen(Dict &d, const QString &prefix, bool mitVec) const;
    void DictAuslesen(const Dict &d, const QString &prefix);

    // Contour tool-path calculation
    void BerechneFrsBahn();
    void MinMaxKonturErmitteln();
    void AddEinstiche(const decltype(CFB1) &linien, int32_t radius);
    void BerechneBuendig();
    void BerechneFrsPosAuf();
    void BerechneInnenKont(int32_t a, int32_t b);
    void BerechneFrsPosLiRe();
    void BerechneEckeAussen(int32_t a, int32_t b);
    void BerechneEckeInnen(int32_t a, int32_t b, int32_t c);
    void BerechneEckeInnenSchrup(int32_t a, int32_t b, int32_t c);
    void AbstechTabBerechnen();
    // perforWeg: the tab length, perforTiefe: the project's tab depth.
    void KonvFrsb2Pos(int32_t modus, std::vector<PosGCodeStruct> &liste, bool perfor,
                      int32_t perforWeg, int32_t perforTiefe);
    // The same with the tab length and depth of the current project's perforation.
    void KonvFrsb2Pos(int32_t modus, std::vector<PosGCodeStruct> &liste, bool perfor);
    // Mirrors or turns the vertices: referenz 1 about the current project, any
    // other value about the group's GrpPos (without a group nothing changes).
    void SpiegelnDrehen(int32_t code, int32_t referenz, const ClassGruppe *grp);
    bool PerfRestWegBerechnen(ClassLinie &linie, int32_t &rest, PosGCodeStruct &eintrag);
    PosStruct SollPos(int32_t linie, int32_t unbenutzt, int32_t vec, int32_t abstand);
    void AnzeigenPerfor();
    QString SaegeTest();
    void CopyNach(ClassPfad &ziel, bool nurDaten);
    void FangeNaechsterVec(int32_t x, int32_t y);
    void StartPosVerschieben(int32_t k);
    void AufloesungReduzieren(int32_t abstand);
    void LinienTeilen();
    bool KoennteInselSein(const ClassPfad &tasche) const;

    // Drawing (drawing/), into Gr through AktZeich
    // The contour in Gr's colour and pen, then the additional circles red and
    // lines light green; leaves light green set. A text stroke draws nothing.
    void AnzeigenPfad() const;
    // The start arrow, 13 px whatever the zoom: black, or silver when silber.
    void AnzeigenHotSpot(bool silber) const;
    // The milling path and the pocket in their fixed colours.
    void AnzeigenFraesbahn() const;

    // Pocket clearing
    // Builds the raster and the clearing tracks of the pocket (Tasche > 0) into
    // CMatrix and CTasche, or drops them; the contour must be computed first.
    void BerechneTascheFraesbahn();

    // Move lists
    // Refills the three move lists from the milling geometry, pass by pass.
    void UI_DrvFrsBahnBerechnen();
    // One pass over punkte from depth a reached to depth b, into FrsCode.
    void UI_DrvFrsBahn(const std::vector<PosGCodeStruct> &punkte, int32_t a, int32_t b);
    // Plunge from height s to depth b along the start of punkte (ramp setting h).
    void UI_DrvEintauchen(const std::vector<PosGCodeStruct> &punkte, int32_t s, int32_t b, int32_t h);
    void UI_DrvLaserBahn(const std::vector<PosGCodeStruct> &punkte, int32_t a, int32_t b);
    // Rapid to (x, y) without Z, into FrsCode.
    void FraesenAnfang(int32_t x, int32_t y);

private:
    // The tool list's entry for mWkzNr (CWkz when the number is not in the list).
    const ClassWkz *ListenWkz() const;
};
