// The positions page's form, captions, fields and teach buttons.

#include "panels/machine/Container_MaschPosit.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/UiRuf.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/Grafik.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/MaschPanels.h"
#include "panels/machine/MaschSeitenFeld.h"
#include "storage/Geaendert.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>


// Positions are page coordinates, even inside nested groups. mTextKorPos[0] at y 181 sits in group
// 1, which is placed at y 158 and is only 80 high.
Container_MaschPosit::Container_MaschPosit(QWidget *parent) : QWidget(parent)
{
    setObjectName("Container_MaschPosit");
    resize(500, 450);
    setFocusPolicy(Qt::NoFocus);

    const QString leer;
    mGrpWkz[4] = SeitenGruppe(this, this, "GrpWkz", 4, "Wkz-Kor", 5, 5, 240, 440);
    mGrpWkz[0] = SeitenGruppe(this, this, "GrpWkz", 0, "WkzWechPos", 260, 5, 230, 85);
    mGrpDat[2] = SeitenGruppe(this, this, "GrpDat", 2, "Park-Position", 260, 100, 230, 85);
    mGrpDat[0] = SeitenGruppe(this, this, "GrpDat", 0, QString::fromUtf8("WkzRückzug"), 260, 195, 230, 55);
    mGrpDat[1] = SeitenGruppe(this, mGrpWkz[4], "GrpDat", 1, "WkzKorEinst", 10, 28, 230, 120);
    mGrpWkz[1] = SeitenGruppe(this, mGrpWkz[4], "GrpWkz", 1, "Pos-XY", 10, 158, 230, 80);
    mGrpWkz[2] = SeitenGruppe(this, mGrpWkz[4], "GrpWkz", 2, "Pos-Z", 10, 248, 230, 130);
    mGrpWkz[3] = SeitenGruppe(this, mGrpWkz[4], "GrpWkz", 3, "Vorsch Z", 10, 388, 230, 50);

    // Measuring device settings.
    QGroupBox *g = mGrpDat[1];
    mLabCap[6] = SeitenLabel(this, g, "LabCap", 6, "Einstell-Höhe", 23, 44, 95, 20);
    FeldAnlegen(mTextWkzKorEinstHoehe, PositFeld::WkzKorEinstHoehe, 0, g, 123, 44, 60);
    mLab[1] = SeitenLabel(this, g, "Lab", 1, "mm", 193, 44, 35, 20);
    mLabCap[1] = SeitenLabel(this, g, "LabCap", 1, "Die Wkz.-Korrektur erfolgt :", 58, 72, 160, 20, Qt::AlignHCenter);
    // The automatic/manual display is a read-only line edit with its context menu suppressed. This
    // page filters its focus and key events in eventFilter.
    mLabWkzAutMan = new QLineEdit("AUTOMATISCH", g);
    ControlBenennen(mLabWkzAutMan, "LabWkzAutMan");
    SeitenPlatz(this, mLabWkzAutMan, 88, 94, 100, 22);
    mLabWkzAutMan->setReadOnly(true);
    mLabWkzAutMan->setAlignment(Qt::AlignCenter);
    FeldHintergrund(mLabWkzAutMan, 0xFFFFFF);
    mLabWkzAutMan->setContextMenuPolicy(Qt::PreventContextMenu);
    mLabWkzAutMan->installEventFilter(this);
    mLabCap[2] = SeitenLabel(this, g, "LabCap", 2, "Einstellungen bei [Eing./Ausg.]", 48, 122, 180, 20,
                              Qt::AlignHCenter);

    // Measuring position X/Y, Z and feed.
    g = mGrpWkz[1];
    mLabCap[7] = SeitenLabel(this, g, "LabCap", 7, "X", 140, 181, 18, 25, Qt::AlignRight);
    mLabCap[8] = SeitenLabel(this, g, "LabCap", 8, "Y", 140, 206, 18, 25, Qt::AlignRight);
    FeldAnlegen(mTextKorPos[1], PositFeld::KorPos, 1, g, 170, 206, 60);
    FeldAnlegen(mTextKorPos[0], PositFeld::KorPos, 0, g, 170, 181, 60);
    g = mGrpWkz[2];
    mLabCap[3] = SeitenLabel(this, g, "LabCap", 3, QString::fromUtf8("Fährt Z-Achse..."), 20, 266, 209, 20);
    mLabCap[4] = SeitenLabel(this, g, "LabCap", 4, "...", 21, 284, 209, 20);
    mLabCap[5] = SeitenLabel(this, g, "LabCap", 5, "...", 20, 302, 209, 20);
    mLabCap[9] = SeitenLabel(this, g, "LabCap", 9, "Z", 140, 324, 18, 25, Qt::AlignRight);
    FeldAnlegen(mTextKorPos[2], PositFeld::KorPos, 2, g, 170, 324, 60);
    g = mGrpWkz[3];
    FeldAnlegen(mTextKorVorsch, PositFeld::KorVorsch, 0, g, 64, 406, 50);
    mLabCap[12] = SeitenLabel(this, g, "LabCap", 12, "mm/Sek.", 126, 404, 60, 25);

    // Tool change position, park position, retract.
    g = mGrpWkz[0];
    mLabCap[10] = SeitenLabel(this, g, "LabCap", 10, "X", 390, 31, 18, 25, Qt::AlignRight);
    mLabCap[11] = SeitenLabel(this, g, "LabCap", 11, "Y", 390, 56, 18, 25, Qt::AlignRight);
    FeldAnlegen(mTextWkzWechsPos[1], PositFeld::WkzWechsPos, 1, g, 420, 56, 60);
    FeldAnlegen(mTextWkzWechsPos[0], PositFeld::WkzWechsPos, 0, g, 420, 31, 60);
    g = mGrpDat[2];
    FeldAnlegen(mTextParkPos[0], PositFeld::ParkPos, 0, g, 420, 126, 60);
    FeldAnlegen(mTextParkPos[1], PositFeld::ParkPos, 1, g, 420, 151, 60);
    mLabCap[13] = SeitenLabel(this, g, "LabCap", 13, "X", 390, 126, 18, 25, Qt::AlignRight);
    mLabCap[14] = SeitenLabel(this, g, "LabCap", 14, "Y", 390, 151, 18, 25, Qt::AlignRight);
    g = mGrpDat[0];
    FeldAnlegen(mTextWkzRueckzug, PositFeld::WkzRueckzug, 0, g, 321, 219, 60);
    mLab[0] = SeitenLabel(this, g, "Lab", 0, "mm", 393, 219, 35, 20);

    // The teach pairs: the upper button takes over, the lower one moves there.
    struct Paar
    {
        const char *name;
        QGroupBox *grp;
        int32_t x, y;
        std::array<std::unique_ptr<ClassStdButton>, 2> *knopf;
    };
    const std::array<Paar, 4> paare{Paar{"CButWkzWechPos", mGrpWkz[0], 270, 31, &ButWkzWechPos},
                                    Paar{"CButWkzKorPosZ", mGrpWkz[2], 20, 324, &ButWkzKorPosZ},
                                    Paar{"CButWkzKorPosXY", mGrpWkz[1], 20, 181, &ButWkzKorPosXY},
                                    Paar{"CButParkPos", mGrpDat[2], 270, 126, &ButParkPos}};
    for (int32_t p = 0; p < 4; ++p) {
        const Paar &pa = paare[size_t(p)];
        for (int32_t i = 0; i < 2; ++i) {
            auto *c = new ClassCanvas(pa.grp);
            ControlBenennen(c, pa.name, i);
            SeitenPlatz(this, c, pa.x, pa.y + 25 * i, 90, 20);
            c->setFocusPolicy(Qt::NoFocus);
            mCBut[size_t(p)][size_t(i)] = c;
            auto &k = (*pa.knopf)[size_t(i)];
            k = std::make_unique<ClassStdButton>(c, this);
            // p and i are captured by value, so each button calls Teach_MouseUp with its own pair
            // and member.
            StdButtonVerbinden(*k, [this, p, i] { Teach_MouseUp(p, i); });
        }
    }
}

Container_MaschPosit::~Container_MaschPosit() = default;

// namen is indexed by the PositFeld value, so it must list the fields in the enum's order. Only
// the sets (change position, measuring position, park position) get an index suffix in their
// names.
void Container_MaschPosit::FeldAnlegen(QLineEdit *&t, PositFeld f, int32_t i, QWidget *eltern, int32_t x, int32_t y,
                                       int32_t w)
{
    static const std::array<const char *, 6> namen{"TextWkzRueckzug", "TextWkzWechsPos", "TextKorVorsch",
                                                   "TextKorPos",      "TextWkzKorEinstHoehe", "TextParkPos"};
    const bool set = f == PositFeld::WkzWechsPos || f == PositFeld::KorPos || f == PositFeld::ParkPos;
    t = new QLineEdit(eltern);
    ControlBenennen(t, namen[size_t(f)], set ? i : -1);
    SeitenPlatz(this, t, x, y, w, 22);
    MaschFeldHandler h{[this, f, i] { Feld_FocusLost(f, i); },
                       [this, f, i](QKeyEvent *e) { return Feld_KeyDown(f, i, e); }, nullptr};
    // A measuring position is not typed while the machine is enabled.
    if (f == PositFeld::KorPos)
        h.Frei = [this] { return mKorPosFrei; };
    MaschFeldVerbinden(t, std::move(h));
}

QGroupBox *Container_MaschPosit::GrpDat(int32_t i) const { return SetGlied(mGrpDat, i); }
QGroupBox *Container_MaschPosit::GrpWkz(int32_t i) const { return SetGlied(mGrpWkz, i); }
QLabel *Container_MaschPosit::Lab(int32_t i) const { return SetGlied(mLab, i); }
QLabel *Container_MaschPosit::LabCap(int32_t i) const { return SetGlied(mLabCap, i); }
QLineEdit *Container_MaschPosit::TextWkzWechsPos(int32_t i) const { return SetGlied(mTextWkzWechsPos, i); }
QLineEdit *Container_MaschPosit::TextKorPos(int32_t i) const { return SetGlied(mTextKorPos, i); }
QLineEdit *Container_MaschPosit::TextParkPos(int32_t i) const { return SetGlied(mTextParkPos, i); }
ClassCanvas *Container_MaschPosit::CButWkzWechPos(int32_t i) const { return SetGlied(mCBut[PaarWkzWechPos], i); }
ClassCanvas *Container_MaschPosit::CButWkzKorPosZ(int32_t i) const { return SetGlied(mCBut[PaarKorPosZ], i); }
ClassCanvas *Container_MaschPosit::CButWkzKorPosXY(int32_t i) const { return SetGlied(mCBut[PaarKorPosXY], i); }
ClassCanvas *Container_MaschPosit::CButParkPos(int32_t i) const { return SetGlied(mCBut[PaarParkPos], i); }

// A value outside the enum gives null, and both field handlers check for that.
QLineEdit *Container_MaschPosit::Feld(PositFeld f, int32_t i) const
{
    switch (f) {
    case PositFeld::WkzRueckzug:
        return mTextWkzRueckzug;
    case PositFeld::WkzWechsPos:
        return TextWkzWechsPos(i);
    case PositFeld::KorVorsch:
        return mTextKorVorsch;
    case PositFeld::KorPos:
        return TextKorPos(i);
    case PositFeld::WkzKorEinstHoehe:
        return mTextWkzKorEinstHoehe;
    case PositFeld::ParkPos:
        return TextParkPos(i);
    }
    return nullptr;
}

void Container_MaschPosit::Event_Opening()
{
    ContainerSchriftSetzen(this);
}

void Container_MaschPosit::SpracheEinstellen()
{
    // All four pairs get the same captions: member 0 takes over, member 1 moves there.
    for (auto *paar : {&ButWkzKorPosXY, &ButWkzKorPosZ, &ButWkzWechPos, &ButParkPos}) {
        (*paar)[0]->SetCaption(TxtUebernehmen);
        (*paar)[1]->SetCaption(TxtAnfahren);
    }
    mGrpWkz[0]->setTitle(SprachText("Werkzeug-Wechsel-Position X/Y", "Tool change position X/Y"));
    mGrpWkz[3]->setTitle(SprachText("Vorschub bei Korrektur-Fahrt", "Feed rate for length measurement"));
    mGrpWkz[4]->setTitle(TxtWkzKorrektur);
    mGrpDat[0]->setTitle(SprachText(QString::fromUtf8("Werkzeug Rückzug"), "Tool safety distance"));
    mLabCap[1]->setText(SprachText("Die Wkz.-Korrektur erfolgt :", "Measuring Tool length :"));
    mLabCap[2]->setText(SprachText("Einstellungen bei [Eing./Ausg.]", "Values are in [Inp./Outp.]"));
    mLabCap[3]->setText(SprachText(QString::fromUtf8("Fährt Z-Achse im Eilgang über den"), "Move the Axis Z quickly to the"));
    mLabCap[4]->setText(SprachText("Wkz.-Längen-Sensor. Auf ausreichend", "Measuring Device."));
    mLabCap[5]->setText(SprachText("Sicherheitsabstand achten !", "Ensure sufficient safety distance !"));
    mLabCap[6]->setText(SprachText(QString::fromUtf8("Einstell-Höhe"), "Meas.Dev. Height"));
    mGrpDat[1]->setTitle(SprachText("Wkz-Korr. Einstellen", "Tool setting type"));
    mGrpWkz[1]->setTitle(SprachText("Wkz-Korr.-Position X/Y", "Tool setting position X/Y"));
    mGrpWkz[2]->setTitle(SprachText("Wkz-Korr. Eilgang Z", "Tool setting quickly Z"));
}

void Container_MaschPosit::HakenInstallieren()
{
    QPointer<Container_MaschPosit> ich(this);
    // The guarded pointer makes a display call that arrives after the page is destroyed do
    // nothing.
    HakenAnhaengen(MaschPanels.Anzeigen, std::function<void(const MaschAnzeigeWerte &)>(
                                             [ich](const MaschAnzeigeWerte &w) {
                                                 if (ich)
                                                     ich->Anzeigen(w);
                                             }));
}

// Only copies texts that MaschAnzeigeWerte has already formatted; nothing is computed here.
void Container_MaschPosit::Anzeigen(const MaschAnzeigeWerte &w)
{
    mTextWkzRueckzug->setText(w.WkzRueckzug);
    mTextKorVorsch->setText(w.KorVorsch);
    mTextWkzKorEinstHoehe->setText(w.WkzKorEinstHoehe);
    for (size_t a = 0; a < 3; ++a)
        mTextKorPos[a]->setText(w.KorPos[a]);
    for (size_t a = 0; a < 2; ++a) {
        mTextWkzWechsPos[a]->setText(w.WkzWechsPos[a]);
        mTextParkPos[a]->setText(w.ParkPos[a]);
    }
    mLabWkzAutMan->setText(w.WkzAutMan);
}

void Container_MaschPosit::FreigabeSetzen(bool e, bool r)
{
    // All eight teach buttons follow r. When e is set, the three measuring position fields and the
    // retract group are locked, and mKorPosFrei keeps the same state for the fields' Frei hook.
    for (auto *paar : {&ButWkzWechPos, &ButWkzKorPosZ, &ButWkzKorPosXY, &ButParkPos})
        for (auto &k : *paar)
            k->SetEnabled(r);
    mKorPosFrei = !e;
    for (QLineEdit *t : mTextKorPos)
        t->setEnabled(mKorPosFrei);
    mGrpDat[0]->setEnabled(!e);
}

void Container_MaschPosit::Feld_FocusLost(PositFeld f, int32_t i)
{
    QLineEdit *t = Feld(f, i);
    if (!t)
        return;
    // The focus state is reset first, even when there is no machine.
    t->deselect();
    FokusAktiv = false;
    if (!AktMasch)
        return;
    ClassMaschine &m = *AktMasch;
    // ZahlEingabe reads the number, given this field's stored value. PositEingabeWerten then
    // decides whether to store and what value.
    const int32_t v = ZahlEingabe(PositGespeichert(m, f, i), t, 2);
    const PositEingabe e = PositEingabeWerten(m, f, i, v);
    // When nothing is stored, the page is redisplayed only for KeinWert; otherwise the typed text
    // stays in the field.
    if (!e.Speichern) {
        // An entry beyond the number range keeps the value and shows it again.
        if (v == KeinWert)
            m.DatenAnzeigen();
        return;
    }
    // Lengths measured against the old sensor height are no longer valid.
    if (f == PositFeld::WkzKorEinstHoehe)
        m.WkzKorUngueltig();
    // Storing comes before the redisplay, so the fields show the values as stored in the machine.
    PositSpeichern(m, f, i, e.Wert);
    m.DatenAnzeigen();
    MaschGeaendert(true);
}

bool Container_MaschPosit::Feld_KeyDown(PositFeld f, int32_t i, QKeyEvent *e)
{
    QLineEdit *t = Feld(f, i);
    if (!t)
        return false;
    // When FeldVorzeichen takes the key, the key is consumed.
    if (FeldVorzeichen(t, e->text()))
        return true;
    const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
    const bool esc = e->key() == Qt::Key_Escape;
    // Unlike the other fields, the feed field passes Return on by returning false. On Escape it
    // only clears the focus and does not redisplay.
    if (f == PositFeld::KorVorsch) {
        if (enter) {
            // The feed field takes its value and keeps the focus.
            FokusLoeschen();
            t->setFocus(Qt::OtherFocusReason);
            return false;
        }
        if (esc) {
            FokusLoeschen();
            return true;
        }
        return false;
    }
    if (!enter && !esc)
        return false;
    // Escape takes the typed value as Return does.
    FokusLoeschen();
    // Return, Enter and Escape end the entry and redisplay every field from the machine.
    if (AktMasch)
        AktMasch->DatenAnzeigen();
    return true;
}

bool Container_MaschPosit::LabWkzAutMan_KeyDown(QKeyEvent *e)
{
    // Escape redisplays from the machine, which restores the display's text; other keys return
    // false.
    if (e->key() != Qt::Key_Escape)
        return false;
    if (AktMasch)
        AktMasch->DatenAnzeigen();
    return true;
}

bool Container_MaschPosit::eventFilter(QObject *o, QEvent *e)
{
    // Only the automatic/manual display is filtered, and any event it does not consume goes on to
    // the widget.
    if (o != mLabWkzAutMan)
        return false;
    // Taking the focus makes the background transparent. A key press is consumed only when
    // LabWkzAutMan_KeyDown returns true.
    if (e->type() == QEvent::FocusIn)
        FeldHintergrund(mLabWkzAutMan, FarbeTransp);
    else if (e->type() == QEvent::KeyPress)
        return LabWkzAutMan_KeyDown(static_cast<QKeyEvent *>(e));
    return false;
}

void Container_MaschPosit::Teach_MouseUp(int32_t paar, int32_t i)
{
    // mTeachLaeuft blocks a second press while the question is open. A pair outside 0 to 3 or a
    // member outside 0 to 1 is ignored.
    if (mTeachLaeuft || !AktMasch || i < 0 || i > 1 || paar < 0 || paar > 3)
        return;
    mTeachLaeuft = true;
    const PositFrage q = PositFrageText(paar, i);
    // Both members ask first, and AktMasch is checked again after the answer.
    if (MeldungAnzeigen(q.Text, q.Titel, 2) && AktMasch) {
        if (i == 0) {
            // Take-over hands the current machine position PosMasch to PositUebernehmen for this
            // pair.
            PositUebernehmen(*AktMasch, paar, PosMasch);
            AktMasch->DatenAnzeigen();
            MaschGeaendert(true);
        } else if (paar == PaarWkzWechPos) {
            WkzWechselPosAnfahren();
        } else if (paar == PaarKorPosXY) {
            WkzKorPosAnfahren();
        } else if (paar == PaarParkPos) {
            ParkPosAnfahren();
        } else if (const auto drv = Drv) {
            // Only Z, in rapid, straight to the sensor height: the page warns of it.
            drv->Pos(KeinWert, KeinWert, AktMasch->WkzKorPos[2], 1, false);
        }
    }
    // The guard is cleared whatever the answer was, so the next press is accepted.
    mTeachLaeuft = false;
}
