/*
 * Routes the group page's special-function button. A project that already is a fret scale, grid or
 * neck opens that generator's page. Any other project gets a menu, and SpezialFktWahl applies the
 * choice. Converting calls PrjDictErstellen before GenMensur or GenGitHals changes the project,
 * then marks the project changed.
 */
#include "panels/generators/SpezFkt.h"

#include "app/Container_Menu.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "import/ImportPanels.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkz.h"
#include "panels/generators/ClassGitarrenhals.h"
#include "panels/generators/ClassMensur.h"
#include "platform/Dialoge.h"
#include "storage/Geaendert.h"
#include "storage/Zurueck.h"

#include <QCursor>

namespace {

// Without the menu container the page does not change.
void Seite(int32_t n)
{
    if (ContMenu)
        ContMenu->SetIndexButMenu(n);
}

} // namespace

void GeneratorWkzWaehlen(int32_t code, int32_t wkzNr)
{
    Seite(4);
    // The project's tool use is updated before the tool page gets the generator's code and tool
    // number.
    if (AktPrj)
        AktPrj->WkzVerwendet();
    UiRuf(ImportPanels.WkzUebernehmenModus, code);
    UiRuf(ImportPanels.WkzAuswahl, wkzNr);
}

void SpezFktButtonGedrueckt()
{
    if (!AktPrj)
        return;
    // Projects of type 1 and 2 share one page and type 3 has its own; any other value falls
    // through to the menu.
    switch (AktPrj->HatSpezFkt) {
    case 1:
    case 2:
        Seite(8);
        UiRuf(PrjPanels.MensurDatenAnzeigen);
        return;
    case 3:
        Seite(9);
        UiRuf(PrjPanels.GitHalsDatenAnzeigen, false);
        return;
    default:
        break;
    }
    std::vector<MenuEintrag> menu;
    for (int32_t i = 0; i < 3; ++i)
        menu.push_back({TxtSonderPfad.value(i), i, false, false, {}});
    // A neck is made of exactly two profile paths.
    menu.push_back({SprachText("Gitarrenhals", "Guitar neck"), 3, false, AktPrj->LastPfad() != 1, {}});
    const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
    // A negative tag, as from a dismissed menu, does nothing.
    if (tag >= 0)
        SpezialFktWahl(tag);
}

void SpezialFktWahl(int32_t tag)
{
    if (!AktPrj)
        return;
    if (tag == 1 || tag == 2) {
        // Init runs only for a project without a special function, so a project that is already 1
        // or 2 just shows its page again.
        if (AktPrj->HatSpezFkt == 0 && GenMensur) {
            // Init drops the user's paths: Back brings them again.
            PrjDictErstellen();
            GenMensur->Init(tag);
        }
        Seite(8);
        // The fret board is drawn only while its page shows.
        UiRuf(PrjPanels.MensurDatenAnzeigen);
        UiRuf(PrjPanels.SpezFktButAnzeigen, true);
        PrjGeaendert(true);
        return;
    }
    if (tag == 3 && AktPrj->HatSpezFkt == 0 && GenGitHals) {
        PrjDictErstellen();
        // HatSpezFkt becomes 3 only when the conversion succeeds.
        if (GenGitHals->PrjUmwandeln()) {
            UiRuf(PrjPanels.NutzenLoeschen);
            AktPrj->HatSpezFkt = 3;
            Seite(9);
            PrjGeaendert(true);
        } else {
            MeldungAnzeigen(SprachText(QString::fromUtf8("Pfade können nicht zum Gitarrenhals umgewandelt werden !"),
                                       "Paths can not be converted to guitar neck !"));
        }
        return;
    }
    // Reached for tag 0, for an unknown tag, and for tag 3 when the project already has a special
    // function or there is no neck generator.
    PrjGeaendert(true);
}
