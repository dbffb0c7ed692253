#pragma once
// Moving a tool run one place among the runs of the milling order.

#include <cstdint>
#include <memory>
#include <vector>

class ClassPfad;
class ClassWkzBereich;

// Run s goes one place earlier (auf) or later: the earlier of the two
// neighbouring runs is put behind the later one, and both keep their inner
// order. Returns the row of the moved run afterwards, -1 when nothing moved
// (no such neighbour, or runs that do not fit the path list).
int32_t BereichVerschieben(std::vector<std::shared_ptr<ClassPfad>> &pfade,
                           const std::vector<std::shared_ptr<ClassWkzBereich>> &bereiche, int32_t s, bool auf);
