#pragma once
// The text tools page: the current text's tool, depth (its own or the tool's)
// and rapid depth, the mill position for outline fonts, the sort modes of the
// drawing view, and the tools in engraving order with up and down arrows.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ClassCanvas;
class ClassStdButton;
class ClassStdIcon;
class Grafik;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QListWidget;
struct TextAnzeigeWerte;

class Container_TextWkz : public QWidget
{
    Q_OBJECT
public:
    explicit Container_TextWkz(QWidget *parent = nullptr);
    ~Container_TextWkz() override;

    QGroupBox *GrpTextSort() const { return mGrpTextSort; }
    QGroupBox *GrpFrsPos() const { return mGrpFrsPos; }
    QGroupBox *Grp(int32_t i) const; // 3 tool, 4 tool order
    ClassCanvas *CIcoSort(int32_t i) const; // 0, 1, 2, 6
    QLabel *LabBeliebig(int32_t i) const;
    ClassCanvas *CIcoFrsPos(int32_t i) const;
    ClassCanvas *CanvAb() const { return mCanvAb; }
    ClassCanvas *CanvAuf() const { return mCanvAuf; }
    QListWidget *ListWkz() const { return mListWkz; }
    QLineEdit *TextTiefe() const { return mTextTiefe; }
    QLineEdit *TextEiltiefe() const { return mTextEiltiefe; }
    ClassCanvas *CanvDatTiefe() const { return mCanvDatTiefe; }
    ClassCanvas *CButWkzAuswahl() const { return mCButWkzAuswahl; }

    std::unique_ptr<ClassStdButton> ButWkzAuswahl;
    std::array<std::unique_ptr<ClassStdIcon>, 3> IcoDaten;
    std::array<std::unique_ptr<ClassStdIcon>, 7> IcoSort; // 3 to 5 stay empty
    std::array<std::unique_ptr<ClassStdIcon>, 3> IcoFrsPos;
    int32_t LetztButSort = -1;

    // Marks sort icon v (-1 none), resets the free-order prompt; ending a
    // sort mode returns the drawing view to the text function.
    void SetIndexButSort(int32_t v);
    void SetIndexButFrsPos(int32_t v);
    void GrpFrsPosEnable(bool an);
    void GrpEnable(bool an);
    void SpracheEinstellen();
    void WerteAnzeigen(const TextAnzeigeWerte &w);
    // One row per tool in engraving order.
    void ListeFuellen(const std::vector<int32_t> &reihenf);
    // Selects the tool's row (none: the selection stays); never acts as a click.
    void ListWkzMarkieren(int32_t wkzNr);
    void AufAbEnable();
    int32_t ZeilenWkz(int32_t zeile) const;

    void CIcoSort_MouseUp(int32_t i);
    void CIcoFrsPos_MouseUp(int32_t i);
    void CanvAb_MouseUp();
    void CanvAuf_MouseUp();
    void ListWkz_Gewaehlt();
    void Tiefe_FocusLost(bool eil);
    bool Tiefe_KeyDown(QLineEdit *t, QKeyEvent *e);
    void CanvDatTiefe_MouseUp();
    void CButWkzAuswahl_MouseUp();
    void HakenInstallieren();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void PfeilZeichnen(Grafik &g, bool ab, bool an);
    // The groups of two neighbouring tools change places; the first text of
    // the later tool (spaeterAktuell) or of the earlier one becomes current.
    void Tauschen(int32_t frueher, int32_t spaeter, bool spaeterAktuell);

    QGroupBox *mGrpTextSort = nullptr, *mGrpFrsPos = nullptr;
    std::array<QGroupBox *, 2> mGrp{}; // Grp 3 and 4
    std::array<ClassCanvas *, 7> mCIcoSort{};
    std::array<QLabel *, 2> mLabBeliebig{};
    std::array<ClassCanvas *, 3> mCIcoFrsPos{};
    std::array<ClassCanvas *, 3> mCIcoDaten{};
    ClassCanvas *mCanvAb = nullptr, *mCanvAuf = nullptr, *mCanvDatTiefe = nullptr, *mCButWkzAuswahl = nullptr;
    QListWidget *mListWkz = nullptr;
    QLineEdit *mTextTiefe = nullptr, *mTextEiltiefe = nullptr;
    bool mCodeWahl = false; // a selection made by code
    bool mAn = true;        // the panel's enabled state from GrpEnable
};

inline QPointer<Container_TextWkz> ContTextWkz;
