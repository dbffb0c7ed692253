/*
 * Tests ClassMinMax, an integer bounding box. A default-constructed box is the point at the
 * origin, while Init makes it empty with inverted bounds, so the first point added becomes the
 * whole box. The tests cover widening by points, vectors and other boxes, size, centre, shifting,
 * containment and copying. They also cover frame drawing through the global Gr and AktZeich, with
 * a ZeichBild recording pixels. Box from MinMaxBox.h takes X low, X high, Y low, Y high.
 */
#include "model/ClassMinMax.h"

#include "model/ClassVector.h"
#include "ZeichBild.h"

#include "support/MinMaxBox.h"

#include <gtest/gtest.h>

namespace {

// Gives the empty box: Init sets the lows to INT32_MAX and the highs to INT32_MIN. Every widening
// then moves both bounds, and widening by it changes nothing.
ClassMinMax Leer()
{
    ClassMinMax b;
    b.Init();
    return b;
}

} // namespace

TEST(ClassMinMax, NewBoxIsThePointAtTheOriginNotEmpty)
{
    ClassMinMax b;
    // A new box already holds the origin, so widening to (10, 20) gives 0..10 by 0..20, not the
    // single point 10..10 by 20..20.
    EXPECT_EQ(b, Box(0, 0, 0, 0));
    b.DimErweiternXY(10, 20);
    EXPECT_EQ(b, Box(0, 10, 0, 20));
}

TEST(ClassMinMax, FirstPointOfAnEmptyBoxBecomesTheWholeBox)
{
    ClassMinMax b = Leer();
    EXPECT_EQ(b, Box(INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN));
    // Both comparisons succeed against the inverted bounds, so (5, -3) sets low and high on each
    // axis.
    b.DimErweiternXY(5, -3);
    EXPECT_EQ(b, Box(5, 5, -3, -3));
    // Size is high minus low with no +1, so a single point measures 0. After the later widenings X
    // spans -2..9 = 11 and Y spans -8..4 = 12.
    EXPECT_EQ(b.Breite(), 0);
    EXPECT_EQ(b.Hoehe(), 0);

    b.DimErweiternPos({-2, 4});
    ClassVector v;
    v.X = 9;
    v.Y = -8;
    b.DimErweiternVec(v);
    EXPECT_EQ(b, Box(-2, 9, -8, 4));
    EXPECT_EQ(b.Breite(), 11);
    EXPECT_EQ(b.Hoehe(), 12);
}

TEST(ClassMinMax, EmptyBoxSizesWrapWithoutFault)
{
    const ClassMinMax b = Leer();
    // INT32_MIN - INT32_MAX wraps round to 1 in 32 bits. The centre is (INT32_MAX + INT32_MIN) / 2
    // = -1 / 2, cut to 0.
    EXPECT_EQ(b.Breite(), 1);
    EXPECT_EQ(b.Hoehe(), 1);
    EXPECT_EQ(b.MitteX(), 0);
    EXPECT_EQ(b.MitteY(), 0);

    ClassMinMax v = Leer();
    // Each bound moves by the offset with 32-bit wrapping. Links INT32_MAX + 10 becomes INT32_MIN
    // + 9, and Oben INT32_MIN - 10 becomes INT32_MAX - 9.
    v.Verschieben(10, -10);
    EXPECT_EQ(v, Box(INT32_MIN + 9, INT32_MIN + 10, INT32_MAX - 10, INT32_MAX - 9));
}

TEST(ClassMinMax, CentreIsCutTowardZero)
{
    struct Fall { int32_t l, r, mitte; };
    // Integer division cuts toward zero. For -3..0 the sum -3 halves to -1, not -2, and -7..-4
    // gives -11 / 2 = -5.
    const Fall faelle[] = {{-3, 0, -1}, {0, 3, 1}, {-4, 0, -2}, {10, 20, 15}, {-7, -4, -5}};
    for (const auto &f : faelle) {
        EXPECT_EQ(Box(f.l, f.r, 0, 0).MitteX(), f.mitte) << f.l << ".." << f.r;
        EXPECT_EQ(Box(0, 0, f.l, f.r).MitteY(), f.mitte) << f.l << ".." << f.r;
    }
}

TEST(ClassMinMax, VerschiebenMovesAllFourBounds)
{
    ClassMinMax b = Box(-10, 20, 5, 50);
    b.Verschieben(1000, -2000);
    EXPECT_EQ(b, Box(990, 1020, -1995, -1950));
}

TEST(ClassMinMax, DimErweiternByAnotherBox)
{
    ClassMinMax b = Box(0, 10, 0, 10);
    // An empty argument's inverted bounds never extend anything, so b stays 0..10. The other way
    // round, an empty box takes the argument over whole.
    b.DimErweitern(Leer());
    EXPECT_EQ(b, Box(0, 10, 0, 10));

    ClassMinMax e = Leer();
    e.DimErweitern(Box(-5, 3, 2, 8));
    EXPECT_EQ(e, Box(-5, 3, 2, 8));

    b.DimErweitern(Box(-5, 3, 2, 18));
    EXPECT_EQ(b, Box(-5, 10, 0, 18));
}

TEST(ClassMinMax, DimPasstRein)
{
    const ClassMinMax b = Box(0, 10, 0, 10);
    // Containment includes the edges, so a box fits in itself. The empty box fits in any box,
    // because its inverted bounds pass every comparison.
    EXPECT_TRUE(b.DimPasstRein(b));
    EXPECT_TRUE(b.DimPasstRein(Box(2, 8, 2, 8)));
    EXPECT_TRUE(b.DimPasstRein(Leer()));
    EXPECT_TRUE(Leer().DimPasstRein(Leer()));
    EXPECT_FALSE(Leer().DimPasstRein(b));
    // An empty box holds nothing that has real bounds, not even the origin point of a default box.
    EXPECT_FALSE(Leer().DimPasstRein(ClassMinMax()));
    EXPECT_FALSE(b.DimPasstRein(Box(-1, 8, 2, 8)));
    EXPECT_FALSE(b.DimPasstRein(Box(2, 11, 2, 8)));
    EXPECT_FALSE(b.DimPasstRein(Box(2, 8, -1, 8)));
    EXPECT_FALSE(b.DimPasstRein(Box(2, 8, 2, 11)));
}

TEST(ClassMinMax, CopyToCopiesTheFourBounds)
{
    ClassMinMax z;
    Box(1, 2, 3, 4).CopyTo(z);
    EXPECT_EQ(z, Box(1, 2, 3, 4));
}

TEST(ClassMinMax, ZeichneRahmenKeepsTheStateOfGr)
{
    // Each kind draws with its own colour and dash. The preset colour, dash and pen size on Gr
    // must be back in place after every call.
    struct Fall { int32_t art; uint32_t farbe; std::vector<double> strich; };
    const Fall faelle[] = {
        {0, 0x808080, {4, 6}}, {1, 0xF81818, {3, 7}}, {2, 0x0080FF, {2, 8}}, {3, 0x123456, {5, 5}},
    };
    for (const auto &f : faelle) {
        ZeichBild z;
        Gr->SetDrawingColor(0x123456);
        Gr->SetLineDash({5, 5});
        Gr->SetPenSize(3);
        // The dash begins at the frame's corner, so the first pixel is always drawn.
        Box(10000, 30000, 10000, 20000).ZeichneRahmen(f.art);
        EXPECT_EQ(Gr->DrawingColor(), 0x123456u);
        EXPECT_EQ(Gr->LineDash(), (std::vector<double>{5, 5}));
        EXPECT_EQ(Gr->PenSize(), 3.0);
        // Untouched pixels read below zero. Every drawn pixel must carry the kind's colour, and at
        // least one must be drawn.
        int gefunden = 0;
        for (int y = 0; y < 100; ++y)
            for (int x = 0; x < 100; ++x) {
                const int64_t p = z.Pixel(x, y);
                if (p < 0)
                    continue;
                ++gefunden;
                EXPECT_EQ(p, f.farbe) << "kind " << f.art << " at " << x << "," << y;
            }
        EXPECT_GT(gefunden, 0) << f.art;
    }
}

TEST(ClassMinMax, ZeichneRahmenCoversOneBeyondRightAndTwoShortOfTop)
{
    ZeichBild z;
    // Kind 7 is outside the table above, and the frame comes out in the colour Gr already holds.
    Gr->SetDrawingColor(0xFF0000);
    Gr->SetPenSize(4);
    // Pixels: left 10, right 30, bottom row 90, top row 80.
    Box(10000, 30000, 10000, 20000).ZeichneRahmen(7);
    EXPECT_EQ(z.Pixel(10, 85), 0xFF0000);
    EXPECT_EQ(z.Pixel(9, 85), -1);
    EXPECT_EQ(z.Pixel(11, 85), -1); // pen size 1 whatever Gr had
    EXPECT_EQ(z.Pixel(30, 85), 0xFF0000);
    EXPECT_EQ(z.Pixel(31, 85), -1);
    EXPECT_EQ(z.Pixel(20, 82), 0xFF0000);
    EXPECT_EQ(z.Pixel(20, 81), -1);
    EXPECT_EQ(z.Pixel(20, 89), 0xFF0000);
    EXPECT_EQ(z.Pixel(20, 90), -1);
}

TEST(ClassMinMax, ZeichneRahmenWithoutAViewDrawsNothing)
{
    ZeichBild z;
    // With no current view, the call draws no pixel at all.
    AktZeich = nullptr;
    Box(10000, 30000, 10000, 20000).ZeichneRahmen(0);
    EXPECT_EQ(z.Gezeichnet(), 0);
}
