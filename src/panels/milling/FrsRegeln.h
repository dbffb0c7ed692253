#pragma once
// The decisions of the milling set-up and run panels, free of widgets: which
// mode buttons may be pressed, where a typed material position lands, which
// start stage a path shows, how a press and drag over the tool-range list
// moves the range, and the lines of the feed and speed displays.

#include "machine/run/AuswahlStruct.h"

#include <QString>

#include <array>
#include <cstdint>
#include <optional>

class ClassPrj;

// The milling menu's enable rule for a written value v.
struct FrsMenuFreigabe
{
    bool Referenz = false; // ButFrsMenu(0)
    bool Modi = false;     // ButFrsMenu(1..5) and ButZurPosition
};
FrsMenuFreigabe FrsMenuFreigabeBerechnen(bool fehlerButton, bool simulation, bool maschFreigabe, bool v);

// The material position that an accepted entry v of a position field stores:
// v - z (z 0 for a material field, the zero point's offset for a zero-point
// field), held in 0 .. travel - sheet. Computed in 64 bits, so the no-value
// marker of an entry that is no number gives 0, as a value below 0 does.
int32_t MatPosBegrenzen(int32_t v, int32_t z, int32_t verfahrWeg, int32_t gesMat);

// The start-stage buttons for a chosen path: which are enabled and which is
// chosen (-1: none; the group keeps its previous choice).
struct StufenWahl
{
    std::array<bool, 3> Enabled{};
    int32_t Gewaehlt = -1;
};
StufenWahl StufeWaehlen(int32_t abAbschnitt, bool taschePositionen, bool schruppPositionen);

// A fresh selection of a milling mode: first copy, every tool range, pocket
// stage, and the first path or, when the project starts with a text stroke or
// has no path, the first text. Indexes that do not exist are -1.
AuswahlStruct AuswahlNeu(const ClassPrj *prj, int32_t lastBereich);

// Press and drag over the tool-range list. Rows outside the list are held
// to 0 .. last; a press over no row is not taken.
struct BereichZug
{
    int32_t Von = 0;   // anchor (AuswVon)
    int32_t Bis = 0;   // moving end (AuswBis)
    int32_t Letzt = 0; // row handled last (AuswLetzt)
};
// False when the press is not taken (no row under it).
bool BereichDruecken(BereichZug &z, int32_t zeile, int32_t last);
// False when the drag stays on the row handled last (nothing to redraw).
bool BereichZiehen(BereichZug &z, int32_t zeile, int32_t last);
// The ordered range into the selection.
void BereichOrdnen(const BereichZug &z, AuswahlStruct &a);
// A selection's range names existing tool ranges in order.
bool BereichGueltig(const AuswahlStruct &a, int32_t last);

// "n von m" / "n from m": a 0-based index shown from 1, the last index as a count.
QString NrVon(int32_t idx, int32_t lastIdx);

// The run progress panel's feed lines (LabVorsch) and speed lines (LabFrsDrehz),
// one label line each.
QString VorschubZeilen(int32_t vorschXY, int32_t vorschZ, int32_t vorschubProz);
QString DrehzahlZeilen(int32_t upm, int32_t proz);

// The zero-point move question: "X 12.34   Y 5.00" below the question line.
QString NullpFrage(int32_t x, int32_t y);

// Ending a tool-length entry: the correction to store, or nothing when the
// entry changes nothing. n is the typed value (ZahlEingabe), z the machine Z.
std::optional<int32_t> WkzKorEingabe(int32_t n, int32_t z, int32_t korrektur);
