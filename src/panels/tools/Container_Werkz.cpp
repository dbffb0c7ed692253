// The tool panel's form, captions, the tool list and the choice of a tool,
// the sub-page switch and the hooks it serves.

#include "panels/tools/Container_Werkz.h"

#include "app/MenuPanels.h"
#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "common/ClassListe.h"
#include "common/ClassStdButton.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/EingabeFeld.h"
#include "common/FormPlatz.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProgrammBilder.h"
#include "import/ImportPanels.h"
#include "machine/MaschUI.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/MaschPanels.h"
#include "model/tools/WkzPanels.h"
#include "model/tools/WkzTexte.h"
#include "model/tools/WwPanels.h"
#include "panels/tools/Container_WkzDaten.h"
#include "panels/tools/Container_WkzMagazin.h"
#include "panels/tools/WkzAendern.h"
#include "panels/tools/WkzUebernahme.h"
#include "storage/PrjDaten.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QTimer>

namespace {

// Row height of ListFarbe and ListWkz and the height of the ListMenu header, so all three line up.
constexpr int32_t ZeilenHoehe = 22;

// The highest tool number, not a count: entry 0 is tool 0, so loops run up to and including it. An
// empty list gives -1 and no rows.
int32_t AnzWkz()
{
    return static_cast<int32_t>(WkzListe.size()) - 1;
}

// The canvas is placed by FormPlatz in panel coordinates and never takes the keyboard focus.
ClassCanvas *Knopf(QWidget *eltern, QWidget *panel, const QString &name, int32_t index, int32_t x, int32_t y,
                   int32_t b, int32_t h)
{
    auto *c = FormPlatz(new ClassCanvas(eltern), panel, name, index, x, y, b, h);
    c->setFocusPolicy(Qt::NoFocus);
    return c;
}

} // namespace

// Event_Opening needs the lists and buttons that FormBauen creates.
Container_Werkz::Container_Werkz(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName("Container_Werkz");
    setGeometry(0, 0, 710, 540);
    FormBauen();
    Event_Opening();
}

Container_Werkz::~Container_Werkz() = default;

void Container_Werkz::FormBauen()
{
    QWidget *p = this;

    ListFarbe = FormPlatz(new ClassListe(3, p), p, "ListFarbe", -1, 5, 30, 86, 334);
    ListFarbe->SpaltenBreiten("31,23");
    ListFarbe->KopfZeile(false);
    ListFarbe->verticalHeader()->setDefaultSectionSize(ZeilenHoehe);
    // The list shows marks and takes presses, but never a selection or the focus.
    ListFarbe->setSelectionMode(QAbstractItemView::NoSelection);
    ListFarbe->setFocusPolicy(Qt::NoFocus);

    // A header-only strip of 8 columns laid over both lists.
    ListMenu = FormPlatz(new ClassListe(8, p), p, "ListMenu", -1, 4, 5, 344, 22);
    ListMenu->SpaltenBreiten("31,23,30,27,80,64,45");
    // The last column takes the rest, set here: a header stretched while its
    // page is hidden keeps Qt's default width.
    ListMenu->horizontalHeader()->setStretchLastSection(false);
    // The first seven widths add up to 300 (31+23+30+27+80+64+45), so column 7 gets 344 - 300 - 2
    // = 42.
    ListMenu->setColumnWidth(7, 344 - 300 - 2);
    ListMenu->KopfZeile(true);
    ListMenu->horizontalHeader()->setFixedHeight(ZeilenHoehe);
    ListMenu->setFocusPolicy(Qt::NoFocus);
    // Only columns 0, 1, 3, 5 and 6 are renamed by SpracheEinstellen; the other headers keep these
    // texts.
    const char *koepfe[] = {"Col", " V", "Fix", "Nr", "Name", "WkzTyp", "Durch", "Stat"};
    for (int32_t c = 0; c < 8; ++c)
        ListMenu->SetKopfText(c, koepfe[c]);

    // The five columns take 261 of the 275 pixels; the rest is used by the scroll bar, which is
    // always shown.
    ListWkz = FormPlatz(new ClassListe(5, p), p, "ListWkz", -1, 88, 30, 275, 334);
    ListWkz->SpaltenBreiten("27,80,64,45,45");
    ListWkz->horizontalHeader()->setStretchLastSection(false);
    ListWkz->setColumnWidth(4, 45);
    ListWkz->KopfZeile(false);
    ListWkz->verticalHeader()->setDefaultSectionSize(ZeilenHoehe);
    ListWkz->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);

    // Every 100 ms the timer copies ListWkz's scroll position to ListFarbe. It runs from a tool
    // choice until the list loses focus or the choice is cleared.
    TimerListWkz = new QTimer(p);
    TimerListWkz->setInterval(100);

    GrpKor = FormPlatz(new QGroupBox("WkzKor", p), p, "GrpKor", -1, 5, 370, 285, 90);
    Lab27 = FormPlatz(new QLabel("mm", GrpKor), p, "Lab", 27, 249, 380, 31, 20);
    Lab27->setStyleSheet("color: black;");
    // Shows the correction value passed in by WkzWerteAnzeigen; it is read-only, with a fixed
    // white background.
    TextWkzKor = FormPlatz(new QLineEdit(GrpKor), p, "TextWkzKor", -1, 184, 383, 55, 22);
    TextWkzKor->setReadOnly(true);
    TextWkzKor->setContextMenuPolicy(Qt::NoContextMenu);
    FeldHintergrund(TextWkzKor, 0xFFFFFF);
    CButWkzKorEingabe = Knopf(GrpKor, p, "CButWkzKorEingabe", -1, 175, 408, 95, 20);
    CButWkzKorMachen = Knopf(GrpKor, p, "CButWkzKorMachen", -1, 175, 432, 95, 20);
    CButReferenz = Knopf(GrpKor, p, "CButReferenz", -1, 15, 408, 115, 20);
    CButWkzWechselPos = Knopf(GrpKor, p, "CButWkzWechselPos", -1, 15, 432, 115, 20);

    CanvFarbTab = FormPlatz(new ClassCanvas(p), p, "CanvFarbTab", -1, 35, -140, 335, 60);
    // Click focus lets the colour table receive keys and lose focus, which CanvFarbTab_FocusLost
    // handles.
    CanvFarbTab->setFocusPolicy(Qt::ClickFocus);
    CanvFarbTab->SetBackdrop(std::make_shared<QImage>(Farbtabelle()));
    // Above the panel's edge and hidden until a swatch is pressed.
    CanvFarbTab->setVisible(false);
    CButUebernehmen = Knopf(p, p, "CButUebernehmen", -1, 15, 465, 100, 40);

    // The two pages are switched by SetIndexButWkzMenu.
    PageWkz = FormPlatz(new QStackedWidget(p), p, "PageWkz", -1, 370, 30, 335, 505);
    PageWkz->setFocusPolicy(Qt::NoFocus);
    for (int32_t i = 0; i < 2; ++i)
        PageWkz->addWidget(new QWidget);
    CButWkzMenu[0] = Knopf(p, p, "CButWkzMenu", 0, 375, 5, 78, 20);
    CButWkzMenu[1] = Knopf(p, p, "CButWkzMenu", 1, 460, 5, 78, 20);

    // Opening of the controls: the button objects on their canvases.
    ButWkzKorEingabe = std::make_unique<ClassStdButton>(CButWkzKorEingabe, p);
    ButWkzKorMachen = std::make_unique<ClassStdButton>(CButWkzKorMachen, p);
    ButReferenz = std::make_unique<ClassStdButton>(CButReferenz, p);
    ButWkzWechselPos = std::make_unique<ClassStdButton>(CButWkzWechselPos, p);
    ButUebernehmen = std::make_unique<ClassStdButton>(CButUebernehmen, p);
    for (size_t i = 0; i < 2; ++i)
        ButWkzMenu[i] = std::make_unique<ClassStdButton>(CButWkzMenu[i], p);

    StdButtonVerbinden(*ButWkzKorEingabe, [this] { CButWkzKorEingabe_MouseUp(); });
    StdButtonVerbinden(*ButWkzKorMachen, [this] { CButWkzKorMachen_MouseUp(); });
    StdButtonVerbinden(*ButReferenz, [this] { CButReferenz_MouseUp(); });
    StdButtonVerbinden(*ButWkzWechselPos, [this] { CButWkzWechselPos_MouseUp(); });
    StdButtonVerbinden(*ButUebernehmen, [this] { CButUebernehmen_MouseUp(); });
    // i is captured by value, so each menu button selects its own page.
    for (int32_t i = 0; i < 2; ++i)
        StdButtonVerbinden(*ButWkzMenu[static_cast<size_t>(i)], [this, i] { SetIndexButWkzMenu(i); });
    // Only an opener enables the take-over.
    ButUebernehmen->SetEnabled(false);

    // Events
    ListFarbe->PaintCellBackground = [this](Grafik &g, int32_t z, int32_t s) {
        return ListFarbe_PaintCellBackground(g, z, s);
    };
    // The MouseDown result is passed through to the list.
    ListFarbe->MouseDown = [this](int32_t x, int32_t y) { return ListFarbe_MouseDown(x, y); };
    ListFarbe->MouseUp = [this](int32_t x, int32_t y) { ListFarbe_MouseUp(x, y); };
    // Only the row is used; the column and the other two values are dropped.
    ListWkz->CellPressed = [this](int32_t z, int32_t s, int32_t, int32_t) { return ListWkz_CellPressed(z, s); };
    ListWkz->DoublePressed = [this] { ListWkz_DoublePressed(); };
    ListWkz->KeyDown = [this](const QString &t) { return ListWkz_KeyDown(t); };
    // The list gives the keyboard focus back at once.
    ListWkz->FocusReceived = [] { FokusLoeschen(); };
    // Losing focus also stops the scroll sync.
    ListWkz->FocusLost = [this] { ListWkz_FocusLost(); };
    connect(TimerListWkz, &QTimer::timeout, this, [this] { TimerListWkz_Action(); });

    TextWkzKor->installEventFilter(this);
    CanvFarbTab->Paint = [this](Grafik &g) { CanvFarbTab_Paint(g); };
    CanvFarbTab->MouseDown = [](int32_t, int32_t) { return true; };
    CanvFarbTab->MouseUp = [this](int32_t x, int32_t y) { CanvFarbTab_MouseUp(x, y); };
    // Escape is mapped to ChrEsc, so the handler only compares key strings.
    CanvFarbTab->KeyDown = [this](int taste, const QString &text) {
        return CanvFarbTab_KeyDown(taste == Qt::Key_Escape ? ChrEsc : text);
    };
    CanvFarbTab->FocusLost = [this] { CanvFarbTab_FocusLost(); };
}

void Container_Werkz::Event_Opening()
{
    // FormPlatz put the strip at y 5; it is moved down to y 8.
    ListMenu->move(ListMenu->x(), 8);
    for (int32_t c = 0; c <= 6; ++c)
        ListMenu->horizontalHeaderItem(c)->setTextAlignment(Qt::AlignCenter);
    ListMenu->horizontalHeaderItem(7)->setTextAlignment(Qt::AlignLeft | Qt::AlignVCenter);

    // ListWkz: one row per tool; these are the only rows it ever gets.
    ListWkz->ZeilenLoeschen();
    // Column 0 holds the tool number. Rows are never added later, which is why WkzListeZeile
    // checks the row count.
    for (int32_t i = 0; i <= AnzWkz(); ++i)
        ListWkz->ZeileAnfuegen(QString::number(i));
    for (int32_t c = 0; c < 5; ++c)
        ListWkz->SetSpaltenAusrichtung(c, Qt::AlignCenter);
    // ListFarbe: twice as many rows, so it scrolls as far as ListWkz.
    ListFarbe->ZeilenLoeschen();
    // Example: 10 tools give 20 rows here, enough to reach any scroll value copied from ListWkz.
    for (int32_t i = 0; i <= AnzWkz(); ++i) {
        ListFarbe->ZeileAnfuegen(QString());
        ListFarbe->ZeileAnfuegen(QString());
    }

    ContainerSchriftSetzen(this);
    // The unit label gets the standard font at its own pixel size, after the container font.
    QFont std(StdSchrift);
    std.setPixelSize(StdSchriftGroesse);
    Lab27->setFont(std);
    // Two tables of 13 numbers; between them each number from 0 to 25 appears once.
    FarbNrTab1 = {0, 10, 11, 12, 13, 14, 15, 16, 17, 19, 18, 24, 23};
    FarbNrTab2 = {1, 2, 3, 4, 20, 21, 22, 5, 6, 7, 8, 9, 25};
    TimerListWkz->stop();
    SetIndexButWkzMenu(0);
}

// Each hook checks a guarded pointer and does nothing once the panel is gone. HakenAnhaengen adds
// to a hook, while assignment replaces it.
void Container_Werkz::HakenInstallieren()
{
    QPointer<Container_Werkz> ich(this);
    HakenAnhaengen(WkzPanels.Anzeigen, std::function<void(const WkzAnzeigeWerte &)>([ich](const WkzAnzeigeWerte &w) {
                       if (ich)
                           ich->WkzWerteAnzeigen(w);
                   }));
    MaschUI.ButReferenzEnabled = [ich](bool an) {
        if (ich)
            ich->ButReferenz->SetEnabled(an);
    };
    HakenAnhaengen(MaschPanels.Anzeigen, std::function<void(const MaschAnzeigeWerte &)>(
                                             [ich](const MaschAnzeigeWerte &w) {
                                                 if (ich)
                                                     ich->ButWkzKorMachen->SetEnabled(w.WkzKorMachenEnabled);
                                             }));
    PanelSeiten.SetIndexButWkzMenu = [ich](int32_t n) {
        if (ich)
            ich->SetIndexButWkzMenu(n);
    };
    // Preparing the page clears any take-over mode and disables its button before the tool is
    // selected.
    MenuPanels.WerkzSeiteVorbereiten = [ich](int32_t nr) {
        if (!ich)
            return;
        ich->ButUebernehmenEnabled(false);
        ich->Uebernehmen = UebernahmeKeine;
        ich->WkzAuswahl(nr);
    };
    // Mode 0 is returned when the panel no longer exists.
    MenuPanels.WkzUebernehmen = [ich] { return ich ? ich->Uebernehmen : 0; };
    MenuPanels.WkzWahlDatenAnzeigen = [] {
        if (WkzWahl)
            WkzWahl->DatenAnzeigen();
    };
    ImportPanels.WkzListeAnzeigen = [ich] {
        if (ich)
            ich->WkzListeAnzeigen();
    };
    ImportPanels.WkzAuswahl = [ich](int32_t nr) {
        if (ich)
            ich->WkzAuswahl(nr);
    };
    // Together with the text panel's mode 5 call, this is the only place that enables take-over.
    ImportPanels.WkzUebernehmenModus = [ich](int32_t code) {
        if (!ich)
            return;
        ich->Uebernehmen = code;
        ich->ButUebernehmenEnabled(true);
    };
    // After a project load: the tool list, the magazine marks, the data page.
    PrjDaten.Anzeigen = [ich, vorher = PrjDaten.Anzeigen] {
        UiRuf(vorher);
        if (!ich)
            return;
        ich->WkzListeAnzeigen();
        if (WkzWechsler)
            WkzWechsler->MagazinTesten();
        ich->StatSpalteAnzeigen();
        ich->SetIndexButWkzMenu(0);
    };
    HakenAnhaengen(WwPanels.ListenNeuZeichnen, std::function<void()>([ich] {
                       if (!ich)
                           return;
                       ich->StatSpalteAnzeigen();
                       // A tool change repaints while it waits, outside the event loop.
                       ich->ListWkz->viewport()->repaint();
                   }));
}

// The list rows are rebuilt first, so names and type texts use the new language.
void Container_Werkz::SpracheEinstellen()
{
    WkzListeAnzeigen();
    if (ContWkzDaten)
        ContWkzDaten->SpracheEinstellen();
    if (ContWkzMagazin)
        ContWkzMagazin->SpracheEinstellen();
    if (WkzWechsler)
        WkzWechsler->SpracheEinstellen();
    ButWkzMenu[0]->SetCaption(SprachText("Daten", "Data"));
    ButWkzMenu[1]->SetCaption(SprachText("Magazin", "Magazine"));
    ListMenu->SetKopfText(0, SprachText("Frb", "Col"));
    ListMenu->SetKopfText(1, SprachText("V", "U"));
    ListMenu->SetKopfText(3, SprachText("Nr", "No"));
    ListMenu->SetKopfText(5, SprachText("WkzTyp", "ToolTyp"));
    ListMenu->SetKopfText(6, SprachText("Durch", "Dia"));
    GrpKor->setTitle(SprachText("Werkzeug-Wechsel / Korrektur", "Tool change / Tool length"));
    ButReferenz->SetCaption(SprachText("Referenz", "Homing"));
    ButWkzWechselPos->SetCaption(SprachText("Wkz-Wechsel-Pos", "Tool change pos."));
    ButWkzKorEingabe->SetCaption(SprachText("Eingabe", "Edit"));
    ButWkzKorMachen->SetCaption(SprachText("Automatisch", "Automaticly"));
    ButUebernehmen->SetCaption(TxtUebernehmen);
    // The tool on show takes the new language too ("Breite" stays "Width").
    if (WkzWahl)
        WkzWahl->DatenAnzeigen();
}

// With -1 the list is disabled, the scroll sync stops and tool 0 is shown without selecting a row.
// Any other number is clamped: with tools 0 to 20, a request for 99 selects tool 20.
void Container_Werkz::WkzAuswahl(int32_t nr)
{
    if (nr == -1) {
        TimerListWkz->stop();
        ListWkz->setEnabled(false);
        WkzWahl = WkzAusListe(0);
    } else {
        nr = std::clamp(nr, 0, AnzWkz());
        WkzWahl = WkzAusListe(nr);
        ListWkz->selectRow(nr);
        TimerListWkz->start();
    }
    if (WkzWechsler)
        WkzWechsler->MagazinTesten();
    // Without a changer the check stops before the list hears of it.
    StatSpalteAnzeigen();
    if (WkzWahl)
        WkzWahl->DatenAnzeigen();
}

// Column 1 takes the name, column 2 the type text, and column 3 the diameter as twice the radius,
// left blank for type 0. Column 0 keeps the number set at creation.
void Container_Werkz::WkzListeZeile(int32_t nr)
{
    const std::shared_ptr<ClassWkz> w = WkzAusListe(nr);
    if (!w || nr >= ListWkz->ZeilenAnzahl())
        return;
    ListWkz->SetZelle(nr, 1, w->Name());
    ListWkz->SetZelle(nr, 2, ListenText(TxtWkzTyp, w->WkzTyp()));
    ListWkz->SetZelle(nr, 3, w->WkzTyp() != 0 ? MmText2(MulWrap(2, w->Radius)) : QString());
}

// ListFarbe is repainted because its cells are drawn from tool data.
void Container_Werkz::WkzListeAnzeigen()
{
    if (!WkzWahl)
        WkzWahl = WkzAusListe(0);
    for (int32_t i = 0; i <= AnzWkz(); ++i)
        WkzListeZeile(i);
    ListFarbe->viewport()->update();
}

// Row 0 is never touched. Tools past the end of SpalteMagazin get a default entry; with 5 entries
// and tools up to 8, rows 5 to 8 are reset.
void Container_Werkz::StatSpalteAnzeigen()
{
    if (!WkzWechsler)
        return;
    const auto &spalte = WkzWechsler->SpalteMagazin;
    for (int32_t t = 1; t <= AnzWkz() && t < ListWkz->ZeilenAnzahl(); ++t) {
        const WwSpalteStruct z = t < static_cast<int32_t>(spalte.size()) ? spalte[static_cast<size_t>(t)]
                                                                         : WwSpalteStruct{};
        ListWkz->SetZelle(t, 4, z.Text);
        ListWkz->SetZellenTag(t, 4, z.Tag);
    }
}

// The value the timer copies to ListFarbe's scroll bar.
int32_t Container_Werkz::ErsteZeile() const
{
    return ListWkz->verticalScrollBar()->value();
}

// An n out of range un-highlights both buttons and leaves the page as it is.
void Container_Werkz::SetIndexButWkzMenu(int32_t n)
{
    for (size_t i = 0; i < 2; ++i)
        ButWkzMenu[i]->SetBackgroundColor(static_cast<int32_t>(i) == n ? FarbeGewaehlt : FarbeNichtGewaehlt);
    if (n >= 0 && n < PageWkz->count())
        PageWkz->setCurrentIndex(n);
}

void Container_Werkz::Geaendert()
{
    WkzWahlGeaendert();
}

void Container_Werkz::ButUebernehmenEnabled(bool an)
{
    ButUebernehmen->SetEnabled(an);
}

// The cell in column 2 is repainted at row WkzNr. The tool-change-position button follows the same
// flag as the automatic correction.
void Container_Werkz::WkzWerteAnzeigen(const WkzAnzeigeWerte &w)
{
    ListFarbe->ZelleNeuZeichnen(w.WkzNr, 2);
    GrpKor->setEnabled(w.CanvWkzDat);
    if (w.FarbTabNeu)
        CanvFarbTab->Invalidate();
    CanvFarbTab->setEnabled(w.FarbTabEnabled);
    TextWkzKor->setText(w.Korrektur);
    ButReferenz->SetEnabled(w.ReferenzEnabled);
    ButWkzKorMachen->SetEnabled(w.KorMachenEnabled);
    ButWkzWechselPos->SetEnabled(w.KorMachenEnabled);
}

bool Container_Werkz::ListWkz_CellPressed(int32_t zeile, int32_t)
{
    // Presses below the last tool are ignored.
    if (zeile <= AnzWkz())
        WkzAuswahl(zeile);
    return false;
}

void Container_Werkz::ListWkz_DoublePressed()
{
    if (ButUebernehmen->Enabled())
        WkzUebernehmen();
}

bool Container_Werkz::ListWkz_KeyDown(const QString &taste)
{
    // With no tool chosen, the keys count from tool 0. The arrows stop at 0 and at AnzWkz, and
    // Enter works only when take-over is enabled.
    const int32_t nr = WkzWahl ? WkzWahl->WkzNr : 0;
    if (taste == ChrPfeilUnten) {
        if (nr < AnzWkz())
            WkzAuswahl(nr + 1);
    } else if (taste == ChrPfeilOben) {
        if (nr > 0)
            WkzAuswahl(nr - 1);
    } else if (taste == ChrCR) {
        if (ButUebernehmen->Enabled())
            WkzUebernehmen();
    }
    return false;
}

void Container_Werkz::ListWkz_FocusLost()
{
    FokusAktiv = false;
    TimerListWkz->stop();
}

void Container_Werkz::TimerListWkz_Action()
{
    // The stored row lets the timer skip ticks when the list has not scrolled.
    const int32_t s = ErsteZeile();
    if (s == mLetzteScrollZeile)
        return;
    mLetzteScrollZeile = s;
    ListFarbe->verticalScrollBar()->setValue(s);
}

void Container_Werkz::CButUebernehmen_MouseUp()
{
    WkzUebernehmen();
}

void Container_Werkz::WkzUebernehmen()
{
    // Hands the take-over mode and the chosen tool to WkzZuweisen; with no tool chosen, tool 0 is
    // passed.
    WkzZuweisen(Uebernehmen, WkzWahl ? WkzWahl->WkzNr : 0);
}
