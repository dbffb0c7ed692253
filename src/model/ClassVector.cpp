/*
 * Copies a vertex's position and perforation onto another vertex.
 */
#include "model/ClassVector.h"

void ClassVector::CopyTo(ClassVector &ziel) const
{
    ziel.Perfor = Perfor;
    ziel.X = X;
    ziel.Y = Y;
}
