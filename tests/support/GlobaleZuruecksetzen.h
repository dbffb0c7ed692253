#pragma once
// One reset of every global, hook and seam, so no test sees what another left
// behind. The test main runs it after every test; a new global or hook struct
// is added here once.

void GlobaleZuruecksetzen();
