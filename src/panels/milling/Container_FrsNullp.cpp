/*
 * Builds the zero-point teach-in panel: a tool label, machine X, Y and Z position labels, material
 * X and Y position labels, and three buttons. The labels are written only from outside, through
 * the FrsPanels hooks set in HakenInstallieren. The buttons move to the stored zero point, accept
 * the taught position into the project, or abort. An accept, and a confirmed abort with a
 * controller, end by hiding the milling page's markers and switching ContFraesen to mode Aus; a
 * failed safe Z move stops an accept before that.
 */
#include "panels/milling/Container_FrsNullp.h"

#include "common/ClassCanvas.h"
#include "common/ClassOval.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "machine/run/Container_Fraesen.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/TeachInPanels.h"
#include "model/project/ClassPrj.h"
#include "panels/milling/FrsForm.h"
#include "panels/milling/FrsRegeln.h"
#include "storage/PrjDatei.h"

#include <QGroupBox>
#include <QLabel>

Container_FrsNullp::Container_FrsNullp(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContFrsNullp");
    resize(125, 540);
    setFocusPolicy(Qt::NoFocus);
    const auto rechts = Qt::AlignRight | Qt::AlignVCenter;
    const auto links = Qt::AlignLeft | Qt::AlignVCenter;
    auto gruppe = [this](int32_t i, const QString &titel, QRect r) {
        auto *g = new QGroupBox(titel, this);
        ControlBenennen(g, "Grp", i);
        g->setGeometry(r);
        mGrp[static_cast<size_t>(i)] = g;
    };

    FrsLabel(this, "Lab", 37, "Teach-In", {10, 0, 105, 25}, Qt::AlignCenter, 16);
    gruppe(5, "Wkz", {0, 153, 125, 40});
    mLabTeachWkz = FrsLabel(this, "LabTeachWkz", -1, "Wkz", {5, 169, 112, 18}, rechts, 16);
    gruppe(7, "WkzPos", {0, 30, 125, 66});
    // Row i sits at y 41 + 17 i: index 0 is X at 41, 1 is Y at 58 and 2 is Z at 75, matching the
    // fixed letter labels. LabTeachPosZFarbe colours index 2.
    for (int32_t i = 0; i < 3; ++i)
        mLabTeachPos[static_cast<size_t>(i)] =
            FrsLabel(this, "LabTeachPos", i, "0.00", {39, 41 + 17 * i, 77, 20}, rechts, 16);
    FrsLabel(this, "LabFrsPos", 2, "Z", {9, 75, 20, 20}, links, 16);
    FrsLabel(this, "LabFrsPos", 3, "Y", {9, 58, 20, 20}, links, 16);
    FrsLabel(this, "LabFrsPos", 4, "X", {9, 41, 20, 20}, links, 16);
    gruppe(8, "MatPos", {0, 100, 125, 49});
    // The material rows use the same 17 step: index 0 is X at 111, index 1 is Y at 128.
    for (int32_t i = 0; i < 2; ++i)
        mLabTeachMatPos[static_cast<size_t>(i)] =
            FrsLabel(this, "LabTeachMatPos", i, "0.00", {39, 111 + 17 * i, 77, 20}, rechts, 16);
    FrsLabel(this, "LabFrsPos", 5, "Y", {9, 128, 20, 20}, links, 16);
    FrsLabel(this, "LabFrsPos", 6, "X", {9, 111, 20, 20}, links, 16);
    mCButZumNullp = FrsKnopf(this, "CButZumNullp", {10, 445, 105, 24}, ButZumNullp, [this] { CButZumNullp_MouseUp(); });
    mCButNullpPosOk =
        FrsKnopf(this, "CButNullpPosOk", {10, 475, 105, 24}, ButNullpPosOk, [this] { CButNullpPosOk_MouseUp(); });
    mCButTeachAbbruch = FrsKnopf(this, "CButTeachAbbruch", {10, 505, 105, 24}, ButTeachAbbruch,
                                 [this] { CButTeachAbbruch_MouseUp(); });
    for (int32_t i : {5, 7, 8})
        mGrp[static_cast<size_t>(i)]->lower();
}

Container_FrsNullp::~Container_FrsNullp() = default;

// Only groups 5, 7 and 8 are created; any other index, even one inside the array, gives nullptr.
QGroupBox *Container_FrsNullp::Grp(int32_t i) const
{
    return i == 5 || i == 7 || i == 8 ? mGrp[static_cast<size_t>(i)] : nullptr;
}

QLabel *Container_FrsNullp::LabTeachPos(int32_t i) const
{
    return i >= 0 && i < 3 ? mLabTeachPos[static_cast<size_t>(i)] : nullptr;
}

QLabel *Container_FrsNullp::LabTeachMatPos(int32_t i) const
{
    return i == 0 || i == 1 ? mLabTeachMatPos[static_cast<size_t>(i)] : nullptr;
}

void Container_FrsNullp::Event_Opening()
{
    ContainerSchriftSetzen(this);
}

void Container_FrsNullp::SpracheEinstellen()
{
    mGrp[5]->setTitle(SprachText("Werkzeug", "Tool"));
    mGrp[7]->setTitle(SprachText("Werkzeug-Pos", "Tool posit"));
    mGrp[8]->setTitle(SprachText("Material-Pos", "Material posit"));
    ButZumNullp->SetCaption(SprachText("Zur Nullpunkt-Pos", "To Origin posit"));
    ButNullpPosOk->SetCaption(SprachText("Pos. ", "Position ") + TxtUebernehmen);
    ButTeachAbbruch->SetCaption(TxtAbbrechen);
}

void Container_FrsNullp::MarkerVerstecken()
{
    if (!ContFraesen)
        return;
    // Hides the milling page's three markers, skipping any that are null.
    for (ClassOval *o : {ContFraesen->OvalNutz, ContFraesen->OvalTeil, ContFraesen->OvalTeach})
        if (o)
            o->hide();
}

void Container_FrsNullp::CButZumNullp_MouseUp()
{
    if (!AktPrj)
        return;
    // The question shows the stored zero point's coordinates. Answering no leaves everything
    // untouched; yes resets PosSollOderMasch before NullpunktAnfahren.
    const PosStruct p = AktPrj->NullpunktTeachPos();
    if (!MeldungAnzeigen(NullpFrage(p.X, p.Y), QString(), 2))
        return;
    if (ContFraesen)
        ContFraesen->PosSollOderMasch = 0;
    NullpunktAnfahren();
}

void Container_FrsNullp::CButNullpPosOk_MouseUp()
{
    NullpUebernehmen();
}

void Container_FrsNullp::NullpUebernehmen()
{
    if (!AktPrj || !TeachInPanels.TeachMatPos)
        return;
    // The taught material position replaces the project's and is saved at once, before any Z move.
    // A failed Z move therefore leaves it stored, while the markers and the teach mode stay up.
    const PosStruct p = TeachInPanels.TeachMatPos();
    AktPrj->MatPos = {p.X, p.Y};
    PrjSpeichern(true);
    if (ContFraesen) {
        ContFraesen->DatenAnzeigen();
        ContFraesen->PosSollOderMasch = 0;
    }
    // Without a controller there is no Z to raise.
    if (Verbunden && !ZSicherAnfahren())
        return;
    MarkerVerstecken();
    if (ContFraesen)
        ContFraesen->FrsModus(enFrsMod::Aus);
}

void Container_FrsNullp::CButTeachAbbruch_MouseUp()
{
    if (!ContFraesen)
        return;
    // Without a controller, the mode ends at once, with no question and no move. With one,
    // ContFraesen is checked again after the modal question; the tool then goes to the tool change
    // position before the markers are hidden and the mode ends.
    if (!Verbunden) {
        ContFraesen->FrsModus(enFrsMod::Aus);
        return;
    }
    if (!MeldungAnzeigen(SprachText("TeachIn Abbrechen ?", "Teachin abort ?"), QString(), 2) || !ContFraesen)
        return;
    ContFraesen->PosSollOderMasch = 0;
    WkzWechselPosAnfahren();
    MarkerVerstecken();
    if (ContFraesen)
        ContFraesen->FrsModus(enFrsMod::Aus);
}

void Container_FrsNullp::HakenInstallieren()
{
    // Each hook checks the QPointer, and indices go through the bounded getters, so late calls or
    // bad indices do nothing. FrsPanels.NullpUebernehmen lets other code accept the teach position
    // just as the OK button does.
    QPointer<Container_FrsNullp> ich(this);
    FrsPanels.LabTeachWkz = [ich](const QString &s) {
        if (ich)
            ich->mLabTeachWkz->setText(s);
    };
    FrsPanels.LabTeachPos = [ich](int32_t i, const QString &s) {
        if (ich && ich->LabTeachPos(i))
            ich->LabTeachPos(i)->setText(s);
    };
    FrsPanels.LabTeachPosZFarbe = [ich](uint32_t farbe) {
        if (!ich)
            return;
        QPalette p = ich->mLabTeachPos[2]->palette();
        p.setColor(QPalette::WindowText, QColor::fromRgb(farbe));
        ich->mLabTeachPos[2]->setPalette(p);
    };
    FrsPanels.LabTeachMatPos = [ich](int32_t i, const QString &s) {
        if (ich && ich->LabTeachMatPos(i))
            ich->LabTeachMatPos(i)->setText(s);
    };
    FrsPanels.FrsNullpSpracheEinstellen = [ich] {
        if (ich)
            ich->SpracheEinstellen();
    };
    FrsPanels.ButNullpPosOkEnabled = [ich](bool an) {
        if (ich)
            ich->ButNullpPosOk->SetEnabled(an);
    };
    FrsPanels.NullpUebernehmen = [ich] {
        if (ich)
            ich->NullpUebernehmen();
    };
}
