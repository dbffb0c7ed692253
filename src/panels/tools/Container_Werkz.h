#pragma once
// The tool page: the list of the current machine's tools 0 to 50 with their
// colour, in-use and lock marks, the selection of the tool the whole program
// treats as chosen (WkzWahl), the take-over of that tool by the page that
// opened the tool page as a picker, the tool length correction, homing and
// the tool-change position, and the sub-pages tool data and magazine.
//
// Files: Container_Werkz.cpp the form, captions, list and selection;
// WerkzFarben.cpp the colour list and the colour table; WerkzKorrektur.cpp
// the correction group and its measuring runs.

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

class ClassCanvas;
class ClassListe;
class ClassStdButton;
class Grafik;
class QGroupBox;
class QLabel;
class QLineEdit;
class QStackedWidget;
class QTimer;
struct WkzAnzeigeWerte;

class Container_Werkz : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Werkz(QWidget *eltern = nullptr);
    ~Container_Werkz() override;

    // Colour numbers of the colour table's upper and lower row, by column.
    std::array<int64_t, 13> FarbNrTab1{};
    std::array<int64_t, 13> FarbNrTab2{};
    // What the take-over gives the chosen tool to (WkzUebernahme.h codes).
    int32_t Uebernehmen = 0;

    // Controls
    ClassListe *ListFarbe = nullptr; // colour, in use, lock; rows as ListWkz
    ClassListe *ListMenu = nullptr;  // the heading strip over both lists
    ClassListe *ListWkz = nullptr;   // row r is tool r
    QTimer *TimerListWkz = nullptr;  // keeps ListFarbe scrolled like ListWkz
    QGroupBox *GrpKor = nullptr;
    QLabel *Lab27 = nullptr;         // Lab(27), "mm"
    QLineEdit *TextWkzKor = nullptr;
    ClassCanvas *CButWkzKorEingabe = nullptr;
    ClassCanvas *CButWkzKorMachen = nullptr;
    ClassCanvas *CButReferenz = nullptr;
    ClassCanvas *CButWkzWechselPos = nullptr;
    ClassCanvas *CanvFarbTab = nullptr; // the colour picker, out of sight until a swatch is pressed
    ClassCanvas *CButUebernehmen = nullptr;
    QStackedWidget *PageWkz = nullptr;  // 0 tool data, 1 magazine
    std::array<ClassCanvas *, 2> CButWkzMenu{};

    std::unique_ptr<ClassStdButton> ButWkzKorMachen;
    std::unique_ptr<ClassStdButton> ButReferenz;
    std::unique_ptr<ClassStdButton> ButUebernehmen;
    std::unique_ptr<ClassStdButton> ButWkzKorEingabe;
    std::unique_ptr<ClassStdButton> ButWkzWechselPos;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButWkzMenu;

    // The main window calls it once after creating the panel.
    void HakenInstallieren();
    void Event_Opening();
    void SpracheEinstellen();

    // Makes tool nr the chosen tool (a number above the list's last takes the
    // last; -1 clears the choice), checks the magazine and shows the tool.
    void WkzAuswahl(int32_t nr);
    // Columns 1 to 3 of tool nr's row, and of every row.
    void WkzListeZeile(int32_t nr);
    void WkzListeAnzeigen();
    void SetIndexButWkzMenu(int32_t n);
    // The tools modified, and the project too when it uses the chosen tool.
    void Geaendert();
    void ButUebernehmenEnabled(bool an);

    // The tool panel's part of a tool's display.
    void WkzWerteAnzeigen(const WkzAnzeigeWerte &w);
    // The magazine column (4) from the tool changer's last check.
    void StatSpalteAnzeigen();
    // ListWkz's top visible row.
    int32_t ErsteZeile() const;

    // Handlers
    bool ListWkz_CellPressed(int32_t zeile, int32_t spalte);
    void ListWkz_DoublePressed();
    bool ListWkz_KeyDown(const QString &taste);
    void ListWkz_FocusLost();
    void TimerListWkz_Action();
    bool ListFarbe_PaintCellBackground(Grafik &g, int32_t zeile, int32_t spalte);
    bool ListFarbe_MouseDown(int32_t x, int32_t y);
    void ListFarbe_MouseUp(int32_t x, int32_t y);
    void CanvFarbTab_Paint(Grafik &g);
    void CanvFarbTab_MouseUp(int32_t x, int32_t y);
    bool CanvFarbTab_KeyDown(const QString &taste);
    void CanvFarbTab_FocusLost();
    bool TextWkzKor_KeyDown(const QString &taste);
    void TextWkzKor_FocusLost();
    void CButWkzKorEingabe_MouseUp();
    void CButWkzKorMachen_MouseUp();
    void CButReferenz_MouseUp();
    void CButWkzWechselPos_MouseUp();
    void CButUebernehmen_MouseUp();

    // The measuring menu of a machine with a magazine and its run; true when
    // nothing failed (a dismissed menu included).
    bool WW_WkzKor();
    // Measures tool nr, which is in the spindle, and stores its correction.
    bool WW_AutoKor(int32_t nr);

protected:
    bool eventFilter(QObject *objekt, QEvent *ereignis) override;

private:
    void FormBauen();
    void WkzUebernehmen();
    void FarbTabSchliessen();
    bool AlleMessen();

    int32_t mLetzteScrollZeile = -1;
};

// The correction an entry in TextWkzKor stores: the text read as millimetres
// (a leading sign changes the current value), plus the Z position the
// controller reported, at least 0. False when nothing is to be stored: the
// text is the one shown, holds no number, gives the current value, or a
// number out of range.
bool KorrekturAusEingabe(int32_t aktuell, const QString &text, int32_t posZ, int32_t &neu);

// The measuring menu of a machine with a magazine: the spindle's tool, the
// selected station's tool when it is another, and all tools (tag 0).
struct MenuEintrag;
std::vector<MenuEintrag> WkzKorMenu();

inline QPointer<Container_Werkz> ContWerkz;
