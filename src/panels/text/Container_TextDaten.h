#pragma once
// The text data page: the current text's content (only characters its font
// has), new / delete / to group, height, width, spacing, angle and font, the
// italic / bold / filled / mirrored switches, the position and the anchor.
// Every change ends in the text panel's NeuBerechnen.

#include "model/PosStruct.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class ClassStdIcon;
class Grafik;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
struct TextAnzeigeWerte;

class Container_TextDaten : public QWidget
{
    Q_OBJECT
public:
    explicit Container_TextDaten(QWidget *parent = nullptr);
    ~Container_TextDaten() override;

    // Style switches, by set.
    enum Stil { Kursiv = 0, Fett = 1, Gefuellt = 2, Gespiegelt = 3 };

    QGroupBox *Grp(int32_t i) const;
    QLabel *LabCap(int32_t i) const;
    QLineEdit *TextTxt() const { return mTextTxt; }
    QLineEdit *TextHoehe() const { return mTextHoehe; }
    QLineEdit *TextPosX() const { return mTextPos[0]; }
    QLineEdit *TextPosY() const { return mTextPos[1]; }
    ClassCanvas *CButNeu() const { return mCButNeu; }
    ClassCanvas *CButLoeschen() const { return mCButLoeschen; }
    ClassCanvas *CButTextUmwandeln() const { return mCButTextUmwandeln; }
    ClassCanvas *CButFont() const { return mCButFont; }
    ClassCanvas *CButBreite() const { return mCButBreite; }
    ClassCanvas *CButAbstand() const { return mCButAbstand; }
    ClassCanvas *CButWinkel() const { return mCButWinkel; }
    ClassCanvas *CIco(Stil s, int32_t i) const;
    ClassCanvas *CanvHotSpot() const { return mCanvHotSpot; }

    std::unique_ptr<ClassStdButton> ButNeu, ButLoeschen, ButTextUmwandeln, ButAbstand, ButBreite, ButFont,
        ButWinkel;
    std::array<std::array<std::unique_ptr<ClassStdIcon>, 2>, 4> Ico;
    PosStruct HotspotMaus;

    // Marks member v of a style switch (0 or 1; any other value marks none).
    void SetIndexBut(Stil s, int32_t v);
    void WerteAnzeigen(const TextAnzeigeWerte &w);
    void GrpEnable(bool an);
    void SpracheEinstellen();

    // Handlers
    bool TextTxt_KeyDown(QKeyEvent *e);
    void TextTxt_FocusLost();
    void CButNeu_MouseUp();
    void CButLoeschen_MouseUp();
    void CButTextUmwandeln_MouseUp();
    void TextHoehe_FocusLost();
    void TextPos_FocusLost(int32_t achse);
    // The number fields' keys: signs, the ring height -> X -> Y, Escape.
    bool ZahlFeld_KeyDown(QLineEdit *t, QKeyEvent *e);
    void MenuWahl(ClassCanvas *knopf);
    void CIco_MouseUp(Stil s, int32_t i);
    void CanvHotSpot_Paint(Grafik &g);
    void CanvHotSpot_MouseMove(int32_t x, int32_t y);
    bool CanvHotSpot_MouseDown();

protected:
    bool eventFilter(QObject *o, QEvent *e) override;

private:
    std::array<QGroupBox *, 3> mGrp{};
    std::array<QLabel *, 9> mLabCap{};
    QLineEdit *mTextTxt = nullptr;
    QLineEdit *mTextHoehe = nullptr;
    std::array<QLineEdit *, 2> mTextPos{};
    ClassCanvas *mCButNeu = nullptr, *mCButLoeschen = nullptr, *mCButTextUmwandeln = nullptr;
    ClassCanvas *mCButFont = nullptr, *mCButBreite = nullptr, *mCButAbstand = nullptr, *mCButWinkel = nullptr;
    std::array<std::array<ClassCanvas *, 2>, 4> mCIco{};
    ClassCanvas *mCanvHotSpot = nullptr;
    bool mAn = true; // the panel's enabled state from GrpEnable
};

inline QPointer<Container_TextDaten> ContTextDaten;
