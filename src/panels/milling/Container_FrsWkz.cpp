/*
 * Builds the tool-change panel and handles its actions. It moves to the tool-change position,
 * starts or aborts the tool step through ContFraesen, and sets the tool length correction of the
 * global FrsWkz. The correction is either typed into a normally read-only field or measured
 * through Drv. A typed entry opens with the entry button, is watched by the event filter and is
 * taken only when the field loses focus. Both ways end in KorrekturUebernehmen, which stores,
 * shows, saves and checks the value. HakenInstallieren links the display and language methods to
 * FrsPanels hooks.
 */
#include "panels/milling/Container_FrsWkz.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "machine/run/Container_Fraesen.h"
#include "machine/run/FrsPanels.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "panels/milling/FrsForm.h"
#include "panels/milling/FrsRegeln.h"
#include "storage/MaschDateien.h"

#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>

Container_FrsWkz::Container_FrsWkz(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContFrsWkz");
    resize(125, 540);
    setFocusPolicy(Qt::NoFocus);
    const auto mitte = Qt::AlignCenter;
    const auto rechts = Qt::AlignRight | Qt::AlignVCenter;
    const auto links = Qt::AlignLeft | Qt::AlignVCenter;

    mLabCap[5] = FrsLabel(this, "LabCap", 5, "Werkzeug", {10, 0, 105, 25}, mitte, 16);
    // SpracheEinstellen replaces this placeholder title.
    mGrp = new QGroupBox("WkzKor", this);
    ControlBenennen(mGrp, "Grp");
    mGrp->setGeometry(0, 275, 125, 130);
    FrsLabel(this, "Lab", 5, "mm", {91, 333, 24, 20}, links, 16);
    // The field stays read-only except during an open entry. The event filter routes its focus and
    // key events to this panel.
    mTextWkzKor = new QLineEdit(this);
    ControlBenennen(mTextWkzKor, "TextWkzKor");
    mTextWkzKor->setGeometry(11, 333, 75, 22);
    mTextWkzKor->setAlignment(rechts);
    mTextWkzKor->setReadOnly(true);
    mTextWkzKor->setContextMenuPolicy(Qt::PreventContextMenu);
    SchriftGroesse(mTextWkzKor, 16);
    FeldHintergrund(mTextWkzKor, 0xFFFFFF);
    mTextWkzKor->installEventFilter(this);
    mCButWkzKorEingabe = FrsKnopf(this, "CButWkzKorEingabe", {19, 305, 65, 22}, ButWkzKorEingabe,
                                  [this] { CButWkzKorEingabe_MouseUp(); });
    mCButWkzKorMachen = FrsKnopf(this, "CButWkzKorMachen", {10, 368, 107, 22}, ButWkzKorMachen,
                                 [this] { CButWkzKorMachen_MouseUp(); });

    // An untitled frame around the tool's type, name, diameter and speed.
    mGrpWkz = new QGroupBox(this);
    ControlBenennen(mGrpWkz, "GrpWkz");
    mGrpWkz->setGeometry(0, 30, 125, 230);
    FrsLabel(this, "Lab", 7, "1/min\n%", {68, 182, 45, 40}, links, 16);
    mLabWkzDrehz = FrsLabel(this, "LabWkzDrehz", -1, "0", {0, 182, 58, 40}, rechts, 16);
    // mLabCap uses only slots 0, 5 and 6 of its seven; LabCap returns null for the rest.
    mLabCap[6] = FrsLabel(this, "LabCap", 6, "Drehzahl", {0, 158, 114, 20}, mitte, 16);
    FrsLabel(this, "Lab", 6, "mm", {75, 125, 35, 20}, links, 16);
    mLabWkzDurchm = FrsLabel(this, "LabWkzDurchm", -1, "0.00", {8, 125, 55, 20}, rechts, 16);
    mLabCap[0] = FrsLabel(this, "LabCap", 0, "Durchmesser", {0, 100, 114, 20}, mitte, 16);
    mLabWkzName[1] = FrsLabel(this, "LabWkzName", 1, "Name", {8, 64, 105, 25}, mitte, 16);
    // Slot 0 shows the tool type text and slot 1 the tool name.
    mLabWkzName[0] = FrsLabel(this, "LabWkzName", 0, "Name", {8, 39, 105, 25}, mitte, 16);
    mCButWkzWechselPos = FrsKnopf(this, "CButWkzWechselPos", {3, 230, 115, 22}, ButWkzWechselPos,
                                  [this] { CButWkzWechselPos_MouseUp(); });
    mCButWkzStart = FrsKnopf(this, "CButWkzStart", {10, 475, 107, 22}, ButWkzStart, [this] { CButWkzStart_MouseUp(); });
    mCButWkzAbbruch =
        FrsKnopf(this, "CButWkzAbbruch", {10, 505, 107, 22}, ButWkzAbbruch, [this] { CButWkzAbbruch_MouseUp(); });
    // The information field covers the start button's place; it only shows.
    mCInfoWkzStart = FrsKnopf(this, "CInfoWkzStart", {6, 462, 113, 38}, InfoWkzStart, nullptr);
    mCInfoWkzStart->setAttribute(Qt::WA_TransparentForMouseEvents);
    InfoWkzStart->SetBackgroundColor(0xF8F8F8);
    // The info field stays hidden until StartPauseWeiter shows it.
    KnopfZeigen(*InfoWkzStart, false);
    // The frames are lowered below all labels, the field and the canvases placed over them.
    mGrp->lower();
    mGrpWkz->lower();
}

Container_FrsWkz::~Container_FrsWkz() = default;

QLabel *Container_FrsWkz::LabCap(int32_t i) const
{
    return i == 0 || i == 5 || i == 6 ? mLabCap[static_cast<size_t>(i)] : nullptr;
}

QLabel *Container_FrsWkz::LabWkzName(int32_t i) const
{
    return i == 0 || i == 1 ? mLabWkzName[static_cast<size_t>(i)] : nullptr;
}

// Unlike the run-progress panel, this one also applies FrsSchriftPixel after the container font.
void Container_FrsWkz::Event_Opening()
{
    ContainerSchriftSetzen(this);
    FrsSchriftPixel(this);
}

// Needs both a tool and a machine, otherwise nothing changes.
void Container_FrsWkz::DatenAnzeigen()
{
    if (!FrsWkz || !AktMasch)
        return;
    const ClassWkz &w = *FrsWkz;
    mLabWkzName[0]->setText(TxtWkzTyp.value(w.WkzTyp()));
    mLabWkzName[1]->setText(w.Name().trimmed());
    // Tool type 5 is labelled by width instead of diameter.
    mLabCap[0]->setText(w.WkzTyp() == 5 ? SprachText("Breite", "Width") : TxtDurchmesser);
    // The radius is doubled in 64 bits before narrowing: a radius of 150 shows as MmText2 of 300.
    mLabWkzDurchm->setText(MmText2(static_cast<int32_t>(int64_t(w.Radius) * 2)));
    // While an entry is open the typed text is kept, so a refresh during typing does not overwrite
    // it.
    if (!mEingabeOffen)
        mTextWkzKor->setText(MmText2(w.Korrektur()));
    // The automatic correction is offered only when FktWkzKorSchalter is not 2 and MaschFreigabe
    // allows it.
    ButWkzKorMachen->SetEnabled(AktMasch->FktWkzKorSchalter != 2 && MaschFreigabe());
    if (ContFraesen)
        ContFraesen->CapStartPauseWeiter();
}

// This resets the diameter caption even for type-5 tools, so DatenAnzeigen must follow to restore
// the width caption.
void Container_FrsWkz::SpracheEinstellen()
{
    ButWkzKorMachen->SetCaption(SprachText("Automatisch", "Automaticly"));
    ButWkzKorEingabe->SetCaption(SprachText("Eingabe", "Edit"));
    ButWkzAbbruch->SetCaption(TxtAbbrechen);
    ButWkzStart->SetCaption(TxtFrsStart);
    ButWkzWechselPos->SetCaption(SprachText("Wkz-Wechsel-Pos", "Tool change pos."));
    mGrp->setTitle(SprachText("Werkz.-Korrektur", "Tool Length"));
    mLabCap[0]->setText(SprachText("Durchmesser", "Diameter"));
    mLabCap[5]->setText(SprachText("Werkzeug", "Tool"));
    mLabCap[6]->setText(SprachText("Drehzahl", "Speed RPM"));
}

// A non-empty WartetAuf wins: the info field shows that text, enabled. Otherwise EingangStart
// shows the info field with its own caption and enabled state. Without either, only the start
// button shows, and the info caption is left as it was.
void Container_FrsWkz::StartPauseWeiter(const StartPauseWeiterWerte &w)
{
    const bool wartet = !w.WartetAuf.isEmpty();
    KnopfZeigen(*ButWkzStart, !w.EingangStart && !wartet);
    KnopfZeigen(*InfoWkzStart, w.EingangStart || wartet);
    if (wartet) {
        InfoWkzStart->SetCaption(w.WartetAuf);
        InfoWkzStart->SetEnabled(true);
    } else if (w.EingangStart) {
        InfoWkzStart->SetCaption(w.InfoWkzStartCaption);
        InfoWkzStart->SetEnabled(w.InfoWkzStartEnabled);
    }
}

// Without a driver the click does nothing.
void Container_FrsWkz::CButWkzWechselPos_MouseUp()
{
    if (Drv)
        WkzWechselPosAnfahren();
}

// Only in tool-change mode. This only sets the flag, which ContFraesen reads; nothing starts here.
void Container_FrsWkz::CButWkzStart_MouseUp()
{
    if (ContFraesen && ContFraesen->FrsModus() == enFrsMod::WkzWechsel)
        ContFraesen->PerMausStarten = true;
}

void Container_FrsWkz::CButWkzAbbruch_MouseUp()
{
    if (ContFraesen)
        ContFraesen->WkzSchrittAbbrechen();
}

// The shown text is remembered so that Escape can restore it and FocusLost can tell whether
// anything changed. Taking the focus then fires FocusIn in the event filter.
void Container_FrsWkz::CButWkzKorEingabe_MouseUp()
{
    mEingabeOffen = true;
    mGezeigt = mTextWkzKor->text();
    mTextWkzKor->setReadOnly(false);
    mTextWkzKor->setFocus(Qt::OtherFocusReason);
}

// Runs from the event filter on every focus-out, including clicks into the field while it is
// read-only.
void Container_FrsWkz::TextWkzKor_FocusLost()
{
    mTextWkzKor->deselect();
    FokusAktiv = false;
    const bool offen = mEingabeOffen;
    // The entry must be closed before KorrekturUebernehmen runs, because its DatenAnzeigen writes
    // the new value into the field only while no entry is open.
    mEingabeOffen = false;
    mTextWkzKor->setReadOnly(true);
    // A click into the read-only field, or an entry left as it was shown, takes nothing.
    if (!offen || mTextWkzKor->text() == mGezeigt || !FrsWkz)
        return;
    // The typed number is read with two decimals, with the current correction passed along to
    // ZahlEingabe.
    const int32_t n = ZahlEingabe(FrsWkz->Korrektur(), mTextWkzKor, 2);
    // The machine Z position is added to the typed value. For example, typing 1250 with Z at -300
    // stores 950.
    const std::optional<int32_t> neu = WkzKorEingabe(n, PosMasch[2], FrsWkz->Korrektur());
    if (neu) {
        KorrekturUebernehmen(*neu);
        if (ContFraesen && FrsWkz)
            ContFraesen->WkzKorTesten(FrsWkz->WkzNr);
    } else {
        // If nothing is taken, the field returns to the text it showed before the entry.
        mTextWkzKor->setText(mGezeigt);
    }
    FokusLoeschen();
}

// Returns true when the key is consumed. A read-only field passes every key on, and so does an
// open entry for ordinary digits.
bool Container_FrsWkz::TextWkzKor_KeyDown(int key, const QString &text)
{
    if (mTextWkzKor->isReadOnly())
        return false;
    if (FeldVorzeichen(mTextWkzKor, text))
        return true;
    // Clearing the focus ends the entry through FocusLost, which takes the value.
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        FokusLoeschen();
        return true;
    }
    if (key == Qt::Key_Escape) {
        // Escape gives the shown value back; the entry then ends without a change.
        mTextWkzKor->setText(mGezeigt);
        // FocusLost then sees the restored text equal to mGezeigt and takes nothing.
        FokusLoeschen();
        if (!WkzListe.empty() && WkzListe[0])
            WkzListe[0]->DatenAnzeigen();
        return true;
    }
    return false;
}

// The order is: store and activate, refresh the position and both displays, save, then update the
// start captions.
void Container_FrsWkz::KorrekturUebernehmen(int32_t wert)
{
    if (!FrsWkz)
        return;
    FrsWkz->Korrektur(wert);
    FrsWkz->WkzAktivieren();
    if (ContFraesen)
        ContFraesen->PosAnzeigen();
    FrsWkz->DatenAnzeigen();
    DatenAnzeigen();
    WkzKorSpeichern();
    if (ContFraesen)
        ContFraesen->CapStartPauseWeiter();
}

// Continues only when the confirmation MeldungAnzeigen returns true, then measures through Drv.
void Container_FrsWkz::CButWkzKorMachen_MouseUp()
{
    if (!FrsWkz || !AktMasch)
        return;
    if (!MeldungAnzeigen(TxtWkzKorrektur + SprachText(" ausführen ?", " apply ?"), QString(), 2))
        return;
    // No driver counts as a failed measurement.
    const bool ok = Drv && Drv->WkzKorrektur();
    // A measurement acknowledged without a length leaves the -1 of its start:
    // that is no correction.
    if (!ok || WkzKorErgebnis < 0 || !FrsWkz) {
        MeldungAnzeigen(SprachText("Probleme bei ", "Problems with ") + TxtWkzKorrektur + " !", QString(), 1);
        return;
    }
    KorrekturUebernehmen(WkzKorErgebnis);
    // The globals are checked again after the update calls, before they are used.
    if (!ContFraesen || !FrsWkz || !AktMasch)
        return;
    const bool passt = ContFraesen->WkzKorTesten(FrsWkz->WkzNr);
    // With StartMit 2 and a correction that passes the test, spindle and cooling are switched on.
    if (AktMasch->StartMit() == 2 && passt && ContFraesen)
        ContFraesen->DrehzKuehlEinAus(true);
}

// Only the correction field is handled here; everything else goes to QWidget.
bool Container_FrsWkz::eventFilter(QObject *o, QEvent *e)
{
    if (o != mTextWkzKor)
        return QWidget::eventFilter(o, e);
    switch (e->type()) {
    case QEvent::FocusIn:
        FokusAktiv = true;
        // Returning false lets the field receive the focus and key events it does not consume.
        FeldHintergrund(mTextWkzKor, FarbeTransp);
        return false;
    case QEvent::FocusOut:
        TextWkzKor_FocusLost();
        return false;
    case QEvent::KeyPress: {
        auto *k = static_cast<QKeyEvent *>(e);
        return TextWkzKor_KeyDown(k->key(), k->text());
    }
    default:
        return QWidget::eventFilter(o, e);
    }
}

void Container_FrsWkz::HakenInstallieren()
{
    QPointer<Container_FrsWkz> ich(this);
    FrsPanels.FrsWkzDatenAnzeigen = [ich] {
        if (ich)
            ich->DatenAnzeigen();
    };
    // Same \r to \n conversion as the run-progress speed label, on a copy of the const text.
    FrsPanels.LabWkzDrehz = [ich](const QString &s) {
        if (ich)
            ich->mLabWkzDrehz->setText(QString(s).replace(QChar('\r'), QChar('\n')));
    };
    FrsPanels.FrsWkzSpracheEinstellen = [ich] {
        if (ich)
            ich->SpracheEinstellen();
    };
    // The run progress panel chains onto this one.
    FrsPanels.StartPauseWeiter = [ich, vorher = FrsPanels.StartPauseWeiter](const StartPauseWeiterWerte &w) {
        UiRuf(vorher, w);
        if (ich)
            ich->StartPauseWeiter(w);
    };
}
