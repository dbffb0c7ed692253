#pragma once
// The project tab of the edit column: the project's size and material height,
// the borders around the drawing (the bottom and left ones move it), mirror,
// turn and centring menus, the border type, and the zero point with its
// reference, selector and free position.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;

class Container_Projekt : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Projekt(QWidget *parent = nullptr);
    ~Container_Projekt() override;

    QGroupBox *GrpPrj(int32_t i) const;
    QLineEdit *TextPrjGroesse(int32_t i) const;
    QLabel *Lab(int32_t i) const; // 3..9
    QLineEdit *TextRandOben() const { return mTextRandOben; }
    QLineEdit *TextRandRechts() const { return mTextRandRechts; }
    QLineEdit *TextRandUnten() const { return mTextRandUnten; }
    QLineEdit *TextRandLinks() const { return mTextRandLinks; }
    ClassCanvas *CButDrehen() const { return mCButDrehen; }
    ClassCanvas *CButZentrieren() const { return mCButZentrieren; }
    ClassCanvas *CButRandTyp() const { return mCButRandTyp; }
    ClassCanvas *CanvNullpunkt() const { return mCanvNullpunkt; }
    QLineEdit *TextNullpPos(int32_t i) const;
    QLabel *LabFang() const { return mLabFang; }
    ClassCanvas *CButNullpMatNutz() const { return mCButNullpMatNutz; }

    std::unique_ptr<ClassStdButton> ButDrehen;
    std::unique_ptr<ClassStdButton> ButZentrieren;
    std::unique_ptr<ClassStdButton> ButRandTyp;
    std::unique_ptr<ClassStdButton> ButNullpMatNutz;

    void SpracheEinstellen();
    void DatenAnzeigen();
    void NullpDatenAnzeigen();

    // The main window calls it once after creating the panel.
    void HakenInstallieren();

    // Releases of the buttons and the selector (the press took the focus).
    void CButDrehen_MouseUp();
    void CButZentrieren_MouseUp();
    void CButRandTyp_MouseUp();
    void CButNullpMatNutz_MouseUp();
    void CanvNullpunkt_MouseUp(int32_t x, int32_t y);

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    void FeldFokus(QLineEdit *t);
    void TextPrjGroesse_FocusLost(int32_t i);
    void TextRand_FocusLost(int32_t achse);
    bool FeldTaste(QLineEdit *t, QKeyEvent *e);
    void TextNullpPos_FocusReceived(int32_t i);
    void TextNullpPos_FocusLost(int32_t i);
    bool TextNullpPos_KeyDown(int32_t i, QKeyEvent *e);

    std::array<QGroupBox *, 3> mGrpPrj{};
    std::array<QLineEdit *, 3> mTextPrjGroesse{};
    std::array<QLabel *, 10> mLab{};
    QLineEdit *mTextRandOben = nullptr;
    QLineEdit *mTextRandRechts = nullptr;
    QLineEdit *mTextRandUnten = nullptr;
    QLineEdit *mTextRandLinks = nullptr;
    ClassCanvas *mCButDrehen = nullptr;
    ClassCanvas *mCButZentrieren = nullptr;
    ClassCanvas *mCButRandTyp = nullptr;
    ClassCanvas *mCanvNullpunkt = nullptr;
    std::array<QLineEdit *, 2> mTextNullpPos{};
    QLabel *mLabFang = nullptr;
    ClassCanvas *mCButNullpMatNutz = nullptr;
};

inline QPointer<Container_Projekt> ContProjekt;
