#pragma once
// The contour page of the path menu: the drawing view's contour functions
// (show data, milling side, perforation points), flush ends, the project's
// perforation width and depth, the path's corners, line dividing, and the
// copy and change buttons.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassPfad;
class ClassStdButton;
class ClassStdIcon;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
struct PfadAnzeigeWerte;

class Container_Kontur : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Kontur(QWidget *parent = nullptr);
    ~Container_Kontur() override;

    QGroupBox *GrpFrsPos() const { return mGrpFrsPos; }
    QGroupBox *GrpBuendig() const { return mGrpBuendig; }
    QGroupBox *GrpPerfor() const { return mGrpPerfor; }
    QGroupBox *GrpEcken() const { return mGrpEcken; }
    QGroupBox *GrpLinTeilen() const { return mGrpLinTeilen; }
    ClassCanvas *CIcoKontur(int32_t i) const;
    ClassCanvas *CIcoBuendig(int32_t i) const;
    QLabel *Lab(int32_t i) const; // 10, 11, 12
    ClassCanvas *CanvBuendigWkz() const { return mCanvBuendigWkz; }
    ClassCanvas *CanvEckeAbrunden() const { return mCanvEckeAbrunden; }
    QLineEdit *TextPerforTiefe() const { return mTextPerforTiefe; }
    QLineEdit *TextEckeAbrunden() const { return mTextEckeAbrunden; }
    QLineEdit *TextMaxLaenge() const { return mTextMaxLaenge; }
    ClassCanvas *CButPerfBreite() const { return mCButPerfBreite; }
    ClassCanvas *CButEckeInnen() const { return mCButEckeInnen; }
    ClassCanvas *CButLinienTeilen() const { return mCButLinienTeilen; }
    ClassCanvas *CButKopieren() const { return mCButKopieren; }
    ClassCanvas *CButAendern() const { return mCButAendern; }
    ClassCanvas *CButGruppeWahl() const { return mCButGruppeWahl; }

    std::unique_ptr<ClassStdButton> ButEckeInnen, ButKopieren, ButLinienTeilen, ButPerfBreite, ButAendern,
        ButGruppeWahl;
    std::array<std::unique_ptr<ClassStdIcon>, 9> IcoKontur; // 0, 1, 3, 4, 7, 8
    std::array<std::unique_ptr<ClassStdIcon>, 2> IcoBuendig;
    // The path's own corner value before the change being made.
    int32_t AltDat = 0;

    // Marks the contour icon v (its partner too) and sets the edit function; -1 none.
    void SetIndexButKontur(int32_t v);
    void SetIndexButBuendig(int32_t v);
    // The flush ends of a path: the own/preset switch and the marked icon.
    void BuendigAnzeigen(const ClassPfad &p);
    // The path's part of its display.
    void PfadAnzeigen(const PfadAnzeigeWerte &w);
    // The project's perforation values.
    void PerforAnzeigen(const QString &tiefe, const QString &breite);
    // The longest line left whole.
    void DatenAnzeigen();
    void SpracheEinstellen();
    void HakenInstallieren();

    void CIcoKontur_MouseUp(int32_t i);
    void CIcoBuendig_MouseUp(int32_t b);
    void CanvBuendigWkz_MouseUp();
    void CButPerfBreite_MouseUp();
    void CanvEckeAbrunden_MouseUp();
    void CButEckeInnen_MouseUp();
    void CButLinienTeilen_MouseUp();
    void CButKopieren_MouseUp();
    void CButAendern_MouseUp();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void TextPerforTiefe_FocusLost();
    void TextEckeAbrunden_FocusLost();
    void TextMaxLaenge_FocusLost();
    bool FeldTaste(QLineEdit *t, QKeyEvent *e);
    void Aendern(int32_t nr, int32_t alt, int32_t neu);
    void PfadNeuBerechnen(bool taschen);

    QGroupBox *mGrpFrsPos = nullptr;
    QGroupBox *mGrpBuendig = nullptr;
    QGroupBox *mGrpPerfor = nullptr;
    QGroupBox *mGrpEcken = nullptr;
    QGroupBox *mGrpLinTeilen = nullptr;
    std::array<ClassCanvas *, 9> mCIcoKontur{};
    std::array<ClassCanvas *, 2> mCIcoBuendig{};
    std::array<QLabel *, 3> mLab{};
    ClassCanvas *mCanvBuendigWkz = nullptr;
    ClassCanvas *mCanvEckeAbrunden = nullptr;
    QLineEdit *mTextPerforTiefe = nullptr;
    QLineEdit *mTextEckeAbrunden = nullptr;
    QLineEdit *mTextMaxLaenge = nullptr;
    ClassCanvas *mCButPerfBreite = nullptr;
    ClassCanvas *mCButEckeInnen = nullptr;
    ClassCanvas *mCButLinienTeilen = nullptr;
    ClassCanvas *mCButKopieren = nullptr;
    ClassCanvas *mCButAendern = nullptr;
    ClassCanvas *mCButGruppeWahl = nullptr;
};

inline QPointer<Container_Kontur> ContKontur;
