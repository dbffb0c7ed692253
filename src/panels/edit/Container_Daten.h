#pragma once
// The path data page of the path menu: the machining values of the current
// path (tool, depth, cut-off, rapid depth, finishing allowances, feed, pocket,
// island, post-processing, full finishing), each with its own/preset switch
// where the tool presets it, yellow warnings, and a red preview of the path
// under the mouse. Edits always change the current path.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class ClassStdIcon;
class QCheckBox;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
struct PfadAnzeigeWerte;

class Container_Daten : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Daten(QWidget *parent = nullptr);
    ~Container_Daten() override;

    // The value fields and their switches by value number 1..5 (3 has no switch).
    QLineEdit *TextDat(int32_t nr) const;
    ClassCanvas *CanvDat(int32_t nr) const; // 1, 2, 4, 5, 11, 12
    QLineEdit *TextDatTiefe() const { return TextDat(1); }
    QLineEdit *TextDatAbstechen() const { return TextDat(2); }
    QLineEdit *TextDatEiltiefe() const { return TextDat(3); }
    QLineEdit *TextDatSchlichtXY() const { return TextDat(4); }
    QLineEdit *TextDatSchlichtZ() const { return TextDat(5); }
    QGroupBox *GrpDat() const { return mGrpDat; }
    QLabel *LabCap(int32_t i) const;
    QCheckBox *ChkIstKeineInsel() const { return mChkIstKeineInsel; }
    ClassCanvas *CIcoDaten(int32_t i) const;
    ClassCanvas *CButWkzAuswahl() const { return mCButWkzAuswahl; }
    ClassCanvas *CButNachBearb() const { return mCButNachBearb; }
    ClassCanvas *CButVorschub() const { return mCButVorschub; }
    ClassCanvas *CButGanzSchlichtXY() const { return mCButGanzSchlichtXY; }
    ClassCanvas *CButTascheAuswahl() const { return mCButTascheAuswahl; }
    ClassCanvas *CButKopieren() const { return mCButKopieren; }
    ClassCanvas *CButAendern() const { return mCButAendern; }
    ClassCanvas *CButGruppeWahl() const { return mCButGruppeWahl; }

    std::unique_ptr<ClassStdButton> ButWkzAuswahl, ButNachBearb, ButVorschub, ButGanzSchlichtXY,
        ButTascheAuswahl, ButKopieren, ButAendern, ButGruppeWahl;
    std::array<std::unique_ptr<ClassStdIcon>, 8> IcoDaten;

    // The own value before the last change made here; the tool list's
    // take-over reads the path's previous tool number from it.
    int32_t AltDat = 0;

    // Shows a path's values (ClassPfad::DatenAnzeigen hands them over).
    void WerteAnzeigen(const PfadAnzeigeWerte &w);
    void SpracheEinstellen();

    // Releases of the switches and buttons (the press took the focus first).
    void CanvDat_MouseUp(int32_t nr);
    void CButWkzAuswahl_MouseUp();
    void CButNachBearb_MouseUp();
    void CButVorschub_MouseUp();
    void CButGanzSchlichtXY_MouseUp();
    void CButTascheAuswahl_MouseUp();
    void CButKopieren_MouseUp();
    void CButAendern_MouseUp();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void TextDat_FocusLost(int32_t nr);
    bool TextDat_KeyDown(int32_t nr, QKeyEvent *e);
    void ChkIstKeineInsel_ValueChanged();
    void Melden(int32_t nr, int32_t alt, int32_t neu);

    QGroupBox *mGrpDat = nullptr;
    std::array<QLabel *, 2> mLabCap{};
    std::array<QLineEdit *, 6> mTextDat{}; // by value number 1..5
    std::array<ClassCanvas *, 13> mCanvDat{}; // by value number
    QCheckBox *mChkIstKeineInsel = nullptr;
    std::array<ClassCanvas *, 8> mCIcoDaten{};
    ClassCanvas *mCButWkzAuswahl = nullptr;
    ClassCanvas *mCButNachBearb = nullptr;
    ClassCanvas *mCButVorschub = nullptr;
    ClassCanvas *mCButGanzSchlichtXY = nullptr;
    ClassCanvas *mCButTascheAuswahl = nullptr;
    ClassCanvas *mCButKopieren = nullptr;
    ClassCanvas *mCButAendern = nullptr;
    ClassCanvas *mCButGruppeWahl = nullptr;
};

inline QPointer<Container_Daten> ContDaten;
