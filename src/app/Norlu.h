#pragma once
// The main window: the page panel that holds every page of the program, the
// main menu bar above it and the status bar below it (back, error, cursor
// position, path browser, machine button, progress bar, version). It starts
// the program in one fixed order, saves on a timer and on Ctrl+S, and ends
// the program in order when it closes.

#include <QPointer>
#include <QRect>
#include <QStringList>
#include <QWidget>

#include <array>
#include <cstdint>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class ClassZeich;
struct EinstStruct;
struct PrjAnzeigeWerte;
class Grafik;
class QLabel;
class QPushButton;
class QStackedWidget;
class QTimer;

// How the program was started; the tests give their own.
struct NorluStart
{
    QString ProgOrdner;   // the folder of the executable
    QString Kommandozeile; // the whole command line, arguments in double quotes
};

class Norlu : public QWidget
{
    Q_OBJECT
public:
    Norlu();
    ~Norlu() override;

    // The start-up sequence (NorluStart.cpp): from the version label to the
    // file page, without returning to the event loop.
    void Event_Opening(const NorluStart &start);
    void InitContClassCol();
    void DatenInit();
    void MaschErmitteln();

    // Controls
    QStackedWidget *PageMenu() const { return mPageMenu; }
    ClassCanvas *CanvStatusLeiste() const { return mCanvStatusLeiste; }
    QLabel *LabVersion() const { return mLabVersion; }
    QPushButton *BLabPos(int32_t i) const;
    ClassCanvas *CanvBalken() const { return mCanvBalken; }
    ClassCanvas *CanvPfadNr() const { return mCanvPfadNr; }
    QLabel *LabPfadNr() const { return mLabPfadNr; }
    ClassCanvas *CButPfadBlaettern(int32_t i) const;
    ClassCanvas *CButZurueck() const { return mCButZurueck; }
    ClassCanvas *CButFehler() const { return mCButFehler; }
    ClassCanvas *CButMaschOk() const { return mCButMaschOk; }
    QTimer *TimerAutoSave() const { return mTimerAutoSave; }

    // Properties
    int32_t LetztMenu = 0;
    int32_t mBalkenValue = 0;
    int32_t mBalkenMaxWert = 0;
    std::unique_ptr<ClassStdButton> ButZurueck;
    std::unique_ptr<ClassStdButton> ButMaschOk;
    std::unique_ptr<ClassStdButton> ButFehler;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButPfadBlaettern;

    // Progress bar: a new range (-1 hides the bar) and the value, repainted at once.
    void BalkenInit(int32_t maximum);
    void BalkenValue(int32_t wert);
    void SpracheEinstellen();

    // Status-bar handlers (NorluStatus.cpp).
    void PageMenu_PanelChanged();
    void CButPfadBlaettern_MouseUp(int32_t index);
    void CButZurueck_MouseUp();
    void CButFehler_MouseUp();
    void CButMaschOk_MouseUp();
    // The path browser's number label and buttons for path nr: black with the
    // buttons live for the current path, red with both off for a preview.
    void PfadNrAnzeigen(int32_t nr, bool zeigen);
    // Both browse buttons off (every page but the edit page).
    void PfadBlaetternSperren();
    // Goes to the page, group and path of an error-list entry's codes.
    void FehlerNavigieren(const QString &codes);

    // Closing, autosave and keys (NorluEnde.cpp).
    void Event_Closing();
    void TimerAutoSave_Action();
    bool Event_KeyDown(int taste, Qt::KeyboardModifiers mods);

protected:
    void resizeEvent(QResizeEvent *e) override;
    void moveEvent(QMoveEvent *e) override;
    void changeEvent(QEvent *e) override;
    void closeEvent(QCloseEvent *e) override;
    void keyPressEvent(QKeyEvent *e) override;

private:
    void FormErzeugen();
    void Anordnen();
    void HakenInstallieren();
    void PanelsZentrieren();
    void PanelsAnpassen();
    QWidget *Seite(int32_t n) const;
    void CanvStatusLeiste_Paint(Grafik &g);
    void CanvBalken_Paint(Grafik &g);
    void KommandozeileLesen(const QString &zeile);
    void Event_Resized();
    void Event_Moved();
    void Event_Minimized();
    void Event_Maximized();
    void Event_Restored();

    QStackedWidget *mPageMenu = nullptr;
    ClassCanvas *mCanvStatusLeiste = nullptr;
    QLabel *mLabVersion = nullptr;
    std::array<QPushButton *, 2> mBLabPos{};
    ClassCanvas *mCanvBalken = nullptr;
    ClassCanvas *mCanvPfadNr = nullptr;
    QLabel *mLabPfadNr = nullptr;
    std::array<ClassCanvas *, 2> mCButPfadBlaettern{};
    ClassCanvas *mCButZurueck = nullptr;
    ClassCanvas *mCButFehler = nullptr;
    ClassCanvas *mCButMaschOk = nullptr;
    QTimer *mTimerAutoSave = nullptr;
    std::array<std::unique_ptr<ClassZeich>, 10> mZeich; // the views; [0] the first current one
    bool mGeschlossen = false;
};

inline QPointer<Norlu> HauptFenster;

// The progress bar's ratio and text: value / maximum, the text the rounded
// percentage (at most 100) and "%"; a maximum of 0 or less gives 0 and "0%".
float BalkenAnteil(int32_t wert, int32_t maximum);
QString BalkenProzent(int32_t wert, int32_t maximum);

// What the project shows on the panels, each part to its panel present.
void PrjWerteAnzeigen(const PrjAnzeigeWerte &w);

// The version of this program, shown in the version label and kept in "Version.dat".
inline constexpr int32_t VersionMajor = 5;
inline constexpr int32_t VersionMinor = 1;
inline constexpr int32_t VersionBug = 19;
// "V 5.1.19 " and this build's platform word.
QString VersionText();

// The window's place from the settings: minimised or maximised by Einst.Win,
// otherwise Einst's bounds, width and height held between the minimum and
// 4000 x 2500. With exactly one screen, a window whose stored corner lies off
// it (left beyond its width less 50, top beyond its height less 300) goes back
// to 50, 50 at its minimum size, normal, and Einst is corrected; true then.
struct FensterPlatz
{
    int32_t Zustand = 0; // 0 normal, 1 minimised, 2 maximised
    QRect Rechteck;      // normal bounds
    bool Korrigiert = false;
};
FensterPlatz FensterPlatzieren(EinstStruct &einst, int32_t bildschirme, QSize bildschirm, QSize minimum);

// The project path of a command line (the text behind "VonNorlu" when it has
// that marker): the second quoted argument, split into folder (ending in a
// separator) and file name. False when there is none.
bool KommandozeilenProjekt(const QString &zeile, QString &ordner, QString &name);
