// Mirroring and turning, copying, tool change, snapping and the start point.

#include "PfadFixture.h"

#include "drawing/ClassZeich.h"
#include "toolpath/PfadTransform.h"

#include <gtest/gtest.h>

// With projekt set, the mirrors follow the centre. Code 1 maps x = 10000 to 2 · 50000 - 10000 =
// 90000, and gx 100001 gives the same result. Code 2 maps y = 5000 to 2 · 25000 - 5000 = 45000,
// and code 5 applies both. Code 3 gives (50000 - 5000, 10000), and code 4 gives (5000, 100000 -
// 10000). Without projekt, codes 3 and 4 turn (30000, 20000) a quarter turn about (20000, 20000),
// one each way. Code 7 leaves the point unchanged.
TEST(Transform, PunktTabelle)
{
    struct Fall
    {
        int32_t code;
        bool projekt;
        int32_t mx, my, gx, gy;
        PosStruct ein, aus;
    };
    const Fall faelle[] = {
        {1, true, 50000, 25000, 100000, 50000, {10000, 5000}, {90000, 5000}},
        {1, true, 50000, 25000, 100001, 50000, {10000, 5000}, {90000, 5000}},
        {2, true, 50000, 25000, 100000, 50000, {10000, 5000}, {10000, 45000}},
        {3, true, 50000, 25000, 100000, 50000, {10000, 5000}, {45000, 10000}},
        {4, true, 50000, 25000, 100000, 50000, {10000, 5000}, {5000, 90000}},
        {5, true, 50000, 25000, 100000, 50000, {10000, 5000}, {90000, 45000}},
        {3, false, 20000, 20000, 0, 0, {30000, 20000}, {20000, 30000}},
        {4, false, 20000, 20000, 0, 0, {30000, 20000}, {20000, 10000}},
        {7, false, 20000, 20000, 0, 0, {30000, 20000}, {30000, 20000}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.code);
        EXPECT_EQ(PunktSpiegelnDrehen(f.code, f.projekt, f.mx, f.my, f.gx, f.gy, f.ein), f.aus);
    }
}

TEST(Transform, Pfad)
{
    auto p = TestPfad({{0, 0}, {10000, 0}}, 1000, 1);
    p->Init();
    // Mirroring x about 0 returns the points in reverse order, (-10000, 0) first. WkzFrsPos stays
    // 1 and LastLin is 0.
    PfadSpiegelnDrehen(*p, 1, false, 0, 0, 0, 0);
    EXPECT_EQ(VecPunkte(*p), (std::vector<PosStruct>{{-10000, 0}, {0, 0}}));
    EXPECT_EQ(p->WkzFrsPos, 1);
    EXPECT_EQ(p->LastLin, 0);

    // A counter-clockwise square stays counter-clockwise, the tool outside.
    auto q = TestPfad(Quadrat(10000), 1000, 1);
    q->Init();
    // Mirroring y with projekt moves vertex (0, 0) to (0, 50000). Afterwards FrsRichtung is -1 and
    // WkzFrsPos is 1.
    PfadSpiegelnDrehen(*q, 2, true, 50000, 25000, 100000, 50000);
    EXPECT_EQ(q->FrsRichtung, -1);
    EXPECT_EQ(q->WkzFrsPos, 1);
    EXPECT_EQ(VecPunkte(*q).front(), (PosStruct{0, 50000}));

    auto t = TestPfad({{30000, 20000}, {40000, 20000}}, 1000, -1);
    // Turning keeps the point order and WkzFrsPos -1. Without any earlier Init, CLin[0] then
    // exists with the angle of the upward line, π/2.
    PfadSpiegelnDrehen(*t, 3, false, 20000, 20000, 0, 0);
    EXPECT_EQ(VecPunkte(*t), (std::vector<PosStruct>{{20000, 30000}, {20000, 40000}}));
    EXPECT_EQ(t->WkzFrsPos, -1);
    EXPECT_EQ(t->LastLin, 0);
    EXPECT_FLOAT_EQ(Obj(t->CLin[0]).Winkel, 1.5707964f);

    auto u = TestPfad({{1, 2}, {3, 4}}, 1000, 1);
    // Code 7 leaves the points unchanged, and LastLin is still 0 without Init.
    PfadSpiegelnDrehen(*u, 7, false, 0, 0, 0, 0);
    EXPECT_EQ(VecPunkte(*u), (std::vector<PosStruct>{{1, 2}, {3, 4}}));
    EXPECT_EQ(u->LastLin, 0);
}

TEST(Kopie, NurDatenLaesstPunkte)
{
    auto q = TestPfad({{0, 0}, {10000, 0}}, 1000, 1);
    q->mWkzTiefe = 4321;
    q->WkzEilTiefe = 77;
    q->PfadTyp = 0;
    q->mWkzBuendig = -1;
    auto z = std::make_shared<ClassPfad>();
    VecSetzen(*z, {{5, 5}, {6, 6}, {7, 7}, {5, 5}});
    z->GrpNr = 3;
    z->PfadNr = 9;
    z->PfadTyp = 1;
    // CopyNach with true copies the tool and its settings, PfadTyp, depths and WkzFrsPos. It keeps
    // the target's own vertices, GrpNr and PfadNr.
    q->CopyNach(*z, true);
    EXPECT_EQ(VecPunkte(*z), (std::vector<PosStruct>{{5, 5}, {6, 6}, {7, 7}, {5, 5}}));
    EXPECT_EQ(z->GrpNr, 3);
    EXPECT_EQ(z->PfadNr, 9);
    EXPECT_EQ(z->PfadTyp, 0);
    EXPECT_EQ(z->WkzNr(), 7);
    EXPECT_EQ(z->mWkzTiefe, 4321);
    EXPECT_EQ(z->WkzEilTiefe, 77);
    EXPECT_EQ(z->mWkzBuendig, -1);
    EXPECT_EQ(z->WkzFrsPos, 1);
}

TEST(Kopie, MitPunktenWaechstDasZiel)
{
    auto q = TestPfad(Quadrat(10000), 1000, 1);
    Obj(q->CVec[2]).Perfor = 1;
    for (size_t n : {0u, 2u, 7u}) {
        SCOPED_TRACE(n);
        auto z = std::make_shared<ClassPfad>();
        std::vector<PosStruct> alt(n, PosStruct{1, 1});
        VecSetzen(*z, alt);
        // With false, the source's five vertices replace the target's whether it had 0, 2 or 7.
        // The Perfor mark on vertex 2 comes along too.
        q->CopyNach(*z, false);
        EXPECT_EQ(VecPunkte(*z), VecPunkte(*q));
        EXPECT_EQ(Obj(z->CVec[2]).Perfor, 1);
        EXPECT_EQ(z->PfadTyp, 1);
        EXPECT_EQ(z->CFB1.size(), 4u); // computed with the copied data
    }
}

TEST(Kopie, WerkzeugUebernehmen)
{
    auto p = TestPfad({{0, 0}, {10000, 0}}, 1000, 1);
    ClassWkz &w3 = *WkzListe[3];
    w3.VorgTiefe = 1234;
    p->mWkzTiefe = 2000;
    p->WkzEilTiefe = 300;
    // After WkzUebernehmen(3), WkzTiefe() reports tool 3's preset 1234 instead of the path's 2000.
    // WkzEilTiefe keeps 300 and WkzFrsPos keeps 1, while mWkzBuendig and mWkzNachBearb become -1.
    p->WkzUebernehmen(3);
    EXPECT_EQ(p->WkzNr(), 3);
    EXPECT_EQ(p->CWkz, WkzListe[3]);
    EXPECT_EQ(p->WkzTiefe(), 1234);
    EXPECT_EQ(p->WkzEilTiefe, 300);
    EXPECT_EQ(p->WkzFrsPos, 1);
    EXPECT_EQ(p->mWkzBuendig, -1);
    EXPECT_EQ(p->mWkzNachBearb, -1);
}

TEST(StartPunkt, Fangen)
{
    ClassZeich z;
    // FangeNaechsterVec writes its result to the global AktZeich's VecNr and considers only
    // vertices inside CDimFenster, here 0..10000 on both axes.
    AktZeich = &z;
    z.CDimFenster.Links = 0;
    z.CDimFenster.Unten = 0;
    z.CDimFenster.Rechts = 10000;
    z.CDimFenster.Oben = 10000;
    auto p = TestPfad({{0, 0}, {10000, 10000}}, 1000, 0);
    p->FangeNaechsterVec(5000, 5000);
    EXPECT_EQ(z.VecNr, 0); // equal distances: the lower index
    p->FangeNaechsterVec(9000, 9000);
    EXPECT_EQ(z.VecNr, 1);
    z.CDimFenster.Rechts = 9999;
    p->FangeNaechsterVec(9000, 9000);
    EXPECT_EQ(z.VecNr, 0); // the nearer vertex lies 1 outside the window
    z.CDimFenster.Links = 1;
    // With Links at 1, vertex 0 at x = 0 is also outside the window, so no vertex is found and
    // VecNr is -1.
    p->FangeNaechsterVec(9000, 9000);
    EXPECT_EQ(z.VecNr, -1);
    AktZeich = nullptr;
    p->FangeNaechsterVec(0, 0); // no view: nothing happens
}

TEST(StartPunkt, Verschieben)
{
    struct Fall
    {
        std::vector<PosStruct> punkte;
        int32_t k;
        std::vector<PosStruct> ergebnis;
    };
    // Square, k = 2: the path starts at (10000, 10000) and keeps its direction. k = 4, the closing
    // vertex, gives the same start but reversed order. k = 0 and k = 9 leave the square as it is.
    // On the open three-point path, both k = 0 and k = 2 reverse it.
    const std::vector<Fall> faelle = {
        {Quadrat(10000), 2, {{10000, 10000}, {0, 10000}, {0, 0}, {10000, 0}, {10000, 10000}}},
        {Quadrat(10000), 4, {{0, 0}, {0, 10000}, {10000, 10000}, {10000, 0}, {0, 0}}},
        {Quadrat(10000), 0, Quadrat(10000)},
        {Quadrat(10000), 9, Quadrat(10000)},
        {{{0, 0}, {5000, 0}, {9000, 0}}, 0, {{9000, 0}, {5000, 0}, {0, 0}}},
        {{{0, 0}, {5000, 0}, {9000, 0}}, 2, {{9000, 0}, {5000, 0}, {0, 0}}},
        {{{0, 0}, {5000, 0}, {9000, 0}, {9000, 4000}}, 2, {{9000, 0}, {9000, 4000}, {5000, 0}, {9000, 0}}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.k);
        auto p = TestPfad(f.punkte, 1000, 0);
        p->Init();
        p->StartPosVerschieben(f.k);
        EXPECT_EQ(VecPunkte(*p), f.ergebnis);
        // After every move LastLin is one less than LastVec.
        EXPECT_EQ(p->LastLin, p->LastVec() - 1);
    }
    auto p = TestPfad(Quadrat(10000), 1000, 0);
    p->Init();
    Obj(p->CVec[2]).Perfor = 1;
    // After the start moves to vertex 2, its mark appears on the closing vertex 4 but not on the
    // new vertex 0. PfadTyp stays 1.
    p->StartPosVerschieben(2);
    EXPECT_EQ(Obj(p->CVec[0]).Perfor, 0);
    EXPECT_EQ(Obj(p->CVec[4]).Perfor, 1);
    EXPECT_EQ(p->PfadTyp, 1);
    EXPECT_EQ(p->FrsRichtung, -1); // still counter-clockwise
}
