/*
 * Tests TesteProjekt as a whole. It covers a fault-free run and the panel calls it makes, and a
 * chain that stops at the first failing check. It also covers a run started from inside a run, and
 * the English entries of several single checks.
 */
#include "PruefFixture.h"

#include <functional>

using TesteProjektTest = PruefTest;

TEST_F(TesteProjektTest, OhneFehlerLaufenAlleSechs)
{
    Werkzeug(1, 1);
    Pfad(0, 1);
    // Connected with a fault-free project, the run turns the error button grey and then enables
    // the milling page and its menu, in that order.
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
    // Height 0 fails the first check on its own, although the drilled line would also be a fault,
    // and the milling page is disabled.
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
    // The hook runs once per run, so laeufe counts runs; asking for new runs from inside it must
    // not start one.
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
    // With no current project, a trigger starts no run.
    AktPrj.reset();
    PrjPanels.TesteProjekt();
    EXPECT_EQ(laeufe, 3);
}

TEST_F(TesteProjektTest, EintraegeAufEnglisch)
{
    Sprache(1);
    struct Fall
    {
        const char *was;
        std::function<bool()> pruefen;
        QStringList eintraege;
    };
    const Fall faelle[] = {
        {"group outside the sheet",
         [&] {
             P().ClsGrp[0]->CDimFrsBahn = Box(-1, 10, 0, 10);
             return P().Teste_PasstAufMat();
         },
         {",\t--- Project/Group outside of material ---", "H1 B0,G0\tMaterial size or border"}},
        {"text outside the sheet",
         [&] {
             P().ClsGrp[0]->CDimFrsBahn = Box(0, 10, 0, 10);
             // The group now fits; only the text's frame reaches -1.
             Text(1, "Tx")->CDimFrsBahn = Box(0, 10, -1, 10);
             return P().Teste_PasstAufMat();
         },
         {",\t--- Text outside of material ---", "H1 B0,\tMaterial size", "H1 B3 T0,T0\tText : Tx"}},
        {"magazine approach and length",
         [&] {
             WkzWechsler->Typ = 2;
             WkzWechsler->PosAnfahrenXY = 1;
             // Approach 1 and direction 3 produce both magazine entries; the tool-change line
             // follows under its own header.
             WkzWechsler->Richtung = 3;
             WkzWechsler->TxtFehler = {"H4 W1,\tTool 3 not in magazine"};
             return P().Teste_Magazin();
         },
         {",\t--- Magazine ---", "H5 M5,\tPosition 'In front of the station' wrong",
          "H5 M5,\tToo many stations or too large distances", ",\t--- Tool change ---",
          "H4 W1,\tTool 3 not in magazine"}},
        {"depth missing",
         [&] {
             Werkzeug(1, 1, 0);
             Pfad(0, 1);
             return P().Teste_PfadTiefe();
         },
         {",\t--- Depth missing ---", "H1 B1 P0,G0 P0\t : Pfad 0"}},
        {"finish Z",
         [&] {
             Werkzeug(1, 1, 1000);
             Wkz(1).VorgSchlichtZ = 1000;
             Pfad(0, 1);
             return P().Teste_PfadTiefe();
         },
         {",\t--- Finish-Z to big ---", "H1 B1 P0,G0 P0\t : Pfad 0"}},
        {"no height, perforation",
         [&] {
             P().GroesseZ = 0;
             // Teste_Material runs twice without clearing, so both entries accumulate; the lambda
             // is false only if both runs fail.
             bool ok = P().Teste_Material();
             P().GroesseZ = 100;
             P().PerforTiefe = 100;
             return P().Teste_Material() || ok;
         },
         {"H1 B0,\tNo project height !", "H1 B1 P1,\tPerforation too deep !"}},
    };
    // Each case runs on a fresh project and magazine with an empty list, so its entries come from
    // its lambda alone.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        AktPrj = std::make_shared<ClassPrj>();
        P().GroesseZ = 10000;
        WkzWechsler = std::make_shared<ClassWkzWechsler>();
        FehlerListe.clear();
        EXPECT_FALSE(f.pruefen());
        EXPECT_EQ(FehlerListe, f.eintraege);
    }
}
