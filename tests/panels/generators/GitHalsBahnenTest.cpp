// The neck's moves, its block in the project file, and what a neck that
// cannot be computed gives.

#include "GeneratorFixture.h"

#include "common/Dict.h"

namespace {

class GitHalsBahnenTest : public GeneratorTest
{
protected:
    // Tool 3 is kind 3 with radius 2000; the neck path CPGH is marked as special function 3, with
    // left border 20000, length 168000 and a project depth of 30000.
    void SetUp() override
    {
        GeneratorTest::SetUp();
        Wkz(3, 3, 2000).VorgSchlichtXY = 500;
        H().WkzNr(3);
        H().CPGH = P().AddPfad();
        H().CPGH->IstSpezFkt = 3;
        H().RandLinks = 20000;
        H().HalsLaenge = 168000;
        P().GroesseZ = 30000;
    }

    // Finishing samples with values that tell every sample apart.
    void Samples(int32_t anzPos)
    {
        H().AnzPos = anzPos;
        // Sample i of side s gets X = 1000 i + 100 s + 7 and Y = 10000 + 50 i + 3 s, so side 1,
        // sample 2 is (2107, 10103).
        for (size_t s = 0; s < 2; ++s) {
            auto &l = H().Pos[0][s];
            l.clear();
            for (int32_t i = 0; i <= anzPos; ++i)
                l.push_back({1000 * i + 100 * int32_t(s) + 7, 10000 + 50 * i + 3 * int32_t(s), 0});
        }
    }

    // F(s, i) of the finishing as the passes place it.
    Zug F(int32_t s, int32_t i, int32_t z, int32_t code, bool mitXY = true) const
    {
        const Pos3dStruct &p = GenGitHals->Pos[0][size_t(s)][size_t(i)];
        // Side 0 is finished at 20100 and side 1 at 187900, which is 100 inside the neck's ends at
        // 20000 and 188000.
        const int32_t x = s == 0 ? 20100 : 187900;
        // The depth used for z == 1 is 30000 - Y + 2000; for side 0, sample 2 (Y 10100) that is
        // 21900.
        const int32_t tief = 30000 - p.Y + 2000;
        // The sample's X becomes the move's Y; a z other than 1 is taken as it stands, and mitXY
        // false leaves both X and Y as U.
        return {mitXY ? x : U, mitXY ? p.X : U, z == 1 ? tief : z, code};
    }

    std::vector<int32_t> PassPunkte(const std::vector<Zug> &z) const
    {
        // A pass is a feed move with X, Y and Z; its point is found by its Y.
        std::vector<int32_t> p;
        // A feed (code 0) with both X and Z given is a pass; matching its Y against either side's
        // sample X gives the sample's index.
        for (const Zug &e : z)
            if (e.Code == 0 && e.X != U && e.Z != U)
                for (int32_t i = 0; i <= GenGitHals->AnzPos; ++i)
                    if (GenGitHals->Pos[0][0][size_t(i)].X == e.Y || GenGitHals->Pos[0][1][size_t(i)].X == e.Y)
                        p.push_back(i);
        return p;
    }

    // Cross-sections whose points tell section, point and side apart.
    void Querschnitte(int32_t anzQuer, int32_t anzQuerPos)
    {
        H().AnzQuer = anzQuer;
        H().AnzQuerPos = anzQuerPos;
        // A grid of anzQuer + 1 sections by anzQuerPos + 1 points, the sections 84000 apart from X
        // 20000.
        H().QPos.assign(size_t(anzQuer) + 1, std::vector<Pos3dStruct>(size_t(anzQuerPos) + 1));
        H().QPosX.assign(size_t(anzQuer) + 1, 0);
        // Point b of section j is (5000 + 10000 b + 17 j, 20000 + 100 b + 7 j), so section 1,
        // point 1 is (15017, 20107).
        for (int32_t j = 0; j <= anzQuer; ++j) {
            H().QPosX[size_t(j)] = 20000 + 84000 * j;
            for (int32_t b = 0; b <= anzQuerPos; ++b)
                H().QPos[size_t(j)][size_t(b)] = {5000 + 10000 * b + 17 * j, 20000 + 100 * b + 7 * j, 0};
        }
    }

    Zug Q(float x, int32_t j, int32_t b, bool x_, bool y_, bool z_, int32_t code) const
    {
        // Expected moves are built from FrsPosSchrupp itself at depth fraction x; the flags put U
        // on the axes a move leaves alone.
        const Pos3dStruct p = GenGitHals->FrsPosSchrupp(x, j, b);
        return {x_ ? p.X : U, y_ ? p.Y : U, z_ ? p.Z : U, code};
    }
};

} // namespace

TEST_F(GitHalsBahnenTest, FinishingOfFourSamplesIsTheNineMoveExample)
{
    Samples(4);
    H().StartPfad = 0;
    H().UI_DrvFrsSchlichten();
    const int32_t r = -5000;
    // Two passes, sample 2 then sample 1: rapid to side 0, retract, feed down, feed across to side
    // 1, retract; then rapid to sample 1 on side 1, feed down, feed back across to side 0,
    // retract.
    const std::vector<Zug> erwartet{F(0, 2, U, 1), {U, U, r, 1}, F(0, 2, 1, 0, false), F(1, 2, 1, 0),
                                    {U, U, r, 1},  F(1, 1, U, 1), F(1, 1, 1, 0, false), F(0, 1, 1, 0),
                                    {U, U, r, 1}};
    EXPECT_EQ(Zuege(*H().CPGH->ClsFrsBahnSchlicht), erwartet);
    // Ending on side 0 leaves StartPfad at 0.
    EXPECT_EQ(H().StartPfad, 0);
}

TEST_F(GitHalsBahnenTest, FinishingWorksFromTheMiddleOutwards)
{
    struct Fall
    {
        int32_t AnzPos;
        std::vector<int32_t> Punkte;
        size_t Zuege;
    };
    const Fall faelle[] = {
        {10, {5, 6, 7, 8, 4, 3, 2, 1}, 27},
        {2, {1, 0}, 9},
        {5, {3, 2, 1}, 12},
        {3, {2, 1}, 9}, // the first outward pass is made even beyond AnzPos - 2
        {1, {1, 0}, 9},
    };
    // Each row lists the samples passed in order and the move count, which is 3 per pass plus 3: 8
    // passes give 27, 2 give 9, 3 give 12. With 10 samples the passes run from 5 up to 8, then
    // from 4 down to 1.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.AnzPos);
        Samples(f.AnzPos);
        H().StartPfad = 0;
        // Init empties the previous case's moves before the next calculation.
        H().CPGH->ClsFrsBahnSchlicht->Init();
        H().UI_DrvFrsSchlichten();
        const auto z = Zuege(*H().CPGH->ClsFrsBahnSchlicht);
        EXPECT_EQ(z.size(), f.Zuege);
        EXPECT_EQ(PassPunkte(z), f.Punkte);
    }
}

TEST_F(GitHalsBahnenTest, RoughingOfTwoLevelsIsTheTwentyOneMoveExample)
{
    // Two sections of four points each.
    Querschnitte(1, 3);
    H().AnzAbstech = 2;
    H().UI_DrvFrsSchruppen();
    const int32_t r = -5000;
    const float h = 0.5f;
    // Level 0.5 starts on section 0: rapid over point 0, retract, feed down, then points 1 to 3;
    // it crosses to section 1 and runs back from 3 to 0. Level 1 goes down there, runs section 1
    // forward and section 0 back, then a final retract follows: 3 + 2 × (2 × 4 + 1) = 21 moves.
    std::vector<Zug> erwartet{Q(h, 0, 0, true, true, false, 1), {U, U, r, 1}, Q(h, 0, 0, false, false, true, 0)};
    for (int32_t b : {1, 2, 3})
        erwartet.push_back(Q(h, 0, b, true, true, true, 0));
    erwartet.push_back(Q(h, 1, 3, true, true, false, 0));
    erwartet.push_back(Q(h, 1, 3, false, false, true, 0));
    for (int32_t b : {2, 1, 0})
        erwartet.push_back(Q(h, 1, b, true, true, true, 0));
    erwartet.push_back(Q(1, 1, 0, false, false, true, 0));
    for (int32_t b : {1, 2, 3})
        erwartet.push_back(Q(1, 1, b, true, true, true, 0));
    erwartet.push_back(Q(1, 0, 3, true, true, false, 0));
    erwartet.push_back(Q(1, 0, 3, false, false, true, 0));
    for (int32_t b : {2, 1, 0})
        erwartet.push_back(Q(1, 0, b, true, true, true, 0));
    erwartet.push_back({U, U, r, 1});
    EXPECT_EQ(Zuege(*H().CPGH->ClsFrsBahnSchrupp), erwartet);
    EXPECT_EQ(erwartet.size(), 21u);
    EXPECT_EQ(H().StartPfad, 0);

    // Three levels end at the far end, where the finishing then starts.
    H().CPGH->ClsFrsBahnSchrupp->Init();
    H().AnzAbstech = 3;
    H().UI_DrvFrsSchruppen();
    // Three levels are an odd count, so the last one runs on section 1 and StartPfad becomes 1.
    EXPECT_EQ(H().StartPfad, 1);
    Samples(4);
    H().UI_DrvFrsSchlichten();
    // The finishing then starts on side 1 at 20000 + 168000 - 100 = 187900.
    EXPECT_EQ(H().CPGH->ClsFrsBahnSchlicht->FrsDat.front().X, 20000 + 168000 - 100);

    // No level: the final retract alone.
    H().CPGH->ClsFrsBahnSchrupp->Init();
    H().AnzAbstech = 0;
    H().UI_DrvFrsSchruppen();
    // With no level, only the closing retract is written.
    EXPECT_EQ(Zuege(*H().CPGH->ClsFrsBahnSchrupp), (std::vector<Zug>{{U, U, r, 1}}));
}

TEST_F(GitHalsBahnenTest, RoughingPointsMoveTheEdgesInAndScaleTheDepth)
{
    Querschnitte(1, 3);
    // Section 1: edge points across at 5017 and 35017; point 1 at height 20107,
    // whose full depth is 30000 - 20107 + 2000 = 11893.
    struct Fall
    {
        float X;
        int32_t Links, Rechts, Z;
    };
    const Fall faelle[] = {
        {1.0f, 6017, 34017, 11893},
        {0.5f, 5517, 34517, 5946},
        // One third in single precision: 0.3333333432674408.
        {static_cast<float>(1.0 / 3), 5350, 34683, 3964},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.X);
        // At depth fraction X the edge points move inward by 1000 × X and the depth scales by X,
        // truncated: at 1/3 the left edge is 5017 + 333.3 → 5350, the right 35017 - 333.3 → 34683
        // and the depth 11893 / 3 → 3964. Inner points keep their Y, and all points take the
        // section's X of 104000.
        EXPECT_EQ(H().FrsPosSchrupp(f.X, 1, 0).Y, f.Links);
        EXPECT_EQ(H().FrsPosSchrupp(f.X, 1, 3).Y, f.Rechts);
        EXPECT_EQ(H().FrsPosSchrupp(f.X, 1, 1).Y, 15017);
        EXPECT_EQ(H().FrsPosSchrupp(f.X, 1, 1).Z, f.Z);
        EXPECT_EQ(H().FrsPosSchrupp(f.X, 1, 2).X, 20000 + 84000);
    }
}

TEST_F(GitHalsBahnenTest, MovesOfTheFirstNeckPathOnlyAndNoneOfAnUncomputedNeck)
{
    Samples(4);
    Querschnitte(1, 3);
    H().AnzAbstech = 1;
    H().Gueltig = true;
    const auto zweiter = P().AddPfad();
    zweiter->IstSpezFkt = 3;
    // A leftover pocket move, which the calculation must clear.
    H().CPGH->ClsFrsBahnTasche->SetPos(1, 2, 3, 0);
    WkzRueckzugZ = 0; // a laser was the last tool active: the neck's own retract counts
    // Only the first path marked 3 gets moves; the second stays empty.
    H().UI_DrvFrsBahnBerechnen();
    const ClassPfad &g = *P().ClsPfad[0];
    EXPECT_TRUE(g.ClsFrsBahnTasche->FrsDat.empty());
    EXPECT_EQ(g.ClsFrsBahnSchrupp->FrsDat.size(), 12u); // 3 + levels x (sections x points + sections - 1)
    EXPECT_EQ(g.ClsFrsBahnSchlicht->FrsDat.size(), 9u);
    // The second finishing move is the retract to -5000.
    EXPECT_EQ(g.ClsFrsBahnSchlicht->FrsDat[1].Z, -5000);
    EXPECT_TRUE(zweiter->ClsFrsBahnSchrupp->FrsDat.empty());
    // The run's tool-length test counts the neck's deepest move.
    int32_t tiefste = 0;
    for (const auto *l : {g.ClsFrsBahnSchrupp.get(), g.ClsFrsBahnSchlicht.get()})
        for (const auto &e : l->FrsDat)
            if (e.Z != U)
                tiefste = std::max(tiefste, e.Z);
    // MaxPrjFrsTiefe on tool 3 takes the largest Z among the roughing and finishing moves.
    EXPECT_EQ(WkzListe[3]->MaxPrjFrsTiefe, tiefste);
    EXPECT_TRUE(Dialog().Meldungen.empty());

    // Without a model (no block, an empty profile, a refused tool): no moves,
    // and the milling preparation says so.
    H().Gueltig = false;
    // An invalid neck writes no moves and raises one message.
    H().UI_DrvFrsBahnBerechnen();
    EXPECT_TRUE(g.ClsFrsBahnSchrupp->FrsDat.empty());
    EXPECT_TRUE(g.ClsFrsBahnSchlicht->FrsDat.empty());
    ASSERT_EQ(Dialog().Meldungen.size(), 1u);
    EXPECT_TRUE(Dialog().Meldungen[0].Text.startsWith("Gitarrenhals kann nicht berechnet werden"));
}

TEST_F(GitHalsBahnenTest, NeckWithoutProfilesOrRadiusComputesNothing)
{
    struct Fall
    {
        const char *Name;
        int32_t Radius;
        size_t Ecken0;
    };
    // An empty profile 0, a tool radius of 0 and a single-vertex profile 0 must each leave the
    // neck invalid; profile 1 gets three vertices in every case.
    const Fall faelle[] = {{"no block: empty profiles", 2000, 0}, {"radius 0", 0, 3}, {"one vertex", 2000, 1}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        // A fresh neck for each case, so no profile carries over.
        GenGitHals = std::make_shared<ClassGitarrenhals>();
        WkzListe[3]->Radius = f.Radius;
        H().WkzNr(3);
        H().Gueltig = true;
        for (size_t e = 0; e < f.Ecken0; ++e)
            H().VectorEintragen(*H().CPO[0], 1000 * int32_t(e), 500 * int32_t(e % 2));
        for (int32_t e = 0; e < 3; ++e)
            H().VectorEintragen(*H().CPO[1], 1000 * e, 500 * (e % 2));
        // DatenAnzeigen(true) recomputes, and the result must be Gueltig false.
        H().DatenAnzeigen(true);
        EXPECT_FALSE(H().Gueltig);
    }
}

TEST_F(GitHalsBahnenTest, BlockRoundTripsEveryStoredValueAndBothProfiles)
{
    ClassGitarrenhals &h = H();
    // Each stored value gets its own number, some negative, so a swapped or lost key shows in the
    // comparison.
    h.MaxKonturHoehe = 11;
    h.MaxKonturBreite = 12;
    h.KonturBreite = {13, -14};
    h.KonturHoehe = {15, 16};
    h.HalsHoehe = -17;
    h.HalsLaenge = 18;
    h.Abstand = {19, 20};
    h.RandLinks = 21;
    h.RandRechts = 22;
    h.Parallel = 1;
    h.UnterlageHoehe = 23;
    h.Aufloesung = 24;
    h.VorschSchlichten = 25;
    h.MaxBreitePfad = 1;
    h.MaxHoehePfad = 1;
    h.AnzeigeSchliSchr = 1;
    h.AnzeigeLinksRechts = 1;
    for (int32_t e = 0; e < 4; ++e)
        h.VectorEintragen(*h.CPO[0], 1000 * e, -300 * e);
    for (int32_t e = 0; e < 3; ++e)
        h.VectorEintragen(*h.CPO[1], 2000 * e, 700 * e);
    h.CPO[1]->WkzFrsPos = -1;
    h.CPO[1]->WkzNr(3);
    DictPrj.Clear();
    h.DictErstellen();
    const Dict geschrieben = DictPrj;
    QStringList schluessel;
    for (const Dict::Eintrag &e : geschrieben.Eintraege())
        schluessel << e.Key;
    // The block opens with GitHals_Anf and the tool number, has the profile start at key 22, and
    // closes with GH_Pfad_End and GitHals_End.
    EXPECT_EQ(schluessel.mid(0, 2), (QStringList{"GitHals_Anf", "GH_WNr"}));
    EXPECT_EQ(schluessel.value(22), "GH_Pfad_Anf");
    EXPECT_EQ(schluessel.mid(schluessel.size() - 2), (QStringList{"GH_Pfad_End", "GitHals_End"}));

    // StartPfad and CPGH are put on the fresh neck by hand; reading must leave them as they are.
    const int32_t start = h.StartPfad = 1;
    const auto hals = h.CPGH;
    GenGitHals = std::make_shared<ClassGitarrenhals>();
    H().StartPfad = start;
    H().CPGH = hals;
    H().DictAuslesen();
    DictPrj.Clear();
    H().DictErstellen();
    // Writing the read block again gives the same dictionary, key for key.
    EXPECT_EQ(DictPrj, geschrieben);
    EXPECT_EQ(H().WkzNr(), 3);
    // Rad 2000 matches tool 3's radius set in SetUp.
    EXPECT_EQ(H().Rad, 2000);
    EXPECT_EQ(H().KonturBreite[1], -14);
    EXPECT_EQ(H().HalsHoehe, -17);
    EXPECT_EQ(H().CPO[0]->CVec.size(), 4u);
    EXPECT_EQ(H().CPO[0]->CVec[3]->Y, -900);
    EXPECT_EQ(H().CPO[1]->PfadNr, 1);
    EXPECT_EQ(H().StartPfad, 1);
    EXPECT_EQ(H().CPGH, hals);
}

TEST_F(GitHalsBahnenTest, BlockReadFillsMissingKeysWithTheirDefaults)
{
    DictPrj.Clear();
    DictPrj.Set("gh_hho", "9000"); // other letter case, no markers
    DictPrj.Set("GH_WNr", "77");   // no tool of that number
    // Non-default values are set first, so each default below must come from the read.
    H().HalsLaenge = H().RandLinks = H().RandRechts = H().Parallel = 5;
    H().DictAuslesen();
    EXPECT_EQ(H().HalsHoehe, 9000);
    // A tool number with no tool reads as 0.
    EXPECT_EQ(H().WkzNr(), 0);
    // Missing keys take 100000 for the length, 10000 for both borders and 0 for Parallel and
    // Aufloesung, and profile 0 stays empty.
    EXPECT_EQ(H().HalsLaenge, 100000);
    EXPECT_EQ(H().RandLinks, 10000);
    EXPECT_EQ(H().RandRechts, 10000);
    EXPECT_EQ(H().Parallel, 0);
    EXPECT_EQ(H().Aufloesung, 0);
    EXPECT_TRUE(H().CPO[0]->CVec.empty());
}
