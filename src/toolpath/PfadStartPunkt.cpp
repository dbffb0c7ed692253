// Snapping to the nearest vertex and moving the start point of a path.

#include "model/ClassPfad.h"

#include "common/Arithmetik.h"
#include "drawing/ClassZeich.h"
#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "model/tools/ClassWkz.h"
#include "toolpath/ListenZugriff.h"
#include "toolpath/PosGCodeStruct.h"

void ClassPfad::FangeNaechsterVec(int32_t x, int32_t y)
{
    if (!AktZeich)
        return;
    const ClassMinMax &f = AktZeich->CDimFenster;
    int32_t best = -1;
    int32_t kleinster = 2147483647;
    for (int32_t i = 0; i <= LastVec(); ++i) {
        const auto &v = Obj(CVec[static_cast<size_t>(i)]);
        if (v.X < f.Links || v.X > f.Rechts || v.Y < f.Unten || v.Y > f.Oben)
            continue;
        const int32_t d = Abstand(x, y, v.X, v.Y);
        if (d < kleinster) {
            kleinster = d;
            best = i;
        }
    }
    AktZeich->VecNr = best;
}

void ClassPfad::StartPosVerschieben(int32_t k)
{
    const int32_t n = LastVec();
    if (k < 0 || k > n)
        return;
    if (k == n) {
        DrehePfad();
        return;
    }
    if (k == 0) {
        if (PfadTyp == 0)
            DrehePfad();
        else
            Init();
        return;
    }
    // Vk .. Vn, V1 .. V(k-1), copy of Vk: the old V0 is dropped, on a closed
    // path Vn stands in its place.
    auto kopie = NeuesElement<typename decltype(CVec)::value_type>();
    Obj(CVec[static_cast<size_t>(k)]).CopyTo(Obj(kopie));
    decltype(CVec) neu;
    neu.reserve(CVec.size());
    for (int32_t i = k; i <= n; ++i)
        neu.push_back(CVec[static_cast<size_t>(i)]);
    for (int32_t i = 1; i < k; ++i)
        neu.push_back(CVec[static_cast<size_t>(i)]);
    neu.push_back(kopie);
    CVec = std::move(neu);
    Obj(CVec[0]).Perfor = 0;
    Init();
}
