#pragma once
// The text lists the machine pages and the jog panel show, filled in the
// current language by the machine panel's captions (the step widths once, when
// it opens). Readers take the list from its global each time they show it.

#include <QStringList>

#include <array>
#include <cstdint>

inline QStringList TxtEingPolaritaet(3);    // input setting 0 normal, 1 inverted, 2 not present
inline QStringList TxtAchseXY(2);           // saw axis 0 X, 1 Y
inline QStringList TxtRichtung(2);          // saw direction 0 minus, 1 plus
inline QStringList TxtGeschwindigkeiten(4); // jog speed 0..3
inline QStringList TxtSchrittweiten;        // jog step 0..5 in millimetres
inline QStringList TxtPulsInvert(2);        // step pulses 0 positive, 1 negative (inputs and outputs page)

// The level cells of the input lists: 0 light grey, 1 light green; 2 is free.
inline constexpr std::array<uint32_t, 3> EingFarben{0xC0C0C0, 0x80FF80, 0xF0F0F0};

// The first four lists in the current language, each a new list.
void MaschTexteSetzen();
// The six step widths, the same in both languages.
void SchrittweitenSetzen();
