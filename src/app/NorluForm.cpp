// The main window's form: its controls with their places and anchoring, the
// status bar and the progress bar.

#include "app/Norlu.h"

#include "app/PageMenu.h"
#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"
#include "storage/Geaendert.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <algorithm>
#include <cmath>

namespace {

constexpr int32_t StatusOben = 655; // the status bar's top at the design height

ClassCanvas *Canvas(QWidget *eltern, const char *name, int32_t x, int32_t y, int32_t w, int32_t h)
{
    auto *c = new ClassCanvas(eltern);
    c->setObjectName(name);
    c->setGeometry(x, y, w, h);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

} // namespace

Norlu::Norlu()
{
    setObjectName("Norlu");
    setWindowTitle("Norlu");
    setMinimumSize(780, 680);
    setMaximumSize(32000, 32000);
    resize(780, 680);
    FormErzeugen();
    HauptFenster = this;
}

Norlu::~Norlu()
{
    // A field being edited takes its entry now, while the window's parts and
    // hooks still live; the focus would otherwise leave it while they die.
    if (QWidget *f = QApplication::focusWidget(); f && isAncestorOf(f))
        f->clearFocus();
    if (::TimerAutoSave == mTimerAutoSave)
        ::TimerAutoSave = nullptr;
    if (::PageMenu == mPageMenu)
        ::PageMenu = nullptr;
    // The views die with the window.
    for (ClassZeich **z : {&AktZeich, &ZeichBearb, &ZeichNutzen, &ZeichVorschau, &ZeichFrsTeil, &ZeichFrsNutzen,
                           &ZeichFrsTeach, &ZeichGhQuer, &ZeichGhNormal, &ZeichMensur})
        for (const auto &eigene : mZeich)
            if (*z == eigene.get())
                *z = nullptr;
}

void Norlu::FormErzeugen()
{
    mPageMenu = new QStackedWidget(this);
    mPageMenu->setObjectName("PageMenu");
    mPageMenu->setGeometry(5, 35, 770, 618);
    for (int i = 0; i <= 10; ++i) {
        auto *seite = new QWidget(mPageMenu);
        seite->setObjectName(QString("Seite%1").arg(i));
        mPageMenu->addWidget(seite);
    }
    mPageMenu->setCurrentIndex(0);
    connect(mPageMenu, &QStackedWidget::currentChanged, this, [this] { PageMenu_PanelChanged(); });
    ::PageMenu = mPageMenu;

    // The status bar's items lie on it, in its own coordinates.
    mCanvStatusLeiste = Canvas(this, "CanvStatusLeiste", 0, StatusOben, 780, 25);
    mCanvStatusLeiste->Paint = [this](Grafik &g) { CanvStatusLeiste_Paint(g); };
    auto y = [](int32_t fensterY) { return fensterY - StatusOben; };
    mLabVersion = new QLabel("Vers", mCanvStatusLeiste);
    mLabVersion->setObjectName("LabVersion");
    mLabVersion->setGeometry(672, y(657), 100, 20);
    mLabVersion->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    for (int32_t i : {1, 0}) {
        auto *b = new QPushButton(i == 0 ? "X" : "Y", mCanvStatusLeiste);
        b->setObjectName("BLabPos");
        b->setGeometry(i == 0 ? 170 : 250, y(657), 80, 22);
        b->setCheckable(true);
        b->setChecked(true);
        b->setFlat(true);
        b->setAutoFillBackground(true);
        b->setStyleSheet("QPushButton { background-color: #EAEAEA; color: black; border: 1px inset gray; }");
        mBLabPos[static_cast<size_t>(i)] = b;
    }
    mCanvBalken = Canvas(mCanvStatusLeiste, "CanvBalken", 570, y(659), 100, 18);
    mCanvBalken->Paint = [this](Grafik &g) { CanvBalken_Paint(g); };
    mCanvBalken->setVisible(false);
    mCanvPfadNr = Canvas(mCanvStatusLeiste, "CanvPfadNr", 335, y(656), 130, 23);
    // The path display's items lie on CanvPfadNr, in its coordinates.
    mLabPfadNr = new QLabel("Pfad", mCanvPfadNr);
    mLabPfadNr->setObjectName("LabPfadNr");
    mLabPfadNr->setGeometry(1, 1, 84, 20);
    mLabPfadNr->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    mLabPfadNr->setVisible(false);
    for (int32_t i : {1, 0}) {
        mCButPfadBlaettern[static_cast<size_t>(i)] =
            Canvas(mCanvPfadNr, "CButPfadBlaettern", i == 0 ? 89 : 110, 1, 20, 19);
    }
    mCButZurueck = Canvas(mCanvStatusLeiste, "CButZurueck", 7, y(657), 70, 20);
    mCButFehler = Canvas(mCanvStatusLeiste, "CButFehler", 82, y(657), 70, 20);
    mCButMaschOk = Canvas(mCanvStatusLeiste, "CButMaschOk", 477, y(657), 80, 20);
    mTimerAutoSave = new QTimer(this);
    mTimerAutoSave->setInterval(100);
    connect(mTimerAutoSave, &QTimer::timeout, this, [this] { TimerAutoSave_Action(); });
    mTimerAutoSave->start();
    ::TimerAutoSave = mTimerAutoSave;

    // The openings of the button canvases: each gets its button object.
    for (int32_t i = 0; i < 2; ++i) {
        auto &b = ButPfadBlaettern[static_cast<size_t>(i)];
        b = std::make_unique<ClassStdButton>(mCButPfadBlaettern[static_cast<size_t>(i)]);
        b->SetCaption(i == 0 ? "<" : ">");
        StdButtonVerbinden(*b, [this, i] { CButPfadBlaettern_MouseUp(i); });
    }
    ButZurueck = std::make_unique<ClassStdButton>(mCButZurueck);
    StdButtonVerbinden(*ButZurueck, [this] { CButZurueck_MouseUp(); });
    ButFehler = std::make_unique<ClassStdButton>(mCButFehler);
    ButFehler->SetMenuStyle(1);
    StdButtonVerbinden(*ButFehler, [this] { CButFehler_MouseUp(); });
    ButMaschOk = std::make_unique<ClassStdButton>(mCButMaschOk);
    ButMaschOk->SetBackgroundColor(0xFF8040);
    ButMaschOk->SetEnabled(false);
    StdButtonVerbinden(*ButMaschOk, [this] { CButMaschOk_MouseUp(); });
}

QPushButton *Norlu::BLabPos(int32_t i) const
{
    return i >= 0 && i < 2 ? mBLabPos[static_cast<size_t>(i)] : nullptr;
}

ClassCanvas *Norlu::CButPfadBlaettern(int32_t i) const
{
    return i >= 0 && i < 2 ? mCButPfadBlaettern[static_cast<size_t>(i)] : nullptr;
}

// The page panel takes every side of the window; the status bar keeps to the
// bottom and the width, its version label to the right end.
void Norlu::Anordnen()
{
    const int32_t w = width();
    const int32_t h = height();
    mPageMenu->setGeometry(5, 35, w - 10, h - 62);
    mCanvStatusLeiste->setGeometry(0, h - 25, w, 25);
    mLabVersion->move(w - 108, mLabVersion->y());
}

void Norlu::CanvStatusLeiste_Paint(Grafik &g)
{
    g.SetDrawingColor(0x000000);
    g.DrawLine(0, 0, g.Width(), 0);
}

void Norlu::BalkenInit(int32_t maximum)
{
    mBalkenMaxWert = maximum;
    mBalkenValue = 0;
    if (maximum == -1) {
        mCanvBalken->setVisible(false);
        return;
    }
    mCanvBalken->setVisible(true);
    mCanvBalken->Refresh();
}


float BalkenAnteil(int32_t wert, int32_t maximum)
{
    // Without a positive maximum there is no ratio: the bar stays empty at 0 %.
    return maximum > 0 ? static_cast<float>(static_cast<double>(wert) / maximum) : 0.0f;
}

QString BalkenProzent(int32_t wert, int32_t maximum)
{
    const double q = BalkenAnteil(wert, maximum);
    return QString::number(std::clamp(ZuInt32(std::round(q * 100)), 0, 100)) + "%";
}

void Norlu::BalkenValue(int32_t wert)
{
    // A run sets the value for every pair of positions; the bar is redrawn
    // only when what it shows changes.
    const int32_t w = mCanvBalken->width() - 1;
    auto breite = [&](int32_t v) {
        return std::clamp(ZuInt32(w * static_cast<double>(BalkenAnteil(v, mBalkenMaxWert))), 0, w);
    };
    const bool gleich = breite(wert) == breite(mBalkenValue)
                        && BalkenProzent(wert, mBalkenMaxWert) == BalkenProzent(mBalkenValue, mBalkenMaxWert);
    mBalkenValue = wert;
    if (!gleich)
        mCanvBalken->Refresh();
}

void Norlu::CanvBalken_Paint(Grafik &g)
{
    const int32_t w = g.Width() - 1;
    const int32_t h = g.Height() - 1;
    const double q = BalkenAnteil(mBalkenValue, mBalkenMaxWert);
    const int32_t f = std::clamp(ZuInt32(w * q), 0, w);
    g.SetDrawingColor(0x80FF80);
    g.FillRectangle(0, 0, f, h);
    g.SetDrawingColor(0xC0C0C0);
    g.FillRectangle(f, 0, w - f, h);
    const QString text = BalkenProzent(mBalkenValue, mBalkenMaxWert);
    g.SetDrawingColor(0x000000);
    g.DrawText(text, ZuInt32((w - g.TextWidth(text)) / 2), 14);
}
