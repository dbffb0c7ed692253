// The driver, the contour line list, the path on the contour and the flush ends.

#include "PfadFixture.h"

#include "storage/Geaendert.h"

#include <gtest/gtest.h>

namespace {

// Packs a line's start and end into one vector, so a single EXPECT_EQ compares both points and
// prints both on failure.
std::vector<PosStruct> Ends(const ClassLinie &l)
{
    return {l.A, l.E};
}

} // namespace

TEST(FrsBahn, EinPunktWirdWerkzeugkreis)
{
    // One point with radius 1500: the path box is the bare point, while the cutting box grows it
    // by the radius on every side (5000 - 1500 = 3500, 3000 + 1500 = 4500).
    auto p = TestPfad({{5000, 3000}}, 1500, 0);
    p->BerechneFrsBahn();
    EXPECT_EQ(p->PfadTyp, 2);
    EXPECT_TRUE(p->CLin.empty());
    EXPECT_EQ(p->LastLin, -1);
    ASSERT_EQ(p->ClsKontKreis.size(), 1u);
    const auto &k = Lin(p->ClsKontKreis, 0);
    EXPECT_EQ(k.X, 5000);
    EXPECT_EQ(k.Y, 3000);
    EXPECT_EQ(k.Rad, 1500);
    EXPECT_TRUE(p->CFB1.empty());
    const auto &f = Obj(p->CDimFrsPfad);
    EXPECT_EQ(f.Links, 5000);
    EXPECT_EQ(f.Oben, 3000);
    const auto &b = Obj(p->CDimFrsBahn);
    EXPECT_EQ(b.Links, 3500);
    EXPECT_EQ(b.Unten, 1500);
    EXPECT_EQ(b.Rechts, 6500);
    EXPECT_EQ(b.Oben, 4500);
}

TEST(FrsBahn, DoppelterPunktWirdPunktUndMarktProjekt)
{
    // The project-changed flag is global, so it is cleared first to prove that Init sets it, and
    // cleared again afterwards so later tests start unmarked.
    PrjGeaendert(false);
    // Two equal points collapse to a single point, so LastVec drops to 0 and PfadTyp becomes 2, as
    // for one point.
    auto p = TestPfad({{0, 0}, {0, 0}}, 1000, 0);
    p->Init();
    EXPECT_EQ(p->PfadTyp, 2);
    EXPECT_EQ(p->LastVec(), 0);
    EXPECT_TRUE(PrjGeaendert());
    PrjGeaendert(false);
}

TEST(FrsBahn, PfadOhnePunkteGibtLeeresErgebnis)
{
    // No points yields no lines, no path and no circles, and a later Init keeps LastLin at -1
    // instead of failing.
    auto p = TestPfad({}, 1000, 1);
    p->BerechneFrsBahn();
    EXPECT_TRUE(p->CLin.empty());
    EXPECT_TRUE(p->CFB1.empty());
    EXPECT_TRUE(p->ClsKontKreis.empty());
    EXPECT_EQ(p->LastLin, -1);
    p->Init();
    EXPECT_EQ(p->LastLin, -1);
}

TEST(FrsBahn, EckWinkelUndRichtung)
{
    // Each case gives the points, the expected PfadTyp (0 open, 1 closed), the EckTyp of each
    // contour line in order, and the expected FrsRichtung.
    struct Fall
    {
        std::vector<PosStruct> punkte;
        int32_t typ;
        std::vector<int32_t> eckTyp;
        int32_t richtung;
    };
    const std::vector<Fall> faelle = {
        {{{0, 0}, {10000, 0}}, 0, {0}, 1},
        {Quadrat(10000, true), 1, {1, 1, 1, 1}, -1},
        {Quadrat(10000, false), 1, {-1, -1, -1, -1}, 1},
        {{{0, 0}, {10000, 0}, {5000, 0}}, 0, {-1, 0}, 1}, // a reversal turns right
        {{{10000, 0}, {0, 0}, {5000, 0}}, 0, {1, 0}, -1},
        {{{0, 0}, {5000, 0}, {10000, 0}}, 0, {0, 0}, 1},
    };
    for (size_t n = 0; n < faelle.size(); ++n) {
        SCOPED_TRACE(n);
        const auto &f = faelle[n];
        auto p = TestPfad(f.punkte, 1000, 0);
        p->Init();
        EXPECT_EQ(p->PfadTyp, f.typ);
        // LastLin is the last line's index, so plus one it must equal the number of expected
        // corner types. Asserting here stops the loop before Lin indexes past CLin.
        ASSERT_EQ(p->LastLin + 1, static_cast<int32_t>(f.eckTyp.size()));
        for (size_t i = 0; i < f.eckTyp.size(); ++i)
            EXPECT_EQ(Lin(p->CLin, i).EckTyp, f.eckTyp[i]) << i;
        EXPECT_EQ(p->FrsRichtung, f.richtung);
    }
    auto q = TestPfad(Quadrat(10000), 1000, 0);
    q->Init();
    // The square's corner angle is +pi/2, and a full reversal gives -pi, matching its EckTyp of
    // -1.
    EXPECT_FLOAT_EQ(Lin(q->CLin, 0).WinkelEcke, 1.5707964f);
    auto u = TestPfad({{0, 0}, {10000, 0}, {5000, 0}}, 1000, 0);
    u->Init();
    EXPECT_FLOAT_EQ(Lin(u->CLin, 0).WinkelEcke, -3.1415925f);
}

TEST(FrsBahn, KonturWerkzeugGibtKeineBahn)
{
    // With TestPfad's fourth argument at 0, no path or outline is built, and both boxes fall back
    // to the contour's own box.
    auto p = TestPfad(Quadrat(10000), 1000, 1, 0);
    p->BerechneFrsBahn();
    EXPECT_TRUE(p->CFB1.empty());
    EXPECT_TRUE(p->CKont1.empty());
    EXPECT_TRUE(p->ClsKontKreis.empty());
    EXPECT_EQ(Obj(p->CDimFrsBahn), Obj(p->CDimKontur));
    EXPECT_EQ(Obj(p->CDimFrsPfad), Obj(p->CDimKontur));
    EXPECT_EQ(Obj(p->CDimKontur).Rechts, 10000);
}

TEST(FrsBahn, WiederholteBerechnungHaeuftNichtsAn)
{
    auto p = TestPfad({{0, 0}, {10000, 0}, {10000, 10000}, {20000, 10000}}, 1000, 1);
    p->mWkzEckeInnen = 1;
    p->mWkzSchlichtXY = 300;
    p->BerechneFrsBahn();
    // A second run must rebuild the outline lists rather than append to them, so their sizes stay
    // fixed. Four points give three path lines.
    const size_t kreise = p->ClsKontKreis.size();
    const size_t boegen = p->ClsKontBogen.size();
    const size_t linien = p->ClsKontLinie.size();
    p->BerechneFrsBahn();
    EXPECT_EQ(p->ClsKontKreis.size(), kreise);
    EXPECT_EQ(p->ClsKontBogen.size(), boegen);
    EXPECT_EQ(p->ClsKontLinie.size(), linien);
    EXPECT_EQ(p->CFB1.size(), 3u);
}

TEST(FrsBahn, AufDerKonturOffen)
{
    auto p = TestPfad({{0, 0}, {10000, 0}}, 1000, 0);
    p->BerechneFrsBahn();
    ASSERT_EQ(p->CFB1.size(), 1u);
    // With side 0 the path runs on the contour itself, and CKont1 and CKont2 are the edges one
    // radius to its right (y -1000) and left (y +1000).
    EXPECT_EQ(Ends(Lin(p->CFB1, 0)), (std::vector<PosStruct>{{0, 0}, {10000, 0}}));
    EXPECT_EQ(Ends(Lin(p->CKont1, 0)), (std::vector<PosStruct>{{0, -1000}, {10000, -1000}}));
    EXPECT_EQ(Ends(Lin(p->CKont2, 0)), (std::vector<PosStruct>{{0, 1000}, {10000, 1000}}));
    EXPECT_TRUE(p->ClsKontBogen.empty());
    EXPECT_TRUE(p->CFB2.empty());
    // An open path gets a tool circle at each end; index 1 is the end point (10000, 0). The
    // cutting box grows by the radius: 10000 + 1000 = 11000.
    ASSERT_EQ(p->ClsKontKreis.size(), 2u);
    EXPECT_EQ(Lin(p->ClsKontKreis, 1).X, 10000);
    EXPECT_EQ(Lin(p->ClsKontKreis, 1).Rad, 1000);
    EXPECT_EQ(Obj(p->CDimFrsBahn).Unten, -1000);
    EXPECT_EQ(Obj(p->CDimFrsBahn).Rechts, 11000);
}

TEST(FrsBahn, AufDerKonturLinksknick)
{
    auto p = TestPfad({{0, 0}, {10000, 0}, {10000, 10000}}, 1000, 0);
    p->BerechneFrsBahn();
    // The left edges meet at their crossing; the right edge keeps its ends. The
    // vertical edge lies one unit short of 1000 beside its line (truncated cosine).
    EXPECT_EQ(Lin(p->CKont2, 0).E, (PosStruct{9001, 1000}));
    EXPECT_EQ(Lin(p->CKont2, 1).A, (PosStruct{9001, 1000}));
    EXPECT_EQ(Lin(p->CKont1, 0).E, (PosStruct{10000, -1000}));
    // On the outer side of the turn, the edges are joined by one arc of the tool radius around the
    // vertex, running from -pi/2 to 0.
    ASSERT_EQ(p->ClsKontBogen.size(), 1u);
    const auto &b = Lin(p->ClsKontBogen, 0);
    EXPECT_EQ(b.X, 10000);
    EXPECT_EQ(b.Y, 0);
    EXPECT_EQ(b.Rad, 1000);
    EXPECT_FLOAT_EQ(b.WiAnf, -1.5707964f);
    EXPECT_NEAR(b.WiEnd, 0.0, 1e-6);
}

TEST(FrsBahn, AufDerKonturGeschlossenOhneEinstiche)
{
    auto p = TestPfad(Quadrat(10000), 1000, 0);
    p->BerechneFrsBahn();
    // A closed contour has no open ends, so there are no end circles.
    EXPECT_TRUE(p->ClsKontKreis.empty());
    EXPECT_EQ(p->ClsKontBogen.size(), 4u); // the closing corner too
    // The closing corner joins the last and first left edges at one shared point.
    EXPECT_EQ(Lin(p->CKont2, 3).E, (PosStruct{999, 1000}));
    EXPECT_EQ(Lin(p->CKont2, 0).A, (PosStruct{999, 1000}));
}

TEST(FrsBahn, BuendigeEnden)
{
    struct Fall
    {
        std::vector<PosStruct> punkte;
        int32_t r;
        std::vector<PosStruct> linien; // A and E of every line
    };
    const std::vector<Fall> faelle = {
        {{{0, 0}, {8000, 0}}, 2000, {{2000, 0}, {6000, 0}}},
        {{{0, 0}, {8000, 0}, {8000, 8000}}, 2000, {{2000, 0}, {8000, 0}, {8000, 0}, {8000, 6000}}},
        {{{0, 0}, {1000, 0}}, 2000, {{949, 0}, {999, 0}}},
        // A first line of length 0 stays; the last line is still shortened.
        {{{0, 0}, {0, 0}, {8000, 0}}, 2000, {{0, 0}, {0, 0}, {0, 0}, {6000, 0}}},
        {{{0, 0}, {8000, 0}, {8000, 0}}, 2000, {{2000, 0}, {8000, 0}, {8000, 0}, {8000, 0}}},
        {Quadrat(10000), 2000, {{0, 0}, {10000, 0}, {10000, 0}, {10000, 10000},
                                {10000, 10000}, {0, 10000}, {0, 10000}, {0, 0}}},
    };
    for (size_t n = 0; n < faelle.size(); ++n) {
        SCOPED_TRACE(n);
        auto p = TestPfad(faelle[n].punkte, faelle[n].r, 0);
        p->mWkzBuendig = 1;
        p->BerechneFrsBahn();
        std::vector<PosStruct> ist;
        // The shortening is checked on CLin, the contour lines themselves, not only on the path.
        for (const auto &l : p->CLin) {
            ist.push_back(Obj(l).A);
            ist.push_back(Obj(l).E);
        }
        EXPECT_EQ(ist, faelle[n].linien);
    }
}

TEST(FrsBahn, BuendigAusLaesstEnden)
{
    auto p = TestPfad({{0, 0}, {8000, 0}}, 2000, 0);
    // -1 takes the tool's preset; since that is off, both ends stay where they were.
    p->mWkzBuendig = -1; // follows the tool, whose preset is off
    p->BerechneFrsBahn();
    EXPECT_EQ(Ends(Lin(p->CFB1, 0)), (std::vector<PosStruct>{{0, 0}, {8000, 0}}));
}
