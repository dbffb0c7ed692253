#pragma once
// One physical key watched by polling rather than by key events: each poll
// turns its state into a press or release edge. The teach-in panel polls a
// table of these from its keyboard timer.

#include <QString>
#include <cstdint>

class ClassKey
{
public:
    // code: key code of the keyboard state (platform/Tastatur.h).
    ClassKey(int32_t code, const QString &name, const QString &nameShift);

    // Polls the key once: 1 just pressed (Shift latched from shiftDown),
    // 2 held, -1 just released, 0 up. A press that began and ended between
    // two polls gives 1, and -1 at the next poll.
    int32_t Check(bool shiftDown);
    // The command of the current press: NameShift when Shift was down as the
    // key went down, else the plain name.
    QString Name() const;
    // Presses made until now give no edge at the next poll.
    void DrueckeVergessen();

    int32_t Nr = 0;
    bool Press = false;
    QString NameShift;
    bool Shift = false;

private:
    QString mName;
    uint32_t mDruecke = 0; // TastenDruecke at the last poll
};
