/*
 * Exercises ClassGruppe on the PrjTest fixture's project: bounding boxes by group kind, moving,
 * merging paths, first-path searches, the end vector of milling and the dictionary record. The
 * fixture adds paths and texts to a group given by number. Generator-specific work goes through
 * PrjPanels callbacks, which the tests replace either to supply boxes or to record calls.
 */
#include "PrjFixture.h"

#include "drawing/ClassZeich.h"
#include "model/project/PrjPanels.h"

TEST_F(PrjTest, GruppeOhneMitglieder)
{
    ClassGruppe g;
    EXPECT_EQ(g.CDimKontur, Box(0, 0, 0, 0));
    g.GrpNr = 3;
    // With no members the contour box is left empty: Links is Leer() and Rechts is the int32
    // minimum. Such a group is in the window only once IstSpezFkt is set, and both searches fall
    // back to 0.
    g.MinMaxErmitteln();
    EXPECT_EQ(g.CDimKontur.Links, Leer());
    EXPECT_EQ(g.CDimKontur.Rechts, -2147483647 - 1);
    EXPECT_FALSE(g.ImFenster());
    EXPECT_EQ(g.SucheErstenPfad(), 0);
    EXPECT_EQ(g.SucheErstenWkzPfad(2), 0);
    g.IstSpezFkt = 1;
    EXPECT_TRUE(g.ImFenster());
}

TEST_F(PrjTest, GruppeMinMaxNachArt)
{
    auto p = Pfad(0, 1, {{100, 200}, {300, 400}});
    auto &g = *P().ClsGrp[0];
    g.MinMaxErmitteln();
    EXPECT_EQ(g.CDimKontur, Box(100, 300, 200, 400));
    // Kinds 1, 2 and 4 leave the contour box empty even with a member path in the group.
    for (int32_t spf : {1, 2, 4}) {
        g.IstSpezFkt = spf;
        g.MinMaxErmitteln();
        EXPECT_EQ(g.CDimKontur.Links, Leer()) << spf;
    }
    g.IstSpezFkt = 3;
    PrjPanels.GitHalsDims = [&](ClassMinMax &k, ClassMinMax &fp, ClassMinMax &fb) {
        k = Box(1, 2, 3, 4);
        fp = Box(1, 2, 3, 4);
        fb = Box(0, 5, 0, 5);
    };
    // Kind 3 takes all its boxes from the GitHalsDims callback and leaves the member path's
    // coordinates untouched.
    g.BerechneFraesbahnen();
    EXPECT_EQ(g.CDimKontur, Box(1, 2, 3, 4));
    EXPECT_EQ(g.CDimFrsBahn, Box(0, 5, 0, 5));
    EXPECT_EQ(p->CVec[0]->X, 100);
}

TEST_F(PrjTest, GruppeVerschieben)
{
    auto p = Pfad(0, 1, {{100, 200}});
    auto platz = Pfad(0, 1, {{100, 200}});
    platz->IstSpezFkt = 4;
    auto t = Text(1, 0);
    t->Pos = {10, 20};
    auto &g = *P().ClsGrp[0];
    // Member paths, texts and GrpPos move by the offset, but the placeholder path of kind 4 stays.
    // For kinds 1 to 3 nothing moves at all.
    g.Verschieben(1000, 2000);
    EXPECT_EQ(p->CVec[0]->X, 1100);
    EXPECT_EQ(platz->CVec[0]->X, 100);
    EXPECT_EQ(t->Pos, (PosStruct{1010, 2020}));
    EXPECT_EQ(g.GrpPos, (PosStruct{1000, 2000}));
    for (int32_t spf : {1, 2, 3}) {
        g.IstSpezFkt = spf;
        g.Verschieben(5, 5);
        EXPECT_EQ(g.GrpPos, (PosStruct{1000, 2000}));
        EXPECT_EQ(p->CVec[0]->X, 1100);
    }
}

TEST_F(PrjTest, VerschmelzePfade)
{
    Pfad(0, 1, {{0, 0}, {1, 0}, {2, 0}});
    auto b = Pfad(0, 1, {{2, 0}, {3, 0}, {4, 0}, {5, 0}});
    auto &g = *P().ClsGrp[0];
    EXPECT_FALSE(g.VerschmelzePfade(0, 0)); // joining a path with itself would delete it
    // Index 7 names no path, so the merge is refused and both paths stay.
    EXPECT_FALSE(g.VerschmelzePfade(0, 7));
    EXPECT_EQ(P().LastPfad(), 1);
    // 3 plus 4 vectors minus the shared point (2,0) gives 6, so LastVec is 5. B's second vector
    // lands at index 3 as the same element, compared by identity.
    EXPECT_TRUE(g.VerschmelzePfade(0, 1));
    ASSERT_EQ(P().LastPfad(), 0);
    EXPECT_EQ(P().ClsPfad[0]->LastVec(), 5);
    EXPECT_EQ(P().ClsPfad[0]->CVec[3], b->CVec[1]);
}

TEST_F(PrjTest, SucheErstenPfad)
{
    P().AddGruppe();
    Pfad(0, 1);
    Pfad(1, 2);
    Pfad(1, 3);
    const auto &g = *P().ClsGrp[1];
    // Group 1's first path is index 1 and tool 3's is index 2. The unknown tool 9 falls back to
    // the group's first path.
    EXPECT_EQ(g.SucheErstenPfad(), 1);
    EXPECT_EQ(g.SucheErstenWkzPfad(3), 2);
    EXPECT_EQ(g.SucheErstenWkzPfad(9), 1);
}

TEST_F(PrjTest, PfadFrsEndeVecNr)
{
    const ClassGruppe &g = *P().ClsGrp[0];
    auto offen = Pfad(0, 1, {{0, 0}, {1000, 0}});
    auto zu = Pfad(0, 1, {{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}});
    ASSERT_EQ(offen->PfadTyp, 0);
    ASSERT_NE(zu->PfadTyp, 0);
    struct Fall
    {
        int32_t nachBearb;
        int32_t offen, zu;
    };
    // An open path ends at vector 1 for post-machining 0 or 3 and at vector 0 for 1 or 2. A closed
    // path always ends at vector 1.
    for (const Fall f : {Fall{0, 1, 1}, Fall{1, 0, 1}, Fall{2, 0, 1}, Fall{3, 1, 1}}) {
        offen->mWkzNachBearb = f.nachBearb;
        zu->mWkzNachBearb = f.nachBearb;
        if (offen->WkzNachBearb() != f.nachBearb)
            GTEST_SKIP() << "the path reads its post-machining elsewhere";
        EXPECT_EQ(g.PfadFrsEndeVecNr(*offen), f.offen) << f.nachBearb;
        EXPECT_EQ(g.PfadFrsEndeVecNr(*zu), f.zu) << f.nachBearb;
    }
    // Tool type 6 brings the open path back to vector 1 even with post-machining 1.
    WkzListe[0]->WkzTyp(6);
    offen->mWkzNachBearb = 1;
    EXPECT_EQ(g.PfadFrsEndeVecNr(*offen), 1);
}

TEST_F(PrjTest, GruppenRecord)
{
    auto &g = *P().AddGruppe();
    g.GrpName = "Deckel";
    g.GrpPos = {12, -34};
    g.WkzNr = 7;
    DictPrj.Clear();
    g.DictErstellen();
    // The record holds seven entries, keyed by the group number as in "G1_Nam", and closes with
    // the "Grp_End_1" marker.
    EXPECT_EQ(DictPrj.Count(), 7);
    EXPECT_EQ(DictPrj.Value("G1_Nam"), "Deckel");
    EXPECT_EQ(DictPrj.Value("Grp_End_1"), "---");

    // A fresh group numbered 1 reads the record back by that number. Against an empty dictionary
    // it resets name, position and kind to empty and 0.
    ClassGruppe h;
    h.GrpNr = 1;
    h.DictAuslesen();
    EXPECT_EQ(h.GrpName, "Deckel");
    EXPECT_EQ(h.GrpPos, (PosStruct{12, -34}));
    EXPECT_EQ(h.WkzNr, 7);

    DictPrj.Clear();
    h.DictAuslesen();
    EXPECT_EQ(h.GrpName, "");
    EXPECT_EQ(h.GrpPos, (PosStruct{0, 0}));
    EXPECT_EQ(h.IstSpezFkt, 0);

    // Generator groups carry their generator's block after the record.
    QStringList bloecke;
    PrjPanels.MensurDictErstellen = [&](int32_t spf) { bloecke << "Mens" + QString::number(spf); };
    PrjPanels.GitHalsDictErstellen = [&] { bloecke << "Hals"; };
    g.IstSpezFkt = 2;
    g.DictErstellen();
    g.IstSpezFkt = 3;
    g.DictErstellen();
    // Kind 2 calls MensurDictErstellen with its kind and kind 3 calls GitHalsDictErstellen, each
    // once per DictErstellen.
    EXPECT_EQ(bloecke, (QStringList{"Mens2", "Hals"}));
}
