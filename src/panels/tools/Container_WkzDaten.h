#pragma once
// The tool data page of the tool page: the chosen tool's own data on the left
// (kind, diameter, feeds, edges, speed, coolant, graver), on the right the
// presets new paths take from it. Every entry is stored into the tool at
// once, marks it modified and shows it again; an entry that changes the
// geometry of a tool in use recomputes what the project mills with it.
//
// Files: Container_WkzDaten.cpp the form, captions and the display;
// WkzDatenFelder.cpp the tool's own data; WkzDatenVorgaben.cpp the presets.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class ClassCanvas;
class ClassSlider;
class ClassStdButton;
class ClassStdIcon;
class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
struct VorsSchneideWerte;
struct WkzAnzeigeWerte;

class Container_WkzDaten : public QWidget
{
    Q_OBJECT
public:
    explicit Container_WkzDaten(QWidget *eltern = nullptr);
    ~Container_WkzDaten() override;

    // The Z feed percentages the menu offers, filled when the panel opens.
    std::vector<int32_t> VorsZProzTab;

    // Controls, right column
    QGroupBox *GrpVoreinst = nullptr;
    QGroupBox *GrpAbrund = nullptr;
    QGroupBox *GrpFreifrs = nullptr;
    QGroupBox *GrpBuendig = nullptr;
    QGroupBox *GrpEintauch = nullptr;
    QGroupBox *GrpNachbearb = nullptr;
    QGroupBox *GrpSchlTyp = nullptr;
    QLineEdit *TextVorgTiefe = nullptr;
    QLineEdit *TextVorgAbstech = nullptr;
    QLineEdit *TextVorgSchlichtXY = nullptr;
    QLineEdit *TextVorgSchlichtZ = nullptr;
    QLineEdit *TextVorgAussenRad = nullptr;
    std::array<QLabel *, 13> LabCap{};
    ClassCanvas *CIcoVorgEckeAussen = nullptr;
    std::array<ClassCanvas *, 2> CIcoVorgEckeInnen{};
    std::array<ClassCanvas *, 2> CIcoVorgBuendig{};
    std::array<ClassCanvas *, 4> CIcoVorgEintauch{};
    std::array<ClassCanvas *, 4> CIcoVorgabe{};
    ClassCanvas *CButNachBearb = nullptr;
    ClassCanvas *CButGanzSchlichtXY = nullptr;

    // Controls, left column
    QGroupBox *GrpTyp = nullptr;
    QGroupBox *GrpDaten = nullptr;
    QGroupBox *GrpDrehz = nullptr;
    QGroupBox *GrpStichel = nullptr;
    QGroupBox *GrpKuehl = nullptr;
    QFrame *Separator1 = nullptr;
    ClassCanvas *CButWkzTyp = nullptr;
    QLineEdit *TextDatDurchm = nullptr;
    // Outside GrpDaten's enable: the feed stays open for every tool.
    QLineEdit *TextDatVorschXY = nullptr;
    QLineEdit *TextDatVorschZ = nullptr;
    QLabel *LabVorschXY = nullptr;
    QLabel *LabDurchmBreite = nullptr;
    ClassCanvas *CButVorsZProz = nullptr;
    ClassCanvas *CButAnzSchneiden = nullptr;
    QLineEdit *TextDatAnzSchneiden = nullptr;
    std::array<QLabel *, 34> Lab{}; // members 4, 20, 31, 32, 33
    std::array<QLineEdit *, 4> TextDatDrehz{};
    ClassCanvas *CSliderDrehz = nullptr;
    ClassCanvas *CButKuehlmittel = nullptr;
    QLineEdit *TextDatSpitzenWinkel = nullptr;
    QCheckBox *ChkAusspitzen = nullptr;

    std::unique_ptr<ClassStdButton> ButGanzSchlichtXY;
    std::unique_ptr<ClassStdButton> ButVorsZProz;
    std::unique_ptr<ClassStdButton> ButNachBearb;
    std::unique_ptr<ClassStdButton> ButWkzTyp;
    std::unique_ptr<ClassStdButton> ButKuehlmittel;
    std::unique_ptr<ClassStdButton> ButAnzSchneiden;
    std::array<std::unique_ptr<ClassStdIcon>, 4> IcoVorgEintauch;
    std::array<std::unique_ptr<ClassStdIcon>, 2> IcoVorgEckeInnen;
    std::array<std::unique_ptr<ClassStdIcon>, 2> IcoVorgBuendig;
    std::array<std::unique_ptr<ClassStdIcon>, 4> IcoVorgabe;
    std::unique_ptr<ClassStdIcon> IcoVorgEckeAussen;
    std::unique_ptr<ClassSlider> SlideDrehz;

    // The main window calls it once after creating the panel.
    void HakenInstallieren();
    void Event_Opening();
    void SpracheEinstellen();

    // Whether the editor takes input: its data and preset groups, the two
    // preset buttons and the tool panel's correction group.
    bool CanvWkzDat() const;
    void SetCanvWkzDat(bool an);
    // Mark the chosen icon of a row (-1 none); a repeated value does nothing.
    void SetIndexButBuendig(int32_t v);
    void SetIndexButEckeInnen(int32_t v);
    void SetIndexButEintauch(int32_t v);

    // The editor's part of a tool's display, and the chip load.
    void WerteAnzeigen(const WkzAnzeigeWerte &w);
    void VorsSchneideAnzeigen(const VorsSchneideWerte &w);

    // The tools modified, and the project too when it uses the chosen tool.
    void Geaendert();

    // Handlers, tool data (WkzDatenFelder.cpp)
    void CButWkzTyp_MouseUp();
    void CButVorsZProz_MouseUp();
    void CButAnzSchneiden_MouseUp();
    void CButKuehlmittel_MouseUp();
    void TextDatDurchm_FocusLost();
    void TextDatVorschXY_FocusLost();
    void TextDatSpitzenWinkel_FocusLost();
    void ChkAusspitzen_ValueChanged();
    bool CSliderDrehz_MouseDown(int32_t x, int32_t y);
    void CSliderDrehz_MouseMove(int32_t x, int32_t y);
    void CSliderDrehz_MouseDrag(int32_t x, int32_t y);
    void CSliderDrehz_MouseUp(int32_t x, int32_t y);

    // Handlers, presets (WkzDatenVorgaben.cpp)
    void CButGanzSchlichtXY_MouseUp();
    void CButNachBearb_MouseUp();
    void CIcoVorgEintauch_MouseUp(int32_t i);
    void CIcoVorgBuendig_MouseUp(int32_t i);
    void CIcoVorgEckeInnen_MouseUp(int32_t i);
    void TextVorg_FocusLost(QLineEdit *feld);

    // A key in one of the editor's number fields; true when it was used.
    bool Feld_KeyDown(QLineEdit *feld, const QString &taste);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void FormRechts();
    void FormLinks();
    // After an entry that changes the tool's geometry: the project's paths
    // recomputed when it uses the tool, the tool shown again (a generator
    // may have reset presets), the project checked.
    void GeometrieGeaendert();
    // A typed entry is taken when its field loses the focus.
    void FeldVerlassen(QLineEdit *feld);
    // The field a key moves to: schritt 1 the next, -1 the previous.
    QLineEdit *Nachbar(QLineEdit *feld, int32_t schritt) const;
    void WkzListeZeile();

    int32_t mIndexButBuendig = -1;
    int32_t mIndexButEckeInnen = -1;
    int32_t mIndexButEintauch = -1;
    int32_t mLetztDragY = -1;
};

inline QPointer<Container_WkzDaten> ContWkzDaten;
