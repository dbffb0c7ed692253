#pragma once
// What the project checks show on the panels: the marks of the input fields
// whose values a check finds at fault, the copies page's own marks, and the
// outcome on the error button and the way to milling. The panels install
// these when they exist; an empty hook leaves its part out, so the checks run
// in tests and before any panel exists.

#include <cstdint>
#include <functional>

// The input fields the checks mark, each reached by its index on its panel.
enum class PruefFeld
{
    PrjGroesse,  // project panel TextPrjGroesse: 0 width, 1 height in Y, 2 material height
    MatPos,      // milling menu TextMatPos: axis
    GesMat,      // copies division page TextGesMat: axis
    Rand,        // copies division page TextRand: axis
    AnzColRow,   // copies division page TextAnzColRow: axis
    RestRand,    // copies division page TextRestRand: axis
    PerforTiefe, // contour panel TextPerforTiefe (index 0)
};

inline constexpr uint32_t PruefGelb = 0xFFFF00;        // a field at fault
inline constexpr uint32_t FehlerButOrange = 0xFF8040;  // error button with entries
inline constexpr uint32_t FehlerButGrau = 0xE0E0E0;    // error button without entries

struct PruefPanelHaken
{
    // Background of one field: PruefGelb, or FarbeTransp for its normal look.
    std::function<void(PruefFeld feld, int32_t index, uint32_t farbe)> FeldFarbe;
    // Copies page: marks or clears the border, count and remaining-border fields of an axis.
    std::function<void(int32_t achse)> TesteNutzen;
    // Milling menu: a material position the check limited is shown again.
    std::function<void(int32_t achse, int32_t wert)> MatPosAnzeigen;
    // Main window error button and the main menu's milling page button.
    std::function<void(bool enabled, uint32_t farbe)> ButFehler;
    std::function<void(bool enabled)> ButMenuFraesen;
};
inline PruefPanelHaken PruefPanels;

// Shows the outcome of the last run: the error button, the milling page
// button and the milling menu (through MaschUI.FrsMenuEnable).
void FehlerButtonSetzen();

// Points the triggers of the project, the magazine and the connection
// (PrjPanels.TesteProjekt, WwPanels.TesteProjekt, MaschUI.VerbindungGeaendert)
// at the check runner on AktPrj. Start-up calls it once.
void PruefungAnmelden();
