/*
 * Builds the edit column: four tabs over a stack of seven pages (PageBearb). The path page carries
 * its own four-page stack, PagePfad, below the path menu. A tab selects its page, recolours the
 * tabs, resets AktFkt and sets up the page's function; a tab click also saves the project state.
 * HakenInstallieren publishes page access and the display hooks through PanelSeiten, PrjPanels,
 * ZeichPanels and PrjDaten, which other panels call through those entries. The free BearbSeite
 * functions read and set the page through the global ContBearb.
 */
#include "panels/edit/Container_Bearb.h"

#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProjektZeichnung.h"
#include "model/ClassPfad.h"
#include "model/project/ClassGruppe.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "drawing/ZeichPanels.h"
#include "panels/edit/BearbPanels.h"
#include "panels/edit/Container_Daten.h"
#include "panels/edit/Container_Grafik.h"
#include "panels/edit/Container_Gruppe.h"
#include "panels/edit/Container_Kontur.h"
#include "panels/edit/Container_Kopieren.h"
#include "panels/edit/Container_Sortieren.h"
#include "panels/text/Container_Text.h"
#include "panels/edit/Container_Import.h"
#include "panels/edit/Container_PfadMenu.h"
#include "panels/edit/ReiterBlock.h"
#include "platform/Dialoge.h"
#include "storage/PrjDatei.h"
#include "storage/PrjDaten.h"
#include "storage/Zurueck.h"

#include <QCursor>
#include <QFrame>
#include <QStackedWidget>

namespace {

// Seven pages, of which only pages 0 to 3 have tabs. Pages 4 to 6 are reached only through
// SetIndexBearbMenu or BearbSeite.
constexpr int32_t SeitenAnzahl = 7;

} // namespace

Container_Bearb::Container_Bearb(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContBearb");
    resize(128, 620);
    setFocusPolicy(Qt::NoFocus);

    // PageBearb reaches below the column (46 + 615); the column clips it.
    mPageBearb = new QStackedWidget(this);
    ControlBenennen(mPageBearb, "PageBearb");
    mPageBearb->setGeometry(0, 46, 126, 615);
    for (int32_t i = 0; i < SeitenAnzahl; ++i)
        mPageBearb->addWidget(new QWidget);
    // PagePfad lies on the path page, below the path menu.
    mPagePfad = new QStackedWidget(mPageBearb->widget(1));
    ControlBenennen(mPagePfad, "PagePfad");
    // The column-relative y of 91 is turned into a position on the path page, which itself starts
    // at 46.
    mPagePfad->setGeometry(0, 91 - 46, 125, 540);
    mPagePfad->setFocusPolicy(Qt::NoFocus);
    for (int32_t i = 0; i < 4; ++i)
        mPagePfad->addWidget(new QWidget);

    mSeparator1 = new QFrame(this);
    ControlBenennen(mSeparator1, "Separator1");
    mSeparator1->setFrameShape(QFrame::HLine);
    mSeparator1->setFrameShadow(QFrame::Sunken);
    mSeparator1->setGeometry(0, 42, 128, 5);

    // Creates the tab canvases and buttons; each click ends in CButBearbMenu_MouseUp with the
    // tab's index.
    ReiterBlockErzeugen(this, "CButBearbMenu", mCButBearbMenu, ButBearbMenu, [this](int32_t i) { CButBearbMenu_MouseUp(i); });
    ContainerSchriftSetzen(this);
}

Container_Bearb::~Container_Bearb() = default;

ClassCanvas *Container_Bearb::CButBearbMenu(int32_t i) const
{
    return i >= 0 && i < 4 ? mCButBearbMenu[static_cast<size_t>(i)] : nullptr;
}

int32_t Container_Bearb::IndexBearbMenu() const
{
    return mPageBearb->currentIndex();
}

// Only pages 0 to 3 have a tab to colour, so pages 4 to 6 leave every tab unselected. AktFkt is
// reset before the page sets its own function, so a page without one ends with 0.
void Container_Bearb::SetIndexBearbMenu(int32_t v)
{
    // A page number from the error list that the column does not have shows nothing.
    if (v < 0 || v >= SeitenAnzahl)
        return;
    mPageBearb->setCurrentIndex(v);
    for (int32_t i = 0; i < 4; ++i)
        ButBearbMenu[static_cast<size_t>(i)]->SetBackgroundColor(i == v ? FarbeGewaehlt : FarbeNichtGewaehlt);
    AktFkt = 0;
    switch (v) {
    case 1:
        // The path menu sets up the sub-page it shows once more.
        if (ContPfadMenu)
            ContPfadMenu->SetIndexPfadMenu(ContPfadMenu->IndexPfadMenu());
        break;
    case 2:
        if (AktGrp)
            AktGrp->DatenAnzeigen(true);
        AktFkt = enFkt::SchiebeGruppe;
        break;
    case 3:
        AktFkt = enFkt::Text;
        // The text functions start with no text picked.
        Anz.TextWahl = -1;
        UiRuf(PrjPanels.TextSortieren);
        UiRuf(ZeichPanels.TextIndexButSort, -1);
        break;
    default:
        break;
    }
}

void Container_Bearb::SetButGruppeWahlCap(const QString &s)
{
    if (ContDaten)
        ContDaten->ButGruppeWahl->SetCaption(s);
    if (ContGrafik)
        ContGrafik->ButGruppeWahl->SetCaption(s);
    UiRuf(BearbPanels.KonturGruppeWahlCap, s);
}

// Lists every group in the menu. The special groups (IstSpezFkt 1 to 4) are flagged through the
// fourth field and never ticked. The menu tag is GrpNr and is used directly as an index into
// ClsGrp, so a tag that is out of range or points to no group is ignored.
void Container_Bearb::GruppeWahl()
{
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    std::vector<MenuEintrag> menu;
    for (const auto &g : prj.ClsGrp) {
        if (!g)
            continue;
        // The generators' groups and the text groups are edited elsewhere.
        const bool spez = g->IstSpezFkt >= 1 && g->IstSpezFkt <= 4;
        menu.push_back({g->GrpName, g->GrpNr, !spez && g == AktGrp, spez, {}});
    }
    const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
    if (tag < 0 || tag > prj.LastGrp() || !prj.ClsGrp[static_cast<size_t>(tag)])
        return;
    AktGrp = prj.ClsGrp[static_cast<size_t>(tag)];
    // A project without paths leaves no current path; the rest goes on.
    const int32_t n = AktGrp->SucheErstenPfad();
    AktPfad = n >= 0 && n <= prj.LastPfad() ? prj.ClsPfad[static_cast<size_t>(n)] : nullptr;
    AktPfadDatenAnzeigen(true);
    // Group 0 only puts its name on the group-choice buttons; any other group shows its full data.
    if (tag >= 1)
        AktGrp->DatenAnzeigen(true);
    else
        SetButGruppeWahlCap(AktGrp->GrpName);
    ZeichnungAktualisieren();
}

void Container_Bearb::SpracheEinstellen()
{
    ButBearbMenu[0]->SetCaption(SprachText("Projekt", "Project"));
    ButBearbMenu[1]->SetCaption(SprachText("Pfad", "Path"));
    ButBearbMenu[2]->SetCaption(SprachText("Gruppe", "Group"));
    ButBearbMenu[3]->SetCaption("Text");
    // The embedded panels, in this order; the project panel is the main window's.
    if (ContPfadMenu)
        ContPfadMenu->SpracheEinstellen();
    if (ContGruppe)
        ContGruppe->SpracheEinstellen();
    if (ContText)
        ContText->SpracheEinstellen();
    if (ContImport)
        ContImport->SpracheEinstellen();
    if (ContDaten)
        ContDaten->SpracheEinstellen();
    // Captions: Container_Kontur.
    if (ContKontur)
        ContKontur->SpracheEinstellen();
    if (ContGrafik)
        ContGrafik->SpracheEinstellen();
    // Captions: Container_Sortieren.
    if (ContSortieren)
        ContSortieren->SpracheEinstellen();
    // Captions: Container_Kopieren.
    if (ContKopieren)
        ContKopieren->SpracheEinstellen();
}

// Besides switching the page, a tab click calls PrjSpeichern(false) and rebuilds the project
// dictionary.
void Container_Bearb::CButBearbMenu_MouseUp(int32_t i)
{
    SetIndexBearbMenu(i);
    PrjSpeichern(false);
    PrjDictErstellen();
}

void Container_Bearb::HakenInstallieren()
{
    // The QPointer makes every hook a no-op once the column is destroyed; IndexBearbMenu then
    // returns -1.
    QPointer<Container_Bearb> ich(this);
    PanelSeiten.IndexBearbMenu = [ich] { return ich ? ich->IndexBearbMenu() : -1; };
    PanelSeiten.SetIndexBearbMenu = [ich](int32_t v) {
        if (ich)
            ich->SetIndexBearbMenu(v);
    };
    PanelSeiten.BearbSeite = [] { return BearbSeite(); };
    PanelSeiten.SetBearbSeite = [](int32_t s) { BearbSeite(s); };
    PrjPanels.ButGruppeWahlCap = [ich](const QString &s) {
        if (ich)
            ich->SetButGruppeWahlCap(s);
    };
    PrjPanels.PfadTextTabsEnabled = [ich](bool an) {
        if (!ich)
            return;
        ich->ButBearbMenu[1]->SetEnabled(an);
        ich->ButBearbMenu[3]->SetEnabled(an);
    };
    // A path's values: the path data panel's, then the contour panel's part.
    PrjPanels.PfadWerteAnzeigen = [](const PfadAnzeigeWerte &w) {
        if (ContDaten)
            ContDaten->WerteAnzeigen(w);
        UiRuf(BearbPanels.KonturPfadAnzeigen, w);
    };
    // The drawing's data mode and edit functions preview paths on the path panels.
    ZeichPanels.PfadVorschau = [](const ClassPfad &p, bool immer) { p.DatenAnzeigen(false, immer); };
    // A loaded project opens on the project tab and the path data page.
    PrjDaten.Anzeigen = [ich, anzeigen = PrjDaten.Anzeigen] {
        UiRuf(anzeigen);
        if (!ich)
            return;
        ich->SetIndexBearbMenu(0);
        if (ContPfadMenu)
            ContPfadMenu->SetIndexPfadMenu(0);
    };
}

int32_t BearbSeite()
{
    return ContBearb ? ContBearb->PageBearb()->currentIndex() : -1;
}

// Numbers outside 0 to 6 are ignored. Unlike SetIndexBearbMenu, this only switches the page: the
// tab colours and AktFkt stay as they are.
void BearbSeite(int32_t seite)
{
    if (ContBearb && seite >= 0 && seite < SeitenAnzahl)
        ContBearb->PageBearb()->setCurrentIndex(seite);
}
