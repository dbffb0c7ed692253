// The page switch: every page change of the program saves what is modified,
// ends the edit function, switches the machine enable off and prepares the
// page it shows.

#include "app/Container_Menu.h"

#include "app/MenuPanels.h"
#include "app/Norlu.h"
#include "app/PageMenu.h"
#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/Vorschau.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkz.h"
#include "panels/files/Container_Datei.h"
#include "storage/AllesSpeichern.h"
#include "storage/PrjDatei.h"

#include <QStackedWidget>
#include <QTimer>

namespace {

// Gewaehlt is the background of the current page's button; NichtGewaehlt is the background of the
// others.
constexpr uint32_t Gewaehlt = 0x40E0D0;
constexpr uint32_t NichtGewaehlt = 0xE0E0E0;

QStackedWidget *Seiten()
{
    // Gives null when PageMenu is null or is not a QStackedWidget, so every caller checks the
    // result.
    return qobject_cast<QStackedWidget *>(PageMenu);
}

int32_t WkzNrVon(const std::shared_ptr<ClassWkz> &w)
{
    // A missing tool counts as tool number 0.
    return w ? w->WkzNr : 0;
}

} // namespace

int32_t Container_Menu::IndexButMenu() const
{
    QStackedWidget *s = Seiten();
    return s ? s->currentIndex() : -1;
}

// A missing page stack or an n outside its count returns before anything changes.
void Container_Menu::SetIndexButMenu(int32_t n)
{
    QStackedWidget *s = Seiten();
    if (!s || n < 0 || n >= s->count())
        return;
    FokusLoeschen();
    s->setCurrentIndex(n);
    const int32_t letzt = mLetztIndexButMenu;
    // Pages above 6 light button 6, so special pages 8 and 9 mark the Special button. A previous
    // page outside 0 to 6 clears button 6.
    ButMenu[static_cast<size_t>(letzt >= 0 && letzt <= 6 ? letzt : 6)]->SetBackgroundColor(NichtGewaehlt);
    ButMenu[static_cast<size_t>(n > 6 ? 6 : n)]->SetBackgroundColor(Gewaehlt);

    // Clean-up for the page being left: the file page re-sorts its list, resets the copy progress
    // and zooms the project; the milling page stops its thread and frees the machine.
    if (letzt == 0) {
        if (ContDatei) {
            QString ordner = PrjOrdnerGewaehlt();
            QString name = PrjNameGewaehlt();
            ContDatei->DateiEinsort(ordner, name, false);
        }
        UiRuf(MenuPanels.KopiereFortschrittAnz, -2, QString());
        ZoomProjekt();
    } else if (letzt == 3) {
        UiRuf(MaschUI.ThreadFraesenStoppen);
        UiRuf(MaschUI.FrsPhase, 0);
        MaschBeschaeftigt = false;
    }

    // Runs on every switch. The ESC timer stops here and only page 1's preparation starts it
    // again; edits are saved before the new page is prepared.
    if (ContZeich)
        ContZeich->TimerESC()->stop();
    UiRuf(MaschUI.FrsModus, 0);
    UiRuf(MenuPanels.TeachInTimerAus);
    AllesSpeichern(false);
    UiRuf(MaschUI.IndexButFreigabe, 0);

    // Without a project only the file page is filled, and the return comes before
    // mLetztIndexButMenu is updated.
    if (!AktPrj) {
        ZeichnenFrei = true;
        if (IndexButMenu() == 0) {
            if (ContDatei)
                ContDatei->DatenAnzeigen();
            VorschauZeichnen();
        }
        return;
    }
    AktFkt = 0;
    if (AktZeich) {
        AktZeich->ZoomKey = enMaus::Keine;
        AktZeich->MausKey = enMaus::Keine;
    }
    // Switched off here; SeiteVorbereiten turns it back on for pages 1, 2 and 3.
    ButAnsicht->SetEnabled(false);
    // For page 6 this calls SetIndexButMenu(8 or 9) recursively. The inner call runs the whole
    // switch and stores 8, then this outer call resumes, sees page 8 through IndexButMenu, and
    // finally stores 6.
    SeiteVorbereiten(IndexButMenu());

    FokusLoeschen();
    // The machine ticker runs only on the tool and machine pages, and only while connected.
    UiRuf(MenuPanels.TimerMaschTicker, (n == 4 || n == 5) && Verbunden);
    if (n == 1 || n == 2 || n == 3 || n == 8 || n == 9)
        ZeichnungAktualisieren();
    // The path browse buttons stay usable only on the edit page.
    if (IndexButMenu() != 1 && HauptFenster)
        HauptFenster->PfadBlaetternSperren();
    mLetztIndexButMenu = n;
}

// Pages 3, 4 and 6 dereference AktPrj without a check; they are reached only after SetIndexButMenu
// has returned early when there is no project.
void Container_Menu::SeiteVorbereiten(int32_t seite)
{
    switch (seite) {
    case 0:
        AktZeich = ZeichVorschau;
        if (ContDatei)
            ContDatei->DatenAnzeigen();
        VorschauZeichnen();
        break;
    case 1: {
        AktZeich = ZeichBearb;
        ButAnsicht->SetEnabled(true);
        if (ContZeich)
            ContZeich->TimerESC()->start();
        if (AktPfad) {
            AktPfadDatenAnzeigen(true);
            // While imported colours still lack tools, the edit menu is forced to 4 and the Part
            // button is locked. The message is skipped when the pending take-over reports 2.
            if (AktPrj->ImportFarbenOffen()) {
                UiRuf(PanelSeiten.SetIndexBearbMenu, 4);
                ButMenu[2]->SetEnabled(false);
                UiRuf(PanelSeiten.SetBearbSeite, 4);
                if (UiRuf(MenuPanels.WkzUebernehmen) != 2)
                    MeldungAnzeigen(TxtImportFarben);
            } else if (SeiteLesen(PanelSeiten.IndexBearbMenu) == 4) {
                UiRuf(PanelSeiten.SetIndexBearbMenu, 0);
            }
        }
        switch (SeiteLesen(PanelSeiten.BearbSeite)) {
        case 0:
            // ZeichnenFrei is false only for the duration of this one call.
            ZeichnenFrei = false;
            UiRuf(PanelSeiten.SetIndexBearbMenu, 0);
            ZeichnenFrei = true;
            break;
        case 1:
            AktFkt = 19;
            break;
        case 2:
            UiRuf(PanelSeiten.SetIndexBearbMenu, 2);
            break;
        case 3:
            UiRuf(PanelSeiten.SetIndexButTextMenu, 0);
            AktFkt = 35;
            break;
        case 4:
            AktFkt = 26;
            break;
        default:
            break;
        }
        break;
    }
    case 2: {
        AktZeich = ZeichNutzen;
        ButAnsicht->SetEnabled(true);
        UiRuf(MenuPanels.NutzenInit);
        const bool fehler = HauptFenster && HauptFenster->ButFehler && HauptFenster->ButFehler->Enabled();
        UiRuf(MenuPanels.FrsMenuButReferenzEnabled, !fehler);
        // Milling is possible only without an error and with a connected or simulated machine.
        ButMenu[3]->SetEnabled(!fehler && (Verbunden || Simulation));
        break;
    }
    case 3:
        if (AktPrj->HatSpezFkt == 3)
            UiRuf(PrjPanels.GitHalsDatenAnzeigen, false);
        ButAnsicht->SetEnabled(true);
        UiRuf(MenuPanels.TeachInNeu, 3);
        // Milling paths are computed before the pockets and the tool range, and the panel is
        // prepared last from those results.
        AktPrj->BerechneFraesBahnen(true);
        AktPrj->RefreshTaschen();
        AktPrj->WkzBereichErmitteln();
        UiRuf(MenuPanels.FraesenVorbereiten);
        break;
    case 4: {
        AktPrj->WkzVerwendet();
        int32_t nr = AktPfad ? AktPfad->WkzNr() : 0;
        // The tool to select is the current path's tool, unless a special function from 1 to 3
        // supplies its own.
        if (AktPrj->HatSpezFkt == 1 || AktPrj->HatSpezFkt == 2)
            nr = WkzNrVon(UiRuf(PrjPanels.MensurWkz));
        else if (AktPrj->HatSpezFkt == 3)
            nr = WkzNrVon(UiRuf(PrjPanels.GitHalsWkz));
        UiRuf(MenuPanels.WerkzSeiteVorbereiten, nr);
        break;
    }
    case 5:
        PosWerteAnzeigen();
        UiRuf(MenuPanels.TeachInNeu, 5);
        break;
    case 6:
        // A project whose HatSpezFkt is outside 1 to 3 stays on page 6 with nothing prepared.
        if (AktPrj->HatSpezFkt == 1 || AktPrj->HatSpezFkt == 2) {
            SetIndexButMenu(8);
            UiRuf(PrjPanels.MensurDatenAnzeigen);
        } else if (AktPrj->HatSpezFkt == 3) {
            SetIndexButMenu(9);
            UiRuf(PrjPanels.GitHalsDatenAnzeigen, true);
        }
        break;
    default:
        break;
    }
}

void Container_Menu::CButMenu_MouseUp(int32_t i)
{
    SetIndexButMenu(i);
    // A second save after the page's preparation, in addition to the one SetIndexButMenu makes
    // before it.
    AllesSpeichern(false);
}
