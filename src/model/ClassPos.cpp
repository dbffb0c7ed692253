/*
 * Computes the distance and the direction from this point to another through the shared arithmetic
 * helpers.
 */
#include "model/ClassPos.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"

int32_t ClassPos::Abstand(const ClassPos &anderer) const
{
    return ::Abstand(X, Y, anderer.X, anderer.Y);
}

int32_t ClassPos::Winkel(const ClassPos &anderer) const
{
    // The differences are taken in 64 bits, so coordinates at opposite ends of the int32 range do
    // not overflow.
    return ZuInt32(::Winkel(int64_t{anderer.X} - X, int64_t{anderer.Y} - Y));
}
