#pragma once
// Connects the data files to the tool and machine models: the machine file
// creates and reads AktMasch, the tool file reads and writes WkzListe.
// Start-up calls it once before the first machine is loaded.

void WkzDatenAnbinden();
