#pragma once
// The tool page as the tool picker of other pages. An opener shows the tool
// page with a code that names its object; the take-over then gives the chosen
// tool (WkzWahl) to that object and shows the object's page again.

#include <cstdint>

// The opener codes: what the take-over gives the tool to.
inline constexpr int32_t UebernahmeKeine = 0;
inline constexpr int32_t UebernahmePfad = 1;      // the current path, from the path data panel
inline constexpr int32_t UebernahmeImpFarbe = 2;  // the import colour table's current colour
inline constexpr int32_t UebernahmeMensur = 3;    // the fret scale
inline constexpr int32_t UebernahmeGitHals = 4;   // the guitar neck
inline constexpr int32_t UebernahmeText = 5;      // the current engraving text

// What an opener runs: the tool page shown (which ends a pick in progress),
// the tools in use marked, the code kept, the object's tool selected, and the
// take-over button enabled.
void WkzAuswahlOeffnen(int32_t code, int32_t wkzNr);

// Gives the tool wkzNr to the object of the code, shows the object's page
// and marks the project modified. A guitar neck takes only a radius cutter
// (a message, nothing assigned, the page stays). Any other code assigns
// nothing; the project's tool ranges and modified flag follow in every case.
void WkzZuweisen(int32_t code, int32_t wkzNr);
