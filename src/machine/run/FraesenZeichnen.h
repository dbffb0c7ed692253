#pragma once
// Drawing shared by the milling page's views.

#include <cstdint>
#include <memory>

class ClassMinMax;
class ClassWkz;

// What the chosen job leaves out.
inline constexpr uint32_t FarbeAusgelassen = 0xAAAAAA;

// A tool's display colour; black without a tool.
uint32_t WkzFarbe(const std::shared_ptr<ClassWkz> &wkz);

// A view's window over (0, 0) to (x, y) with 5 % of each size, truncated, as
// the margin on both sides.
void FensterMitRand(ClassMinMax &fenster, int32_t x, int32_t y);
