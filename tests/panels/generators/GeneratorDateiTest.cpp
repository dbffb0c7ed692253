// The generators through the project file and the undo history: a saved
// project reopens, and Back returns, with the same slots and the same neck.

#include "GeneratorFixture.h"

#include "model/project/PrjDateiFixture.h"
#include "panels/generators/SpezFkt.h"
#include "support/TestDateien.h"

namespace {

// Joins the generator fixture with the project-file helpers: PrjSpeichern writes the file,
// PrjLaden reads it back, and PrjDictErstellen with ZurueckHolen gives the undo step.
class GeneratorDateiTest : public MitPrjDatei<GeneratorTest>
{
protected:
    void SetUp() override
    {
        MitPrjDatei<GeneratorTest>::SetUp();
        // Tool 4 (kind 5, radius 300, preset depth 2000) serves the fret scale; tool 3 (kind 3,
        // radius 3000) carries the two neck profiles.
        Wkz(4, 5, 300).VorgTiefe = 2000;
        Wkz(3, 3, 3000);
    }

    void FretScale()
    {
        M().WkzNr(4);
        M().Mensur = 650000;
        M().AnzBuende = 12;
        M().Versatz = 3000;
        M().Ausraeumen = 1;
        M().AufLaenge = 400000;
        M().TrennTiefe = 8000;
        M().RandLinks = 10000;
        M().RandUntenOben = 5000;
        P().GroesseY(50000);
        M().Init(1);
    }

    void Neck()
    {
        Pfad({{0, 0}, {10000, 6000}, {20000, 8000}, {30000, 6000}, {40000, 0}}, 3);
        Pfad({{0, 30000}, {14000, 38000}, {28000, 40000}, {42000, 38000}, {56000, 30000}}, 3);
        // The two profile paths on tool 3 become the neck; the test stops if they cannot.
        ASSERT_TRUE(H().PrjUmwandeln());
        P().HatSpezFkt = 3;
        H().HalsLaenge = 200000;
        H().Abstand = {30000, 20000};
        H().Parallel = 1;
        H().DatenAnzeigen(false);
        // Gueltig says the neck could be computed from these settings.
        ASSERT_TRUE(H().Gueltig);
    }

    // What a fret scale is to the user: its slots with their depths.
    std::vector<std::pair<int32_t, int32_t>> Schlitze() const
    {
        std::vector<std::pair<int32_t, int32_t>> s;
        for (const StrucMensur &m : GenMensur->MensPos)
            s.emplace_back(m.Pos, m.Tiefe);
        return s;
    }

    // What a neck is to the user: its measures, profiles and cross-sections.
    struct Hals
    {
        std::array<int32_t, 7> Masse;
        std::vector<std::pair<int32_t, int32_t>> Profile;
        std::vector<int32_t> QuerX;
        bool operator==(const Hals &) const = default;
    };
    Hals HalsJetzt() const
    {
        const ClassGitarrenhals &h = *GenGitHals;
        // Masse holds the tool number, neck length and height, both borders and both distances;
        // Profile lists every profile vertex in order; QuerX holds the cross-section positions.
        Hals r{{h.WkzNr(), h.HalsLaenge, h.HalsHoehe, h.RandLinks, h.RandRechts, h.Abstand[0], h.Abstand[1]}, {}, h.QPosX};
        for (const auto &p : h.CPO)
            for (const auto &v : p->CVec)
                r.Profile.emplace_back(v->X, v->Y);
        return r;
    }
};

} // namespace

TEST_F(GeneratorDateiTest, FretScaleSavedReopenedAndUndone)
{
    FretScale();
    const auto vorher = Schlitze();
    ASSERT_GT(vorher.size(), 12u);
    // Saved with the fret scale's block, against which the reload is compared.
    ASSERT_TRUE(PrjSpeichern(true));

    // Another fret scale in between: the file's block replaces it.
    M().Mensur = 500000;
    M().WkzNr(0);
    // Loading replaces the changed Mensur and tool with the file's block.
    ASSERT_TRUE(PrjLaden());
    EXPECT_EQ(P().HatSpezFkt, 1);
    EXPECT_EQ(M().WkzNr(), 4);
    EXPECT_EQ(Schlitze(), vorher);
    // The reloaded fret scale is tied to the project's first path.
    EXPECT_EQ(M().CPMen, P().ClsPfad.front());

    // The snapshot taken here is what ZurueckHolen returns to after the Mensur change.
    PrjDictErstellen();
    M().Mensur = 600000;
    M().DatenAnzeigen();
    ASSERT_NE(Schlitze(), vorher);
    ASSERT_TRUE(ZurueckHolen());
    EXPECT_EQ(M().Mensur, 650000);
    EXPECT_EQ(Schlitze(), vorher);
}

TEST_F(GeneratorDateiTest, NeckSavedReopenedAndUndone)
{
    Neck();
    const Hals vorher = HalsJetzt();
    ASSERT_TRUE(PrjSpeichern(true));

    // Changing the length and moving a profile before loading shows that both come back from the
    // file.
    H().HalsLaenge = 90000;
    H().CPO[0]->Verschieben(1000, 1000);
    ASSERT_TRUE(PrjLaden());
    EXPECT_EQ(P().HatSpezFkt, 3);
    EXPECT_EQ(HalsJetzt(), vorher);

    PrjDictErstellen();
    // Swapping the sides and refreshing changes the neck, so the undo below has something to
    // restore.
    H().SeitenTauschen();
    H().DatenAnzeigen(false);
    ASSERT_NE(HalsJetzt(), vorher);
    ASSERT_TRUE(ZurueckHolen());
    EXPECT_EQ(HalsJetzt(), vorher);
}

TEST_F(GeneratorDateiTest, BackUndoesTheChoiceOfAGenerator)
{
    Pfad({{0, 0}, {10000, 0}, {10000, 10000}}, 1);
    Pfad({{0, 0}, {40000, 0}}, 1);
    ASSERT_TRUE(PrjSpeichern(true));
    // Choosing generator 1 leaves only the special path, so LastPfad drops from 1 to 0; Back
    // brings both paths and HatSpezFkt 0 back.
    SpezialFktWahl(1);
    ASSERT_EQ(P().HatSpezFkt, 1);
    ASSERT_EQ(P().LastPfad(), 0);
    ASSERT_TRUE(ZurueckHolen());
    EXPECT_EQ(P().HatSpezFkt, 0);
    EXPECT_EQ(P().LastPfad(), 1);
}

TEST_F(GeneratorDateiTest, AStoredToolOutsideTheListReadsAsToolZero)
{
    FretScale();
    ASSERT_TRUE(PrjSpeichern(true));
    QByteArray text = DateiLesen(Datei());
    ASSERT_TRUE(text.contains("R_WNr:4"));
    // The saved text is edited by hand to a tool number beyond the list.
    text.replace("R_WNr:4", "R_WNr:51");
    DateiSchreiben(Datei(), text);
    ASSERT_TRUE(PrjLaden());
    // The unknown number reads as tool 0, both in the generator and in the project's fret scale
    // group.
    EXPECT_EQ(M().WkzNr(), 0);
    EXPECT_EQ(M().CWkz, WkzListe[0]);
    EXPECT_EQ(P().CGrpMens->WkzNr, 0);
    EXPECT_EQ(M().Mensur, 650000); // the rest of the block is read
}
