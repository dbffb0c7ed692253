// What the project shows when its data are shown (ClassPrj::DatenAnzeigen):
// one part for each panel, handed to it while it exists. A panel that shows a
// part of its own adds its line at its marked place below.

#include "app/Norlu.h"

#include "common/ClassStdButton.h"
#include "model/project/ClassPrj.h"
#include "panels/edit/Container_Bearb.h"
#include "panels/edit/Container_Kontur.h"
#include "panels/files/Container_Datei.h"
#include "panels/text/Container_TextDaten.h"

void PrjWerteAnzeigen(const PrjAnzeigeWerte &w)
{
    if (HauptFenster)
        HauptFenster->setWindowTitle(w.Titel);

    if (ContDatei)
        ContDatei->BeschreibungAnzeigen(w.Beschreibung);

    // An imported drawing whose colours still wait opens on the colour page.
    if (w.BearbSeiteImport && ContBearb) {
        ContBearb->SetIndexBearbMenu(4);
        BearbSeite(4);
    }

    // Perforation depth and width: the contour panel (Container_Kontur), w.PerforTiefe, w.PerforBreite.
    if (ContKontur)
        ContKontur->PerforAnzeigen(w.PerforTiefe, w.PerforBreite);

    // Delete and convert buttons of the text data panel.
    if (ContTextDaten) {
        ContTextDaten->ButLoeschen->SetEnabled(w.TextButtons);
        ContTextDaten->ButTextUmwandeln->SetEnabled(w.TextButtons);
    }
}
