#pragma once
// Shared data of the move-list generation of a path (ClassPfad's "Move lists").

#include <array>
#include <cstdint>

// Ramp length per um of plunge depth for each plunge setting of a tool.
inline constexpr std::array<double, 4> EintFakt{0.0, 0.466, 1.0, 2.15};

// Set when move lists were computed (the guitar-neck generator reads it).
inline bool FrsBahnRechnen = false;
