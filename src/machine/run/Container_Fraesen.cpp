// The milling panel's frame: its controls, what it sets when it opens, how the
// part, copies and teach views share the panel, its captions, and the hooks
// through which the driver, the machine state and the settings file reach it.

#include "machine/run/Container_Fraesen.h"

#include "app/MenuPanels.h"
#include "common/ClassCanvas.h"
#include "common/ClassOval.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/TeachInPanels.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "storage/Einstellungen.h"

#include <QStackedWidget>

namespace {

// An oval marker on its canvas; the design places it in panel coordinates.
ClassOval *OvalAuf(ClassCanvas *canvas, int32_t links, int32_t oben)
{
    // Created as a child of canvas; the design point is made relative by subtracting the canvas
    // position, so the canvas must already be placed.
    auto *o = new ClassOval(canvas);
    // Example: CanvTeil sits at (132, 0), so OvalTeil's design point (173, 106) becomes (41, 106)
    // inside it; the 20 x 20 size is shrunk to 7 x 7 by Event_Opening.
    o->setGeometry(links - canvas->x(), oben - canvas->y(), 20, 20);
    o->BorderWidth(1);
    o->BorderColor(0x000000);
    o->FillColor(0xFF0000);
    return o;
}

ClassCanvas *CanvasAuf(QWidget *panel, int32_t links, int32_t oben, int32_t breite, int32_t hoehe)
{
    auto *c = new ClassCanvas(panel);
    c->setGeometry(links, oben, breite, hoehe);
    // Canvases take no focus, so tabbing stays among the panel's controls.
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

} // namespace

Container_Fraesen::Container_Fraesen(QWidget *parent) : QWidget(parent)
{
    // Layout: white, no background of its own, tabbing between the controls.
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    setAutoFillBackground(false);
    setFocusPolicy(Qt::NoFocus);
    // Design size only; Event_Opening later stretches the width to the window.
    resize(438, 560);

    PageFrsMenu = new QStackedWidget(this);
    PageFrsMenu->setGeometry(0, 0, 125, 577);
    // Five empty pages, one per sub-panel 0..4; FrsMenuSeite hands them out so each sub-panel can
    // embed itself.
    for (int i = 0; i < 5; ++i)
        PageFrsMenu->addWidget(new QWidget);
    PageFrsMenu->setCurrentIndex(0);

    CanvTeil = CanvasAuf(this, 132, 0, 100, 560);
    OvalTeil = OvalAuf(CanvTeil, 173, 106);
    CanvNutz = CanvasAuf(this, 338, 0, 100, 560);
    OvalNutz = OvalAuf(CanvNutz, 364, 104);
    CanvTeach = CanvasAuf(this, 244, 89, 77, 88);
    // Stays hidden until FensterAnordnen meets the zero-point mode.
    CanvTeach->hide();
    OvalTeach = OvalAuf(CanvTeach, 264, 102);
    CanvTrenner = CanvasAuf(this, 247, 189, 17, 21);

    // Each canvas event goes to the handler of the same name through a captured this; the part,
    // copies and teach views get the same six hooks, the separator only Paint.
    CanvTeil->Paint = [this](Grafik &g) { CanvTeil_Paint(g); };
    CanvTeil->MouseWheel = [this](int32_t x, int32_t y, int32_t dx, int32_t dy) {
        return CanvTeil_MouseWheel(x, y, dx, dy);
    };
    CanvTeil->MouseDown = [this](int32_t x, int32_t y) { return CanvTeil_MouseDown(x, y); };
    CanvTeil->MouseMove = [this](int32_t x, int32_t y) { CanvTeil_MouseMove(x, y); };
    CanvTeil->MouseEnter = [this] { CanvTeil_MouseEnter(); };
    CanvTeil->MouseExit = [this] { CanvTeil_MouseExit(); };

    CanvNutz->Paint = [this](Grafik &g) { CanvNutz_Paint(g); };
    CanvNutz->MouseWheel = [this](int32_t x, int32_t y, int32_t dx, int32_t dy) {
        return CanvNutz_MouseWheel(x, y, dx, dy);
    };
    CanvNutz->MouseDown = [this](int32_t x, int32_t y) { return CanvNutz_MouseDown(x, y); };
    CanvNutz->MouseMove = [this](int32_t x, int32_t y) { CanvNutz_MouseMove(x, y); };
    CanvNutz->MouseEnter = [this] { CanvNutz_MouseEnter(); };
    CanvNutz->MouseExit = [this] { CanvNutz_MouseExit(); };

    CanvTeach->Paint = [this](Grafik &g) { CanvTeach_Paint(g); };
    CanvTeach->MouseWheel = [this](int32_t x, int32_t y, int32_t dx, int32_t dy) {
        return CanvTeach_MouseWheel(x, y, dx, dy);
    };
    CanvTeach->MouseDown = [this](int32_t x, int32_t y) { return CanvTeach_MouseDown(x, y); };
    CanvTeach->MouseMove = [this](int32_t x, int32_t y) { CanvTeach_MouseMove(x, y); };
    CanvTeach->MouseEnter = [this] { CanvTeach_MouseEnter(); };
    CanvTeach->MouseExit = [this] { CanvTeach_MouseExit(); };

    CanvTrenner->Paint = [this](Grafik &g) { CanvTrenner_Paint(g); };

    // Each step of the cooperative thread and each of its user-interface updates runs through
    // these two hooks into FraesenLauf.cpp.
    ThreadFraesen.Schritt = [this] { ThreadFraesen_Run(); };
    ThreadFraesen.UserInterfaceUpdate = [this](const std::vector<Dict> &d) { ThreadFraesen_UserInterfaceUpdate(d); };
}

Container_Fraesen::~Container_Fraesen()
{
    // Stopped first so no further step calls back into the panel while it is being destroyed.
    ThreadFraesen.Stop();
}

QWidget *Container_Fraesen::FrsMenuSeite(int32_t i) const
{
    return PageFrsMenu->widget(i);
}

void Container_Fraesen::Event_Opening()
{
    ContainerSchriftSetzen(this);
    // Opening ends any leftover run and disables the jog timer; feed override returns to 100
    // percent and the split to 2 quarters, i.e. half width.
    ThreadFraesen.Stop();
    UiRuf(TeachInPanels.TimerKeyFrsEnabled, false);
    VorschubProz = 100;
    FrsAnsAuft = 2;
    for (ClassOval *o : {OvalTeil, OvalNutz, OvalTeach})
        o->resize(7, 7);
    // Only when embedded: the width becomes what is left of the window to the right of this panel,
    // minus 5; e.g. window 1024 wide, panel at x 200, width 819.
    if (window() != this)
        resize(window()->width() - mapTo(window(), QPoint(0, 0)).x() - 5, height());
}

FrsFensterLage FrsFensterBerechnen(int32_t w, int32_t h, bool einzigeKopie, int32_t ansicht, int32_t auft,
                                   int32_t modus)
{
    FrsFensterLage l;
    // a is the width to the right of the 126-pixel menu column.
    const int32_t a = w - 126;
    if (modus == enFrsMod::Nullpunkt) {
        l.TeachAllein = true;
        l.Teach = QRect(126, 0, a, h);
        return l;
    }
    // v is the arrangement (1 part alone, 2 side by side, 3 one above the other) and s the part
    // view's share in quarters.
    int32_t v = 2;
    int32_t s = 2;
    if (einzigeKopie) {
        v = 1;
        s = 0;
    } else if (ansicht == 2 || ansicht == 3) {
        v = ansicht;
        // Only a split the arrangement can show; anything else is the middle.
        s = auft >= 1 && auft <= 3 ? auft : 2;
    }
    // Example side by side, w 438, s 2: a 312, f 0.5, p 156; part at x 126 width 151, copies at x
    // 287 width 151, separator at x 280 width 3, leaving a 5-pixel gap on each side of p.
    const float f = static_cast<float>(s * 0.25);
    if (v == 1) {
        l.Teil = QRect(126, 0, a, h);
    } else if (v == 2) {
        const int32_t p = static_cast<int32_t>(a * f);
        l.NutzSichtbar = l.TrennerSichtbar = true;
        l.Teil = QRect(126, 0, p - 5, h);
        l.Nutz = QRect(126 + p + 5, 0, a - p - 5, h);
        l.Trenner = QRect(126 + p - 2, 0, 3, h);
    } else {
        // One above the other the split runs on the height: h 560 and s 3 give p 420, the part
        // view 415 high, the copies view from y 425 with 135, the separator at y 419.
        const int32_t p = static_cast<int32_t>(h * f);
        l.NutzSichtbar = l.TrennerSichtbar = true;
        l.Teil = QRect(126, 0, a, p - 5);
        l.Nutz = QRect(126, p + 5, a, h - p - 5);
        l.Trenner = QRect(126, p - 1, a, 3);
    }
    return l;
}

void Container_Fraesen::FensterAnordnen(int32_t, int32_t)
{
    bool einzigeKopie = false;
    // A single view needs LastNutz 0, copy 0 present and its Dreh 0; a turned single copy still
    // gets the copies view.
    if (AktPrj && AktPrj->LastNutz() == 0 && AktPrj->ClsNutz[0])
        einzigeKopie = AktPrj->ClsNutz[0]->Dreh == 0;
    const FrsFensterLage l = FrsFensterBerechnen(width(), height(), einzigeKopie, FrsAnsicht, FrsAnsAuft, FrsModus());
    // Zero-point mode hides the three other views and fits the teach view to its new rectangle.
    if (l.TeachAllein) {
        CanvTeil->hide();
        CanvNutz->hide();
        CanvTrenner->hide();
        CanvTeach->show();
        CanvTeach->setGeometry(l.Teach);
        ZoomVollTeach();
        return;
    }
    CanvNutz->setVisible(l.NutzSichtbar);
    CanvTeil->show();
    CanvTrenner->setVisible(l.TrennerSichtbar);
    CanvTeil->setGeometry(l.Teil);
    // A hidden view keeps its earlier geometry.
    if (l.NutzSichtbar)
        CanvNutz->setGeometry(l.Nutz);
    if (l.TrennerSichtbar)
        CanvTrenner->setGeometry(l.Trenner);
    ZoomVollTeil();
    ZoomVollNutz();
}

void Container_Fraesen::Resized()
{
    // FensterAnordnen reads FrsAnsicht and FrsAnsAuft itself, so a resize lays out with the stored
    // view and split.
    FensterAnordnen(FrsAnsicht, FrsAnsAuft);
}

void Container_Fraesen::SpracheEinstellen()
{
    TxtSpindelEingeschaltet = SprachText("Spindel Eingeschaltet ?", "Spindle switched on ?");
    TxtLaserEingeschaltet = SprachText("Laser Eingeschaltet ?", "Laser switched on ?");
    UiRuf(FrsPanels.FrsMenuSpracheEinstellen);
    UiRuf(FrsPanels.FrsPositSpracheEinstellen);
    UiRuf(FrsPanels.FrsWkzSpracheEinstellen);
    UiRuf(FrsPanels.FrsAuswahlSpracheEinstellen);
    UiRuf(FrsPanels.FrsNullpSpracheEinstellen);
    // The start, pause and continue captions are rebuilt last, after the texts and sub-panel
    // captions above.
    CapStartPauseWeiter();
}

void Container_Fraesen::HakenInstallieren()
{
    // Every hook holds a QPointer, which turns null when the panel is deleted, so a late call does
    // nothing or returns 0 instead of reaching a destroyed panel.
    QPointer<Container_Fraesen> p(this);
    MaschUI.ThreadFraesenStoppen = [p] {
        if (p)
            p->LaufStoppen();
    };
    MaschUI.FrsModus = [p](int32_t m) {
        if (p)
            p->FrsModus(m);
    };
    // Park reports move the phase only while a run is on.
    MaschUI.FrsPhase = [p](int32_t phase) {
        if (p && p->ThreadFraesen.Laeuft())
            FrsPhase = phase;
    };
    MaschUI.PosAnzeigen = [p] {
        if (p)
            p->PosAnzeigen();
    };
    MaschUI.CapStartPauseWeiter = [p] {
        if (p)
            p->CapStartPauseWeiter();
    };
    MenuPanels.FraesenVorbereiten = [p] {
        // FrsBerechnet is cleared even without a panel; with one, Init runs before the move lists
        // are built.
        FrsBerechnet = false;
        if (!p)
            return;
        p->Init();
        p->AlleFrsBahnenBerechnen();
    };
    MenuPanels.FrsAnsicht = [p] { return p ? p->FrsAnsicht : 0; };
    MenuPanels.FrsAnsAuft = [p] { return p ? p->FrsAnsAuft : 0; };
    MenuPanels.FrsFensterAnordnen = [p](int32_t ansicht, int32_t auft) {
        if (!p)
            return;
        // Both values are stored before laying out because FensterAnordnen reads the members, not
        // its arguments.
        p->FrsAnsicht = ansicht;
        p->FrsAnsAuft = auft;
        p->FensterAnordnen(ansicht, auft);
    };
    // The settings file writes and reads the milling block through these two hooks; without the
    // panel both do nothing.
    EinstBlockFraesen.Erstellen = [p] {
        if (p)
            p->DictErstellen();
    };
    EinstBlockFraesen.Auslesen = [p] {
        if (p)
            p->DictAuslesen();
    };
}
