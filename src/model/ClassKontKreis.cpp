/*
 * Draws the circle through AktZeich, and nothing when no drawing view is set.
 */
#include "model/ClassKontKreis.h"

#include "drawing/ClassZeich.h"

void ClassKontKreis::Anzeigen() const
{
    if (AktZeich)
        AktZeich->Z_KreisMM(X, Y, Rad);
}
