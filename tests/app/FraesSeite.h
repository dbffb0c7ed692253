#pragma once
// The fixture project on the milling page, as a user gets there through the
// main menu, with a second copy beside the first on a sheet that holds both.

#include "app/Container_Menu.h"
#include "common/ClassStdButton.h"
#include "machine/MaschZustand.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "support/NorluFenster.h"

inline void ZurFraesSeite(NorluFenster &f)
{
    ClassPrj &prj = *AktPrj;
    if (prj.ClsNutz.size() < 2) {
        auto n = std::make_shared<ClassNutzen>();
        n->XP = prj.GroesseX() + 10000;
        n->XS = n->XP + 5000;
        n->YS = 5000;
        prj.ClsNutz.push_back(n);
        prj.GesMat = {2 * prj.GroesseX() + 20000, prj.GroesseY() + 10000};
    }
    // The fixture's errors lock the way to milling; the test opens it as
    // mended errors would.
    f.Fenster().ButFehler->SetEnabled(false);
    ContMenu->ButMenu[3]->SetEnabled(true);
    Simulation = true;
    // The copies page weighs errors and the controller for the milling button.
    f.MenuKlicken(2);
    f.MenuKlicken(3);
}
