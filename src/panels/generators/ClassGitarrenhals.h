#pragma once
// The guitar-neck generator without its page: the neck job of the current
// project (two cross-section profiles, one for each end of the neck, and the
// neck's dimensions), the profiles resampled and blended into cross-sections,
// the roughing and finishing passes of the neck path, the neck block of the
// project file, the conversion of a project of two profile paths into a neck
// job, and the neck drawn in every view. One instance lives for the whole run
// (GenGitHals).
//
// Lengths are thousandths of a millimetre. On the blank X runs along the
// neck, Y across it, Z up; a profile is drawn in its own plane, X across the
// neck and Y the height. Profile 0 stands at the left end (X = RandLinks),
// profile 1 at the right end.

#include "model/ClassMinMax.h"
#include "model/PosStruct.h"

#include <QString>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ClassFrsCode;
class ClassPfad;
class ClassWkz;

// What the neck page shows after a refresh; each field names its control.
struct GitHalsAnzeigeWerte
{
    QString WkzCaption;             // ButWkzAuswahl
    int32_t Parallel = 0;           // OptParallel member switched on
    bool Zentrieren1 = false;       // ButZentrieren 1 enabled
    QString Vorschub;               // ButVorschub
    QString GesLaenge, HalsBreite, HalsLaenge, RandLinks, RandRechts, HalsHoehe, UnterlageHoehe; // Text...
    QString Aufloesung, SchlichtenYZ, Abstechen;                                                 // Text...
    std::array<QString, 2> KonturHoehe, KonturBreite; // LabKonturHoehe, LabKonturBreite
    std::array<QString, 2> Abstand, RestAbstand;      // TextAbstand, LabAbstand
    bool Abstand1NurLesen = true;                     // TextAbstand 1 read-only
};

class ClassGitarrenhals
{
public:
    // The job a new neck starts with: two empty profiles, resolution 1 mm,
    // finishing at full feed.
    ClassGitarrenhals();

    // The neck job (stored with the project)
    int32_t MaxKonturHoehe = 0;
    int32_t MaxKonturBreite = 0;
    std::array<int32_t, 2> Abstand{}; // Y of profile i's first point on the blank
    int32_t HalsHoehe = 0;
    int32_t RandLinks = 0;
    int32_t UnterlageHoehe = 0;
    int32_t Parallel = 0; // 0 profile 1 centred on profile 0, 1 both placed freely
    int32_t Aufloesung = 1000;
    int32_t VorschSchlichten = 100; // percent; shown and stored, the passes carry no feed
    std::array<int32_t, 2> KonturHoehe{};
    std::array<int32_t, 2> KonturBreite{};
    int32_t MaxBreitePfad = 0; // the end the dimension sketch draws wider
    int32_t MaxHoehePfad = 0;  // and higher
    std::array<std::shared_ptr<ClassPfad>, 2> CPO;
    int32_t AnzeigeSchliSchr = 0;   // the views show 0 finishing, 1 roughing
    int32_t AnzeigeLinksRechts = 0; // the cross-section view shows end 0 or 1
    int32_t HalsLaenge = 0;
    int32_t RandRechts = 0;

    // Derived
    bool GHok = false; // the neck's box lies on the material
    int32_t Rad = 0;
    int32_t MindRandY = 0;
    // Samples Pos[s][p][k]: s 0 the finishing line, 1 the roughing line; p the
    // profile; k 0 .. AnzPos. X across the neck, Y the height of the cutter centre.
    std::array<std::array<std::vector<Pos3dStruct>, 2>, 2> Pos;
    int32_t AnzPos = 0;
    // Cross-sections QPos[q][j], q 0 .. AnzQuer at X = QPosX[q]; j 0 .. AnzQuerPos.
    std::vector<std::vector<Pos3dStruct>> QPos;
    std::vector<int32_t> QPosX;
    int32_t AnzQuer = 0;
    int32_t AnzQuerPos = 0;
    int32_t AnzAbstech = 0;
    int32_t StartPfad = 0;
    std::shared_ptr<ClassFrsCode> CFrsDat;
    std::shared_ptr<ClassPfad> CPGH; // the project's neck path
    ClassMinMax CDimKontur;
    ClassMinMax CDimFrsPfad;
    ClassMinMax CDimFrsBahn;
    std::shared_ptr<ClassWkz> CWkz;
    std::array<QString, 2> TxtSchliSchr;
    std::array<QString, 2> TxtLinksRechts;
    // Whether the last refresh computed a neck the passes and views can use.
    bool Gueltig = false;

    int32_t WkzNr() const { return mWkzNr; }
    // Takes the tool, its radius and the borders across the neck. A number
    // outside the tool list takes tool 0.
    void WkzNr(int32_t nr);
    // A tool choice: the neck, its path and its group take the tool.
    void WkzNrSetzen(int32_t nr);

    // The refresh: tool check, limits, model, neck path, panels, views.
    void DatenAnzeigen(bool neuZeichnen);
    void EinstellungAnzeigen();
    void SpracheEinstellen();
    void GroesseTesten();
    void MinMaxErmitteln();
    void PfadSuchen();
    // False (and no model) for a line without elements or a neck too large
    // or too fine to compute.
    bool KonturBerechnen();
    bool QuerschnitteBerechnen();

    // Moves
    void UI_DrvFrsBahnBerechnen();
    void UI_DrvFrsSchruppen();
    void UI_DrvFrsSchlichten();
    Pos3dStruct FrsPosSchlicht(int32_t art, int32_t ende, int32_t punkt) const;
    Pos3dStruct FrsPosSchrupp(float anteil, int32_t querschnitt, int32_t punkt) const;
    void FrsSchruppQuerschnitt(int32_t querschnitt, int32_t richtung, float anteil);

    // The neck block after the neck group's record.
    void DictErstellen() const;
    void DictAuslesen();

    // The current project's two open profile paths become the neck job. False
    // leaves the project and the generator as they were.
    bool PrjUmwandeln();
    void SeitenTauschen();
    void SpiegelnDrehen(int32_t modus);
    void VectorEintragen(ClassPfad &pfad, int32_t x, int32_t y) const;

    // Drawing: the whole views, and the neck into Gr through the current view.
    void AnzeigenNormal();
    void AnzeigenQuerschnitt();
    void AnzeigenUmrisse(int32_t ofsX, int32_t ofsY, bool eigeneFarbe) const;
    void AnzeigNormSchlicht(int32_t ofsX, int32_t ofsY, bool eigeneFarbe) const;
    void AnzeigNormSchrupp(int32_t ofsX, int32_t ofsY, bool eigeneFarbe) const;
    void WkzZeichnen(int32_t x, int32_t y) const;

    // The page (installed by Container_Gitarrenhals).
    std::function<void(const GitHalsAnzeigeWerte &)> Anzeigen;
    std::function<void(const QString &schliSchr, const QString &linksRechts)> Einstellung;
    std::function<void()> SkizzeNeu;      // the dimension sketch repaints
    std::function<void()> MatAnpassenNeu; // the material-fit sign repaints

private:
    int32_t mWkzNr = 0;
    bool mGemeldet = false; // the message of a neck too large was shown
};

// The one generator of the run; made by GitHalsAnbinden.
inline std::shared_ptr<ClassGitarrenhals> GenGitHals;

// Makes the generator and installs what the project, the milling run and the
// tool page call of it.
void GitHalsAnbinden();
