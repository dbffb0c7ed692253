#include "toolpath/EckPunkt.h"

#include "common/Arithmetik.h"

int32_t EckAbstand(int32_t r, float h)
{
    return EckAbstand(r, h, EckAbstandMaxRadien);
}
