/*
 * Checks Abstand, the Euclidean distance cut to an integer, where (-5, 5) gives 7.07 and so 7. It
 * also checks Winkel, the direction counter-clockwise from +X in whole radians from 0 to 6, cut
 * down, where 3.927 gives 3 and 5.498 gives 5.
 */
#include "model/ClassPos.h"

#include <gtest/gtest.h>

TEST(ClassPos, DistanceAndWholeRadianDirection)
{
    struct Fall { int32_t x, y, abstand, winkel; };
    const Fall faelle[] = {
        {100000, 0, 100000, 0},
        {3, 4, 5, 0},     // 0.93 rad
        {1, 1, 1, 0},
        {1, 2, 2, 1},     // 1.107 rad
        {0, 5, 5, 1},
        {-5, 0, 5, 3},
        {-5, 5, 7, 2},    // 2.356 rad
        {-5, -5, 7, 3},   // 3.927 rad
        {0, -5, 5, 4},
        {1, -5, 5, 4},    // 4.909 rad
        {5, -5, 7, 5},    // 5.498 rad
        {5, -1, 5, 6},
        {0, 0, 0, 0},
    };
    ClassPos o;
    for (const auto &f : faelle) {
        ClassPos p;
        p.X = f.x;
        p.Y = f.y;
        EXPECT_EQ(o.Abstand(p), f.abstand) << f.x << "," << f.y;
        EXPECT_EQ(p.Abstand(o), f.abstand) << f.x << "," << f.y;
        EXPECT_EQ(o.Winkel(p), f.winkel) << f.x << "," << f.y;
    }
}

TEST(ClassPos, DirectionIsMeasuredFromThisPoint)
{
    ClassPos a, b;
    a.X = 1000;
    a.Y = 1000;
    b.X = 1000;
    b.Y = -4000;
    EXPECT_EQ(a.Winkel(b), 4);
    // Looking straight down gives 4.71 and straight up gives 1.57, which cut to 4 and 1.
    EXPECT_EQ(b.Winkel(a), 1);
}
