// The spindle page's form, captions, displays, hooks and enable state.

#include "panels/machine/Container_MaschFrsMot.h"

#include "common/ClassCanvas.h"
#include "common/ClassSlider.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "common/UiRuf.h"
#include "drawing/Grafik.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/EingPanels.h"
#include "model/tools/MaschPanels.h"
#include "model/tools/MotorPanels.h"
#include "panels/machine/Container_MaschFrsMotWerte.h"
#include "panels/machine/MaschSeitenFeld.h"

#include <QApplication>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStackedWidget>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QWindow>

namespace {

// The input list's lamps and the choice arrow of the wiring cell.
class EingDelegate : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Column 0 paints a lamp instead of text, from FrsMotIstEin for row 0 and DrehzOk for row 1,
    // or state 0 without MaschEing; the early return skips the base painting, so this cell never
    // shows item text.
    void paint(QPainter *p, const QStyleOptionViewItem &o, const QModelIndex &i) const override
    {
        const QRect r = o.rect;
        if (i.column() == 0) {
            int32_t zustand = 0;
            if (MaschEing)
                zustand = i.row() == 0 ? MaschEing->FrsMotIstEin() : i.row() == 1 ? MaschEing->DrehzOk() : 0;
            p->save();
            p->setRenderHint(QPainter::Antialiasing);
            p->setPen(Qt::NoPen);
            p->setBrush(FarbeZuQColor(EingLampenFarbe(zustand)));
            p->drawRoundedRect(QRect(r.x() + 3, r.y() + 3, r.width() - 6, r.height() - 6), 5, 5);
            p->restore();
            return;
        }
        QStyledItemDelegate::paint(p, o, i);
        if (i.column() == 2 && i.row() == 0) {
            // A small downward arrow marks the cell that opens a choice.
            const int32_t x = r.x() + r.width() - 8;
            const int32_t y = r.y() + r.height() / 2;
            p->save();
            p->setPen(Qt::black);
            p->drawPoint(x, y);
            // Rows k = 1..3 above the tip are 2k+1 pixels wide (3, 5 and 7), forming the triangle
            // whose tip sits 8 pixels in from the right edge at mid-height.
            for (int32_t k = 1; k <= 3; ++k)
                p->drawLine(x - k, y - k, x + k, y - k);
            p->restore();
        }
    }
};

QLineEdit *Anzeige(QWidget *page, QWidget *eltern, const char *name, int32_t i, int32_t x, int32_t y, int32_t w)
{
    // Read-only display field: right-aligned, with no context menu and no focus, 22 pixels high
    // and placed through SeitenPlatz against the given page.
    auto *t = new QLineEdit(eltern);
    ControlBenennen(t, name, i);
    SeitenPlatz(page, t, x, y, w, 22);
    t->setReadOnly(true);
    t->setAlignment(Qt::AlignRight);
    t->setContextMenuPolicy(Qt::PreventContextMenu);
    t->setFocusPolicy(Qt::NoFocus);
    return t;
}

} // namespace

Container_MaschFrsMot::Container_MaschFrsMot(QWidget *parent) : QWidget(parent)
{
    setObjectName("Container_MaschFrsMot");
    resize(456, 460);
    setFocusPolicy(Qt::NoFocus);
    // Form first, then buttons: KnoepfeAnlegen builds on the canvases that FormAnlegen created.
    FormAnlegen();
    KnoepfeAnlegen();
}

Container_MaschFrsMot::~Container_MaschFrsMot()
{
    // A laser still firing when the program ends is switched off.
    LaserAus();
}

QLineEdit *Container_MaschFrsMot::Zahlfeld(QWidget *eltern, const char *name, int32_t i, int32_t x, int32_t y,
                                           int32_t w)
{
    // Editable counterpart of Anzeige, always placed against this page, with focus and context
    // menu left at their defaults.
    auto *t = new QLineEdit(eltern);
    ControlBenennen(t, name, i);
    SeitenPlatz(this, t, x, y, w, 22);
    return t;
}

void Container_MaschFrsMot::FormAnlegen()
{
    auto lab = [this](QWidget *e, int32_t i, const QString &text, int32_t x, int32_t y, int32_t w,
                      int32_t a = Qt::AlignLeft) {
        // Stores each label at index i, so mLab must reach index 63, the highest label number used
        // below.
        mLab[size_t(i)] = SeitenLabel(this, e, "Lab", i, text, x, y, w, 20, a);
    };
    mGrpTest = SeitenGruppe(this, this, "GrpTest", -1, "Test", 265, 53, 185, 135);
    lab(mGrpTest, 4, "Drehzahl", 274, 105, 83);
    lab(mGrpTest, 60, "%", 426, 157, 15);
    // Index 1 is the readout beside "%" and index 0 the one beside "1/min"; MotorAnzeigen fills
    // them from MinProz and SlidDrehzMin.
    mTextSlidDrehz[1] = Anzeige(this, mGrpTest, "TextSlidDrehz", 1, 391, 157, 30);
    lab(mGrpTest, 59, "1/min", 326, 157, 40);
    mTextSlidDrehz[0] = Anzeige(this, mGrpTest, "TextSlidDrehz", 0, 276, 157, 45);
    mCButFrsMotAusg[0] = SeitenCanvas(this, mGrpTest, "CButFrsMotAusg", 0, 275, 77, 53, 20);
    mCButFrsMotAusg[1] = SeitenCanvas(this, mGrpTest, "CButFrsMotAusg", 1, 340, 77, 53, 20);
    mCSlideAusgDrehz = SeitenCanvas(this, mGrpTest, "CSlideAusgDrehz", -1, 275, 127, 165, 25);
    mCIcoLaser = SeitenCanvas(this, mGrpTest, "CIcoLaser", -1, 406, 73, 32, 29);

    // The drive group holds the motor type, speed, tool compensation and offset groups and the
    // input list, so SetGrpAntriebEna switches them as a whole.
    mGrpAntrieb = SeitenGruppe(this, this, "GrpAntrieb", -1, QString(), 5, 0, 250, 455);
    mGrpKorTyp = SeitenGruppe(this, mGrpAntrieb, "GrpKorTyp", -1, "KorTyp", 15, 195, 230, 50);
    mCButKorTyp = SeitenCanvas(this, mGrpKorTyp, "CButKorTyp", -1, 60, 215, 140, 20);
    mGrpOffset = SeitenGruppe(this, mGrpAntrieb, "GrpOffset", -1, "Offs zum FrsMot", 15, 255, 230, 50);
    lab(mGrpOffset, 56, "mm", 208, 275, 30);
    mTextOfs[1] = Zahlfeld(mGrpOffset, "TextOfs", 1, 138, 275, 50);
    lab(mGrpOffset, 57, "Y", 118, 275, 15);
    mTextOfs[0] = Zahlfeld(mGrpOffset, "TextOfs", 0, 43, 275, 50);
    lab(mGrpOffset, 58, "X", 23, 275, 15);

    // Two rows, spindle-on and speed-ok, with level, name and function columns painted through
    // EingDelegate.
    mListEing = new QTableWidget(2, 3, mGrpAntrieb);
    ControlBenennen(mListEing, "ListEing");
    SeitenPlatz(this, mListEing, 15, 378, 230, 67);
    mListEing->setItemDelegate(new EingDelegate(mListEing));
    mListEing->verticalHeader()->hide();
    mListEing->verticalHeader()->setDefaultSectionSize(22);
    mListEing->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    mListEing->horizontalHeader()->setStretchLastSection(true);
    mListEing->horizontalHeader()->setFixedHeight(20);
    mListEing->setColumnWidth(0, 45);
    mListEing->setColumnWidth(1, 80);
    mListEing->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListEing->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListEing->setSelectionMode(QAbstractItemView::NoSelection);
    mListEing->setEditTriggers(QAbstractItemView::NoEditTriggers);
    mListEing->setFocusPolicy(Qt::NoFocus);
    mListEing->setSortingEnabled(false);
    mListEing->setHorizontalHeaderLabels({"Pegel", "Eingang", "Funktion"});
    // Every cell gets an item up front, so item(r, c) is never null when SpracheEinstellen and
    // DatenAnzeigen set texts.
    for (int32_t r = 0; r < 2; ++r)
        for (int32_t c = 0; c < 3; ++c)
            mListEing->setItem(r, c, new QTableWidgetItem);
    // Clicks go to ListEing_Klick with row and column, and the installed filter also passes the
    // table's events to this object's eventFilter.
    connect(mListEing, &QTableWidget::cellClicked, this, [this](int r, int c) { ListEing_Klick(r, c); });
    mListEing->installEventFilter(this);

    // Three motor type buttons in a row, 77 pixels apart, at x 15, 92 and 169.
    for (int32_t i = 0; i < 3; ++i)
        mCButMotorTyp[size_t(i)] = SeitenCanvas(this, mGrpAntrieb, "CButMotorTyp", i, 15 + 77 * i, 18, 75, 20);

    mGrpDrehzahl = SeitenGruppe(this, mGrpAntrieb, "GrpDrehzahl", -1, "Drehz", 15, 50, 230, 135);
    lab(mGrpDrehzahl, 50, "Sek.", 215, 131, 30);
    lab(mGrpDrehzahl, 62, "kHz", 215, 156, 30);
    lab(mGrpDrehzahl, 54, "%", 215, 96, 20);
    mTextDrehzMinProz = Anzeige(this, mGrpDrehzahl, "TextDrehzMinProz", -1, 170, 96, 40);
    mLabDrzEinheit[1] = SeitenLabel(this, mGrpDrehzahl, "LabDrzEinheit", 1, "1/min", 120, 96, 40, 20);
    mLabDrzEinheit[0] = SeitenLabel(this, mGrpDrehzahl, "LabDrzEinheit", 0, "1/min", 120, 66, 40, 20);
    mTextDrehzMinUpm = Zahlfeld(mGrpDrehzahl, "TextDrehzMinUpm", -1, 65, 96, 50);
    mLabPwmFreq = SeitenLabel(this, mGrpDrehzahl, "LabPwmFreq", -1, "PWM-Frequenz", 25, 156, 91, 20);
    mLabHochlaufDauer = SeitenLabel(this, mGrpDrehzahl, "LabHochlaufDauer", -1, "Hochlaufdauer", 25, 126, 91, 20);
    lab(mGrpDrehzahl, 52, "Min.", 25, 96, 30);
    lab(mGrpDrehzahl, 53, "Max.", 25, 66, 30);
    mCButHochlaufDauer = SeitenCanvas(this, mGrpDrehzahl, "CButHochlaufDauer", -1, 160, 126, 50, 20);
    mCButPwmFreq = SeitenCanvas(this, mGrpDrehzahl, "CButPwmFreq", -1, 160, 156, 50, 20);
    mTextDrehzMaxUpm = Zahlfeld(mGrpDrehzahl, "TextDrehzMaxUpm", -1, 65, 66, 50);
    // Tab goes from the minimum to the maximum speed, and from the Y offset to the X offset.
    setTabOrder(mTextDrehzMinUpm, mTextDrehzMaxUpm);
    setTabOrder(mTextOfs[1], mTextOfs[0]);

    // Only GrpEA indices 2 and 3 exist on this page, which is why GrpEA() returns null for the
    // others.
    mGrpEA[2] = SeitenGruppe(this, this, "GrpEA", 2, "FrsStart", 265, 255, 150, 115);
    for (int32_t i = 0; i < 3; ++i)
        mCButStartFrsMit[size_t(i)] = SeitenCanvas(this, mGrpEA[2], "CButStartFrsMit", i, 275, 291 + 25 * i, 70, 20);
    mLab1 = SeitenLabel(this, mGrpEA[2], "Lab1", -1, "Jumper", 357, 270, 50, 20, Qt::AlignHCenter);
    const std::array<const char *, 3> jumper{"x  [ D ]", "x  [ D ]", "[ E ]  x"};
    for (int32_t i = 0; i < 3; ++i)
        mLabJumper[size_t(i)] =
            SeitenLabel(this, mGrpEA[2], "LabJumper", i, jumper[size_t(i)], 357, 291 + 25 * i, 50, 20, Qt::AlignHCenter);
    mGrpEA[3] = SeitenGruppe(this, this, "GrpEA", 3, "LasStart", 265, 380, 150, 75);
    for (int32_t i = 0; i < 2; ++i)
        mCButStartLasMit[size_t(i)] = SeitenCanvas(this, mGrpEA[3], "CButStartLasMit", i, 275, 400 + 25 * i, 70, 20);

    // Page 0 holds the saw direction and page 1 the laser focal point; MotorAnzeigen picks the
    // page from SeiteSaegeLaser.
    mPageSaegeLaser = new QStackedWidget(this);
    ControlBenennen(mPageSaegeLaser, "PageSaegeLaser");
    mPageSaegeLaser->setGeometry(10, 315, 240, 67);
    mPageSaegeLaser->setFocusPolicy(Qt::NoFocus);
    auto *saege = new QWidget;
    auto *laser = new QWidget;
    mPageSaegeLaser->addWidget(saege);
    mPageSaegeLaser->addWidget(laser);
    saege->setGeometry(0, 0, 240, 67);
    laser->setGeometry(0, 0, 240, 67);
    // The laser and saw groups share the same coordinates, since the stacked widget shows only one
    // page at a time.
    mGrpLaserPoint = SeitenGruppe(this, laser, "GrpLaserPoint", -1, "Laser", 15, 315, 230, 50);
    mTextDatLaser[0] = Zahlfeld(mGrpLaserPoint, "TextDatLaser", 0, 65, 335, 45);
    mTextDatLaser[1] = Zahlfeld(mGrpLaserPoint, "TextDatLaser", 1, 160, 335, 45);
    mLabLas[0] = SeitenLabel(this, mGrpLaserPoint, "LabLas", 0, "Breite", 25, 335, 38, 20);
    lab(mGrpLaserPoint, 63, "mm", 208, 335, 30);
    mLabLas[1] = SeitenLabel(this, mGrpLaserPoint, "LabLas", 1, QString::fromUtf8("Höhe"), 120, 335, 38, 20);
    mGrpSaegeRicht = SeitenGruppe(this, saege, "GrpSaegeRicht", -1, "Erl. Sägericht.", 15, 315, 230, 50);
    mCButSaegeAchse = SeitenCanvas(this, mGrpSaegeRicht, "CButSaegeAchse", -1, 30, 337, 95, 20);
    mCButSaegeRicht = SeitenCanvas(this, mGrpSaegeRicht, "CButSaegeRicht", -1, 135, 337, 95, 20);
    mPageSaegeLaser->setCurrentIndex(0);
}

// Indices 2 and 3 map to the two groups here, and any other index gives nullptr.
QGroupBox *Container_MaschFrsMot::GrpEA(int32_t i) const { return i == 2 || i == 3 ? mGrpEA[size_t(i)] : nullptr; }
QLabel *Container_MaschFrsMot::Lab(int32_t i) const { return SetGlied(mLab, i); }
QLabel *Container_MaschFrsMot::LabJumper(int32_t i) const { return SetGlied(mLabJumper, i); }
QLabel *Container_MaschFrsMot::LabDrzEinheit(int32_t i) const { return SetGlied(mLabDrzEinheit, i); }
QLabel *Container_MaschFrsMot::LabLas(int32_t i) const { return SetGlied(mLabLas, i); }
QLineEdit *Container_MaschFrsMot::TextSlidDrehz(int32_t i) const { return SetGlied(mTextSlidDrehz, i); }
QLineEdit *Container_MaschFrsMot::TextOfs(int32_t i) const { return SetGlied(mTextOfs, i); }
QLineEdit *Container_MaschFrsMot::TextDatLaser(int32_t i) const { return SetGlied(mTextDatLaser, i); }
ClassCanvas *Container_MaschFrsMot::CButMotorTyp(int32_t i) const { return SetGlied(mCButMotorTyp, i); }
ClassCanvas *Container_MaschFrsMot::CButFrsMotAusg(int32_t i) const { return SetGlied(mCButFrsMotAusg, i); }
ClassCanvas *Container_MaschFrsMot::CButStartFrsMit(int32_t i) const { return SetGlied(mCButStartFrsMit, i); }
ClassCanvas *Container_MaschFrsMot::CButStartLasMit(int32_t i) const { return SetGlied(mCButStartLasMit, i); }

void Container_MaschFrsMot::KnoepfeAnlegen()
{
    for (int32_t i = 0; i < 2; ++i) {
        ButFrsMotAusg[size_t(i)] = std::make_unique<ClassStdButton>(mCButFrsMotAusg[size_t(i)], this);
        // The spindle output buttons use the plain StdButtonVerbinden, while the start-mode and
        // menu buttons go through MaschKnopfVerbinden.
        StdButtonVerbinden(*ButFrsMotAusg[size_t(i)], [this, i] { CButFrsMotAusg_MouseUp(i); });
    }
    for (int32_t i = 0; i < 3; ++i) {
        ButMotorTyp[size_t(i)] = std::make_unique<ClassStdButton>(mCButMotorTyp[size_t(i)], this);
        StdButtonVerbinden(*ButMotorTyp[size_t(i)], [this, i] { CButMotorTyp_MouseUp(i); });
        ButStartFrsMit[size_t(i)] = std::make_unique<ClassStdButton>(mCButStartFrsMit[size_t(i)], this);
        MaschKnopfVerbinden(*ButStartFrsMit[size_t(i)], [this, i] { CButStartFrsMit_MouseUp(i); });
    }
    for (int32_t i = 0; i < 2; ++i) {
        ButStartLasMit[size_t(i)] = std::make_unique<ClassStdButton>(mCButStartLasMit[size_t(i)], this);
        MaschKnopfVerbinden(*ButStartLasMit[size_t(i)], [this, i] { CButStartLasMit_MouseUp(i); });
    }
    // Shared setup for the menu-style buttons; merken is passed to MaschKnopfVerbinden and is true
    // only for the two saw buttons.
    auto menuKnopf = [this](ClassCanvas *c, std::unique_ptr<ClassStdButton> &k, std::function<void()> a, bool merken) {
        k = std::make_unique<ClassStdButton>(c, this);
        k->SetMenuStyle(1);
        MaschKnopfVerbinden(*k, std::move(a), merken);
    };
    menuKnopf(mCButHochlaufDauer, ButHochLaufDauer, [this] { CButHochlaufDauer_MouseUp(); }, false);
    menuKnopf(mCButPwmFreq, ButPwmFreq, [this] { CButPwmFreq_MouseUp(); }, false);
    menuKnopf(mCButKorTyp, ButKorTyp, [this] { CButKorTyp_MouseUp(); }, false);
    // The saw buttons give back the state they had before the pointer came.
    menuKnopf(mCButSaegeAchse, ButSaegeAchse, [this] { CButSaegeAchse_MouseUp(); }, true);
    menuKnopf(mCButSaegeRicht, ButSaegeRicht, [this] { CButSaegeRicht_MouseUp(); }, true);

    SlideAusgDrehz = std::make_unique<ClassSlider>(mCSlideAusgDrehz, this);
    // Press, drag and release go to this page's handlers, while plain moves go straight to the
    // slider's MausMove.
    mCSlideAusgDrehz->MouseDown = [this](int32_t x, int32_t) { return CSlideAusgDrehz_MouseDown(x); };
    mCSlideAusgDrehz->MouseMove = [this](int32_t x, int32_t) { SlideAusgDrehz->MausMove(x); };
    mCSlideAusgDrehz->MouseDrag = [this](int32_t x, int32_t) { CSlideAusgDrehz_MouseDrag(x); };
    mCSlideAusgDrehz->MouseUp = [this](int32_t, int32_t) { CSlideAusgDrehz_MouseUp(); };

    // The laser icon starts disabled; IcoLaserEnabled switches it and turns the laser off first
    // when disabling.
    IcoLaser = std::make_unique<ClassStdIcon>(mCIcoLaser, this, 51, -1);
    IcoLaser->SetMark(2);
    IcoLaser->SetEnabled(false);
    mCIcoLaser->MouseEnter = [this] { IcoLaser->SetMouseOver(true); };
    mCIcoLaser->MouseExit = [this] { IcoLaser->SetMouseOver(false); };
    mCIcoLaser->MouseDown = [this](int32_t, int32_t) { return CIcoLaser_MouseDown(); };
    mCIcoLaser->MouseUp = [this](int32_t, int32_t) { CIcoLaser_MouseUp(); };
    // The window losing the focus takes the release away: the laser goes off then.
    connect(qApp, &QApplication::focusWindowChanged, this, [this] { LaserAus(); });

    // The captured field pointer picks the max or min focus-lost handler and is handed on to
    // TextDrehz_KeyDown.
    for (QLineEdit *t : {mTextDrehzMaxUpm, mTextDrehzMinUpm}) {
        MaschFeldHandler h;
        h.FocusLost = [this, t] { t == mTextDrehzMaxUpm ? TextDrehzMaxUpm_FocusLost() : TextDrehzMinUpm_FocusLost(); };
        h.KeyDown = [this, t](QKeyEvent *e) { return TextDrehz_KeyDown(t, e); };
        // As for the offset and laser fields below, RiegelBeiFokus stays false.
        h.RiegelBeiFokus = false;
        MaschFeldVerbinden(t, h);
    }
    for (int32_t i = 0; i < 2; ++i) {
        MaschFeldHandler h;
        h.FocusLost = [this, i] { TextOfs_FocusLost(i); };
        h.KeyDown = [this, i](QKeyEvent *e) { return TextOfs_KeyDown(i, e); };
        h.RiegelBeiFokus = false;
        MaschFeldVerbinden(mTextOfs[size_t(i)], h);
        MaschFeldHandler l;
        l.FocusLost = [this, i] { TextDatLaser_FocusLost(i); };
        l.KeyDown = [this, i](QKeyEvent *e) { return TextDatLaser_KeyDown(i, e); };
        l.RiegelBeiFokus = false;
        MaschFeldVerbinden(mTextDatLaser[size_t(i)], l);
    }
    // Saw buttons are visible only on page 0; this is connected after FormAnlegen already chose
    // page 0, so only later page switches change their visibility.
    connect(mPageSaegeLaser, &QStackedWidget::currentChanged, this, [this](int seite) {
        ButSaegeAchse->SetVisible(seite == 0);
        ButSaegeRicht->SetVisible(seite == 0);
    });
}

void Container_MaschFrsMot::Event_Opening()
{
    // Only the font is set here, since the table rows are fixed and built in FormAnlegen.
    ContainerSchriftSetzen(this);
}

void Container_MaschFrsMot::SpracheEinstellen()
{
    // Captions come from TxtMotorArt; value() gives an empty caption for an index the list lacks.
    for (int32_t i = 0; i < 3; ++i)
        ButMotorTyp[size_t(i)]->SetCaption(TxtMotorArt.value(i));
    mLab[4]->setText(SprachText("Drehzahl", "Speed RPM"));
    mLabHochlaufDauer->setText(SprachText("Hochlaufdauer", "Acceleration"));
    mLabPwmFreq->setText(SprachText("PWM-Frequenz", "PWM-Frequency"));
    mGrpOffset->setTitle(SprachText("Offset XY zur Spindel", "Offset XY to spindle"));
    mGrpSaegeRicht->setTitle(SprachText(QString::fromUtf8("Erlaubte Sägerichtung"), "Allowed sawing direction"));
    mGrpLaserPoint->setTitle("Laser " + SprachText("Brennpunkt", "focal point"));
    mLabLas[0]->setText(SprachText("Breite", "Width"));
    mLabLas[1]->setText(SprachText(QString::fromUtf8("Höhe"), "Height"));
    mGrpEA[2]->setTitle(TxtFrsStart + SprachText(" mit...", " with..."));
    mGrpEA[3]->setTitle(TxtLaserStart + SprachText(" mit...", " with..."));
    ButStartFrsMit[0]->SetCaption(SprachText("Maus", "Mouse"));
    ButStartLasMit[0]->SetCaption(SprachText("Maus", "Mouse"));
    // Only the spindle has a third, external start mode, so ButStartLasMit gets two captions.
    ButStartFrsMit[1]->SetCaption("Cycle Start");
    ButStartLasMit[1]->SetCaption("Cycle Start");
    ButStartFrsMit[2]->SetCaption("Extern");
    mListEing->setHorizontalHeaderLabels(
        {SprachText("Pegel", "Level"), SprachText("Eingang", "Input"), SprachText("Funktion", "Function")});
    mListEing->item(0, 1)->setText(SprachText("Mot ist Ein", "Spindle is on"));
    mListEing->item(1, 1)->setText(SprachText("Drehzahl Ok", "Speed ok"));
    mGrpKorTyp->setTitle(SprachText("Werkzeug-Korrektur", "Tool compensation"));
    // The wiring text comes from the machine panel's lists, just refilled.
    DatenAnzeigen();
    if (CAktMot)
        CAktMot->DatenAnzeigen();
}

void Container_MaschFrsMot::DatenAnzeigen()
{
    // Without a current machine nothing on the page changes.
    if (!AktMasch)
        return;
    SetIndexButStartFrsMit(AktMasch->StartFrsMit);
    SetIndexButStartLasMit(AktMasch->StartLasMit);
    // Only row 0's function cell, the one with the choice arrow, gets text; row 1's stays empty.
    mListEing->item(0, 2)->setText(EingFunktionText(AktMasch->FktFrsMotIstEinSchalter));
}

void Container_MaschFrsMot::MotorAnzeigen(const MotorAnzeigeWerte &w)
{
    mGrpTest->setTitle(w.TitelTest);
    mGrpOffset->setEnabled(w.OffsetEnabled);
    SetGrpSaegeRichtEna(w.SaegeRichtEnabled);
    ButSaegeAchse->SetCaption(w.SaegeAchse);
    ButSaegeRicht->SetCaption(w.SaegeRicht);
    mGrpDrehzahl->setTitle(w.TitelDrehzahl);
    mLabDrzEinheit[0]->setText(w.Einheit);
    mListEing->setEnabled(w.EingListeEnabled);
    // The laser fields are written only when LaserFelder is set; otherwise they keep what they
    // show.
    if (w.LaserFelder) {
        mTextDatLaser[0]->setText(w.Laser[0]);
        mTextDatLaser[1]->setText(w.Laser[1]);
    }
    mPageSaegeLaser->setCurrentIndex(w.SeiteSaegeLaser);
    ButKorTyp->SetCaption(w.KorTyp);
    SlideAusgDrehz->SetMax(w.SliderMax);
    SlideAusgDrehz->SetMin(w.SliderMin);
    SlideAusgDrehz->SetValue(w.SliderWert);
    mTextSlidDrehz[0]->setText(w.SlidDrehzMin);
    mTextSlidDrehz[1]->setText(w.MinProz);
    // Must follow the first unit label's update above, since the second unit label copies its
    // text.
    mLabDrzEinheit[1]->setText(mLabDrzEinheit[0]->text());
    mTextDrehzMaxUpm->setText(w.DrehzMax);
    mTextDrehzMinUpm->setText(w.DrehzMin);
    // MinProz fills both the test readout and the speed group's percent field.
    mTextDrehzMinProz->setText(w.MinProz);
    ButHochLaufDauer->SetCaption(w.HochlaufDauer);
    ButPwmFreq->SetCaption(w.PwmFreq);
    mTextOfs[0]->setText(w.Ofs[0]);
    mTextOfs[1]->setText(w.Ofs[1]);
    mGrpDrehzahl->setEnabled(w.DrehzahlEnabled);
}

void Container_MaschFrsMot::HakenInstallieren()
{
    QPointer<Container_MaschFrsMot> ich(this);
    // Plain assignments each replace whatever hook the global held, whereas MaschPanels.Anzeigen
    // below is attached through HakenAnhaengen alongside the inputs page's hook.
    MotorPanels.Anzeigen = [ich](const MotorAnzeigeWerte &w) {
        if (ich)
            ich->MotorAnzeigen(w);
    };
    MaschPanels.MotorWaehlen = [ich](int32_t v) {
        if (ich)
            ich->SetIndexButMotorTyp(v);
    };
    MaschUI.MaschFrsMotDatenAnzeigen = [ich] {
        if (ich)
            ich->DatenAnzeigen();
    };
    EingPanels.SpindelZeileNeu = [ich](int32_t r) {
        if (ich)
            ich->EingZeileNeu(r);
    };
    // With the page gone, the output index reads as 0 and setting it is ignored.
    EingPanels.FrsMotAusg = [ich] { return ich ? ich->IndexButFrsMotAusg() : 0; };
    EingPanels.FrsMotAusgSetzen = [ich](int32_t v) {
        if (ich)
            ich->SetIndexButFrsMotAusg(v);
    };
    HakenAnhaengen(MaschPanels.Anzeigen, std::function<void(const MaschAnzeigeWerte &)>(
                                             [ich](const MaschAnzeigeWerte &w) {
                                                 if (!ich)
                                                     return;
                                                 ich->DatenAnzeigen();
                                                 ich->ButFrsMotAusg[0]->SetCaption(w.FrsMotAusg[0]);
                                                 ich->ButFrsMotAusg[1]->SetCaption(w.FrsMotAusg[1]);
                                             }));
}

void Container_MaschFrsMot::FreigabeSetzen(bool e)
{
    // With e true the test controls come on and the drive settings go off, and with e false the
    // reverse, so the two are never enabled together by this call.
    mGrpTest->setEnabled(e);
    for (auto &k : ButFrsMotAusg)
        k->SetEnabled(e);
    // With e true, SetGrpAntriebEna(false) also disables the laser icon and calls LaserAus, so
    // test mode starts with the laser off.
    SetGrpAntriebEna(!e);
    if (CAktMot)
        CAktMot->DatenAnzeigen();
    // Set again after the motor page redraw, so e is the last value these buttons receive in this
    // call.
    for (auto &k : ButFrsMotAusg)
        k->SetEnabled(e);
    SlideAusgDrehz->SetEnabled(e);
    // Leaving test mode resets the output choice to 0.
    if (!e)
        SetIndexButFrsMotAusg(0);
}

void Container_MaschFrsMot::SetGrpAntriebEna(bool b)
{
    mGrpAntrieb->setEnabled(b);
    mGrpEA[2]->setEnabled(b);
    mGrpEA[3]->setEnabled(b);
    // Each ClassStdButton gets its enable state through its own SetEnabled, separately from the
    // group's setEnabled.
    for (auto &k : ButStartFrsMit)
        k->SetEnabled(b);
    for (auto &k : ButStartLasMit)
        k->SetEnabled(b);
    ButHochLaufDauer->SetEnabled(b);
    ButPwmFreq->SetEnabled(b);
    ButKorTyp->SetEnabled(b);
    // Enabling leaves the laser icon as it is; only disabling forces it off.
    if (!b)
        IcoLaserEnabled(false);
}

void Container_MaschFrsMot::SetGrpSaegeRichtEna(bool b)
{
    mGrpSaegeRicht->setEnabled(b);
    ButSaegeAchse->SetEnabled(b);
    ButSaegeRicht->SetEnabled(b);
}

void Container_MaschFrsMot::EingZeileNeu(int32_t zeile)
{
    // Rows outside the table are ignored, and only the lamp cell in column 0 is repainted through
    // its visual rect.
    if (zeile >= 0 && zeile < mListEing->rowCount())
        mListEing->viewport()->update(mListEing->visualRect(mListEing->model()->index(zeile, 0)));
}

void Container_MaschFrsMot::IcoLaserEnabled(bool an)
{
    // Turning the icon off switches the laser off first.
    if (!an)
        LaserAus();
    IcoLaser->SetEnabled(an);
}
