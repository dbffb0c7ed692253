// Snapping and hit tests of a drawing view, on a window of 0..100 mm square.

#include "drawing/ClassZeich.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"
#include "support/MinMaxBox.h"

#include <gtest/gtest.h>

namespace {

// Value that MinAbst holds when no candidate was found, as ErwarteNichts checks; it is the largest
// int32_t.
constexpr int32_t Keiner = 2147483647;

// Fixture that drives the snapping methods of one ClassZeich directly, with the mouse set in µm
// and no canvas or events.
class FangenTest : public ::testing::Test
{
protected:
    ClassZeich z;

    // Tests with case tables call this again per case, so each case starts on a new project whose
    // first path is number 0.
    void SetUp() override
    {
        AktPrj = std::make_shared<ClassPrj>();
        // Group 0 becomes current before AddGruppe adds group 1, so group 1 is always the "other
        // group" in these tests.
        AktGrp = AktPrj->ClsGrp.front();
        AktPrj->AddGruppe();
        WkzListe[1]->WkzTyp(1); // a cutter; tool 0 draws the contour only
        // The visible window is 0..100000 µm in X and Y; vertices outside it are skipped by the
        // vertex searches.
        z.CDimZoom = Box(0, 100000, 0, 100000);
        // The guide-line test shows the comparison is strict: 749 µm off is caught, 750 µm is not.
        z.SnapRadius = 750;
        AktZeich = &z;
    }
    void Maus(int32_t x, int32_t y)
    {
        z.MausMmX = x;
        z.MausMmY = y;
    }
    // Defaults are group 0, tool 1 and no special function; IstSpezFkt is passed through
    // unchanged.
    std::shared_ptr<ClassPfad> Pfad(std::vector<PosStruct> punkte, int32_t grp = 0, int32_t wkz = 1,
                                    int32_t spf = 0)
    {
        auto p = AktPrj->AddPfad();
        p->GrpNr = grp;
        p->WkzNr(wkz);
        p->IstSpezFkt = spf;
        for (const PosStruct &q : punkte) {
            auto v = std::make_shared<ClassVector>();
            v->X = q.X;
            v->Y = q.Y;
            p->CVec.push_back(v);
        }
        p->Init();
        p->MinMaxKonturErmitteln();
        // The milling-path box is set equal to the contour box rather than computed from the tool.
        p->CDimFrsBahn = p->CDimKontur;
        return p;
    }
    void ErwarteNichts() const
    {
        EXPECT_EQ(z.PfadNr, -1);
        EXPECT_EQ(z.VecNr, -1);
        EXPECT_EQ(z.GrpNr, -1);
        EXPECT_EQ(z.TextNr, -1);
        EXPECT_FALSE(z.CPfad);
        EXPECT_FALSE(z.CVec);
        EXPECT_FALSE(z.CGrp);
        EXPECT_FALSE(z.CText);
        EXPECT_EQ(z.MinAbst, Keiner);
    }
};

} // namespace

// Distances are Euclidean in µm: an offset of (3, 4) gives 5, and (1, 1) is reported as the
// integer 1. A mouse 40 mm away still snaps, so this search has no radius limit.
TEST_F(FangenTest, NearestVertexDistances)
{
    Pfad({{50000, 50000}, {80000, 80000}});
    struct Fall
    {
        int32_t mx, my, abst;
    } faelle[] = {{50000, 50000, 0}, {49997, 49996, 5}, {49999, 49999, 1}, {10000, 50000, 40000}};
    for (const Fall &f : faelle) {
        Maus(f.mx, f.my);
        z.Z_FangeNaechsterVec(false, true, true);
        EXPECT_EQ(z.MinAbst, f.abst) << f.mx;
        EXPECT_EQ(z.PfadNr, 0);
        EXPECT_EQ(z.VecNr, 0);
        EXPECT_EQ(z.CGrp, AktPrj->ClsGrp[0]);
    }
}

TEST_F(FangenTest, NothingFoundLeavesTheResetValues)
{
    Maus(10, 10);
    // The preset TextNr must come back as -1, so the search resets it even when there are no
    // paths.
    z.TextNr = 3;
    z.Z_FangeNaechsterVec(false, false, true);
    ErwarteNichts();
    Pfad({{200000, 200000}, {300000, 300000}}); // outside the window
    z.Z_FangeNaechsterVec(false, false, true);
    ErwarteNichts();
}

TEST_F(FangenTest, TiesGoToTheEarlierPathAndVertex)
{
    // Vertex 0 of the first path, its repeat as the last vertex, and vertex 0 of the second path
    // all sit under the mouse at distance 0.
    Pfad({{10000, 10000}, {30000, 10000}, {30000, 30000}, {10000, 10000}}); // closed, repeats vertex 0
    Pfad({{10000, 10000}, {5000, 60000}});
    Maus(10000, 10000);
    z.Z_FangeNaechsterVec(false, true, true);
    EXPECT_EQ(z.PfadNr, 0);
    EXPECT_EQ(z.VecNr, 0);
}

// The columns are group, tool and special function of the path, whether it is a single point, then
// the three search flags and whether path 0 must be found. Special functions 1, 2 and 4 are never
// candidates; 3 is.
TEST_F(FangenTest, WhichPathsAreCandidates)
{
    struct Fall
    {
        const char *was;
        int32_t grp, wkz, spf;
        bool punkt;
        bool mitWkz, nurAktGrp, mitPunkten;
        bool gefunden;
    } faelle[] = {
        {"contour-only tool, any", 0, 0, 0, false, false, true, true, true},
        {"contour-only tool, real tools only", 0, 0, 0, false, true, true, true, false},
        {"other group, current group only", 1, 1, 0, false, false, true, true, false},
        {"other group, every group", 1, 1, 0, false, false, false, true, true},
        {"point, with points", 0, 1, 0, true, false, true, true, true},
        {"point, without points", 0, 1, 0, true, false, true, false, false},
        {"text stroke", 0, 1, 4, false, false, false, true, false},
        {"fret row", 0, 1, 1, false, false, false, true, false},
        {"slot grid", 0, 1, 2, false, false, false, true, false},
        {"guitar neck", 0, 1, 3, false, false, false, true, true},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        SetUp();
        auto p = Pfad(f.punkt ? std::vector<PosStruct>{{40000, 40000}} : std::vector<PosStruct>{{40000, 40000}, {60000, 40000}},
                      f.grp, f.wkz, f.spf);
        Maus(40000, 40000);
        z.Z_FangeNaechsterVec(f.mitWkz, f.nurAktGrp, f.mitPunkten);
        EXPECT_EQ(z.PfadNr == 0, f.gefunden);
        if (f.gefunden) {
            EXPECT_EQ(z.GrpNr, f.grp);
            EXPECT_EQ(z.CPfad, p);
        }
    }
}

TEST_F(FangenTest, OnlyVisibleVerticesCountHoweverFar)
{
    // Vertex 0 lies at X 100001, 1 µm right of the window, so vertex 1 is chosen at about 97.6 mm.
    Pfad({{100001, 50000}, {10000, 90000}}); // its nearest vertex lies just outside
    Maus(99000, 50000);
    z.Z_FangeNaechsterVec(false, true, true);
    EXPECT_EQ(z.PfadNr, 0);
    EXPECT_EQ(z.VecNr, 1);
    EXPECT_GT(z.MinAbst, 80000);
}

// Z_FangeBuendig(p, v) looks only at end vertices of open paths in the current group, skips path
// p's vertex v, and leaves MinAbst alone.
TEST_F(FangenTest, FlushEndsOfOpenPathsOfTheCurrentGroup)
{
    Pfad({{10000, 10000}, {20000, 10000}, {30000, 10000}}); // 0: open
    Pfad({{50000, 50000}, {70000, 50000}, {70000, 70000}, {50000, 50000}}); // 1: closed
    Pfad({{40000, 40000}});                                                  // 2: point
    Pfad({{20000, 12000}, {25000, 60000}}, 0, 0);                            // 3: contour-only tool
    Pfad({{20000, 11000}, {25000, 60000}}, 1);                               // 4: other group
    Pfad({{90000, 90000}});                                                  // 5: single vertex,
    // A single vertex counts as an open path only after PfadTyp is set to 0 here.
    AktPrj->ClsPfad[5]->PfadTyp = 0;                                          //    open
    // Preset so that each case can check MinAbst is never written by Z_FangeBuendig.
    z.MinAbst = 77;
    struct Fall
    {
        int32_t mx, my, p, v;
        int32_t pfad, vec;
    } faelle[] = {
        {20000, 10000, -1, -1, 0, 0},  // an inner vertex is never found: the nearer end
        {29000, 10000, -1, -1, 0, 2},
        {29000, 10000, 0, 2, 0, 0},    // that end left out: the other end
        {90000, 90000, -1, -1, 5, 0},
        {90000, 90000, 5, 0, 0, 2},    // the single vertex left out: no end of it at all
        {60000, 50000, -1, -1, 0, 2},  // closed, point, contour and other-group paths never
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.mx << " " << f.p);
        Maus(f.mx, f.my);
        z.Z_FangeBuendig(f.p, f.v);
        EXPECT_EQ(z.PfadNr, f.pfad);
        EXPECT_EQ(z.VecNr, f.vec);
        EXPECT_EQ(z.CPfad, AktPrj->ClsPfad[static_cast<size_t>(f.pfad)]);
        EXPECT_EQ(z.MinAbst, 77);
    }
    // Without an open path in the current group: -1, and the path found before stays.
    AktGrp = AktPrj->ClsGrp[1];
    AktPrj->ClsPfad[4]->PfadTyp = 1;
    z.Z_FangeBuendig(-1, -1);
    EXPECT_EQ(z.PfadNr, -1);
    EXPECT_EQ(z.VecNr, -1);
    // CPfad keeps path 0 from the last table case although PfadNr and VecNr are reset.
    EXPECT_EQ(z.CPfad, AktPrj->ClsPfad[0]);
}

TEST_F(FangenTest, CopyVerticesOnTheSheet)
{
    // With no copies on the sheet, nothing is found and NutzNr and NutzenFang keep their presets.
    AktPrj->ClsNutz.clear();
    z.NutzNr = 9;
    z.NutzenFang = {1, 2};
    Pfad({{10000, 10000}, {20000, 10000}});
    Maus(10000, 10000);
    z.Z_FangeNaechstNutzVec();
    EXPECT_EQ(z.PfadNr, -1);
    EXPECT_EQ(z.MinAbst, Keiner);
    EXPECT_EQ(z.NutzNr, 9);
    EXPECT_EQ(z.NutzenFang, (PosStruct{1, 2}));

    // Two copies shifted 0 and 50 mm in X. The vertex (10000, 10000) of copy 1 lands at (60000,
    // 10000), 1 mm from the mouse at 59000.
    for (const int32_t xp : {0, 50000}) {
        auto n = std::make_shared<ClassNutzen>();
        n->XP = xp;
        AktPrj->ClsNutz.push_back(n);
    }
    Maus(59000, 10000);
    z.Z_FangeNaechstNutzVec();
    EXPECT_EQ(z.NutzNr, 1);
    EXPECT_EQ(z.CNutz, AktPrj->ClsNutz[1]);
    EXPECT_EQ(z.NutzenFang, (PosStruct{60000, 10000}));
    EXPECT_EQ(z.MinAbst, 1000);
    EXPECT_EQ(z.VecNr, 0);
}

TEST_F(FangenTest, GuideLinesWithinTheSnapRadius)
{
    PosStruct pos{1, 2};
    EXPECT_FALSE(z.Z_FangeHilfslinien(pos));
    EXPECT_EQ(pos, (PosStruct{1, 2}));

    // HilfLin[0] entries act on Y and HilfLin[1] entries on X, as the checks on pos show.
    AktPrj->HilfLin[0][0] = 20000;
    struct Fall
    {
        int32_t my;
        bool gefangen;
    } faelle[] = {{20749, true}, {20750, false}, {19251, true}, {19250, false}};
    for (const Fall &f : faelle) {
        Maus(5000, f.my);
        pos = {5000, f.my};
        EXPECT_EQ(z.Z_FangeHilfslinien(pos), f.gefangen) << f.my;
        EXPECT_EQ(pos.Y, f.gefangen ? 20000 : f.my);
        EXPECT_EQ(pos.X, 5000);
    }
    // Of two lines in reach the higher index wins; the directions are independent.
    AktPrj->HilfLin[0][1] = 10000;
    AktPrj->HilfLin[0][3] = 10400;
    AktPrj->HilfLin[1][2] = 0;
    Maus(300, 10100);
    pos = {300, 10100};
    EXPECT_TRUE(z.Z_FangeHilfslinien(pos));
    EXPECT_EQ(pos, (PosStruct{0, 10400}));
}

TEST_F(FangenTest, TextUnderTheMouseByBoxAndPosition)
{
    auto text = [&](int32_t wkz, ClassMinMax box, PosStruct pos) {
        auto t = AktPrj->AddText();
        t->WkzNr(wkz);
        t->CDimKontur = box;
        t->Pos = pos;
        t->GrpNr = 1;
        // Renumbering after each insert keeps TextNr() valid for the checks below.
        AktPrj->NummeriereTexte();
        return t;
    };
    Maus(10000, 10000);
    z.Z_FangeNaechsterText(-1);
    ErwarteNichts();
    auto a = text(1, Box(0, 20000, 0, 20000), {5000, 5000});
    // From (10000, 10000) both positions lie about 7071 µm away.
    auto b = text(2, Box(5000, 30000, 5000, 30000), {15000, 15000}); // same distance as a
    // A wahl of 0 restricts the search to AktText's tool, 1 to texts after AktText, and -1 to any
    // text, as the cases show.
    AktText = b;
    struct Fall
    {
        int32_t mx, my, wahl;
        std::shared_ptr<ClassText> erwartet;
    } faelle[] = {
        {10000, 10000, -1, a},      // tie: the earlier text
        {10000, 10000, 0, b},       // only AktText's tool
        {20000, 20000, 1, nullptr}, // after AktText: none
        {30000, 30000, -1, b},      // the box's corner counts as inside
        {30001, 30000, -1, nullptr},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.mx << " " << f.wahl);
        Maus(f.mx, f.my);
        z.Z_FangeNaechsterText(f.wahl);
        EXPECT_EQ(z.CText, f.erwartet);
        EXPECT_EQ(z.TextNr, f.erwartet ? f.erwartet->TextNr() : -1);
        if (f.erwartet) {
            EXPECT_EQ(z.GrpNr, 1);
            EXPECT_EQ(z.CGrp, AktPrj->ClsGrp[1]);
        }
    }
}

TEST_F(FangenTest, SortSearchByToolAndWindow)
{
    Pfad({{1000, 10000}, {2000, 10000}}, 0, 1);
    // Vertex 1 at X 100001 is outside the window, so path 1 is found by its vertex 0, 88 mm off,
    // ahead of path 0's vertex at 97 mm.
    Pfad({{11000, 10000}, {100001, 10000}}, 0, 2);
    Maus(99000, 10000);
    // -1 allows every tool; 1 restricts the sort search to tool-1 paths.
    Anz.SortWkzNr = -1;
    z.Z_FangeNaechsterSort(true);
    EXPECT_EQ(z.PfadNr, 1);
    EXPECT_EQ(z.VecNr, 0); // the nearer vertex lies outside the window
    Anz.SortWkzNr = 1;
    z.Z_FangeNaechsterSort(true);
    EXPECT_EQ(z.PfadNr, 0);
    EXPECT_EQ(z.VecNr, 1);
    Anz.SortWkzNr = -1;
    AktPrj->ClsPfad[1]->IstSpezFkt = 3; // guitar-neck paths are not sorted
    z.Z_FangeNaechsterSort(true);
    EXPECT_EQ(z.PfadNr, 0);
}

TEST_F(FangenTest, FretSlotsByXAndTheNeckByItsBox)
{
    // A slot at X 30000 is hit within 600 µm inclusive: 30600 hits, 29399 misses, and Y plays no
    // part.
    z.SnapRadius = 600;
    EXPECT_FALSE(z.Z_MausInMensur());
    std::vector<std::shared_ptr<ClassPfad>> schlitze;
    schlitze.push_back(std::make_shared<ClassPfad>());
    schlitze.back()->CVec.push_back(std::make_shared<ClassVector>());
    schlitze.back()->CVec[0]->X = 30000;
    // The lambda captures schlitze by reference, so the vector must outlive every Z_MausInMensur
    // call.
    PrjPanels.MensurPfade = [&schlitze] { return &schlitze; };
    Maus(30600, 99000);
    EXPECT_TRUE(z.Z_MausInMensur());
    Maus(29399, -5000);
    EXPECT_FALSE(z.Z_MausInMensur());

    EXPECT_FALSE(z.Z_MausImGH());
    // Only the first box is filled; its edges count as inside, so X 50000 hits and 50001 misses.
    PrjPanels.GitHalsDims = [](ClassMinMax &k, ClassMinMax &, ClassMinMax &) { k = Box(0, 50000, 0, 10000); };
    Maus(50000, 10000);
    EXPECT_TRUE(z.Z_MausImGH());
    Maus(50001, 10000);
    EXPECT_FALSE(z.Z_MausImGH());
}

TEST(MausBewegt, MarkedByMovesOfMoreThanFivePixels)
{
    ClassZeich z;
    // Presumably 1 mm per pixel. The moves from 5 to 11 in X and from -5 to 1 in Y are 6 pixels
    // each, so each sets the flag.
    z.mmProPix = 1;
    z.SetMausPixX(5);
    z.SetMausPixY(-5);
    EXPECT_FALSE(z.MausBewegt());
    z.SetMausPixX(11);
    EXPECT_TRUE(z.MausBewegt());
    EXPECT_FALSE(z.MausBewegt()); // read once, then cleared
    z.SetMausPixY(1);
    EXPECT_TRUE(z.MausBewegt());
}
