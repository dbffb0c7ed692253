#pragma once
// One move list: machine moves in project coordinates, filled when the milling
// paths are turned into moves and sent one entry at a time while a job runs.
// Codes: 0 feed, 1 rapid, 2 laser off (">A"), 3 laser on (">E").

#include "toolpath/PosGCodeStruct.h"

#include <QStringList>

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

// Where the copy being milled lies on the machine: its rotation in quarter
// turns, its place on the sheet, the offsets that bring a rotated copy back
// into the first quadrant, and where the material sheet lies.
struct FrsPlatzStruct
{
    int32_t Dreh = 0;
    int32_t XP = 0;
    int32_t YP = 0;
    std::array<int32_t, 4> DrehOffsetX{};
    std::array<int32_t, 4> DrehOffsetY{};
    std::array<int32_t, 2> MatPos{};
};

// Installed by the milling run: the placement of the copy it mills now. Without
// it no entry with X and Y is sent, since its place on the machine is unknown.
inline std::function<std::optional<FrsPlatzStruct>()> FrsPlatz;

class ClassFrsCode
{
public:
    ClassFrsCode() { Init(); }

    std::vector<PosGCodeStruct> FrsDat;
    int32_t PosIdx = 0;
    PosGCodeStruct LetztPos;

    // 1 sent, 0 nothing left, -1 refused (early start, no placement, driver).
    int32_t DrvPos();
    void Init();
    void SetPos(int32_t x, int32_t y, int32_t z, int32_t code);
    // Project X, Y of e to machine X, Y; false (e unchanged) without a valid placement.
    static bool PosPrjToMasch(PosGCodeStruct &e, const FrsPlatzStruct &platz);
    bool PosPrjToMasch(PosGCodeStruct &e) const;
    int32_t LastFrsDat() const { return static_cast<int32_t>(FrsDat.size()) - 1; }
    QStringList DebZeilen() const;
    void DebAnzeigen() const;
};

// The list being filled or sent at the moment.
inline std::shared_ptr<ClassFrsCode> FrsCode;
