/*
 * Tests a project saved to a real file in the fixture's temporary folder and loaded back. A saved
 * and loaded project keeps its size, guide lines, origin type, groups, paths and texts. A
 * shortened file still loads. Undo snapshots are read back newest first. Loading or going back
 * makes the first path, group and text current, with groups of special functions skipped when
 * choosing them.
 */
#include "PrjDateiFixture.h"
#include "PrjFixture.h"

#include <QFile>

namespace {

using PrjDateiRundTest = MitPrjDatei<PrjTest>;

} // namespace

TEST_F(PrjDateiRundTest, ProjektDateiHinUndZurueck)
{
    P().GroesseX(150000);
    P().HilfLin[0][2] = 4000;
    P().NullpunktTyp = 4;
    P().AddGruppe()->GrpName = "Rahmen";
    Pfad(1, 2, {{0, 0}, {50000, 0}, {50000, 20000}});
    auto t = Text(3);
    t->Txt = "Norlu";
    P().TextGruppeNeu(*t);
    P().NummeriereTexte();
    ASSERT_TRUE(PrjSpeichern(true));
    EXPECT_FALSE(PrjGeaendert());
    // Keeping the old pointer lets the test prove that loading builds a new project object instead
    // of refilling the old one.
    const auto alt = AktPrj;

    ASSERT_TRUE(PrjLaden());
    ASSERT_NE(AktPrj, alt);
    EXPECT_EQ(P().GroesseX(), 150000);
    EXPECT_EQ(P().HilfLin[0][2], 4000);
    EXPECT_EQ(P().NullpunktTyp, 4);
    // Index 2 is the last of three groups: the default group 0, "Rahmen", and the text group that
    // TextGruppeNeu added for the text.
    ASSERT_EQ(P().LastGrp(), 2);
    EXPECT_EQ(P().ClsGrp[1]->GrpName, "Rahmen");
    ASSERT_EQ(P().LastPfad(), 1);
    EXPECT_EQ(P().ClsPfad[0]->CVec[2]->Y, 20000);
    EXPECT_EQ(P().ClsPfad[0]->WkzNr(), 2);
    ASSERT_EQ(P().LastText(), 0);
    EXPECT_EQ(P().ClsText[0]->Txt, "Norlu");
    EXPECT_EQ(AktPfad, P().ClsPfad.front());
    EXPECT_EQ(AktText, P().ClsText.front());
    // After loading the tools in use and the areas are known.
    EXPECT_TRUE(Wkz(2).Verwendet);
    EXPECT_EQ(P().LastBereich(), 1);
}

TEST_F(PrjDateiRundTest, AbgeschnitteneDateiLaedtOhneAbsturz)
{
    Pfad(0, 1, {{0, 0}, {1000, 0}});
    Pfad(0, 1, {{0, 0}, {0, 1000}});
    ASSERT_TRUE(PrjSpeichern(true));
    const QString datei = PfadPrj + name + PrjEndung;
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    QByteArray inhalt = f.readAll();
    f.close();
    // Cut the file inside the first path record.
    const qsizetype schnitt = inhalt.indexOf("P0_Typ");
    ASSERT_GT(schnitt, 0);
    inhalt.truncate(schnitt);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(inhalt);
    f.close();
    // The result is ignored on purpose; the test only asks that a project exists afterwards and
    // that no paths or groups appear beyond what survived.
    PrjLaden();
    ASSERT_TRUE(AktPrj);
    EXPECT_LE(P().LastPfad(), 0);
    EXPECT_EQ(P().LastGrp(), 0);
}

TEST_F(PrjDateiRundTest, ZurueckLiestDenSchnappschuss)
{
    Pfad(0, 1);
    PrjDictErstellen();
    Pfad(0, 1);
    PrjDictErstellen();
    // Snapshots are read newest first: the first step back gives the state with both paths
    // (LastPfad 1), the second the older one with a single path.
    ASSERT_TRUE(ZurueckHolen());
    EXPECT_EQ(P().LastPfad(), 1);
    ASSERT_TRUE(ZurueckHolen());
    EXPECT_EQ(P().LastPfad(), 0);
}

TEST_F(PrjDateiRundTest, LadenUndZurueckMachenDieErstenObjekteAktuell)
{
    P().AddGruppe()->GrpName = "Rahmen";
    Pfad(0, 1, {{0, 0}, {1000, 0}});
    Pfad(1, 1, {{0, 0}, {0, 1000}});
    Text(1)->Txt = "Eins";
    Text(1, 1)->Txt = "Zwei";
    // Making the second objects current before saving shows that loading does not keep this choice
    // but resets to the first of each.
    AktPfad = P().ClsPfad[1];
    AktGrp = P().ClsGrp[1];
    AktText = P().ClsText[1];
    ASSERT_TRUE(PrjSpeichern(true));

    ASSERT_TRUE(PrjLaden());
    ASSERT_EQ(P().LastPfad(), 1);
    ASSERT_EQ(P().LastGrp(), 1);
    ASSERT_EQ(P().LastText(), 1);
    EXPECT_EQ(AktPfad, P().ClsPfad[0]);
    EXPECT_EQ(AktGrp, P().ClsGrp[0]);
    EXPECT_EQ(AktText, P().ClsText[0]);
    EXPECT_EQ(AktText->Txt, "Eins");

    // Back restores the snapshot the same way.
    AktPfad = P().ClsPfad[1];
    AktGrp = P().ClsGrp[1];
    AktText = P().ClsText[1];
    // The snapshot is taken while the second objects are current, yet going back still selects the
    // first ones.
    PrjDictErstellen();
    ASSERT_TRUE(ZurueckHolen());
    EXPECT_EQ(AktPfad, P().ClsPfad[0]);
    EXPECT_EQ(AktGrp, P().ClsGrp[0]);
    EXPECT_EQ(AktText, P().ClsText[0]);
}

TEST_F(PrjDateiRundTest, LadenUeberspringtDieGruppenDerGeneratoren)
{
    struct Fall
    {
        const char *Name;
        std::vector<int32_t> SpezFkt; // per group
        std::vector<int32_t> PfadGrp; // per path
        int32_t Grp;                  // current group after loading
        int32_t Pfad;                 // current path, -1 a new empty one
    };
    // First case traced: group 0 is a neck (3) and groups 1 and 2 are ordinary. Paths lie in
    // groups 0, 2, 1, 1. Group 1 becomes current, and its first path is index 2.
    const Fall faelle[] = {
        {"neck first: first ordinary group, its first path", {3, 0, 0}, {0, 2, 1, 1}, 1, 2},
        {"text group skipped as well", {3, 4, 0}, {0, 1, 2}, 2, 2},
        {"only generator groups: group 0 stays", {3}, {0, 0}, 0, 0},
        {"ordinary group without paths and no paths at all", {3, 0}, {}, 1, -1},
    };
    for (const Fall &f : faelle) {
        // A fresh project per case stops groups and paths of the previous case carrying over.
        // Group 0 already exists, so only its special function is set.
        AktPrj = std::make_shared<ClassPrj>();
        P().ClsGrp[0]->IstSpezFkt = f.SpezFkt[0];
        for (size_t g = 1; g < f.SpezFkt.size(); ++g)
            P().AddGruppe()->IstSpezFkt = f.SpezFkt[g];
        for (int32_t g : f.PfadGrp)
            Pfad(g, 1);
        ASSERT_TRUE(PrjSpeichern(true)) << f.Name;
        ASSERT_TRUE(PrjLaden()) << f.Name;
        EXPECT_EQ(AktGrp, P().ClsGrp[static_cast<size_t>(f.Grp)]) << f.Name;
        // Even with no paths at all a current path exists, as in the last case: a new one that is
        // not in ClsPfad.
        ASSERT_TRUE(AktPfad) << f.Name;
        if (f.Pfad >= 0) {
            EXPECT_EQ(AktPfad, P().ClsPfad[static_cast<size_t>(f.Pfad)]) << f.Name;
        } else {
            EXPECT_TRUE(P().ClsPfad.empty()) << f.Name;
        }
    }
}
