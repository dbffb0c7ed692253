// The machine panel's form, its opening, captions and the hooks it serves.

#include "panels/machine/Container_Maschine.h"

#include "app/MenuPanels.h"
#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/MaschPanels.h"
#include "panels/machine/Container_MasDat.h"
#include "panels/machine/Container_MaschEA.h"
#include "panels/machine/Container_MaschFrsMot.h"
#include "panels/machine/Container_MaschMagazin.h"
#include "panels/machine/Container_MaschPosit.h"
#include "panels/machine/Container_MaschWahl.h"
#include "panels/machine/Container_TeachIn.h"
#include "panels/machine/MaschTexte.h"
#include "platform/SerialLinkQt.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QStackedWidget>

namespace {

// Origin of the manual-operation group in panel coordinates. ImGrp subtracts it so that controls
// inside the group can be given panel coordinates: ImGrp(602, 101, 80, 20) gives (97, 61) inside
// the group.
constexpr QPoint GrpHandOrt(505, 40);

// Builds a label under eltern whose colour is given as 0xRRGGBB. Vertical centring is always added
// to the requested alignment. gross switches to 16 px Consolas for the position figures. Naming is
// left to the caller.
QLabel *Label(QWidget *eltern, const QString &text, const QRect &r, Qt::Alignment a, uint32_t farbe, bool gross)
{
    auto *l = new QLabel(text, eltern);
    l->setGeometry(r);
    l->setAlignment(a | Qt::AlignVCenter);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, QColor::fromRgb(farbe));
    l->setPalette(p);
    if (gross) {
        QFont f(QStringLiteral("Consolas"));
        f.setPixelSize(16);
        l->setFont(f);
    }
    return l;
}

// A control inside the manual-operation group, placed by its panel coordinates.
QRect ImGrp(int32_t x, int32_t y, int32_t w, int32_t h)
{
    return QRect(x - GrpHandOrt.x(), y - GrpHandOrt.y(), w, h);
}

// Builds a named canvas; index -1 is used for the single controls. With no focus policy, clicking
// one never takes the keyboard focus away from a text field.
ClassCanvas *Canvas(QWidget *eltern, const QString &name, int32_t index, const QRect &r)
{
    auto *c = new ClassCanvas(eltern);
    ControlBenennen(c, name, index);
    c->setGeometry(r);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

} // namespace

// E is set by any nonzero wert. R additionally needs maschFreigabe, so R can never be true while E
// is false. wert 1 with maschFreigabe false gives E true and R false; wert 0 gives both false.
FreigabeZustand FreigabeBerechnen(int32_t wert, bool maschFreigabe)
{
    FreigabeZustand z;
    z.E = wert != 0;
    z.R = z.E && maschFreigabe;
    return z;
}

// With no machine panel, either not yet made or already destroyed, this answers true, so the pages
// treat themselves as editable.
bool MaschRiegelEingabe()
{
    return ContMaschine ? ContMaschine->RiegelEingabe() : true;
}

// The port is made here, before any page exists, and is held through a shared pointer so that the
// global Seriell can later share it.
Container_Maschine::Container_Maschine(QWidget *parent)
    : QWidget(parent)
    , mSerialConn(std::make_shared<SerialLinkQt>())
{
    setObjectName("Container_Maschine");
    resize(760, 545);

    // The port can outlive this panel through its other owners. The weak pointer makes a data or
    // error callback that arrives after the panel is gone do nothing.
    QPointer<Container_Maschine> ich(this);
    mSerialConn->DatenBereit = [ich] {
        if (ich)
            ich->SerialConn_DataReceived();
    };
    mSerialConn->FehlerEreignis = [ich](int32_t nummer, const QString &text) {
        if (ich)
            ich->SerialConn_Error(nummer, text);
    };

    // Six empty page widgets stacked at y 40 below the menu row. The page panels themselves are
    // embedded into them only in Event_Opening.
    mPageMasch = new QStackedWidget(this);
    ControlBenennen(mPageMasch, "PageMasch");
    mPageMasch->setGeometry(0, 40, 500, 500);
    for (auto &s : mSeiten) {
        s = new QWidget;
        mPageMasch->addWidget(s);
    }
    mPageMasch->setCurrentIndex(0);

    // The spot where TeachInNeu(5) embeds the jog panel on this page.
    mCanvTeachPlatzHalter = Canvas(this, "CanvTeachPlatzHalter", -1, QRect(505, 235, 125, 295));

    mGrpHand = new QGroupBox("Hand", this);
    ControlBenennen(mGrpHand, "GrpHand");
    mGrpHand->setGeometry(QRect(GrpHandOrt, QSize(250, 175)));
    const std::array<const char *, 3> refText{"RX", "RY", "RZ"};
    const std::array<const char *, 3> achse{"X", "Y", "Z"};
    for (int32_t a = 2; a >= 0; --a) {
        // Rows are 25 px apart: 101, 126 and 151 in panel coordinates, which ImGrp turns into 61,
        // 86 and 111 inside the group.
        const int32_t y = 101 + 25 * a;
        auto *r = Label(mGrpHand, refText[size_t(a)], ImGrp(602, y, 80, 20), Qt::AlignHCenter, 0xFF0000, false);
        ControlBenennen(r, "LabRefStatus", a);
        mLabRefStatus[size_t(a)] = r;
    }
    for (int32_t a = 0; a < 3; ++a) {
        // LabHandPos 0..2 hold the X, Y and Z position figures; 3..5 hold the axis letters in
        // front of them (index a + 3).
        auto *p = Label(mGrpHand, "0.00", ImGrp(530, 101 + 25 * a, 70, 20), Qt::AlignRight, 0x000000, true);
        ControlBenennen(p, "LabHandPos", a);
        mLabHandPos[size_t(a)] = p;
    }
    for (int32_t a = 2; a >= 0; --a) {
        auto *b = Label(mGrpHand, achse[size_t(a)], ImGrp(510, 101 + 25 * a, 15, 20), Qt::AlignHCenter, 0x000000,
                        true);
        ControlBenennen(b, "LabHandPos", a + 3);
        mLabHandPos[size_t(a + 3)] = b;
    }
    // Homing buttons exist for X, Y and Z (0..2) and XYZ (4) only. Index 4 sits at y 185 below the
    // three axis rows, and slot 3 stays null in both arrays.
    for (int32_t i : {0, 1, 2, 4}) {
        const int32_t y = i == 4 ? 185 : 101 + 25 * i;
        mCButRefFahren[size_t(i)] = Canvas(mGrpHand, "CButRefFahren", i, ImGrp(685, y, 64, 20));
    }
    mCButFreigabe[0] = Canvas(mGrpHand, "CButFreigabe", 0, ImGrp(645, 58, 90, 20));
    mCButFreigabe[1] = Canvas(mGrpHand, "CButFreigabe", 1, ImGrp(535, 58, 90, 20));
    // The menu row reads 4, 0, 1, 2, 3, 5 from the left.
    const std::array<int32_t, 6> menuLinks{80, 150, 220, 290, 10, 360};
    for (int32_t i = 0; i < 6; ++i)
        mCButMaschMenu[size_t(i)] = Canvas(this, "CButMaschMenu", i, QRect(menuLinks[size_t(i)], 10, 65, 20));
    mCIcoRiegel = Canvas(this, "CIcoRiegel", -1, QRect(450, 5, 32, 28));
    mCInfoMasch = Canvas(this, "CInfoMasch", -1, QRect(505, 10, 250, 22));

    // What the canvases' opening makes of them: the custom buttons and the lock icon.
    for (int32_t i : {0, 1, 2, 4}) {
        ButRefFahren[size_t(i)] = std::make_unique<ClassStdButton>(mCButRefFahren[size_t(i)], this);
        // The index is captured by value, so each button reports its own slot to the shared
        // handler.
        StdButtonVerbinden(*ButRefFahren[size_t(i)], [this, i] { CButRefFahren_MouseUp(i); });
    }
    for (int32_t i = 0; i < 2; ++i) {
        ButFreigabe[size_t(i)] = std::make_unique<ClassStdButton>(mCButFreigabe[size_t(i)], this);
        StdButtonVerbinden(*ButFreigabe[size_t(i)], [this, i] { CButFreigabe_MouseUp(i); });
    }
    for (int32_t i = 0; i < 6; ++i) {
        ButMaschMenu[size_t(i)] = std::make_unique<ClassStdButton>(mCButMaschMenu[size_t(i)], this);
        StdButtonVerbinden(*ButMaschMenu[size_t(i)], [this, i] { CButMaschMenu_MouseUp(i); });
    }
    // InfoMasch gets no release handler: it is only a display, whose caption the Anzeigen hook
    // sets.
    InfoMasch = std::make_unique<ClassStdButton>(mCInfoMasch, this);
    InfoMasch->SetBackgroundColor(0xFFFF00);

    IcoRiegel = std::make_unique<ClassStdIcon>(mCIcoRiegel, this, 46, 45);
    IcoRiegel->SetValue(false);
    mCIcoRiegel->MouseEnter = [this] { IcoRiegel->SetMouseOver(true); };
    mCIcoRiegel->MouseExit = [this] { IcoRiegel->SetMouseOver(false); };
    // A press only drops the keyboard focus; opening or closing the lock happens on release.
    mCIcoRiegel->MouseDown = [](int32_t, int32_t) {
        FokusLoeschen();
        return true;
    };
    mCIcoRiegel->MouseUp = [this](int32_t, int32_t) { CIcoRiegel_MouseUp(); };

    ThreadRiegel.Schritt = [this] { ThreadRiegel_Run(); };
    ThreadRiegel.UserInterfaceUpdate = [this](const std::vector<Dict> &u) { ThreadRiegel_UserInterfaceUpdate(u); };
    // Each ticker step runs the action and then sleeps 100 ms, which gives the ticker its 100 ms
    // period.
    mTicker.Schritt = [this] {
        TimerMaschTicker_Action();
        mTicker.Sleep(100);
    };
}

Container_Maschine::~Container_Maschine()
{
    // The port outlives the panel only as a closed line.
    if (Seriell == mSerialConn) {
        mSerialConn->Schliessen();
        Seriell.reset();
    }
    // The callbacks are cleared because the port object may stay alive through other owners after
    // this panel is gone.
    mSerialConn->DatenBereit = nullptr;
    mSerialConn->FehlerEreignis = nullptr;
}

SerialLink *Container_Maschine::SerialConn() const
{
    // Ownership stays with the panel's shared pointer; the caller must not keep the pointer past
    // the panel.
    return mSerialConn.get();
}







void Container_Maschine::Event_Opening()
{
    ContainerSchriftSetzen(this);
    TickerEin(false);
    SetRiegelEingabe(false);
    SchrittweitenSetzen();
    // Resets the last sent position of each of the three axes, giving the cooperative threads a
    // turn after each one.
    for (size_t a = 0; a < 3; ++a) {
        PosGesendet[a] = 0;
        KoopThreadsPoll();
    }

    // The machine pages, each embedded into its page of PageMasch.
    // Page 0: machine data page (Container_MasDat) at 0, 10 into ContMasDat.
    ContMasDat = new Container_MasDat(PageMaschSeite(0));
    ContMasDat->move(0, 10);
    // Every page gets its hooks installed before its own opening runs. The same order is kept for
    // all six pages.
    ContMasDat->HakenInstallieren();
    ContMasDat->Event_Opening();

    // Page 1: inputs and outputs page (Container_MaschEA) at 0, 10 into ContMaschEA.
    ContMaschEA = new Container_MaschEA(PageMaschSeite(1));
    ContMaschEA->move(0, 10);
    ContMaschEA->HakenInstallieren();
    ContMaschEA->Event_Opening();

    // Page 2: positions page (Container_MaschPosit) at 0, 0 into ContMaschPosit.
    ContMaschPosit = new Container_MaschPosit(PageMaschSeite(2));
    ContMaschPosit->move(0, 0);
    ContMaschPosit->HakenInstallieren();
    ContMaschPosit->Event_Opening();

    // Page 3: spindle, laser and saw page (Container_MaschFrsMot) at 0, 0 into ContMaschFrsMot.
    ContMaschFrsMot = new Container_MaschFrsMot(PageMaschSeite(3));
    ContMaschFrsMot->move(0, 0);
    ContMaschFrsMot->HakenInstallieren();
    ContMaschFrsMot->Event_Opening();

    // Page 4: machine selection page (Container_MaschWahl) at 0, 10 into ContMaschWahl.
    ContMaschWahl = new Container_MaschWahl(PageMaschSeite(4));
    ContMaschWahl->move(0, 10);
    ContMaschWahl->HakenInstallieren();
    ContMaschWahl->Event_Opening();

    // Page 5: magazine page (Container_MaschMagazin) at 0, 10 into ContMaschMagazin.
    ContMaschMagazin = new Container_MaschMagazin(PageMaschSeite(5));
    ContMaschMagazin->move(0, 10);
    ContMaschMagazin->HakenInstallieren();
    ContMaschMagazin->Event_Opening();

    // The port becomes the shared global only now, after the pages exist. The destructor undoes
    // this only while the global still holds this port.
    Seriell = mSerialConn;
    // Starts in the disabled state (index 0) with page 0, the machine data, showing.
    SetIndexButFreigabe(0);
    SetIndexButMaschMenu(0);
    MaschBeschaeftigt = false;
}

void Container_Maschine::SpracheEinstellen()
{
    // Entry i is the caption of ButMaschMenu[i], so the order must match the page order of
    // PageMasch: 4 is Selection, 5 is Magazine.
    const std::array<QStringList, 6> menu{QStringList{"Daten", "Data"},
                                          QStringList{"Eing/Ausg", "Inp./Outp."},
                                          QStringList{"Positionen", "Positions"},
                                          QStringList{"Antriebe", "Motors"},
                                          QStringList{"Auswahl", "Selection"},
                                          QStringList{"Magazin", "Magazine"}};
    for (size_t i = 0; i < 6; ++i)
        ButMaschMenu[i]->SetCaption(SprachText(menu[i]));
    ButFreigabe[0]->SetCaption(SprachText("Sperren [ESC]", "Disable [ESC]"));
    ButFreigabe[1]->SetCaption(SprachText("Freigabe", "Enable"));
    // ButRefFahren[3] does not exist, so only 0..2 and 4 get captions.
    ButRefFahren[0]->SetCaption(SprachText("Ref X", "Home X"));
    ButRefFahren[1]->SetCaption(SprachText("Ref Y", "Home Y"));
    ButRefFahren[2]->SetCaption(SprachText("Ref Z", "Home Z"));
    ButRefFahren[4]->SetCaption(SprachText("Ref XYZ", "Home XYZ"));
    mGrpHand->setTitle(SprachText("Handbetrieb", "Manual operation"));
    MaschTexteSetzen();
    // Each dependent panel is refreshed only if it currently exists; a missing one is skipped.
    if (ContTeachIn)
        ContTeachIn->DatenAnzeigen();
    // Captions: machine selection page (Container_MaschWahl).
    if (ContMaschWahl)
        ContMaschWahl->SpracheEinstellen();
    // Captions: magazine page (Container_MaschMagazin).
    if (ContMaschMagazin)
        ContMaschMagazin->SpracheEinstellen();
}

// Keys are accepted here so that they do not propagate to the parent widget.
void Container_Maschine::keyPressEvent(QKeyEvent *e)
{
    // Every key that reaches the panel stops here.
    e->accept();
}

void Container_Maschine::HakenInstallieren()
{
    QPointer<Container_Maschine> ich(this);
    // Every hook holds a weak pointer. Once the panel is destroyed, the setters do nothing and the
    // getters fall back to -1 for the menu index and 0 for the input bits.
    MaschUI.IndexButFreigabe = [ich](int32_t v) {
        if (ich)
            ich->SetIndexButFreigabe(v);
    };
    MaschUI.ButFreigabe1Enabled = [ich](bool an) {
        if (ich)
            ich->ButFreigabe[1]->SetEnabled(an);
    };
    MaschUI.TickerNeustart = [ich] {
        if (ich)
            ich->TickerNeustart();
    };
    MaschUI.LabHandPos = [ich](int32_t i, const QString &text) {
        // The null test makes a label index with no label behind it a no-op rather than a crash.
        if (ich && ich->LabHandPos(i))
            ich->LabHandPos(i)->setText(text);
    };
    MaschUI.IndexButMaschMenu = [ich] { return ich ? ich->IndexButMaschMenu() : -1; };
    PanelSeiten.SetIndexButMaschMenu = [ich](int32_t n) {
        if (ich)
            ich->SetIndexButMaschMenu(n);
    };
    MenuPanels.TimerMaschTicker = [ich](bool an) {
        if (ich)
            ich->TickerEin(an);
    };
    MaschPanels.EingBits = [ich] { return ich ? ich->EingBits : 0; };
    // The machine display fills this panel's part; the pages add theirs.
    HakenAnhaengen(MaschPanels.Anzeigen, std::function<void(const MaschAnzeigeWerte &)>(
                                             [ich](const MaschAnzeigeWerte &w) {
                                                 if (!ich)
                                                     return;
                                                 // The machine display sets the info caption, then
                                                 // each of the three axes' homing text and its
                                                 // colour.
                                                 ich->InfoMasch->SetCaption(w.InfoMaschine);
                                                 for (size_t a = 0; a < 3; ++a) {
                                                     QLabel *l = ich->mLabRefStatus[a];
                                                     l->setText(w.RefStatus[a]);
                                                     QPalette p = l->palette();
                                                     p.setColor(QPalette::WindowText,
                                                                QColor::fromRgb(w.RefStatusFarbe[a]));
                                                     l->setPalette(p);
                                                 }
                                             }));
}
