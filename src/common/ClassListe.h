#pragma once
// The list box of the machine pages: rows of text cells whose backgrounds the
// panel paints itself, with the list box events the panels handle (press,
// release, cell pressed, pointer enter and exit) and cell editors that only
// the program opens. Coordinates handed to the handlers are the list's own,
// heading row included.

#include <QTableWidget>

#include <cstdint>
#include <functional>

class Grafik;
class QLineEdit;

class ClassListe : public QTableWidget
{
    Q_OBJECT
public:
    ClassListe(int32_t spalten, QWidget *parent = nullptr);
    ~ClassListe() override;

    // "45,100": the widths of the first columns; the last takes the rest.
    void SpaltenBreiten(const QString &breiten);
    void KopfZeile(bool zeigen);
    void SetKopfText(int32_t spalte, const QString &text);
    QString KopfText(int32_t spalte) const;

    void ZeilenLoeschen();
    void ZeileAnfuegen(const QString &ersteZelle);
    int32_t ZeilenAnzahl() const { return rowCount(); }
    QString Zelle(int32_t zeile, int32_t spalte) const;
    void SetZelle(int32_t zeile, int32_t spalte, const QString &text);
    void SetZellenAusrichtung(int32_t zeile, int32_t spalte, Qt::Alignment a);
    void SetSpaltenAusrichtung(int32_t spalte, Qt::Alignment a);
    // An editable text cell: its editor opens through EditCell only.
    void SetZelleEditierbar(int32_t zeile, int32_t spalte, bool an);
    bool ZelleEditierbar(int32_t zeile, int32_t spalte) const;
    void EditCell(int32_t zeile, int32_t spalte);
    // The open cell editor, null when none.
    QLineEdit *OffenerEditor() const;
    // Repaint one cell at the next paint.
    void ZelleNeuZeichnen(int32_t zeile, int32_t spalte);

    // Row and column at a point of the list; -1 over no row or column (the
    // heading row lies over no row).
    int32_t ZeileBei(int32_t y) const;
    int32_t SpalteBei(int32_t x) const;

    // Paints a cell's background into g (cell coordinates); true when it
    // painted the background itself. The cell's text is drawn over it either way.
    std::function<bool(Grafik &g, int32_t zeile, int32_t spalte)> PaintCellBackground;
    // A press: true takes it (nothing is selected) and the release reaches
    // MouseUp; false lets the list handle it.
    std::function<bool(int32_t x, int32_t y)> MouseDown;
    std::function<void(int32_t x, int32_t y)> MouseUp;
    std::function<void()> MouseEnter;
    std::function<void()> MouseExit;
    // A press on a cell that MouseDown did not take: true keeps the list from
    // selecting it.
    std::function<bool(int32_t zeile, int32_t spalte, int32_t x, int32_t y)> CellPressed;
    // An edit ended and its text is the cell's.
    std::function<void(int32_t zeile, int32_t spalte)> CellAction;
    // A key in a cell editor, as text (ChrCR Return, ChrEsc Escape,
    // ChrPfeilOben / ChrPfeilUnten the arrows); true consumes it.
    std::function<bool(int32_t zeile, int32_t spalte, const QString &taste)> CellKeyDown;
    std::function<void(int32_t zeile, int32_t spalte)> CellFocusReceived;
    std::function<void(int32_t zeile, int32_t spalte)> CellFocusLost;
    std::function<void()> FocusReceived;
    std::function<void()> FocusLost;
    std::function<void()> SelectionChanged;
    // A double click, after the press its second click is.
    std::function<void()> DoublePressed;
    // A key on the list itself (not in a cell editor), as TastenText gives
    // it; true consumes it, false lets the list handle it too.
    std::function<bool(const QString &taste)> KeyDown;

    // A number kept with a cell (the cell's tag), 0 when none.
    void SetZellenTag(int32_t zeile, int32_t spalte, int32_t tag);
    int32_t ZellenTag(int32_t zeile, int32_t spalte) const;

protected:
    void mousePressEvent(QMouseEvent *e) override;
    void mouseReleaseEvent(QMouseEvent *e) override;
    void mouseMoveEvent(QMouseEvent *e) override;
    void mouseDoubleClickEvent(QMouseEvent *e) override;
    void enterEvent(QEnterEvent *e) override;
    void leaveEvent(QEvent *e) override;
    void focusInEvent(QFocusEvent *e) override;
    void focusOutEvent(QFocusEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    friend class ClassListeZellen;
    QPoint ListenPunkt(const QPoint &viewportPunkt) const;

    bool mDruckGenommen = false;
    QLineEdit *mEditor = nullptr;
    int32_t mEditZeile = -1;
    int32_t mEditSpalte = -1;
};
