/*
 * Checks that ClassKontKreis::Anzeigen draws only a circle's outline at 1 mm per pixel on the
 * ZeichBild view, and nothing once AktZeich is null.
 */
#include "model/ClassKontKreis.h"

#include "ZeichBild.h"

#include <gtest/gtest.h>

TEST(ClassKontKreis, AnzeigenDrawsTheOutlineInTheViewsScale)
{
    ZeichBild z;
    Gr->SetDrawingColor(0x0000FF);
    ClassKontKreis k;
    k.X = 50000;
    k.Y = 50000;
    k.Rad = 20000;
    k.Anzeigen();
    EXPECT_EQ(z.Pixel(50, 50), -1); // an outline, not a disc
    int gezeichnet = 0;
    // The circle's left edge lies at 30 mm.
    for (int x = 25; x <= 35; ++x)
        gezeichnet += z.Pixel(x, 50) == 0x0000FF;
    EXPECT_GT(gezeichnet, 0);
    EXPECT_EQ(z.Pixel(20, 50), -1);
}

TEST(ClassKontKreis, NothingWithoutAView)
{
    ZeichBild z;
    AktZeich = nullptr;
    ClassKontKreis k;
    k.Rad = 5000;
    k.Anzeigen();
    EXPECT_EQ(z.Gezeichnet(), 0);
}
