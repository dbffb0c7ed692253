#pragma once
// One move list: machine moves in project coordinates, filled when the milling
// paths are turned into moves and sent one entry at a time while a job runs.
// Codes: 0 feed, 1 rapid, 2 laser off (">A"), 3 laser on (">E").

#include "toolpath/PosGCodeStruct.h"

#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

class ClassNutzen;

// The copy being milled; set by the milling run. Without it (or without a
// project) no entry with X and Y is sent, since its place on the machine is unknown.
inline std::shared_ptr<ClassNutzen> FrsNutzen;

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
    // Project X, Y of e to machine X, Y: the copy's turn and place, then the
    // material's place. False (e unchanged) without a copy or a project.
    bool PosPrjToMasch(PosGCodeStruct &e) const;
    int32_t LastFrsDat() const { return static_cast<int32_t>(FrsDat.size()) - 1; }
    QStringList DebZeilen() const;
    void DebAnzeigen() const;
};

// The list being filled or sent at the moment.
inline std::shared_ptr<ClassFrsCode> FrsCode;
