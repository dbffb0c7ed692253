#pragma once
// How the project is repeated on the material sheet: the counts of columns and
// rows, the steps from copy to copy, one corner rotation for every copy and the
// rotated pairs, with the two values each layout derives; beside it the order
// in which the copies are numbered and milled. The material size and the
// margins are the project's GesMat and EckePos (index 0 X, 1 Y everywhere).
//
// Columns step alternately by PaarOfs X (after columns 0, 2, 4 ...) and by
// NutzAbstand X (after columns 1, 3 ...); with rotated pairs off the two are
// equal and PaarOfs Y is 0. All lengths are thousandths of a millimetre.
//
// The edits below are what the division and order pages, the sheet's handles
// and other subsystems (import, fret scale) do to the record: each changes the
// record or the project, marks the project modified where the user changed
// something, and runs the layout pass (NutzenDatenAnzeigen, NutzenBogen.h).
// None needs a panel.

#include <array>
#include <cstdint>

class ClassNutzen;

struct NutzEinteilStruct
{
    std::array<int32_t, 2> AnzColRow{};   // columns, rows (derived again by every layout)
    std::array<int32_t, 2> NutzAbstand{}; // X: step after an odd column; Y: row step
    int32_t EckeDrehen = 0;               // quarter turns of every copy, 0..3
    std::array<int32_t, 2> NutzEnde{};    // far edge of the copies from the sheet's origin (derived)
    std::array<int32_t, 2> NutzGroesse{}; // one copy in its corner rotation (derived)
    int32_t PaarGedreht = 0;              // rotated pairs: 1 on, 0 off
    std::array<int32_t, 2> PaarOfs{};     // X: step after an even column; Y: lift of the odd columns
};
inline NutzEinteilStruct NutzEinteil;

// The order patterns of NutzReihenfolge; any other value numbers no copy.
inline constexpr int32_t ReihenfReihenSchlange = 0;  // rows, direction alternating
inline constexpr int32_t ReihenfReihen = 1;          // rows, each from column 0
inline constexpr int32_t ReihenfSpaltenSchlange = 2; // columns, direction alternating
inline constexpr int32_t ReihenfSpalten = 3;         // columns, each from row 0
inline int32_t NutzReihenfolge = 0;

// Shortest step the layout takes, also where a record holds less (a project
// of no size): a step that does not move forward would never reach the edge.
inline constexpr int32_t NutzMinSchritt = 1000;
// Most copies one layout places.
inline constexpr int32_t NutzMaxAnzahl = 10000;

// The step a layout takes for a stored step.
inline int64_t NutzSchritt(int32_t schritt)
{
    return schritt < NutzMinSchritt ? NutzMinSchritt : schritt;
}

// The value the step field of an axis shows: on X the pair step (PaarOfs X +
// NutzAbstand X) while the two differ.
int32_t NutzAbstandAnzeige(int32_t achse);

// Count field: n copies on the axis. The axis's step goes back to the copy size
// and the material is fitted to hold exactly n (AnpassenAnzColRow). Nothing
// happens when n equals the count; a material beyond Int32 refuses the entry.
// True when the entry was taken (the view is then fitted by the caller).
bool NutzAnzahlEingeben(int32_t achse, int32_t n);
// Sets the axis's step to the copy size (and PaarOfs X with pairs off) and the
// material to hold AnzColRow copies edge to edge. False, and nothing changed,
// when that material would leave Int32.
bool AnpassenAnzColRow(int32_t achse);
// Step field: neu as ZahlEingabe read it against NutzAbstandAnzeige. At least
// 1 mm (on X with pairs, PaarOfs X + 1 mm); the material grows with the change
// times the steps. A no-value entry or a material beyond Int32 is refused
// (false, nothing changed, the fields shown again).
bool NutzAbstandEingeben(int32_t achse, int32_t neu);
// Material and margin fields. A no-value entry is refused, a negative margin
// becomes 0. Nothing happens when the value stays.
bool NutzGesMatEingeben(int32_t achse, int32_t neu);
bool NutzRandEingeben(int32_t achse, int32_t neu);
// Corner rotation k (0..3): the steps go back to the turned copy size.
void NutzEckeDrehenWaehlen(int32_t k);
// Rotated pairs on (1) or off (0); off also puts the steps back to the copy size.
void NutzPaarGedrehtWaehlen(int32_t an);
// The centring menu's entries 1..6: centre X, Y, both; fit right, top, both.
void NutzZentrieren(int32_t wahl);
// Order pattern i: renumbers the copies; the zero point's copy falls back to the first.
void NutzReihenfolgeWaehlen(int32_t i);

// The spots of a copy the sheet's handles grab.
inline constexpr int32_t SpotNutzen = 0; // the copy itself: lock or unlock
inline constexpr int32_t SpotX = 1;      // its X handle
inline constexpr int32_t SpotY = 2;      // its Y handle

// A release on a copy's spot after a drag of (dx, dy): the lock toggles, or the
// handle's margin or step moves by the offset (margins at least 0, steps at
// least 1 mm, the partner's lift within the copy's height less 1 mm), and the
// material grows to hold the moved copy.
void NutzSpotLoslassen(ClassNutzen &n, int32_t spot, int32_t dx, int32_t dy);
// The material edge of an axis dragged by d from the press: never narrower than
// the first copy's far edge.
int32_t NutzGesMatGezogen(int32_t achse, int32_t d);
// A release of a material edge: the material takes the dragged size.
void NutzGesMatLoslassen(int32_t achse, int32_t wert);

// Which fields of an axis the material check marks yellow when the sheet does
// not fit the machine: a margin of 1 µm or more, a count of 2 or more, and a
// margin left over of 1 µm or more.
struct NutzFeldMarken
{
    bool Rand = false;
    bool AnzColRow = false;
    bool RestRand = false;
};
NutzFeldMarken TesteNutzen(int32_t achse);
