/*
 * A new vertex is all zeros with a null inner corner. CopyTo copies only X, Y and Perfor, leaving
 * the destination's lock and inner corner reference as they were.
 */
#include "model/ClassVector.h"

#include <gtest/gtest.h>

TEST(ClassVector, NewVertexIsEmpty)
{
    ClassVector v;
    EXPECT_EQ(v.X, 0);
    EXPECT_EQ(v.Y, 0);
    EXPECT_EQ(v.Perfor, 0);
    EXPECT_EQ(v.AuflSperre, 0);
    EXPECT_EQ(v.InnenEckePos, nullptr);
}

TEST(ClassVector, CopyToKeepsLockAndInnerCornerOfTheDestination)
{
    ClassVector quelle;
    quelle.X = -1500;
    quelle.Y = 250;
    quelle.Perfor = 1;
    quelle.InnenEckePos = std::make_shared<ClassPos>();

    ClassVector ziel;
    ziel.AuflSperre = 1;
    auto ecke = std::make_shared<ClassPos>();
    ecke->X = 7;
    ziel.InnenEckePos = ecke;

    quelle.CopyTo(ziel);
    EXPECT_EQ(ziel.X, -1500);
    EXPECT_EQ(ziel.Y, 250);
    EXPECT_EQ(ziel.Perfor, 1);
    EXPECT_EQ(ziel.AuflSperre, 1);
    EXPECT_EQ(ziel.InnenEckePos, ecke);
}
