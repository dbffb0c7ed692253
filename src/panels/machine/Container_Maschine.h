#pragma once
// The machine page: owns the one serial port to the controller and hands its
// data to the driver, reports port errors, runs the 100 ms machine ticker,
// homes, enables and disables the machine, guards the six machine pages with
// the configuration lock and switches between them. One class over several
// files: Container_Maschine.cpp (form, opening, captions, hooks),
// MaschineSeriell.cpp (port and ticker), MaschineFreigabe.cpp (homing,
// enable, page menu), MaschineRiegel.cpp (the lock).

#include "common/ControlName.h"
#include "platform/KoopThread.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>

class ClassCanvas;
class ClassStdButton;
class ClassStdIcon;
class QGroupBox;
class QLabel;
class QStackedWidget;
class SerialLink;
class SerialLinkQt;

// What enabling or disabling applies: E the global Freigabe, R the panel's
// ready flag (enabled, homed and connected at that moment).
struct FreigabeZustand
{
    bool E = false;
    bool R = false;
};
FreigabeZustand FreigabeBerechnen(int32_t wert, bool maschFreigabe);

class Container_Maschine : public QWidget
{
    Q_OBJECT
public:
    explicit Container_Maschine(QWidget *parent = nullptr);
    ~Container_Maschine() override;

    // Creates the machine pages, publishes the port, closes the lock; the main
    // window calls it once after embedding the panel.
    void Event_Opening();
    void SpracheEinstellen();
    // Installs what the driver, the main menu and the machine display call of
    // this panel. The main window calls it once after creating the panel.
    void HakenInstallieren();

    // Controls
    SerialLink *SerialConn() const;
    QStackedWidget *PageMasch() const { return mPageMasch; }
    // The page panel's page n (0..5), into which page n's panel is embedded.
    QWidget *PageMaschSeite(int32_t n) const { return SetGlied(mSeiten, n); }
    ClassCanvas *CanvTeachPlatzHalter() const { return mCanvTeachPlatzHalter; }
    QGroupBox *GrpHand() const { return mGrpHand; }
    QLabel *LabRefStatus(int32_t i) const { return SetGlied(mLabRefStatus, i); }
    QLabel *LabHandPos(int32_t i) const { return SetGlied(mLabHandPos, i); }
    ClassCanvas *CButRefFahren(int32_t i) const { return SetGlied(mCButRefFahren, i); }
    ClassCanvas *CButFreigabe(int32_t i) const { return SetGlied(mCButFreigabe, i); }
    ClassCanvas *CButMaschMenu(int32_t i) const { return SetGlied(mCButMaschMenu, i); }
    ClassCanvas *CIcoRiegel() const { return mCIcoRiegel; }
    ClassCanvas *CInfoMasch() const { return mCInfoMasch; }

    // The custom buttons; ButRefFahren has no member 3.
    std::array<std::unique_ptr<ClassStdButton>, 5> ButRefFahren;
    std::array<std::unique_ptr<ClassStdButton>, 2> ButFreigabe;
    std::array<std::unique_ptr<ClassStdButton>, 6> ButMaschMenu;
    std::unique_ptr<ClassStdButton> InfoMasch;
    std::unique_ptr<ClassStdIcon> IcoRiegel;

    // Scratch value of the machine pages while the pointer is over one of their buttons.
    bool RiegelButEna = false;
    // Enabled, homed and connected when the enable state was last applied.
    bool Bereit = false;
    // Input level word that ClassMaschine::EingPegel tests.
    int32_t EingBits = 0;

    // Port and ticker (MaschineSeriell.cpp)
    void SerialConn_DataReceived();
    void SerialConn_Error(int32_t nummer, const QString &text);
    void TimerMaschTicker_Action();
    // The ticker: on while the tool or machine page shows with the controller
    // connected. It also ticks inside the waits, so Escape ends a homing.
    void TickerEin(bool an);
    bool TickerAktiv() const;
    // A new 100 ms period from now (the driver sends a position).
    void TickerNeustart();

    // Homing, enable and page menu (MaschineFreigabe.cpp)
    void SetIndexButFreigabe(int32_t wert);
    int32_t IndexButMaschMenu() const;
    void SetIndexButMaschMenu(int32_t seite);
    void CButRefFahren_MouseUp(int32_t i);
    void CButFreigabe_MouseUp(int32_t i);
    void CButMaschMenu_MouseUp(int32_t i);

    // Configuration lock (MaschineRiegel.cpp)
    // True when the machine pages may be edited: until the start-up data are
    // loaded, and while the lock is open. A closed lock blinks its icon.
    bool RiegelEingabe();
    void SetRiegelEingabe(bool offen);
    bool RiegelOffen() const { return mRiegelEingabe; }
    void CIcoRiegel_MouseUp();
    KoopThread ThreadRiegel{5};
    void ThreadRiegel_Run();
    void ThreadRiegel_UserInterfaceUpdate(const std::vector<Dict> &updates);

protected:
    void keyPressEvent(QKeyEvent *e) override;

private:
    void FreigabeAnwenden(bool e, bool r);
    void AusgaengeAus();

    std::shared_ptr<SerialLinkQt> mSerialConn;
    QStackedWidget *mPageMasch = nullptr;
    std::array<QWidget *, 6> mSeiten{};
    ClassCanvas *mCanvTeachPlatzHalter = nullptr;
    QGroupBox *mGrpHand = nullptr;
    std::array<QLabel *, 3> mLabRefStatus{};
    std::array<QLabel *, 6> mLabHandPos{};
    std::array<ClassCanvas *, 5> mCButRefFahren{};
    std::array<ClassCanvas *, 2> mCButFreigabe{};
    std::array<ClassCanvas *, 6> mCButMaschMenu{};
    ClassCanvas *mCIcoRiegel = nullptr;
    ClassCanvas *mCInfoMasch = nullptr;

    KoopThread mTicker{5};

    bool mRiegelEingabe = false;
    int32_t mBlinkSchritt = 0;
};

inline QPointer<Container_Maschine> ContMaschine;

// The lock as the machine pages ask it; without the machine panel nothing is locked.
bool MaschRiegelEingabe();
// Wires a machine page's menu button: the pointer over it greys it while the
// lock is closed (and blinks the lock), a press drops the keyboard focus, and
// the release runs the action. frei, when given, is the state the page's
// enabling gave the button: leaving it returns there, never beyond.
void RiegelKnopfVerbinden(ClassStdButton &knopf, std::function<void()> aktion,
                          std::function<bool()> frei = nullptr);
