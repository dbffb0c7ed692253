// The main menu bar's form, its captions, its enabling and its painting.

#include "app/Container_Menu.h"

#include "app/MenuPanels.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Grafik.h"
#include "machine/MaschZustand.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "platform/Dialoge.h"
#include "storage/PrjDatei.h"

#include <QPushButton>

namespace {

// Hoehe is the bar's height both here and in Anordnen, which only stretches the width. Breite is
// only the starting width: the right-hand controls below are placed for a 780-wide bar until
// Anordnen first moves them.
constexpr int32_t Breite = 780;
constexpr int32_t Hoehe = 30;

// The menu buttons left to right are 0, 1, 6, 2, 3, 4, 5.
constexpr std::array<int32_t, 7> MenuLinks{5, 75, 215, 285, 355, 425, 145};

// Creates a canvas with eltern as its parent, named and placed in one call. NoFocus keeps a click
// on a menu canvas from taking keyboard focus away from the page below.
ClassCanvas *Canvas(QWidget *eltern, const char *name, int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto *c = new ClassCanvas(eltern);
    c->setObjectName(name);
    c->setGeometry(x, y, w, h);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

} // namespace

Container_Menu::Container_Menu(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("ContMenu");
    resize(Breite, Hoehe);
    // The main canvas fills the whole bar, and every other control is created as its child, so all
    // of them sit on top of it.
    mCanvHauptMenu = Canvas(this, "CanvHauptMenu", 0, 0, Breite, Hoehe);
    mCanvHauptMenu->Paint = [this](Grafik &g) { CanvHauptMenu_Paint(g); };
    // The x of 750 is Breite less Anordnen's right distance of 8 less the width of 22 (780 - 8 -
    // 22). Each right-hand control's start x follows the same rule, e.g. save at 780 - 39 - 60 =
    // 681.
    mCanvEinstell = Canvas(mCanvHauptMenu, "CanvEinstell", 750, 3, 22, 22);
    mCanvEinstell->Paint = [this](Grafik &g) { CanvEinstell_Paint(g); };
    mCanvEinstell->MouseDown = [this](int32_t x, int32_t y) { return CanvEinstell_MouseDown(x, y); };
    mButton1 = new QPushButton("B1", mCanvHauptMenu);
    mButton1->setGeometry(518, 4, 24, 22);
    // All seven canvases share the object name "CButMenu", so the "Index" property is what tells
    // them apart.
    for (int32_t i = 0; i < 7; ++i) {
        mCButMenu[static_cast<size_t>(i)] =
            Canvas(mCanvHauptMenu, "CButMenu", MenuLinks[static_cast<size_t>(i)], 4, 65, 20);
        mCButMenu[static_cast<size_t>(i)]->setProperty("Index", i);
    }
    mCButInfo = Canvas(mCanvHauptMenu, "CButInfo", 581, 4, 40, 20);
    mCButAnsicht = Canvas(mCanvHauptMenu, "CButAnsicht", 626, 4, 50, 20);
    mCButSpeichern = Canvas(mCanvHauptMenu, "CButSpeichern", 681, 4, 60, 20);
    mCIcoHelp = Canvas(mCanvHauptMenu, "CIcoHelp", 548, 3, 30, 24);
    mButton2 = new QPushButton("B2", mCanvHauptMenu);
    mButton2->setGeometry(494, 3, 24, 22);

    // The opening of the canvases: each gets its button object.
    for (int32_t i = 0; i < 7; ++i) {
        auto &b = ButMenu[static_cast<size_t>(i)];
        b = std::make_unique<ClassStdButton>(mCButMenu[static_cast<size_t>(i)], this);
        // i is captured by value, so each button's lambda keeps its own index after the loop ends;
        // button 6 calls CButMenu_MouseUp(6).
        StdButtonVerbinden(*b, [this, i] { CButMenu_MouseUp(i); });
    }
    ButInfo = std::make_unique<ClassStdButton>(mCButInfo, this);
    StdButtonVerbinden(*ButInfo, [this] { CButInfo_MouseUp(); });
    ButAnsicht = std::make_unique<ClassStdButton>(mCButAnsicht, this);
    StdButtonVerbinden(*ButAnsicht, [this] { CButAnsicht_MouseUp(); });
    ButSpeichern = std::make_unique<ClassStdButton>(mCButSpeichern, this);
    StdButtonVerbinden(*ButSpeichern, [this] { CButSpeichern_MouseUp(); });
    IcoHelp = std::make_unique<ClassStdIcon>(mCIcoHelp, this, 7, -1);
    // The help icon is not wired through StdButtonVerbinden; its hover state is passed on by hand
    // here, and its press, drag and release go to their own handlers.
    mCIcoHelp->MouseEnter = [this] { IcoHelp->SetMouseOver(true); };
    mCIcoHelp->MouseExit = [this] { IcoHelp->SetMouseOver(false); };
    mCIcoHelp->MouseDown = [this](int32_t x, int32_t y) { return CIcoHelp_MouseDown(x, y); };
    mCIcoHelp->MouseDrag = [this](int32_t x, int32_t y) {
        // The drag starts once the pointer has left the press point; a plain
        // click stays a click and explains the icon.
        if (x >= 0 && y >= 0 && x <= mCIcoHelp->width() && y <= mCIcoHelp->height())
            return;
        // The pointer is outside the icon's bounds here, so the drag is handed to the dialog layer
        // with an empty text, and the canvas is told to forget the press.
        Dialoge().TextZiehen(mCIcoHelp, QString());
        mCIcoHelp->DruckVergessen();
    };
    mCIcoHelp->MouseUp = [this](int32_t x, int32_t y) { CIcoHelp_MouseUp(x, y); };
    // Called last, once every child control exists.
    ContainerSchriftSetzen(this);
}

Container_Menu::~Container_Menu() = default;

// Any index outside 0 to 6 gives nullptr instead of reading past the array, e.g. CButMenu(7).
ClassCanvas *Container_Menu::CButMenu(int32_t i) const
{
    return i >= 0 && i < 7 ? mCButMenu[static_cast<size_t>(i)] : nullptr;
}

void Container_Menu::resizeEvent(QResizeEvent *)
{
    Anordnen();
}

// The bar follows the window's width; the controls on the right keep their
// distance from its right edge, the menu buttons their place.
void Container_Menu::Anordnen()
{
    // At w = 1000 the settings canvas moves to 1000 - 8 - 22 = 970. At w = 780 every call below
    // gives back the constructor's x.
    const int32_t w = width();
    mCanvHauptMenu->setGeometry(0, 0, w, Hoehe);
    // Only x changes; each control keeps the y the constructor gave it.
    auto rechts = [w](QWidget *c, int32_t abstand) { c->move(w - abstand - c->width(), c->y()); };
    rechts(mCanvEinstell, 8);
    rechts(mCButSpeichern, 39);
    rechts(mCButAnsicht, 104);
    rechts(mCButInfo, 159);
    rechts(mCIcoHelp, 202);
    rechts(mButton1, 238);
    rechts(mButton2, 262);
}

// Buttons 0 and 6 follow e alone, and buttons 1 to 5 also need a chosen project. For example, e
// true with no project name enables only 0 and 6, and 6 only if a special function is set.
void Container_Menu::SetHauptMenuEnable(bool e)
{
    mHauptMenuEnable = e;
    const bool projekt = !PrjNameGewaehlt().isEmpty();
    // The Part page stays locked while imported colours wait for their tools.
    const bool farbenOffen = AktPrj && AktPrj->ImportFarbenOffen();
    ButMenu[0]->SetEnabled(e);
    for (size_t i = 1; i <= 5; ++i)
        ButMenu[i]->SetEnabled(e && projekt && !(i == 2 && farbenOffen));
    ButMenu[6]->SetEnabled(e);
    // Runs after button 6 was enabled above, so its decision wins: a project without a special
    // function from 1 to 3 switches that button off again.
    SpezFktButAnzeigen(e);
    // Info and view ignore e; they depend only on the machine and are off while it runs.
    const bool laeuft = MaschStatus() == MaschStatusLaeuft;
    ButInfo->SetEnabled(!laeuft);
    ButAnsicht->SetEnabled(!laeuft);
}

void Container_Menu::SpezFktButAnzeigen(bool e)
{
    ClassStdButton &b = *ButMenu[6];
    // Without a project spf is 0, which takes the branch below.
    const int32_t spf = AktPrj ? AktPrj->HatSpezFkt : 0;
    if (spf < 1 || spf > 3) {
        // Nothing to show; a special function is chosen on the group page.
        b.SetEnabled(false);
        b.SetCaption(SprachText("Spezial", "Special"));
        // The group panel's caption is only touched while a project is open.
        if (AktPrj)
            UiRuf(MenuPanels.ButSpezWahlCaption, TxtSonderPfad.value(0));
        return;
    }
    // For example, spf = 2 enables the button as e says, and both it and the group panel show
    // entry 2 of TxtSonderPfad.
    b.SetEnabled(e);
    b.SetCaption(TxtSonderPfad.value(spf));
    UiRuf(MenuPanels.ButSpezWahlCaption, TxtSonderPfad.value(spf));
}

void Container_Menu::SpracheEinstellen()
{
    // Rows 0 to 5 caption ButMenu 0 to 5; button 6's caption comes from SpezFktButAnzeigen at the
    // end.
    static const std::array<std::array<const char *, 2>, 6> texte{{{"Datei", "File"},
                                                                   {"Bearbeiten", "Edit"},
                                                                   {"Nutzen", "Part"},
                                                                   {"Fräsen", "Milling"},
                                                                   {"Werkzeug", "Tool"},
                                                                   {"Maschine", "Machine"}}};
    for (size_t i = 0; i < texte.size(); ++i)
        ButMenu[i]->SetCaption(SprachText(QString::fromUtf8(texte[i][0]), texte[i][1]));
    ButAnsicht->SetCaption(SprachText("Ansicht", "View"));
    ButSpeichern->SetCaption(SprachText("Speichern", "Save"));
    ButInfo->SetCaption("Info");
    // Data already on screen is shown again in the new language: path data on the edit page, the
    // chosen tool on the tool page.
    if (IndexButMenu() == 1)
        AktPfadDatenAnzeigen(true);
    if (IndexButMenu() == 4)
        UiRuf(MenuPanels.WkzWahlDatenAnzeigen);
    SpezFktButAnzeigen(true);
}

void Container_Menu::CanvHauptMenu_Paint(Grafik &g)
{
    g.SetDrawingColor(0x000000);
    // A one-pixel black line along the bottom row, height - 1, across the full width.
    g.DrawLine(0, g.Height() - 1, g.Width(), g.Height() - 1);
}

void Container_Menu::CanvEinstell_Paint(Grafik &g)
{
    CanvRahmenZeichnen(g, 0xE0E0E0);
    g.SetDrawingColor(0x000000);
    g.SetPenSize(2);
    // Three 2-pixel bars from x 4 to 16 at y 5, 10 and 15. The pen goes back to 1 afterwards so
    // later drawing with this Grafik is not left thick.
    for (const int32_t y : {5, 10, 15})
        g.DrawLine(4, y, 16, y);
    g.SetPenSize(1);
}
