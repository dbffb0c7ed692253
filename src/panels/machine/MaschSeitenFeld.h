#pragma once
// What the number fields and custom buttons of the positions, spindle and
// magazine pages share: the configuration lock asked when the pointer enters,
// the focus colour, no context menu, and the events handed to the page.

#include <cstdint>
#include <functional>

#include <QString>

class ClassCanvas;
class ClassStdButton;
class QGroupBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QWidget;

// The controls of a machine page, placed by page coordinates inside their
// parent and named for the help (index -1: a single control). Labels have
// black text, fields a white background and black text, canvases take no focus.
void SeitenPlatz(QWidget *page, QWidget *c, int32_t x, int32_t y, int32_t w, int32_t h);
QGroupBox *SeitenGruppe(QWidget *page, QWidget *eltern, const char *name, int32_t i, const QString &text, int32_t x,
                        int32_t y, int32_t w, int32_t h);
QLabel *SeitenLabel(QWidget *page, QWidget *eltern, const char *name, int32_t i, const QString &text, int32_t x,
                    int32_t y, int32_t w, int32_t h, int32_t ausrichtung = 0x0001);
ClassCanvas *SeitenCanvas(QWidget *page, QWidget *eltern, const char *name, int32_t i, int32_t x, int32_t y,
                          int32_t w, int32_t h);

struct MaschFeldHandler
{
    std::function<void()> FocusLost;
    // True when the key was used and must not reach the field.
    std::function<bool(QKeyEvent *)> KeyDown;
    // Besides the shared behaviour; null: none.
    std::function<void()> FocusReceived;
    // The positions page asks the lock before it marks a field as being
    // edited; the spindle page marks it whatever the lock says.
    bool RiegelBeiFokus = true;
    // The state the page's own enabling gave the field (an enabled machine
    // locks some); null: always enabled.
    std::function<bool()> Frei = nullptr;
};

// Wires a number field: entering it with the pointer enables it only while the
// lock is open (a closed lock blinks), leaving returns it to the page's state,
// and the pointer never enables a field the page disabled; taking the
// focus with the lock open sets FokusAktiv and the focus colour; no context
// menu; focus loss and keys go to the handlers.
void MaschFeldVerbinden(QLineEdit *feld, MaschFeldHandler h);

// Wires a custom button guarded by the lock: entering shows the hover frame
// while the lock is open and disables the button while it is closed; leaving
// enables it (or, with merken, gives back the state it had before entering);
// a press drops the focus and takes the release, which runs the action.
void MaschKnopfVerbinden(ClassStdButton &knopf, std::function<void()> aktion, bool merken = false);
