// The magazine page: its form and captions, the station rows, the station
// click with its tool change, and the lid buttons.

#include "panels/tools/Container_WkzMagazin.h"

#include "common/ClassCanvas.h"
#include "common/ClassListe.h"
#include "common/ClassStdButton.h"
#include "common/ControlSchrift.h"
#include "common/FormPlatz.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "drawing/CanvasMalen.h"
#include "drawing/Grafik.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/WkzWechselSequenzen.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/WkzTexte.h"
#include "model/tools/WwPanels.h"
#include "panels/tools/Container_Werkz.h"
#include "panels/tools/WkzSequenz.h"
#include "storage/MaschDaten.h"

#include <QGroupBox>
#include <QHeaderView>
#include <QSignalBlocker>

#include <optional>

namespace {

// Row height of both station lists; InitListe sizes the lists from it, so the two must agree.
constexpr int32_t StatZeile = 24;
// Background of the title rows, of the drawn action cells and of the lid buttons when they are not
// pressed.
constexpr uint32_t Grau = 0xE0E0E0;

// Builds one station list without a header and with fixed row heights, placed by FormPlatz at the
// given position and size with the given number of columns.
ClassListe *StatListe(QWidget *p, const QString &name, int32_t spalten, int32_t x, int32_t y, int32_t b, int32_t h)
{
    auto *l = FormPlatz(new ClassListe(spalten, p), p, name, -1, x, y, b, h);
    l->KopfZeile(false);
    // A hidden header never stretches its last column to the list's width.
    l->horizontalHeader()->setStretchLastSection(false);
    // The row height is fixed here so that InitListe's (rows × StatZeile) height fits the rows
    // exactly.
    l->verticalHeader()->setDefaultSectionSize(StatZeile);
    // Only a click focuses the list, so tabbing does not land on it.
    l->setFocusPolicy(Qt::ClickFocus);
    // A press reaches the handlers; nothing but ListStatDat keeps a selection.
    l->FocusReceived = [] { FokusLoeschen(); };
    return l;
}

// The title rows: a grey band.
void TitelBand(Grafik &g)
{
    // Leaves a one-pixel margin left, right and at the bottom, so the grey band does not cover the
    // cell borders.
    g.SetDrawingColor(Grau);
    g.FillRectangle(1, 0, g.Width() - 2, g.Height() - 1);
}

// Reads input nr of MaschEing. It gives 0 when MaschEing is null, and DeckelBut treats 0 as a free
// lid direction.
int32_t Eingang(int32_t nr)
{
    return MaschEing ? MaschEing->Input(nr) : 0;
}

} // namespace

// Builds the heading strip, the two station lists and the lid group, then hands the list callbacks
// to the handlers below. Event_Opening at the end creates the first rows through InitListe.
Container_WkzMagazin::Container_WkzMagazin(QWidget *eltern)
    : QWidget(eltern)
{
    setObjectName("Container_WkzMagazin");
    setGeometry(0, 0, 335, 495);
    QWidget *p = this;

    // Both lists start at y 35 with height 82, so their rows line up side by side; InitListe later
    // gives both the same height.
    ListStatBut = StatListe(p, "ListStatBut", 3, 5, 35, 111, 82);
    // Widths 28 + 40 + 42 = 110 fill the 111-pixel list, as the last column is not stretched;
    // ListStatDat's 27 + 80 + 64 + 40 = 211 fits its 212 pixels the same way.
    ListStatBut->SpaltenBreiten("28,40");
    ListStatBut->setColumnWidth(2, 42);
    // Its cells act as buttons. Only ListStatDat's selection stands for the current station.
    ListStatBut->setSelectionMode(QAbstractItemView::NoSelection);
    ListStatDat = StatListe(p, "ListStatDat", 4, 115, 35, 212, 82);
    ListStatDat->SpaltenBreiten("27,80,64");
    ListStatDat->setColumnWidth(3, 40);
    // The strip sits at y 13 with height 22, right above the lists at y 35. Its 109-pixel first
    // column spans ListStatBut, and the rest spans ListStatDat.
    ListStatHeader = FormPlatz(new ClassListe(2, p), p, "ListStatHeader", -1, 5, 13, 322, 22);
    ListStatHeader->SpaltenBreiten("109");
    ListStatHeader->KopfZeile(true);
    ListStatHeader->horizontalHeader()->setFixedHeight(22);
    ListStatHeader->setSelectionMode(QAbstractItemView::NoSelection);
    ListStatHeader->setFocusPolicy(Qt::NoFocus);
    // These texts are replaced by SpracheEinstellen once InitListe runs.
    ListStatHeader->SetKopfText(0, "Mag");
    ListStatHeader->SetKopfText(1, "Wkz");

    // The y of 129 is only a start; InitListe moves the group below the last station row.
    GrpDeckel = FormPlatz(new QGroupBox("Deckel", p), p, "GrpDeckel", -1, 5, 129, 200, 60);
    // Index 1 (open) is on the left and index 0 (close) on the right.
    CButDeckel[1] = FormPlatz(new ClassCanvas(GrpDeckel), p, "CButDeckel", 1, 15, 155, 80, 20);
    CButDeckel[0] = FormPlatz(new ClassCanvas(GrpDeckel), p, "CButDeckel", 0, 110, 155, 80, 20);
    for (int32_t i = 0; i < 2; ++i) {
        ClassCanvas *c = CButDeckel[static_cast<size_t>(i)];
        c->setFocusPolicy(Qt::NoFocus);
        auto &b = ButDeckel[static_cast<size_t>(i)];
        b = std::make_unique<ClassStdButton>(c, p);
        // The captured index tells CButDeckel_MouseUp which lid direction was pressed.
        StdButtonVerbinden(*b, [this, i] { CButDeckel_MouseUp(i); });
        // Disabled until the connection and the lid inputs say otherwise.
        b->SetEnabled(false);
    }

    ListStatBut->PaintCellBackground = [this](Grafik &g, int32_t z, int32_t s) {
        return ListStatBut_PaintCellBackground(g, z, s);
    };
    ListStatDat->PaintCellBackground = [this](Grafik &g, int32_t z, int32_t s) {
        return ListStatDat_PaintCellBackground(g, z, s);
    };
    // Only row and column are passed on to the handler.
    ListStatBut->CellPressed = [this](int32_t z, int32_t s, int32_t, int32_t) { return ListStatBut_CellPressed(z, s); };
    ListStatDat->SelectionChanged = [this] { ListStatDat_SelectionChanged(); };

    // Fonts first, then InitListe, which also fills the captions.
    Event_Opening();
}

Container_WkzMagazin::~Container_WkzMagazin() = default;

void Container_WkzMagazin::Event_Opening()
{
    ContainerSchriftSetzen(this);
    InitListe();
}

// Registers this panel in shared callback slots. Each lambda holds a QPointer, so after the panel
// is deleted the calls do nothing (StatAuswahl then returns -1).
void Container_WkzMagazin::HakenInstallieren()
{
    QPointer<Container_WkzMagazin> ich(this);
    WwPanels.WkzMagazinAnzeigen = [ich] {
        if (ich)
            ich->DatenAnzeigen();
    };
    // -1 matches AktStation's value for no selection.
    WwPanels.StatAuswahl = [ich] { return ich ? ich->AktStation() : -1; };
    WwPanels.StatAuswahlSetzen = [ich](int32_t zeile) {
        if (ich)
            ich->AktStationSetzen(zeile);
    };
    HakenAnhaengen(WwPanels.ListenNeuZeichnen, std::function<void()>([ich] {
                       if (!ich)
                           return;
                       // Also while a tool change waits, outside the event loop.
                       ich->ListStatBut->viewport()->repaint();
                       ich->ListStatDat->viewport()->repaint();
                   }));
    MaschUI.DeckelBut = [ich] {
        if (ich)
            ich->DeckelBut();
    };
    // A machine loaded: the rows for its stations before they are filled.
    MaschDaten.MagazinZeigen = [ich, vorher = MaschDaten.MagazinZeigen] {
        if (ich)
            ich->InitListe();
        // The handler that was in the slot before is still called, even after the panel is gone,
        // and only after InitListe, so the rows exist when the data arrives.
        UiRuf(vorher);
    };
}

// Negative station counts count as 0, as does a missing tool changer.
int32_t Container_WkzMagazin::AnzStationen() const
{
    return WkzWechsler ? std::max(WkzWechsler->AnzStationen, 0) : 0;
}

// Makes n + 1 rows in both lists: row 0 for the titles, rows 1..n for the stations. With n = 0
// only the title row remains.
void Container_WkzMagazin::InitListe()
{
    const int32_t n = AnzStationen();
    ListStatDat->ZeilenLoeschen();
    ListStatBut->ZeilenLoeschen();
    for (int32_t i = 0; i <= n; ++i) {
        ListStatDat->ZeileAnfuegen(QString());
        ListStatBut->ZeileAnfuegen(QString());
    }
    for (int32_t c = 0; c < 4; ++c)
        ListStatDat->SetSpaltenAusrichtung(c, Qt::AlignCenter);
    for (int32_t c = 0; c < 3; ++c)
        ListStatBut->SetSpaltenAusrichtung(c, Qt::AlignCenter);
    // For example, 6 stations give 7 × 24 + 3 = 171 pixels, and the lid group moves to 35 + 171 +
    // 15 = 221.
    const int32_t hoehe = (n + 1) * StatZeile + 3;
    ListStatDat->resize(ListStatDat->width(), hoehe);
    ListStatBut->resize(ListStatBut->width(), hoehe);
    GrpDeckel->move(GrpDeckel->x(), ListStatDat->y() + hoehe + 15);
    if (ContWerkz)
        ContWerkz->ButWkzKorMachen->SetMenuStyle(WkzWechsler && WkzWechsler->Typ > 0 ? 1 : 0);
    // The row clearing above also removed the title texts of row 0, so they are written again.
    SpracheEinstellen();
}

void Container_WkzMagazin::SpracheEinstellen()
{
    GrpDeckel->setTitle(SprachText("Magazin Deckel", "Tool magazine lid"));
    ButDeckel[0]->SetCaption(SprachText(QString::fromUtf8("Schließen"), "Close"));
    ButDeckel[1]->SetCaption(SprachText(QString::fromUtf8("Öffnen"), "Open"));
    ListStatHeader->SetKopfText(0, SprachText("Magazin", "Magazine"));
    ListStatHeader->SetKopfText(1, SprachText("Werkzeug", "Tool"));
    // Row 0 holds the titles; the paint handlers draw it as a grey band.
    ListStatBut->SetZelle(0, 0, "Stat");
    ListStatBut->SetZelle(0, 1, SprachText("Laden", "Load."));
    ListStatBut->SetZelle(0, 2, "Motor");
    ListStatDat->SetZelle(0, 0, SprachText("Nr", "No"));
    ListStatDat->SetZelle(0, 1, "Name");
    ListStatDat->SetZelle(0, 2, SprachText("WkzTyp", "ToolTyp"));
    ListStatDat->SetZelle(0, 3, SprachText("Durch", "Dia"));
}

void Container_WkzMagazin::DatenAnzeigen()
{
    if (!WkzWechsler)
        return;
    // The rows actually present limit the count, so a station count raised without InitListe
    // writes no row that is missing. With 10 stations and 9 rows, n = 8.
    const int32_t n = std::min(AnzStationen(), ListStatDat->ZeilenAnzahl() - 1);
    for (int32_t s = 1; s <= n; ++s) {
        // A station number beyond the Station vector is treated like an empty station.
        const std::shared_ptr<ClassWwWkz> st =
            s < static_cast<int32_t>(WkzWechsler->Station.size()) ? WkzWechsler->Station[static_cast<size_t>(s)] : nullptr;
        // The tool list's column 4 of this tool is redrawn for every station record present,
        // whatever its type.
        if (ContWerkz && st)
            ContWerkz->ListWkz->ZelleNeuZeichnen(st->WkzNr, 4);
        // A type below 1 means no tool; the row's four cells are emptied.
        if (!st || st->WkzTyp < 1) {
            for (int32_t c = 0; c < 4; ++c)
                ListStatDat->SetZelle(s, c, QString());
        } else {
            ListStatDat->SetZelle(s, 0, QString::number(st->WkzNr));
            ListStatDat->SetZelle(s, 1, st->Name());
            ListStatDat->SetZelle(s, 2, ListenText(TxtWkzTyp, st->WkzTyp));
            // Diameter as twice the radius, formatted by MmText2.
            ListStatDat->SetZelle(s, 3, MmText2(MulWrap(2, st->Radius)));
        }
        ListStatBut->SetZelle(s, 0, QString::number(s));
        // Columns 1 and 2 hold no text; their drawing comes from Status in
        // ListStatBut_PaintCellBackground, so they are only redrawn.
        ListStatBut->ZelleNeuZeichnen(s, 1);
        ListStatBut->ZelleNeuZeichnen(s, 2);
    }
}

// Also locks the tool list when the tool panel exists.
void Container_WkzMagazin::ListenEnable(bool an)
{
    ListStatDat->setEnabled(an);
    ListStatBut->setEnabled(an);
    if (ContWerkz)
        ContWerkz->ListWkz->setEnabled(an);
}

int32_t Container_WkzMagazin::AktStation() const
{
    const QModelIndexList r = ListStatDat->selectionModel()->selectedRows();
    // Row 0, the title row, can be returned too; callers that need a station check for values of 1
    // or more.
    return r.isEmpty() ? -1 : r.front().row();
}

void Container_WkzMagazin::AktStationSetzen(int32_t zeile)
{
    // ListStatDat's signals stay blocked until the end of the method. An out-of-range row clears
    // the selection instead.
    const QSignalBlocker still(ListStatDat);
    if (zeile >= 0 && zeile < ListStatDat->ZeilenAnzahl())
        ListStatDat->selectRow(zeile);
    else
        ListStatDat->clearSelection();
    ListStatDat->viewport()->update();
}

bool Container_WkzMagazin::ListStatBut_PaintCellBackground(Grafik &g, int32_t zeile, int32_t spalte)
{
    if (zeile == 0) {
        TitelBand(g);
        return false;
    }
    // Rows past the station count or past Status get no drawing.
    if (!WkzWechsler || zeile > AnzStationen() || zeile >= static_cast<int32_t>(WkzWechsler->Status.size()))
        return false;
    const structWwStatus &st = WkzWechsler->Status[static_cast<size_t>(zeile)];
    if (spalte == 1) {
        // Laden 2 draws a red X (a click removes the tool from the station), Laden 1 a green arrow
        // (a click enters the chosen tool).
        if (st.Laden == 2) {
            MagazinZelleHintergrund(g, Grau, true);
            g.SetDrawingColor(0xF81818);
            g.SetBold(true);
            g.SetFontSize(15);
            g.DrawText("X", 15, 17);
            g.SetBold(false);
        } else if (st.Laden == 1) {
            MagazinZelleHintergrund(g, Grau, true);
            g.SetPenSize(2);
            g.SetDrawingColor(0x009900);
            // With a 24-pixel cell, y = 11: the shaft runs from x 12 to 26, with head lines to
            // (21, 6) and (21, 16).
            const int32_t y = ZuInt32(g.Height() * 0.5 - 1);
            g.DrawLine(12, y, 26, y);
            g.DrawLine(26, y, 21, y - 5);
            g.DrawLine(26, y, 21, y + 5);
        }
    } else if (spalte == 2 && (st.Motor == 1 || st.Motor == 2)) {
        // With the 42-pixel column, x = 19; the shaft runs from y 5 to 16.
        const int32_t x = ZuInt32(g.Width() * 0.5 - 2);
        MagazinZelleHintergrund(g, Grau, true);
        g.SetPenSize(2);
        // The arrow is grey while no tool change can start.
        g.SetDrawingColor(MaschFreigabe() ? 0x000000 : 0x808080);
        g.DrawLine(x, 5, x, 16);
        // Motor 1 points down and its click puts the spindle tool away; Motor 2 points up and its
        // click fetches the station's tool.
        if (st.Motor == 1) {
            g.DrawLine(x, 16, x + 5, 11);
            g.DrawLine(x, 16, x - 5, 11);
        } else {
            g.DrawLine(x, 5, x + 5, 10);
            g.DrawLine(x, 5, x - 5, 10);
        }
    }
    // Resets the two-pixel pen used above.
    g.SetPenSize(1);
    return false;
}

bool Container_WkzMagazin::ListStatDat_PaintCellBackground(Grafik &g, int32_t zeile, int32_t)
{
    if (zeile == 0) {
        TitelBand(g);
        return false;
    }
    if (!WkzWechsler || zeile > AnzStationen() || zeile >= static_cast<int32_t>(WkzWechsler->Status.size()))
        return false;
    // Yellow marks a station whose Abweichung is 1; the other rows are filled transparent.
    g.SetDrawingColor(WkzWechsler->Status[static_cast<size_t>(zeile)].Abweichung == 1 ? 0xFFFF00 : FarbeTransp);
    g.FillRectangle(0, 0, g.Width(), g.Height());
    return false;
}

bool Container_WkzMagazin::ListStatBut_CellPressed(int32_t zeile, int32_t spalte)
{
    const int32_t n = AnzStationen();
    if (zeile <= 0 || zeile > n || !WkzWechsler || zeile >= static_cast<int32_t>(WkzWechsler->Status.size()))
        return false;
    ClassWkzWechsler &ww = *WkzWechsler;
    // A copy, so the later steps use the state as it was at the press, whatever the changer does
    // to Status.
    const structWwStatus st = ww.Status[static_cast<size_t>(zeile)];
    if (spalte == 1) {
        if (st.Laden == 2)
            ww.WkzEntfernen(zeile);
        else if (st.Laden == 1 && WkzWahl)
            ww.WkzEintragen(zeile, WkzWahl->WkzNr);
    } else if (spalte == 2 && MaschFreigabe() && (st.Motor == 1 || st.Motor == 2)) {
        WkzSequenz lauf;
        // While no sequence is free, the method returns before MagazinTesten.
        if (!lauf.Frei())
            return false;
        // The lists stay locked for the whole change, so no second press can start; they are
        // unlocked whatever the result.
        ListenEnable(false);
        const bool ok = st.Motor == 1 ? WkzAblegen() : WkzHolen(ww.Station[static_cast<size_t>(zeile)]->WkzNr);
        ListenEnable(true);
        if (!ok)
            WkzWechselProblemeMelden();
    }
    // Runs after every press on a station row, including column 0 and presses that did nothing.
    ww.MagazinTesten();
    return false;
}

void Container_WkzMagazin::ListStatDat_SelectionChanged()
{
    const int32_t c = AktStation();
    if (c < 1 || c > AnzStationen() || !WkzWechsler || c >= static_cast<int32_t>(WkzWechsler->Station.size()))
        return;
    const std::shared_ptr<ClassWwWkz> st = WkzWechsler->Station[static_cast<size_t>(c)];
    // A station without a tool keeps the tool already chosen; with none chosen, 0 is passed. For
    // example, an empty station 3 with tool 5 chosen calls WkzAuswahl(5).
    const int32_t nr = st && st->WkzNr >= 1 ? st->WkzNr : (WkzWahl ? WkzWahl->WkzNr : 0);
    if (ContWerkz)
        ContWerkz->WkzAuswahl(nr);
}

void Container_WkzMagazin::DeckelBut()
{
    // Close is enabled only when connected and input 1 reads 0, open only when input 2 reads 0.
    const bool zu = Verbunden && Eingang(1) == 0;
    const bool auf = Verbunden && Eingang(2) == 0;
    ButDeckel[0]->SetEnabled(zu);
    ButDeckel[1]->SetEnabled(auf);
    for (auto &b : ButDeckel)
        b->SetBackgroundColor(Grau);
}

void Container_WkzMagazin::CButDeckel_MouseUp(int32_t i)
{
    WkzSequenz lauf;
    if (!lauf.Frei())
        return;
    // Turquoise marks the pressed button while DeckelBewegen runs.
    ButDeckel[static_cast<size_t>(i)]->SetBackgroundColor(0x40E0D0);
    // A wait lets no event reach the canvas: the colour shows before the lid moves.
    if (ClassCanvas *c = ButDeckel[static_cast<size_t>(i)]->Canvas)
        c->repaint();
    DeckelBewegen(i);
    // Once the lid has moved, DeckelBut sets enabling and colour again from the new inputs.
    DeckelBut();
}
