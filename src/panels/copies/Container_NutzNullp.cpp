/*
 * Builds the zero-point sub-page and keeps it in step with the project's zero point. NullpMatNutz
 * selects the reference. At 0 the selector canvas and its two position fields are active.
 * Otherwise only the copy-pick button is, and it toggles the shared AktFkt. A field edit runs from
 * eventFilter to the focus handlers. There ZahlEingabe parses it and writes it back through
 * NullpunktPos, after which the project is flagged as changed and the copy data and sheet picture
 * are redrawn.
 */
#include "panels/copies/Container_NutzNullp.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "drawing/NullpunktWahl.h"
#include "model/project/ClassPrj.h"
#include "model/project/NutzenBogen.h"
#include "model/project/PrjPanels.h"
#include "panels/copies/Container_Nutzen.h"
#include "platform/Dialoge.h"
#include "storage/Geaendert.h"

#include <QCursor>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

Container_NutzNullp::Container_NutzNullp(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContNutzNullp");
    resize(125, 485);
    mGrp = new QGroupBox("Nullp", this);
    ControlBenennen(mGrp, "Grp", 7);
    mGrp->setGeometry(0, 0, 125, 216);

    mCanvNullpunkt = new ClassCanvas(mGrp);
    ControlBenennen(mCanvNullpunkt, "CanvNullpunkt");
    mCanvNullpunkt->setGeometry(8, 50, 110, 120);
    mCanvNullpunkt->setFocusPolicy(Qt::NoFocus);
    // The selector draws itself greyed when the canvas is disabled, which happens when the
    // reference is not the material.
    mCanvNullpunkt->Paint = [this](Grafik &g) { NullpunktWahlZeichnen(g, mCanvNullpunkt->isEnabled()); };
    // A press first takes the focus from any field, so a typed position is committed before the
    // click picks a point.
    mCanvNullpunkt->MouseDown = [](int32_t, int32_t) {
        FokusLoeschen();
        return true;
    };
    mCanvNullpunkt->MouseUp = [this](int32_t x, int32_t y) { CanvNullpunkt_MouseUp(x, y); };

    // The fields and the hint lie on the selector canvas: places are given on the panel.
    for (int32_t i = 1; i >= 0; --i) {
        auto *t = new QLineEdit(mCanvNullpunkt);
        ControlBenennen(t, "TextNullpPos", i);
        // Panel coordinates minus the canvas offset (8, 50). For example, the X field at panel
        // (65, 120) lands at (57, 70) on the canvas, and the Y field at (65, 145) lands at (57,
        // 95).
        t->setGeometry(65 - 8, (i == 0 ? 120 : 145) - 50, 50, 22);
        t->setContextMenuPolicy(Qt::PreventContextMenu);
        FeldHintergrund(t, 0xFFFFFF);
        t->installEventFilter(this);
        mTextNullpPos[static_cast<size_t>(i)] = t;
    }
    // Placeholder text; SpracheEinstellen sets the real caption.
    mLabFang = new QLabel("Fang\r\n[Strg]", mCanvNullpunkt);
    ControlBenennen(mLabFang, "LabFang");
    mLabFang->setGeometry(17 - 8, 132 - 50, 36, 35);
    mLabFang->setWordWrap(true);
    mLabFang->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    // Makes a 110 x 20 button canvas at height oben in the group and returns it together with its
    // ClassStdButton, which the std::tie lines below unpack.
    auto knopf = [this](const char *name, int32_t oben, auto aktion) {
        auto *c = new ClassCanvas(mGrp);
        ControlBenennen(c, name);
        c->setGeometry(8, oben, 110, 20);
        c->setFocusPolicy(Qt::NoFocus);
        auto b = std::make_unique<ClassStdButton>(c, this);
        StdButtonVerbinden(*b, aktion);
        return std::make_pair(c, std::move(b));
    };
    std::tie(mCButNullpMatNutz, ButNullpMatNutz) = knopf("CButNullpMatNutz", 20, [this] { CButNullpMatNutz_MouseUp(); });
    ButNullpMatNutz->SetMenuStyle(1);
    std::tie(mCButNullpNutzNr, ButNullpNutzNr) =
        knopf("CButNullpNutzNr", 180, [this] { SetIndexButNullpNutzNr(-1); });
    ContainerSchriftSetzen(this);
}

Container_NutzNullp::~Container_NutzNullp() = default;

QLineEdit *Container_NutzNullp::TextNullpPos(int32_t i) const
{
    return i == 0 || i == 1 ? mTextNullpPos[static_cast<size_t>(i)] : nullptr;
}

void Container_NutzNullp::SetIndexButNullpNutzNr(int32_t v)
{
    // Example: with the pick off, v = -1 turns it on, and the next -1 turns it off. A v of 0
    // always turns it off.
    if (AktFkt == FktNutzenWahl || v == 0) {
        AktFkt = 0;
        ButNullpNutzNr->SetBackgroundColor(FarbeNichtGewaehlt);
    } else {
        AktFkt = FktNutzenWahl;
        ButNullpNutzNr->SetBackgroundColor(FarbeGewaehlt);
    }
}

void Container_NutzNullp::NullpDatenAnzeigen()
{
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    // NullpMatNutz 0 is the material reference. Only there do the canvas and the fields carry a
    // position; otherwise the fields are emptied.
    const bool material = prj.NullpMatNutz == 0;
    mCanvNullpunkt->setEnabled(material);
    if (material) {
        const PosStruct p = prj.NullpunktPos();
        mTextNullpPos[0]->setText(MmText2(p.X));
        mTextNullpPos[1]->setText(MmText2(p.Y));
    } else {
        mTextNullpPos[0]->clear();
        mTextNullpPos[1]->clear();
    }
    // The catch hint is active only with the material reference and NullpunktTyp 9.
    mLabFang->setEnabled(material && prj.NullpunktTyp == 9);
    ButNullpNutzNr->SetEnabled(!material);
    mCanvNullpunkt->Invalidate();
    ButNullpMatNutz->SetCaption(TxtZentrierBezug.value(prj.NullpMatNutz));
}

void Container_NutzNullp::SpracheEinstellen()
{
    NullpDatenAnzeigen();
    ButNullpNutzNr->SetCaption(SprachText(QString::fromUtf8("Nutzen wählen"), "Select part"));
    mGrp->setTitle("Position");
    mLabFang->setText(SprachText("Fang [Strg]", "Catch [Ctrl]"));
}

void Container_NutzNullp::CanvNullpunkt_MouseUp(int32_t x, int32_t y)
{
    NullpunktWahlKlick(x, y);
    if (ContNutzen)
        ContNutzen->GesMatAnzeigen();
}

void Container_NutzNullp::CButNullpMatNutz_MouseUp()
{
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    std::vector<MenuEintrag> menu;
    for (int32_t i = 0; i < 2; ++i)
        menu.push_back({TxtZentrierBezug.value(i), i, i == prj.NullpMatNutz, false, {}});
    const int32_t wahl = Dialoge().MenuWahl(menu, QCursor::pos());
    // A dismissed menu or the current reference changes nothing.
    if (wahl < 0 || wahl == prj.NullpMatNutz)
        return;
    prj.NullpMatNutz = wahl;
    // The copy number, the point type and the position are reset, so a point chosen under the old
    // reference does not carry over.
    prj.NullpNutzNr = 0;
    prj.NullpunktTyp = 0;
    prj.mNullpunktPos = {0, 0};
    PrjGeaendert(true);
    UiRuf(PrjPanels.ProjektDatenAnzeigen);
    NutzenDatenAnzeigen();
    if (ContNutzen)
        ContNutzen->GesMatAnzeigen();
}

bool Container_NutzNullp::eventFilter(QObject *o, QEvent *e)
{
    // Objects other than the two fields pass through untouched.
    const int32_t i = o == mTextNullpPos[0] ? 0 : o == mTextNullpPos[1] ? 1 : -1;
    if (i < 0)
        return false;
    switch (e->type()) {
    case QEvent::FocusIn:
        TextNullpPos_FocusReceived(i);
        // Returning false lets the line edit handle its own focus change too.
        return false;
    case QEvent::FocusOut:
        TextNullpPos_FocusLost(i);
        return false;
    case QEvent::KeyPress:
        return TextNullpPos_KeyDown(i, static_cast<QKeyEvent *>(e));
    default:
        return false;
    }
}

void Container_NutzNullp::TextNullpPos_FocusReceived(int32_t i)
{
    FokusAktiv = true;
    // Entering a field ends any copy pick. The selector repaints, and the field background turns
    // transparent for typing.
    AktFkt = 0;
    mCanvNullpunkt->Invalidate();
    FeldHintergrund(mTextNullpPos[static_cast<size_t>(i)], FarbeTransp);
}

void Container_NutzNullp::TextNullpPos_FocusLost(int32_t i)
{
    QLineEdit *t = mTextNullpPos[static_cast<size_t>(i)];
    t->deselect();
    FokusAktiv = false;
    if (!AktPrj)
        return;
    PosStruct p = AktPrj->NullpunktPos();
    int32_t &achse = i == 0 ? p.X : p.Y;
    // achse refers into the local copy p, so the new value is written into p and then stored as a
    // whole through NullpunktPos.
    const int32_t v = ZahlEingabe(achse, t, 2);
    // An entry beyond the number range keeps the zero point.
    if (v == KeinWert) {
        NullpDatenAnzeigen();
        return;
    }
    // An unchanged value does not flag the project as changed.
    if (v == achse)
        return;
    achse = v;
    AktPrj->NullpunktPos(p);
    PrjGeaendert(true);
    NutzenDatenAnzeigen();
    if (ContNutzen)
        ContNutzen->GesMatAnzeigen();
}

bool Container_NutzNullp::TextNullpPos_KeyDown(int32_t i, QKeyEvent *e)
{
    // A sign key handled by FeldVorzeichen is swallowed.
    if (FeldVorzeichen(mTextNullpPos[static_cast<size_t>(i)], e->text()))
        return true;
    // A step key commits this field by clearing the focus, then moves to the other axis field with
    // the cursor at its start.
    if (FeldSchritt(e) != 0) {
        FokusLoeschen();
        QLineEdit *andere = mTextNullpPos[static_cast<size_t>(1 - i)];
        andere->setFocus(Qt::OtherFocusReason);
        andere->setCursorPosition(0);
    } else if (e->key() == Qt::Key_Escape) {
        // Escape takes the typed value, as leaving the field does.
        FokusLoeschen();
    }
    // The key still reaches the line edit.
    return false;
}
