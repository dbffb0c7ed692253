// The depth passes of a path.

#include "model/ClassPfad.h"

#include "common/Zahl.h"
#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "model/tools/ClassWkz.h"
#include "toolpath/PosGCodeStruct.h"

#include <cmath>

// Fills AbstechTiefen with one depth per pass: the rapid depth, then equal steps no larger than
// abstechen across what is left above the finishing allowance, then the finishing depth and the
// final depth.
void ClassPfad::AbstechTabBerechnen()
{
    const int32_t eil = WkzEilTiefe;
    const int32_t tiefe = WkzTiefe();
    const int32_t abstechen = WkzAbstechen();
    const int32_t schlichtZ = WkzSchlichtZ();

    AbstechTiefen.clear();
    AbstechTiefen.push_back(eil);
    // For example, eil 1000, tiefe 10000, schlichtZ 500 and abstechen 3000 give e 8500, n 3 and s
    // 2833, so the depths are 1000, 3833, 6666, 9500 and 10000.
    int32_t e = SubWrap(tiefe, eil);
    if (schlichtZ > 0)
        e = SubWrap(e, schlichtZ);
    // When abstechen is 0 or the rest fits in one step, no intermediate depths are added; n is
    // clamped to at least 1 for the case where the division comes out negative.
    if (abstechen != 0 && e > abstechen) {
        int32_t n = ZuInt32(std::ceil(static_cast<double>(e) / abstechen));
        if (n < 1)
            n = 1;
        const int32_t s = RundeInt32(static_cast<double>(e) / n);
        for (int32_t i = 1; i <= n - 1; ++i)
            AbstechTiefen.push_back(AddWrap(eil, MulWrap(s, i)));
    }
    if (schlichtZ > 0)
        AbstechTiefen.push_back(SubWrap(tiefe, schlichtZ));
    AbstechTiefen.push_back(tiefe);
}
