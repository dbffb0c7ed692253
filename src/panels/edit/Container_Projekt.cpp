/*
 * Shows and edits the project on three group boxes: size (X, Y, height and rotate/mirror), borders
 * (left and bottom editable, right and top shown only, with centring and border-reference menus)
 * and zero point (a selector canvas, two position fields and a reference menu). Display values
 * come from ProjektAnzeigeWerteBerechnen for the current project. Every line edit has the panel as
 * event filter; eventFilter finds the field by pointer and routes focus and key events to the
 * handlers, which take a typed value when the field loses focus. An accepted change marks the
 * project modified and, through NachAenderung, fits the view, recomputes and redraws.
 * HakenInstallieren exposes the display methods and the size-field colouring to other modules.
 */
#include "panels/edit/Container_Projekt.h"

#include "checks/PruefPanels.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Sprache.h"
#include "common/UiRuf.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/NullpunktPanels.h"
#include "drawing/NullpunktWahl.h"
#include "drawing/ProjektZeichnung.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzenBogen.h"
#include "model/project/PrjMasse.h"
#include "model/project/PrjPanels.h"
#include "panels/edit/ProjektAnzeige.h"
#include "platform/Dialoge.h"
#include "storage/Geaendert.h"

#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

Container_Projekt::Container_Projekt(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContProjekt");
    resize(125, 500);
    setFocusPolicy(Qt::NoFocus);

    // Offsets of the three groups and the selector, for the panel coordinates of the design.
    auto platz = [](QWidget *w, QPoint ursprung, int32_t l, int32_t o, int32_t b, int32_t h) {
        // Subtracts the group's origin from a panel coordinate: the left border field at y 141 in
        // the border group (origin y 125) lands at y 16 inside it.
        w->setGeometry(l - ursprung.x(), o - ursprung.y(), b, h);
    };
    auto feld = [this](QWidget *eltern, const char *name, int32_t index) {
        // Every field gets the panel as event filter, so eventFilter sees all its focus and key
        // events; its background starts white.
        auto *t = new QLineEdit(eltern);
        ControlBenennen(t, name, index);
        t->setContextMenuPolicy(Qt::PreventContextMenu);
        FeldHintergrund(t, 0xFFFFFF);
        t->installEventFilter(this);
        return t;
    };
    auto label = [this](QWidget *eltern, int32_t i, const char *text) {
        auto *l = new QLabel(QString::fromUtf8(text), eltern);
        ControlBenennen(l, "Lab", i);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        // Stored by number; only numbers 3 to 9 are used, matching the range Lab accepts.
        mLab[static_cast<size_t>(i)] = l;
        return l;
    };
    // Placed before the button is made: it draws at the canvas's size of then.
    auto knopf = [this, platz](QWidget *eltern, const char *name, std::unique_ptr<ClassStdButton> &b, auto aktion,
                               QPoint ursprung, QRect ort) {
        auto *c = new ClassCanvas(eltern);
        ControlBenennen(c, name);
        c->setFocusPolicy(Qt::NoFocus);
        platz(c, ursprung, ort.x(), ort.y(), ort.width(), ort.height());
        b = std::make_unique<ClassStdButton>(c, this);
        b->SetMenuStyle(1);
        StdButtonVerbinden(*b, aktion);
        return c;
    };

    // Size group
    const QPoint g0(0, 0);
    mGrpPrj[0] = new QGroupBox(QString::fromUtf8("Größe"), this);
    ControlBenennen(mGrpPrj[0], "GrpPrj", 0);
    mGrpPrj[0]->setGeometry(0, 0, 125, 120);
    // Made from height down to X; y = 16 + 25 * i places X at 16, Y at 41 and height at 66.
    for (int32_t i = 2; i >= 0; --i) {
        mTextPrjGroesse[static_cast<size_t>(i)] = feld(mGrpPrj[0], "TextPrjGroesse", i);
        platz(mTextPrjGroesse[static_cast<size_t>(i)], g0, 55, 16 + 25 * i, 55, 22);
    }
    platz(label(mGrpPrj[0], 9, "X"), g0, 5, 16, 43, 20);
    platz(label(mGrpPrj[0], 8, "Y"), g0, 5, 41, 43, 20);
    platz(label(mGrpPrj[0], 3, "Höhe"), g0, 5, 66, 43, 20);
    mCButDrehen = knopf(mGrpPrj[0], "CButDrehen", ButDrehen, [this] { CButDrehen_MouseUp(); },
                  g0, QRect(5, 91, 113, 22));

    // Border group
    const QPoint g1(0, 125);
    mGrpPrj[1] = new QGroupBox("Rand", this);
    ControlBenennen(mGrpPrj[1], "GrpPrj", 1);
    mGrpPrj[1]->setGeometry(0, 125, 125, 170);
    mTextRandOben = feld(mGrpPrj[1], "TextRandOben", -1);
    mTextRandRechts = feld(mGrpPrj[1], "TextRandRechts", -1);
    mTextRandUnten = feld(mGrpPrj[1], "TextRandUnten", -1);
    mTextRandLinks = feld(mGrpPrj[1], "TextRandLinks", -1);
    // The right and top borders follow from the size.
    mTextRandOben->setReadOnly(true);
    mTextRandRechts->setReadOnly(true);
    platz(mTextRandOben, g1, 55, 216, 55, 22);
    platz(mTextRandRechts, g1, 55, 191, 55, 22);
    platz(mTextRandUnten, g1, 55, 166, 55, 22);
    platz(mTextRandLinks, g1, 55, 141, 55, 22);
    platz(label(mGrpPrj[1], 4, "Links"), g1, 5, 141, 43, 20);
    platz(label(mGrpPrj[1], 5, "Unten"), g1, 5, 166, 43, 20);
    platz(label(mGrpPrj[1], 6, "Rechts"), g1, 5, 191, 43, 20);
    platz(label(mGrpPrj[1], 7, "Oben"), g1, 5, 216, 43, 20);
    mCButZentrieren = knopf(mGrpPrj[1], "CButZentrieren", ButZentrieren, [this] { CButZentrieren_MouseUp(); },
                  g1, QRect(5, 241, 113, 22));
    mCButRandTyp = knopf(mGrpPrj[1], "CButRandTyp", ButRandTyp, [this] { CButRandTyp_MouseUp(); },
                  g1, QRect(5, 266, 113, 22));

    // Zero-point group
    const QPoint g2(0, 300);
    mGrpPrj[2] = new QGroupBox("Nullp", this);
    ControlBenennen(mGrpPrj[2], "GrpPrj", 2);
    mGrpPrj[2]->setGeometry(0, 300, 125, 180);
    mCanvNullpunkt = new ClassCanvas(mGrpPrj[2]);
    ControlBenennen(mCanvNullpunkt, "CanvNullpunkt");
    platz(mCanvNullpunkt, g2, 8, 350, 110, 120);
    mCanvNullpunkt->setFocusPolicy(Qt::NoFocus);
    // The selector draws differently when the canvas is disabled.
    mCanvNullpunkt->Paint = [this](Grafik &g) { NullpunktWahlZeichnen(g, mCanvNullpunkt->isEnabled()); };
    mCanvNullpunkt->MouseDown = [](int32_t, int32_t) {
        // Takes focus from a field being edited before the click on the selector is handled.
        FokusLoeschen();
        return true;
    };
    mCanvNullpunkt->MouseUp = [this](int32_t x, int32_t y) { CanvNullpunkt_MouseUp(x, y); };
    // The position fields are children of the selector canvas, so the canvas origin is subtracted:
    // x 65 and y 420 become 57 and 70.
    const QPoint canv(8, 350);
    for (int32_t i = 1; i >= 0; --i) {
        mTextNullpPos[static_cast<size_t>(i)] = feld(mCanvNullpunkt, "TextNullpPos", i);
        platz(mTextNullpPos[static_cast<size_t>(i)], canv, 65, i == 0 ? 420 : 445, 50, 22);
    }
    // Placeholder text; SpracheEinstellen sets the language text.
    mLabFang = new QLabel("Fang\r\n[Strg]", mCanvNullpunkt);
    ControlBenennen(mLabFang, "LabFang");
    platz(mLabFang, canv, 17, 432, 36, 35);
    mLabFang->setWordWrap(true);
    mLabFang->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    mCButNullpMatNutz = knopf(mGrpPrj[2], "CButNullpMatNutz", ButNullpMatNutz, [this] { CButNullpMatNutz_MouseUp(); },
                  g2, QRect(8, 320, 110, 20));

    // The form makes the fields bottom up; Tab goes top down as Return does,
    // past the two borders that only show a value.
    mTextRandRechts->setFocusPolicy(Qt::ClickFocus);
    mTextRandOben->setFocusPolicy(Qt::ClickFocus);
    const std::array<QWidget *, 7> tabFolge{mTextPrjGroesse[0], mTextPrjGroesse[1], mTextPrjGroesse[2],
                                            mTextRandLinks,     mTextRandUnten,     mTextNullpPos[0],
                                            mTextNullpPos[1]};
    // Chains each field to the next, giving six setTabOrder calls for seven fields.
    for (size_t i = 0; i + 1 < tabFolge.size(); ++i)
        setTabOrder(tabFolge[i], tabFolge[i + 1]);

    ContainerSchriftSetzen(this);
}

Container_Projekt::~Container_Projekt() = default;

QGroupBox *Container_Projekt::GrpPrj(int32_t i) const
{
    // Indices outside the array give nullptr, as in the other accessors.
    return i >= 0 && i < 3 ? mGrpPrj[static_cast<size_t>(i)] : nullptr;
}

QLineEdit *Container_Projekt::TextPrjGroesse(int32_t i) const
{
    return i >= 0 && i < 3 ? mTextPrjGroesse[static_cast<size_t>(i)] : nullptr;
}

QLabel *Container_Projekt::Lab(int32_t i) const
{
    return i >= 3 && i <= 9 ? mLab[static_cast<size_t>(i)] : nullptr;
}

QLineEdit *Container_Projekt::TextNullpPos(int32_t i) const
{
    return i == 0 || i == 1 ? mTextNullpPos[static_cast<size_t>(i)] : nullptr;
}

void Container_Projekt::SpracheEinstellen()
{
    ButDrehen->SetCaption(SprachText("Drehen/Spiegeln", "Rotate/Mirroring"));
    ButZentrieren->SetCaption(SprachText("Zentrieren", "Centering"));
    // Without a project the border-reference caption stays; RandTyp 0 picks entry 0, any other
    // value entry 1.
    if (AktPrj)
        ButRandTyp->SetCaption(TxtRandBezug.value(AktPrj->RandTyp == 0 ? 0 : 1));
    mGrpPrj[0]->setTitle(SprachText(QString::fromUtf8("Projekt-Größe"), "Project size"));
    mGrpPrj[1]->setTitle(SprachText(QString::fromUtf8("Ränder"), "Borders"));
    mGrpPrj[2]->setTitle(SprachText("Nullpunkt", "Origin"));
    mLab[3]->setText(SprachText(QString::fromUtf8("Höhe"), "Height"));
    mLab[4]->setText(SprachText("Links", "Left"));
    mLab[5]->setText(SprachText("Unten", "Bottom"));
    mLab[6]->setText(SprachText("Rechts", "Right"));
    mLab[7]->setText(SprachText("Oben", "Top"));
    mLabFang->setText(SprachText("Fang [Strg]", "Catch [Ctrl]"));
    NullpDatenAnzeigen();
}

void Container_Projekt::DatenAnzeigen()
{
    // Without a project the fields keep what they show; the zero-point part is refreshed at the
    // end.
    if (!AktPrj)
        return;
    const ProjektAnzeigeWerte w = ProjektAnzeigeWerteBerechnen(*AktPrj);
    for (size_t i = 0; i < 3; ++i) {
        mTextPrjGroesse[i]->setText(w.TextPrjGroesse[i]);
        mTextPrjGroesse[i]->setEnabled(w.GroesseEnabled[i]);
    }
    mTextRandLinks->setText(w.TextRandLinks);
    mTextRandRechts->setText(w.TextRandRechts);
    mTextRandUnten->setText(w.TextRandUnten);
    mTextRandOben->setText(w.TextRandOben);
    ButDrehen->SetEnabled(w.ButDrehenEnabled);
    ButRandTyp->SetCaption(w.ButRandTyp);
    NullpDatenAnzeigen();
}

void Container_Projekt::NullpDatenAnzeigen()
{
    if (!AktPrj)
        return;
    // Computes the whole set of display values but uses only its zero-point part.
    const ProjektAnzeigeWerte w = ProjektAnzeigeWerteBerechnen(*AktPrj);
    mCanvNullpunkt->setEnabled(w.NullpEnabled);
    for (size_t i = 0; i < 2; ++i) {
        mTextNullpPos[i]->setText(w.TextNullpPos[i]);
        // On the whole sheet the copies page places the zero point: no entry here.
        mTextNullpPos[i]->setEnabled(w.NullpEnabled);
    }
    mLabFang->setEnabled(w.LabFang);
    // Repaints the selector so its enabled state shows.
    mCanvNullpunkt->Invalidate();
    ButNullpMatNutz->SetCaption(w.ButNullpMatNutz);
}

void Container_Projekt::HakenInstallieren()
{
    QPointer<Container_Projekt> ich(this);
    // Each hook checks the QPointer, so a call after the panel is gone does nothing.
    PrjPanels.ProjektDatenAnzeigen = [ich] {
        if (ich)
            ich->DatenAnzeigen();
    };
    NullpunktPanels.ProjektNullpDatenAnzeigen = [ich] {
        if (ich)
            ich->NullpDatenAnzeigen();
    };
    // The checks mark the size fields here; other panels' fields stay with
    // the hook installed before.
    PruefPanels.FeldFarbe = [ich, vorher = PruefPanels.FeldFarbe](PruefFeld feld, int32_t i, uint32_t farbe) {
        // The previous hook is captured once at install time, so every other field kind keeps the
        // handling installed earlier.
        if (feld == PruefFeld::PrjGroesse && ich && ich->TextPrjGroesse(i))
            FeldHintergrund(ich->TextPrjGroesse(i), farbe);
        else
            UiRuf(vorher, feld, i, farbe);
    };
}

// The project after a change of its box or contents: marked, recomputed, fitted, drawn.
static void NachAenderung(bool zoom)
{
    if (zoom)
        ZoomProjekt();
    AktPrj->Refresh();
    ZeichnungAktualisieren();
}

void Container_Projekt::CButDrehen_MouseUp()
{
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    // Codes 1 and 2 mirror; codes 3 to 5 rotate.
    std::vector<MenuEintrag> menu = {
        {SprachText("Spiegeln Horizontal", "Mirror horizontally"), 1, false, false, {}},
        {SprachText("Spiegeln Vertikal", "Mirror vertically"), 2, false, false, {}},
    };
    // Fret scales, grids and necks are laid out along one axis: mirrors only.
    if (prj.HatSpezFkt == 0) {
        menu.push_back({SprachText(QString::fromUtf8("Drehen 90° Links"), QString::fromUtf8("Rotate 90° to Left")), 3, false, false, {}});
        menu.push_back({SprachText(QString::fromUtf8("Drehen 90° Rechts"), QString::fromUtf8("Rotate 90° to Right")), 4, false, false, {}});
        menu.push_back({SprachText(QString::fromUtf8("Drehen 180°"), QString::fromUtf8("Rotate 180°")), 5, false, false, {}});
    }
    const int32_t code = Dialoge().MenuWahl(menu, QCursor::pos());
    // The accepted range follows the menu: 1 to 5 for a plain project, 1 to 2 otherwise, so a
    // dismissed menu or a missing rotation code returns.
    if (code < 1 || code > (prj.HatSpezFkt == 0 ? 5 : 2))
        return;
    prj.SpiegelnDrehen(code);
    PrjGeaendert(true);
    NachAenderung(true);
}

void Container_Projekt::CButZentrieren_MouseUp()
{
    // The drawing function is reset even when there is no project.
    AktFkt = 0;
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    // The second entry carries a flag set when HatSpezFkt is 3; the check below refuses code 2 in
    // that case as well.
    const std::vector<MenuEintrag> menu = {
        {SprachText("Projekt auf Material zentrieren", "Centering on material"), 1, false, false, {}},
        {SprachText(QString::fromUtf8("Ränder Rechts/Oben anpassen"), "Adjust borders right/top"), 2, false,
         prj.HatSpezFkt == 3, {}},
    };
    const int32_t code = Dialoge().MenuWahl(menu, QCursor::pos());
    if (code != 1 && !(code == 2 && prj.HatSpezFkt != 3))
        return;
    // When PrjZentrieren reports no success, nothing is marked or redrawn.
    if (!PrjZentrieren(prj, code))
        return;
    // After adjusting the borders on a simple sheet layout, the whole material takes the project's
    // new size.
    if (code == 2 && EinfacherNutzen()) {
        prj.GesMat = {prj.GroesseX(), prj.GroesseY()};
        NutzenDatenAnzeigen();
    }
    PrjGeaendert(true);
    prj.DatenAnzeigen();
    NachAenderung(true);
}

void Container_Projekt::CButRandTyp_MouseUp()
{
    AktFkt = 0;
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    std::vector<MenuEintrag> menu;
    // The entry equal to the current RandTyp is marked; choosing it again still stores it and
    // redraws.
    for (int32_t i = 0; i < 2; ++i)
        menu.push_back({TxtRandBezug.value(i), i, i == prj.RandTyp, false, {}});
    const int32_t wahl = Dialoge().MenuWahl(menu, QCursor::pos());
    if (wahl != 0 && wahl != 1)
        return;
    prj.RandTyp = wahl;
    PrjGeaendert(true);
    prj.DatenAnzeigen();
    NachAenderung(true);
}

void Container_Projekt::CButNullpMatNutz_MouseUp()
{
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    // Used only to mark the menu entry; any value other than 0 counts as 1.
    const int32_t aktuell = prj.NullpMatNutz == 0 ? 0 : 1;
    std::vector<MenuEintrag> menu;
    for (int32_t i = 0; i < 2; ++i)
        menu.push_back({TxtZentrierBezug.value(i), i, i == aktuell, false, {}});
    const int32_t wahl = Dialoge().MenuWahl(menu, QCursor::pos());
    // Choosing the reference already held changes nothing.
    if ((wahl != 0 && wahl != 1) || wahl == prj.NullpMatNutz)
        return;
    prj.NullpMatNutz = wahl;
    // A new reference drops the copy number, zero-point type and position, all set to 0.
    prj.NullpNutzNr = 0;
    prj.NullpunktTyp = 0;
    prj.mNullpunktPos = {0, 0};
    PrjGeaendert(true);
    DatenAnzeigen();
    NutzenDatenAnzeigen();
    ZeichnungAktualisieren();
}

void Container_Projekt::CanvNullpunkt_MouseUp(int32_t x, int32_t y)
{
    // The selector's click handling lives in NullpunktWahlKlick; the drawing is redrawn
    // afterwards.
    NullpunktWahlKlick(x, y);
    ZeichnungAktualisieren();
}

bool Container_Projekt::eventFilter(QObject *o, QEvent *e)
{
    // Only line edits are handled; events of other objects pass on unchanged.
    auto *t = qobject_cast<QLineEdit *>(o);
    if (!t)
        return false;
    // Each lookup gives -1 when the field is not of that kind; the read-only right and top borders
    // match none, so they get no handling.
    const int32_t nullp = t == mTextNullpPos[0] ? 0 : t == mTextNullpPos[1] ? 1 : -1;
    int32_t groesse = -1;
    for (int32_t i = 0; i < 3; ++i)
        if (t == mTextPrjGroesse[static_cast<size_t>(i)])
            groesse = i;
    const int32_t rand = t == mTextRandLinks ? 0 : t == mTextRandUnten ? 1 : -1;
    switch (e->type()) {
    case QEvent::FocusIn:
        if (nullp >= 0)
            TextNullpPos_FocusReceived(nullp);
        else if (groesse >= 0 || rand >= 0)
            FeldFokus(t);
        // Focus events are never consumed, so the line edit still handles them itself.
        return false;
    case QEvent::FocusOut:
        if (nullp >= 0)
            TextNullpPos_FocusLost(nullp);
        else if (groesse >= 0)
            TextPrjGroesse_FocusLost(groesse);
        else if (rand >= 0)
            TextRand_FocusLost(rand);
        return false;
    case QEvent::KeyPress:
        if (nullp >= 0)
            return TextNullpPos_KeyDown(nullp, static_cast<QKeyEvent *>(e));
        if (groesse >= 0 || rand >= 0)
            return FeldTaste(t, static_cast<QKeyEvent *>(e));
        return false;
    default:
        return false;
    }
}

void Container_Projekt::FeldFokus(QLineEdit *t)
{
    // While a field is being edited the drawing function is off and the field shows FarbeTransp.
    FokusAktiv = true;
    AktFkt = 0;
    FeldHintergrund(t, FarbeTransp);
}

void Container_Projekt::TextPrjGroesse_FocusLost(int32_t i)
{
    QLineEdit *t = mTextPrjGroesse[static_cast<size_t>(i)];
    t->deselect();
    FokusAktiv = false;
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    const int32_t alt = prj.PrjGroesse(i);
    // ZahlEingabe reads the text against the old value; an unchanged value does nothing.
    const int32_t v = ZahlEingabe(alt, t, 2);
    if (v == alt)
        return;
    // PrjGroesseNeu gives the size actually allowed for the typed value.
    const int32_t neu = PrjGroesseNeu(prj, i, v);
    // An entry that changes nothing (beyond the range, below a bound already
    // held) shows the size again instead of the text typed.
    if (neu == alt) {
        DatenAnzeigen();
        return;
    }
    PrjGeaendert(true);
    // For Y on special functions 1 and 2, the CGrpMens group shows its data before the size is
    // set.
    if (i == 1 && (prj.HatSpezFkt == 1 || prj.HatSpezFkt == 2) && prj.CGrpMens)
        prj.CGrpMens->DatenAnzeigen(true);
    if (i == 0)
        prj.GroesseSetzen(neu, prj.GroesseY());
    else if (i == 1)
        prj.GroesseSetzen(prj.GroesseX(), neu);
    else
        prj.GroesseZ = neu;
    // Only X and Y refit the view; a new height only recomputes and redraws.
    NachAenderung(i < 2);
}

void Container_Projekt::TextRand_FocusLost(int32_t achse)
{
    QLineEdit *t = achse == 0 ? mTextRandLinks : mTextRandUnten;
    t->deselect();
    FokusAktiv = false;
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    // The left border is read from CDimKontur.Links, the bottom border from CDimKontur.Unten.
    const int32_t alt = achse == 0 ? prj.CDimKontur.Links : prj.CDimKontur.Unten;
    const int32_t v = ZahlEingabe(alt, t, 2);
    if (v == alt)
        return;
    // PrjRandVerschiebung gives the shift the new border needs; 0 redisplays the old value.
    const int32_t d = PrjRandVerschiebung(prj, achse, v);
    if (d == 0) {
        DatenAnzeigen();
        return;
    }
    PrjGeaendert(true);
    // Moves the project along one axis only: with a bottom shift of 5, Verschieben gets 0 and 5.
    prj.Verschieben(achse == 0 ? d : 0, achse == 0 ? 0 : d);
    prj.TesteProjekt();
    NachAenderung(true);
}

bool Container_Projekt::FeldTaste(QLineEdit *t, QKeyEvent *e)
{
    // A sign key handled by FeldVorzeichen is consumed.
    if (FeldVorzeichen(t, e->text()))
        return true;
    if (e->key() == Qt::Key_Escape) {
        FokusLoeschen();
        // After Escape the project shows its data in the fields again.
        if (AktPrj)
            AktPrj->DatenAnzeigen();
        return true;
    }
    const int32_t schritt = FeldSchritt(e);
    // A key that is not a step key goes to the line edit unchanged.
    if (schritt == 0)
        return false;
    // Gives nullptr for a disabled field, so a backward step skips it.
    auto offen = [](QLineEdit *f) { return f->isEnabled() ? f : nullptr; };
    QLineEdit *ziel = nullptr;
    int32_t groesse = -1;
    for (int32_t i = 0; i < 3; ++i)
        if (t == mTextPrjGroesse[static_cast<size_t>(i)])
            groesse = i;
    if (groesse >= 0) {
        t->setCursorPosition(0);
        // Forward from X goes to Y, from Y to height and from height to the left border; backward
        // goes to the previous enabled size field, and the bottom border is the fallback. Example:
        // backward from Y with X disabled lands on the bottom border.
        if (schritt > 0)
            ziel = groesse < 2 ? mTextPrjGroesse[static_cast<size_t>(groesse + 1)] : mTextRandLinks;
        else
            ziel = groesse > 0 ? offen(mTextPrjGroesse[static_cast<size_t>(groesse - 1)]) : nullptr;
        if (!ziel)
            ziel = mTextRandUnten;
    } else if (t == mTextRandUnten) {
        // Forward from the bottom border goes to X, or to height when X is disabled; backward, or
        // with both disabled, it goes to the left border.
        if (schritt > 0) {
            ziel = offen(mTextPrjGroesse[0]);
            if (!ziel)
                ziel = offen(mTextPrjGroesse[2]);
        }
        if (!ziel)
            ziel = mTextRandLinks;
    } else {
        // Backward from the left border goes to height when enabled; otherwise, and forward, to
        // the bottom border.
        if (schritt < 0)
            ziel = offen(mTextPrjGroesse[2]);
        if (!ziel)
            ziel = mTextRandUnten;
    }
    ziel->setFocus(Qt::OtherFocusReason);
    // Returns false, so the line edit still gets the key.
    return false;
}

void Container_Projekt::TextNullpPos_FocusReceived(int32_t i)
{
    FokusAktiv = true;
    AktFkt = 0;
    // Repaints the selector as soon as a position field gets focus.
    mCanvNullpunkt->Invalidate();
    FeldHintergrund(mTextNullpPos[static_cast<size_t>(i)], FarbeTransp);
}

void Container_Projekt::TextNullpPos_FocusLost(int32_t i)
{
    QLineEdit *t = mTextNullpPos[static_cast<size_t>(i)];
    t->deselect();
    FokusAktiv = false;
    // With NullpMatNutz 0 the position is not taken from the field.
    if (!AktPrj || AktPrj->NullpMatNutz == 0)
        return;
    PosStruct p = AktPrj->NullpunktPos();
    // A reference into the copy, so the parsed value lands on the chosen axis of p.
    int32_t &achse = i == 0 ? p.X : p.Y;
    const int32_t v = ZahlEingabe(achse, t, 2);
    // An unchanged value and KeinWert leave the zero point as it is.
    if (v != achse && v != KeinWert) {
        achse = v;
        AktPrj->NullpunktPos(p);
        PrjGeaendert(true);
        NutzenDatenAnzeigen();
        ZeichnungAktualisieren();
    }
    // The field shows the point taken, so a relative entry is not added again.
    NullpDatenAnzeigen();
}

bool Container_Projekt::TextNullpPos_KeyDown(int32_t i, QKeyEvent *e)
{
    if (FeldVorzeichen(mTextNullpPos[static_cast<size_t>(i)], e->text()))
        return true;
    if (FeldSchritt(e) != 0) {
        // Clears focus first, as Escape does below, so this field's value is taken before the
        // other position field gets focus with its cursor at the start.
        FokusLoeschen();
        QLineEdit *andere = mTextNullpPos[static_cast<size_t>(1 - i)];
        andere->setFocus(Qt::OtherFocusReason);
        andere->setCursorPosition(0);
    } else if (e->key() == Qt::Key_Escape) {
        // Escape takes the typed value, as leaving the field does.
        FokusLoeschen();
    }
    return false;
}
