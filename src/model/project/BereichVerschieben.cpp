/*
 * Swaps two adjacent tool runs in the path list by rotating their combined span. Before that, it
 * checks that the runs are contiguous and lie inside the list.
 */
#include "model/project/BereichVerschieben.h"

#include "model/project/ClassWkzBereich.h"

#include <algorithm>

int32_t BereichVerschieben(std::vector<std::shared_ptr<ClassPfad>> &pfade,
                           const std::vector<std::shared_ptr<ClassWkzBereich>> &bereiche, int32_t s, bool auf)
{
    const int32_t letzter = static_cast<int32_t>(bereiche.size()) - 1;
    // a is the earlier of the two runs that swap; moving run 3 up swaps runs 2 and 3.
    const int32_t a = auf ? s - 1 : s;
    if (a < 0 || a + 1 > letzter)
        return -1;
    const auto &ba = bereiche[static_cast<size_t>(a)];
    const auto &bb = bereiche[static_cast<size_t>(a + 1)];
    const int32_t n = static_cast<int32_t>(pfade.size());
    if (!ba || !bb || ba->Von < 0 || ba->Von > ba->Bis || ba->Bis + 1 != bb->Von || bb->Bis < bb->Von ||
        bb->Bis >= n)
        return -1;
    // For example, runs 0..2 and 3..4 become paths 3, 4, 0, 1, 2.
    std::rotate(pfade.begin() + ba->Von, pfade.begin() + bb->Von, pfade.begin() + bb->Bis + 1);
    return auf ? s - 1 : s + 1;
}
