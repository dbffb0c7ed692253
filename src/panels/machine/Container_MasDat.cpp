/*
 * Builds and runs the machine data page. The five-column table has labels in column 0, the three
 * axes in columns 1 to 3 and units in column 4. Rows 1 to 5, 7 and 9 are typed into, rows 6, 8 and
 * 10 show frequencies drawn by the paint callback, and rows 11 and 12 are chosen from menus. A
 * press records the axis and row and opens the editor or a menu; CellAction parses the typed text
 * into the current machine, marks it changed and redisplays it. Each editor or menu sets the focus
 * flag, which stops the upload timer, and its end restarts the timer, so one ConfUpload follows
 * 200 ms after the last edit.
 */
#include "panels/machine/Container_MasDat.h"

#include "common/ClassCanvas.h"
#include "common/ClassListe.h"
#include "common/ClassStdButton.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "common/ZahlText.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Grafik.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/MaschPanels.h"
#include "panels/machine/Container_Maschine.h"
#include "platform/Dialoge.h"
#include "storage/AllesSpeichern.h"
#include "storage/Geaendert.h"

#include <QCheckBox>
#include <QCursor>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace {

// The rows whose axis cells are typed into.
bool Getippt(int32_t zeile)
{
    // Row 0 is the header, rows 6, 8 and 10 are painted, and rows 11 and 12 come from menus;
    // NaechsteZeile walks the same set as this function.
    return (zeile >= 1 && zeile <= 5) || zeile == 7 || zeile == 9;
}

// A read-only line edit with the given background colour and black text, named through
// ControlBenennen.
QLineEdit *Feld(QWidget *eltern, const QString &name, int32_t index, const QRect &r, uint32_t hintergrund)
{
    auto *t = new QLineEdit(eltern);
    ControlBenennen(t, name, index);
    t->setGeometry(r);
    t->setReadOnly(true);
    QPalette p = t->palette();
    p.setColor(QPalette::Base, QColor::fromRgb(hintergrund));
    p.setColor(QPalette::Text, Qt::black);
    t->setPalette(p);
    return t;
}

// A label aligned right and top, in black, named through ControlBenennen.
QLabel *Label(QWidget *eltern, const QString &name, int32_t index, const QString &text, const QRect &r)
{
    auto *l = new QLabel(text, eltern);
    ControlBenennen(l, name, index);
    l->setGeometry(r);
    l->setAlignment(Qt::AlignRight | Qt::AlignTop);
    QPalette p = l->palette();
    p.setColor(QPalette::WindowText, Qt::black);
    l->setPalette(p);
    return l;
}

// Page coordinates of a control inside the controller group.
QRect ImGrp1(int32_t x, int32_t y, int32_t w, int32_t h)
{
    // Subtracts the group's origin of 110, 5 set on mGrpMaschDat[1], so for example 173, 96
    // becomes 63, 91 inside the group.
    return QRect(x - 110, y - 5, w, h);
}

} // namespace

int32_t Container_MasDat::NaechsteZeile(int32_t zeile, int32_t richtung)
{
    // Steps round the typed rows. For example, row 9 going down gives (6 + 7 + 1) % 7 = 0, which
    // is row 1, and row 1 going up gives (0 + 7 + 6) % 7 = 6, which is row 9.
    static constexpr std::array<int32_t, 7> folge{1, 2, 3, 4, 5, 7, 9};
    for (size_t i = 0; i < folge.size(); ++i)
        if (folge[i] == zeile)
            return folge[(i + folge.size() + size_t(richtung > 0 ? 1 : folge.size() - 1)) % folge.size()];
    return zeile;
}

Container_MasDat::Container_MasDat(QWidget *parent) : QWidget(parent)
{
    setObjectName("Container_MasDat");
    resize(430, 470);
    setFocusPolicy(Qt::NoFocus);

    // Five columns: the label, the three axes and the unit.
    mListDat = new ClassListe(5, this);
    ControlBenennen(mListDat, "ListDat");
    mListDat->setGeometry(5, 137, 417, 288);
    mListDat->SpaltenBreiten("120,70,70,70");
    mListDat->KopfZeile(false);
    // Returns true for the cells whose text the callback draws itself.
    mListDat->PaintCellBackground = [this](Grafik &g, int32_t r, int32_t c) {
        return ListDat_PaintCellBackground(g, r, c);
    };
    mListDat->CellPressed = [this](int32_t r, int32_t c, int32_t, int32_t) {
        ListDat_CellPressed(r, c);
        // The list itself selects nothing and opens no editor.
        return true;
    };
    mListDat->CellAction = [this](int32_t r, int32_t c) { ListDat_CellAction(r, c); };
    mListDat->CellKeyDown = [this](int32_t, int32_t, const QString &taste) {
        ListDat_CellKeyDown(taste);
        return false;
    };
    // Opening an editor stops the upload and keeps the cell's text so Esc can restore it.
    mListDat->CellFocusReceived = [this](int32_t r, int32_t c) {
        SetMasDatFokus(true);
        mTextOrig = mListDat->Zelle(r, c);
    };
    mListDat->CellFocusLost = [this](int32_t, int32_t) { SetMasDatFokus(false); };
    // Any selection is cleared at once, so no row stays highlighted.
    mListDat->SelectionChanged = [this] { mListDat->clearSelection(); };
    mListDat->FocusReceived = [] { FokusLoeschen(); };
    // The pointer never enables what an enabled machine disabled.
    mListDat->MouseEnter = [this] {
        if (mGrpEna)
            mListDat->setEnabled(MaschRiegelEingabe());
    };
    // Leaving restores the enabled state the groups have.
    mListDat->MouseExit = [this] { mListDat->setEnabled(mGrpEna); };

    // Its text comes from the TextConfFehler hook of HakenInstallieren.
    mTextConfFehler = Feld(this, "TextConfFehler", -1, QRect(5, 439, 417, 22), 0xDDDDDD);

    mGrpMaschDat[0] = new QGroupBox("Schnittstelle", this);
    ControlBenennen(mGrpMaschDat[0], "GrpMaschDat", 0);
    mGrpMaschDat[0]->setGeometry(5, 5, 95, 120);
    mCButComWahl = new ClassCanvas(mGrpMaschDat[0]);
    ControlBenennen(mCButComWahl, "CButComWahl");
    mCButComWahl->setGeometry(5, 28, 85, 20);
    mCButComWahl->setFocusPolicy(Qt::NoFocus);
    ButComWahl = std::make_unique<ClassStdButton>(mCButComWahl, this);
    ButComWahl->SetMenuStyle(1);
    // The port button responds only while mGrpEna is set.
    RiegelKnopfVerbinden(*ButComWahl, [this] { CButComWahl_MouseUp(); }, [this] { return mGrpEna; });

    mGrpMaschDat[1] = new QGroupBox("Steuerung", this);
    ControlBenennen(mGrpMaschDat[1], "GrpMaschDat", 1);
    mGrpMaschDat[1]->setGeometry(110, 5, 170, 120);
    mTextSerienNr = Feld(mGrpMaschDat[1], "TextSerienNr", -1, ImGrp1(173, 96, 100, 22), 0xFFFFFF);
    // The three fields are created bottom up; the tab order is set explicitly below.
    for (int32_t i = 2; i >= 0; --i) {
        QLineEdit *t = Feld(mGrpMaschDat[1], "TextStrg", i, ImGrp1(173, 21 + 25 * i, 100, 22), 0xFFFFFF);
        t->setContextMenuPolicy(Qt::PreventContextMenu);
        mTextStrg[size_t(i)] = t;
    }
    const std::array<const char *, 3> strgText{"Typ :", "Version :", "Datum :"};
    for (int32_t i = 0; i < 3; ++i)
        mLabStrg[size_t(i)] = Label(mGrpMaschDat[1], "LabStrg", i, strgText[size_t(i)],
                                    ImGrp1(112, 23 + 25 * i, 55, 20));
    mLabSerienNr = Label(mGrpMaschDat[1], "LabSerienNr", -1, "Seriennr :", ImGrp1(112, 98, 55, 20));
    // The focus order inside the controller group runs upwards.
    setTabOrder(mTextSerienNr, mTextStrg[2]);
    setTabOrder(mTextStrg[2], mTextStrg[1]);
    setTabOrder(mTextStrg[1], mTextStrg[0]);

    mGrpMaschDat[2] = new QGroupBox("Zubehör", this);
    ControlBenennen(mGrpMaschDat[2], "GrpMaschDat", 2);
    mGrpMaschDat[2]->setGeometry(290, 5, 130, 120);
    // Hidden and disabled; only its caption is set, through the driver hook.
    mChkHostboard = new QCheckBox("Hostboard", mGrpMaschDat[2]);
    ControlBenennen(mChkHostboard, "ChkHostboard");
    mChkHostboard->setGeometry(10, 24, 119, 20);
    mChkHostboard->setEnabled(false);
    mChkHostboard->setVisible(false);

    // Opens the next editor 50 ms after the key that left the last one has cleared the focus.
    mTimerCellFocus = new QTimer(this);
    mTimerCellFocus->setSingleShot(true);
    mTimerCellFocus->setInterval(50);
    connect(mTimerCellFocus, &QTimer::timeout, this, [this] { CellFocus(); });
    // Single-shot and restarted by each focus loss, so the one upload waits until 200 ms after the
    // last edit.
    mTimerUpload = new QTimer(this);
    mTimerUpload->setSingleShot(true);
    mTimerUpload->setInterval(200);
    connect(mTimerUpload, &QTimer::timeout, this, [this] { ConfUpload(); });
}

Container_MasDat::~Container_MasDat() = default;

// Builds thirteen rows. The header row gets the axis letters and the typed rows get editable axis
// cells; labels are right-aligned and axis cells centred.
void Container_MasDat::Event_Opening()
{
    ContainerSchriftSetzen(this);
    mListDat->ZeilenLoeschen();
    for (int32_t r = 0; r <= 12; ++r) {
        mListDat->ZeileAnfuegen(QString());
        mListDat->SetZellenAusrichtung(r, 0, Qt::AlignRight);
        for (int32_t c = 1; c <= 3; ++c) {
            mListDat->SetZellenAusrichtung(r, c, Qt::AlignHCenter);
            if (r == 0)
                mListDat->SetZelle(0, c, AchsBuchstaben.value(c - 1));
            else if (Getippt(r))
                mListDat->SetZelleEditierbar(r, c, true);
        }
    }
}

// Rows 6, 8 and 10 get no label and no unit text because their "Hz" is painted. The method ends
// with the machine's DatenAnzeigen so the values show again.
void Container_MasDat::SpracheEinstellen()
{
    mGrpMaschDat[0]->setTitle(SprachText("Schnittstelle", "Port to Machine"));
    mGrpMaschDat[1]->setTitle(SprachText("Steuerung-Info", "Controller info"));
    mLabStrg[2]->setText(SprachText("Datum :", "Date :"));
    mLabSerienNr->setText(SprachText("SerienNr:", "SerialNo:"));
    const std::array<std::pair<int32_t, QStringList>, 10> zeilen{{
        {0, {"Achse", "Axis"}},
        {1, {"Verfahrweg", "Traverse"}},
        {2, {"Steigung", "Thread lead"}},
        {3, {"Schritte/Umdr.", "Steps/Revolution"}},
        {4, {"Beschleunigung", "Accelerate"}},
        {5, {"Start-Vorschub", "Feedrate Start"}},
        {7, {"Eil-Vorschub", "Feedrate Quickly"}},
        {9, {"Referenz-Vorschub", "Feedrate Homing"}},
        {11, {"Drehrichtung", "Rotation direction"}},
        {12, {"Referenz-Position", "Homing position"}},
    }};
    for (const auto &[r, text] : zeilen)
        mListDat->SetZelle(r, 0, SprachText(text));
    mListDat->SetZelle(1, 4, "mm");
    mListDat->SetZelle(2, 4, SprachText("mm/Umdr", "mm/rev"));
    const QString vorschub = SprachText("mm/Sek", "mm/sec");
    for (int32_t r : {5, 7, 9})
        mListDat->SetZelle(r, 4, vorschub);
    mListDat->SetZelle(12, 4, "mm");
    if (AktMasch)
        AktMasch->DatenAnzeigen();
}

void Container_MasDat::DatenAnzeigen()
{
    if (!AktMasch)
        return;
    const ClassMaschine &m = *AktMasch;
    ButComWahl->SetCaption(m.ComName);
    for (size_t a = 0; a < 3; ++a) {
        const auto c = int32_t(a) + 1;
        // Columns 1 to 3 hold axes 0 to 2.
        mListDat->SetZelle(1, c, MmText1(m.VerfahrWegMax[a]));
        mListDat->SetZelle(2, c, MmText3(m.Steigung[a]));
        mListDat->SetZelle(3, c, QString::number(m.StepsUmdr[a]));
        mListDat->SetZelle(4, c, QString::number(m.Beschleunig[a]));
        mListDat->SetZelle(5, c, MmText1(m.VorschStart[a]));
        mListDat->SetZelle(7, c, MmText1(m.VorschEil[a]));
        mListDat->SetZelle(9, c, MmText1(m.VorschRef[a]));
        mListDat->SetZelle(11, c, TxtNormalGedreht.value(m.DrehRichtung[a]));
        // The product is formatted from 64 bits: a corner flag from a file is not always 0 or 1.
        const int64_t ref = int64_t(m.VerfahrWegMax[a]) * m.RefPosEcke[a];
        // For example, a travel of 300000 with corner 1 shows 300000 through MmText2 and corner 0
        // shows 0; a product outside int32 leaves the cell empty.
        mListDat->SetZelle(12, c, ref >= INT32_MIN && ref <= INT32_MAX ? MmText2(int32_t(ref)) : QString());
        // Their text is painted from FreqStart, FreqEil and FreqRef, so these rows are only
        // redrawn.
        for (int32_t r : {6, 8, 10})
            mListDat->ZelleNeuZeichnen(r, c);
    }
}

void Container_MasDat::HakenInstallieren()
{
    // The hooks stay in the global MaschUI and MaschPanels after the page is gone; each one checks
    // the guarded pointer and does nothing once it is null.
    QPointer<Container_MasDat> ich(this);
    MaschUI.ButComWahlCaption = [ich](const QString &text) {
        if (ich)
            ich->ButComWahl->SetCaption(text);
    };
    MaschUI.ButComWahlEnabled = [ich](bool an) {
        if (!ich)
            return;
        // The driver can enable the port button only while the groups are enabled.
        ich->ButComWahl->SetEnabled(an && ich->mGrpEna);
        ich->mCButComWahl->repaint();
    };
    MaschUI.TextConfFehler = [ich](const QString &text) {
        if (!ich)
            return;
        ich->mTextConfFehler->setText(text);
        ich->mTextConfFehler->repaint();
    };
    MaschUI.ChkHostboardCaption = [ich](const QString &text) {
        if (ich)
            ich->mChkHostboard->setText(text);
    };
    HakenAnhaengen(MaschPanels.Anzeigen, std::function<void(const MaschAnzeigeWerte &)>(
                                             [ich](const MaschAnzeigeWerte &) {
                                                 if (ich)
                                                     ich->DatenAnzeigen();
                                             }));
}

void Container_MasDat::SetGrpMaschDatEna(bool an)
{
    // Also read by the table's hover handlers, by the port button's enable check and by the
    // ButComWahlEnabled hook.
    mGrpEna = an;
    for (QGroupBox *g : mGrpMaschDat)
        g->setEnabled(an);
    ButComWahl->SetEnabled(an);
    mListDat->setEnabled(an);
}

bool Container_MasDat::ListDat_PaintCellBackground(Grafik &g, int32_t zeile, int32_t spalte)
{
    const int32_t w = g.Width();
    const int32_t h = g.Height();
    // The header row only gets a fill; after that the method goes on as for any row.
    if (zeile == 0) {
        g.SetDrawingColor(0xE0E0E0);
        g.FillRectangle(1, 0, w - 2, h - 1);
    }
    // Column 0, and every cell while there is no machine, are left to the list.
    if (!AktMasch || spalte == 0)
        return false;
    const bool frequenz = zeile == 6 || zeile == 8 || zeile == 10;
    if (spalte == 4) {
        if (!frequenz)
            return false;
        g.SetDrawingColor(0x808080);
        g.DrawText("Hz", 4, 16);
        return true;
    }
    const auto a = size_t(spalte - 1);
    // A frequency cell shows the machine's value centred; for example, a width of 70 and a text
    // width of 30 put the text at x 20.
    if (frequenz) {
        const ClassMaschine &m = *AktMasch;
        const int32_t f = zeile == 6 ? m.FreqStart[a] : zeile == 8 ? m.FreqEil[a] : m.FreqRef[a];
        const QString text = QString::number(f);
        g.SetDrawingColor(0x808080);
        g.DrawText(text, int32_t((w - g.TextWidth(text)) * 0.5), 16);
        return true;
    }
    if (zeile == 11 || zeile == 12)
        ZelleHintergrund(g, -1);
    return false;
}

void Container_MasDat::ListDat_CellPressed(int32_t zeile, int32_t spalte)
{
    // A press does nothing unless MaschRiegelEingabe allows input and the cell is in an axis
    // column.
    if (!MaschRiegelEingabe() || spalte < 1 || spalte > 3 || !AktMasch)
        return;
    // Axis and row are kept for CellAction, the two menus and the key handling.
    mListAchse = spalte - 1;
    mListRow = zeile;
    if (Getippt(zeile))
        mListDat->EditCell(zeile, spalte);
    else if (zeile == 11)
        Richtungsmenu();
    else if (zeile == 12)
        Referenzmenu();
}

void Container_MasDat::Richtungsmenu()
{
    // The flag holds the upload back while the menu is open.
    SetMasDatFokus(true);
    const auto a = size_t(mListAchse);
    std::vector<MenuEintrag> menu;
    for (int32_t i = 0; i < 2; ++i) {
        MenuEintrag e;
        e.Text = TxtNormalGedreht.value(i);
        e.Tag = i;
        e.Haken = AktMasch->DrehRichtung[a] == i;
        menu.push_back(e);
    }
    const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
    // AktMasch is tested again after the menu; only a new direction of 0 or 1 is stored, and only
    // that marks the machine changed.
    if (AktMasch && (tag == 0 || tag == 1) && tag != AktMasch->DrehRichtung[a]) {
        AktMasch->DrehRichtung[a] = tag;
        AktMasch->DatenAnzeigen();
        MaschGeaendert(true);
    }
    SetMasDatFokus(false);
}

void Container_MasDat::Referenzmenu()
{
    SetMasDatFokus(true);
    const auto a = size_t(mListAchse);
    std::vector<MenuEintrag> menu(2);
    menu[0].Text = MmText2(0);
    menu[0].Tag = 0;
    menu[1].Text = MmText2(AktMasch->VerfahrWeg(mListAchse));
    menu[1].Tag = 1;
    // Which end Z homes at is the controller's: type 1 at zero, type 2 at the travel end.
    if (a == 2 && AktMasch->DrvNr == 1)
        menu[1].Gesperrt = true;
    else if (a == 2 && AktMasch->DrvNr == 2)
        menu[0].Gesperrt = true;
    // The entry for the current corner gets the tick.
    for (auto &e : menu)
        e.Haken = AktMasch->RefPosEcke[a] == e.Tag;
    const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
    // A locked entry is refused here too, even if the menu returns it.
    if (AktMasch && (tag == 0 || tag == 1) && !menu[size_t(tag)].Gesperrt && tag != AktMasch->RefPosEcke[a]) {
        AktMasch->RefPosEcke[a] = tag;
        AktMasch->DatenAnzeigen();
        MaschGeaendert(true);
    }
    SetMasDatFokus(false);
}

void Container_MasDat::ListDat_CellAction(int32_t zeile, int32_t spalte)
{
    // Esc sets mListRow to 0, so the edit that ends with Esc stores nothing.
    if (mListRow == 0 || !AktMasch || spalte < 1 || spalte > 3)
        return;
    const QString text = mListDat->Zelle(zeile, spalte);
    const int32_t mm = TextZuTausendstel(text);
    // A whole number reads as typed; anything else by its leading digits
    // (letters as 0), and the machine's limits apply on the display.
    bool ok = false;
    int32_t ganz = text.trimmed().toInt(&ok);
    // For example, if TextZuTausendstel gives 2500 for a text that is no whole number, ganz is 2.
    if (!ok)
        ganz = mm == INT32_MIN ? INT32_MIN : mm / 1000;
    const auto a = size_t(spalte - 1);
    ClassMaschine &m = *AktMasch;
    int32_t *ziel = nullptr;
    int32_t wert = mm;
    // Rows 3 and 4 store the whole number and the other typed rows the value from
    // TextZuTausendstel; other rows store nothing.
    switch (zeile) {
    case 1: ziel = &m.VerfahrWegMax[a]; break;
    case 2: ziel = &m.Steigung[a]; break;
    case 3: ziel = &m.StepsUmdr[a]; wert = ganz; break;
    case 4: ziel = &m.Beschleunig[a]; wert = ganz; break;
    case 5: ziel = &m.VorschStart[a]; break;
    case 7: ziel = &m.VorschEil[a]; break;
    case 9: ziel = &m.VorschRef[a]; break;
    default: break;
    }
    // Text that is no number at all (the no-value marker) stores nothing.
    if (ziel && wert != INT32_MIN && wert != *ziel) {
        *ziel = wert;
        MaschGeaendert(true);
        // Z's travel, lead and steps change where the tool tip is measured from.
        if (a == 2 && zeile <= 3)
            m.WkzKorUngueltig();
    }
    // Once past the checks the machine is always redisplayed, so a refused or unchanged value
    // shows its stored form again.
    m.DatenAnzeigen();
}

void Container_MasDat::ListDat_CellKeyDown(const QString &taste)
{
    if (taste == ChrCR) {
        FokusLoeschen();
        // Enter moves to the next axis in the same row, from the third back to the first.
        mListAchse = mListAchse == 2 ? 0 : mListAchse + 1;
        mTimerCellFocus->start();
    } else if (taste == ChrPfeilOben || taste == ChrPfeilUnten) {
        FokusLoeschen();
        // The arrow keys move among the typed rows in the same column.
        mListRow = NaechsteZeile(mListRow, taste == ChrPfeilUnten ? 1 : -1);
        mTimerCellFocus->start();
    } else if (taste == ChrEsc) {
        // The ending edit is not taken, and the cell shows what it showed before.
        const int32_t zeile = mListRow;
        mListRow = 0;
        FokusLoeschen();
        mListDat->SetZelle(zeile, mListAchse + 1, mTextOrig);
    }
}

void Container_MasDat::CellFocus()
{
    mListDat->EditCell(mListRow, mListAchse + 1);
}

void Container_MasDat::SetMasDatFokus(bool an)
{
    // Each false restarts the 200 ms wait and each true stops it.
    mMasDatFokus = an;
    if (an)
        mTimerUpload->stop();
    else
        mTimerUpload->start();
}

bool Container_MasDat::UploadAnstehend() const
{
    return mTimerUpload->isActive();
}

void Container_MasDat::ConfUpload()
{
    // The configuration goes out only when a driver exists.
    if (Drv)
        Drv->ConfigUpload(-1);
}

void Container_MasDat::CButComWahl_MouseUp()
{
    if (!AktMasch)
        return;
    // Everything is saved before ComErmitteln and the port list.
    AllesSpeichern(false);
    AktMasch->ComErmitteln();
    std::vector<MenuEintrag> menu;
    for (int32_t i = 0; i < AktMasch->ComListe.size(); ++i) {
        MenuEintrag e;
        e.Text = AktMasch->ComListe[i];
        e.Tag = i;
        // The current port is ticked, compared without regard to case.
        e.Haken = AktMasch->ComListe[i].compare(AktMasch->ComName, Qt::CaseInsensitive) == 0;
        menu.push_back(e);
    }
    // With no port in the list no menu opens.
    if (menu.empty())
        return;
    const int32_t tag = Dialoge().MenuWahl(menu, QCursor::pos());
    // The tag is checked against the list again after the menu.
    if (!AktMasch || tag < 0 || tag >= AktMasch->ComListe.size())
        return;
    // VerbindungStatus(false) is called before the port name changes; TreiberVerbinden runs only
    // when a driver exists.
    VerbindungStatus(false);
    AktMasch->ComName = AktMasch->ComListe[tag];
    if (Drv)
        TreiberVerbinden();
    MaschGeaendert(true);
    if (AktMasch)
        AktMasch->DatenAnzeigen();
}
