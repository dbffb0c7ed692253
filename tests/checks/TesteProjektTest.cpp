#include "PruefFixture.h"

using TesteProjektTest = PruefTest;

TEST_F(TesteProjektTest, OhneFehlerLaufenAlleSechs)
{
    Werkzeug(1, 1);
    Pfad(0, 1);
    Verbunden = true;
    WkzWechsler->Typ = 1;
    WkzWechsler->Richtung = 1;
    WkzWechsler->PosMaxWegXY = 500000;
    WkzWechsler->FarbeAnzStat = 0;
    P().TesteProjekt();
    EXPECT_TRUE(FehlerListe.isEmpty());
    EXPECT_EQ(WkzWechsler->FarbeAnzStat, WwFarbeHellgrau); // the last check ran
    EXPECT_EQ(rufe, (std::vector<PanelRuf>{{"ButFehler", 0, static_cast<int32_t>(FehlerButGrau)},
                                           {"ButMenu3", 1},
                                           {"FrsMenuEnable", 1}}));
}

TEST_F(TesteProjektTest, DieErsteFehlendePruefungBeendetDieKette)
{
    Werkzeug(4, 4);
    Pfad(0, 4); // a drilled line would be a tool fault
    P().GroesseZ = 0;
    P().TesteProjekt();
    EXPECT_EQ(FehlerListe, QStringList{"H1 B0,\tKeine Projekt-Höhe !"});
    EXPECT_EQ(rufe.back(), (PanelRuf{"ButMenu3", 0}));

    // Mended: the run empties the list first, and the next fault shows.
    P().GroesseZ = 10000;
    P().TesteProjekt();
    ASSERT_EQ(FehlerListe.size(), 2);
    EXPECT_EQ(FehlerListe[1], "H1 B1 P0,G0 P0\t : Pfad 0 >> Bohrer");
}

TEST_F(TesteProjektTest, EinLaufImLaufWirdIgnoriert)
{
    int laeufe = 0;
    PruefungAnmelden();
    PruefPanels.ButFehler = [&](bool, uint32_t) {
        ++laeufe;
        PrjPanels.TesteProjekt(); // a panel refreshed by the run asks again
        WwPanels.TesteProjekt();
    };
    P().GroesseZ = 0;
    PrjPanels.TesteProjekt();
    EXPECT_EQ(laeufe, 1);
    EXPECT_EQ(FehlerListe.size(), 1);
    // Not stuck: the next run runs.
    WwPanels.TesteProjekt();
    EXPECT_EQ(laeufe, 2);

    // The model's triggers run the checks on the current project.
    P().GroesseZ = 10000;
    P().DatenAnzeigen();
    EXPECT_EQ(laeufe, 3);
    EXPECT_TRUE(FehlerListe.isEmpty());
    AktPrj.reset();
    PrjPanels.TesteProjekt();
    EXPECT_EQ(laeufe, 3);
}
