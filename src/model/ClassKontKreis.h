#pragma once
// A full circle that the milling path draws (the tool circle of a point path, plunge marks).

#include <cstdint>

class ClassKontKreis
{
public:
    int32_t Rad = 0;
    int32_t X = 0;
    int32_t Y = 0;

    // The outline in Gr's colour.
    void Anzeigen() const;
};
