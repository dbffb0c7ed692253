// The guitar-neck generator without its page: limits and extents, the model,
// the conversion of a project, side swap and mirroring, the refresh.

#include "GeneratorFixture.h"

#include "common/ZahlText.h"

#include <cmath>

namespace {

class GitHalsTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        // Tool 3 starts every test with a finishing allowance of 500 and a depth per pass of 5000;
        // the clamping cases below overwrite both and expect these fields to change.
        Wkz(3, 3, 5000).VorgSchlichtXY = 500;
        WkzListe[3]->VorgAbstechen = 5000;
    }

    // Two drawn profiles, 40 and 56 mm wide.
    void ZweiProfile(int32_t wkz = 3)
    {
        // Both profiles start and end at Y 0 and peak at 8000 and 10000; the conversion tests
        // expect these peaks as the contour heights.
        Pfad({{0, 0}, {10000, 6000}, {20000, 8000}, {30000, 6000}, {40000, 0}}, wkz);
        Pfad({{100000, 0}, {114000, 8000}, {128000, 10000}, {142000, 8000}, {156000, 0}}, wkz);
    }

    // A converted neck job.
    void Hals()
    {
        ZweiProfile();
        ASSERT_TRUE(H().PrjUmwandeln());
        ASSERT_TRUE(H().Gueltig);
    }

    // Copies the vertex coordinates into plain values, so a path can be compared before and after
    // a call that may reverse or move it.
    static std::vector<PosStruct> Ecken(const ClassPfad &p)
    {
        std::vector<PosStruct> e;
        for (const auto &v : p.CVec)
            e.push_back({v->X, v->Y});
        return e;
    }
};

} // namespace

TEST_F(GitHalsTest, LimitsClampResolutionFeedAndTheToolsPresets)
{
    Hals();
    struct Fall
    {
        int32_t Rad, Aufl, Vorsch, Abst, Schlicht;
        int32_t AuflNeu, VorschNeu, AbstNeu, SchlichtNeu;
    };
    // The expected values fit a resolution between 200 and the radius, a feed between 20 and 200,
    // a depth step between 100 and 33 radii (1500·33 = 49500, 3·33 = 99) and a finishing allowance
    // of at most half the radius (1500 → 750, 150 → 75, 3 → 1 by integer division).
    const Fall faelle[] = {
        {1500, 150, 10, 50, 90, 200, 20, 100, 100},
        {1500, 5000, 250, 60000, 1000, 1500, 200, 49500, 750},
        {1500, 800, 100, 3000, 500, 800, 100, 3000, 500},
        // A radius below 200: the upper bounds lie below the lower ones and
        // hold, whatever the value was.
        {150, 100, 100, 3000, 90, 150, 100, 3000, 75},
        {150, 200, 100, 3000, 500, 150, 100, 3000, 75},
        {3, 100, 100, 50, 500, 3, 100, 99, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Aufl);
        WkzListe[3]->Radius = f.Rad;
        // Selecting the tool again makes the new radius of the case take effect before the limits
        // run.
        H().WkzNr(3);
        H().Aufloesung = f.Aufl;
        H().VorschSchlichten = f.Vorsch;
        WkzListe[3]->VorgAbstechen = f.Abst;
        WkzListe[3]->VorgSchlichtXY = f.Schlicht;
        H().GroesseTesten();
        EXPECT_EQ(H().Aufloesung, f.AuflNeu);
        EXPECT_EQ(H().VorschSchlichten, f.VorschNeu);
        EXPECT_EQ(WkzListe[3]->VorgAbstechen, f.AbstNeu);
        EXPECT_EQ(WkzListe[3]->VorgSchlichtXY, f.SchlichtNeu);
        // Every save refreshes the neck: a second pass must keep the values.
        H().GroesseTesten();
        EXPECT_EQ(H().Aufloesung, f.AuflNeu);
        EXPECT_EQ(WkzListe[3]->VorgAbstechen, f.AbstNeu);
        EXPECT_EQ(WkzListe[3]->VorgSchlichtXY, f.SchlichtNeu);
    }
}

// A project reads its tools after the neck block: the refresh must work with
// the radius the tool has then, or every save moves the limits again.
TEST_F(GitHalsTest, RefreshTakesTheToolsCurrentRadius)
{
    Hals();
    WkzListe[3]->Radius = 1500;
    H().WkzNr(3);
    // The radius changes only after the tool was selected, so the refresh has to read it again:
    // MindRandY 450 is three times the new radius 150, and the resolution 1000 is clamped down to
    // that radius.
    WkzListe[3]->Radius = 150;
    H().Aufloesung = 1000;
    H().DatenAnzeigen(false);
    EXPECT_EQ(H().Rad, 150);
    EXPECT_EQ(H().MindRandY, 450);
    EXPECT_EQ(H().Aufloesung, 150);
}

TEST_F(GitHalsTest, LimitsPlaceTheProfilesAcrossTheNeck)
{
    Hals();
    WkzListe[3]->Radius = 1000;
    H().WkzNr(3); // MindRandY 3000, c 4000
    struct Fall
    {
        const char *Name;
        int32_t Parallel;
        std::array<int32_t, 2> Abstand, Breite, Erwartet;
    };
    // In parallel mode the wider profile goes to the lowest allowed distance, 4000, and the
    // narrower one is centred on it: 4000 + (50000 − 40000) / 2 = 9000. With a difference of 1 the
    // half rounds down to 0, so both keep 10000. In free mode a distance below 4000 is raised to
    // it.
    const Fall faelle[] = {
        {"parallel", 0, {0, 77777}, {50000, 40000}, {4000, 9000}},
        {"parallel, wider right", 0, {0, 0}, {40000, 50000}, {9000, 4000}},
        {"parallel, odd difference", 0, {10000, 0}, {40001, 40000}, {10000, 10000}},
        {"free", 1, {10000, 2000}, {40000, 40000}, {12000, 4000}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        H().Parallel = f.Parallel;
        H().Abstand = f.Abstand;
        H().KonturBreite = f.Breite;
        H().GroesseTesten();
        EXPECT_EQ(H().Abstand, f.Erwartet);
        // The first vertex of each profile stands at its distance on the underlay.
        for (size_t i = 0; i < 2; ++i) {
            EXPECT_EQ(H().CPO[i]->CVec[0]->X, H().Abstand[i]);
            EXPECT_EQ(H().CPO[i]->CVec[0]->Y, H().UnterlageHoehe);
        }
    }

    // Sizes: X and Z always follow the job, Y only grows.
    H().HalsLaenge = 0;
    H().RandLinks = -5;
    H().RandRechts = -7;
    P().GroesseY(900000);
    H().GroesseTesten();
    EXPECT_EQ(H().HalsLaenge, 2000);
    EXPECT_EQ(H().RandLinks, 0);
    EXPECT_EQ(H().RandRechts, 0);
    EXPECT_EQ(P().GroesseX(), 2000);
    EXPECT_EQ(P().GroesseY(), 900000);
    EXPECT_EQ(P().GroesseZ, H().HalsHoehe + H().UnterlageHoehe);
}

TEST_F(GitHalsTest, ExtentsOfTheJobAndTheFitOnTheMaterial)
{
    Hals();
    H().Abstand = {23000, 15000};
    H().KonturBreite = {40000, 56000};
    // Worked box: left is the margin 20000, right is 20000 + 168000 = 188000, and top is the
    // larger profile end, 15000 + 56000 = 71000, plus the border 15000 = 86000. The cutter path
    // box is that box widened by the radius 5000 on every side.
    H().MindRandY = 15000;
    H().Rad = 5000;
    H().RandLinks = 20000;
    H().HalsLaenge = 168000;
    H().MinMaxErmitteln();
    auto box = [](const ClassMinMax &b) { return std::array<int32_t, 4>{b.Links, b.Rechts, b.Unten, b.Oben}; };
    EXPECT_EQ(box(H().CDimKontur), (std::array<int32_t, 4>{20000, 188000, 0, 86000}));
    EXPECT_EQ(box(H().CDimFrsBahn), (std::array<int32_t, 4>{15000, 193000, -5000, 91000}));
    EXPECT_EQ(box(H().CDimFrsPfad), box(H().CDimKontur));

    // A material box equal to the contour counts as fitting; lowering its top by one unit makes it
    // fail.
    P().CDimMat = {20000, 188000, 0, 86000}; // edges touching count as fitting
    H().MinMaxErmitteln();
    EXPECT_TRUE(H().GHok);
    P().CDimMat.Oben = 85999;
    H().MinMaxErmitteln();
    EXPECT_FALSE(H().GHok);
}

TEST_F(GitHalsTest, NeckPathIsTheFirstMarkedPath)
{
    const auto a = Pfad({{0, 0}, {1, 0}});
    const auto b = Pfad({{0, 0}, {1, 0}});
    const auto c = Pfad({{0, 0}, {1, 0}});
    // No path carries the mark 3 yet, so no neck path is found.
    H().PfadSuchen();
    EXPECT_EQ(H().CPGH, nullptr);
    c->IstSpezFkt = 3;
    // c is marked first, yet b is chosen: the search goes by list order, not by the order of
    // marking.
    b->IstSpezFkt = 3;
    H().PfadSuchen();
    EXPECT_EQ(H().CPGH, b);
    P().ClsPfad = {a};
    H().PfadSuchen();
    EXPECT_EQ(H().CPGH, b); // none marked: the link stays
}

TEST_F(GitHalsTest, CrossSectionsBlendTheRoughingLines)
{
    // Selecting tool 3 before and after setting the radius makes the second selection read 3000,
    // giving MindRandY 9000.
    H().WkzNr(3);
    WkzListe[3]->Radius = 3000;
    H().WkzNr(3); // MindRandY 9000
    H().HalsLaenge = 100000;
    H().RandLinks = 0;
    H().HalsHoehe = 20000;
    H().AnzPos = 4;
    // The roughing samples of a fixture pair: a low and a high profile.
    const std::vector<Pos3dStruct> links{{5000, 0, 0}, {15000, 10000, 0}, {25000, 12000, 0}, {35000, 10000, 0}, {45000, 0, 0}};
    const std::vector<Pos3dStruct> rechts{{5000, 0, 0}, {20000, 20000, 0}, {35000, 25000, 0}, {50000, 20000, 0}, {65000, 0, 0}};
    H().Pos[1][0] = links;
    H().Pos[1][1] = rechts;
    ASSERT_TRUE(H().QuerschnitteBerechnen());
    // 20 sections over the length 100000 give a spacing of 5000. AnzQuerPos is AnzPos 4 plus 2,
    // and each section row holds seven points, indices 0 to 6.
    EXPECT_EQ(H().AnzQuer, 20);
    EXPECT_EQ(H().AnzQuerPos, 6);
    EXPECT_EQ(H().AnzAbstech, 5); // Ceil((3 + 20) / 5)
    EXPECT_EQ(FrsWkz, WkzListe[3]);
    // The single-precision fraction puts some sections one below 5000 q.
    EXPECT_EQ(H().QPosX[7], 34999);
    EXPECT_EQ(H().QPosX[8], 40000);
    EXPECT_EQ(H().QPosX[9], 44999);
    EXPECT_EQ(H().QPosX[20], 100000);
    struct Fall
    {
        int32_t Q;
        std::vector<int32_t> X, Y;
    };
    // Section 0 repeats the left samples and section 20 the right ones; between them the points
    // blend linearly, e.g. section 10 has X (15000 + 20000) / 2 = 17500 and Y (10000 + 20000) / 2
    // = 15000. Each row gets an extra point at height 0 two radii, 6000, beyond each end: 5000 −
    // 6000 = −1000 and 45000 + 6000 = 51000.
    const Fall faelle[] = {
        {0, {-1000, 5000, 15000, 25000, 35000, 45000, 51000}, {0, 0, 10000, 12000, 10000, 0, 0}},
        {10, {-1000, 5000, 17500, 30000, 42500, 55000, 61000}, {0, 0, 15000, 18500, 15000, 0, 0}},
        {5, {-1000, 5000, 16250, 27500, 38750, 50000, 56000}, {0, 0, 12500, 15250, 12500, 0, 0}},
        {20, {-1000, 5000, 20000, 35000, 50000, 65000, 71000}, {0, 0, 20000, 25000, 20000, 0, 0}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Q);
        std::vector<int32_t> x, y;
        for (const Pos3dStruct &p : H().QPos[size_t(f.Q)]) {
            x.push_back(p.X);
            y.push_back(p.Y);
        }
        EXPECT_EQ(x, f.X);
        EXPECT_EQ(y, f.Y);
    }
}

TEST_F(GitHalsTest, ProfilesResampledToOneNumberOfSamples)
{
    Hals();
    const auto &cpo = H().CPO;
    // Only the finishing lines decide the count.
    int64_t l0 = 0, l1 = 0;
    // Only the finishing lines are summed: the longer of the two totals, divided by the resolution
    // and rounded up, is the sample count for all four lines.
    for (const auto &e : cpo[0]->CFB1)
        l0 += e->Laenge;
    for (const auto &e : cpo[1]->CFB1)
        l1 += e->Laenge;
    EXPECT_EQ(H().AnzPos, int32_t(std::ceil(double(std::max(l0, l1)) / H().Aufloesung)));
    for (size_t s = 0; s < 2; ++s) {
        for (size_t p = 0; p < 2; ++p) {
            const auto &l = s == 0 ? cpo[p]->CFB1 : cpo[p]->CFB2;
            const auto &pos = H().Pos[s][p];
            // Each line keeps AnzPos + 1 samples, so both ends are included and index AnzPos is
            // the line's end point.
            ASSERT_EQ(pos.size(), size_t(H().AnzPos) + 1);
            EXPECT_EQ(pos.front().X, l.front()->A.X);
            EXPECT_EQ(pos.back().X, l.back()->E.X);
            EXPECT_EQ(pos.back().Y, l.back()->E.Y);
            // Samples run along the line: across the neck they never go back.
            for (size_t k = 1; k < pos.size(); ++k)
                EXPECT_GE(pos[k].X, pos[k - 1].X) << s << p << k;
        }
    }
    // The wider profile's samples lie about one resolution apart.
    const auto &w = H().Pos[0][1];
    // Samples 10 and 11 lie on the wider profile; their distance may differ from the resolution by
    // up to 120 where a sample step crosses a corner.
    const double schritt = std::hypot(w[11].X - w[10].X, w[11].Y - w[10].Y);
    EXPECT_NEAR(schritt, H().Aufloesung, 120);
}

TEST_F(GitHalsTest, ShortLineRepeatsItsLastSampleUpToTheEnd)
{
    // A narrow second profile at the finest resolution runs out of points.
    Pfad({{0, 0}, {20000, 8000}, {40000, 8000}, {60000, 0}}, 3);
    // The second profile is only 1800 wide, so at resolution 200 its line yields far fewer points
    // than the longer profile demands.
    Pfad({{0, 0}, {600, 300}, {1200, 300}, {1800, 0}}, 3);
    WkzListe[3]->Radius = 200;
    WkzListe[3]->VorgSchlichtXY = 100;
    ASSERT_TRUE(H().PrjUmwandeln());
    H().Aufloesung = 200;
    H().DatenAnzeigen(false);
    ASSERT_TRUE(H().Gueltig);
    const auto &k = H().Pos[0][0]; // the narrow profile became profile 0
    const size_t n = size_t(H().AnzPos);
    size_t geschrieben = n - 1;
    // Walks back from the last regular sample while it repeats its neighbour, to find where the
    // real samples end.
    while (geschrieben > 1 && k[geschrieben] == k[geschrieben - 1])
        --geschrieben;
    // At least ten trailing samples must be repeats, otherwise the case would not test running out
    // of points.
    ASSERT_LT(geschrieben, n - 10);
    for (size_t i = geschrieben; i < n; ++i)
        EXPECT_EQ(k[i], k[geschrieben]) << i;
    // The extra sample at index AnzPos still lands exactly on the end of the line.
    EXPECT_EQ(k[n].X, H().CPO[0]->CFB1.back()->E.X);
}

TEST_F(GitHalsTest, ConversionTakesTwoOpenProfiles)
{
    // Two texts are added first so the test can show that the conversion removes the profile paths
    // but keeps the texts.
    for (int32_t i = 0; i < 2; ++i)
        P().AddText();
    ZweiProfile();
    ASSERT_TRUE(H().PrjUmwandeln());
    EXPECT_TRUE(Dialog().Meldungen.empty()); // the first path's radius cutter is taken without asking
    EXPECT_EQ(H().WkzNr(), 3);
    // The two profile paths are gone: one path with no vertices of its own, index 0, remains as
    // the neck's holder, marked 3 and carrying tool 3.
    ASSERT_EQ(P().LastPfad(), 0);
    const ClassPfad &hals = *P().ClsPfad[0];
    EXPECT_EQ(H().CPGH.get(), &hals);
    EXPECT_TRUE(hals.CVec.empty());
    EXPECT_EQ(hals.IstSpezFkt, 3);
    EXPECT_EQ(hals.WkzNr(), 3);
    EXPECT_EQ(P().ClsGrp[0]->IstSpezFkt, 3);
    EXPECT_EQ(P().ClsGrp[0]->WkzNr, 3);
    EXPECT_EQ(AktGrp, P().ClsGrp[0]);
    EXPECT_EQ(P().HatSpezFkt, 3);
    EXPECT_EQ(P().LastText(), 1);
    // The narrower profile is profile 0; both measured from their base line.
    EXPECT_EQ(H().KonturBreite, (std::array<int32_t, 2>{40000, 56000}));
    EXPECT_EQ(H().KonturHoehe, (std::array<int32_t, 2>{8000, 10000}));
    EXPECT_EQ(H().MaxKonturBreite, 56000);
    EXPECT_EQ(H().MaxBreitePfad, 0); // untouched: the narrower one was first
    for (int32_t i = 0; i < 2; ++i) {
        const ClassPfad &p = *H().CPO[size_t(i)];
        EXPECT_EQ(p.PfadNr, i);
        EXPECT_EQ(p.IstSpezFkt, 3);
        EXPECT_EQ(p.WkzFrsPos, -1);
    }
    // The X size is the length plus both margins: 168000 + 2 · 20000 = 208000. MindRandY 15000 is
    // three times the radius of tool 3.
    EXPECT_EQ(H().HalsLaenge, 168000);
    EXPECT_EQ(H().RandLinks, 20000);
    EXPECT_EQ(H().RandRechts, 20000);
    EXPECT_EQ(P().GroesseX(), 208000);
    EXPECT_EQ(H().MindRandY, 15000);
    EXPECT_EQ(H().UnterlageHoehe, 5010); // the refresh's bound: radius + 10
    EXPECT_EQ(H().HalsHoehe, 10000);
    // The Z size is the neck height plus the underlay: 10000 + 5010.
    EXPECT_EQ(P().GroesseZ, 15010);
    EXPECT_GE(P().GroesseY(), 56000 + 2 * 15000);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(GitHalsTest, ConversionRefusesWhatIsNoProfileAndChangesNothing)
{
    struct Fall
    {
        const char *Name;
        std::vector<PosStruct> Zweiter;
        int32_t Typ;
        bool Gelingt;
    };
    // The end heights may differ by at most 10. A profile drawn right to left is reversed, but a
    // reversed hook would run back in X and is refused. Fewer than three vertices and path types 1
    // and 2 are refused as well.
    const Fall faelle[] = {
        {"ends 10 apart", {{0, 10}, {20000, 9000}, {40000, 0}}, 0, true},
        {"ends 11 apart", {{0, 11}, {20000, 9000}, {40000, 0}}, 0, false},
        {"drawn right to left", {{40000, 0}, {20000, 9000}, {0, 0}}, 0, true},
        {"vertical step", {{0, 0}, {0, 5000}, {40000, 5000}, {40000, 0}}, 0, true},
        // Reversed, it would run back: refused, and left as drawn.
        {"hook drawn right to left", {{40000, 0}, {20000, 9000}, {25000, 9500}, {0, 0}}, 0, false},
        {"two vertices", {{0, 0}, {40000, 0}}, 0, false},
        {"closed", {{0, 0}, {20000, 9000}, {40000, 0}}, 1, false},
        {"point", {{0, 0}, {20000, 9000}, {40000, 0}}, 2, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        // A fresh project and generator per case keep a refused or accepted case from leaving
        // paths or a tool behind for the next.
        AktPrj = std::make_shared<ClassPrj>();
        GenGitHals = std::make_shared<ClassGitarrenhals>();
        Pfad({{0, 0}, {25000, 8000}, {50000, 0}}, 3);
        const auto zweiter = Pfad(f.Zweiter, 3, f.Typ);
        const auto vorher = Ecken(*zweiter);
        EXPECT_EQ(H().PrjUmwandeln(), f.Gelingt);
        if (f.Gelingt) {
            EXPECT_EQ(P().HatSpezFkt, 3);
            // The ends on one height: the refresh has put the base line on the underlay.
            for (const auto &p : H().CPO) {
                EXPECT_EQ(p->CVec.front()->Y, H().UnterlageHoehe);
                EXPECT_EQ(p->CVec.back()->Y, H().UnterlageHoehe);
                EXPECT_LE(p->CVec.front()->X, p->CVec.back()->X);
            }
        } else {
            // A refused conversion leaves both paths in the project, their vertices as drawn, and
            // no tool number in the generator.
            EXPECT_EQ(P().HatSpezFkt, 0);
            EXPECT_EQ(P().LastPfad(), 1);
            EXPECT_EQ(Ecken(*zweiter), vorher); // not even reversed
            EXPECT_EQ(H().WkzNr(), 0);
        }
    }
}

TEST_F(GitHalsTest, ConversionAsksForARadiusCutterAndRestoresTheToolWhenDeclined)
{
    // Tool 3 is made again with different values, so the first path's tool is no longer taken
    // without asking and the conversion has to offer other tools.
    Wkz(3, 1, 3000);
    Wkz(4, 3, 2000);
    Wkz(9, 3, 4000);
    ZweiProfile(3);
    H().WkzNr(9);
    // The answers are used in the order of the dialogs: tool 4 is offered first, then tool 9, the
    // one selected before; with both declined the third message reports that no radius cutter is
    // left.
    Dialog().MeldungAntworten << false << false;
    EXPECT_FALSE(H().PrjUmwandeln());
    ASSERT_EQ(Dialog().Meldungen.size(), 3u);
    EXPECT_EQ(Dialog().Meldungen[0].Text, QString::fromUtf8("Werkzeug [") + WkzListe[4]->Name() +
                                              QString::fromUtf8("] übernehmen ?"));
    EXPECT_TRUE(Dialog().Meldungen[1].Text.contains(WkzListe[9]->Name()));
    EXPECT_EQ(Dialog().Meldungen[2].Text, QString::fromUtf8("Kein Radiusfräser vorhanden !"));
    EXPECT_EQ(H().WkzNr(), 9);
    EXPECT_EQ(H().CWkz, WkzListe[9]);
    EXPECT_EQ(P().LastPfad(), 1);
    EXPECT_EQ(P().HatSpezFkt, 0);

    Dialog().Meldungen.clear();
    Dialog().MeldungAntworten.clear();
    // Declining tool 4 and accepting tool 9 converts, and the generator takes tool 9's radius
    // 4000.
    Dialog().MeldungAntworten << false << true;
    EXPECT_TRUE(H().PrjUmwandeln());
    EXPECT_EQ(H().WkzNr(), 9);
    EXPECT_EQ(H().Rad, 4000);
}

TEST_F(GitHalsTest, EqualWidthsMakeTheSecondPathProfileZero)
{
    // Both profiles are 40000 wide; with equal widths the second path becomes profile 0, so its
    // height 9000 is the one seen at index 0.
    Pfad({{0, 0}, {20000, 5000}, {40000, 0}}, 3);
    const auto zweiter = Pfad({{0, 0}, {20000, 9000}, {40000, 0}}, 3);
    ASSERT_TRUE(H().PrjUmwandeln());
    EXPECT_EQ(H().KonturHoehe[0], 9000);
    EXPECT_EQ(H().MaxBreitePfad, 1);
    EXPECT_EQ(H().MaxHoehePfad, 1);
}

TEST_F(GitHalsTest, SwapTwiceRestoresAndMirrorMovesTheJob)
{
    Hals();
    H().Abstand = {15000, 16000};
    const auto cpo = H().CPO;
    const auto breite = H().KonturBreite;
    const auto hoehe = H().KonturHoehe;
    const auto abstand = H().Abstand;
    // A swap exchanges profiles, widths, heights and distances, renumbers PfadNr to match the new
    // index, and flips the index of the wider profile.
    H().SeitenTauschen();
    EXPECT_EQ(H().CPO[0], cpo[1]);
    EXPECT_EQ(H().CPO[0]->PfadNr, 0);
    EXPECT_EQ(H().KonturBreite[0], breite[1]);
    EXPECT_EQ(H().MaxBreitePfad, 1);
    H().SeitenTauschen();
    EXPECT_EQ(H().CPO, cpo);
    EXPECT_EQ(H().KonturBreite, breite);
    EXPECT_EQ(H().KonturHoehe, hoehe);
    EXPECT_EQ(H().Abstand, abstand);
    EXPECT_EQ(H().MaxBreitePfad, 0);
    EXPECT_EQ(H().MaxHoehePfad, 0);
    EXPECT_EQ(H().CPO[1]->PfadNr, 1);

    // In X: the gap on the right becomes the left margin, the profiles change ends.
    H().RandLinks = 30000;
    H().DatenAnzeigen(false);
    const int32_t gx = P().GroesseX();
    H().SpiegelnDrehen(1);
    // Mirroring in X turns the right margin into the left one: the total size minus the length
    // minus the old left margin 30000.
    EXPECT_EQ(H().RandLinks, gx - H().HalsLaenge - 30000);
    EXPECT_EQ(H().CPO[0], cpo[1]);
    // In Y: each profile keeps its distance from the other edge.
    H().Parallel = 1;
    H().DatenAnzeigen(false);
    const int32_t gy = P().GroesseY();
    const auto ab = H().Abstand;
    H().SpiegelnDrehen(2);
    // In Y, profile 0's new distance is the Y size minus its width minus its old distance, so its
    // gap to the far edge is kept.
    EXPECT_EQ(H().Abstand[0], gy - H().KonturBreite[0] - ab[0]);
    const auto jetzt = H().Abstand;
    H().SpiegelnDrehen(3);
    EXPECT_EQ(H().Abstand, jetzt);
}

TEST_F(GitHalsTest, RefreshRefusesAToolThatIsNoRadiusCutter)
{
    Hals();
    std::vector<GitHalsAnzeigeWerte> gezeigt;
    // Each refresh hands its display values to this callback, so the count of collected entries
    // shows how many refreshes reached the display.
    H().Anzeigen = [&](const GitHalsAnzeigeWerte &w) { gezeigt.push_back(w); };
    H().DatenAnzeigen(false);
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].Vorschub, "100 %");
    // In parallel mode the second distance is computed, so its field is read-only and its centring
    // button is off.
    EXPECT_TRUE(gezeigt[0].Abstand1NurLesen);
    EXPECT_FALSE(gezeigt[0].Zentrieren1);
    // The free placement: the right distance field and centring button take input.
    H().Parallel = 1;
    H().DatenAnzeigen(false);
    EXPECT_FALSE(gezeigt.back().Abstand1NurLesen);
    EXPECT_TRUE(gezeigt.back().Zentrieren1);
    // The far border never shows less than the border the limits keep.
    for (size_t i = 0; i < 2; ++i)
        EXPECT_GE(TextZuTausendstel(gezeigt.back().RestAbstand[i]), H().Rad + H().MindRandY);

    // Tool type 1 is refused before the limits run: each refresh shows the message again, nothing
    // is displayed, the height 1 is not raised, and the job is marked invalid.
    WkzListe[3]->WkzTyp(1);
    const int32_t hoehe = H().HalsHoehe;
    H().HalsHoehe = 1;
    for (int32_t mal = 1; mal <= 2; ++mal) {
        H().DatenAnzeigen(false);
        EXPECT_EQ(Dialog().Meldungen.size(), size_t(mal));
    }
    EXPECT_EQ(Dialog().Meldungen[0].Text, "Werkzeug ungeeignet !" + ChrCR + QString::fromUtf8("Wähle Radius-Fräser !"));
    EXPECT_EQ(gezeigt.size(), 2u); // no field rewritten
    EXPECT_EQ(H().HalsHoehe, 1);   // the limits did not run
    EXPECT_FALSE(H().Gueltig);
    // The height is restored so the tool's rejection is the only change this test leaves behind.
    H().HalsHoehe = hoehe;
}

TEST_F(GitHalsTest, ToolRenumberingReachesTheNeckOnlyForItsOwnTool)
{
    Hals();
    Wkz(7, 3, 5000);
    // Renumbering a tool that the neck does not use leaves its tool number unchanged.
    P().WkzNrAendern(5, 6);
    EXPECT_EQ(H().WkzNr(), 3);
    P().WkzNrAendern(3, 7);
    EXPECT_EQ(H().WkzNr(), 7);
    EXPECT_EQ(H().CWkz, WkzListe[7]);
    EXPECT_EQ(P().ClsPfad[0]->WkzNr(), 7);
    EXPECT_EQ(P().ClsGrp[0]->WkzNr, 7);
}

TEST_F(GitHalsTest, ANeckTooLargeForMemoryComputesNothingAndSaysSoOnce)
{
    struct Fall
    {
        const char *Name;
        int32_t Laenge, Aufl, Abst, Hoehe;
    };
    // Cross-sections every 1.7 radii over 2 km; finely resampled long profiles;
    // roughing levels of 0.1 mm over a tall neck.
    const Fall faelle[] = {{"long", 2000000000, 5000, 5000, 10000}, {"deep", 168000, 200, 100, 2000000}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        AktPrj = std::make_shared<ClassPrj>();
        GenGitHals = std::make_shared<ClassGitarrenhals>();
        Hals();
        ASSERT_TRUE(Dialog().Meldungen.isEmpty());
        H().HalsLaenge = f.Laenge;
        H().Aufloesung = f.Aufl;
        H().HalsHoehe = f.Hoehe;
        WkzListe[3]->VorgAbstechen = f.Abst;
        // Two refreshes must still give one message, so a repeated refresh of the same oversized
        // job stays silent.
        for (int32_t mal = 0; mal < 2; ++mal)
            H().DatenAnzeigen(false);
        EXPECT_FALSE(H().Gueltig);
        ASSERT_EQ(Dialog().Meldungen.size(), 1u);
        EXPECT_TRUE(Dialog().Meldungen[0].Text.startsWith(QString::fromUtf8("Gitarrenhals zu groß")));
        // The cutter paths are computed anyway, and the finishing and roughing lists are expected
        // to stay empty.
        H().UI_DrvFrsBahnBerechnen();
        EXPECT_TRUE(H().CPGH->ClsFrsBahnSchrupp->FrsDat.empty());
        EXPECT_TRUE(H().CPGH->ClsFrsBahnSchlicht->FrsDat.empty());
        Dialog().Meldungen.clear();
    }
}
