#pragma once
// Drawing shared by the milling page's views.

#include <cstdint>
#include <memory>

class ClassWkz;

// What the chosen job leaves out.
inline constexpr uint32_t FarbeAusgelassen = 0xAAAAAA;

// A tool's display colour; black without a tool.
uint32_t WkzFarbe(const std::shared_ptr<ClassWkz> &wkz);
