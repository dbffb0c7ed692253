#pragma once
// Connects the machine, tool and tool-correction files to the machine and tool
// models, and the models' change reports to the modified flags. The main
// window calls it once at start, before the machine is loaded; the panels'
// parts of the seams (slot marking, magazine lists) it sets itself.

void WkzMaschDatenVerbinden();
