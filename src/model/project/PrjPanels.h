#pragma once
// What the project model needs of the panels, the drawing and the two
// generators that are built elsewhere.

#include "common/UiRuf.h"

#include <QStringList>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ClassGruppe;
class ClassMinMax;
class ClassPfad;
class ClassWkz;
class Grafik;
struct PfadAnzeigeWerte;
struct PrjAnzeigeWerte;

struct PrjPanelHaken
{
    // Drawing: redraw; the edit view's window fitted to the project box.
    std::function<void()> ZeichnungAktualisieren;
    std::function<void()> ZoomProjekt;

    // Panels filled by the project and its objects
    std::function<void(const PrjAnzeigeWerte &)> PrjWerteAnzeigen;
    std::function<void()> ProjektDatenAnzeigen;   // project panel
    std::function<void()> NutzenDatenAnzeigen;    // copies panel
    std::function<void()> GrafikDatenAnzeigen;    // graphics panel
    std::function<void(bool)> SpezFktButAnzeigen; // main menu
    std::function<void()> TesteProjekt;           // project checks
    // Group panel: a group, and whether it is the current one (not: the group
    // the drawing points at).
    std::function<void(const ClassGruppe &, bool)> GrpDatenAnzeigen;
    // Edit column: the group-choice buttons' caption; its Path and Text tabs.
    std::function<void(const QString &)> ButGruppeWahlCap;
    std::function<void(bool)> PfadTextTabsEnabled;
    // A path's display (ClassPfad::DatenAnzeigen): the path panels' values,
    // and the main window's path label and browse buttons for path pfadNr.
    std::function<void(const PfadAnzeigeWerte &)> PfadWerteAnzeigen;
    std::function<void(int32_t pfadNr, bool aktuell)> PfadNrAnzeigen;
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
    // Its drag arrows on the project drawing, at a pixel position.
    std::function<void(Grafik &g, int32_t px, int32_t py)> NutzenPfeilHoriz;
    std::function<void(Grafik &g, int32_t px, int32_t py)> NutzenPfeilVert;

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
    // Its tool by number (the radius it takes follows).
    std::function<void(int32_t nr)> GitHalsWkzNr;
    // Its contour, milling-path outline and milling-path boxes.
    std::function<void(ClassMinMax &kontur, ClassMinMax &frsPfad, ClassMinMax &frsBahn)> GitHalsDims;
    std::function<void(int32_t dx, int32_t dy, bool selektiert)> GitHalsZeichnen; // outlines and roughing lines
    std::function<void(int32_t dx, int32_t dy, bool selektiert)> GitHalsUmrisse;  // outlines only
};
inline PrjPanelHaken PrjPanels;
