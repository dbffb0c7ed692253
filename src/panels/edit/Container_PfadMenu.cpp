/*
 * Runs the path tab's four-button menu, made by ReiterBlockErzeugen, over the edit column's
 * PagePfad. SetIndexPfadMenu holds the rules for a page change: it turns the change buttons off,
 * moves the highlight from the tab marked last to the new one, shows the page and prepares the
 * current group, the drawing function and the panels for it. A click goes through
 * CButPfadMenu_MouseUp, which then redraws, saves, writes the project dictionary and resets the
 * graphics or sort buttons. HakenInstallieren hands the index getter and setter to PanelSeiten
 * through a QPointer.
 */
#include "panels/edit/Container_PfadMenu.h"

#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProjektZeichnung.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "drawing/ZeichPanels.h"
#include "panels/edit/BearbPanels.h"
#include "panels/edit/Container_Bearb.h"
#include "panels/edit/Container_Daten.h"
#include "panels/edit/Container_Grafik.h"
#include "panels/edit/ReiterBlock.h"
#include "storage/PrjDatei.h"
#include "storage/Zurueck.h"

#include <QStackedWidget>

Container_PfadMenu::Container_PfadMenu(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContPfadMenu");
    resize(125, 41);
    setFocusPolicy(Qt::NoFocus);
    ReiterBlockErzeugen(this, "CButPfadMenu", mCButPfadMenu, ButPfadMenu, [this](int32_t i) { CButPfadMenu_MouseUp(i); });
    ContainerSchriftSetzen(this);
}

Container_PfadMenu::~Container_PfadMenu() = default;

ClassCanvas *Container_PfadMenu::CButPfadMenu(int32_t i) const
{
    // Any index outside 0..3 gives nullptr.
    return i >= 0 && i < 4 ? mCButPfadMenu[static_cast<size_t>(i)] : nullptr;
}

int32_t Container_PfadMenu::IndexPfadMenu() const
{
    // Reads the page from PagePfad itself, so it stays right even when the page was set elsewhere.
    return ContBearb ? ContBearb->PagePfad()->currentIndex() : 0;
}

void Container_PfadMenu::SetIndexPfadMenu(int32_t i)
{
    // The error list's jump takes its number from a file: no page, no change.
    if (i < 0 || i > 3)
        return;
    // A change offered on the page being left is stale on the next.
    if (ContDaten)
        ContDaten->ButAendern->SetEnabled(false);
    UiRuf(ZeichPanels.KonturButAendernEnabled, false);
    // On the first call the index is -1, so no tab loses its highlight.
    if (mAltIndexPfadMenu >= 0)
        ButPfadMenu[static_cast<size_t>(mAltIndexPfadMenu)]->SetBackgroundColor(FarbeNichtGewaehlt);
    mAltIndexPfadMenu = i;
    ButPfadMenu[static_cast<size_t>(i)]->SetBackgroundColor(FarbeGewaehlt);
    if (ContBearb)
        ContBearb->PagePfad()->setCurrentIndex(i);
    // Every page starts with no drawing function; the data page then sets Daten2D, and the
    // graphics page keeps 0.
    AktFkt = 0;
    switch (i) {
    case 0:
        AktGruppeSuchen();
        AktFkt = enFkt::Daten2D;
        AktPfadDatenAnzeigen(true);
        break;
    case 1:
        AktGruppeSuchen();
        // The contour page asks the contour panel to select its button 7.
        UiRuf(BearbPanels.KonturIndexButKontur, 7);
        break;
    case 2:
        AktGruppeSuchen();
        break;
    case 3:
        AktFkt = 0;
        Anz.SortWkzNr = -1;
        UiRuf(BearbPanels.SortBereichAuswaehlen);
        // The sort page shows the current group's data first, then the current path's.
        if (AktGrp)
            AktGrp->DatenAnzeigen(true);
        AktPfadDatenAnzeigen(true);
        break;
    default:
        break;
    }
}

void Container_PfadMenu::SpracheEinstellen()
{
    ButPfadMenu[0]->SetCaption(SprachText("Daten", "Data"));
    ButPfadMenu[1]->SetCaption(SprachText("Kontur", "Contour"));
    ButPfadMenu[2]->SetCaption(SprachText("Grafik", "Graphics"));
    ButPfadMenu[3]->SetCaption(SprachText("Sortieren", "Sorting"));
}

void Container_PfadMenu::CButPfadMenu_MouseUp(int32_t i)
{
    // The page is set up before the redraw and the saves, so they see the new page.
    SetIndexPfadMenu(i);
    ZeichnungAktualisieren();
    PrjSpeichern(false);
    PrjDictErstellen();
    // Only a click on the tab puts the page's marked tool or sort mode down.
    if (i == 2 && ContGrafik)
        ContGrafik->SetIndexButGrafik(-1);
    if (i == 3)
        UiRuf(ZeichPanels.SortIndexButSort, -1);
}

void Container_PfadMenu::HakenInstallieren()
{
    QPointer<Container_PfadMenu> ich(this);
    // Reports -1 once the panel is gone; the setter then does nothing.
    PanelSeiten.IndexPfadMenu = [ich] { return ich ? ich->IndexPfadMenu() : -1; };
    PanelSeiten.SetIndexPfadMenu = [ich](int32_t i) {
        if (ich)
            ich->SetIndexPfadMenu(i);
    };
}
