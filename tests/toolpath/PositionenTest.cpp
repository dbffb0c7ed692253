// The position list of a tool path, with the moves into inner corners and the tabs.

#include "PfadFixture.h"

#include "common/Zahl.h"
#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>

namespace {

// P3 keeps only the coordinates of a position. Defaulted == and the << below let EXPECT_EQ compare
// and print whole lists.
struct P3
{
    int32_t X, Y, Z;
    bool operator==(const P3 &) const = default;
};

std::ostream &operator<<(std::ostream &os, const P3 &p)
{
    return os << "(" << p.X << ", " << p.Y << ", " << p.Z << ")";
}

// The list goes in holding one entry. No expected result below contains it, so KonvFrsb2Pos's
// output takes its place. Every entry returned must have Code 0.
std::vector<P3> Liste(ClassPfad &p, int32_t modus = 1, bool perfor = false, int32_t weg = 0,
                      int32_t perforTiefe = 0)
{
    std::vector<PosGCodeStruct> l{{1, 2, 3, 4}};
    p.KonvFrsb2Pos(modus, l, perfor, weg, perforTiefe);
    std::vector<P3> r;
    for (const auto &e : l) {
        EXPECT_EQ(e.Code, 0);
        r.push_back({e.X, e.Y, e.Z});
    }
    return r;
}

// Side 0 keeps the milling line on the vertices themselves, as the expected positions show.
std::shared_ptr<ClassPfad> AufKontur(const std::vector<PosStruct> &punkte, int32_t tiefe)
{
    auto p = TestPfad(punkte, 1000, 0);
    p->mWkzTiefe = tiefe;
    p->BerechneFrsBahn();
    return p;
}

// A path whose only milling line ends in the given arc.
std::shared_ptr<ClassPfad> MitBogen(std::shared_ptr<ClassBogen> b)
{
    // The single CFB1 line is set by hand, from (20000, -10000) to (20000, 0) and then into the
    // given arc. BerechneFrsBahn is never run on it.
    auto p = TestPfad({{20000, -10000}, {20000, 0}}, 1000, 0);
    p->mWkzTiefe = 1000;
    NeueListe(p->CFB1, 1);
    auto &l = Obj(p->CFB1[0]);
    l.A = {20000, -10000};
    l.E = {20000, 0};
    l.Bog = std::move(b);
    return p;
}

class MitZeichnung : public ::testing::Test
{
protected:
    // ZeichBearb points at this test's own drawing only while the test runs, so mmProPix can be
    // set per test.
    void SetUp() override { ZeichBearb = &zeich; }
    void TearDown() override { ZeichBearb = nullptr; }
    ClassZeich zeich;
};

} // namespace

TEST(Positionen, LeerOderFremderModus)
{
    auto p = AufKontur({{0, 0}, {10000, 0}}, 3000);
    EXPECT_TRUE(Liste(*p, 2).empty()); // no roughing path on the contour
    // Modes 3 and 0 also give an empty list.
    EXPECT_TRUE(Liste(*p, 3).empty());
    EXPECT_TRUE(Liste(*p, 0).empty());
}

TEST(Positionen, LinienOhneWiederholung)
{
    auto p = AufKontur({{0, 0}, {10000, 0}}, 3000);
    // Each vertex appears once at depth 3000, with no repeated points.
    EXPECT_EQ(Liste(*p), (std::vector<P3>{{0, 0, 3000}, {10000, 0, 3000}}));
    auto q = AufKontur({{0, 0}, {10000, 0}, {10000, 5000}}, 3000);
    EXPECT_EQ(Liste(*q), (std::vector<P3>{{0, 0, 3000}, {10000, 0, 3000}, {10000, 5000, 3000}}));
}

TEST(Positionen, ZusatzfahrtInDieInnenecke)
{
    // With radius 3000, side 1 and mWkzEckeInnen, the tool reaches the corner at (-2999, -2999).
    // It moves to (-2121, -2121), about 3000 (one radius) from the contour corner (0, 0) along the
    // diagonal, returns, and goes on down x = -2999.
    auto p = TestPfad({{-10000, 0}, {0, 0}, {0, -10000}}, 3000, 1);
    p->mWkzEckeInnen = 1;
    p->mWkzTiefe = 2000;
    p->BerechneFrsBahn();
    EXPECT_EQ(Liste(*p), (std::vector<P3>{{-10000, -3000, 2000},
                                          {-2999, -2999, 2000},
                                          {-2121, -2121, 2000},
                                          {-2999, -2999, 2000},
                                          {-2999, -10000, 2000}}));
}

TEST_F(MitZeichnung, BogenSchrittNachMassstab)
{
    // The arc has radius 20000 about the origin and runs from 0 to π/2. At 1000 per pixel it spans
    // 20 pixels and is stepped in 10-degree steps. The 11 positions are the start, the line end, 8
    // inner arc points and the end (0, 19999), where 20000 · sin(1.5707964) is truncated.
    auto p = MitBogen(BogenErstellen(0, 0, 20000, 0, 1.5707964f));
    zeich.mmProPix = 1000; // 20 pixels: 10 degrees
    auto l = Liste(*p);
    ASSERT_EQ(l.size(), 11u);
    for (int k = 1; k <= 8; ++k) {
        // The expected angles are k · 0.1745329 rounded to float, and each point must lie within 2
        // units.
        const double w = static_cast<float>(k * 0.1745329f);
        EXPECT_NEAR(l[1 + k].X, std::cos(w) * 20000, 2) << k;
        EXPECT_NEAR(l[1 + k].Y, std::sin(w) * 20000, 2) << k;
    }
    EXPECT_EQ(l.back(), (P3{0, 19999, 1000}));

    // At 2 pixels the steps are 45 degrees, giving 4 positions. The middle one is 20000 · cos 45°,
    // truncated to 14142.
    zeich.mmProPix = 10000; // 2 pixels: 45 degrees
    l = Liste(*p);
    ASSERT_EQ(l.size(), 4u);
    EXPECT_EQ(l[2], (P3{14142, 14142, 1000}));
}

TEST_F(MitZeichnung, BogenImUhrzeigersinn)
{
    // Running from π/2 back to 0, x grows at every arc step after the line end, and the arc ends
    // at (20000, 0).
    auto p = MitBogen(BogenErstellen(0, 0, 20000, 1.5707964f, 0));
    zeich.mmProPix = 1000;
    auto l = Liste(*p);
    ASSERT_EQ(l.size(), 11u);
    for (size_t i = 3; i + 1 < l.size(); ++i)
        EXPECT_GT(l[i].X, l[i - 1].X) << i;
    EXPECT_EQ(l.back(), (P3{20000, 0, 1000}));
}

TEST_F(MitZeichnung, BogenOhneWinkelGibtNurSeinenEndpunkt)
{
    // With equal start and end angles the arc adds only its end point, 20000 · cos 0.5 truncated
    // to an int.
    auto b = std::make_shared<ClassBogen>();
    b->Rad = 20000;
    b->WiAnf = 0.5f;
    b->WiEnd = 0.5f;
    auto p = MitBogen(b);
    zeich.mmProPix = 1000;
    auto l = Liste(*p);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2].X, static_cast<int32_t>(std::cos(0.5) * 20000));
}

TEST(Perforation, Laschen)
{
    struct Fall
    {
        const char *name;
        std::vector<PosStruct> punkte;
        std::vector<int> marken;
        int32_t weg;
        bool perfor;
        std::vector<P3> liste;
    };
    // At a marked vertex the tool rises from 6000 to the tab depth 4000, travels weg along the
    // path and drops back. Going backwards from 10000 the tab ends at 6999, one unit short of
    // 7000. A tab passes the vertex at 2000 and ends at 3000. A tab longer than the path stays at
    // 4000 to the end. A mark met inside a running tab does not restart it, so the tab still ends
    // at 3000.
    const std::vector<Fall> faelle = {
        {"ein Steg", {{0, 0}, {10000, 0}}, {0}, 3000, true,
         {{0, 0, 6000}, {0, 0, 4000}, {3000, 0, 4000}, {3000, 0, 6000}, {10000, 0, 6000}}},
        {"aus", {{0, 0}, {10000, 0}}, {0}, 3000, false, {{0, 0, 6000}, {10000, 0, 6000}}},
        {"rueckwaerts", {{10000, 0}, {0, 0}}, {0}, 3000, true,
         {{10000, 0, 6000}, {10000, 0, 4000}, {6999, 0, 4000}, {6999, 0, 6000}, {0, 0, 6000}}},
        {"ueber die Ecke", {{0, 0}, {2000, 0}, {10000, 0}}, {0}, 3000, true,
         {{0, 0, 6000}, {0, 0, 4000}, {2000, 0, 4000}, {3000, 0, 4000}, {3000, 0, 6000},
          {10000, 0, 6000}}},
        {"genau bis zur Ecke", {{0, 0}, {3000, 0}, {10000, 0}}, {0}, 3000, true,
         {{0, 0, 6000}, {0, 0, 4000}, {3000, 0, 4000}, {3000, 0, 6000}, {10000, 0, 6000}}},
        {"laenger als der Pfad", {{0, 0}, {2000, 0}, {2000, 500}}, {0}, 3000, true,
         {{0, 0, 6000}, {0, 0, 4000}, {2000, 0, 4000}, {2000, 500, 4000}}},
        {"Marke im laufenden Steg", {{0, 0}, {1000, 0}, {10000, 0}}, {0, 1}, 3000, true,
         {{0, 0, 6000}, {0, 0, 4000}, {1000, 0, 4000}, {3000, 0, 4000}, {3000, 0, 6000},
          {10000, 0, 6000}}},
        // A tab of no length would never end: none is started.
        {"ohne Laenge", {{0, 0}, {10000, 0}}, {0}, 0, true, {{0, 0, 6000}, {10000, 0, 6000}}},
        {"negative Laenge", {{0, 0}, {10000, 0}}, {0}, -500, true, {{0, 0, 6000}, {10000, 0, 6000}}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        auto p = AufKontur(f.punkte, 6000);
        for (int m : f.marken)
            Obj(p->CVec[static_cast<size_t>(m)]).Perfor = 1;
        EXPECT_EQ(Liste(*p, 1, f.perfor, f.weg, 4000), f.liste);
    }
}

TEST(Perforation, StegTiefeUnterDerBahnTiefe)
{
    // The tab depth 5000 lies beyond the path depth 3000, and no position goes to 5000.
    auto p = AufKontur({{0, 0}, {10000, 0}}, 3000);
    Obj(p->CVec[0]).Perfor = 1;
    const auto l = Liste(*p, 1, true, 3000, 5000);
    for (const auto &e : l)
        EXPECT_EQ(e.Z, 3000);
    EXPECT_EQ(l.size(), 3u); // the repeated points at the same depth are dropped
}

TEST(Perforation, RestWeg)
{
    // The line from (0, 0) to (3000, 4000) is 5000 long. A rest of 2500 ends on it at (1500,
    // 2000), returns true and sets rest to 0 and Laenge to 5000. A rest of 7000 passes the whole
    // line, returns false, drops to 2000 and leaves e unchanged.
    auto p = TestPfad({}, 1000, 0);
    ClassLinie l;
    l.A = {0, 0};
    l.E = {3000, 4000};
    PosGCodeStruct e;
    int32_t rest = 2500;
    EXPECT_TRUE(p->PerfRestWegBerechnen(l, rest, e));
    EXPECT_EQ(e.X, 1500);
    EXPECT_EQ(e.Y, 2000);
    EXPECT_EQ(rest, 0);
    EXPECT_EQ(l.Laenge, 5000);
    rest = 7000;
    EXPECT_FALSE(p->PerfRestWegBerechnen(l, rest, e));
    EXPECT_EQ(rest, 2000);
    EXPECT_EQ(e.X, 1500);
}

TEST(SollPos, PunktNebenDerEcke)
{
    auto p = TestPfad({{0, 0}, {5000, 0}, {10000, 0}}, 1000, -1);
    p->Init();
    // On the straight path the point lies 1000 from vertex 1 at (5000, 0): at 6000 for side -1 and
    // at 4000 for side 1.
    EXPECT_EQ(p->SollPos(0, 0, 1, 1000), (PosStruct{6000, 0}));
    p->WkzFrsPos = 1;
    EXPECT_EQ(p->SollPos(0, 0, 1, 1000), (PosStruct{4000, 0}));

    auto q = TestPfad({{0, 0}, {5000, 0}, {5000, 5000}}, 1000, 1);
    q->Init();
    // Where the path turns up at (5000, 0), side 1 gives (4000, -999). Index 2, the last vertex,
    // and index -1 both return KeinWert in both coordinates.
    EXPECT_EQ(q->SollPos(0, 0, 1, 1000), (PosStruct{4000, -999}));
    EXPECT_EQ(q->SollPos(0, 0, 2, 1000), (PosStruct{KeinWert, KeinWert}));
    EXPECT_EQ(q->SollPos(-1, 0, 1, 1000), (PosStruct{KeinWert, KeinWert}));
}

TEST(Perforation, MarkenAlsRauten)
{
    QImage bild(100, 100, QImage::Format_RGB32);
    bild.fill(Qt::white);
    ClassZeich zeich;
    // At 100 per pixel with ZoomOfsOben 10000, vertex (5000, 5000) maps to pixel x = 5000 / 100 =
    // 50 and y = (10000 - 5000) / 100 = 50.
    zeich.mmProPix = 100;
    zeich.ZoomOfsLinks = 0;
    zeich.ZoomOfsOben = 10000;
    {
        QPainter maler(&bild);
        Grafik g(&maler, 100, 100);
        Gr = &g;
        AktZeich = &zeich;
        auto p = TestPfad({{1000, 9000}, {5000, 5000}, {8000, 5000}, {9000, 1000}}, 1000, 0);
        Obj(p->CVec[0]).Perfor = 1; // the first vertex gets no mark
        Obj(p->CVec[1]).Perfor = 1;
        Obj(p->CVec[2]).Perfor = 0;
        Obj(p->CVec[3]).Perfor = 1; // nor the last
        p->AnzeigenPerfor();
        // Gr and AktZeich are cleared inside the block, before maler goes out of scope.
        Gr = nullptr;
        AktZeich = nullptr;
    }
    auto schwarz = [&](int x, int y) { return bild.pixelColor(x, y) == QColor(Qt::black); };
    // Vertex 1 lies at pixel (50, 50): the corners of its diamond are drawn, its centre not.
    EXPECT_TRUE(schwarz(55, 50));
    EXPECT_TRUE(schwarz(50, 55));
    EXPECT_TRUE(schwarz(45, 50));
    EXPECT_TRUE(schwarz(50, 45));
    EXPECT_FALSE(schwarz(50, 50));
    int schwarze = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            schwarze += schwarz(x, y);
    EXPECT_LE(schwarze, 24); // one diamond only
}

TEST_F(MitZeichnung, StegEndetAufBogenSehne)
{
    auto p = MitBogen(BogenErstellen(0, 0, 20000, 0, 1.5707964f));
    zeich.mmProPix = 1000; // 10-degree chords of about 3486
    Obj(p->CVec[0]).Perfor = 1;
    // The tab is 12000 long from vertex 0 at depth 400. The straight line uses 10000 of it.
    const auto l = Liste(*p, 1, true, 12000, 400);
    ASSERT_GE(l.size(), 7u);
    EXPECT_EQ(l[0], (P3{20000, -10000, 1000}));
    EXPECT_EQ(l[1], (P3{20000, -10000, 400}));
    EXPECT_EQ(l[2], (P3{20000, 0, 400}));
    // 2000 of the tab are left for the first chord.
    EXPECT_EQ(l[3].Z, 400);
    EXPECT_EQ(l[4].Z, 1000);
    EXPECT_EQ(l[3].X, l[4].X);
    EXPECT_EQ(l[3].Y, l[4].Y);
    EXPECT_NEAR(std::hypot(l[3].X - 20000, l[3].Y), 2000, 2);
    EXPECT_NEAR(std::hypot(l[5].X, l[5].Y), 20000, 2); // then the arc point at full depth
    EXPECT_EQ(l[5].Z, 1000);
    for (size_t i = 5; i < l.size(); ++i)
        EXPECT_EQ(l[i].Z, 1000) << i;
}

TEST(Perforation, KeinUebertragZwischenUmwandlungen)
{
    auto p = AufKontur({{0, 0}, {1000, 0}}, 6000);
    Obj(p->CVec[0]).Perfor = 1;
    // The tab, 5000 long, still runs at 4000 when the 1000 path ends. The second conversion, with
    // the mark removed, runs at full depth 6000 throughout. The unused rest of the tab therefore
    // does not carry over between calls.
    const auto mit = Liste(*p, 1, true, 5000, 4000);
    EXPECT_EQ(mit.back(), (P3{1000, 0, 4000})); // the tab outlasts the path
    Obj(p->CVec[0]).Perfor = 0;
    EXPECT_EQ(Liste(*p, 1, true, 5000, 4000), (std::vector<P3>{{0, 0, 6000}, {1000, 0, 6000}}));
}

TEST(Positionen, BogenMitFernenWinkelnEndet)
{
    // At this size a float no longer moves by one step.
    auto b = std::make_shared<ClassBogen>();
    b->Rad = 1000;
    b->WiAnf = 3.0e7f;
    b->WiEnd = 3.0e7f + 4;
    // Floats near 3e7 are 2 apart, so the 4-radian arc holds only a few distinct angles. The list
    // must still end with between 3 and 60 entries.
    auto p = MitBogen(b);
    const auto l = Liste(*p);
    EXPECT_LE(l.size(), 60u);
    EXPECT_GE(l.size(), 3u);
}
