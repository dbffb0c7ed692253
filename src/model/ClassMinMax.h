#pragma once
// Axis-parallel extent box with inclusive bounds. A new box is the point (0, 0);
// Init makes it empty, so the first point added becomes the whole box.

#include "model/PosStruct.h"

#include <cstdint>

class ClassVector;

class ClassMinMax
{
public:
    int32_t Links = 0;
    int32_t Rechts = 0;
    int32_t Unten = 0;
    int32_t Oben = 0;

    // Sums and differences of bounds wrap in 32 bits (an empty box is 1 wide).
    int32_t Breite() const;
    int32_t Hoehe() const;
    int32_t MitteX() const;
    int32_t MitteY() const;
    void Verschieben(int32_t dx, int32_t dy);
    void DimErweitern(const ClassMinMax &andere);
    void Init();
    // A dashed frame in the current drawing view; kind 0 grey, 1 red, 2 blue, any
    // other kind in the colour and dash that Gr has. Gr's state is restored.
    void ZeichneRahmen(int32_t art) const;
    void DimErweiternPos(const PosStruct &p);
    void DimErweiternVec(const ClassVector &v);
    // True when the other box lies inside this one, equal bounds included.
    bool DimPasstRein(const ClassMinMax &andere) const;
    void CopyTo(ClassMinMax &ziel) const;
    void DimErweiternXY(int32_t x, int32_t y);

    bool operator==(const ClassMinMax &) const = default;
};
