#pragma once
// How a project becomes a fret scale, an even grid or a guitar neck, and how
// a generator's page asks the tool page for its tool. The group page's
// special-function button runs SpezFktButtonGedrueckt.

#include <cstdint>

// The tool page's codes of the two generators (whom it gives the chosen tool).
inline constexpr int32_t WkzFuerMensur = 3;
inline constexpr int32_t WkzFuerGitHals = 4;

// Shows the tool page with the generator's tool selected and its take-over
// button enabled for the code; the take-over gives the tool back to the
// generator and returns to its page.
void GeneratorWkzWaehlen(int32_t code, int32_t wkzNr);

// A project with a special function shows its generator's page; otherwise a
// pop-up menu offers "Aus", "Mensur", "Raster" and "Gitarrenhals" (the neck
// only for a project of exactly two paths) and the choice goes to SpezialFktWahl.
void SpezFktButtonGedrueckt();
// 1 fret scale, 2 even grid: a project without a special function becomes
// one; the fret-scale page shows. 3: the project's two paths become a neck
// job, or a message says why not. Each keeps the project before the change
// as the newest undo step. Any other tag only marks the project modified.
void SpezialFktWahl(int32_t tag);
