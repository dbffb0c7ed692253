/*
 * Builds the copies page: a sheet canvas on the right whose paint and mouse events go to
 * CanvGesMat_ handlers, and a left column with a three-page stack chosen by three menu buttons.
 * The division, order and zero-point sub-pages are reached through their global pointers and
 * checked for null before each use. HakenInstallieren binds the model's hook objects to this page.
 * Each hook holds a QPointer, so calls after the page is gone do nothing. Anzeigen passes each new
 * layout on to every sub-page.
 */
#include "panels/copies/Container_Nutzen.h"

#include "app/Container_Menu.h"
#include "app/MenuPanels.h"
#include "app/PageMenu.h"
#include "app/PanelSeiten.h"
#include "checks/PruefPanels.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "drawing/NullpunktPanels.h"
#include "drawing/NullpunktWahl.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzEinteil.h"
#include "model/project/NutzPanels.h"
#include "model/project/NutzenBogen.h"
#include "panels/copies/Container_NutzEinteil.h"
#include "panels/copies/Container_NutzNullp.h"
#include "panels/copies/Container_NutzReihenf.h"
#include "storage/PrjDaten.h"
#include "storage/PrjDatei.h"

#include <QStackedWidget>

Container_Nutzen::Container_Nutzen(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContNutzen");
    resize(700, 535);

    mCanvGesMat = new ClassCanvas(this);
    ControlBenennen(mCanvGesMat, "CanvGesMat");
    // The sheet canvas starts right of the 129-pixel column of buttons and sub-pages.
    mCanvGesMat->setGeometry(129, 0, 567, 535);
    mCanvGesMat->setFocusPolicy(Qt::NoFocus);
    mCanvGesMat->Paint = [this](Grafik &g) { CanvGesMat_Paint(g); };
    mCanvGesMat->MouseWheel = [this](int32_t x, int32_t y, int32_t dx, int32_t dy) {
        return CanvGesMat_MouseWheel(x, y, dx, dy);
    };
    mCanvGesMat->MouseDown = [this](int32_t x, int32_t y) { return CanvGesMat_MouseDown(x, y); };
    mCanvGesMat->MouseUp = [this](int32_t x, int32_t y) { CanvGesMat_MouseUp(x, y); };
    mCanvGesMat->MouseEnter = [this] { CanvGesMat_MouseEnter(); };
    mCanvGesMat->MouseExit = [this] { CanvGesMat_MouseExit(); };
    mCanvGesMat->MouseMove = [this](int32_t x, int32_t y) { CanvGesMat_MouseMove(x, y); };
    mCanvGesMat->MouseDrag = [this](int32_t x, int32_t y) { CanvGesMat_MouseDrag(x, y); };

    mPageNutzen = new QStackedWidget(this);
    mPageNutzen->setObjectName("PageNutzen");
    // The stack sits below the two rows of menu buttons.
    mPageNutzen->setGeometry(0, 52, 129, 500);
    for (int i = 0; i < 3; ++i)
        mPageNutzen->addWidget(new QWidget);

    // Division and zero point side by side, the order below the division.
    const std::array<QPoint, 3> orte{QPoint(1, 1), QPoint(1, 26), QPoint(66, 1)};
    for (int32_t i = 0; i < 3; ++i) {
        auto *c = new ClassCanvas(this);
        ControlBenennen(c, "CButNutzenMenu_", i);
        c->setGeometry(QRect(orte[static_cast<size_t>(i)], QSize(62, 20)));
        c->setFocusPolicy(Qt::NoFocus);
        mCButNutzenMenu[static_cast<size_t>(i)] = c;
        auto &knopf = ButNutzenMenu[static_cast<size_t>(i)];
        knopf = std::make_unique<ClassStdButton>(c, this);
        StdButtonVerbinden(*knopf, [this, i] { CButNutzenMenu__MouseUp(i); });
    }

    // The page starts on the division sub-page, with its button highlighted.
    SetIndexButNutzenMenu(0);
    ContainerSchriftSetzen(this);
}

Container_Nutzen::~Container_Nutzen() = default;

ClassCanvas *Container_Nutzen::CButNutzenMenu_(int32_t i) const
{
    return i >= 0 && i < 3 ? mCButNutzenMenu[static_cast<size_t>(i)] : nullptr;
}

void Container_Nutzen::SetIndexButNutzenMenu(int32_t v)
{
    // An index outside 0 to 2 is ignored, leaving the page and highlights unchanged.
    if (v < 0 || v > 2)
        return;
    mPageNutzen->setCurrentIndex(v);
    for (size_t i = 0; i < ButNutzenMenu.size(); ++i)
        ButNutzenMenu[i]->SetBackgroundColor(static_cast<int32_t>(i) == v ? FarbeGewaehlt : FarbeNichtGewaehlt);
    // What the mouse marked belongs to the list of the page it was marked on.
    if (ZeichNutzen) {
        // NutzNr -1 means no copy is marked.
        ZeichNutzen->NutzNr = -1;
        ZeichNutzen->MausKey = enMaus::Keine;
    }
}

int32_t Container_Nutzen::Seite() const
{
    return mPageNutzen->currentIndex();
}

void Container_Nutzen::CButNutzenMenu__MouseUp(int32_t i)
{
    SetIndexButNutzenMenu(i);
    GesMatAnzeigen();
    // A page switch also saves the project, with false as the flag.
    PrjSpeichern(false);
}

void Container_Nutzen::SpracheEinstellen()
{
    ButNutzenMenu[0]->SetCaption(SprachText("Einteilen", "Define"));
    ButNutzenMenu[1]->SetCaption(SprachText("Reihenf.", "Sequence"));
    ButNutzenMenu[2]->SetCaption(SprachText("Nullpunkt", "Origin"));
    if (ContNutzEinteil)
        ContNutzEinteil->SpracheEinstellen();
    if (ContNutzReihenf)
        ContNutzReihenf->SpracheEinstellen();
    if (ContNutzNullp)
        ContNutzNullp->SpracheEinstellen();
}

void Container_Nutzen::Init()
{
    // The sheet is initialised first, so the display calls below work on the current project.
    NutzBogen.Init();
    if (ContNutzEinteil)
        ContNutzEinteil->SpezFktAnzeigen(AktPrj && AktPrj->HatSpezFkt >= 1);
    UiRuf(MenuPanels.GitHalsEinstellungAnzeigen);
    if (ZeichNutzen)
        ZeichNutzen->MausKey = enMaus::Keine;
    BogenFenster();
    DatenAnzeigen();
}

void Container_Nutzen::DatenAnzeigen()
{
    NutzenDatenAnzeigen();
}

void Container_Nutzen::Anzeigen(const NutzEinteilWerte &w)
{
    if (ContNutzEinteil)
        ContNutzEinteil->WerteAnzeigen(w);
    if (ContNutzReihenf)
        ContNutzReihenf->SetIndexButReihenfolge(NutzReihenfolge);
    // The sheet is redrawn only when the main menu shows index 2. Otherwise mBildAktuell marks the
    // picture as stale.
    if (ContMenu && ContMenu->IndexButMenu() == 2)
        GesMatAnzeigen();
    else
        mBildAktuell = false;
    if (ContNutzNullp)
        ContNutzNullp->NullpDatenAnzeigen();
}

void Container_Nutzen::Resized()
{
    if (!PageMenu)
        return;
    // The page fills the menu page less a 5-pixel margin, but never less than 200 x 100. The
    // canvas keeps 133 pixels on the left for the column.
    resize(std::max(PageMenu->width() - 5 - x(), 200), std::max(PageMenu->height(), 100));
    mCanvGesMat->setGeometry(129, 0, width() - 133, height());
}

void Container_Nutzen::HakenInstallieren()
{
    // A guarded pointer, so a hook called after this page is deleted does nothing.
    QPointer<Container_Nutzen> ich(this);
    NutzPanels.Anzeigen = [ich](const NutzEinteilWerte &w) {
        if (ich)
            ich->Anzeigen(w);
    };
    MenuPanels.NutzenInit = [ich] {
        if (ich)
            ich->Init();
    };
    MenuPanels.NutzenZoomVoll = [ich] {
        if (ich)
            ich->ZoomVoll();
    };
    PanelSeiten.SetIndexButNutzenMenu = [ich](int32_t n) {
        if (ich)
            ich->SetIndexButNutzenMenu(n);
    };
    NullpunktPanels.NutzNullpDatenAnzeigen = [] {
        if (ContNutzNullp)
            ContNutzNullp->NullpDatenAnzeigen();
    };
    // The material check marks the division page's fields; the other panels'
    // fields stay with the hook installed before.
    PruefPanels.FeldFarbe = [vorher = PruefPanels.FeldFarbe](PruefFeld feld, int32_t i, uint32_t farbe) {
        // Any field this page does not claim goes to the previously installed hook.
        if (!ContNutzEinteil || !ContNutzEinteil->FeldFarbe(feld, i, farbe))
            UiRuf(vorher, feld, i, farbe);
    };
    PruefPanels.TesteNutzen = [](int32_t achse) {
        if (ContNutzEinteil)
            ContNutzEinteil->FeldMarken(achse, TesteNutzen(achse));
    };
    // A loaded project opens on the division page; Back keeps the page.
    PrjDaten.Anzeigen = [ich, anzeigen = PrjDaten.Anzeigen] {
        // The earlier display hook runs first; the switch to page 0 follows it.
        UiRuf(anzeigen);
        if (ich)
            ich->SetIndexButNutzenMenu(0);
    };
}
