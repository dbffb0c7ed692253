#pragma once
// The blocks of the project file that belong to panels still to come: the
// fret-scale block ("Mens_Anf" .. "Mens_End") and the guitar-neck block
// ("GitHals_Anf" .. "GitHals_End").
// Until their panels install their own readers and writers, each block is
// kept as the current project read it and written back unchanged, so saving
// a project loses nothing of them.

// Installs the keepers in PrjPanels; a panel that comes later replaces its own.
void PrjBloeckeTragen();
