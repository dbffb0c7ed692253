// The jog panel's form, its three selectors, captions, and the hooks through
// which the pages reach the current jog panel.

#include "panels/machine/Container_TeachIn.h"

#include "app/MenuPanels.h"
#include "common/ClassCanvas.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Grafik.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/Container_Fraesen.h"
#include "machine/run/TeachInPanels.h"
#include "panels/machine/Container_Maschine.h"
#include "panels/machine/MaschTexte.h"
#include "platform/Tastatur.h"

#include <QGroupBox>
#include <QGuiApplication>
#include <QLabel>
#include <QTimer>

namespace {

// Creates a named label with black text. zeilen turns on word wrap, and gross uses 16 px Consolas
// for the figures.
QLabel *Label(QWidget *eltern, const QString &name, int32_t index, const QString &text, const QRect &r,
              Qt::Alignment a, bool gross, bool zeilen)
{
    auto *l = new QLabel(text, eltern);
    ControlBenennen(l, name, index);
    l->setGeometry(r);
    l->setAlignment(a | Qt::AlignVCenter);
    l->setWordWrap(zeilen);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    if (gross) {
        QFont f(QStringLiteral("Consolas"));
        f.setPixelSize(16);
        l->setFont(f);
    }
    return l;
}

// Creates a named canvas that never takes keyboard focus, so the jog keys keep reaching the
// keyboard handling.
ClassCanvas *Canvas(QWidget *eltern, const QString &name, int32_t index, const QRect &r)
{
    auto *c = new ClassCanvas(eltern);
    ControlBenennen(c, name, index);
    c->setGeometry(r);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

// The speed choices' colours, and the jog pad: label, arrow, minus mark, orange when out of the area.
constexpr std::array<uint32_t, 4> GeschwFarben{0x80FF80, 0xFFFF00, 0xFF8000, 0xF81818};
// One jog pad field. Richtung is passed to TeachPosZeichnen for the arrow, Minus adds an
// underscore mark to the caption, and Befehl is the command H_TeachPosTippen receives.
struct PadFeld
{
    const char *Text;
    int32_t Richtung;
    bool Minus;
    const char *Befehl;
};
// Indexed by the CanvTeachPos index: 0 X-, 1 X+, 2 Y-, 3 Y+, 4 Z-, 5 Z+. The Z pair reuses the Y
// arrow directions -2 and 2.
constexpr std::array<PadFeld, 6> Pad{{{"X", -1, true, "M-00"},
                                      {"X  +", 1, false, "M+00"},
                                      {"Y", -2, true, "M0-0"},
                                      {"Y  +", 2, false, "M0+0"},
                                      // Z minus with its arrow down sends Z plus, as Page Down does.
                                      {"Z", -2, true, "M00+"},
                                      {"Z  +", 2, false, "M00-"}}};

} // namespace

Container_TeachIn::Container_TeachIn(QWidget *parent)
    : QWidget(parent)
{
    setObjectName("Container_TeachIn");
    resize(130, 240);
    setFocusPolicy(Qt::NoFocus);

    mGrpTeach = new QGroupBox("Teach", this);
    ControlBenennen(mGrpTeach, "GrpTeach");
    mGrpTeach->setGeometry(0, 0, 125, 236);
    mLabTeachGeschw = Label(mGrpTeach, "LabTeachGeschw", -1, "Eilg", QRect(3, 214, 119, 20), Qt::AlignHCenter,
                            true, true);
    const std::array<QRect, 4> geschw{QRect(8, 191, 25, 22), QRect(37, 191, 22, 22), QRect(63, 191, 22, 22),
                                      QRect(89, 191, 22, 22)};
    // The four speed choices F1..F4 sit side by side; choice i uses rectangle geschw[i].
    for (int32_t i = 3; i >= 0; --i)
        mCanvTeachGeschw[size_t(i)] = Canvas(mGrpTeach, "CanvTeachGeschw", i, geschw[size_t(i)]);
    mLab[2] = Label(mGrpTeach, "Lab", 2, "Geschwindigkeit", QRect(6, 171, 105, 20), Qt::AlignLeft, false, false);
    mLab[3] = Label(mGrpTeach, "Lab", 3, "mm", QRect(68, 149, 50, 20), Qt::AlignHCenter, true, true);
    mLab[3]->setAttribute(Qt::WA_TranslucentBackground);
    mLabTeachSchrittw = Label(mGrpTeach, "LabTeachSchrittw", -1, "0.01", QRect(57, 134, 66, 20), Qt::AlignHCenter,
                              true, false);
    mLabTeachSchrittw->setAttribute(Qt::WA_TranslucentBackground);
    mCanvTeachSchritt[1] = Canvas(mGrpTeach, "CanvTeachSchritt", 1, QRect(34, 137, 22, 22));
    mCanvTeachSchritt[0] = Canvas(mGrpTeach, "CanvTeachSchritt", 0, QRect(8, 137, 22, 22));
    mLab[1] = Label(mGrpTeach, "Lab", 1, "Schrittweite", QRect(8, 117, 73, 20), Qt::AlignLeft, false, false);
    // Places the pad: X- (0) left, Y- (2) centre and X+ (1) right on the lower row, Y+ (3) above
    // the centre. The Z pair sits in the right column, with Z+ (5) above Z- (4).
    const std::array<std::pair<int32_t, QRect>, 6> pos{
        {{1, QRect(73, 83, 30, 30)},
         {2, QRect(40, 83, 30, 30)},
         {0, QRect(7, 83, 30, 30)},
         {3, QRect(40, 50, 30, 30)},
         {4, QRect(90, 45, 30, 30)},
         {5, QRect(90, 12, 30, 30)}}};
    for (const auto &[i, r] : pos)
        mCanvTeachPos[size_t(i)] = Canvas(mGrpTeach, "CanvTeachPos", i, r);
    mLab[0] = Label(mGrpTeach, "Lab", 0, "Tasten", QRect(8, 15, 73, 30), Qt::AlignLeft, false, true);

    for (int32_t i = 0; i < 4; ++i) {
        ClassCanvas *c = mCanvTeachGeschw[size_t(i)];
        c->Paint = [this, i](Grafik &g) { CanvTeachGeschw_Paint(i, g); };
        // Every canvas claims the press, and its action runs only on release.
        c->MouseDown = [](int32_t, int32_t) { return true; };
        c->MouseUp = [this, i](int32_t, int32_t) { CanvTeachGeschw_MouseUp(i); };
    }
    for (int32_t i = 0; i < 2; ++i) {
        ClassCanvas *c = mCanvTeachSchritt[size_t(i)];
        c->Paint = [this, i](Grafik &g) { CanvTeachSchritt_Paint(i, g); };
        c->MouseDown = [](int32_t, int32_t) { return true; };
        c->MouseUp = [this, i](int32_t, int32_t) { CanvTeachSchritt_MouseUp(i); };
    }
    for (int32_t i = 0; i < 6; ++i) {
        ClassCanvas *c = mCanvTeachPos[size_t(i)];
        c->Paint = [this, i](Grafik &g) { CanvTeachPos_Paint(i, g); };
        c->MouseDown = [](int32_t, int32_t) { return true; };
        c->MouseUp = [this, i](int32_t, int32_t) { CanvTeachPos_MouseUp(i); };
    }

    // Both key timers tick every 30 ms but are not started here. Event_Opening stops them, and
    // TeachInNeu or the TeachInPanels hooks start them.
    mTimerKeyTeach = new QTimer(this);
    mTimerKeyTeach->setInterval(30);
    connect(mTimerKeyTeach, &QTimer::timeout, this, [this] { TimerKeyTeach_Action(); });
    mTimerKeyFrs = new QTimer(this);
    mTimerKeyFrs->setInterval(30);
    connect(mTimerKeyFrs, &QTimer::timeout, this, [this] { TimerKeyFrs_Action(); });
    // The jog ends the moment the program loses the keyboard, not only at the next tick.
    if (qGuiApp)
        connect(qGuiApp, &QGuiApplication::applicationStateChanged, this,
                [this](Qt::ApplicationState) { Tastatur.AktivPruefen(); });
}

Container_TeachIn::~Container_TeachIn() = default;





void Container_TeachIn::Event_Opening()
{
    // Shrinks the panel from its 130 x 240 design size to the group box (125 x 236) so that it
    // fits its placeholder.
    resize(mGrpTeach->width(), mGrpTeach->height());
    ContainerSchriftSetzen(this);
    // The panel works on its own copies of the step widths and feed factors taken from the global
    // lists.
    H_HandSchrittw = HandSchrittweiten;
    VorschFaktor = VorschFaktoren;
    Tastatur.MoveModus = 0;
    SpracheEinstellen();
    DatenAnzeigen();
    // Stops both timers; only a caller such as TeachInNeu starts one again after opening.
    mTimerKeyTeach->stop();
    mTimerKeyFrs->stop();
    KeyInit();
}

void Container_TeachIn::SpracheEinstellen()
{
    mGrpTeach->setTitle(SprachText("Fahren", "Moving"));
    mLab[0]->setText(SprachText("Cursor und Bild Tasten", "Cursor and page keys"));
    mLab[1]->setText(SprachText("Schrittweite", "Step size"));
    mLab[2]->setText(SprachText("Geschwindigkeit", "Feed rate"));
}

void Container_TeachIn::DatenAnzeigen()
{
    // Shows the texts of the currently selected step width and speed.
    mLabTeachSchrittw->setText(TxtSchrittweiten.value(H_HandSchrittwWahl));
    mLabTeachGeschw->setText(TxtGeschwindigkeiten.value(H_HandVorschWahl));
    for (ClassCanvas *c : mCanvTeachGeschw)
        c->Invalidate();
    // Repaints at once, so a new selection shows without waiting for the event loop.
    repaint();
}

void Container_TeachIn::CanvTeachPosRefresh()
{
    // Only invalidates; the pads repaint later to show a changed out-of-area state.
    for (ClassCanvas *c : mCanvTeachPos)
        c->Invalidate();
}

void Container_TeachIn::CanvTeachGeschw_Paint(int32_t i, Grafik &g)
{
    const int32_t w = g.Width();
    const int32_t h = g.Height();
    g.SetPenSize(1);
    // Example: with H_HandVorschWahl 2, canvas 2 is filled orange (0xFF8000) and shows "F3", while
    // the other three stay grey.
    g.SetDrawingColor(i == H_HandVorschWahl ? GeschwFarben[size_t(i)] : 0xE0E0E0);
    g.FillRoundRectangle(1, 1, w - 2, h - 2, 5, 5);
    g.SetDrawingColor(0x000000);
    g.DrawRoundRectangle(0, 0, w, h, 5, 5);
    g.SetFontSize(14);
    g.DrawText("F" + QString::number(i + 1), 4, 16);
}

void Container_TeachIn::CanvTeachSchritt_Paint(int32_t i, Grafik &g)
{
    const int32_t w = g.Width();
    g.SetPenSize(1);
    g.SetDrawingColor(0xE0E0E0);
    // The width is used for both sides, so the button is drawn square whatever its height. The
    // horizontal stroke alone means minus (index 0); index 1 adds the vertical stroke for plus.
    g.FillRoundRectangle(1, 1, w - 2, w - 2, 5, 5);
    g.SetDrawingColor(0x000000);
    g.DrawRoundRectangle(0, 0, w, w, 5, 5);
    g.SetPenSize(2);
    g.DrawLine(5, 10, 15, 10);
    if (i == 1)
        g.DrawLine(10, 5, 10, 15);
}

void Container_TeachIn::CanvTeachPos_Paint(int32_t i, Grafik &g)
{
    const PadFeld &f = Pad[size_t(i)];
    const int32_t w = g.Width();
    // Only the X and Y pads can turn orange. TeachPosXok -1 marks X-, and 1 marks X+; Y works the
    // same way. The Z pads always stay grey.
    const bool orange = (i == 0 && TeachPosXok == -1) || (i == 1 && TeachPosXok == 1)
                        || (i == 2 && TeachPosYok == -1) || (i == 3 && TeachPosYok == 1);
    g.SetPenSize(1);
    g.SetDrawingColor(orange ? 0xFF8000 : 0xE0E0E0);
    g.FillRoundRectangle(1, 1, w - 2, w - 2, 5, 5);
    g.SetDrawingColor(0x000000);
    g.DrawRoundRectangle(0, 0, w, w, 5, 5);
    TeachPosZeichnen(14, 19, f.Richtung, 14, g);
    g.SetFontSize(10);
    g.DrawText(QString::fromLatin1(f.Text), 5, 13);
    if (f.Minus)
        g.DrawText("_", 19, 7);
}

void Container_TeachIn::CanvTeachGeschw_MouseUp(int32_t i)
{
    // Canvas i sends V1..V4, matching its F caption.
    H_TeachParameter("V" + QString::number(i + 1));
}

void Container_TeachIn::CanvTeachSchritt_MouseUp(int32_t i)
{
    // Index 0 sends S- and index 1 sends S+, matching the minus and plus drawn on them.
    H_TeachParameter(i == 0 ? "S-" : "S+");
}

void Container_TeachIn::CanvTeachPos_MouseUp(int32_t i)
{
    // A pad click is ignored unless the machine is at rest and enabled.
    if (MaschStatus() != MaschStatusRuht || !Freigabe)
        return;
    H_TeachPosTippen(QString::fromLatin1(Pad[size_t(i)].Befehl));
}

void Container_TeachIn::TeachInNeu(int32_t seite)
{
    // Page 3 places the panel on the milling panel's menu page 2 at (0, 200). Page 5 places it on
    // the machine panel's placeholder at (0, 0). Any other page, or a missing host, leaves the
    // current panel untouched.
    QWidget *platz = nullptr;
    QPoint ort;
    if (seite == 3 && ContFraesen) {
        platz = ContFraesen->FrsMenuSeite(2);
        ort = QPoint(0, 200);
    } else if (seite == 5 && ContMaschine) {
        platz = ContMaschine->CanvTeachPlatzHalter();
    }
    if (!platz)
        return;
    // The panel it replaces goes with its timers, so panels do not pile up.
    if (ContTeachIn) {
        // The old panel's timers stop at once and it is hidden now, but it is deleted only when
        // control returns to the event loop.
        ContTeachIn->mTimerKeyTeach->stop();
        ContTeachIn->mTimerKeyFrs->stop();
        ContTeachIn->hide();
        ContTeachIn->deleteLater();
    }
    ContTeachIn = new Container_TeachIn(platz);
    ContTeachIn->move(ort);
    ContTeachIn->Event_Opening();
    ContTeachIn->show();
    // Only on the machine page does the new panel compute its area without testing, start the key
    // timer at once, and close the configuration lock.
    if (seite == 5) {
        ContTeachIn->TeachBereichBerechnen(false);
        ContTeachIn->mTimerKeyTeach->start();
        ContMaschine->SetRiegelEingabe(false);
    }
}

void Container_TeachIn::HakenInstallieren()
{
    // These hooks capture nothing and always go through ContTeachIn, so they act on whichever
    // panel TeachInNeu made last. With no panel, the getters return default values.
    TeachInPanels.TimerKeyFrsEnabled = [](bool an) {
        if (ContTeachIn)
            an ? ContTeachIn->mTimerKeyFrs->start() : ContTeachIn->mTimerKeyFrs->stop();
    };
    TeachInPanels.TimerKeyTeachEnabled = [](bool an) {
        if (ContTeachIn)
            an ? ContTeachIn->mTimerKeyTeach->start() : ContTeachIn->mTimerKeyTeach->stop();
    };
    TeachInPanels.TeachMatPos = [] { return ContTeachIn ? ContTeachIn->TeachMatPos : PosStruct{}; };
    TeachInPanels.TeachMatPosSetzen = [](PosStruct p) {
        if (ContTeachIn)
            ContTeachIn->TeachMatPos = p;
    };
    TeachInPanels.TeachMatOfs = [] { return ContTeachIn ? ContTeachIn->TeachMatOfs : PosStruct{}; };
    TeachInPanels.TeachPosRahmen = [] {
        if (!ContTeachIn)
            return std::array<int32_t, 6>{};
        const BoxStruct &b = ContTeachIn->TeachPosRahmen;
        // The frame is handed out as XMin, YMin, XMax, YMax, DX, DY.
        return std::array<int32_t, 6>{b.XMin, b.YMin, b.XMax, b.YMax, b.DX, b.DY};
    };
    TeachInPanels.NullpPosOk = [] { return ContTeachIn && ContTeachIn->NullpPosOk; };
    TeachInPanels.TeachBereichBerechnen = [](bool testen) {
        if (ContTeachIn)
            ContTeachIn->TeachBereichBerechnen(testen);
    };
    TeachInPanels.TeachPosTesten = [] {
        if (ContTeachIn)
            ContTeachIn->TeachPosTesten();
    };
    MaschUI.TeachInZuruecksetzen = [] {
        if (!ContTeachIn)
            return;
        // Goes back to the first step width and speed F1, then shows the result.
        ContTeachIn->H_HandSchrittwWahl = 0;
        ContTeachIn->H_HandVorschWahl = 0;
        ContTeachIn->DatenAnzeigen();
    };
    MenuPanels.TeachInTimerAus = [] {
        if (ContTeachIn)
            ContTeachIn->mTimerKeyTeach->stop();
    };
    MenuPanels.TeachInNeu = [](int32_t seite) { TeachInNeu(seite); };
    MenuPanels.TeachInKeyInit = [] {
        if (ContTeachIn)
            ContTeachIn->KeyInit();
    };
}
