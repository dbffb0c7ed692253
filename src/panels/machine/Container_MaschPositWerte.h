#pragma once
// The rules of the positions page without its widgets: which machine value a
// number field edits, the limit a typed value is brought into, and the texts
// and stores of the four teach pairs.

#include <QString>

#include <array>
#include <cstdint>

class ClassMaschine;

// The number fields of the positions page; the index of an array field is its axis.
enum class PositFeld
{
    WkzRueckzug,      // TextWkzRueckzug
    WkzWechsPos,      // TextWkzWechsPos 0 X, 1 Y
    KorVorsch,        // TextKorVorsch
    KorPos,           // TextKorPos 0 X, 1 Y, 2 Z
    WkzKorEinstHoehe, // TextWkzKorEinstHoehe
    ParkPos,          // TextParkPos 0 X, 1 Y
};

// The stored value a field shows.
int32_t PositGespeichert(const ClassMaschine &m, PositFeld f, int32_t i);
// The typed value v brought into the field's limit, from the machine's values now.
int32_t PositGrenze(const ClassMaschine &m, PositFeld f, int32_t i, int32_t v);

// What leaving a field stores: nothing when the entry equals the stored value
// or lies beyond the number range (ZahlEingabe's no-value marker), else the
// limited value.
struct PositEingabe
{
    bool Speichern = false;
    int32_t Wert = 0;
};
PositEingabe PositEingabeWerten(const ClassMaschine &m, PositFeld f, int32_t i, int32_t getippt);
void PositSpeichern(ClassMaschine &m, PositFeld f, int32_t i, int32_t wert);

// The teach pairs: 0 tool change position, 1 measuring Z, 2 measuring X/Y, 3 park position.
inline constexpr int32_t PaarWkzWechPos = 0;
inline constexpr int32_t PaarKorPosZ = 1;
inline constexpr int32_t PaarKorPosXY = 2;
inline constexpr int32_t PaarParkPos = 3;

// The yes/no question of member i (0 take over, 1 move to) in the current language.
struct PositFrage
{
    QString Text;
    QString Titel;
};
PositFrage PositFrageText(int32_t paar, int32_t i);
// Takes the machine position pos over into the pair's stored position, unlimited.
void PositUebernehmen(ClassMaschine &m, int32_t paar, const std::array<int32_t, 3> &pos);
