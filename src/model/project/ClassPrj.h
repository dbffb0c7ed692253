#pragma once
// The project: everything milled in one job. It owns the paths, groups, texts,
// copies and tool areas, the project box, the material sheet, the zero point and
// the guide lines. Paths, texts and areas belong to a group by number.

#include "model/ClassMinMax.h"
#include "model/PosStruct.h"

#include <QString>
#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ClassGruppe;
class ClassNutzen;
class ClassPfad;
class ClassText;
class ClassWkzBereich;

class ClassPrj
{
public:
    // A new project: group 0 (current), one all-zero copy, 100 mm by 50 mm, no
    // guide lines; a fresh current path outside the list.
    ClassPrj();

    ClassMinMax CDimFrsPfad;
    ClassMinMax CDimMat;
    int32_t PerforBreite = 0; // choice 0..6
    int32_t PerforTiefe = 0;
    std::array<std::array<int32_t, 5>, 2> HilfLin{}; // row 0 horizontal (Y), 1 vertical (X); < 0 not set
    PosStruct mNullpunktPos;
    int32_t NullpunktTyp = 0;
    std::array<int32_t, 2> MatPos{};
    int32_t HatSpezFkt = 0;
    std::vector<std::shared_ptr<ClassGruppe>> ClsGrp;
    QString DatumErstellt;
    std::vector<std::shared_ptr<ClassNutzen>> ClsNutz;
    std::array<int32_t, 2> EckePos{};
    std::array<int32_t, 2> GesMat{};
    int32_t ImportFormat = 0;
    // A drawing import whose colours still wait for their tools.
    bool ImportFarbenOffen() const { return ImportFormat == 1 || ImportFormat == 2; }
    std::vector<int32_t> ReihenfWkzText;
    std::vector<std::shared_ptr<ClassPfad>> ClsPfad;
    // A project without paths holds one empty entry (null) after WkzBereichErmitteln.
    std::vector<std::shared_ptr<ClassWkzBereich>> ClsWkzBereich;
    int32_t GroesseZ = 0;
    std::shared_ptr<ClassWkzBereich> CAktWB;
    std::vector<std::shared_ptr<ClassText>> ClsText;
    std::shared_ptr<ClassGruppe> CGrpMens;
    int32_t NullpMatNutz = 0;
    QString Beschreibung;
    int32_t RandTyp = 0;
    ClassMinMax CDimKontur;
    ClassMinMax CDimFrsBahn;
    int32_t NullpNutzNr = 0;

    int32_t LastGrp() const { return static_cast<int32_t>(ClsGrp.size()) - 1; }
    int32_t LastNutz() const { return static_cast<int32_t>(ClsNutz.size()) - 1; }
    int32_t LastPfad() const { return static_cast<int32_t>(ClsPfad.size()) - 1; }
    int32_t LastText() const { return static_cast<int32_t>(ClsText.size()) - 1; }
    int32_t LastBereich() const { return static_cast<int32_t>(ClsWkzBereich.size()) - 1; }
    // The plain setters are for a project being read or built.
    int32_t GroesseX() const { return CDimMat.Rechts; }
    void GroesseX(int32_t v) { CDimMat.Rechts = v; }
    int32_t GroesseY() const { return CDimMat.Oben; }
    void GroesseY(int32_t v) { CDimMat.Oben = v; }
    // Every step that resizes a project (its panel, a generator, an import, a
    // turn) goes through here: when the current project's size changes, the
    // project panel, the sheet with the checks and the drawing's fit follow
    // at once, whatever page shows.
    void GroesseSetzen(int32_t x, int32_t y);
    int32_t PrjGroesse(int32_t achse) const;
    int32_t MaxGroesse(int32_t achse) const;

    // Extents and transformations
    void MinMaxErmitteln();
    void SpiegelnDrehen(int32_t code);
    void Verschieben(int32_t dx, int32_t dy);

    // Lists
    std::shared_ptr<ClassPfad> AddPfad();
    std::shared_ptr<ClassGruppe> AddGruppe();
    void NummerierePfade();
    void NummeriereGruppen();
    // Deletes group n with its paths and texts and closes the numbering; the last
    // remaining group and a number outside the list are left alone.
    void LoescheGruppe(int32_t n);
    // The list work of LoescheGruppe alone, nothing shown or marked; false when
    // the group was left alone.
    bool GruppeEntfernen(int32_t n);
    // Removes the paths of group n; the lowest index removed, or 0.
    int32_t LoescheSpzFktPfade(int32_t n);

    void BerechneFraesBahnen(bool b);
    void RefreshTaschen();
    void Refresh();
    void DatenAenderung();
    void DatenAenderungMitWkz(bool b);

    // Tool areas
    void WkzBereichErmitteln();

    // Tools
    void WkzVerwendet();
    void WkzNrAendern(int32_t alt, int32_t neu);
    void DatenAnzeigen();

    // Texts
    std::shared_ptr<ClassText> AddText();
    void NummeriereTexte();
    void LoescheText(int32_t i);
    int32_t TextGruppeErmitteln(int32_t wkzNr) const;
    void TextGruppeNeu(ClassText &text);
    void TextAusGrpEntfernen(const ClassText &text);
    // Group g is a text group whose tool no text uses and that holds nothing
    // but its placeholder path, and not the project's last group.
    bool TextGruppeVerwaist(int32_t g) const;
    // The text takes tool wkzNr and joins that tool's text group; its old
    // tool's text group goes when it is left empty.
    void TextWkzSetzen(ClassText &text, int32_t wkzNr);
    int32_t ErsterTextVonWkz(int32_t wkzNr) const;
    void TextVorhanden() const;
    int32_t LetzterTextVonWkz(int32_t wkzNr) const;

    // Dictionary form in DictPrj
    void DictErstellen();
    void DictAuslesen();
    // Imports the project in DictPrj as one new group: 0 done, -1 a special-function
    // project, -2 a tool collides with one this project uses.
    int32_t DictGrpAuslesen(const QString &name);

    // Zero point
    PosStruct NullpunktPos();
    void NullpunktPos(PosStruct p);
    PosStruct NullpNutzPos(int32_t i);
    PosStruct NullpunktTeachPos();

    // Project checks (src/checks): the runner empties FehlerListe, runs the six
    // checks in order while each passes, and shows the outcome. A run started
    // inside a run is ignored. Each check is true when it found nothing.
    void TesteProjekt();
    bool Teste_Material();
    bool Teste_PfadWkz();
    bool Teste_PfadTiefe();
    bool Teste_PasstAufMat();
    bool Teste_PasstAufMaschine();
    bool Teste_Magazin();
};

inline std::shared_ptr<ClassPrj> AktPrj;
inline std::shared_ptr<ClassGruppe> AktGrp;
inline std::shared_ptr<ClassGruppe> &AktGruppe = AktGrp;
inline std::shared_ptr<ClassPfad> AktPfad;
inline std::shared_ptr<ClassText> AktText;

// Redraw switch: the notifications hold the redraw while they update.
inline bool ZeichnenFrei = true;

// The seven perforation width captions, indexed by PerforBreite.
QString PerfBreiteText(int32_t perforBreite);
// PerforBreite brought into 0..6.
int32_t PerfBreiteIndex(int32_t perforBreite);

// The project-wide values the project shows on the main window and its panels.
struct PrjAnzeigeWerte
{
    QString Titel;            // the main window's caption
    QString Beschreibung;     // the file panel's description, "~" as line breaks
    bool BearbSeiteImport = false; // the edit panel goes to entry and page 4
    QString PerforTiefe;      // the contour panel's depth field
    QString PerforBreite;     // the contour panel's width button caption
    bool TextButtons = false; // delete and convert of the text data panel
};
// The values DatenAnzeigen hands to the panels.
PrjAnzeigeWerte PrjAnzeigeWerteBerechnen(const ClassPrj &prj);

// The text's layout and milling boxes from its fields.
void TextFrsBahnBerechnen(ClassText &text);

// The current local date and time as projects record it ("Erstellt", "Geändert").
QString JetztText();

// The current group again from the project's list (group 0 when it is gone),
// moved on to the first ordinary group when it is a generator's group, and a
// current path of that group; then both are shown.
void AktGruppeSuchen();

// The current path shows its data on the path panels and its number in the
// main window's path browser; nothing without a current path.
void AktPfadDatenAnzeigen(bool zeigen);

// Mirrors or turns a text about the project (referenz 1) or the group's GrpPos.
class ClassGruppe;
void TextSpiegelnDrehen(ClassText &text, int32_t code, int32_t referenz, const ClassGruppe &grp);
