#include "toolpath/EckPunkt.h"

#include "common/Arithmetik.h"
#include "model/ClassVector.h"

int32_t EckAbstand(int32_t r, float h)
{
    return EckAbstand(r, h, EckAbstandMaxRadien);
}

PosStruct EckPunkt(const ClassVector &vorher, const ClassVector &nachher, const ClassVector &ecke,
                   int32_t r, int32_t seite)
{
    return EckVersatzPos(WinkelPos(vorher, ecke), WinkelPos(nachher, ecke), {ecke.X, ecke.Y}, r, seite,
                         EckAbstandMaxRadien);
}
