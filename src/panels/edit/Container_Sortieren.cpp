/*
 * Builds the sorting page: seven sort icons spread over four boxes, three hint labels, a
 * one-column table of the project's tool runs, and Up/Down buttons. Releasing an icon sets the
 * global AktFkt to that icon's entry in SortFkt, and SetIndexButSort marks the icon. Other panels
 * fill the table through ListeFuellen and select runs through BereichAuswaehlen. When the user
 * picks a row in the focused table, that row's run becomes current and its group, text or start
 * path is shown. Up/Down move a run, renumber the paths and rebuild the runs. HakenInstallieren
 * must run before other panels can reach this page through the hooks.
 */
#include "panels/edit/Container_Sortieren.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/ZeichPanels.h"
#include "model/ClassPfad.h"
#include "model/project/AnzSchalter.h"
#include "model/project/BereichVerschieben.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkz.h"
#include "panels/edit/BearbPanels.h"
#include "storage/Geaendert.h"

#include <QEvent>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

// The edit function of each sort icon; icon 6 waits for the start path.
constexpr int32_t SortFkt[7] = {20, 21, 22, 23, 14, 15, 28};

// Groups whose special-function value is 1, 2 or 3 lock the sort icons; SortBoxAnzeigen disables
// their box for such groups.
bool Spezial(int32_t f)
{
    return f >= 1 && f <= 3;
}

} // namespace

Container_Sortieren::Container_Sortieren(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContSortieren");
    resize(125, 445);
    setFocusPolicy(Qt::NoFocus);

    mGrpSortPfade = new QGroupBox("Pfade", this);
    ControlBenennen(mGrpSortPfade, "GrpSortPfade");
    mGrpSortPfade->setGeometry(0, 0, 125, 245);
    const int32_t oben[4] = {15, 70, 125, 180};
    for (int32_t g = 0; g < 4; ++g) {
        auto *box = new QGroupBox(mGrpSortPfade);
        ControlBenennen(box, "Grp", g);
        box->setGeometry(5, oben[g], 115, g == 3 ? 60 : 50);
        mGrp[static_cast<size_t>(g)] = box;
    }
    for (int32_t i = 0; i < 7; ++i) {
        // Icons are paired by i / 2, so boxes 0 to 2 hold two icons each and box 3 holds icon 6
        // alone.
        QGroupBox *box = mGrp[static_cast<size_t>(i / 2)];
        auto *c = new ClassCanvas(box);
        ControlBenennen(c, "CIcoSort", i);
        c->setFocusPolicy(Qt::NoFocus);
        // Panel coordinates less the two boxes' tops.
        const int32_t y = (i == 6 ? 200 : oben[i / 2] + 16) - oben[i / 2];
        // The x value is given in panel columns 17 or 75, less the box's left edge of 5.
        c->setGeometry(i % 2 == 0 ? 17 - 5 : 75 - 5, y, 32, 28);
        auto &ico = IcoSort[static_cast<size_t>(i)];
        ico = std::make_unique<ClassStdIcon>(c, this, i, -1);
        ClassStdIcon *p = ico.get();
        c->MouseEnter = [p] { p->SetMouseOver(true); };
        c->MouseExit = [p] { p->SetMouseOver(false); };
        // A press only clears the focus. The icon acts on its release.
        c->MouseDown = [](int32_t, int32_t) {
            FokusLoeschen();
            return true;
        };
        c->MouseUp = [this, i](int32_t, int32_t) { CIcoSort_MouseUp(i); };
        mCIcoSort[static_cast<size_t>(i)] = c;
    }
    for (int32_t k = 0; k < 3; ++k) {
        auto *l = new QLabel(mGrp[3]);
        ControlBenennen(l, "LabBeliebig", k);
        // Box 3 starts at panel y 180, so the three hint lines land at 11, 26 and 41 inside it.
        l->setGeometry((k == 2 ? 54 : 53) - 5, 191 + 15 * k - 180, 66, 18);
        mLabBeliebig[static_cast<size_t>(k)] = l;
    }

    mGrpWkzSort = new QGroupBox("Wkz", this);
    ControlBenennen(mGrpWkzSort, "GrpWkzSort");
    mGrpWkzSort->setGeometry(0, 247, 125, 198);
    mListWkzBereich = new QTableWidget(0, 1, mGrpWkzSort);
    ControlBenennen(mListWkzBereich, "ListWkzBereich");
    mListWkzBereich->setGeometry(2, 265 - 247, 121, 151);
    mListWkzBereich->horizontalHeader()->hide();
    mListWkzBereich->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    mListWkzBereich->verticalHeader()->hide();
    mListWkzBereich->verticalHeader()->setDefaultSectionSize(30);
    mListWkzBereich->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    mListWkzBereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mListWkzBereich->setSelectionMode(QAbstractItemView::SingleSelection);
    mListWkzBereich->setSelectionBehavior(QAbstractItemView::SelectRows);
    mListWkzBereich->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // The event filter tracks whether the table has the focus, which the selection handler below
    // depends on.
    mListWkzBereich->installEventFilter(this);
    // Only the user's choice in the focused list chooses a run.
    connect(mListWkzBereich, &QTableWidget::itemSelectionChanged, this, [this] {
        // Fills made by ListeFuellen and CButAufAb_MouseUp block signals. A selection made while
        // the table has no focus is also ignored.
        if (!FokusAktiv || mListWkzBereich->currentRow() < 0)
            return;
        FokusLoeschen();
        BereichAuswaehlen();
    });

    for (int32_t b = 0; b < 2; ++b) {
        auto *c = new ClassCanvas(mGrpWkzSort);
        ControlBenennen(c, "CButAufAb", b);
        c->setFocusPolicy(Qt::NoFocus);
        c->setGeometry(b == 0 ? 3 : 68, 419 - 247, 53, 20);
        auto &knopf = ButAufAb[static_cast<size_t>(b)];
        knopf = std::make_unique<ClassStdButton>(c, this);
        StdButtonVerbinden(*knopf, [this, b] { CButAufAb_MouseUp(b); });
        // Both buttons stay disabled until AufAbEnable sees a selected row with a neighbour.
        knopf->SetEnabled(false);
        mCButAufAb[static_cast<size_t>(b)] = c;
    }
    ContainerSchriftSetzen(this);
    // No icon is marked at first, so the hint asks for the first path.
    SetIndexButSort(-1);
}

Container_Sortieren::~Container_Sortieren() = default;

QGroupBox *Container_Sortieren::Grp(int32_t i) const
{
    return i >= 0 && i < 4 ? mGrp[static_cast<size_t>(i)] : nullptr;
}

ClassCanvas *Container_Sortieren::CIcoSort(int32_t i) const
{
    return i >= 0 && i < 7 ? mCIcoSort[static_cast<size_t>(i)] : nullptr;
}

QLabel *Container_Sortieren::LabBeliebig(int32_t i) const
{
    return i >= 0 && i < 3 ? mLabBeliebig[static_cast<size_t>(i)] : nullptr;
}

ClassCanvas *Container_Sortieren::CButAufAb(int32_t i) const
{
    return i == 0 || i == 1 ? mCButAufAb[static_cast<size_t>(i)] : nullptr;
}

void Container_Sortieren::SetIndexButSort(int32_t v)
{
    for (int32_t i = 0; i < 7; ++i)
        IcoSort[static_cast<size_t>(i)]->SetMark(i == v ? 1 : 0);
    mLetztButNr = v;
    // While AktFkt is still 28 (waiting for the start path), the hint asks for the first path. If
    // icon 6 is marked under any other function, the hint asks for the following paths.
    const bool naechster = v == 6 && AktFkt != 28;
    const QString texte[3] = {
        naechster ? SprachText(QString::fromUtf8("Nächsten"), "Click the") : SprachText("Ersten", "Click on"),
        naechster ? SprachText("Pfad", "following") : SprachText("Pfad", "first"),
        naechster ? SprachText("anklicken", "paths") : SprachText("anklicken", "path"),
    };
    for (int32_t k = 0; k < 3; ++k)
        mLabBeliebig[static_cast<size_t>(k)]->setText(texte[k]);
}

void Container_Sortieren::CIcoSort_MouseUp(int32_t i)
{
    // An icon release during function 1 or 28 ends that function. It clears Anz.SortNr and selects
    // nothing. For example, with AktFkt 28, releasing icon 2 leaves AktFkt 0 and no icon marked.
    if (AktFkt == 1 || AktFkt == 28) {
        Anz.SortNr = 0;
        ZeichnungAktualisieren();
        i = -1;
    }
    // Releasing the marked icon again switches sorting off. Indexes out of range do the same.
    if (i == mLetztButNr || i < 0 || i > 6) {
        AktFkt = 0;
        i = -1;
    } else {
        AktFkt = SortFkt[i];
        // Icon 6 redraws at once, so the drawing view can show that it is waiting for a click.
        if (i == 6)
            ZeichnungAktualisieren();
    }
    SetIndexButSort(i);
}

void Container_Sortieren::ListeFuellen(int32_t zeilen, int32_t gewaehlt)
{
    // A project without paths keeps one empty run, which is no row.
    const bool leer = !AktPrj || AktPrj->ClsWkzBereich.empty() || !AktPrj->ClsWkzBereich.front();
    // The blocker stops the refill from reaching BereichAuswaehlen through the selection signal.
    const QSignalBlocker still(mListWkzBereich);
    mListWkzBereich->clearContents();
    mListWkzBereich->setRowCount(leer ? 0 : zeilen);
    ZeilenBeschriften();
    // A selection index outside 0 to zeilen - 1 leaves no row selected.
    if (!leer && gewaehlt >= 0 && gewaehlt < zeilen)
        mListWkzBereich->selectRow(gewaehlt);
    AufAbEnable();
}

void Container_Sortieren::ZeilenBeschriften()
{
    if (!AktPrj)
        return;
    const ClassPrj &prj = *AktPrj;
    for (int r = 0; r < mListWkzBereich->rowCount(); ++r) {
        // Rows beyond the project's last run, or rows whose run is null, keep no item.
        const auto &b = r <= prj.LastBereich() ? prj.ClsWkzBereich[static_cast<size_t>(r)] : nullptr;
        if (!b)
            continue;
        // An invalid tool number gives an empty second line rather than an out-of-range read.
        const ClassWkz *w = b->WkzNr >= 0 && b->WkzNr < static_cast<int32_t>(WkzListe.size())
                                ? WkzListe[static_cast<size_t>(b->WkzNr)].get()
                                : nullptr;
        const ClassGruppe *g =
            b->GrpNr >= 0 && b->GrpNr <= prj.LastGrp() ? prj.ClsGrp[static_cast<size_t>(b->GrpNr)].get() : nullptr;
        // Line one is "TEXT" for a text run, otherwise the group name. Line two is the tool name.
        auto *item = new QTableWidgetItem((b->IstText ? QString("TEXT") : g ? g->GrpName : QString()) + "\n" +
                                          (w ? w->Name() : QString()));
        item->setTextAlignment(Qt::AlignCenter);
        // Runs whose tool has type 0 are shown in grey.
        item->setForeground(QColor::fromRgb(w && w->WkzTyp() == 0 ? 0x808080 : 0x000000));
        mListWkzBereich->setItem(r, 0, item);
    }
}

void Container_Sortieren::AufAbEnable()
{
    // With three rows: at row 0 only Down is enabled, at row 2 only Up, and with no selection (-1)
    // neither.
    const int32_t s = mListWkzBereich->currentRow();
    const int32_t l = mListWkzBereich->rowCount() - 1;
    ButAufAb[0]->SetEnabled(s > 0 && s <= l);
    ButAufAb[1]->SetEnabled(s >= 0 && s < l);
}

void Container_Sortieren::SortBoxAnzeigen()
{
    // Without a current run, or with an invalid group, the box keeps its state.
    if (!AktPrj || !AktPrj->CAktWB)
        return;
    const int32_t g = AktPrj->CAktWB->GrpNr;
    if (g < 0 || g > AktPrj->LastGrp() || !AktPrj->ClsGrp[static_cast<size_t>(g)])
        return;
    mGrpSortPfade->setEnabled(!Spezial(AktPrj->ClsGrp[static_cast<size_t>(g)]->IstSpezFkt));
    mGrpSortPfade->repaint();
}

void Container_Sortieren::BereichAuswaehlen()
{
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    const int32_t s = mListWkzBereich->currentRow();
    // An invalid or empty row changes nothing except the button states.
    if (s < 0 || s > prj.LastBereich() || !prj.ClsWkzBereich[static_cast<size_t>(s)]) {
        AufAbEnable();
        return;
    }
    prj.CAktWB = prj.ClsWkzBereich[static_cast<size_t>(s)];
    const ClassWkzBereich &b = *prj.CAktWB;
    if (b.GrpNr >= 0 && b.GrpNr <= prj.LastGrp() && prj.ClsGrp[static_cast<size_t>(b.GrpNr)]) {
        AktGrp = prj.ClsGrp[static_cast<size_t>(b.GrpNr)];
        AktGrp->DatenAnzeigen(true);
        // For a text run, the first text of the group's tool is shown and path sorting is
        // disabled. If no such text exists, nothing is shown.
        if (b.IstText) {
            const int32_t n = prj.ErsterTextVonWkz(AktGrp->WkzNr);
            if (n >= 0 && n <= prj.LastText()) {
                AktText = prj.ClsText[static_cast<size_t>(n)];
                UiRuf(PrjPanels.TextDatenAnzeigen, true);
                mGrpSortPfade->setEnabled(false);
            }
        } else if (AktGrp->IstSpezFkt != 3) {
            Anz.SortWkzNr = AktGrp->IstSpezFkt == 1 || AktGrp->IstSpezFkt == 2 ? -2 : b.WkzNr;
            if (b.Von >= 0 && b.Von <= prj.LastPfad()) {
                AktPfad = prj.ClsPfad[static_cast<size_t>(b.Von)];
                AktPfad->DatenAnzeigen(true);
            }
            mGrpSortPfade->setEnabled(true);
        }
    }
    AufAbEnable();
    ZeichnungAktualisieren();
}

void Container_Sortieren::CButAufAb_MouseUp(int32_t b)
{
    if (!AktPrj)
        return;
    ClassPrj &prj = *AktPrj;
    // Up when b is 0. A negative result means the run was not moved.
    const int32_t t = BereichVerschieben(prj.ClsPfad, prj.ClsWkzBereich, mListWkzBereich->currentRow(), b == 0);
    if (t < 0)
        return;
    // Paths are renumbered first, and the runs are then rebuilt from that new order.
    prj.NummerierePfade();
    prj.WkzBereichErmitteln();
    // Runs that came to touch are one now: the row may lie beyond the last.
    const int32_t zeile = std::min(t, prj.LastBereich());
    {
        // The row is selected without signals, so CAktWB is set directly below instead of through
        // BereichAuswaehlen.
        const QSignalBlocker still(mListWkzBereich);
        mListWkzBereich->selectRow(zeile);
    }
    prj.CAktWB = prj.ClsWkzBereich[static_cast<size_t>(zeile)];
    AufAbEnable();
    PrjGeaendert(true);
    ZeichnungAktualisieren();
}

bool Container_Sortieren::eventFilter(QObject *o, QEvent *e)
{
    if (o == mListWkzBereich) {
        // When the table gains focus only the icon mark and hint are cleared. AktFkt is kept.
        if (e->type() == QEvent::FocusIn) {
            FokusAktiv = true;
            SetIndexButSort(-1);
        } else if (e->type() == QEvent::FocusOut) {
            FokusAktiv = false;
        }
    }
    // Returning false lets the table still handle its own focus events.
    return false;
}

void Container_Sortieren::SpracheEinstellen()
{
    ButAufAb[0]->SetCaption(SprachText("Auf", "Up"));
    ButAufAb[1]->SetCaption(SprachText("Ab", "Down"));
    mGrpSortPfade->setTitle(SprachText("Pfade sortieren", "Path sorting"));
    mGrp[0]->setTitle(SprachText(QString::fromUtf8("Zurück / Weiter"), "Back / Forward"));
    mGrp[1]->setTitle(SprachText("Anfang / Ende", "Beginning / End"));
    mGrp[2]->setTitle(SprachText("Vor / Nach", "Before / Behind"));
    mGrp[3]->setTitle(SprachText("Beliebig", "Sort as desired"));
    mGrpWkzSort->setTitle(SprachText("Sortiere Werkzeug", "Sort by Tool"));
    // Re-marking the same icon rewrites the hint in the new language.
    SetIndexButSort(mLetztButNr);
    ZeilenBeschriften();
}

void Container_Sortieren::HakenInstallieren()
{
    // Each hook checks the pointer, so hooks called after this panel is destroyed do nothing.
    QPointer<Container_Sortieren> ich(this);
    PrjPanels.WkzBereichListe = [ich](int32_t zeilen, int32_t gewaehlt) {
        if (ich)
            ich->ListeFuellen(zeilen, gewaehlt);
    };
    BearbPanels.SortBereichAuswaehlen = [ich] {
        if (ich)
            ich->BereichAuswaehlen();
    };
    ZeichPanels.SortIndexButSort = [ich](int32_t v) {
        if (ich)
            ich->SetIndexButSort(v);
    };
}
