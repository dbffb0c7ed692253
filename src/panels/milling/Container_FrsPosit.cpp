/*
 * Builds the run-progress panel from labels, group boxes and four custom buttons, then keeps them
 * current through display methods that the machine side calls back. HakenInstallieren stores
 * lambdas in the shared FrsPanels and MaschUI hooks. Each lambda holds only a QPointer to the
 * panel, so a hook that fires after the panel is destroyed does nothing. The display methods read
 * the global tool FrsWkz and the override percentages, and they return early while no tool is set.
 * The pause and continue buttons act on ContFraesen depending on FrsPhase and the machine status.
 */
#include "panels/milling/Container_FrsPosit.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "common/ZahlText.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/Container_Fraesen.h"
#include "machine/run/FrsPanels.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "panels/milling/FrsForm.h"
#include "panels/milling/FrsRegeln.h"

#include <QGroupBox>
#include <QLabel>

Container_FrsPosit::Container_FrsPosit(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContFrsPosit");
    resize(125, 540);
    setFocusPolicy(Qt::NoFocus);
    const auto mitte = Qt::AlignCenter;
    const auto rechts = Qt::AlignRight | Qt::AlignVCenter;
    const auto links = Qt::AlignLeft | Qt::AlignVCenter;
    // Boxes 0 to 2 are named Grp with their own index. Boxes 3 and up are named GrpNutzPfad with
    // the index minus 3, so the copy box (3) becomes GrpNutzPfad 0 and the path box (4) becomes
    // GrpNutzPfad 1.
    auto gruppe = [this](int32_t i, const QString &titel, QRect r) {
        auto *g = new QGroupBox(titel, this);
        ControlBenennen(g, i < 3 ? "Grp" : "GrpNutzPfad", i < 3 ? i : i - 3);
        g->setGeometry(r);
        return g;
    };

    mLabCap = FrsLabel(this, "LabCap", 0, QString::fromUtf8("Fräsen"), {10, 0, 105, 25}, mitte, 16);
    mGrp[2] = gruppe(2, "Position", {0, 30, 125, 80});
    // The value labels fill slots 0 to 2 in rows 20 pixels apart: X at y 46, Y at 66, Z at 86.
    // They are right-aligned beside the axis names.
    for (int32_t i = 2; i >= 0; --i)
        mLabFrsPos[static_cast<size_t>(i)] =
            FrsLabel(this, "LabFrsPos", i, "0.00", {43, 46 + 20 * i, 70, 20}, rechts, 16);
    const std::array<const char *, 3> achsen{"X", "Y", "Z"};
    // The axis names go into slots 5 to 7 of the same array, so slots 3 and 4 stay null. LabFrsPos
    // rejects exactly those two indexes.
    for (int32_t i = 2; i >= 0; --i)
        mLabFrsPos[static_cast<size_t>(i + 5)] =
            FrsLabel(this, "LabFrsPos", i + 5, achsen[static_cast<size_t>(i)], {13, 46 + 20 * i, 20, 20}, links, 16);
    mGrp[0] = gruppe(0, "Vorsch", {0, 120, 125, 95});
    // Three lines: XY feed, Z feed and the override percent. This is the same layout that
    // VorschubZeilen produces later.
    mLabVorsch = FrsLabel(this, "LabVorsch", -1, "0\n0\n100", {27, 136, 45, 63}, rechts, 16);
    FrsLabel(this, "Lab", 45, "[+][-] 5%", {7, 194, 108, 20}, links, 12);
    FrsLabel(this, "Lab", 44, "mm/S\nmm/S\n%", {77, 136, 41, 60}, links, 16);
    FrsLabel(this, "Lab", 43, "XY\nZ", {7, 136, 25, 39}, links, 16);
    mGrp[1] = gruppe(1, "Drehz", {0, 225, 125, 75});
    FrsLabel(this, "Lab", 14, "[Shift][+][-] 5%", {0, 279, 115, 20}, links, 12);
    FrsLabel(this, "Lab", 38, "1/min\n%", {68, 241, 45, 40}, links, 16);
    // Two lines, speed and override percent, matching the "1/min\n%" unit label beside it.
    mLabFrsDrehz = FrsLabel(this, "LabFrsDrehz", -1, "0", {0, 241, 58, 40}, rechts, 16);
    // The two untitled boxes frame the copy and path counters. In mLabNutzPfad, slots 0 and 2 are
    // captions and slots 1 and 3 are the counts the LabNutzPfad hook writes.
    QGroupBox *nutz = gruppe(3, QString(), {0, 310, 125, 45});
    mLabNutzPfad[1] = FrsLabel(this, "LabNutzPfad", 1, "1", {8, 335, 110, 20}, mitte, 16);
    mLabNutzPfad[0] = FrsLabel(this, "LabNutzPfad", 0, "Nutzen", {23, 319, 80, 20}, mitte, 16);
    QGroupBox *pfad = gruppe(4, QString(), {0, 360, 125, 45});
    mLabNutzPfad[3] = FrsLabel(this, "LabNutzPfad", 3, "1", {8, 385, 110, 20}, mitte, 16);
    mLabNutzPfad[2] = FrsLabel(this, "LabNutzPfad", 2, "Pfad", {23, 369, 80, 20}, mitte, 16);

    // The continue button (y 475) lies inside the continue info field (y 462 to 497).
    // StartPauseWeiter shows only one of the two at a time.
    mCButFrsPause = FrsKnopf(this, "CButFrsPause", {10, 505, 107, 24}, ButFrsPause, [this] { CButFrsPause_MouseUp(); });
    mCInfoFrsWeiter = FrsKnopf(this, "CInfoFrsWeiter", {6, 462, 113, 35}, InfoFrsWeiter, nullptr);
    InfoFrsWeiter->SetBackgroundColor(0xF8F8F8);
    mCInfoFrsPause = FrsKnopf(this, "CInfoFrsPause", {6, 420, 113, 35}, InfoFrsPause, nullptr);
    InfoFrsPause->SetBackgroundColor(0xFFFF00);
    // The pause info field stays hidden until StartPauseWeiter asks for it.
    KnopfZeigen(*InfoFrsPause, false);
    mCButFrsWeiter =
        FrsKnopf(this, "CButFrsWeiter", {10, 475, 107, 24}, ButFrsWeiter, [this] { CButFrsWeiter_MouseUp(); });
    // The information fields only show.
    mCInfoFrsWeiter->setAttribute(Qt::WA_TransparentForMouseEvents);
    mCInfoFrsPause->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Outside a run the pause button takes no clicks.
    ButFrsPause->SetEnabled(false);
    // Both stay disabled until ButFrsPauseEnabled or StartPauseWeiter enables them.
    ButFrsWeiter->SetEnabled(false);
    // Only StartPauseWeiter changes this caption; SpracheEinstellen leaves it alone.
    ButFrsPause->SetCaption("Pause");
    // The frames are lowered below every sibling, so no label or canvas is covered, whatever order
    // they were created in.
    for (QGroupBox *g : {mGrp[0], mGrp[1], mGrp[2], nutz, pfad})
        g->lower();
}

// Defaulted here, where ClassStdButton is a complete type, which the unique_ptr members need.
// These members are destroyed before the QWidget base deletes the child canvases.
Container_FrsPosit::~Container_FrsPosit() = default;

// Only the three titled boxes are reachable; the copy and path frames return null.
QGroupBox *Container_FrsPosit::Grp(int32_t i) const
{
    return i >= 0 && i < 3 ? mGrp[static_cast<size_t>(i)] : nullptr;
}

// Slots 0 to 2 hold the position values and 5 to 7 the axis names; 3, 4 and anything out of range
// give null.
QLabel *Container_FrsPosit::LabFrsPos(int32_t i) const
{
    return (i >= 0 && i <= 2) || (i >= 5 && i <= 7) ? mLabFrsPos[static_cast<size_t>(i)] : nullptr;
}

QLabel *Container_FrsPosit::LabNutzPfad(int32_t i) const
{
    return i >= 0 && i < 4 ? mLabNutzPfad[static_cast<size_t>(i)] : nullptr;
}

// Only the container font is set here; the tool panel also calls FrsSchriftPixel.
void Container_FrsPosit::Event_Opening()
{
    ContainerSchriftSetzen(this);
}

// This sets the caption to milling unconditionally, so DatenAnzeigen must run afterwards to
// restore the lasering caption. The position box title and the axis names are not translated.
void Container_FrsPosit::SpracheEinstellen()
{
    ButFrsWeiter->SetCaption(SprachText("Weiter", "Continue"));
    mLabNutzPfad[0]->setText(SprachText("Nutzen", "Part"));
    mLabNutzPfad[2]->setText(SprachText("Pfad", "Path"));
    mLabCap->setText(SprachText(QString::fromUtf8("Fräsen"), "Milling"));
    mGrp[0]->setTitle(SprachText("Vorschub", "Feedrate"));
    mGrp[1]->setTitle(SprachText("Drehzahl", "Speed RPM"));
}

// A tool with motor number 2 makes the caption read lasering; any other motor number gives
// milling.
void Container_FrsPosit::DatenAnzeigen()
{
    if (!FrsWkz)
        return;
    mLabCap->setText(FrsWkz->MotNr == 2 ? SprachText("Lasern", "Lasering")
                                        : SprachText(QString::fromUtf8("Fräsen"), "Milling"));
}

// Example: VorschXY 1000, VorschZ 300 and VorschubProz 95 show the MmText1 texts of 950 and 285,
// then "95".
void Container_FrsPosit::AnzeigenVorschOverride()
{
    if (!FrsWkz)
        return;
    mLabVorsch->setText(VorschubZeilen(FrsWkz->VorschXY, FrsWkz->VorschZ(), VorschubProz));
}

void Container_FrsPosit::AnzeigenDrehzOverride()
{
    // The motor's GetProzUpm supplies the speed at DrehzProz percent. A tool without a motor
    // leaves the label unchanged.
    if (!FrsWkz || !FrsWkz->CMot)
        return;
    mLabFrsDrehz->setText(DrehzahlZeilen(FrsWkz->CMot->GetProzUpm(DrehzProz), DrehzProz));
}

// Only the value slots are written; the axis names in 5 to 7 stay fixed.
void Container_FrsPosit::PosAnzeigen(int32_t x, int32_t y, int32_t z)
{
    mLabFrsPos[0]->setText(MmText2(x));
    mLabFrsPos[1]->setText(MmText2(y));
    mLabFrsPos[2]->setText(MmText2(z));
}

// With EingangStart set, the info field takes the continue button's place and shows its caption.
// Otherwise the button shows, with its enabled state taken from w. The pause caption is written
// every time, and the pause info caption only when that field is shown.
void Container_FrsPosit::StartPauseWeiter(const StartPauseWeiterWerte &w)
{
    KnopfZeigen(*InfoFrsWeiter, w.EingangStart);
    KnopfZeigen(*ButFrsWeiter, !w.EingangStart);
    KnopfZeigen(*InfoFrsPause, w.InfoFrsPauseVisible);
    if (w.EingangStart)
        InfoFrsWeiter->SetCaption(w.InfoFrsWeiterCaption);
    else
        ButFrsWeiter->SetEnabled(w.ButFrsWeiterEnabled);
    ButFrsPause->SetCaption(w.ButFrsPauseCaption);
    if (w.InfoFrsPauseVisible)
        InfoFrsPause->SetCaption(w.InfoFrsPauseCaption);
}

// While paused, the button aborts the run entirely. In any other phase it starts parking, but only
// while the machine status is running; otherwise it does nothing.
void Container_FrsPosit::CButFrsPause_MouseUp()
{
    if (!ContFraesen)
        return;
    if (FrsPhase == FrsPhasePause)
        ContFraesen->ParkenGanzAbbrechen();
    else if (MaschStatus() == MaschStatusLaeuft)
        ContFraesen->ParkenStarten();
}

// Outside the pause phase a click does nothing, even if the button is enabled.
void Container_FrsPosit::CButFrsWeiter_MouseUp()
{
    if (ContFraesen && FrsPhase == FrsPhasePause)
        ContFraesen->ParkenWeiter();
}

void Container_FrsPosit::HakenInstallieren()
{
    // The QPointer turns null when the panel is destroyed, which is what every hook below checks.
    QPointer<Container_FrsPosit> ich(this);
    // The index passes through LabNutzPfad, so an index outside 0 to 3 is ignored rather than
    // indexing the array.
    FrsPanels.LabNutzPfad = [ich](int32_t i, const QString &s) {
        if (ich && ich->LabNutzPfad(i))
            ich->LabNutzPfad(i)->setText(s);
    };
    FrsPanels.ButFrsPauseEnabled = [ich](bool an) {
        if (ich)
            ich->ButFrsPause->SetEnabled(an);
    };
    FrsPanels.FrsPositDatenAnzeigen = [ich] {
        if (ich)
            ich->DatenAnzeigen();
    };
    // The label separates its lines with \n, as DrehzahlZeilen does, so any \r in the sent text is
    // turned into \n on a copy of the const string.
    FrsPanels.LabFrsDrehz = [ich](const QString &s) {
        if (ich)
            ich->mLabFrsDrehz->setText(QString(s).replace(QChar('\r'), QChar('\n')));
    };
    FrsPanels.FrsPositPosAnzeigen = [ich](int32_t x, int32_t y, int32_t z) {
        if (ich)
            ich->PosAnzeigen(x, y, z);
    };
    FrsPanels.FrsPositSpracheEinstellen = [ich] {
        if (ich)
            ich->SpracheEinstellen();
    };
    // The handler installed before is captured and run first through UiRuf, then this panel. In
    // that way both panels react to one call.
    FrsPanels.StartPauseWeiter = [ich, vorher = FrsPanels.StartPauseWeiter](const StartPauseWeiterWerte &w) {
        UiRuf(vorher, w);
        if (ich)
            ich->StartPauseWeiter(w);
    };
    MaschUI.AnzeigenVorschOverride = [ich] {
        if (ich)
            ich->AnzeigenVorschOverride();
    };
    MaschUI.AnzeigenDrehzOverride = [ich] {
        if (ich)
            ich->AnzeigenDrehzOverride();
    };
    // Only schedules a repaint of this widget; no text is changed.
    MaschUI.FrsPositNeuZeichnen = [ich] {
        if (ich)
            ich->update();
    };
}
