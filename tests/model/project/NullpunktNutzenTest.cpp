/*
 * Checks where the project's zero point lands and how a copy maps positions. The zero point can
 * sit on a 3 x 3 grid of the sheet or the project box, at a free position that is clamped, or on
 * one copy through that copy's turn. The last test covers how a copy maps project positions to
 * machine and pixel positions.
 */
#include "PrjFixture.h"

#include "drawing/ClassZeich.h"

TEST_F(PrjTest, NullpunktRaster)
{
    struct Fall
    {
        int32_t matNutz, typ;
        PosStruct erwartet;
    };
    // The type reads as row * 3 + column, with rows running bottom to top and columns left, centre
    // and right, so 5 is the right middle at X 100001. With matNutz 1 the 100001 x 50001 project
    // box is used, so its centre truncates to 50000, 25000, and the types 10 and -1 fall back to
    // the origin.
    const Fall faelle[] = {
        {0, 4, {100000, 50000}}, {0, 8, {200000, 100000}}, {0, 2, {200000, 0}}, {0, 6, {0, 100000}},
        {0, 0, {0, 0}},          {1, 4, {50000, 25000}},   {1, 5, {100001, 25000}}, {0, 10, {0, 0}},
        {0, -1, {0, 0}},
    };
    for (const auto &f : faelle) {
        P().GesMat = {200000, 100000};
        P().GroesseX(100001);
        P().GroesseY(50001);
        P().NullpMatNutz = f.matNutz;
        P().NullpunktTyp = f.typ;
        EXPECT_EQ(P().NullpunktPos(), f.erwartet) << f.matNutz << "/" << f.typ;
    }
}

TEST_F(PrjTest, NullpunktFrei)
{
    P().NullpMatNutz = 1;
    P().NullpunktTyp = 9;
    P().mNullpunktPos = {120000, -5000};
    // The free position is kept within the box: X 120000 becomes 100000 and is written back into
    // mNullpunktPos, while Y -5000 stays as it is.
    EXPECT_EQ(P().NullpunktPos(), (PosStruct{100000, -5000}));
    EXPECT_EQ(P().mNullpunktPos, (PosStruct{100000, -5000}));
    P().NullpunktTyp = 0;
    P().NullpunktPos(PosStruct{250000, 10});
    // Setting a position switches the type to free (9), and the position is clamped in the same
    // way, 250000 to 100000.
    EXPECT_EQ(P().NullpunktTyp, 9);
    EXPECT_EQ(P().NullpunktPos(), (PosStruct{100000, 10}));
}

TEST_F(PrjTest, NutzenPosPrjToMasch)
{
    P().DatenAnzeigen();
    ClassNutzen n;
    int32_t X = 0, Y = 0;
    n.PosPrjToMasch(1234, 5678, X, Y);
    EXPECT_EQ(X, 1234);
    EXPECT_EQ(Y, 5678);
    n.XP = 10000;
    n.YP = 20000;
    struct Fall
    {
        int32_t dreh;
        PosStruct null, ecke;
    };
    // A turn of 1 maps the origin of the 100 x 50 mm box to XP + 50000, YP and its far corner to
    // XP, YP + 100000, a quarter turn about the copy's corner; 5 and -1 wrap to 1 and 3.
    const Fall faelle[] = {
        {0, {10000, 20000}, {110000, 70000}},
        {1, {60000, 20000}, {10000, 120000}},
        {2, {110000, 70000}, {10000, 20000}},
        {3, {10000, 120000}, {60000, 20000}},
        {5, {60000, 20000}, {10000, 120000}},  // a damaged turn counts modulo 4
        {-1, {10000, 120000}, {60000, 20000}},
    };
    for (const auto &f : faelle) {
        n.Dreh = f.dreh;
        n.PosPrjToMasch(0, 0, X, Y);
        EXPECT_EQ((PosStruct{X, Y}), f.null) << f.dreh;
        n.PosPrjToMasch(100000, 50000, X, Y);
        EXPECT_EQ((PosStruct{X, Y}), f.ecke) << f.dreh;
    }
}

TEST_F(PrjTest, NullpNutzPosUndTeach)
{
    P().DatenAnzeigen();
    P().NullpMatNutz = 1;
    auto &n = *P().ClsNutz[0];
    n.Dreh = 1;
    n.XP = 10000;
    n.YP = 20000;
    P().NullpunktTyp = 0;
    EXPECT_EQ(P().NullpNutzPos(-1), (PosStruct{60000, 20000}));
    P().NullpunktTyp = 8;
    EXPECT_EQ(P().NullpNutzPos(-1), (PosStruct{10000, 120000}));
    P().MatPos = {5000, 7000};
    // The teach position is the copy's zero point plus MatPos: 10000 + 5000 and 120000 + 7000.
    EXPECT_EQ(P().NullpunktTeachPos(), (PosStruct{15000, 127000}));

    // Without that copy the zero point stays on the project box.
    P().NullpNutzNr = 3;
    EXPECT_EQ(P().NullpNutzPos(-1), (PosStruct{100000, 50000}));
    P().ClsNutz.clear();
    P().NullpNutzNr = 0;
    EXPECT_EQ(P().NullpNutzPos(-1), (PosStruct{100000, 50000}));

    // On the sheet the copies play no part.
    P().NullpMatNutz = 0;
    P().GesMat = {300000, 200000};
    EXPECT_EQ(P().NullpNutzPos(5), P().NullpunktPos());
}

TEST_F(PrjTest, NutzenPosToPixFolgtDerAnsicht)
{
    ClassNutzen n;
    int32_t px = -1, py = -1;
    AktZeich = nullptr;
    n.PosToPix(1000, 1000, px, py);
    EXPECT_EQ(px, 0);
    ClassZeich z;
    z.mmProPix = 10;
    AktZeich = &z;
    n.PosToPix(1000, 1000, px, py);
    const int32_t vorher = px;
    EXPECT_EQ(px, z.mm2PixX(1000));
    z.mmProPix = 20;
    n.PosToPix(1000, 1000, px, py);
    EXPECT_NE(px, vorher);
    AktZeich = nullptr;
}
