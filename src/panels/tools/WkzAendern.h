#pragma once
// The rules of the tool data editor that hold without its controls: the change
// notice, the range a typed diameter is brought into, and the recalculation of
// what the chosen tool's geometry feeds in the current project.

#include <cstdint>

class QString;

class ClassWkz;

// The tools are modified, and the project too when it uses the chosen tool.
void WkzWahlGeaendert();

// A typed text without a single digit is no entry: the field shows the tool
// again and nothing is stored (it would read as 0 and lose the value).
bool KeineZahl(const QString &text);

// A typed diameter in thousandths (KeinWert when it was no number): a laser's
// between its machine's two laser spot values, every other tool's 0.1 to
// 20 mm, the range the display keeps, so a typed value stays as typed.
int32_t DurchmesserBegrenzt(const ClassWkz &w, int32_t d);

// Recomputes in the current project what uses the chosen tool: its plain
// paths with their pockets, its texts, and the fret scale or guitar neck
// milled with it; then the project's extents, and marks the project modified.
// Does nothing while the project does not use the tool.
void PfadeNeuberechnen();

// After an option icon of the presets: the chosen tool's paths that take the
// tool's flush-end preset (own value -1), or its inner-corner preset (plain
// paths with own value -1), get their milling paths again.
void BuendigPfadeNeuberechnen();
void EckeInnenPfadeNeuberechnen();
// After the outer-corner radius: every path of the chosen tool, then the
// pockets of the whole project.
void AbrundenPfadeNeuberechnen();
