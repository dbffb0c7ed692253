/*
 * Builds the import-colour page: a two-column table of import colours and the tool each one is
 * given, a caption, an apply button and an OK button. ImpFarbListeErstellen fills the table from
 * ImpFarbListeBerechnen and locks the other menu buttons while colours remain. Hovering over a row
 * previews its colour in the drawing through AktFarbNr, which ImpAnzeigen reads. A press fixes the
 * colour in LetztFarbNr, which is restored when the mouse leaves; a press in the tool column opens
 * the tool page in colour mode, and WkzUebernehmen writes the chosen tool back. HakenInstallieren
 * chains into PrjDaten.Anzeigen and sets the hooks the other modules call.
 */
#include "panels/edit/Container_Import.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/ControlSchrift.h"
#include "common/Sprache.h"
#include "app/Container_Menu.h"
#include "app/PanelSeiten.h"
#include "common/UiRuf.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProjektZeichnung.h"
#include "drawing/Grafik.h"
#include "import/FarbTab.h"
#include "import/ImportPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/project/PfadZeichnen.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkz.h"
#include "storage/Geaendert.h"
#include "storage/PrjDaten.h"

#include <QEvent>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>
#include <QTableWidget>

namespace {

// The edit function of the drawing view that goes with this panel.
constexpr int32_t FktImpFarbTab = 26;

// The tool cells look like buttons: a light face, a white inner frame and a
// rounded black edge.
class KnopfZellen : public QStyledItemDelegate
{
public:
    using QStyledItemDelegate::QStyledItemDelegate;
    // Column 1 is drawn as a button face one pixel inside the cell, so the rounded edge fits. The
    // selected state is removed, so a selected row keeps its button look; other columns use the
    // default painting.
    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        if (index.column() == 1) {
            const QRect r = option.rect;
            const int w = r.width() - 1, h = r.height() - 1;
            p->save();
            p->translate(r.topLeft());
            p->fillRect(2, 2, w - 3, h - 3, QColor(240, 240, 240));
            p->setPen(QColor::fromRgba(FarbeTransp));
            p->drawRect(1, 1, w - 2, h - 2);
            p->setPen(Qt::black);
            p->setRenderHint(QPainter::Antialiasing, false);
            p->drawRoundedRect(0, 0, w, h, 4, 4);
            p->restore();
            QStyleOptionViewItem o = option;
            o.state &= ~QStyle::State_Selected;
            QStyledItemDelegate::paint(p, o, index);
            return;
        }
        QStyledItemDelegate::paint(p, option, index);
    }
};

// Gives an empty name for an index outside WkzListe or an empty slot.
QString WkzName(int32_t nr)
{
    if (nr < 0 || nr >= static_cast<int32_t>(WkzListe.size()) || !WkzListe[static_cast<size_t>(nr)])
        return QString();
    return WkzListe[static_cast<size_t>(nr)]->Name();
}

void Unterstreichen(QTableWidgetItem *item, bool an)
{
    // A missing item is ignored.
    if (!item)
        return;
    QFont f = item->font();
    f.setUnderline(an);
    item->setFont(f);
}

// Forwards to the ButBearbMenuEnabled hook with the button index knopf.
void KnopfSperren(int32_t knopf, bool an)
{
    UiRuf(ImportPanels.ButBearbMenuEnabled, knopf, an);
}

} // namespace

Container_Import::Container_Import(QWidget *eltern)
    : QWidget(eltern)
{
    setGeometry(0, 0, 125, 440);
    setFocusPolicy(Qt::NoFocus);

    ListImpFarbe = new QTableWidget(0, 2, this);
    ListImpFarbe->setObjectName("ListImpFarbe");
    ListImpFarbe->setGeometry(0, 100, 125, 241);
    ListImpFarbe->setColumnWidth(0, 33);
    ListImpFarbe->setColumnWidth(1, 68);
    ListImpFarbe->verticalHeader()->hide();
    ListImpFarbe->verticalHeader()->setDefaultSectionSize(20);
    ListImpFarbe->horizontalHeader()->setSectionsClickable(false); // a header press never sorts
    ListImpFarbe->horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    ListImpFarbe->horizontalHeader()->setStyleSheet("QHeaderView::section { background: rgb(224, 224, 224); }");
    ListImpFarbe->setSelectionMode(QAbstractItemView::SingleSelection);
    ListImpFarbe->setSelectionBehavior(QAbstractItemView::SelectRows);
    ListImpFarbe->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ListImpFarbe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    ListImpFarbe->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // The delegate is parented to the table, which therefore owns it.
    ListImpFarbe->setItemDelegate(new KnopfZellen(ListImpFarbe));
    // Mouse tracking on both the table and the viewport makes MouseMove arrive with no button
    // held, which the hover preview needs.
    ListImpFarbe->setMouseTracking(true);
    ListImpFarbe->viewport()->setMouseTracking(true);
    // The viewport's filter gets mouse moves and leave events, and the table's filter gets key
    // presses.
    ListImpFarbe->viewport()->installEventFilter(this);
    ListImpFarbe->installEventFilter(this);
    connect(ListImpFarbe, &QTableWidget::cellPressed, this,
            [this](int zeile, int spalte) { ListImpFarbe_CellPressed(zeile, spalte); });

    LabImpCap = new QLabel("Untitled", this);
    LabImpCap->setGeometry(5, 5, 115, 90);
    LabImpCap->setWordWrap(true);
    LabImpCap->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LabImpCap->setStyleSheet("color: black");

    CButUebernehmen = new ClassCanvas(this);
    CButUebernehmen->setGeometry(5, 350, 113, 20);
    CButUebernehmen->setFocusPolicy(Qt::NoFocus);
    ButUebernehmen = std::make_unique<ClassStdButton>(CButUebernehmen, this);
    CButOK = new ClassCanvas(this);
    CButOK->setGeometry(30, 410, 63, 20);
    CButOK->setFocusPolicy(Qt::NoFocus);
    ButOk = std::make_unique<ClassStdButton>(CButOK, this);
    ButOk->SetCaption("OK");

    const std::pair<ClassCanvas *, ClassStdButton *> knoepfe[] = {{CButUebernehmen, ButUebernehmen.get()},
                                                                 {CButOK, ButOk.get()}};
    for (const auto &[c, b] : knoepfe) {
        // The init-capture copies the button pointer out of the structured binding.
        c->MouseEnter = [b = b] { b->SetMouseOver(true); };
        c->MouseExit = [b = b] { b->SetMouseOver(false); };
        // Pressing either button first takes focus from the window's focused widget, which ends
        // any open field edit before the button acts.
        c->MouseDown = [this](int32_t, int32_t) {
            if (QWidget *f = window()->focusWidget())
                f->clearFocus();
            return true;
        };
    }
    CButUebernehmen->MouseUp = [this](int32_t, int32_t) { CButUebernehmen_MouseUp(); };
    CButOK->MouseUp = [this](int32_t, int32_t) { CButOK_MouseUp(); };

    ContainerSchriftSetzen(this);
    // Besides setting captions, this leaves one empty row in the table until it is filled.
    SpracheEinstellen();
}

Container_Import::~Container_Import() = default;

void Container_Import::HakenInstallieren()
{
    FarbTabAnbinden();
    // Every project load shows the colours its paths still carry.
    QPointer<Container_Import> ich(this);
    // The previous handler is kept and called first, so the other load handlers still run.
    auto vorher = PrjDaten.Anzeigen;
    PrjDaten.Anzeigen = [vorher, ich] {
        UiRuf(vorher);
        if (ich)
            ich->ImpFarbListeErstellen();
    };
    ::ImpAnzeigen = [ich] {
        if (ich)
            ich->ImpAnzeigen();
    };
    ImportPanels.ButMenuEnabled = [](int32_t knopf, bool an) {
        // Indexes outside ButMenu are ignored.
        if (ContMenu && knopf >= 0 && knopf < static_cast<int32_t>(ContMenu->ButMenu.size()))
            ContMenu->ButMenu[static_cast<size_t>(knopf)]->SetEnabled(an);
    };
    ImportPanels.IndexButMenu = [](int32_t seite) {
        if (ContMenu)
            ContMenu->SetIndexButMenu(seite);
    };
}

int32_t Container_Import::ZeilenFarbe(int32_t zeile) const
{
    const QTableWidgetItem *i = ListImpFarbe->item(zeile, 0);
    // A missing or empty cell gives -1, the "no colour" row; QString::toInt gives 0 for text that
    // is not a number.
    if (!i || i->text().isEmpty())
        return -1;
    return i->text().toInt();
}

bool Container_Import::Unterstrichen(int32_t zeile) const
{
    const QTableWidgetItem *i = ListImpFarbe->item(zeile, 0);
    return i && i->font().underline();
}

void Container_Import::Neuzeichnen()
{
    UiRuf(PrjPanels.ZeichnungAktualisieren);
}

void Container_Import::ImpFarbListeErstellen()
{
    // Without imported data, menu buttons 0 and 2 are unlocked and the table stays as it is.
    if (!AktPrj || AktPrj->ImportFormat == 0) {
        KnopfSperren(0, true);
        KnopfSperren(2, true);
        return;
    }
    const std::vector<ImpFarbZeile> zeilen = ImpFarbListeBerechnen();
    // Clearing all rows also removes the empty row left by SpracheEinstellen.
    ListImpFarbe->setRowCount(0);
    for (const ImpFarbZeile &z : zeilen) {
        const int r = ListImpFarbe->rowCount();
        ListImpFarbe->insertRow(r);
        auto *farbe = new QTableWidgetItem(QString::number(z.Farbe));
        farbe->setTextAlignment(Qt::AlignCenter);
        ListImpFarbe->setItem(r, 0, farbe);
        ListImpFarbe->setItem(r, 1, new QTableWidgetItem(z.WkzName));
    }
    bool frei = true;
    // With no colours left, ImportFormat is reset and every button stays unlocked. Otherwise the
    // first row becomes the current colour; for example, three colours leave row 0 selected and
    // buttons 0 to 3 and OK disabled.
    if (zeilen.empty()) {
        AktPrj->ImportFormat = 0;
    } else {
        ListImpFarbe->selectRow(0);
        AktFarbNr = zeilen.front().Farbe;
        ZeigeAktFarbNr(AktFarbNr);
        frei = false;
    }
    // Until the colours are applied, only this page and the Tool page are open.
    ButOk->SetEnabled(frei);
    UiRuf(ImportPanels.ButMenuEnabled, 2, frei);
    for (int32_t k = 0; k < 4; ++k)
        KnopfSperren(k, frei);
}

void Container_Import::ZeigeAktFarbNr(int32_t farbNr)
{
    // Every row with farbNr is selected and underlined, and all others lose their underline; a
    // colour not in the table selects nothing.
    for (int32_t r = 0; r < ListImpFarbe->rowCount(); ++r) {
        const bool diese = ZeilenFarbe(r) == farbNr;
        if (diese)
            ListImpFarbe->selectRow(r);
        Unterstreichen(ListImpFarbe->item(r, 0), diese);
    }
    AktFarbNr = farbNr;
}

void Container_Import::WkzUebernehmen(int32_t wkzNr)
{
    // The tool is stored for AktFarbNr, shown in the current row's tool cell and given to that
    // colour's paths.
    SetFarbWkz(AktFarbNr, wkzNr);
    const int r = ListImpFarbe->currentRow();
    if (QTableWidgetItem *i = r >= 0 ? ListImpFarbe->item(r, 1) : nullptr)
        i->setText(WkzName(wkzNr));
    FarbePfadenGeben(AktFarbNr, wkzNr);
    KnopfSperren(0, true);
    KnopfSperren(2, true);
    // Sets the drawing view to the colour-table function so it draws through ImpAnzeigen.
    AktFkt = FktImpFarbTab;
    Neuzeichnen();
}

void Container_Import::ImpAnzeigen()
{
    if (!AktPrj || !Gr)
        return;
    // Paths outside the window are skipped. Each path gets the pen ImpPfadStift returns for
    // AktFarbNr, and the pen size is set back to 1 so later drawing is not thick.
    for (const auto &p : AktPrj->ClsPfad) {
        if (!p || !p->ImFenster())
            continue;
        const ImpStift s = ImpPfadStift(*p, AktFarbNr);
        Gr->SetDrawingColor(s.Farbe);
        Gr->SetPenSize(s.Breite);
        PfadKonturZeichnen(*p);
        Gr->SetPenSize(1);
    }
}

void Container_Import::SpracheEinstellen()
{
    ButUebernehmen->SetCaption(TxtUebernehmen);
    // The caption text's carriage returns become newlines so the label breaks its lines.
    LabImpCap->setText(QString(TxtImportFarben).replace(u'\r', u'\n'));
    if (ListImpFarbe->rowCount() == 0)
        ListImpFarbe->setRowCount(1);
    ListImpFarbe->setHorizontalHeaderLabels({SprachText("Farb", "Col."), SprachText("Werkzeug", "Tool")});
}

void Container_Import::ListImpFarbe_CellPressed(int32_t zeile, int32_t spalte)
{
    const int32_t farbe = ZeilenFarbe(zeile);
    if (farbe < 0)
        return; // the empty row stands for no colour
    AktFarbNr = farbe;
    // Setting LetztFarbNr as well makes this colour the one restored when the mouse leaves the
    // table.
    LetztFarbNr = farbe;
    if (spalte == 1) {
        // The tool choice: the Tool page in colour mode with the colour's tool.
        const int32_t t = GetFarbWkz(AktFarbNr);
        // The tool is selected both before and after the page switch and colour mode 2 are set.
        UiRuf(ImportPanels.WkzAuswahl, t);
        UiRuf(ImportPanels.IndexButMenu, 4);
        if (AktPrj)
            AktPrj->WkzVerwendet();
        UiRuf(ImportPanels.WkzUebernehmenModus, 2);
        UiRuf(ImportPanels.WkzAuswahl, t);
    } else {
        Neuzeichnen();
    }
    // Only the pressed row stays underlined.
    for (int32_t r = 0; r < ListImpFarbe->rowCount(); ++r)
        Unterstreichen(ListImpFarbe->item(r, 0), r == zeile);
}

void Container_Import::ListImpFarbe_MouseMove(int32_t, int32_t y)
{
    // rowAt gives -1 below the last row. Such rows, the current row and the empty row are ignored;
    // otherwise the row is selected and previewed without changing LetztFarbNr.
    const int zeile = ListImpFarbe->rowAt(y);
    if (zeile < 0 || zeile == ListImpFarbe->currentRow() || ZeilenFarbe(zeile) < 0)
        return;
    ListImpFarbe->selectRow(zeile);
    AktFarbNr = ZeilenFarbe(zeile);
    Neuzeichnen();
}

void Container_Import::ListImpFarbe_MouseExit()
{
    // Hover previews are undone by going back to the colour fixed by the last press.
    AktFarbNr = LetztFarbNr;
    ZeigeAktFarbNr(LetztFarbNr);
    Neuzeichnen();
}

void Container_Import::CButUebernehmen_MouseUp()
{
    std::vector<int32_t> farben;
    // Rows without a colour are skipped, and AktFarbNr ends as the last listed colour.
    for (int32_t r = 0; r < ListImpFarbe->rowCount(); ++r) {
        if (ZeilenFarbe(r) < 0)
            continue;
        AktFarbNr = ZeilenFarbe(r);
        farben.push_back(AktFarbNr);
    }
    ImpFarbenAnwenden(farben);
    Neuzeichnen();
    // Rebuilding afterwards unlocks the menu when no colours remain, and the page then goes back
    // to page 0.
    ImpFarbListeErstellen();
    UiRuf(PanelSeiten.SetIndexBearbMenu, 0);
    PrjGeaendert(true);
}

void Container_Import::CButOK_MouseUp()
{
    UiRuf(PanelSeiten.SetIndexBearbMenu, 0);
}

bool Container_Import::eventFilter(QObject *objekt, QEvent *ereignis)
{
    if (objekt == ListImpFarbe && ereignis->type() == QEvent::KeyPress)
        return true; // the keyboard neither moves the selection nor edits the list
    if (objekt == ListImpFarbe->viewport()) {
        if (ereignis->type() == QEvent::MouseMove) {
            const auto *m = static_cast<QMouseEvent *>(ereignis);
            ListImpFarbe_MouseMove(static_cast<int32_t>(m->position().x()), static_cast<int32_t>(m->position().y()));
        } else if (ereignis->type() == QEvent::Leave) {
            ListImpFarbe_MouseExit();
        }
    }
    // Viewport events are passed on after handling, so the table still does its own mouse
    // handling.
    return QWidget::eventFilter(objekt, ereignis);
}
