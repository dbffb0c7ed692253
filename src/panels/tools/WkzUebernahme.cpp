/*
 * Routes a tool chosen on the tool page back to the object that asked for it. An opener switches
 * to the tool page and stores a code there. The take-over then dispatches on that code to give the
 * tool to a path, an import colour, the fret scale, the guitar neck or a text, and shows that
 * object's page again through Seite. After every code, whether it was handled, unknown or refused,
 * the project's tool ranges are recomputed and the project is marked modified.
 */
#include "panels/tools/WkzUebernahme.h"

#include "app/Container_Menu.h"
#include "app/PanelSeiten.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/ZeichPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "panels/edit/Container_Daten.h"
#include "panels/edit/Container_Import.h"
#include "panels/tools/Container_Werkz.h"
#include "storage/Geaendert.h"

namespace {

void Seite(int32_t n)
{
    // Without the menu container the shown page stays as it is.
    if (ContMenu)
        ContMenu->SetIndexButMenu(n);
}

void PfadZuweisen(int32_t nr)
{
    if (!AktPfad || !AktPrj)
        return;
    // The tool the path data panel's button found on the path.
    const int32_t alt = ContDaten ? ContDaten->AltDat : AktPfad->WkzNr();
    AktPfad->WkzNr(nr);
    AktPfad->ImpFarbNr = -1;
    AktPfad->BerechneFrsBahn();
    // The magazine's findings follow the tools the project now uses, and the
    // checks with them.
    AktPrj->WkzVerwendet();
    if (WkzWechsler)
        WkzWechsler->MagazinTesten();
    AktPfadDatenAnzeigen(true);
    UiRuf(ZeichPanels.KopAendern, 0, alt, AktPfad->WkzNr());
    // The import colour list is rebuilt only for projects with an import format of 1 or more.
    if (AktPrj->ImportFormat >= 1 && ContImport)
        ContImport->ImpFarbListeErstellen();
    Seite(1);
    AktFkt = enFkt::Daten2D;
    AktPrj->Refresh();
}

void GitHalsZuweisen(int32_t nr)
{
    const std::shared_ptr<ClassWkz> w = WkzAusListe(nr);
    // Only tool kind 3 is accepted; a tool number with no tool in the list gives the same message.
    if (!w || w->WkzTyp() != 3) {
        MeldungAnzeigen(SprachText(QString::fromUtf8("Gitarrenhals kann nur mit Radius-Fräser bearbeitet werden !"),
                                   "Guitar neck can only be machined with a radius cutter !"));
        return;
    }
    UiRuf(PrjPanels.GitHalsWkzNr, nr);
    UiRuf(PrjPanels.GitHalsDatenAnzeigen, false);
    Seite(9);
    ZeichnungAktualisieren();
}

void TextZuweisen(int32_t nr)
{
    if (!AktText || !AktPrj)
        return;
    AktPrj->TextWkzSetzen(*AktText, nr);
    // The magazine's findings follow the tools the project now uses, and the
    // checks with them.
    if (WkzWechsler)
        WkzWechsler->MagazinTesten();
    Seite(1);
    UiRuf(PanelSeiten.SetIndexButTextMenu, 1);
    UiRuf(PrjPanels.TextSortieren);
    UiRuf(ZeichPanels.TextNeuBerechnen);
    AktFkt = enFkt::Text;
}

} // namespace

void WkzAuswahlOeffnen(int32_t code, int32_t wkzNr)
{
    // Page 4 is shown first, even when the tool page container is missing.
    Seite(4);
    // The tools in use are marked before the list selects wkzNr.
    if (AktPrj)
        AktPrj->WkzVerwendet();
    if (!ContWerkz)
        return;
    ContWerkz->Uebernehmen = code;
    ContWerkz->WkzAuswahl(wkzNr);
    ContWerkz->ButUebernehmenEnabled(true);
}

void WkzZuweisen(int32_t code, int32_t wkzNr)
{
    switch (code) {
    case UebernahmePfad:
        PfadZuweisen(wkzNr);
        break;
    case UebernahmeImpFarbe:
        if (ContImport)
            ContImport->WkzUebernehmen(wkzNr);
        Seite(1);
        AktFkt = enFkt::ImpFarbTab;
        break;
    case UebernahmeMensur:
        UiRuf(PrjPanels.MensurWkzNr, wkzNr);
        UiRuf(PrjPanels.MensurDatenAnzeigen);
        Seite(8);
        ZeichnungAktualisieren();
        break;
    case UebernahmeGitHals:
        GitHalsZuweisen(wkzNr);
        break;
    case UebernahmeText:
        TextZuweisen(wkzNr);
        break;
    default:
        break;
    }
    // Runs for every code, including unknown ones and a refused neck.
    if (AktPrj)
        AktPrj->WkzBereichErmitteln();
    PrjGeaendert(true);
}
