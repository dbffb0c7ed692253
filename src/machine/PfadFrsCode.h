#pragma once
// Shared data of the move-list generation of a path (ClassPfad's "Move lists").

#include <array>
#include <cstdint>
#include <functional>

// Ramp length per um of plunge depth for each plunge setting of a tool.
inline constexpr std::array<double, 4> EintFakt{0.0, 0.466, 1.0, 2.15};

// Set when move lists were computed (the guitar-neck generator reads it).
inline bool FrsBahnRechnen = false;

// The project's perforation settings: the width choice (for the tool's tab
// length) and the tab depth. Set by the project model; without it contours
// are built without perforation tabs.
struct PrjPerforStruct
{
    int32_t Breite = 0;
    int32_t Tiefe = 0;
};
inline std::function<PrjPerforStruct()> PrjPerfor;
