/*
 * A table widget with one row selected at a time, whose cells, mouse, keys and editor changes
 * reach handler functions of its panel. A delegate paints each cell through PaintCellBackground
 * and draws the text itself. When an editor opens, the delegate records the editor and its cell in
 * the list, so that EditCell can focus it and eventFilter can report keys and focus changes for
 * the right cell. A cell can only be edited after SetZelleEditierbar and an EditCell call, because
 * the list has no edit triggers. A committed edit goes through SetZelle and then CellAction.
 */
#include "common/ClassListe.h"

#include "common/EingabeFeld.h"
#include "common/Sprache.h"
#include "drawing/Grafik.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPainter>
#include <QStyledItemDelegate>

// Paints each cell through the list's handler and hands a cell editor's keys
// and focus changes to it.
class ClassListeZellen : public QStyledItemDelegate
{
public:
    // The list is the delegate's Qt parent, so the delegate is deleted with it.
    explicit ClassListeZellen(ClassListe *liste)
        : QStyledItemDelegate(liste)
        , mListe(liste)
    {
    }

    void paint(QPainter *p, const QStyleOptionViewItem &option, const QModelIndex &index) const override
    {
        const QRect r = option.rect;
        p->save();
        // The painter moves to the cell's corner and is clipped to the cell, so the handler draws
        // in cell coordinates from (0, 0) to (width, height).
        p->translate(r.topLeft());
        p->setClipRect(QRect(0, 0, r.width(), r.height()));
        bool gemalt = false;
        {
            Grafik g(p, r.width(), r.height());
            if (mListe->PaintCellBackground)
                gemalt = mListe->PaintCellBackground(g, index.row(), index.column());
        }
        // A handler that returns true has painted the whole background, so the selection highlight
        // is then left out.
        if (!gemalt && (option.state & QStyle::State_Selected))
            p->fillRect(QRect(0, 0, r.width(), r.height()), option.palette.highlight());
        const QString text = index.data(Qt::DisplayRole).toString();
        if (!text.isEmpty()) {
            const QVariant a = index.data(Qt::TextAlignmentRole);
            const Qt::Alignment ausr = a.isValid() ? Qt::Alignment(a.toInt()) : Qt::AlignLeft;
            // The text is black, or grey while the list is disabled.
            p->setPen(mListe->isEnabled() ? QColor(0, 0, 0) : QColor(128, 128, 128));
            p->setFont(option.font);
            // The text is inset 3 pixels on each side, so a 100-pixel cell gives a 94-pixel text
            // area. Only the horizontal part of the alignment is used, and the text is always
            // centred vertically.
            p->drawText(QRect(3, 0, r.width() - 6, r.height()),
                        int((ausr & Qt::AlignHorizontal_Mask) | Qt::AlignVCenter), text);
        }
        p->restore();
    }

    QWidget *createEditor(QWidget *eltern, const QStyleOptionViewItem &, const QModelIndex &index) const override
    {
        auto *e = new QLineEdit(eltern);
        e->setFrame(false);
        // Only one open editor is tracked, and its row and column are kept for the key and focus
        // handlers below.
        mListe->mEditor = e;
        mListe->mEditZeile = index.row();
        mListe->mEditSpalte = index.column();
        return e;
    }

    void setEditorData(QWidget *editor, const QModelIndex &index) const override
    {
        if (auto *e = qobject_cast<QLineEdit *>(editor))
            e->setText(index.data(Qt::DisplayRole).toString());
    }

    void setModelData(QWidget *editor, QAbstractItemModel *, const QModelIndex &index) const override
    {
        auto *e = qobject_cast<QLineEdit *>(editor);
        if (!e)
            return;
        // SetZelle does nothing for a cell without an item; CellAction runs after the new text is
        // in place.
        mListe->SetZelle(index.row(), index.column(), e->text());
        if (mListe->CellAction)
            mListe->CellAction(index.row(), index.column());
    }

    void destroyEditor(QWidget *editor, const QModelIndex &index) const override
    {
        // The pointer is cleared only if it still refers to this editor, so a newer editor's
        // pointer is left alone.
        if (mListe->mEditor == editor)
            mListe->mEditor = nullptr;
        QStyledItemDelegate::destroyEditor(editor, index);
    }

protected:
    bool eventFilter(QObject *o, QEvent *ev) override
    {
        auto *editor = qobject_cast<QLineEdit *>(o);
        if (!editor)
            return QStyledItemDelegate::eventFilter(o, ev);
        const int32_t zeile = mListe->mEditZeile;
        const int32_t spalte = mListe->mEditSpalte;
        switch (ev->type()) {
        case QEvent::KeyPress: {
            if (!mListe->CellKeyDown)
                break;
            auto *k = static_cast<QKeyEvent *>(ev);
            QString taste = k->text();
            // Return and Enter both become ChrCR, and Escape and the up and down arrows become
            // fixed characters, so the handler can tell them apart from typed text.
            switch (k->key()) {
            case Qt::Key_Return:
            case Qt::Key_Enter: taste = ChrCR; break;
            case Qt::Key_Escape: taste = ChrEsc; break;
            case Qt::Key_Up: taste = ChrPfeilOben; break;
            case Qt::Key_Down: taste = ChrPfeilUnten; break;
            default: break;
            }
            // A handler that returns true consumes the key; otherwise the base filter handles it
            // and may commit or close the editor on Enter or Escape.
            if (mListe->CellKeyDown(zeile, spalte, taste))
                return true;
            // The handler ended the edit itself: the key has done its work.
            if (mListe->mEditor != editor || !editor->hasFocus())
                return true;
            break;
        }
        // The row and column are those recorded when the editor was created.
        case QEvent::FocusIn:
            if (mListe->CellFocusReceived)
                mListe->CellFocusReceived(zeile, spalte);
            break;
        case QEvent::FocusOut: {
            // The loss of focus ends the edit and takes its text first.
            const bool r = QStyledItemDelegate::eventFilter(o, ev);
            if (mListe->CellFocusLost)
                mListe->CellFocusLost(zeile, spalte);
            return r;
        }
        default:
            break;
        }
        return QStyledItemDelegate::eventFilter(o, ev);
    }

private:
    ClassListe *mListe;
};

ClassListe::ClassListe(int32_t spalten, QWidget *parent)
    : QTableWidget(0, spalten, parent)
{
    setItemDelegate(new ClassListeZellen(this));
    verticalHeader()->hide();
    // Rows are a fixed 22 pixels with no row header. With scroll bars off and no edit triggers,
    // the panel drives scrolling and editing through its own calls.
    verticalHeader()->setDefaultSectionSize(22);
    verticalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    horizontalHeader()->setSortIndicatorShown(false);
    horizontalHeader()->setHighlightSections(false);
    horizontalHeader()->setStretchLastSection(true);
    horizontalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    horizontalHeader()->setMinimumSectionSize(1);
    horizontalHeader()->setStyleSheet("QHeaderView::section { background-color: #E0E0E0; border: none; "
                                      "border-right: 1px solid #C0C0C0; border-bottom: 1px solid #C0C0C0; }");
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSortingEnabled(false);
    setDragEnabled(false);
    setDropIndicatorShown(false);
    setShowGrid(true);
    setWordWrap(false);
    // Every change of selection, whether by mouse, keys or code, is passed to SelectionChanged.
    connect(this, &QTableWidget::itemSelectionChanged, this, [this] {
        if (SelectionChanged)
            SelectionChanged();
    });
}

ClassListe::~ClassListe() = default;

void ClassListe::SpaltenBreiten(const QString &breiten)
{
    const QStringList teile = breiten.split(',', Qt::SkipEmptyParts);
    // The last column stretches, so no width is set for it. With 3 columns, "50,80,120" sets 50
    // and 80 and ignores 120; text that is not a number gives width 0.
    for (int32_t i = 0; i < teile.size() && i < columnCount() - 1; ++i)
        setColumnWidth(i, teile[i].trimmed().toInt());
}

void ClassListe::KopfZeile(bool zeigen)
{
    horizontalHeader()->setVisible(zeigen);
}

void ClassListe::SetKopfText(int32_t spalte, const QString &text)
{
    // Columns outside the table are ignored, and a header item is created the first time it is
    // needed.
    if (spalte < 0 || spalte >= columnCount())
        return;
    auto *k = horizontalHeaderItem(spalte);
    if (!k) {
        k = new QTableWidgetItem;
        setHorizontalHeaderItem(spalte, k);
    }
    k->setText(text);
}

QString ClassListe::KopfText(int32_t spalte) const
{
    const auto *k = horizontalHeaderItem(spalte);
    return k ? k->text() : QString();
}

void ClassListe::ZeilenLoeschen()
{
    setRowCount(0);
}

void ClassListe::ZeileAnfuegen(const QString &ersteZelle)
{
    const int32_t r = rowCount();
    insertRow(r);
    // Every cell gets an item that can be selected but not edited, so Zelle, SetZelle and the tag
    // calls find an item; only column 0 gets text.
    for (int32_t c = 0; c < columnCount(); ++c) {
        auto *i = new QTableWidgetItem(c == 0 ? ersteZelle : QString());
        i->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
        setItem(r, c, i);
    }
}

QString ClassListe::Zelle(int32_t zeile, int32_t spalte) const
{
    const auto *i = item(zeile, spalte);
    return i ? i->text() : QString();
}

void ClassListe::SetZelle(int32_t zeile, int32_t spalte, const QString &text)
{
    if (auto *i = item(zeile, spalte))
        i->setText(text);
}

void ClassListe::SetZellenAusrichtung(int32_t zeile, int32_t spalte, Qt::Alignment a)
{
    if (auto *i = item(zeile, spalte))
        i->setTextAlignment(a);
}

void ClassListe::SetSpaltenAusrichtung(int32_t spalte, Qt::Alignment a)
{
    for (int32_t r = 0; r < rowCount(); ++r)
        SetZellenAusrichtung(r, spalte, a);
}

void ClassListe::SetZelleEditierbar(int32_t zeile, int32_t spalte, bool an)
{
    auto *i = item(zeile, spalte);
    if (!i)
        return;
    // Only the editable flag is changed; the enabled and selectable flags stay as they were.
    i->setFlags(an ? i->flags() | Qt::ItemIsEditable : i->flags() & ~Qt::ItemIsEditable);
}

bool ClassListe::ZelleEditierbar(int32_t zeile, int32_t spalte) const
{
    const auto *i = item(zeile, spalte);
    return i && (i->flags() & Qt::ItemIsEditable);
}

void ClassListe::EditCell(int32_t zeile, int32_t spalte)
{
    auto *i = item(zeile, spalte);
    // Nothing opens unless the cell exists, is editable and the list is enabled.
    if (!i || !(i->flags() & Qt::ItemIsEditable) || !isEnabled())
        return;
    // NoUpdate moves the current cell without changing which row is selected.
    setCurrentItem(i, QItemSelectionModel::NoUpdate);
    // editItem goes through createEditor, which sets mEditor, so the code below can select the
    // text and give the editor focus.
    editItem(i);
    if (mEditor) {
        mEditor->selectAll();
        mEditor->setFocus(Qt::OtherFocusReason);
    }
}

QLineEdit *ClassListe::OffenerEditor() const
{
    return mEditor;
}

void ClassListe::ZelleNeuZeichnen(int32_t zeile, int32_t spalte)
{
    if (zeile < 0 || zeile >= rowCount() || spalte < 0 || spalte >= columnCount())
        return;
    // Only this cell's rectangle is repainted.
    viewport()->update(visualRect(model()->index(zeile, spalte)));
}

QPoint ClassListe::ListenPunkt(const QPoint &viewportPunkt) const
{
    // The handlers get positions in list coordinates, which include the header above the viewport.
    return viewport()->mapTo(this, viewportPunkt);
}

int32_t ClassListe::ZeileBei(int32_t y) const
{
    // ZeileBei and SpalteBei convert back to viewport coordinates. A y on the header gives -1, and
    // rowAt and columnAt give -1 past the last row or column.
    const int32_t vy = y - viewport()->y();
    if (vy < 0)
        return -1;
    return rowAt(vy);
}

int32_t ClassListe::SpalteBei(int32_t x) const
{
    return columnAt(x - viewport()->x());
}

void ClassListe::mousePressEvent(QMouseEvent *e)
{
    mDruckGenommen = false;
    const QPoint p = ListenPunkt(e->position().toPoint());
    // MouseDown is asked first. If it takes the press, the moves are swallowed and the release
    // goes to MouseUp, with no selection by the table.
    if (MouseDown && MouseDown(p.x(), p.y())) {
        mDruckGenommen = true;
        e->accept();
        return;
    }
    if (CellPressed) {
        const int32_t r = ZeileBei(p.y());
        const int32_t c = SpalteBei(p.x());
        // CellPressed is asked only over a real cell. If neither handler takes the press, the
        // table selects the row as usual.
        if (r >= 0 && c >= 0 && CellPressed(r, c, p.x(), p.y())) {
            e->accept();
            return;
        }
    }
    QTableWidget::mousePressEvent(e);
}

void ClassListe::mouseReleaseEvent(QMouseEvent *e)
{
    // The release that ends a taken press goes only to MouseUp and never reaches the table.
    if (mDruckGenommen) {
        mDruckGenommen = false;
        e->accept();
        if (MouseUp) {
            const QPoint p = ListenPunkt(e->position().toPoint());
            MouseUp(p.x(), p.y());
        }
        return;
    }
    QTableWidget::mouseReleaseEvent(e);
}

void ClassListe::mouseMoveEvent(QMouseEvent *e)
{
    // A taken press drags nothing: no rows are selected by moving.
    if (mDruckGenommen) {
        e->accept();
        return;
    }
    QTableWidget::mouseMoveEvent(e);
}

void ClassListe::mouseDoubleClickEvent(QMouseEvent *e)
{
    // The second press of a double click is a press like the first.
    mousePressEvent(e);
    // DoublePressed runs after the press handling, so a row selected by the press is already
    // current.
    if (DoublePressed)
        DoublePressed();
}

void ClassListe::enterEvent(QEnterEvent *e)
{
    QTableWidget::enterEvent(e);
    if (MouseEnter)
        MouseEnter();
}

void ClassListe::leaveEvent(QEvent *e)
{
    QTableWidget::leaveEvent(e);
    if (MouseExit)
        MouseExit();
}

void ClassListe::focusInEvent(QFocusEvent *e)
{
    QTableWidget::focusInEvent(e);
    if (FocusReceived)
        FocusReceived();
}

void ClassListe::focusOutEvent(QFocusEvent *e)
{
    QTableWidget::focusOutEvent(e);
    if (FocusLost)
        FocusLost();
}

void ClassListe::keyPressEvent(QKeyEvent *e)
{
    // The key's text comes from TastenText. Keys the handler does not use go to the table's own
    // navigation.
    if (KeyDown && KeyDown(TastenText(e))) {
        e->accept();
        return;
    }
    QTableWidget::keyPressEvent(e);
}

void ClassListe::SetZellenTag(int32_t zeile, int32_t spalte, int32_t tag)
{
    // The tag is kept in the item's user data.
    if (auto *i = item(zeile, spalte))
        i->setData(Qt::UserRole, tag);
}

int32_t ClassListe::ZellenTag(int32_t zeile, int32_t spalte) const
{
    const auto *i = item(zeile, spalte);
    // A missing item, or one that was never tagged, gives 0.
    return i ? i->data(Qt::UserRole).toInt() : 0;
}
