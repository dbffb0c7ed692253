#pragma once
// Connects the project file and the undo history to the project model: saving
// writes AktPrj into DictPrj, loading and Back read a new AktPrj from it.
// Start-up calls it once; the recent-project list keeps its own hooks.

void PrjDatenAnbinden();

// A new empty project becomes current (start-up, new project).
void NeuesPrj();
