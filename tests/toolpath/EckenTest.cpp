// Outer and inner corners of the tool path beside the contour.

#include "PfadFixture.h"

#include "common/Arithmetik.h"
#include "common/Zahl.h"
#include "toolpath/EckPunkt.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

void ErwarteNahe(const PosStruct &ist, int32_t x, int32_t y, int32_t toleranz = 1)
{
    EXPECT_LE(std::abs(ist.X - x), toleranz) << ist.X << " vs " << x;
    EXPECT_LE(std::abs(ist.Y - y), toleranz) << ist.Y << " vs " << y;
}

// +X into (0, 0), then on towards (bx, by).
std::shared_ptr<ClassPfad> Ecke(int32_t bx, int32_t by, int32_t seite, int32_t r = 3000,
                                int32_t laenge = 10000)
{
    return TestPfad({{-laenge, 0}, {0, 0}, {bx, by}}, r, seite);
}

// Within the box (links..rechts, unten..oben) grown by rand, give or take a unit.
void ErwarteInBox(const PosStruct &q, int32_t links, int32_t rechts, int32_t unten, int32_t oben, int32_t rand)
{
    EXPECT_GE(q.X, links - rand - 1) << q.X << ", " << q.Y;
    EXPECT_LE(q.X, rechts + rand + 1) << q.X << ", " << q.Y;
    EXPECT_GE(q.Y, unten - rand - 1) << q.X << ", " << q.Y;
    EXPECT_LE(q.Y, oben + rand + 1) << q.X << ", " << q.Y;
}

} // namespace

TEST(EckeAussen, RechterWinkelRechts)
{
    auto p = Ecke(0, 10000, 1);
    p->BerechneFrsBahn();
    const auto &a = Lin(p->CFB1, 0);
    ASSERT_TRUE(a.Bog);
    EXPECT_EQ(a.Bog->X, 0);
    EXPECT_EQ(a.Bog->Y, 0);
    EXPECT_EQ(a.Bog->Rad, 3000);
    EXPECT_FLOAT_EQ(a.Bog->WiAnf, -1.5707964f);
    EXPECT_FLOAT_EQ(a.Bog->WiEnd, 0.0f);
    EXPECT_EQ(a.E, (PosStruct{0, -2999}));
    EXPECT_EQ(Lin(p->CFB1, 1).A, (PosStruct{3000, 0}));
    // The box holds the ends of the path (the start at (-10000, -3000)) and of
    // the arc with its point at angle 0.
    const auto &f = Obj(p->CDimFrsPfad);
    EXPECT_EQ(f.Rechts, 3000);
    EXPECT_EQ(f.Unten, -3000);
    EXPECT_EQ(f.Links, -10000);
    EXPECT_EQ(f.Oben, 10000);
}

TEST(EckeAussen, RechterWinkelLinksLaeuftImUhrzeigersinn)
{
    auto p = Ecke(0, -10000, -1);
    p->BerechneFrsBahn();
    const auto &a = Lin(p->CFB1, 0);
    ASSERT_TRUE(a.Bog);
    EXPECT_FLOAT_EQ(a.Bog->WiAnf, 1.5707964f);
    EXPECT_NEAR(a.Bog->WiEnd, 0.0, 1e-6);
    ErwarteNahe(a.E, 0, 3000);
    ErwarteNahe(Lin(p->CFB1, 1).A, 3000, 0);
}

TEST(EckeAussen, FastGeradeWirdVerbunden)
{
    // 1 degree: joined at the crossing; 3 degrees: a short arc.
    auto p = Ecke(9998, 175, 1);
    p->BerechneFrsBahn();
    EXPECT_FALSE(Lin(p->CFB1, 0).Bog);
    EXPECT_EQ(Lin(p->CFB1, 0).E, Lin(p->CFB1, 1).A);
    EXPECT_TRUE(p->ClsKontBogen.empty());

    auto q = Ecke(9986, 523, 1);
    q->BerechneFrsBahn();
    ASSERT_TRUE(Lin(q->CFB1, 0).Bog);
    EXPECT_EQ(Lin(q->CFB1, 0).Bog->Rad, 3000);
}

TEST(EckeAussen, Abrundung)
{
    for (int32_t xy : {0, 200}) {
        SCOPED_TRACE(xy);
        auto p = Ecke(0, 10000, 1);
        p->mWkzEckeAbrunden = 8000;
        p->mWkzSchlichtXY = xy;
        p->BerechneFrsBahn();
        // R is cut to the circle touching both lines 5000 from the vertex.
        ASSERT_EQ(p->ClsKontBogen.size(), 1u);
        const auto &k = Lin(p->ClsKontBogen, 0);
        EXPECT_EQ(k.Rad, 4999);
        EXPECT_EQ(k.X, -4998);
        EXPECT_EQ(k.Y, 4999);
        const auto &b = *Lin(p->CFB1, 0).Bog;
        EXPECT_EQ(b.Rad, 3000 + 4999);
        EXPECT_EQ(b.X, -4998);
        EXPECT_EQ(b.Y, 4999);
        if (xy > 0) {
            ASSERT_TRUE(Lin(p->CFB2, 0).Bog);
            EXPECT_EQ(Lin(p->CFB2, 0).Bog->Rad, 3000 + 4999 + 200);
        }
        // The tool leaves the line where the rounding touches it.
        ErwarteNahe(Lin(p->CFB1, 0).E, -4998, -3001, 2);
    }
}

TEST(EckeAussen, AbrundungFastGerade)
{
    // The touching circle is far larger than the radius: R stays, the arcs are short.
    auto p = Ecke(9998, 175, 1);
    p->mWkzEckeAbrunden = 2000;
    p->BerechneFrsBahn();
    ASSERT_TRUE(Lin(p->CFB1, 0).Bog);
    EXPECT_EQ(Lin(p->CFB1, 0).Bog->Rad, 5000);
    ASSERT_EQ(p->ClsKontBogen.size(), 1u);
    EXPECT_EQ(Lin(p->ClsKontBogen, 0).Rad, 2000);
    const auto &a = Lin(p->CFB1, 0).E;
    const auto &b = Lin(p->CFB1, 1).A;
    EXPECT_LT(std::hypot(a.X - b.X, a.Y - b.Y), 100);
}

TEST(EckeAussen, AbrundungNebenNullLinie)
{
    auto p = TestPfad({{-10000, 0}, {0, 0}, {0, 0}, {0, 10000}}, 3000, 1);
    p->mWkzEckeAbrunden = 2000;
    p->BerechneFrsBahn();
    ASSERT_EQ(p->ClsKontBogen.size(), 1u);
    EXPECT_EQ(Lin(p->ClsKontBogen, 0).Rad, 0);
    ASSERT_TRUE(Lin(p->CFB1, 1).Bog);
    EXPECT_EQ(Lin(p->CFB1, 1).Bog->Rad, 3000);
}

TEST(EckeInnen, RechterWinkel)
{
    auto p = Ecke(0, -10000, 1);
    p->BerechneFrsBahn();
    EXPECT_EQ(Lin(p->CFB1, 0).E, (PosStruct{-2999, -2999}));
    EXPECT_EQ(Lin(p->CFB1, 1).A, (PosStruct{-2999, -2999}));
    ASSERT_EQ(p->ClsKontBogen.size(), 1u);
    EXPECT_EQ(Lin(p->ClsKontBogen, 0).X, -2999);
    EXPECT_EQ(Lin(p->ClsKontBogen, 0).Rad, 3000);
    EXPECT_FALSE(Obj(p->CVec[1]).InnenEckePos);

    p->mWkzEckeInnen = 1;
    p->BerechneFrsBahn();
    const auto &pos = Obj(p->CVec[1]).InnenEckePos;
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->X, -2121);
    EXPECT_EQ(pos->Y, -2121);
    EXPECT_TRUE(p->ClsKontBogen.empty());
    ASSERT_EQ(p->ClsKontKreis.size(), 3u); // inner corner, then start and end
    EXPECT_EQ(Lin(p->ClsKontKreis, 0).X, -2121);
    EXPECT_EQ(Lin(p->ClsKontKreis, 0).Rad, 3000);
    EXPECT_EQ(Lin(p->ClsKontKreis, 1).X, -10000);
    EXPECT_EQ(Lin(p->CFB1, 0).E, (PosStruct{-2999, -2999}));
}

TEST(EckeInnen, PunktWirdBeiNeuerBerechnungGeloescht)
{
    auto p = Ecke(0, -10000, 1);
    p->mWkzEckeInnen = 1;
    p->BerechneFrsBahn();
    ASSERT_TRUE(Obj(p->CVec[1]).InnenEckePos);
    p->mWkzEckeInnen = 0;
    p->BerechneFrsBahn();
    EXPECT_FALSE(Obj(p->CVec[1]).InnenEckePos);
    // Swapping the side makes it an outer corner: no move into it either.
    p->mWkzEckeInnen = 1;
    p->BerechneFrsBahn();
    p->WkzFrsPos = -1;
    p->BerechneFrsBahn();
    EXPECT_FALSE(Obj(p->CVec[1]).InnenEckePos);
}

TEST(EckeInnen, KurzeLinienTreffenSichInDerMitte)
{
    auto p = Ecke(0, -4000, 1, 3000, 4000);
    p->mWkzEckeInnen = 1;
    p->BerechneFrsBahn();
    // Halfway between (-4000, -3000) and (-2999, -4000).
    EXPECT_EQ(Lin(p->CFB1, 0).E, (PosStruct{-3499, -3500}));
    EXPECT_EQ(Lin(p->CFB1, 1).A, (PosStruct{-3499, -3500}));
    EXPECT_FALSE(Obj(p->CVec[1]).InnenEckePos);

    p->mWkzEckeInnen = 0;
    p->BerechneFrsBahn();
    EXPECT_EQ(Lin(p->CFB1, 0).E, (PosStruct{-2999, -2999}));
}

TEST(EckeInnen, ZusatzfahrtNachWinkel)
{
    struct Fall
    {
        int32_t bx, by;
        bool fahrt;
        size_t linien;
    };
    const Fall faelle[] = {
        {9397, -3420, false, 0}, // 20 degrees: the tool nearly reaches the vertex
        {5000, -8660, true, 1},  // 60 degrees: the line into the corner
        {-5000, -8660, true, 2}, // 120 degrees: the two edges of the groove
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.bx);
        auto p = Ecke(f.bx, f.by, 1);
        p->mWkzEckeInnen = 1;
        p->BerechneFrsBahn();
        EXPECT_EQ(static_cast<bool>(Obj(p->CVec[1]).InnenEckePos), f.fahrt);
        EXPECT_EQ(p->ClsKontLinie.size(), f.linien);
    }
    auto p = Ecke(-5000, -8660, 1);
    p->mWkzEckeInnen = 1;
    p->BerechneFrsBahn();
    ErwarteNahe(Lin(p->CFB1, 0).E, -5196, -3000, 3); // 6000 from the vertex
    const auto &pos = *Obj(p->CVec[1]).InnenEckePos;
    EXPECT_NEAR(std::hypot(pos.X, pos.Y), 3000, 2);
}

TEST(EckeInnen, Schruppbahn)
{
    auto p = Ecke(0, -10000, 1);
    p->mWkzSchlichtXY = 500;
    p->BerechneFrsBahn();
    EXPECT_EQ(Lin(p->CFB2, 0).E, (PosStruct{-3499, -3499}));
    EXPECT_EQ(Lin(p->CFB2, 1).A, (PosStruct{-3499, -3499}));
    EXPECT_EQ(Lin(p->CFB1, 0).E, (PosStruct{-2999, -2999}));
    EXPECT_EQ(p->ClsKontBogen.size(), 1u); // only the finishing corner adds to the outline
}

TEST(EckeInnen, UmkehrLiegtAufDerKontur)
{
    auto p = TestPfad({{-10000, 0}, {0, 0}, {-5000, 0}}, 3000, 1);
    p->mWkzEckeInnen = 1;
    p->BerechneFrsBahn();
    EXPECT_EQ(Lin(p->CFB1, 0).E, (PosStruct{-3000, 0}));
    EXPECT_FALSE(Obj(p->CVec[1]).InnenEckePos);
}

TEST(EckeInnen, FastUmkehrBleibtInDerNaehe)
{
    // The crossing point of the offset lines lies beyond the Int32 range here.
    ClassVector a, b, c;
    a.X = -10000;
    c.X = 0;
    b.X = -2000000000;
    b.Y = -1;
    const PosStruct p = PosDrehen(a, b, c, 3000, 1);
    EXPECT_NE(p.X, KeinWert);
    EXPECT_NE(p.Y, KeinWert);
    EXPECT_LE(std::hypot(p.X, p.Y), EckAbstandMaxRadien * 3000 + 2);

    auto pfad = TestPfad({{-10000, 0}, {0, 0}, {-2000000000, -1}}, 3000, 1);
    pfad->BerechneFrsBahn();
    const auto &e = Lin(pfad->CFB1, 0).E;
    EXPECT_LE(std::hypot(e.X, e.Y), EckAbstandMaxRadien * 3000 + 2);

    // Ordinary corners keep their exact point.
    EXPECT_EQ(EckAbstand(3000, 0.7853982f), 4242);
    EXPECT_EQ(EckAbstand(0, 1e-9f), 0);
}

TEST(EckeInnen, GeschlossenerPfadSchliessendeEcke)
{
    auto p = TestPfad(Quadrat(10000), 3000, -1);
    p->mWkzEckeInnen = 1;
    p->BerechneFrsBahn();
    ASSERT_TRUE(Obj(p->CVec[0]).InnenEckePos);
    EXPECT_EQ(Lin(p->CFB1, 3).E, Lin(p->CFB1, 0).A);
    ErwarteNahe(Lin(p->CFB1, 0).A, 3000, 3000);
}

// A sharp corner between short lines: the offset lines cross far beyond both.
TEST(EckeInnen, KreuzungJenseitsBeiderLinienTrifftSichInDerMitte)
{
    for (const int32_t innen : {0, 1}) {
        SCOPED_TRACE(innen);
        auto p = TestPfad({{-2000, 0}, {0, 0}, {-2000, -350}}, 3000, 1);
        p->mWkzEckeInnen = innen;
        p->BerechneFrsBahn();
        const PosStruct a = Lin(p->CFB1, 0).A, e = Lin(p->CFB1, 1).E;
        const PosStruct mitte{(a.X + e.X) / 2, (a.Y + e.Y) / 2};
        EXPECT_EQ(Lin(p->CFB1, 0).E, mitte);
        EXPECT_EQ(Lin(p->CFB1, 1).A, mitte);
        EXPECT_FALSE(Obj(p->CVec[1]).InnenEckePos);
        // Nothing of the path or its outline leaves the contour's box grown by
        // one radius, or by two for the outline.
        const auto &f = Obj(p->CDimFrsPfad);
        EXPECT_GE(f.Links, -2000 - 3000);
        EXPECT_LE(f.Rechts, 3000);
        for (const auto &l : p->CKont1)
            for (const PosStruct &q : {l->A, l->E})
                ErwarteInBox(q, -2000, 0, -350, 0, 6000);
    }
}

// The crossing still touches the longer line: the corner keeps its exact point.
TEST(EckeInnen, KreuzungNebenDerLaengerenLinieBleibt)
{
    // A turn of 160 degrees: the crossing lies 17276 from the vertex, touching
    // the first line 17013 back from it.
    const int32_t bx = -4698, by = -1710;
    auto p = TestPfad({{-20000, 0}, {0, 0}, {bx, by}}, 3000, 1);
    p->BerechneFrsBahn();
    ClassVector a, b, c;
    a.X = -20000;
    b.X = bx;
    b.Y = by;
    const PosStruct kreuzung = PosDrehen(a, b, c, 3000, 1);
    EXPECT_NEAR(std::hypot(kreuzung.X, kreuzung.Y), 17276, 3);
    EXPECT_EQ(Lin(p->CFB1, 0).E, kreuzung);
    EXPECT_EQ(Lin(p->CFB1, 1).A, kreuzung);

    // The same corner with a first line too short for it to touch.
    auto q = TestPfad({{-5000, 0}, {0, 0}, {bx, by}}, 3000, 1);
    q->BerechneFrsBahn();
    EXPECT_NE(Lin(q->CFB1, 0).E, kreuzung);
    EXPECT_LE(std::hypot(Lin(q->CFB1, 0).E.X, Lin(q->CFB1, 0).E.Y), std::hypot(5000, 3000));
}

// On the line the edge inside a sharp turn between short lines is left uncut
// rather than drawn out to the far crossing.
TEST(EckeInnen, AufDerKonturBleibtDieInnereKanteNahe)
{
    auto p = TestPfad({{-2000, 0}, {0, 0}, {-2000, -350}}, 3000, 0);
    p->BerechneFrsBahn();
    for (const auto *kont : {&p->CKont1, &p->CKont2})
        for (const auto &l : *kont)
            for (const PosStruct &q : {l->A, l->E})
                ErwarteInBox(q, -2000, 0, -350, 0, 3000);
}
