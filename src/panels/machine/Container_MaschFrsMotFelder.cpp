// The spindle page's handlers: motor choice and laser icon, speed fields and
// menus, test switch and slider, correction type and offset, saw and laser
// data, start modes and the input list.

#include "panels/machine/Container_MaschFrsMot.h"

#include "common/ClassCanvas.h"
#include "common/ClassSlider.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/EingabeFeld.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "panels/machine/Container_Maschine.h"
#include "panels/machine/Container_MaschFrsMotWerte.h"
#include "panels/machine/MaschTexte.h"
#include "platform/Dialoge.h"
#include "platform/KoopThread.h"
#include "storage/Geaendert.h"

#include <QCursor>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QTimer>

namespace {

// Sends the motor's data when connected; the page takes no input meanwhile.
void MotorSenden(const ClassMotor *m)
{
    if (const auto d = Drv; d && Verbunden && m)
        d->FrsMotor(m);
}

bool IstEnter(const QKeyEvent *e)
{
    // Both the main Return key and the keypad Enter key count.
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

bool IstSchritt(const QKeyEvent *e)
{
    // Enter and both arrow keys count as a step to the paired field.
    return IstEnter(e) || e->key() == Qt::Key_Down || e->key() == Qt::Key_Up;
}

} // namespace

// ---------------------------------------------------------------------------
// Motor choice and laser icon

void Container_MaschFrsMot::SetIndexButMotorTyp(int32_t v)
{
    // All three buttons are recoloured, so a v outside 0..2 leaves none marked. KoopThreadsPoll
    // lets the cooperative threads run between the steps.
    for (int32_t i = 0; i < 3; ++i) {
        ButMotorTyp[size_t(i)]->SetBackgroundColor(i == v ? FarbeGewaehlt : FarbeNichtGewaehlt);
        KoopThreadsPoll();
    }
    // The icon hides or turns off: a laser still firing goes off first.
    LaserAus();
    // A v outside 0..2, or no machine, keeps the previous motor and the icon's visibility. Only
    // index 2 shows the laser icon.
    if (v >= 0 && v <= 2 && AktMasch) {
        CAktMot = AktMasch->Motor(v);
        mCIcoLaser->setVisible(v == 2);
    }
    // After each choice the icon starts disabled. Only the test switch turns it on again, for
    // motor 2.
    IcoLaserEnabled(false);
    // Without any motor, nothing is displayed or sent.
    if (!CAktMot)
        return;
    CAktMot->DatenAnzeigen();
    // The driver knows which motor the controller took last, also after a
    // reconnection or a run's tool change.
    if (const auto d = Drv; d && Verbunden && d->GesendeterMotor() != CAktMot->MotNr && !mBeschaeftigt) {
        // mBeschaeftigt also blocks other handlers while FrsMotor runs. Choosing the motor the
        // driver last took sends nothing.
        mBeschaeftigt = true;
        d->FrsMotor(CAktMot.get());
        mBeschaeftigt = false;
    }
}

void Container_MaschFrsMot::CButMotorTyp_MouseUp(int32_t i)
{
    SetIndexButMotorTyp(i);
}

bool Container_MaschFrsMot::CIcoLaser_MouseDown()
{
    FokusLoeschen();
    // A disabled or hidden icon returns false without firing.
    if (!IcoLaser->Enabled() || mCIcoLaser->isHidden())
        return false;
    // The flag is set even without a driver, so LaserAus still clears it on release. ">E" goes out
    // without waiting, so the press is not held up.
    mLaserAn = true;
    if (const auto d = Drv)
        d->SendenOhneWarten(">E");
    return true;
}

void Container_MaschFrsMot::CIcoLaser_MouseUp()
{
    LaserAus();
}

void Container_MaschFrsMot::LaserAus()
{
    // Release, a motor change and switching the test off all call this. The flag makes sure each
    // ">E" is followed by at most one ">A".
    if (!mLaserAn)
        return;
    mLaserAn = false;
    if (const auto d = Drv)
        d->SendenOhneWarten(">A");
}

// ---------------------------------------------------------------------------
// Spindle test

void Container_MaschFrsMot::SetIndexButFrsMotAusg(int32_t v)
{
    // Mode 2 shows the off button but skips both the ">A" and the zero speed, so the controller is
    // left as it is.
    const bool still = v == 2;
    if (still)
        v = 0;
    for (int32_t i = 0; i < 2; ++i)
        ButFrsMotAusg[size_t(i)]->SetBackgroundColor(i == v ? FarbeGewaehlt : FarbeNichtGewaehlt);
    FrsMotBereit = v;
    if (v == 0 && !still)
        LaserAus();
    const auto d = Drv;
    // While disconnected only the colours and FrsMotBereit change.
    if (!Verbunden || !d || !CAktMot || mBeschaeftigt)
        return;
    mBeschaeftigt = true;
    // Motors 0 and 1 only get the slider's speed or zero. Motor 2 also enables or disables the
    // laser icon with it.
    if (CAktMot->MotNr != 2) {
        if (v == 1)
            d->Drehzahl(SlideAusgDrehz->Value(), -1);
        else if (!still)
            d->Drehzahl(0, -1);
    } else if (v >= 1) {
        d->Drehzahl(SlideAusgDrehz->Value(), -1);
        IcoLaserEnabled(true);
    } else if (!still) {
        d->Drehzahl(0, -1);
        IcoLaserEnabled(false);
    }
    mBeschaeftigt = false;
}

void Container_MaschFrsMot::CButFrsMotAusg_MouseUp(int32_t i)
{
    SetIndexButFrsMotAusg(i);
}

bool Container_MaschFrsMot::CSlideAusgDrehz_MouseDown(int32_t x)
{
    FokusLoeschen();
    return SlideAusgDrehz->MausDown(x);
}

void Container_MaschFrsMot::CSlideAusgDrehz_MouseDrag(int32_t x)
{
    // A repeated pointer position, or a step arriving while a driver call waits, is dropped before
    // the slider moves.
    if (x == mLetzterZug || mBeschaeftigt)
        return;
    mLetzterZug = x;
    SlideAusgDrehz->MausMove(x);
    const int32_t p = SlideAusgDrehz->Value();
    // The speed is sent only while the test is on. Otherwise the on button flashes orange for 400
    // ms.
    if (FrsMotBereit == 1) {
        if (const auto d = Drv) {
            mBeschaeftigt = true;
            d->Drehzahl(p, -1);
            mBeschaeftigt = false;
        }
    } else {
        // A hint to switch the test on first.
        ButFrsMotAusg[1]->SetBackgroundColor(0xFF8040);
        QTimer::singleShot(400, this, [this] { ButFrsMotEinBlink(); });
    }
    if (CAktMot)
        mTextSlidDrehz[0]->setText(QString::number(ZuInt32(double(p) * CAktMot->DrehzMaxUpm / 100.0)));
    mTextSlidDrehz[1]->setText(QString::number(p));
}

void Container_MaschFrsMot::CSlideAusgDrehz_MouseUp()
{
    SlideAusgDrehz->MausUp();
}

void Container_MaschFrsMot::ButFrsMotEinBlink()
{
    ButFrsMotAusg[1]->SetBackgroundColor(FarbeNichtGewaehlt);
}

// Escape leaves the field and shows the stored motor values again.
bool Container_MaschFrsMot::EscapeVerwerfen(const QKeyEvent *e)
{
    // Returns true only for Escape, which the key handlers then treat as consumed.
    if (e->key() != Qt::Key_Escape)
        return false;
    FokusLoeschen();
    // DatenAnzeigen rewrites the fields from the stored motor, so the typed text is lost.
    if (CAktMot)
        CAktMot->DatenAnzeigen();
    return true;
}

// ---------------------------------------------------------------------------
// Speed range, ramp-up, PWM frequency

namespace {

// A typed end of the speed range: stored, shown, and sent while connected.
// Tool 0 shows its speed within the motor's range, so it is shown again too.
void DrehzGrenzeNehmen(QLineEdit *t, ClassMotor &m, void (*setzen)(ClassMotor &, int32_t))
{
    // The setter clamps the value and may lower the minimum as well, so the motor is shown again
    // from its stored values.
    setzen(m, TextZuInt(t->text()));
    MaschGeaendert(true);
    m.DatenAnzeigen();
    if (!WkzListe.empty() && WkzListe.front())
        WkzListe.front()->DatenAnzeigen();
    MotorSenden(&m);
}

} // namespace

void Container_MaschFrsMot::TextDrehzMaxUpm_FocusLost()
{
    mTextDrehzMaxUpm->deselect();
    FokusAktiv = false;
    // Without a motor the typed text is left unstored.
    if (!CAktMot)
        return;
    DrehzGrenzeNehmen(mTextDrehzMaxUpm, *CAktMot, DrehzMaxSetzen);
}

void Container_MaschFrsMot::TextDrehzMinUpm_FocusLost()
{
    mTextDrehzMinUpm->deselect();
    FokusAktiv = false;
    if (!CAktMot)
        return;
    DrehzGrenzeNehmen(mTextDrehzMinUpm, *CAktMot, DrehzMinSetzen);
}

bool Container_MaschFrsMot::TextDrehz_KeyDown(QLineEdit *t, QKeyEvent *e)
{
    // When FeldVorzeichen reports the key as handled, it goes no further.
    if (FeldVorzeichen(t, e->text()))
        return true;
    // The focus moves to the other speed field, and false lets the key pass on.
    if (IstSchritt(e)) {
        (t == mTextDrehzMaxUpm ? mTextDrehzMinUpm : mTextDrehzMaxUpm)->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (EscapeVerwerfen(e))
        return true;
    return false;
}

int32_t Container_MaschFrsMot::MenuZahl(int32_t von, int32_t bis, const QString &einheit, int32_t wert)
{
    // There is one entry per whole number from von to bis, and the entry equal to the current
    // value is checked.
    std::vector<MenuEintrag> menu;
    for (int32_t i = von; i <= bis; ++i) {
        menu.push_back({QString::number(i) + einheit, i, i == wert, false, {}});
        KoopThreadsPoll();
    }
    // A negative result means no choice was made.
    return Dialoge().MenuWahl(menu, QCursor::pos());
}

void Container_MaschFrsMot::CButHochlaufDauer_MouseUp()
{
    if (!CAktMot || mBeschaeftigt)
        return;
    // This gives 11 entries, 0 to 10 seconds.
    const int32_t w = MenuZahl(0, 10, " Sek", CAktMot->HochlaufDauer);
    // The motor is checked again because it may have changed while the menu was open.
    if (w < 0 || !CAktMot)
        return;
    CAktMot->HochlaufDauer = w;
    CAktMot->DatenAnzeigen();
    MaschGeaendert(true);
    MotorSenden(CAktMot.get());
}

void Container_MaschFrsMot::CButPwmFreq_MouseUp()
{
    // Unlike the ramp-up, the PWM frequency also needs MaschRiegelEingabe to pass.
    if (!MaschRiegelEingabe() || !CAktMot || mBeschaeftigt)
        return;
    // This gives 8 entries, 1 to 8 kHz.
    const int32_t w = MenuZahl(1, 8, " kHz", CAktMot->PwmFreq);
    if (w < 0 || !CAktMot)
        return;
    CAktMot->PwmFreq = w;
    CAktMot->DatenAnzeigen();
    MaschGeaendert(true);
    MotorSenden(CAktMot.get());
}

// ---------------------------------------------------------------------------
// Correction type and offset

void Container_MaschFrsMot::CButKorTyp_MouseUp()
{
    // The correction type is only stored and marked as changed; nothing is sent to the driver.
    if (!MaschRiegelEingabe() || !CAktMot)
        return;
    std::vector<MenuEintrag> menu;
    for (int32_t k = 0; k < 2; ++k)
        menu.push_back({TxtSpeicherArt.value(k), k, k == CAktMot->KorTyp, false, {}});
    const int32_t w = Dialoge().MenuWahl(menu, QCursor::pos());
    if (w < 0 || !CAktMot)
        return;
    CAktMot->KorTyp = w;
    CAktMot->DatenAnzeigen();
    MaschGeaendert(true);
}

void Container_MaschFrsMot::TextOfs_FocusLost(int32_t i)
{
    QLineEdit *t = TextOfs(i);
    if (!t)
        return;
    t->deselect();
    FokusAktiv = false;
    if (!CAktMot)
        return;
    // Beyond the number range the entry reads as the no-value marker, which the range raises to -2 mm.
    const int32_t v = OffsetBegrenzt(ZahlEingabeMotor(0, t, 2));
    // An unchanged value leaves the machine unmarked.
    if (v == CAktMot->Offset[size_t(i)])
        return;
    CAktMot->Offset[size_t(i)] = v;
    CAktMot->DatenAnzeigen();
    MaschGeaendert(true);
}

bool Container_MaschFrsMot::TextOfs_KeyDown(int32_t i, QKeyEvent *e)
{
    if (IstSchritt(e)) {
        // 1 - i swaps between the two offset fields, so i must be 0 or 1.
        mTextOfs[size_t(1 - i)]->setFocus(Qt::OtherFocusReason);
        return false;
    }
    if (EscapeVerwerfen(e))
        return true;
    return false;
}

// ---------------------------------------------------------------------------
// Saw and laser data

void Container_MaschFrsMot::TextDatLaser_FocusLost(int32_t i)
{
    QLineEdit *t = TextDatLaser(i);
    if (!t)
        return;
    t->deselect();
    FokusAktiv = false;
    if (!CAktMot)
        return;
    const int32_t gespeichert = CAktMot->LaserPoint[size_t(i)];
    // An entry equal to the stored value changes nothing and does not mark the machine.
    const LaserEingabe e = LaserPunktWerten(gespeichert, ZahlEingabe(gespeichert, t, 2));
    if (!e.Speichern)
        return;
    MaschGeaendert(true);
    CAktMot->LaserPoint[size_t(i)] = e.Wert;
    CAktMot->DatenAnzeigen();
}

bool Container_MaschFrsMot::TextDatLaser_KeyDown(int32_t i, QKeyEvent *e)
{
    if (FeldVorzeichen(mTextDatLaser[size_t(i)], e->text()))
        return true;
    if (EscapeVerwerfen(e))
        return true;
    return false;
}

void Container_MaschFrsMot::SaegeWahl(bool achse)
{
    // The saw's axis and direction are written to the machine's saw motor, whichever motor is
    // shown.
    if (!MaschRiegelEingabe() || !AktMasch || !AktMasch->CMotSaege)
        return;
    ClassMotor &saege = *AktMasch->CMotSaege;
    // A reference into the saw motor, so assigning to feld stores the choice.
    int32_t &feld = achse ? saege.SaegeAchse : saege.SaegeRicht;
    const QStringList liste = achse ? TxtAchseXY : TxtRichtung;
    std::vector<MenuEintrag> menu;
    for (int32_t k = 0; k < 2; ++k)
        menu.push_back({liste.value(k), k, k == feld, false, {}});
    const int32_t w = Dialoge().MenuWahl(menu, QCursor::pos());
    if (w < 0)
        return;
    feld = w;
    saege.DatenAnzeigen();
    MaschGeaendert(true);
}

void Container_MaschFrsMot::CButSaegeAchse_MouseUp()
{
    SaegeWahl(true);
}

void Container_MaschFrsMot::CButSaegeRicht_MouseUp()
{
    SaegeWahl(false);
}

// ---------------------------------------------------------------------------
// Start modes

void Container_MaschFrsMot::SetIndexButStartFrsMit(int32_t v)
{
    // ExternStart counts as 0 when there is no MaschEing.
    const StartFrsMarken m = StartFrsMarkenBerechnen(v, Verbunden, MaschEing ? MaschEing->ExternStart() : 0);
    for (size_t i = 0; i < 3; ++i) {
        ButStartFrsMit[i]->SetBackgroundColor(m.Knopf[i]);
        QPalette p = mLabJumper[i]->palette();
        p.setColor(QPalette::WindowText, QColor::fromRgb(m.Jumper[i]));
        mLabJumper[i]->setPalette(p);
    }
}

void Container_MaschFrsMot::SetIndexButStartLasMit(int32_t v)
{
    const auto m = StartLasMarken(v);
    for (size_t i = 0; i < 2; ++i)
        ButStartLasMit[i]->SetBackgroundColor(m[i]);
}

void Container_MaschFrsMot::CButStartFrsMit_MouseUp(int32_t i)
{
    if (!MaschRiegelEingabe() || !AktMasch)
        return;
    // The buttons are marked first, then the mode is stored and the project is checked again.
    SetIndexButStartFrsMit(i);
    AktMasch->StartFrsMit = i;
    MaschGeaendert(true);
    if (AktPrj)
        AktPrj->TesteProjekt();
}

void Container_MaschFrsMot::CButStartLasMit_MouseUp(int32_t i)
{
    if (!MaschRiegelEingabe() || !AktMasch)
        return;
    SetIndexButStartLasMit(i);
    AktMasch->StartLasMit = i;
    MaschGeaendert(true);
}

// ---------------------------------------------------------------------------
// Input list

void Container_MaschFrsMot::ListEing_Klick(int32_t zeile, int32_t spalte)
{
    // Clicks in columns 0 and 1 only clear the selection. Only row 0's wiring cell opens the menu.
    if (spalte < 2) {
        mListEing->clearSelection();
        return;
    }
    if (!mListEing->isEnabled() || zeile != 0 || !AktMasch || mBeschaeftigt)
        return;
    int32_t wert = AktMasch->FktFrsMotIstEinSchalter;
    // With anzahl 1 the menu offers entries 0 and 1.
    FktWahl(1, wert, 0);
    AktMasch->FktFrsMotIstEinSchalter = wert;
    if (const auto d = Drv) {
        // The configuration upload waits inside the call, and mBeschaeftigt turns away clicks
        // meanwhile.
        mBeschaeftigt = true;
        d->ConfigUpload(0);
        mBeschaeftigt = false;
    }
    AktMasch->DatenAnzeigen();
    if (MaschEing)
        MaschEing->Refresh();
    mListEing->viewport()->update();
    MaschGeaendert(true);
}

void Container_MaschFrsMot::FktWahl(int32_t anzahl, int32_t &wert, int32_t zeile)
{
    mListEing->clearSelection();
    std::vector<MenuEintrag> menu;
    for (int32_t i = 0; i <= anzahl; ++i)
        menu.push_back({TxtEingPolaritaet.value(i), i, i == wert, false, {}});
    // The menu opens at x 122 in the viewport, with 22 pixels per row plus 8. For example, row 2
    // opens at y 52.
    const QPoint ort = mListEing->viewport()->mapToGlobal(QPoint(122, zeile * 22 + 8));
    const int32_t w = Dialoge().MenuWahl(menu, ort);
    // A dismissed menu leaves wert as it was.
    if (w >= 0)
        wert = w;
}

bool Container_MaschFrsMot::eventFilter(QObject *o, QEvent *e)
{
    if (o != mListEing)
        return false;
    // A closed lock disables the list while the pointer is over it; leaving
    // gives back the state the motor display set (the laser's list stays off).
    if (e->type() == QEvent::Enter) {
        // The list's own disabled state is remembered before the lock may disable it, so Leave can
        // restore it.
        mListEingEna = !mListEing->testAttribute(Qt::WA_ForceDisabled);
        if (!MaschRiegelEingabe())
            mListEing->setEnabled(false);
    } else if (e->type() == QEvent::Leave) {
        mListEing->setEnabled(mListEingEna);
    }
    // Events are never consumed, so the list still gets them.
    return false;
}
