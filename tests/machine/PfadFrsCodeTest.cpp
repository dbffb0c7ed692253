// Move lists of a path: depth passes, plunges, tabs, post-processing and laser
// passes, in exact coordinates and move codes.

#include "common/Zahl.h"
#include "machine/ClassFrsCode.h"
#include "machine/PfadFrsCode.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "toolpath/ClassTasche.h"
#include "toolpath/ClassTascheFrsBahn.h"
#include "toolpath/PfadFixture.h"
#include "toolpath/PosGCodeStruct.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <vector>

namespace {

// Marks an axis that an entry leaves unset; the printer writes it as "-" so failures show which
// axes a move gives.
constexpr int32_t M = KeinWert;

// One move reduced to the three axes and the move code C. The shorthands below use 1 for Eil, 0
// for Vor, 3 for LaserEin and 2 for LaserAus. The defaulted == compares all four fields.
struct E
{
    int32_t X, Y, Z, C;
    bool operator==(const E &) const = default;
};

// Lets gtest print whole expected and actual move lists when an EXPECT_EQ on vectors of E fails.
std::ostream &operator<<(std::ostream &os, const E &e)
{
    // Returns the stream so each axis can be chained with its separator.
    auto w = [&](int32_t v) -> std::ostream & { return v == M ? os << "-" : os << v; };
    os << "(";
    w(e.X) << ",";
    w(e.Y) << ",";
    w(e.Z) << "," << e.C << ")";
    return os;
}

// Shorthands of the moves.
E Eil(int32_t x, int32_t y) { return {x, y, M, 1}; }
// A move along Z alone, with X and Y unset, as used for plunges and retracts.
E EilZ(int32_t z) { return {M, M, z, 1}; }
E VorZ(int32_t z) { return {M, M, z, 0}; }
E Vor(int32_t x, int32_t y) { return {x, y, M, 0}; }
E Vor(int32_t x, int32_t y, int32_t z) { return {x, y, z, 0}; }
const E LaserEin{M, M, M, 3};
const E LaserAus{M, M, M, 2};

// Keeps only X, Y, Z and Code of each entry of FrsDat, so comparisons ignore any other fields of
// PosGCodeStruct.
std::vector<E> Eintraege(const ClassFrsCode &c)
{
    std::vector<E> r;
    for (const PosGCodeStruct &p : c.FrsDat)
        r.push_back({p.X, p.Y, p.Z, p.Code});
    return r;
}

// Builds input points from x, y, z triples, each with a code of 0.
std::vector<PosGCodeStruct> Punkte(const std::vector<std::array<int32_t, 3>> &l)
{
    std::vector<PosGCodeStruct> r;
    for (const auto &p : l)
        r.push_back({p[0], p[1], p[2], 0});
    return r;
}

// Resets the pre- and post-processing, plunge mode and deepest project depth of the test tool, so
// no case inherits them. It returns a reference so a case can change more, such as the radius.
// Eintauchen 0 gives a straight plunge; the cases below use 1, 2 and 3 for ramps.
ClassWkz &Wkz(int32_t typ, int32_t eintauchen = 0)
{
    ClassWkz &w = TestWkz(1000, typ);
    w.VorgNachBearb = 0;
    w.Eintauchen = eintauchen;
    w.MaxPrjFrsTiefe = 0;
    return w;
}

class PfadFrsCodeTest : public ::testing::Test
{
protected:
    // Starts every test from a fixed machine, tool and path: final depth 4000, retract -5000, one
    // pass, and no allowances or post-processing.
    void SetUp() override
    {
        AktMasch = std::make_shared<ClassMaschine>(0);
        AktMasch->WkzRueckzug = 5000;
        Wkz(1);
        Pfad = std::make_shared<ClassPfad>();
        Pfad->WkzNr(7);
        Pfad->mWkzTiefe = 4000;
        Pfad->mWkzAbstechen = 0;
        Pfad->mWkzSchlichtXY = 0;
        Pfad->mWkzSchlichtZ = 0;
        Pfad->mWkzNachBearb = 0;
        Pfad->mWkzGanzSchlichtXY = 0;
        Pfad->WkzRueckzug = -5000;
        Liste = std::make_shared<ClassFrsCode>();
        // The low-level calls are checked through Liste, so they must write into the global
        // FrsCode list set here.
        FrsCode = Liste;
    }

    // A project whose tabs are 3000 deep, of the narrowest width.
    static void PrjMitStegen()
    {
        AktPrj = std::make_shared<ClassPrj>();
        AktPrj->PerforBreite = 0;
        AktPrj->PerforTiefe = 3000;
    }

    // Sets the path's contour points through VecSetzen.
    void Vecs(const std::vector<PosStruct> &pkt) { VecSetzen(*Pfad, pkt); }

    std::shared_ptr<ClassPfad> Pfad;
    std::shared_ptr<ClassFrsCode> Liste;
};

// An open L of three points, all at the final depth 4000, so it holds no tab.
const auto Dreieck = Punkte({{0, 0, 4000}, {10000, 0, 4000}, {10000, 10000, 4000}});

TEST_F(PfadFrsCodeTest, ContourPassStraightPlungeAndRetract)
{
    // Traced: the pass starts at 2000, so the rapid stops 500 above it at 1500. It feeds to 4000,
    // walks the points, and retracts to the path's WkzRueckzug of -5000.
    Pfad->UI_DrvFrsBahn(Dreieck, 2000, 4000);
    EXPECT_EQ(Eintraege(*Liste), (std::vector<E>{Eil(0, 0), EilZ(1500), VorZ(4000), Vor(10000, 0),
                                                 Vor(10000, 10000), EilZ(-5000)}));
}

TEST_F(PfadFrsCodeTest, TabIsLeftStandingByDeeperPassesOnly)
{
    // The two points at Z 3000 between X 4000 and 6000 form a tab standing above the final depth.
    const auto mitSteg = Punkte({{0, 0, 4000}, {4000, 0, 4000}, {4000, 0, 3000}, {6000, 0, 3000},
                                 {6000, 0, 4000}, {10000, 0, 4000}});
    Pfad->UI_DrvFrsBahn(mitSteg, 2000, 4000);
    // Going down to 4000, the tab is crossed by a rapid up to 3000, a feed at 3000 to X 6000, and
    // a feed back down to 4000.
    EXPECT_EQ(Eintraege(*Liste), (std::vector<E>{Eil(0, 0), EilZ(1500), VorZ(4000), Vor(4000, 0), EilZ(3000),
                                                 Vor(6000, 0), VorZ(4000), Vor(10000, 0), EilZ(-5000)}));
    // Empties the list, so the next expectation sees only the moves of the next call.
    Liste->Init();
    Pfad->UI_DrvFrsBahn(mitSteg, 1000, 3000);
    // At a pass to 3000 the tab is not above the cut, so every input point becomes a plain feed,
    // the repeated X 4000 and 6000 included.
    EXPECT_EQ(Eintraege(*Liste),
              (std::vector<E>{Eil(0, 0), EilZ(500), VorZ(3000), Vor(4000, 0), Vor(4000, 0), Vor(6000, 0),
                              Vor(6000, 0), Vor(10000, 0), EilZ(-5000)}));
}

TEST_F(PfadFrsCodeTest, PostProcessingRuns)
{
    struct Fall
    {
        int32_t Wert;
        int32_t B;
        std::vector<E> Erwartet;
    };
    // The shared start of a pass from 2000 to 4000 on Dreieck, before its ending moves.
    const std::vector<E> walk{Eil(0, 0), EilZ(1500), VorZ(4000), Vor(10000, 0), Vor(10000, 10000)};
    // Returns a copy of r with dazu appended, leaving walk unchanged for the next case.
    auto mit = [&](std::vector<E> r, const std::vector<E> &dazu) {
        r.insert(r.end(), dazu.begin(), dazu.end());
        return r;
    };
    // B is the pass's end depth. Only B equal to the path depth 4000 counts as the final pass,
    // which decides when modes 1 and 3 add their run.
    const Fall faelle[] = {
        // Cut-off backwards: back along the points on every pass.
        {2, 4000, mit(walk, {Vor(10000, 0), Vor(0, 0), EilZ(-5000)})},
        {2, 3000, {Eil(0, 0), EilZ(1500), VorZ(3000), Vor(10000, 0), Vor(10000, 10000), Vor(10000, 0), Vor(0, 0), EilZ(-5000)}},
        // Finishing backwards: only at the final depth.
        {1, 3000, {Eil(0, 0), EilZ(1500), VorZ(3000), Vor(10000, 0), Vor(10000, 10000), EilZ(-5000)}},
        {1, 4000, mit(walk, {Vor(10000, 0), Vor(0, 0), EilZ(-5000)})},
        // Finishing forwards: retract, start again with a straight plunge.
        {3, 4000, mit(walk, {EilZ(-5000), Eil(0, 0), EilZ(1500), VorZ(4000), Vor(10000, 0), Vor(10000, 10000), EilZ(-5000)})},
        {3, 3000, {Eil(0, 0), EilZ(1500), VorZ(3000), Vor(10000, 0), Vor(10000, 10000), EilZ(-5000)}},
    };
    // Each case empties the list and sets the mode before the pass, so no case sees another's
    // moves.
    for (const Fall &f : faelle) {
        Liste->Init();
        Pfad->mWkzNachBearb = f.Wert;
        Pfad->UI_DrvFrsBahn(Dreieck, 2000, f.B);
        EXPECT_EQ(Eintraege(*Liste), f.Erwartet) << "setting " << f.Wert << " b " << f.B;
    }
}

TEST_F(PfadFrsCodeTest, SecondForwardRunPlungesStraightEvenWithARamp)
{
    // Plunge mode 2 with the L-shaped Dreieck replaced by a single line.
    Wkz(1, 2);
    Pfad->mWkzNachBearb = 3;
    const auto linie = Punkte({{0, 0, 4000}, {10000, 0, 4000}});
    Pfad->UI_DrvFrsBahn(linie, 2000, 4000);
    // The first run ramps: a rapid to X 2500, a rapid to 1500, then a feed back to the start
    // reaching 4000. The forward rerun retracts, returns to the start and plunges straight.
    EXPECT_EQ(Eintraege(*Liste), (std::vector<E>{Eil(0, 0), Eil(2500, 0), EilZ(1500), Vor(0, 0, 4000), Vor(10000, 0),
                                                 EilZ(-5000), Eil(0, 0), EilZ(1500), VorZ(4000), Vor(10000, 0),
                                                 EilZ(-5000)}));
}

// UI_DrvEintauchen takes the points, the rapid depth 1500, the final depth 4000 and the plunge
// mode H. It emits only the approach and plunge, with no move to the first point before them.
TEST_F(PfadFrsCodeTest, RampedPlunges)
{
    struct Fall
    {
        const char *Name;
        std::vector<PosGCodeStruct> P;
        int32_t H;
        std::vector<E> Erwartet;
    };
    const Fall faelle[] = {
        {"ramp ends on the first segment", Punkte({{0, 0, 0}, {10000, 0, 0}}), 2,
         {Eil(2500, 0), EilZ(1500), Vor(0, 0, 4000)}},
        {"ramp over three segments", Punkte({{0, 0, 0}, {2000, 0, 0}, {4000, 0, 0}, {6000, 0, 0}}), 3,
         {Eil(5375, 0), EilZ(1500), Vor(4000, 0, 2139), Vor(2000, 0, 3069), Vor(0, 0, 4000)}},
        {"ramp end on a slanted segment", Punkte({{0, 0, 0}, {3000, 4000, 0}}), 1,
         // 2500 * 0.466 is a hair below 1165 in double: L = 1164, 1164 / 5000 along (3000, 4000)
         {Eil(698, 931), EilZ(1500), Vor(0, 0, 4000)}},
        // The climb share is a single: 0.4f is a hair above 0.4, so 4000 - 1000.00001 truncates to 2999.
        {"zig-zag on a short path", Punkte({{0, 0, 0}, {1000, 0, 0}}), 2,
         {Eil(1000, 0), EilZ(1500), Vor(0, 0, 1999), Vor(1000, 0, 2999), Vor(0, 0, 4000)}},
        {"zig-zag turns at both ends", Punkte({{0, 0, 0}, {400, 0, 0}, {1000, 0, 0}}), 2,
         {Eil(1000, 0), EilZ(1500), Vor(400, 0, 1600), Vor(0, 0, 1999), Vor(400, 0, 2400), Vor(1000, 0, 2999),
          Vor(400, 0, 3600), Vor(0, 0, 4000)}},
        {"one point", Punkte({{700, 800, 0}}), 3, {Eil(700, 800), EilZ(1500), VorZ(4000)}},
        {"points without length", Punkte({{700, 800, 0}, {700, 800, 0}, {700, 800, 0}}), 3,
         {Eil(700, 800), EilZ(1500), VorZ(4000)}},
    };
    for (const Fall &f : faelle) {
        Liste->Init();
        Pfad->UI_DrvEintauchen(f.P, 1500, 4000, f.H);
        EXPECT_EQ(Eintraege(*Liste), f.Erwartet) << f.Name;
        // Checks that truncation never takes any ramp point below the final depth.
        for (const E &e : Eintraege(*Liste)) {
            if (e.Z != M) {
                EXPECT_LE(e.Z, 4000) << f.Name;
            }
        }
    }
}

TEST_F(PfadFrsCodeTest, PlungeThatRisesHasNoRamp)
{
    // A rapid depth below the final depth: the "plunge" goes up.
    Pfad->UI_DrvEintauchen(Punkte({{0, 0, 0}, {10000, 0, 0}}), 1500, 1000, 3);
    // With the final depth 1000 above the rapid depth 1500, mode 3 still gives a plain feed and no
    // ramp.
    EXPECT_EQ(Eintraege(*Liste), (std::vector<E>{Eil(0, 0), EilZ(1500), VorZ(1000)}));
}

TEST_F(PfadFrsCodeTest, RampedPassMillsTheRampAgain)
{
    Wkz(1, 2);
    Pfad->UI_DrvFrsBahn(Dreieck, 2000, 4000);
    // After ramping back to (0,0) at 4000, the pass walks all points from the first. The stretch
    // the ramp ran down is cut again at full depth.
    EXPECT_EQ(Eintraege(*Liste), (std::vector<E>{Eil(0, 0), Eil(2500, 0), EilZ(1500), Vor(0, 0, 4000),
                                                 Vor(10000, 0), Vor(10000, 10000), EilZ(-5000)}));
}

// A 100 x 50 mm rectangle cut outside with a 3 mm cutter, 6 mm deep in passes of
// 2 mm: each pass goes to the contour's first point before anything else.
TEST_F(PfadFrsCodeTest, EveryPassStartsAtItsFirstPoint)
{
    struct Fall
    {
        const char *Name;
        int32_t Eintauchen;
        // The cases give 1164, 2499 and 5374: one less than the ramp ends in RampedPlunges for the
        // same modes.
        int32_t RampeBis; // X of the ramp's upper end, 0 for a straight plunge
    };
    const Fall faelle[] = {
        {"straight", 0, 0},
        {"ramp 0.466", 1, 1164},
        {"ramp 1.0", 2, 2499},
        {"ramp 2.15", 3, 5374},
    };
    for (const Fall &f : faelle) {
        // The 1500 radius puts the outside contour's start at (0, -1499), as the assertion below
        // requires.
        Wkz(1, f.Eintauchen).Radius = 1500;
        Vecs({{0, 0}, {100000, 0}, {100000, 50000}, {0, 50000}, {0, 0}});
        Pfad->WkzFrsPos = 1;
        Pfad->mWkzTiefe = 6000;
        Pfad->mWkzAbstechen = 2000;
        // Every whole-path test calls Init, BerechneFrsBahn and then UI_DrvFrsBahnBerechnen, in
        // that order.
        Pfad->Init();
        Pfad->BerechneFrsBahn();
        Pfad->UI_DrvFrsBahnBerechnen();
        std::vector<PosGCodeStruct> kontur;
        // Converts the computed track into points without tab arguments, to learn the contour's
        // first two points.
        Pfad->KonvFrsb2Pos(1, kontur, false, 0, 0);
        ASSERT_GE(kontur.size(), 2u);
        ASSERT_EQ(Eil(kontur[0].X, kontur[0].Y), Eil(0, -1499));
        // The walk after the plunge goes on to the contour's second point.
        const E weiter = Vor(kontur[1].X, kontur[1].Y);
        const auto e = Eintraege(*Pfad->ClsFrsBahnSchlicht);
        // Each retract to -5000 closes a pass. The empty vector opened after the last retract is
        // popped, leaving three passes for 6000 in steps of 2000.
        std::vector<std::vector<E>> durchgaenge(1);
        for (const E &x : e) {
            durchgaenge.back().push_back(x);
            if (x == EilZ(-5000))
                durchgaenge.emplace_back();
        }
        durchgaenge.pop_back();
        ASSERT_EQ(durchgaenge.size(), 3u) << f.Name;
        for (size_t k = 0; k < 3; ++k) {
            // Pass k runs from depth a to b: 0 to 2000, 2000 to 4000 and 4000 to 6000. Its rapid
            // stops at a − 500.
            const int32_t a = static_cast<int32_t>(k) * 2000;
            const int32_t b = a + 2000;
            const std::vector<E> anfang =
                f.Eintauchen == 0
                    ? std::vector<E>{Eil(0, -1499), EilZ(a - 500), VorZ(b), weiter}
                    : std::vector<E>{Eil(0, -1499), Eil(f.RampeBis, -1499), EilZ(a - 500), Vor(0, -1499, b), weiter};
            ASSERT_GE(durchgaenge[k].size(), anfang.size()) << f.Name;
            EXPECT_EQ(std::vector<E>(durchgaenge[k].begin(), durchgaenge[k].begin() + static_cast<ptrdiff_t>(anfang.size())),
                      anfang)
                << f.Name << ", pass " << k;
        }
    }
}

TEST_F(PfadFrsCodeTest, LaserPasses)
{
    Wkz(6);
    const auto linie = Punkte({{0, 0, 500}, {10000, 0, 500}});
    // A laser pass rapids to the given depth, switches on, feeds from the first point and switches
    // off. There is no retract.
    Pfad->UI_DrvLaserBahn(linie, 0, 100);
    EXPECT_EQ(Eintraege(*Liste),
              (std::vector<E>{Eil(0, 0), EilZ(100), LaserEin, Vor(0, 0), Vor(10000, 0), LaserAus}));

    const auto mitSteg = Punkte({{0, 0, 500}, {4000, 0, 500}, {4000, 0, 200}, {6000, 0, 200}, {6000, 0, 500},
                                 {10000, 0, 500}});
    Liste->Init();
    Pfad->UI_DrvLaserBahn(mitSteg, 0, 500);
    // At depth 500 the tab at 200 stands above, so the laser goes off over X 4000 to 6000 and back
    // on after. Z stays unchanged.
    EXPECT_EQ(Eintraege(*Liste), (std::vector<E>{Eil(0, 0), EilZ(500), LaserEin, Vor(0, 0), Vor(4000, 0), LaserAus,
                                                 Vor(6000, 0), LaserEin, Vor(10000, 0), LaserAus}));
    Liste->Init();
    Pfad->UI_DrvLaserBahn(mitSteg, 0, 200);
    // At depth 200 the tab is not above, so the laser stays on and each point is fed, duplicates
    // included.
    EXPECT_EQ(Eintraege(*Liste), (std::vector<E>{Eil(0, 0), EilZ(200), LaserEin, Vor(0, 0), Vor(4000, 0),
                                                 Vor(4000, 0), Vor(6000, 0), Vor(6000, 0), Vor(10000, 0), LaserAus}));
    Liste->Init();
    // Empty point lists give no moves at all, for both the laser and the milling pass.
    Pfad->UI_DrvLaserBahn({}, 0, 200);
    Pfad->UI_DrvFrsBahn({}, 0, 200);
    EXPECT_TRUE(Liste->FrsDat.empty());
}

// --- whole paths ------------------------------------------------------------

TEST_F(PfadFrsCodeTest, NoToolOrContourToolGivesEmptyLists)
{
    Vecs({{0, 0}, {10000, 0}});
    Pfad->Init();
    Pfad->BerechneFrsBahn();
    // With tool number 0 all three lists still exist, but each is empty, since LastFrsDat is -1.
    Pfad->WkzNr(0);
    Pfad->UI_DrvFrsBahnBerechnen();
    for (const auto &l : {Pfad->ClsFrsBahnTasche, Pfad->ClsFrsBahnSchrupp, Pfad->ClsFrsBahnSchlicht}) {
        ASSERT_TRUE(l);
        EXPECT_EQ(l->LastFrsDat(), -1);
    }
    // Tool type 0 under number 7 also leaves the finishing list empty.
    Wkz(0);
    Pfad->WkzNr(7);
    Pfad->UI_DrvFrsBahnBerechnen();
    EXPECT_EQ(Pfad->ClsFrsBahnSchlicht->LastFrsDat(), -1);
}

TEST_F(PfadFrsCodeTest, PointPathPecks)
{
    Vecs({{3000, 4000}});
    // A point path: it pecks at one X/Y, starting from WkzEilTiefe -1000. The first rapid stops at
    // -1500; the second, after a full retract, stops at 1000, 500 above the 1500 already cut.
    Pfad->PfadTyp = 2;
    Pfad->WkzEilTiefe = -1000;
    Pfad->mWkzAbstechen = 2500; // 5000 in two passes of 2500
    Pfad->UI_DrvFrsBahnBerechnen();
    EXPECT_EQ(Pfad->WkzRueckzug, -5000);
    EXPECT_EQ(Eintraege(*Pfad->ClsFrsBahnSchlicht),
              (std::vector<E>{Eil(3000, 4000), EilZ(-1500), VorZ(1500), EilZ(-5000), EilZ(1000), VorZ(4000),
                              EilZ(-5000)}));
    EXPECT_TRUE(Pfad->ClsFrsBahnSchrupp->FrsDat.empty());
    EXPECT_TRUE(Pfad->ClsFrsBahnTasche->FrsDat.empty());
    // After a whole-path run the global FrsCode is the finishing list, and FrsBahnRechnen is set.
    EXPECT_EQ(FrsCode, Pfad->ClsFrsBahnSchlicht);
    EXPECT_TRUE(FrsBahnRechnen);
}

TEST_F(PfadFrsCodeTest, LaserAtAPointFiresAtEachDepth)
{
    Wkz(6);
    Vecs({{3000, 4000}});
    Pfad->PfadTyp = 2;
    Pfad->mWkzTiefe = 200;
    Pfad->UI_DrvFrsBahnBerechnen();
    // For the laser tool the retract is forced to 0, and the point is fired once at its single
    // depth with a zero-length feed.
    EXPECT_EQ(Pfad->WkzRueckzug, 0);
    EXPECT_EQ(Eintraege(*Pfad->ClsFrsBahnSchlicht),
              (std::vector<E>{Eil(3000, 4000), EilZ(200), LaserEin, Vor(3000, 4000), LaserAus}));
}

// An open line milled on the line or beside it, and a closed square inside or
// outside; depth 4000 in two passes from the surface.
TEST_F(PfadFrsCodeTest, ContourPathsDepthPassByDepthPass)
{
    struct Fall
    {
        const char *Name;
        std::vector<PosStruct> Vec;
        int32_t Seite;
        std::vector<std::array<int32_t, 2>> Bahn; // the points of one pass
    };
    // Seite 0 keeps the line; 1 shifts the track to -1000 in Y and -1 to +1000 in Y.
    const Fall faelle[] = {
        {"on the line", {{0, 0}, {10000, 0}}, 0, {{0, 0}, {10000, 0}}},
        {"right of the line", {{0, 0}, {10000, 0}}, 1, {{0, -1000}, {10000, -1000}}},
        {"left of the line", {{0, 0}, {10000, 0}}, -1, {{0, 1000}, {10000, 1000}}},
    };
    for (const Fall &f : faelle) {
        Wkz(1);
        Vecs(f.Vec);
        Pfad->WkzFrsPos = f.Seite;
        Pfad->mWkzAbstechen = 2000;
        Pfad->Init();
        Pfad->BerechneFrsBahn();
        Pfad->UI_DrvFrsBahnBerechnen();
        std::vector<E> erwartet;
        // Depth 4000 from SetUp and mWkzAbstechen 2000 give two passes: 0 to 2000 and 2000 to
        // 4000.
        for (auto [a, b] : {std::pair{0, 2000}, std::pair{2000, 4000}}) {
            erwartet.push_back(Eil(f.Bahn[0][0], f.Bahn[0][1]));
            erwartet.push_back(EilZ(a - 500));
            erwartet.push_back(VorZ(b));
            for (size_t i = 1; i < f.Bahn.size(); ++i)
                erwartet.push_back(Vor(f.Bahn[i][0], f.Bahn[i][1]));
            erwartet.push_back(EilZ(-5000));
        }
        EXPECT_EQ(Eintraege(*Pfad->ClsFrsBahnSchlicht), erwartet) << f.Name;
        EXPECT_TRUE(Pfad->ClsFrsBahnSchrupp->FrsDat.empty()) << f.Name;
        EXPECT_TRUE(Pfad->ClsFrsBahnTasche->FrsDat.empty()) << f.Name;
    }
}


// The passes a contour of points gets from depth to depth, retract -5000.
std::vector<E> Durchgaenge(const std::vector<std::array<int32_t, 2>> &bahn, const std::vector<int32_t> &tiefen)
{
    std::vector<E> r;
    for (size_t k = 0; k + 1 < tiefen.size(); ++k) {
        r.push_back(Eil(bahn[0][0], bahn[0][1]));
        r.push_back(EilZ(tiefen[k] - 500));
        r.push_back(VorZ(tiefen[k + 1]));
        for (size_t i = 1; i < bahn.size(); ++i)
            r.push_back(Vor(bahn[i][0], bahn[i][1]));
        r.push_back(EilZ(-5000));
    }
    return r;
}

// Drops Z, so a converted contour can feed Durchgaenge.
std::vector<std::array<int32_t, 2>> XY(const std::vector<PosGCodeStruct> &l)
{
    std::vector<std::array<int32_t, 2>> r;
    for (const auto &p : l)
        r.push_back({p.X, p.Y});
    return r;
}

TEST_F(PfadFrsCodeTest, ClosedContourInsideAndOutside)
{
    Vecs({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}});
    Pfad->mWkzAbstechen = 2000;
    Pfad->WkzFrsPos = -1;
    Pfad->Init();
    Pfad->BerechneFrsBahn();
    Pfad->UI_DrvFrsBahnBerechnen();
    // Inside the square, the track lies 999 in from each side, not 1000.
    EXPECT_EQ(Eintraege(*Pfad->ClsFrsBahnSchlicht),
              Durchgaenge({{999, 999}, {9000, 999}, {9000, 9000}, {999, 9000}, {999, 999}}, {0, 2000, 4000}));

    // Outside, the corners are rounded: every arc point is fed in turn.
    Pfad->WkzFrsPos = 1;
    Pfad->Init();
    Pfad->BerechneFrsBahn();
    Pfad->UI_DrvFrsBahnBerechnen();
    std::vector<PosGCodeStruct> kontur;
    Pfad->KonvFrsb2Pos(1, kontur, false, 0, 0);
    ASSERT_GT(kontur.size(), 40u);
    EXPECT_EQ(Eintraege(*Pfad->ClsFrsBahnSchlicht), Durchgaenge(XY(kontur), {0, 2000, 4000}));
    const auto e = Eintraege(*Pfad->ClsFrsBahnSchlicht);
    // (10707, 10707) lies on the arc around the corner (10000, 10000) at radius 1000 and 45°,
    // since 1000 · 0.7071 ≈ 707.
    EXPECT_EQ(e.front(), Eil(0, -999));
    EXPECT_NE(std::find(e.begin(), e.end(), Vor(11000, 0)), e.end());
    EXPECT_NE(std::find(e.begin(), e.end(), Vor(10707, 10707)), e.end());
}

TEST_F(PfadFrsCodeTest, RoughingAndFinishing)
{
    struct Fall
    {
        int32_t GanzSchlicht;
        int32_t Abstechen;
        std::vector<int32_t> Schrupp, Schlicht;
    };
    // With mWkzGanzSchlichtXY 1, finishing runs in one pass to full depth. With mWkzAbstechen 0,
    // both tracks run in one pass.
    const Fall faelle[] = {
        {0, 2000, {0, 2000, 4000}, {0, 2000, 4000}},
        {1, 2000, {0, 2000, 4000}, {0, 4000}},
        {0, 0, {0, 4000}, {0, 4000}},
    };
    for (const Fall &f : faelle) {
        Vecs({{0, 0}, {10000, 0}});
        Pfad->WkzFrsPos = 1;
        Pfad->mWkzSchlichtXY = 200;
        Pfad->mWkzGanzSchlichtXY = f.GanzSchlicht;
        Pfad->mWkzAbstechen = f.Abstechen;
        Pfad->Init();
        Pfad->BerechneFrsBahn();
        Pfad->UI_DrvFrsBahnBerechnen();
        // The roughing track stays the 200 XY allowance farther out, at -1200, than the finishing
        // track at -1000.
        EXPECT_EQ(Eintraege(*Pfad->ClsFrsBahnSchrupp), Durchgaenge({{0, -1200}, {10000, -1200}}, f.Schrupp))
            << f.GanzSchlicht << " " << f.Abstechen;
        EXPECT_EQ(Eintraege(*Pfad->ClsFrsBahnSchlicht), Durchgaenge({{0, -1000}, {10000, -1000}}, f.Schlicht))
            << f.GanzSchlicht << " " << f.Abstechen;
        EXPECT_TRUE(Pfad->ClsFrsBahnTasche->FrsDat.empty());
    }
}

TEST_F(PfadFrsCodeTest, FinishingAllowanceInZAddsAPass)
{
    Vecs({{0, 0}, {10000, 0}});
    Pfad->mWkzSchlichtZ = 300;
    Pfad->Init();
    Pfad->BerechneFrsBahn();
    Pfad->UI_DrvFrsBahnBerechnen();
    // A Z allowance of 300 stops the passes at 4000 − 300 = 3700 and adds a last pass for the 300
    // left.
    EXPECT_EQ(Eintraege(*Pfad->ClsFrsBahnSchlicht), Durchgaenge({{0, 0}, {10000, 0}}, {0, 3700, 4000}));
}

TEST_F(PfadFrsCodeTest, LaserPathGetsLaserPassesWithoutRetract)
{
    Wkz(6);
    Vecs({{0, 0}, {10000, 0}});
    Pfad->mWkzTiefe = 400;
    Pfad->mWkzAbstechen = 200;
    Pfad->WkzRueckzug = 1234;
    Pfad->Init();
    Pfad->BerechneFrsBahn();
    // Depth 400 in steps of 200 gives laser passes at 200 and 400. The retract of 1234 is
    // overwritten with 0.
    Pfad->UI_DrvFrsBahnBerechnen();
    EXPECT_EQ(Pfad->WkzRueckzug, 0);
    EXPECT_EQ(Eintraege(*Pfad->ClsFrsBahnSchlicht),
              (std::vector<E>{Eil(0, 0), EilZ(200), LaserEin, Vor(0, 0), Vor(10000, 0), LaserAus, Eil(0, 0), EilZ(400),
                              LaserEin, Vor(0, 0), Vor(10000, 0), LaserAus}));
}

TEST_F(PfadFrsCodeTest, DeepestDepthOfTheToolIsKept)
{
    Vecs({{0, 0}, {10000, 0}});
    Pfad->Init();
    Pfad->BerechneFrsBahn();
    // The depth is changed after BerechneFrsBahn; the tool keeps the deepest of the two runs,
    // 3000, not the later 2000.
    Pfad->mWkzTiefe = 3000;
    Pfad->UI_DrvFrsBahnBerechnen();
    Pfad->mWkzTiefe = 2000;
    Pfad->UI_DrvFrsBahnBerechnen();
    EXPECT_EQ(WkzListe[7]->MaxPrjFrsTiefe, 3000);
}

TEST_F(PfadFrsCodeTest, TabsOfTheProjectAreLeftStanding)
{
    Vecs({{0, 0}, {20000, 0}, {20000, 20000}, {0, 20000}, {0, 0}});
    // Marks the contour's second element for tabs; the project's tab settings come from
    // PrjMitStegen.
    Pfad->CVec[1]->Perfor = 1;
    Pfad->mWkzAbstechen = 2000;
    Pfad->WkzFrsPos = -1;
    Pfad->Init();
    Pfad->BerechneFrsBahn();
    PrjMitStegen();
    Pfad->UI_DrvFrsBahnBerechnen();
    std::vector<PosGCodeStruct> mitSteg;
    Pfad->KonvFrsb2Pos(1, mitSteg, true, WkzListe[7]->PerforWeg(0), 3000);
    int stege = 0;
    for (size_t i = 1; i < mitSteg.size(); ++i)
        stege += mitSteg[i].Z == 3000 && mitSteg[i - 1].Z == 4000;
    ASSERT_GE(stege, 1);
    const auto e = Eintraege(*Pfad->ClsFrsBahnSchlicht);
    // The pass to 2000 mills over the tabs, the pass to 4000 lifts to each tab once.
    EXPECT_EQ(std::count(e.begin(), e.end(), EilZ(3000)), stege);
    // The pass to 2000 never reaches the tabs at 3000. The pass to 4000 rises once per tab and
    // feeds down once per tab, plus its first plunge.
    EXPECT_EQ(std::count(e.begin(), e.end(), VorZ(4000)), 1 + stege);

    // Without a project the contour has no tabs.
    AktPrj.reset();
    Pfad->UI_DrvFrsBahnBerechnen();
    const auto ohne = Eintraege(*Pfad->ClsFrsBahnSchlicht);
    EXPECT_EQ(std::count(ohne.begin(), ohne.end(), EilZ(3000)), 0);
}

// A pocket of two tracks, both at the final depth 4000 as the pocket converts them.
std::shared_ptr<ClassTasche> ZweiBahnen()
{
    auto t = std::make_shared<ClassTasche>();
    for (auto pkt : {Punkte({{2000, 2000, 4000}, {8000, 2000, 4000}}), Punkte({{8000, 4000, 4000}, {2000, 4000, 4000}})}) {
        auto b = std::make_shared<ClassTascheFrsBahn>();
        b->PosMM = pkt;
        t->CFrsBahn.push_back(b);
    }
    return t;
}

TEST_F(PfadFrsCodeTest, PocketTracksDepthByDepthThenTheContour)
{
    Vecs({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}});
    Pfad->WkzFrsPos = -1;
    Pfad->mWkzAbstechen = 2000;
    Pfad->CVec[1]->Perfor = 1;
    Pfad->Init();
    Pfad->BerechneFrsBahn();
    Pfad->CTasche = ZweiBahnen();
    PrjMitStegen();
    Pfad->UI_DrvFrsBahnBerechnen();
    // Both tracks are cut at 0 to 2000 before either goes to 2000 to 4000. Each track has its own
    // rapid, plunge and retract.
    EXPECT_EQ(Eintraege(*Pfad->ClsFrsBahnTasche),
              (std::vector<E>{Eil(2000, 2000), EilZ(-500), VorZ(2000), Vor(8000, 2000), EilZ(-5000),
                              Eil(8000, 4000), EilZ(-500), VorZ(2000), Vor(2000, 4000), EilZ(-5000),
                              Eil(2000, 2000), EilZ(1500), VorZ(4000), Vor(8000, 2000), EilZ(-5000),
                              Eil(8000, 4000), EilZ(1500), VorZ(4000), Vor(2000, 4000), EilZ(-5000)}));
    // The contour of a pocket gets no tabs.
    EXPECT_EQ(Eintraege(*Pfad->ClsFrsBahnSchlicht),
              Durchgaenge({{999, 999}, {9000, 999}, {9000, 9000}, {999, 9000}, {999, 999}}, {0, 2000, 4000}));
    EXPECT_TRUE(Pfad->ClsFrsBahnSchrupp->FrsDat.empty());

    // A pocket without tracks gets no pocket moves.
    Pfad->CTasche = std::make_shared<ClassTasche>();
    Pfad->UI_DrvFrsBahnBerechnen();
    EXPECT_TRUE(Pfad->ClsFrsBahnTasche->FrsDat.empty());
    EXPECT_FALSE(Pfad->ClsFrsBahnSchlicht->FrsDat.empty());
}

TEST_F(PfadFrsCodeTest, LaserPocketRunsTrackAfterTrackWithTheLaserOff)
{
    Wkz(6);
    Vecs({{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}});
    Pfad->WkzFrsPos = -1;
    Pfad->mWkzTiefe = 4000;
    Pfad->Init();
    Pfad->BerechneFrsBahn();
    Pfad->CTasche = ZweiBahnen();
    Pfad->UI_DrvFrsBahnBerechnen();
    // With the laser tool and one pass, each track is fired once at 4000, with the laser off
    // between tracks and no retract.
    EXPECT_EQ(Eintraege(*Pfad->ClsFrsBahnTasche),
              (std::vector<E>{Eil(2000, 2000), EilZ(4000), LaserEin, Vor(2000, 2000), Vor(8000, 2000), LaserAus,
                              Eil(8000, 4000), EilZ(4000), LaserEin, Vor(8000, 4000), Vor(2000, 4000), LaserAus}));
}

TEST_F(PfadFrsCodeTest, ComputedPocketIsCleared)
{
    Vecs({{0, 0}, {20000, 0}, {20000, 20000}, {0, 20000}, {0, 0}});
    Pfad->WkzFrsPos = -1;
    // Tasche 1 with BerechneTascheFraesbahn computes the pocket's own tracks, replacing the fixed
    // ZweiBahnen.
    Pfad->Tasche = 1;
    Pfad->Init();
    Pfad->BerechneFrsBahn();
    Pfad->BerechneTascheFraesbahn();
    ASSERT_TRUE(Pfad->CTasche);
    ASSERT_FALSE(Pfad->CTasche->CFrsBahn.empty());
    Pfad->UI_DrvFrsBahnBerechnen();
    const auto e = Eintraege(*Pfad->ClsFrsBahnTasche);
    // One plunge and one retract per track, every feed inside the pocket.
    const auto bahnen = static_cast<long>(Pfad->CTasche->CFrsBahn.size());
    // Depth 4000 in one pass gives exactly one plunge and one retract per track.
    EXPECT_EQ(std::count(e.begin(), e.end(), VorZ(4000)), bahnen);
    EXPECT_EQ(std::count(e.begin(), e.end(), EilZ(-5000)), bahnen);
    for (const E &x : e) {
        // Only feeds with an X are checked. They must lie 1000 or more inside each side of the
        // 20000 square.
        if (x.C == 0 && x.X != M) {
            EXPECT_GE(x.X, 1000);
            EXPECT_LE(x.X, 19000);
            EXPECT_GE(x.Y, 1000);
            EXPECT_LE(x.Y, 19000);
        }
    }
}

} // namespace
