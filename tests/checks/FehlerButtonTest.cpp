#include "PruefFixture.h"

using FehlerButtonTest = PruefTest;

TEST_F(FehlerButtonTest, ElfEintraegeDannDerSchluss)
{
    for (int i = 0; i < 12; ++i)
        FehlerMerken("H1 B1 P0", "G2 P5", "t" + QString::number(i));
    ASSERT_EQ(FehlerListe.size(), 13);
    EXPECT_EQ(FehlerListe[0], "H1 B1 P0,G2 P5\tt0");
    EXPECT_EQ(FehlerListe[10], "H1 B1 P0,G2 P5\tt10");
    EXPECT_EQ(FehlerListe[11], ",\t");
    EXPECT_EQ(FehlerListe[12], ",\tSehr viele dieser Fehler !");
    FehlerMerken("H3", "", "verloren");
    EXPECT_EQ(FehlerListe.size(), 13);

    // A heading has an empty code and extra.
    FehlerListe.clear();
    Sprache(1);
    FehlerMerken("", "", "--- x ---");
    for (int i = 0; i < 11; ++i)
        FehlerMerken("H3", "", "y");
    EXPECT_EQ(FehlerListe.first(), ",\t--- x ---");
    EXPECT_EQ(FehlerListe.last(), ",\tVery many of these errors !");
}

TEST_F(FehlerButtonTest, ZustandNachDemLauf)
{
    struct Fall
    {
        bool eintrag, verbunden;
        std::vector<PanelRuf> rufe;
    };
    const int32_t grau = FehlerButGrau, orange = FehlerButOrange;
    const Fall faelle[] = {
        // The milling menu reads the error button, so the button comes first.
        {false, true, {{"ButFehler", 0, grau}, {"ButMenu3", 1}, {"FrsMenuEnable", 1}}},
        {false, false, {{"ButFehler", 0, grau}, {"ButMenu3", 0}, {"FrsMenuEnable", 1}}},
        // Any entry, a note too, locks the way to milling; the milling menu is left alone.
        {true, true, {{"ButFehler", 1, orange}, {"ButMenu3", 0}}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.eintrag << f.verbunden);
        rufe.clear();
        FehlerListe.clear();
        if (f.eintrag)
            FehlerMerken("", "", "Material-Position wurde begrenzt");
        Verbunden = f.verbunden;
        FehlerButtonSetzen();
        EXPECT_EQ(rufe, f.rufe);
    }
}
