// The blocks of panels still to come pass through a read and a write of the
// project unchanged, and stay with the project that read them.

#include "model/project/PrjBloecke.h"
#include "PrjFixture.h"

namespace {

// The entries from the block's start to its end, both included, as "key:value".
QStringList Block(const Dict &d, const QString &anf, const QString &end)
{
    QStringList b;
    bool drin = false;
    for (const Dict::Eintrag &e : d.Eintraege()) {
        drin = drin || e.Key == anf;
        if (drin)
            b << e.Key + ":" + e.Value;
        if (drin && e.Key == end)
            break;
    }
    return b;
}

} // namespace

TEST_F(PrjTest, GeneratorBlocksAreKeptAsRead)
{
    PrjBloeckeTragen();
    auto fret = P().AddGruppe();
    fret->IstSpezFkt = 1;
    auto hals = P().AddGruppe();
    hals->IstSpezFkt = 3;
    P().DictErstellen();
    Dict datei = DictPrj;
    // The blocks as their panels would have written them.
    Dict mitBloecken;
    for (const Dict::Eintrag &e : datei.Eintraege()) {
        mitBloecken.Set(e.Key, e.Value);
        if (e.Key == "Grp_End_1") {
            mitBloecken.Set("Mens_Anf", "---");
            mitBloecken.Set("R_GNr", 1);
            mitBloecken.Set("R_Men", 648000);
            mitBloecken.Set("Mens_End", "---");
        }
        if (e.Key == "Grp_End_2") {
            mitBloecken.Set("GitHals_Anf", "---");
            mitBloecken.Set("H_Lae", 450000);
            mitBloecken.Set("GitHals_End", "---");
        }
    }
    DictPrj = mitBloecken;
    AktPrj = std::make_shared<ClassPrj>();
    P().DictAuslesen();
    ASSERT_EQ(P().LastGrp(), 2);
    EXPECT_EQ(P().CGrpMens, P().ClsGrp[1]);
    EXPECT_EQ(P().ClsGrp[1]->GrpNr, 1);
    P().DictErstellen();
    for (const auto &[anf, end] : {std::pair{"Mens_Anf", "Mens_End"}, {"GitHals_Anf", "GitHals_End"}}) {
        const auto erwartet = Block(mitBloecken, anf, end);
        ASSERT_GE(erwartet.size(), 3u) << anf;
        EXPECT_EQ(Block(DictPrj, anf, end), erwartet) << anf;
    }

    // A new project does not take the blocks of the one read before.
    AktPrj = std::make_shared<ClassPrj>();
    P().AddGruppe()->IstSpezFkt = 1;
    P().DictErstellen();
    EXPECT_FALSE(DictPrj.HasKey("Mens_Anf"));
}
