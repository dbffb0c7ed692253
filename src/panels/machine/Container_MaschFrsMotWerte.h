#pragma once
// The rules of the spindle, laser and saw page without its widgets: the
// ranges of the typed motor values, the marks of the start modes with the
// start-jumper check, and what the input list shows.

#include <QString>

#include <array>
#include <cstdint>

class ClassMotor;

// Maximum speed: the typed whole number within 100..100000; a maximum below the
// minimum lowers the minimum.
void DrehzMaxSetzen(ClassMotor &m, int32_t getippt);
// Minimum speed: within 0..the maximum.
void DrehzMinSetzen(ClassMotor &m, int32_t getippt);
// The offset to the spindle, -2 to +2 mm.
int32_t OffsetBegrenzt(int32_t v);

// A focal-point entry: stored when it differs from the stored value (compared
// before the limit), within 10..500 thousandths.
struct LaserEingabe
{
    bool Speichern = false;
    int32_t Wert = 0;
};
LaserEingabe LaserPunktWerten(int32_t gespeichert, int32_t getippt);

// The marks of the milling start mode v: the buttons' backgrounds and the
// jumper labels' text colours. While connected, a jumper that does not fit the
// mode (modes 0 and 1 need D, reported 1; mode 2 needs E, reported 0) shows the
// chosen button orange and its label red. A stored mode outside 0..2 marks nothing.
struct StartFrsMarken
{
    std::array<uint32_t, 3> Knopf{};
    std::array<uint32_t, 3> Jumper{};
};
StartFrsMarken StartFrsMarkenBerechnen(int32_t v, bool verbunden, int32_t externStart);
std::array<uint32_t, 2> StartLasMarken(int32_t v);

// The function cell of the spindle-running input: the wiring's text, "-" for a
// stored value without one.
QString EingFunktionText(int32_t fkt);
// The lamp colour of an input state; a state outside the colour table shows as free.
uint32_t EingLampenFarbe(int32_t zustand);
