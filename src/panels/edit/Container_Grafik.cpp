/*
 * Builds the graphics page of the path menu. One box holds six drawing-tool icons; a second holds
 * two guideline icons and two five-row tables of guideline positions. A click on an icon marks it
 * and sets the drawing's edit function AktFkt from Fkt, and a second click clears both. The tables
 * show AktPrj->HilfLin[list][row], with a negative entry left blank. An edited cell is written
 * back through HilfLinNeu and then shown again. The project can refresh the tables only after
 * HakenInstallieren has run.
 */
#include "panels/edit/Container_Grafik.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ClassStdIcon.h"
#include "common/ControlName.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "common/ZahlText.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProjektZeichnung.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjMasse.h"
#include "model/project/PrjPanels.h"
#include "panels/edit/Container_Bearb.h"
#include "storage/Geaendert.h"

#include <QAbstractItemDelegate>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QTableWidget>

namespace {

// Icon picture and edit function of each tool.
constexpr int32_t IconNr[8] = {13, 15, 10, 14, 11, 12, 47, 48};
// Maps icon index to edit function. For example, icon 6, the first guideline icon, sets AktFkt 10.
// With no icon marked, AktFkt is 0.
constexpr int32_t Fkt[8] = {2, 3, 4, 5, 6, 7, 10, 11};

} // namespace

// The offsets -25 and -255 turn panel positions into positions inside the upper and lower box. For
// example, label 0 at panel height 43 sits at 18 inside its box.
Container_Grafik::Container_Grafik(QWidget *parent) : QWidget(parent)
{
    setObjectName("ContGrafik");
    resize(125, 458);
    setFocusPolicy(Qt::NoFocus);

    mGrpGrafik = new QGroupBox("Lin/Verb", this);
    ControlBenennen(mGrpGrafik, "GrpGrafik");
    mGrpGrafik->setGeometry(0, 25, 125, 230);
    const char *caps[6] = {"Zeichne Linie", "Verbinde Linien", "Schiebe Punkt", "Schiebe Pfad", "Lösche Punkt",
                           "Lösche Pfad"};
    for (int32_t k = 0; k < 6; ++k) {
        auto *l = new QLabel(QString::fromUtf8(caps[k]), mGrpGrafik);
        ControlBenennen(l, "LabCap", k);
        l->setWordWrap(true);
        l->setGeometry(60, 43 + 35 * k - 25, 60, 30);
        mLabCap[static_cast<size_t>(k)] = l;
    }
    mGrpHilfsLinie = new QGroupBox("Hilfslin", this);
    ControlBenennen(mGrpHilfsLinie, "GrpHilfsLinie");
    mGrpHilfsLinie->setGeometry(0, 255, 125, 190);

    for (int32_t i = 0; i < 8; ++i) {
        QGroupBox *g = i < 6 ? mGrpGrafik : mGrpHilfsLinie;
        auto *c = new ClassCanvas(g);
        ControlBenennen(c, "CIcoGrafik", i);
        c->setFocusPolicy(Qt::NoFocus);
        if (i < 6)
            c->setGeometry(15, 42 + 35 * i - 25, 32, 28);
        else
            c->setGeometry(i == 6 ? 15 : 75, 271 - 255, 32, 28);
        auto &ico = IcoGrafik[static_cast<size_t>(i)];
        ico = std::make_unique<ClassStdIcon>(c, this, IconNr[i], -1);
        ClassStdIcon *p = ico.get();
        // Hovering highlights the icon. A press clears the keyboard focus, so a table cell still
        // being edited ends before the tool changes.
        c->MouseEnter = [p] { p->SetMouseOver(true); };
        c->MouseExit = [p] { p->SetMouseOver(false); };
        c->MouseDown = [](int32_t, int32_t) {
            FokusLoeschen();
            return true;
        };
        c->MouseUp = [this, i](int32_t, int32_t) { CIcoGrafik_MouseUp(i); };
        mCIcoGrafik[static_cast<size_t>(i)] = c;
    }

    // The list of vertical lines first: it comes first in the focus order.
    for (int32_t i : {1, 0}) {
        auto *t = new QTableWidget(5, 1, mGrpHilfsLinie);
        ControlBenennen(t, "ListHilfLin", i);
        // List 0 (horizontal, Y) sits on the left at x 5 and list 1 (vertical, X) on the right at
        // x 65, though list 1 is created first.
        t->setGeometry(i == 0 ? 5 : 65, 306 - 255, 55, 133);
        t->setHorizontalHeaderLabels({i == 0 ? "Hor. Y" : "Vert. X"});
        t->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
        t->horizontalHeader()->setMinimumSectionSize(10);
        t->horizontalHeader()->setSectionsClickable(false);
        t->horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: #E0E0E0; }");
        t->verticalHeader()->hide();
        t->verticalHeader()->setDefaultSectionSize(22);
        t->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        t->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        // No row stays selected; a press edits its row at once.
        t->setSelectionMode(QAbstractItemView::NoSelection);
        t->setEditTriggers(QAbstractItemView::AllEditTriggers);
        for (int32_t r = 0; r < 5; ++r) {
            auto *item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            t->setItem(r, 0, item);
        }
        // With no selection allowed, this opens the pressed row's editor directly.
        connect(t, &QTableWidget::cellPressed, t, [t](int r, int) { t->editItem(t->item(r, 0)); });
        // Every edit that ends is taken, also one that left the value as it was.
        connect(t->itemDelegate(), &QAbstractItemDelegate::closeEditor, this, [this, t, i] {
            // closeEditor comes from the delegate and fires on every close. currentRow can be -1,
            // and ListHilfLin_CellAction's range check rejects that.
            ListHilfLin_CellAction(i, t->currentRow());
        });
        mListHilfLin[static_cast<size_t>(i)] = t;
    }

    mCButGruppeWahl = new ClassCanvas(this);
    ControlBenennen(mCButGruppeWahl, "CButGruppeWahl");
    mCButGruppeWahl->setGeometry(1, 0, 124, 20);
    mCButGruppeWahl->setFocusPolicy(Qt::NoFocus);
    ButGruppeWahl = std::make_unique<ClassStdButton>(mCButGruppeWahl, this);
    ButGruppeWahl->SetMenuStyle(1);
    StdButtonVerbinden(*ButGruppeWahl, [] {
        if (ContBearb)
            ContBearb->GruppeWahl();
    });

    ContainerSchriftSetzen(this);
    // Two decimals must fit the 55-pixel columns.
    for (QTableWidget *t : mListHilfLin) {
        // This runs after ContainerSchriftSetzen, so the 11-pixel font replaces the one set there
        // for the tables, their headers and every cell.
        QFont f = t->font();
        f.setPixelSize(11);
        t->setFont(f);
        t->horizontalHeader()->setFont(f);
        for (int r = 0; r < t->rowCount(); ++r)
            t->item(r, 0)->setFont(f);
    }
}

Container_Grafik::~Container_Grafik() = default;

QLabel *Container_Grafik::LabCap(int32_t i) const
{
    return i >= 0 && i < 6 ? mLabCap[static_cast<size_t>(i)] : nullptr;
}

ClassCanvas *Container_Grafik::CIcoGrafik(int32_t i) const
{
    return i >= 0 && i < 8 ? mCIcoGrafik[static_cast<size_t>(i)] : nullptr;
}

QTableWidget *Container_Grafik::ListHilfLin(int32_t i) const
{
    return i == 0 || i == 1 ? mListHilfLin[static_cast<size_t>(i)] : nullptr;
}

// Marks icon v and unmarks all the others. A value of -1 or one outside 0..7 leaves all eight
// unmarked. mIdxGrafik keeps v so the next click can tell a repeat.
void Container_Grafik::SetIndexButGrafik(int32_t v)
{
    for (int32_t i = 0; i < 8; ++i)
        IcoGrafik[static_cast<size_t>(i)]->SetMark(i == v ? 1 : 0);
    mIdxGrafik = v;
}

void Container_Grafik::CIcoGrafik_MouseUp(int32_t i)
{
    // A second click on the marked tool puts it down.
    if (i == mIdxGrafik)
        i = -1;
    SetIndexButGrafik(i);
    // The drawing is redrawn with the new function and takes the keyboard focus, so the keys that
    // follow go to the drawing.
    AktFkt = i >= 0 && i < 8 ? Fkt[i] : 0;
    ZeichnungAktualisieren();
    if (CanvZeichRef)
        CanvZeichRef->setFocus(Qt::OtherFocusReason);
}

void Container_Grafik::DatenAnzeigen()
{
    if (!AktPrj)
        return;
    for (size_t i = 0; i < 2; ++i) {
        QTableWidget *t = mListHilfLin[i];
        // Blocks the table's own signals while its cells are filled. Entries are shown through
        // MmText2, and a negative entry shows an empty cell.
        const QSignalBlocker still(t);
        for (size_t n = 0; n < 5; ++n) {
            const int32_t v = AktPrj->HilfLin[i][n];
            t->item(static_cast<int>(n), 0)->setText(v < 0 ? QString() : MmText2(v));
        }
    }
}

// Rejects a missing project and any list outside 0..1 or row outside 0..4, including -1 from
// closeEditor. A cell without an item passes an empty text to HilfLinNeu. Showing the tables again
// replaces the typed text with the stored value.
void Container_Grafik::ListHilfLin_CellAction(int32_t liste, int32_t zeile)
{
    if (!AktPrj || liste < 0 || liste > 1 || zeile < 0 || zeile > 4)
        return;
    const QTableWidgetItem *item = mListHilfLin[static_cast<size_t>(liste)]->item(zeile, 0);
    AktPrj->HilfLin[static_cast<size_t>(liste)][static_cast<size_t>(zeile)] =
        HilfLinNeu(*AktPrj, liste, zeile, item ? item->text().trimmed() : QString());
    DatenAnzeigen();
    PrjGeaendert(true);
    ZeichnungAktualisieren();
}

void Container_Grafik::SpracheEinstellen()
{
    mGrpGrafik->setTitle(SprachText("Grafik", "Graphic"));
    mGrpHilfsLinie->setTitle(SprachText("Hilfslinien", "Guidelines"));
    mLabCap[0]->setText(SprachText("Zeichne Linie", "Drawing Line"));
    mLabCap[1]->setText(SprachText("Verbinde Linien", "Connect Lines"));
    mLabCap[2]->setText(SprachText("Schiebe Punkt", "Move point"));
    mLabCap[3]->setText(SprachText("Schiebe Pfad", "Move   path"));
    mLabCap[4]->setText(SprachText(QString::fromUtf8("Lösche Punkt"), "Delete point"));
    mLabCap[5]->setText(SprachText(QString::fromUtf8("Lösche Pfad"), "Delete   path"));
}

void Container_Grafik::HakenInstallieren()
{
    // The hook holds a QPointer, so after the panel is destroyed the project's call does nothing.
    QPointer<Container_Grafik> ich(this);
    PrjPanels.GrafikDatenAnzeigen = [ich] {
        if (ich)
            ich->DatenAnzeigen();
    };
}
