// Thinning out close vertices and dividing long lines of a path.

#include "model/ClassPfad.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "model/tools/ClassWkz.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "toolpath/ListenZugriff.h"
#include "toolpath/PosGCodeStruct.h"

#include <cmath>

// Removes vertices closer than abstand to the one before, sparing those with AuflSperre 1. Nothing
// changes with fewer than three vertices, or with PfadTyp 1 and exactly three.
void ClassPfad::AufloesungReduzieren(int32_t abstand)
{
    auto vec = [&](int32_t i) -> ClassVector & { return Obj(CVec[static_cast<size_t>(i)]); };
    auto entfernen = [&](int32_t i) { CVec.erase(CVec.begin() + i); };
    auto gesperrt = [&](int32_t i) { return vec(i).AuflSperre == 1; };

    const int32_t n = LastVec();
    if (n < 2 || (PfadTyp == 1 && n <= 2))
        return;

    // Of a close pair at the end the last vertex stays.
    if (!gesperrt(n - 1) && AbstandPos(vec(n), vec(n - 1)) < abstand)
        entfernen(n - 1);

    int32_t i = 0;
    // LastVec is re-read on every round because erasing shortens the list. i advances only past a
    // kept vertex, so after an erase the next vertex is compared with the same i. For example,
    // abstand 100 and X 0, 50, 80, 300 remove 50 and then 80.
    while (i < LastVec()) {
        const int32_t j = i + 1;
        if (gesperrt(j) || AbstandPos(vec(i), vec(j)) >= abstand) {
            i = j;
        } else if (j < LastVec()) {
            entfernen(j);
        } else {
            // The last vertex closes a closed path and ends an open one: it stays,
            // and the vertex before it goes where it may.
            if (i > 0 && !gesperrt(i))
                entfernen(i);
            break;
        }
    }
}

// Splits each segment longer than Einst.MxL times 1000 into equal parts. Walking k downward means
// inserting after k leaves the indexes of the segments not yet visited unchanged.
void ClassPfad::LinienTeilen()
{
    if (Einst.MxL < 1)
        return;
    const int32_t l = MulWrap(Einst.MxL, 1000);
    bool geteilt = false;
    for (int32_t k = LastVec() - 1; k >= 0; --k) {
        const ClassVector a = Obj(CVec[static_cast<size_t>(k)]);
        const ClassVector b = Obj(CVec[static_cast<size_t>(k + 1)]);
        const int32_t d = AbstandPos(a, b);
        if (d <= l)
            continue;
        const int32_t n = ZuInt32(std::ceil(static_cast<double>(d) / l));
        const int32_t s = d / n;
        // Each new vertex goes in at k + 1, from j = n - 1 down to 1, so they end up ordered from
        // a to b. For example, d 2500 and l 1000 give n 3 and s 833, with vertices at 833/2500 and
        // 1666/2500 of the way.
        for (int32_t j = n - 1; j >= 1; --j) {
            const double f = static_cast<float>(static_cast<double>(j * s) / d);
            auto neu = NeuesElement<typename decltype(CVec)::value_type>();
            auto &v = Obj(neu);
            v.X = ZuInt32(a.X + (static_cast<double>(b.X) - a.X) * f);
            v.Y = ZuInt32(a.Y + (static_cast<double>(b.Y) - a.Y) * f);
            CVec.insert(CVec.begin() + k + 1, neu);
        }
        geteilt = true;
    }
    if (!geteilt)
        return;
    // The path's derived data, its tool track and the project's changed flag are updated only when
    // something was split.
    Init();
    BerechneFrsBahn();
    PrjGeaendert(true);
}
