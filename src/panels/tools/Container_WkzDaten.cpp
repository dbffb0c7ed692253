// The tool data page's form, its captions, the display of a tool in it and
// the hooks it serves.

#include "panels/tools/Container_WkzDaten.h"

#include "common/ClassCanvas.h"
#include "common/ClassSlider.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/FormPlatz.h"
#include "common/Sprache.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/WkzPanels.h"
#include "panels/tools/Container_Werkz.h"
#include "panels/tools/WkzAendern.h"

#include <QCheckBox>
#include <QEvent>
#include <QFrame>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

namespace {

// Creates a group box titled titel inside p and places it with FormPlatz; the index -1 gives it no
// index, unlike members of an array such as LabCap.
QGroupBox *Gruppe(QWidget *p, const QString &name, const QString &titel, int32_t x, int32_t y, int32_t b, int32_t h)
{
    return FormPlatz(new QGroupBox(titel, p), p, name, -1, x, y, b, h);
}

// Fields are 22 high whatever the caller asks; eltern is the widget the field lives in and is
// enabled with, while p is passed on to FormPlatz.
QLineEdit *Feld(QWidget *eltern, QWidget *p, const QString &name, int32_t index, int32_t x, int32_t y, int32_t b,
                bool nurLesen, Qt::Alignment a = Qt::AlignLeft)
{
    auto *f = FormPlatz(new QLineEdit(eltern), p, name, index, x, y, b, 22);
    f->setReadOnly(nurLesen);
    // Vertical centring is always added, so callers pass only the horizontal part of the
    // alignment.
    f->setAlignment(a | Qt::AlignVCenter);
    f->setContextMenuPolicy(Qt::NoContextMenu);
    FeldHintergrund(f, 0xFFFFFF);
    return f;
}

// The height is the caller's, so a two-line caption gets 30 or 31 and a one-line caption 20.
QLabel *Beschriftung(QWidget *eltern, QWidget *p, const QString &name, int32_t index, const QString &text, int32_t x,
                     int32_t y, int32_t b, int32_t h, Qt::Alignment a = Qt::AlignLeft)
{
    auto *l = FormPlatz(new QLabel(text, eltern), p, name, index, x, y, b, h);
    l->setAlignment(a | Qt::AlignVCenter);
    l->setStyleSheet("color: black;");
    return l;
}

// The canvas never takes the keyboard focus; the presses it handles do not move the focus away
// from a field.
ClassCanvas *Leinwand(QWidget *eltern, QWidget *p, const QString &name, int32_t index, int32_t x, int32_t y,
                      int32_t b, int32_t h)
{
    auto *c = FormPlatz(new ClassCanvas(eltern), p, name, index, x, y, b, h);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

// A menu button of the editor: the common handlers and the drop-down look.
std::unique_ptr<ClassStdButton> MenuKnopf(ClassCanvas *c, QWidget *p, std::function<void()> aktion)
{
    auto b = std::make_unique<ClassStdButton>(c, p);
    b->SetMenuStyle(1);
    StdButtonVerbinden(*b, std::move(aktion));
    return b;
}

// An option icon: the hover frame, a press that drops the focus, the release's action.
std::unique_ptr<ClassStdIcon> OptionIcon(ClassCanvas *c, QWidget *p, int32_t icon, std::function<void()> aktion)
{
    // The returned pointer owns the icon; the lambdas hold a raw pointer to it, so they work only
    // as long as the member that receives the pointer keeps the icon.
    auto i = std::make_unique<ClassStdIcon>(c, p, icon, -1);
    ClassStdIcon *ico = i.get();
    c->MouseEnter = [ico] { ico->SetMouseOver(true); };
    c->MouseExit = [ico] { ico->SetMouseOver(false); };
    // The press itself runs no action and only clears the focus, which ends any field entry first;
    // the action waits for the release.
    c->MouseDown = [](int32_t, int32_t) {
        FokusLoeschen();
        return true;
    };
    // The action is moved into the release handler, so it lives as long as that handler and not in
    // this function.
    c->MouseUp = [aktion = std::move(aktion)](int32_t, int32_t) { aktion(); };
    return i;
}

// Marks icon v and unmarks every other one; any v outside 0 to N-1, such as -1, unmarks all.
// Example: with N 2 and v 1, icon 0 gets mark 0 and icon 1 gets mark 1. gedaechtnis starts at -1,
// so a first call with -1 returns at once and leaves the icons as they were built.
template <size_t N>
void Markieren(std::array<std::unique_ptr<ClassStdIcon>, N> &icons, int32_t &gedaechtnis, int32_t v)
{
    if (v == gedaechtnis)
        return;
    gedaechtnis = v;
    for (size_t i = 0; i < N; ++i)
        icons[i]->SetMark(static_cast<int32_t>(i) == v ? 1 : 0);
}

} // namespace

// FormRechts must run before FormLinks, because FormLinks puts the four preset pictures into
// GrpVoreinst, which FormRechts creates. Event_Opening needs the LabCap and Lab labels that both
// form functions create.
Container_WkzDaten::Container_WkzDaten(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName("Container_WkzDaten");
    setGeometry(0, 0, 335, 505);
    FormRechts();
    FormLinks();
    Event_Opening();
}

Container_WkzDaten::~Container_WkzDaten() = default;

void Container_WkzDaten::FormRechts()
{
    QWidget *p = this;
    GrpSchlTyp = Gruppe(p, "GrpSchlTyp", "SchlTyp", 180, 430, 150, 45);
    CButGanzSchlichtXY = Leinwand(GrpSchlTyp, p, "CButGanzSchlichtXY", -1, 190, 446, 133, 20);
    GrpNachbearb = Gruppe(p, "GrpNachbearb", "Nachb", 180, 380, 150, 45);
    CButNachBearb = Leinwand(GrpNachbearb, p, "CButNachBearb", -1, 190, 396, 133, 20);
    GrpEintauch = Gruppe(p, "GrpEintauch", "Eint", 180, 325, 150, 50);
    // The four dive-in icons sit 35 apart from x 185: 185, 220, 255 and 290.
    for (int32_t i = 0; i < 4; ++i)
        CIcoVorgEintauch[size_t(i)] = Leinwand(GrpEintauch, p, "CIcoVorgEintauch", i, 185 + 35 * i, 341, 32, 28);
    GrpBuendig = Gruppe(p, "GrpBuendig", QString::fromUtf8("Bündig"), 180, 270, 150, 50);
    for (int32_t i = 0; i < 2; ++i)
        CIcoVorgBuendig[size_t(i)] = Leinwand(GrpBuendig, p, "CIcoVorgBuendig", i, 185 + 40 * i, 286, 32, 28);
    GrpFreifrs = Gruppe(p, "GrpFreifrs", "Freifrs", 180, 215, 150, 50);
    for (int32_t i = 0; i < 2; ++i)
        CIcoVorgEckeInnen[size_t(i)] = Leinwand(GrpFreifrs, p, "CIcoVorgEckeInnen", i, 185 + 40 * i, 231, 32, 28);
    GrpAbrund = Gruppe(p, "GrpAbrund", "Abrund", 180, 160, 150, 50);
    TextVorgAussenRad = Feld(GrpAbrund, p, "TextVorgAussenRad", -1, 224, 181, 45, false);
    CIcoVorgEckeAussen = Leinwand(GrpAbrund, p, "CIcoVorgEckeAussen", -1, 185, 176, 32, 28);
    LabCap[4] = Beschriftung(GrpAbrund, p, "LabCap", 4, "Radius\nmm", 275, 175, 55, 31);
    GrpVoreinst = Gruppe(p, "GrpVoreinst", "Voreinst", 180, 0, 150, 155);
    // kopf and kopfY belong to LabCap 0 to 3, from top to bottom: depth, cut-off, finish XY,
    // finish Z. They stand beside the four fields created next, at y 21, 56, 91 and 126.
    const char *kopf[] = {"Tiefe\nmm", "Abstech.\nmm", "Schl.XY\nmm", "Schl.Z\nmm"};
    const int32_t kopfY[] = {17, 52, 87, 121};
    for (int32_t i = 0; i < 4; ++i)
        LabCap[size_t(i)] = Beschriftung(GrpVoreinst, p, "LabCap", i, kopf[i], 273, kopfY[i], 55, 30);
    TextVorgSchlichtZ = Feld(GrpVoreinst, p, "TextVorgSchlichtZ", -1, 224, 126, 45, false);
    TextVorgSchlichtXY = Feld(GrpVoreinst, p, "TextVorgSchlichtXY", -1, 224, 91, 45, false);
    TextVorgAbstech = Feld(GrpVoreinst, p, "TextVorgAbstech", -1, 224, 56, 45, false);
    TextVorgTiefe = Feld(GrpVoreinst, p, "TextVorgTiefe", -1, 224, 21, 45, false);

    // Every button and icon handler captures this. Each index i is captured by value, so every
    // icon reports its own position in its row.
    ButGanzSchlichtXY = MenuKnopf(CButGanzSchlichtXY, p, [this] { CButGanzSchlichtXY_MouseUp(); });
    ButNachBearb = MenuKnopf(CButNachBearb, p, [this] { CButNachBearb_MouseUp(); });
    for (int32_t i = 0; i < 4; ++i)
        IcoVorgEintauch[size_t(i)] =
            OptionIcon(CIcoVorgEintauch[size_t(i)], p, 19 + i, [this, i] { CIcoVorgEintauch_MouseUp(i); });
    for (int32_t i = 0; i < 2; ++i) {
        IcoVorgBuendig[size_t(i)] =
            OptionIcon(CIcoVorgBuendig[size_t(i)], p, 8 + i, [this, i] { CIcoVorgBuendig_MouseUp(i); });
        IcoVorgEckeInnen[size_t(i)] =
            OptionIcon(CIcoVorgEckeInnen[size_t(i)], p, 25 + i, [this, i] { CIcoVorgEckeInnen_MouseUp(i); });
    }
    // A picture beside the radius: it offers no choice and takes no click.
    IcoVorgEckeAussen = std::make_unique<ClassStdIcon>(CIcoVorgEckeAussen, p, 24, -1);
    // The press clears the focus like the option icons do, but returns false where those return
    // true, and no release handler is set.
    CIcoVorgEckeAussen->MouseDown = [](int32_t, int32_t) {
        FokusLoeschen();
        return false;
    };
}

void Container_WkzDaten::FormLinks()
{
    QWidget *p = this;
    // These four pictures stand beside the preset fields, 35 apart from y 16, and get no handlers.
    const int32_t vorgabeIcons[] = {36, 37, 39, 40};
    for (int32_t i = 0; i < 4; ++i) {
        CIcoVorgabe[size_t(i)] = Leinwand(GrpVoreinst, p, "CIcoVorgabe", i, 185, 16 + 35 * i, 32, 28);
        IcoVorgabe[size_t(i)] = std::make_unique<ClassStdIcon>(CIcoVorgabe[size_t(i)], p, vorgabeIcons[i], -1);
    }
    GrpTyp = Gruppe(p, "GrpTyp", "Typ", 5, 0, 160, 50);
    CButWkzTyp = Leinwand(GrpTyp, p, "CButWkzTyp", -1, 45, 22, 90, 20);
    GrpDaten = Gruppe(p, "GrpDaten", "Daten", 5, 53, 160, 195);
    LabCap[7] = Beschriftung(GrpDaten, p, "LabCap", 7, "mm/\nSek.", 130, 153, 30, 30);
    LabCap[6] = Beschriftung(GrpDaten, p, "LabCap", 6, "mm/\nSek.", 130, 94, 30, 30);
    LabCap[5] = Beschriftung(GrpDaten, p, "LabCap", 5, "mm", 130, 69, 25, 20);
    TextDatDurchm = Feld(GrpDaten, p, "TextDatDurchm", -1, 80, 69, 45, false);
    // This field and its label LabVorschXY are created in the page itself, not in GrpDaten.
    // Disabling GrpDaten therefore leaves them usable, and WerteAnzeigen enables them again on
    // every display.
    TextDatVorschXY = Feld(p, p, "TextDatVorschXY", -1, 80, 99, 45, false);
    // Read-only: the Z feed is set through the percentage button below it, not typed in.
    TextDatVorschZ = Feld(GrpDaten, p, "TextDatVorschZ", -1, 80, 159, 45, true);
    LabCap[8] = Beschriftung(GrpDaten, p, "LabCap", 8, "Vorsch.Z", 8, 129, 65, 20, Qt::AlignRight);
    LabVorschXY = Beschriftung(p, p, "LabVorschXY", -1, "Vorsch.XY", 8, 99, 65, 20, Qt::AlignRight);
    LabDurchmBreite = Beschriftung(GrpDaten, p, "LabDurchmBreite", -1, "Durchm.", 8, 69, 65, 20, Qt::AlignRight);
    CButVorsZProz = Leinwand(GrpDaten, p, "CButVorsZProz", -1, 80, 129, 60, 20);
    CButAnzSchneiden = Leinwand(GrpDaten, p, "CButAnzSchneiden", -1, 80, 189, 45, 20);
    TextDatAnzSchneiden = Feld(GrpDaten, p, "TextDatAnzSchneiden", -1, 80, 219, 45, true);
    LabCap[10] = Beschriftung(GrpDaten, p, "LabCap", 10, "Anzahl\nSchneiden", 8, 183, 65, 30, Qt::AlignRight);
    LabCap[11] = Beschriftung(GrpDaten, p, "LabCap", 11, "Spandicke", 8, 219, 65, 20, Qt::AlignRight);
    LabCap[12] = Beschriftung(GrpDaten, p, "LabCap", 12, "mm", 130, 219, 25, 20);

    GrpDrehz = Gruppe(p, "GrpDrehz", "Drehz", 5, 251, 160, 120);
    Lab[20] = Beschriftung(GrpDrehz, p, "Lab", 20, "1/min", 69, 261, 50, 20, Qt::AlignHCenter);
    TextDatDrehz[1] = Feld(GrpDrehz, p, "TextDatDrehz", 1, 80, 281, 50, true, Qt::AlignRight);
    TextDatDrehz[0] = Feld(GrpDrehz, p, "TextDatDrehz", 0, 80, 311, 50, true, Qt::AlignRight);
    Lab[33] = Beschriftung(GrpDrehz, p, "Lab", 33, "%", 55, 311, 15, 20);
    Lab[31] = Beschriftung(GrpDrehz, p, "Lab", 31, "Min", 8, 341, 35, 20, Qt::AlignRight);
    Lab[32] = Beschriftung(GrpDrehz, p, "Lab", 32, "Max", 8, 281, 35, 20, Qt::AlignRight);
    TextDatDrehz[3] = Feld(GrpDrehz, p, "TextDatDrehz", 3, 15, 311, 37, true, Qt::AlignHCenter);
    TextDatDrehz[2] = Feld(GrpDrehz, p, "TextDatDrehz", 2, 80, 341, 50, true, Qt::AlignRight);
    CSliderDrehz = Leinwand(GrpDrehz, p, "CSliderDrehz", -1, 135, 264, 25, 100);
    // The separator stands at x 164 to 180, between the left groups (x 5, width 160) and the right
    // groups at x 180.
    Separator1 = FormPlatz(new QFrame(p), p, "Separator1", -1, 164, 0, 16, 500);
    Separator1->setFrameShape(QFrame::VLine);
    Separator1->setFrameShadow(QFrame::Sunken);
    GrpKuehl = Gruppe(p, "GrpKuehl", QString::fromUtf8("Kühlm"), 5, 450, 160, 45);
    CButKuehlmittel = Leinwand(GrpKuehl, p, "CButKuehlmittel", -1, 45, 466, 90, 20);
    GrpStichel = Gruppe(p, "GrpStichel", "Stichel", 5, 374, 160, 73);
    Lab[4] = Beschriftung(GrpStichel, p, "Lab", 4, QString::fromUtf8("°"), 120, 390, 28, 20);
    TextDatSpitzenWinkel = Feld(GrpStichel, p, "TextDatSpitzenWinkel", -1, 80, 390, 45, false);
    LabCap[9] = Beschriftung(GrpStichel, p, "LabCap", 9, "Spitzen- Winkel", 15, 390, 54, 35);
    LabCap[9]->setWordWrap(true);
    LabCap[9]->setToolTip("Spitzen- Winkel;Tip angle");
    // The checkbox is placed like the other controls but created directly in GrpStichel.
    ChkAusspitzen = FormPlatz(new QCheckBox("Ausspitzen", GrpStichel), p, "ChkAusspitzen", -1, 80, 418, 85, 20);

    ButWkzTyp = MenuKnopf(CButWkzTyp, p, [this] { CButWkzTyp_MouseUp(); });
    ButVorsZProz = MenuKnopf(CButVorsZProz, p, [this] { CButVorsZProz_MouseUp(); });
    ButAnzSchneiden = MenuKnopf(CButAnzSchneiden, p, [this] { CButAnzSchneiden_MouseUp(); });
    ButKuehlmittel = MenuKnopf(CButKuehlmittel, p, [this] { CButKuehlmittel_MouseUp(); });

    // The speed slider runs from 0 to 100 and starts at 50 until the first display sets the tool's
    // value.
    SlideDrehz = std::make_unique<ClassSlider>(CSliderDrehz, p);
    SlideDrehz->SetMin(0);
    SlideDrehz->SetMax(100);
    SlideDrehz->SetValue(50);
    CSliderDrehz->MouseDown = [this](int32_t x, int32_t y) { return CSliderDrehz_MouseDown(x, y); };
    CSliderDrehz->MouseMove = [this](int32_t x, int32_t y) { CSliderDrehz_MouseMove(x, y); };
    CSliderDrehz->MouseDrag = [this](int32_t x, int32_t y) { CSliderDrehz_MouseDrag(x, y); };
    CSliderDrehz->MouseUp = [this](int32_t x, int32_t y) { CSliderDrehz_MouseUp(x, y); };

    // Only these eight editable fields get the event filter; the read-only speed, chip-load and
    // Z-feed fields are not filtered.
    for (QLineEdit *f : {TextVorgTiefe, TextVorgAbstech, TextVorgSchlichtXY, TextVorgSchlichtZ, TextVorgAussenRad,
                         TextDatDurchm, TextDatVorschXY, TextDatSpitzenWinkel})
        f->installEventFilter(this);
    ChkAusspitzen->installEventFilter(this);
    // Every toggle stores into the tool, including programmatic ones, which is why WerteAnzeigen
    // blocks the signals while it sets the box.
    connect(ChkAusspitzen, &QCheckBox::toggled, this, [this] { ChkAusspitzen_ValueChanged(); });
}

void Container_WkzDaten::Event_Opening()
{
    // Multi-line boxes: the captions set at run time hold no line break and wrap.
    for (int32_t i : {0, 1, 2, 3, 4, 6, 7, 10, 11})
        LabCap[size_t(i)]->setWordWrap(true);
    // Lab 4, 20, 31, 32 and 33 then get the standard font at the standard pixel size; they are the
    // only members of Lab created, and the other entries are null.
    ContainerSchriftSetzen(this);
    QFont std(StdSchrift);
    std.setPixelSize(StdSchriftGroesse);
    for (int32_t i : {4, 20, 31, 32, 33})
        Lab[size_t(i)]->setFont(std);
    // An assignment, so a repeated opening replaces the table instead of growing it: 10 to 160 in
    // steps of 10, then 180 and 200, 18 entries.
    VorsZProzTab = {10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120, 130, 140, 150, 160, 180, 200};
}

void Container_WkzDaten::HakenInstallieren()
{
    // The hooks hold a guarded pointer, so a call that comes after the panel is destroyed does
    // nothing.
    QPointer<Container_WkzDaten> ich(this);
    HakenAnhaengen(WkzPanels.Anzeigen, std::function<void(const WkzAnzeigeWerte &)>([ich](const WkzAnzeigeWerte &w) {
                       if (ich)
                           ich->WerteAnzeigen(w);
                   }));
    // This handler is assigned rather than attached, so a second call replaces it instead of
    // adding one.
    WkzPanels.VorsSchneideAnzeigen = [ich](const VorsSchneideWerte &w) {
        if (ich)
            ich->VorsSchneideAnzeigen(w);
    };
}

void Container_WkzDaten::SpracheEinstellen()
{
    GrpTyp->setTitle(SprachText("Wkz.-Typ", "Tool type"));
    GrpDaten->setTitle(SprachText("Wkz.-Daten", "Tool data"));
    LabDurchmBreite->setText(SprachText("Durch", "Dia"));
    LabVorschXY->setText(SprachText("Vorsch.XY", "Feed XY"));
    LabCap[8]->setText(SprachText("Vorsch.Z", "Feed Z"));
    // LabCap 7 copies LabCap 6's text, so LabCap 6 must be set first.
    LabCap[6]->setText(SprachText(QString::fromUtf8("mm/ Sek."), "mm/ Sec."));
    LabCap[7]->setText(LabCap[6]->text());
    GrpStichel->setTitle(SprachText("Stichel", "Graver"));
    LabCap[9]->setText(SprachText("Spitzen- Winkel", "Tip angle"));
    ChkAusspitzen->setText(SprachText("Ausspitzen", "Spiking"));
    GrpKuehl->setTitle(SprachText(QString::fromUtf8("Kühlmittel"), "Coolant"));
    GrpVoreinst->setTitle(SprachText("Voreinstellung", "Default"));
    LabCap[0]->setText(SprachText("Tiefe   mm", "Depth  mm"));
    LabCap[1]->setText(SprachText("Abstech. mm", "Cutt.off mm"));
    LabCap[2]->setText(SprachText("Schl.XY  mm", "Finish XY mm"));
    LabCap[3]->setText(SprachText("Schl.Z  mm", "Finish Z mm"));
    GrpAbrund->setTitle(SprachText("Aussen abrunden", "Rounding outer corners"));
    GrpFreifrs->setTitle(SprachText("Ecken Freistechen", "Clear corners"));
    GrpBuendig->setTitle(SprachText(QString::fromUtf8("Enden Bündig"), "Aligned Ends"));
    GrpEintauch->setTitle(SprachText("Eintauchen", "Diving in"));
    GrpNachbearb->setTitle(SprachText("Nachbearbeiten", "Postprocessing"));
    GrpSchlTyp->setTitle(SprachText("Beim Schlichten XY", "When finishing XY"));
}

// GrpVoreinst stands for the whole editor because, in this file, only SetCanvWkzDat changes its
// enabled state; WerteAnzeigen sets the other preset groups one by one.
bool Container_WkzDaten::CanvWkzDat() const
{
    return GrpVoreinst->isEnabled();
}

void Container_WkzDaten::SetCanvWkzDat(bool an)
{
    // ContWerkz is a guarded pointer and may be null; then only the editor's own groups change.
    if (ContWerkz)
        ContWerkz->GrpKor->setEnabled(an);
    for (QGroupBox *g : {GrpDaten, GrpDrehz, GrpKuehl})
        g->setEnabled(an);
    ButKuehlmittel->SetEnabled(an);
    for (QGroupBox *g : {GrpVoreinst, GrpAbrund, GrpFreifrs, GrpBuendig, GrpEintauch, GrpNachbearb, GrpSchlTyp})
        g->setEnabled(an);
    // Contour, drill and laser tools take no post-processing and no finishing
    // kind; the chosen tool decides, even while another tool is shown.
    const int32_t typ = WkzWahl ? WkzWahl->WkzTyp() : 0;
    const bool knoepfe = an && typ != 0 && typ != 4 && typ != 6;
    ButNachBearb->SetEnabled(knoepfe);
    ButGanzSchlichtXY->SetEnabled(knoepfe);
}

void Container_WkzDaten::SetIndexButBuendig(int32_t v)
{
    Markieren(IcoVorgBuendig, mIndexButBuendig, v);
}

void Container_WkzDaten::SetIndexButEckeInnen(int32_t v)
{
    Markieren(IcoVorgEckeInnen, mIndexButEckeInnen, v);
}

void Container_WkzDaten::SetIndexButEintauch(int32_t v)
{
    Markieren(IcoVorgEintauch, mIndexButEintauch, v);
}

void Container_WkzDaten::VorsSchneideAnzeigen(const VorsSchneideWerte &w)
{
    TextDatAnzSchneiden->setText(w.Text);
    TextDatAnzSchneiden->setEnabled(w.Enabled);
    ButAnzSchneiden->SetCaption(w.Schneiden);
    ButAnzSchneiden->SetEnabled(w.Enabled);
}

// In the display's order: the editor-wide switch first, the finer group
// settings after it override it.
void Container_WkzDaten::WerteAnzeigen(const WkzAnzeigeWerte &w)
{
    ButWkzTyp->SetCaption(w.WkzTyp);
    LabDurchmBreite->setText(w.DurchmBreite);
    // SetCanvWkzDat runs near the start, because it enables and disables the groups as a block.
    // The individual setEnabled calls further down would be undone if it came later.
    SetCanvWkzDat(w.CanvWkzDat);
    GrpTyp->setEnabled(w.GrpTypEnabled);
    VorsSchneideAnzeigen(w.VorsSchneide);
    GrpDrehz->setTitle(w.DrehzTitel);
    ButKuehlmittel->SetCaption(w.Kuehlmittel);
    TextDatDurchm->setText(w.Durchm);
    TextDatVorschXY->setEnabled(true);
    LabVorschXY->setEnabled(true);
    TextDatVorschXY->setText(w.VorschXY);
    ButVorsZProz->SetCaption(w.VorsZProz);
    TextDatVorschZ->setText(w.VorschZ);
    for (size_t i = 0; i < 4; ++i)
        TextDatDrehz[i]->setText(w.Drehz[i]);
    // The display only moves the slider; it does not go through the slider's mouse handlers, which
    // change the speed.
    SlideDrehz->SetValue(w.SliderWert);
    GrpEintauch->setEnabled(w.EintauchEnabled);
    SetIndexButEintauch(w.IndexEintauch);
    GrpNachbearb->setEnabled(w.NachbearbEnabled);
    ButNachBearb->SetCaption(w.NachBearb);
    // When the values carry no graver data, the angle field and the checkbox keep whatever they
    // showed before.
    if (w.StichelWerte) {
        TextDatSpitzenWinkel->setText(w.SpitzenWinkel);
        // Blocks the toggled signal, so showing the tool's value does not call
        // ChkAusspitzen_ValueChanged and store it back.
        const QSignalBlocker still(ChkAusspitzen);
        ChkAusspitzen->setChecked(w.Ausspitzen);
    }
    TextVorgTiefe->setText(w.VorgTiefe);
    TextVorgAbstech->setText(w.VorgAbstech);
    TextVorgSchlichtZ->setText(w.VorgSchlichtZ);
    TextVorgSchlichtXY->setEnabled(w.SchlichtEnabled);
    LabCap[2]->setEnabled(w.SchlichtEnabled);
    GrpSchlTyp->setEnabled(w.SchlichtEnabled);
    TextVorgSchlichtXY->setText(w.VorgSchlichtXY);
    GrpAbrund->setEnabled(w.SchlichtEnabled);
    TextVorgAussenRad->setText(w.VorgAussenRad);
    GrpFreifrs->setEnabled(w.SchlichtEnabled);
    SetIndexButEckeInnen(w.IndexEckeInnen);
    GrpBuendig->setEnabled(w.SchlichtEnabled);
    SetIndexButBuendig(w.IndexBuendig);
    ButGanzSchlichtXY->SetCaption(w.GanzSchlichtXY);
    ButWkzTyp->SetEnabled(w.TypEnabled);
    TextDatDurchm->setEnabled(w.DurchmEnabled);
    GrpStichel->setEnabled(w.StichelEnabled);
    ButVorsZProz->SetEnabled(w.VorsZProzEnabled);
}

// Passes straight to WkzWahlGeaendert.
void Container_WkzDaten::Geaendert()
{
    WkzWahlGeaendert();
}

void Container_WkzDaten::WkzListeZeile()
{
    // Refreshes only the chosen tool's row in the tool page's list; nothing happens without the
    // tool page or a chosen tool.
    if (ContWerkz && WkzWahl)
        ContWerkz->WkzListeZeile(WkzWahl->WkzNr);
}

void Container_WkzDaten::GeometrieGeaendert()
{
    // A tool that is not chosen, or not used by the project, needs no new paths and no project
    // check.
    if (!WkzWahl || !WkzWahl->Verwendet)
        return;
    PfadeNeuberechnen();
    WkzWahl->DatenAnzeigen();
    if (AktPrj)
        AktPrj->TesteProjekt();
}

bool Container_WkzDaten::eventFilter(QObject *objekt, QEvent *ereignis)
{
    // For the checkbox, the filter only keeps FokusAktiv in step with its focus, and every event
    // passes on.
    if (objekt == ChkAusspitzen) {
        if (ereignis->type() == QEvent::FocusIn)
            FokusAktiv = true;
        else if (ereignis->type() == QEvent::FocusOut)
            FokusAktiv = false;
        return QWidget::eventFilter(objekt, ereignis);
    }
    // Any other watched object that is not a line edit passes through untouched.
    auto *feld = qobject_cast<QLineEdit *>(objekt);
    if (!feld)
        return QWidget::eventFilter(objekt, ereignis);
    switch (ereignis->type()) {
    case QEvent::FocusIn:
        FokusAktiv = true;
        // A field that gains the focus gets the FarbeTransp background. FeldVerlassen takes the
        // entry when the focus leaves.
        FeldHintergrund(feld, FarbeTransp);
        break;
    case QEvent::FocusOut:
        FeldVerlassen(feld);
        break;
    case QEvent::KeyPress:
        // The key is swallowed only when Feld_KeyDown reports that it used the key; otherwise the
        // field handles it as usual.
        if (Feld_KeyDown(feld, TastenText(static_cast<QKeyEvent *>(ereignis))))
            return true;
        break;
    default:
        break;
    }
    return QWidget::eventFilter(objekt, ereignis);
}

// The three own-data fields have their own handlers. Every other filtered field is one of the five
// preset fields, so the final else sends them all to TextVorg_FocusLost.
void Container_WkzDaten::FeldVerlassen(QLineEdit *feld)
{
    feld->deselect();
    FokusAktiv = false;
    if (feld == TextDatDurchm)
        TextDatDurchm_FocusLost();
    else if (feld == TextDatVorschXY)
        TextDatVorschXY_FocusLost();
    else if (feld == TextDatSpitzenWinkel)
        TextDatSpitzenWinkel_FocusLost();
    else
        TextVorg_FocusLost(feld);
}

QLineEdit *Container_WkzDaten::Nachbar(QLineEdit *feld, int32_t schritt) const
{
    // Diameter and XY feed point to each other whichever way the key goes.
    if (feld == TextDatDurchm)
        return TextDatVorschXY;
    if (feld == TextDatVorschXY)
        return TextDatDurchm;
    // From the tip angle, the previous field is TextDatVorschZ, which is read-only and has no
    // filter. Keys typed there are therefore not taken over by Feld_KeyDown.
    if (feld == TextDatSpitzenWinkel)
        return schritt > 0 ? TextDatDurchm : TextDatVorschZ;
    // The preset fields form a ring. Adding size - 1 instead of subtracting 1 keeps the unsigned
    // index from going below zero. Example: from TextVorgAussenRad (4) forward gives (4 + 1) % 5 =
    // 0, TextVorgTiefe; from TextVorgTiefe (0) back gives (0 + 4) % 5 = 4, TextVorgAussenRad.
    const std::array<QLineEdit *, 5> kreis{TextVorgTiefe, TextVorgAbstech, TextVorgSchlichtXY, TextVorgSchlichtZ,
                                           TextVorgAussenRad};
    for (size_t i = 0; i < kreis.size(); ++i)
        if (kreis[i] == feld)
            return kreis[(i + (schritt > 0 ? 1 : kreis.size() - 1)) % kreis.size()];
    return nullptr;
}

bool Container_WkzDaten::Feld_KeyDown(QLineEdit *feld, const QString &taste)
{
    // FeldVorzeichen gets each key first; when it uses the key, nothing else happens.
    if (FeldVorzeichen(feld, taste))
        return true;
    // Enter and arrow down step forward, arrow up steps back, and any other key gives 0.
    const int32_t schritt = taste == ChrCR || taste == ChrPfeilUnten ? 1 : taste == ChrPfeilOben ? -1 : 0;
    // Moving the focus makes the old field lose it, and the filter then stores that field's entry.
    // False is returned, so the key still reaches the field afterwards.
    if (schritt != 0) {
        if (QLineEdit *n = Nachbar(feld, schritt))
            n->setFocus(Qt::TabFocusReason);
        return false;
    }
    // Escape clears the focus and then shows the chosen tool's values again over whatever the
    // field holds; with no chosen tool only the focus is cleared.
    if (taste == ChrEsc) {
        FokusLoeschen();
        if (WkzWahl)
            WkzWahl->DatenAnzeigen();
        return true;
    }
    return false;
}
