#pragma once
// What the project model needs of the panels, the drawing and the two
// generators that are built elsewhere. Each hook is empty until its owner
// exists; an empty hook leaves its part out, so the model runs without panels.

#include "model/ClassMinMax.h"

#include <QString>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ClassPfad;
class ClassWkz;
class Grafik;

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

struct PrjPanelHaken
{
    // Drawing
    std::function<void()> ZeichnungAktualisieren;

    // Panels filled by the project and its objects
    std::function<void(const PrjAnzeigeWerte &)> PrjWerteAnzeigen;
    std::function<void()> ProjektDatenAnzeigen;   // project panel
    std::function<void()> NutzenDatenAnzeigen;    // copies panel
    std::function<void()> GrafikDatenAnzeigen;    // graphics panel
    std::function<void(bool)> SpezFktButAnzeigen; // main menu
    std::function<void()> TesteProjekt;           // project checks
    std::function<void(bool)> GrpDatenAnzeigen;   // group panel, current group
    std::function<void(bool)> PfadDatenAnzeigen;  // path data panel, current path
    std::function<void(bool)> PfadNrAnzeigen;     // main window's path browser, current path
    std::function<void(bool)> TextDatenAnzeigen;  // text panels, current text
    std::function<void(bool)> TextGrpEnable;      // text data and text tools panels
    std::function<void()> TextSortieren;          // text panel: texts of a tool in one run

    // Sorting page area list and group page group list: rows and selected row.
    std::function<void(int32_t zeilen, int32_t gewaehlt)> WkzBereichListe;
    std::function<void(const QStringList &namen, int32_t gewaehlt)> GruppenListe;

    // Copies panel: reset to a changed project, and its block of the project dictionary.
    std::function<void()> NutzenLoeschen;
    std::function<void()> NutzenDictErstellen;
    std::function<void()> NutzenDictAuslesen;

    // Fret-scale generator (groups 1 and 2)
    std::function<void()> MensurDatenAnzeigen;
    std::function<void(int32_t spf)> MensurDictErstellen;
    std::function<int32_t()> MensurDictAuslesen; // the group number its block holds
    std::function<std::shared_ptr<ClassWkz>()> MensurWkz;
    std::function<void(int32_t nr)> MensurWkzNr;
    std::function<void(bool selektiert)> MensurAnzeigenFraesbahnen;
    std::function<void(Grafik &g, int32_t dx, int32_t dy)> MensurNachZeichnen;
    // Its fret-slot paths; null or absent counts as none.
    std::function<const std::vector<std::shared_ptr<ClassPfad>> *()> MensurPfade;

    // Guitar-neck generator (group 3)
    std::function<void(bool)> GitHalsDatenAnzeigen;
    std::function<void()> GitHalsDictErstellen;
    std::function<void()> GitHalsDictAuslesen;
    std::function<std::shared_ptr<ClassWkz>()> GitHalsWkz;
    // Its contour, milling-path outline and milling-path boxes.
    std::function<void(ClassMinMax &kontur, ClassMinMax &frsPfad, ClassMinMax &frsBahn)> GitHalsDims;
    std::function<void(int32_t dx, int32_t dy, bool selektiert)> GitHalsZeichnen; // outlines and roughing lines
    std::function<void(int32_t dx, int32_t dy, bool selektiert)> GitHalsUmrisse;  // outlines only
};
inline PrjPanelHaken PrjPanels;

// The display record of the project drawing: which objects the last redraw of
// the edit page emphasised, and the sorting and text-picking state of the
// drawing panel. Everything 0 / false at start; nothing saves it.
struct AnzStruct
{
    int32_t SortWkzNr = 0;         // tool filter of sorting by clicking: -1 all, -2 a generator's area
    bool AktGrpMarkieren = false;  // group page: only the current group in colour
    bool PfadSort = false;         // sorting page: the current group in milling order
    int32_t SortNr = 0;            // number of the path placed next when sorting by clicking
    int32_t TextWahl = 0;          // text picked by the text functions, -1 none
    bool TextSort = false;         // texts with their milling order
    bool FrsBahnAlle = false;      // milling paths of every path, not only the current one
    bool HotSpot = false;          // start arrows and perforation marks of the current group
    bool AktTextMarkieren = false; // text page: text groups in colour, the current text framed
    bool AktPfadMarkieren = false; // the current path with a 3-pixel pen
    bool AlleGruppen = false;      // project page: every group in colour with milling paths
    bool Nullpunkt = false;        // the zero-point marker is drawn
};
inline AnzStruct Anz;

// The copies panel's drag arrows at a pixel position.
inline std::function<void(Grafik &g, int32_t px, int32_t py)> NutzenPfeilHoriz;
inline std::function<void(Grafik &g, int32_t px, int32_t py)> NutzenPfeilVert;

// How a path draws itself on the project drawing; the drawing view sets them.
// Without them the contour is the vertex polyline, the milling path the
// contour lines with their arcs, and no start mark is drawn.
class ClassPfad;
struct PfadZeichnenHaken
{
    std::function<void(const ClassPfad &)> AnzeigenPfad;
    std::function<void(const ClassPfad &)> AnzeigenFraesbahn;
    std::function<void(const ClassPfad &, bool)> AnzeigenHotSpot;
};
inline PfadZeichnenHaken PfadZeichnen;
