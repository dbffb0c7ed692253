/*
 * Builds the milling menu panel and handles its input: six mode buttons, a move-to button, a
 * yellow machine info button, and two pairs of X/Y position fields (material position and
 * zero-point position). A mode button saves everything, checks that the machine is ready and then
 * sets the mode on the milling page ContFraesen. The position fields send their events through
 * eventFilter to the TextPos_ handlers, which remember the text on focus and store an edited value
 * into the project's material position when the focus is lost. HakenInstallieren lets other code
 * reach this panel through function hooks, which do nothing once the panel is gone.
 */
#include "panels/milling/Container_FrsMenu.h"

#include "app/Norlu.h"
#include "checks/PruefPanels.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "app/MenuPanels.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "machine/run/Container_Fraesen.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/TeachInPanels.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/EingPanels.h"
#include "model/tools/MaschPanels.h"
#include "model/tools/WwPanels.h"
#include "panels/milling/FrsForm.h"
#include "panels/milling/FrsRegeln.h"
#include "platform/Dialoge.h"
#include "storage/AllesSpeichern.h"
#include "storage/Geaendert.h"

#include <QCursor>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>


Container_FrsMenu::Container_FrsMenu(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContFrsMenu");
    resize(125, 540);
    setFocusPolicy(Qt::NoFocus);

    // Every control is placed on the panel itself, at its panel position; the
    // group boxes are frames behind them.
    mGrp[0] = new QGroupBox("Material-Pos.", this);
    ControlBenennen(mGrp[0], "Grp", 0);
    mGrp[0]->setGeometry(0, 285, 121, 70);
    // Each field is 55 wide at x 55, beside its X or Y label. The event filter installed here is
    // what feeds focus and key events to the TextPos_ handlers.
    auto feld = [this](const char *name, int32_t i, int32_t y) {
        auto *t = new QLineEdit(this);
        ControlBenennen(t, name, i);
        t->setGeometry(55, y, 55, 22);
        t->setContextMenuPolicy(Qt::PreventContextMenu);
        FeldHintergrund(t, 0xFFFFFF);
        t->installEventFilter(this);
        return t;
    };
    mTextMatPos[0] = feld("TextMatPos", 0, 301);
    mTextMatPos[1] = feld("TextMatPos", 1, 326);
    FrsLabel(this, "Lab", 35, "Y", {35, 326, 20, 20});
    FrsLabel(this, "Lab", 36, "X", {35, 301, 20, 20});
    mGrp[1] = new QGroupBox("Nullp-Pos.", this);
    ControlBenennen(mGrp[1], "Grp", 1);
    mGrp[1]->setGeometry(0, 360, 121, 70);
    mTextTeachPos[0] = feld("TextTeachPos", 0, 376);
    mTextTeachPos[1] = feld("TextTeachPos", 1, 401);
    FrsLabel(this, "Lab", 39, "Y", {34, 401, 15, 20});
    FrsLabel(this, "Lab", 40, "X", {34, 376, 15, 20});
    // The group boxes lie behind their fields.
    mGrp[0]->lower();
    mGrp[1]->lower();

    mLabFraesen = FrsLabel(this, "LabFraesen", -1, QString::fromUtf8("Fräsen"), {10, 0, 105, 25}, Qt::AlignCenter, 16);
    mLabFraesen->setWordWrap(true);
    mLabSimulation = FrsLabel(this, "LabSimulation", -1, "Simulation\nOhne Maschine", {10, 470, 105, 65},
                              Qt::AlignCenter, 16);
    mLabSimulation->setWordWrap(true);
    QPalette rot = mLabSimulation->palette();
    rot.setColor(QPalette::WindowText, QColor(0xFF0000));
    mLabSimulation->setPalette(rot);
    mLabSimulation->hide();

    mGrp[2] = new QGroupBox(this);
    ControlBenennen(mGrp[2], "Grp", 2);
    mGrp[2]->setGeometry(0, 20, 121, 255);
    // Button i sits at y 40 + 40 i, so button 0 (homing) is at 40 and button 5 is at 240, its 28
    // rows ending at 268 inside the frame mGrp[2] (20 to 275). i is captured by value, so each
    // button reports its own index.
    for (int32_t i = 5; i >= 0; --i) {
        ClassCanvas *c = FrsCanvas(this, "CButFrsMenu", i, {5, 40 + 40 * i, 113, 28});
        mCButFrsMenu[static_cast<size_t>(i)] = c;
        ButFrsMenu[static_cast<size_t>(i)] = std::make_unique<ClassStdButton>(c, this);
        StdButtonVerbinden(*ButFrsMenu[static_cast<size_t>(i)], [this, i] { CButFrsMenu_MouseUp(i); });
    }
    mCButZurPosition = FrsCanvas(this, "CButZurPosition", -1, {5, 483, 113, 20});
    ButZurPosition = std::make_unique<ClassStdButton>(mCButZurPosition, this);
    ButZurPosition->SetMenuStyle(1);
    StdButtonVerbinden(*ButZurPosition, [this] { CButZurPosition_MouseUp(); });
    mCInfoMasch = FrsCanvas(this, "CInfoMasch", -1, {4, 435, 115, 36});
    InfoMasch = std::make_unique<ClassStdButton>(mCInfoMasch, this);
    InfoMasch->SetBackgroundColor(0xFFFF00);
    // The machine button only shows; it takes no clicks.
    mCInfoMasch->setAttribute(Qt::WA_TransparentForMouseEvents);

    setTabOrder(mTextMatPos[0], mTextMatPos[1]);
    setTabOrder(mTextMatPos[1], mTextTeachPos[0]);
    setTabOrder(mTextTeachPos[0], mTextTeachPos[1]);
}

Container_FrsMenu::~Container_FrsMenu() = default;

QGroupBox *Container_FrsMenu::Grp(int32_t i) const
{
    return i >= 0 && i < 3 ? mGrp[static_cast<size_t>(i)] : nullptr;
}

QLineEdit *Container_FrsMenu::TextMatPos(int32_t i) const
{
    return i == 0 || i == 1 ? mTextMatPos[static_cast<size_t>(i)] : nullptr;
}

QLineEdit *Container_FrsMenu::TextTeachPos(int32_t i) const
{
    return i == 0 || i == 1 ? mTextTeachPos[static_cast<size_t>(i)] : nullptr;
}

ClassCanvas *Container_FrsMenu::CButFrsMenu(int32_t i) const
{
    return i >= 0 && i < 6 ? mCButFrsMenu[static_cast<size_t>(i)] : nullptr;
}

// There is no range check here: a must be 0 or 1, which eventFilter guarantees. teach picks the
// zero-point pair, otherwise the material pair.
QLineEdit *Container_FrsMenu::Feld(bool teach, int32_t a) const
{
    return teach ? mTextTeachPos[static_cast<size_t>(a)] : mTextMatPos[static_cast<size_t>(a)];
}

// The error state, simulation flag, machine release and v go into FrsMenuFreigabeBerechnen. Its
// Referenz flag enables only the homing button; its Modi flag enables the other five mode buttons
// and the move-to button.
void Container_FrsMenu::FrsMenuEnable(bool v)
{
    const bool fehler = HauptFenster && HauptFenster->ButFehler && HauptFenster->ButFehler->Enabled();
    const FrsMenuFreigabe f = FrsMenuFreigabeBerechnen(fehler, Simulation, MaschFreigabe(), v);
    ButFrsMenu[0]->SetEnabled(f.Referenz);
    for (size_t i = 1; i < 6; ++i)
        ButFrsMenu[i]->SetEnabled(f.Modi);
    ButZurPosition->SetEnabled(f.Modi);
}

void Container_FrsMenu::Event_Opening()
{
    FrsMenuEnable(false);
    ContainerSchriftSetzen(this);
}

void Container_FrsMenu::SpracheEinstellen()
{
    mGrp[1]->setTitle(SprachText("Nullpunkt-Pos.", "Origin pos."));
    static const std::array<std::array<const char *, 2>, 6> caps{{
        {"Referenz", "Homing"},
        {"Nullpunkt", "Origin"},
        {"Fräsen Alles", "Mill all"},
        {"Frs. Ab Pfad/Text", "Mill from path/text"},
        {"Frs. Nur Pfad/Text", "Mill only path/text"},
        {"Frs. Nur Bereich", "Mill Only Section"},
    }};
    for (size_t i = 0; i < 6; ++i)
        ButFrsMenu[i]->SetCaption(SprachText(QString::fromUtf8(caps[i][0]), caps[i][1]));
    ButZurPosition->SetCaption(SprachText("Fahre nach ...", "Move to ..."));
    mLabFraesen->setText(SprachText(QString::fromUtf8("Fräsen"), "Milling"));
    mLabSimulation->setText(SprachText("Simulation Ohne Maschine", "Simulation without machine"));
}

void Container_FrsMenu::CButFrsMenu_MouseUp(int32_t i)
{
    // Every press first saves, clears the open answer count, resets the first selection's start
    // stage and turns both key timers off; only case 1 turns the teach timer back on. A true
    // MaschBereitPruefen ends the handler before any mode is set. For buttons 1 to 5, so does a
    // failed tool test when a changer of type 1 or more is fitted.
    AllesSpeichern(false);
    OffeneAntworten = 0;
    if (ContFraesen)
        ContFraesen->Auswahl[0].AbFrsAbschnitt = 0;
    UiRuf(TeachInPanels.TimerKeyTeachEnabled, false);
    UiRuf(TeachInPanels.TimerKeyFrsEnabled, false);
    if (MaschBereitPruefen())
        return;
    if (i >= 1 && WkzWechsler && WkzWechsler->Typ >= 1 && ContFraesen && !ContFraesen->WkzKorWwTesten())
        return;
    if (!ContFraesen)
        return;
    switch (i) {
    case 0:
        // In simulation, homing only enables the menu and leaves the mode off. With a controller,
        // homing runs; on success the tool change position is approached, and the menu is enabled
        // only if that move succeeds too.
        if (Simulation) {
            FrsMenuEnable(true);
            ContFraesen->FrsModus(enFrsMod::Aus);
        } else if (Verbunden) {
            ContFraesen->FrsModus(enFrsMod::Referenz);
            // Homing blocks this handler: show the mode before it starts.
            repaint();
            if (ReferenzfahrtStarten(4)) {
                if (WkzWechselPosAnfahren())
                    FrsMenuEnable(true);
            } else {
                FrsMenuEnable(false);
                UiRuf(WwPanels.WkzMagazinAnzeigen);
                MeldungAnzeigen(TxtRefFehler, QString(), 1);
            }
            // ContFraesen is a QPointer and is checked again, since the page may be gone after the
            // blocking homing run.
            if (ContFraesen)
                ContFraesen->FrsModus(enFrsMod::Aus);
        } else {
            ContFraesen->FrsModus(enFrsMod::Aus);
        }
        break;
    case 1:
        ContFraesen->FrsModus(enFrsMod::Nullpunkt);
        UiRuf(TeachInPanels.TimerKeyTeachEnabled, true);
        break;
    case 2:
        ContFraesen->FrsModus(enFrsMod::Alles);
        break;
    case 3:
        ContFraesen->FrsModus(enFrsMod::AbPfad);
        break;
    case 4:
        ContFraesen->FrsModus(enFrsMod::NurPfad);
        break;
    case 5:
        ContFraesen->FrsModus(enFrsMod::NurBereich);
        break;
    default:
        break;
    }
}

void Container_FrsMenu::CButZurPosition_MouseUp()
{
    const std::vector<MenuEintrag> menu{
        {SprachText("Referenz-Pos.", "Homing pos."), 1, false, false, {}},
        {SprachText("Werkzeugwechsel-Pos.", "Tool Change pos."), 2, false, false, {}},
        {SprachText("Werkzeug-Korrektur-Pos.", "Tool Correction pos."), 3, false, false, {}},
        {SprachText("Park-Pos.", "Park pos."), 4, false, false, {}},
    };
    // The menu appears even without a driver. Tags 1 to 4 pick the move; any other tag moves
    // nothing.
    const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
    // In simulation the button is enabled without a driver: no move then.
    if (!Drv)
        return;
    switch (tag) {
    case 1:
        ZurPositionFahren();
        break;
    case 2:
        WkzWechselPosAnfahren();
        break;
    case 3:
        WkzKorPosAnfahren();
        break;
    case 4:
        ParkPosAnfahren();
        break;
    default:
        break;
    }
}

void Container_FrsMenu::TextPos_FocusReceived(bool teach, int32_t a)
{
    // mGezeigt keeps the text as shown on entry, so focus loss can tell a real edit from mere
    // entry, and Escape can put the text back.
    FokusAktiv = true;
    QLineEdit *t = Feld(teach, a);
    mGezeigt = t->text();
    FeldHintergrund(t, FarbeTransp);
}

void Container_FrsMenu::TextPos_FocusLost(bool teach, int32_t a)
{
    QLineEdit *t = Feld(teach, a);
    t->deselect();
    FokusAktiv = false;
    if (!AktPrj || !AktMasch)
        return;
    ClassPrj &prj = *AktPrj;
    const size_t i = static_cast<size_t>(a);
    // Entering and leaving a field without typing changes nothing, even where
    // the shown two decimals round the stored value.
    if (t->text() == mGezeigt)
        return;
    // Both field pairs edit the same prj.MatPos[i]. The material fields stand for it directly (z =
    // 0); the zero-point fields stand for it offset by the zero point's X or Y. For example, with
    // MatPos[0] = 1000 and NullpunktPos().X = 250, the teach X field stands for AddWrap(1000,
    // 250), while the material X field stands for 1000.
    const PosStruct np = prj.NullpunktPos();
    const int32_t z = teach ? (a == 0 ? np.X : np.Y) : 0;
    const int32_t gezeigt = AddWrap(prj.MatPos[i], z);
    // ZahlEingabe reads the field with two decimals, against the value it stands for. An equal
    // result marks and stores nothing.
    const int32_t v = ZahlEingabe(gezeigt, t, 2);
    if (v == gezeigt)
        return;
    // The project is marked changed first. MatPosBegrenzen then turns the entered value, the
    // offset z, the axis travel and the material size into the stored position. After that the
    // page is redrawn and the project tested again.
    PrjGeaendert(true);
    prj.MatPos[i] = MatPosBegrenzen(v, z, AktMasch->VerfahrWeg(a), prj.GesMat[i]);
    if (ContFraesen)
        ContFraesen->DatenAnzeigen();
    prj.TesteProjekt();
}

bool Container_FrsMenu::TextPos_KeyDown(bool teach, int32_t a, int key, const QString &text)
{
    QLineEdit *t = Feld(teach, a);
    if (FeldVorzeichen(t, text))
        return true;
    // Return, Enter, Up and Down move the focus to the other axis of the same group, for example
    // from material X to material Y. The focus loss this causes is what stores the edited value.
    if (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Up || key == Qt::Key_Down) {
        Feld(teach, 1 - a)->setFocus(Qt::OtherFocusReason);
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Escape drops the typed text: the entry ends without a value and the
        // fields show the project again.
        t->setText(mGezeigt);
        // The text is restored before the focus is cleared, so a focus-out that follows finds it
        // equal to mGezeigt, and TextPos_FocusLost stores nothing.
        FokusLoeschen();
        if (ContFraesen)
            ContFraesen->DatenAnzeigen();
        return true;
    }
    return false;
}

bool Container_FrsMenu::eventFilter(QObject *o, QEvent *e)
{
    int32_t a = -1;
    bool teach = false;
    // Finds which of the four fields sent the event: a is its axis (0 for X, 1 for Y) and teach
    // marks the zero-point pair. Events from any other object go to the base filter.
    for (int32_t i = 0; i < 2; ++i) {
        if (o == mTextMatPos[static_cast<size_t>(i)])
            a = i;
        else if (o == mTextTeachPos[static_cast<size_t>(i)]) {
            a = i;
            teach = true;
        }
    }
    if (a < 0)
        return QWidget::eventFilter(o, e);
    switch (e->type()) {
    // Focus events are observed, not consumed: returning false lets the field still gain and lose
    // focus normally.
    case QEvent::FocusIn:
        TextPos_FocusReceived(teach, a);
        return false;
    case QEvent::FocusOut:
        TextPos_FocusLost(teach, a);
        return false;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        // Tab stays in the field.
        if (k->key() == Qt::Key_Tab || k->key() == Qt::Key_Backtab)
            return true;
        return TextPos_KeyDown(teach, a, k->key(), k->text());
    }
    default:
        return QWidget::eventFilter(o, e);
    }
}

void Container_FrsMenu::HakenInstallieren()
{
    // Each hook captures a QPointer, so a hook called after this panel is destroyed does nothing.
    QPointer<Container_FrsMenu> ich(this);
    MaschUI.FrsMenuEnable = [ich](bool v) {
        if (ich)
            ich->FrsMenuEnable(v);
    };
    EingPanels.FrsMenuSperren = [ich] {
        if (ich)
            ich->FrsMenuEnable(false);
    };
    MaschUI.LabSimulationVisible = [ich](bool an) {
        if (ich)
            ich->mLabSimulation->setVisible(an);
    };
    MaschUI.CButZurPositionVisible = [ich](bool an) {
        if (ich)
            ich->ButZurPosition->SetVisible(an);
    };
    MenuPanels.FrsMenuButReferenzEnabled = [ich](bool an) {
        if (ich)
            ich->ButFrsMenu[0]->SetEnabled(an);
    };
    FrsPanels.TextMatPos = [ich](int32_t i, const QString &s) {
        if (ich && ich->TextMatPos(i))
            ich->TextMatPos(i)->setText(s);
    };
    FrsPanels.TextTeachPos = [ich](int32_t i, const QString &s) {
        if (ich && ich->TextTeachPos(i))
            ich->TextTeachPos(i)->setText(s);
    };
    FrsPanels.FrsMenuSpracheEinstellen = [ich] {
        if (ich)
            ich->SpracheEinstellen();
    };
    // The machine pages share this hook: chain to what was there.
    MaschPanels.Anzeigen = [ich, vorher = MaschPanels.Anzeigen](const MaschAnzeigeWerte &w) {
        UiRuf(vorher, w);
        if (ich)
            ich->InfoMasch->SetCaption(w.InfoFrsMenu);
    };
    // Colours for material position fields go to this panel; every other field, and an index this
    // panel lacks, falls through to the earlier hook.
    PruefPanels.FeldFarbe = [ich, vorher = PruefPanels.FeldFarbe](PruefFeld feld, int32_t i, uint32_t farbe) {
        if (feld == PruefFeld::MatPos && ich && ich->TextMatPos(i))
            FeldHintergrund(ich->TextMatPos(i), farbe);
        else
            UiRuf(vorher, feld, i, farbe);
    };
    PruefPanels.MatPosAnzeigen = [ich](int32_t achse, int32_t wert) {
        if (ich && ich->TextMatPos(achse))
            ich->TextMatPos(achse)->setText(MmText2(wert));
    };
}
