/*
 * Runs Teste_Magazin over a table of magazine settings. It checks the return value, the entries
 * appended to FehlerListe and the colour left in FarbeAnzStat. SetUp builds one passing type-2
 * magazine, and each case overrides type, entry axis, approach position, put-down height and
 * station count on that same object. With type 0 the TxtFehler lines are ignored; otherwise they
 * are appended under their own header after any magazine entries.
 */
#include "PruefFixture.h"

class MagazinTest : public PruefTest
{
protected:
    void SetUp() override
    {
        PruefTest::SetUp();
        ww = WkzWechsler.get();
        ww->Typ = 2;
        ww->AchseEinfahren = 1;
        ww->PosStationEcke = {5000, 7000};
        ww->PosAnfahrenXY = 7000;
        ww->PosAnfahrenZ = 20000;
        ww->PosAblageZ = 30000;
        ww->Richtung = 1;
        ww->PosMaxWegXY = 500000;
        ww->StatAbstand = 50000;
        ww->AnzStationen = 10;
    }
    ClassWkzWechsler *ww = nullptr;
    const QString kopf = ",\t--- Magazin ---";
    const QString anfahren = "H5 M5,\tPosition 'Vor der Station' falsch";
    const QString laenge = "H5 M5,\tZu viele Stationen oder zu große Abstände";
};

TEST_F(MagazinTest, Faelle)
{
    struct Fall
    {
        const char *was;
        int32_t typ, einfahren, anfahrenXY, ablageZ, stationen;
        QStringList txtFehler;
        QStringList eintraege;
    };
    const QStringList zwei{"H4 W1,\tWerkzeug 3 nicht im Magazin", "H4 W1,\tUnterschiedliche Werkzeuge"};
    // With entry axis 1 the passing approach 7000 is the station corner's second coordinate, and
    // with axis 0 the passing 5000 is its first. Ten stations at 50000 pass against PosMaxWegXY
    // 500000 while eleven fail. Type 1 skips the approach test.
    const Fall faelle[] = {
        {"no magazine, lines ignored", 0, 1, 1, 0, 99, zwei, {}},
        {"from above, no approach test", 1, 1, 1, 0, 10, {}, {}},
        {"slid in, all right", 2, 1, 7000, 30000, 10, {}, {}},
        {"slid in along X", 2, 0, 5000, 30000, 10, {}, {}},
        {"approach one unit off", 2, 1, 7001, 30000, 10, {}, {kopf, anfahren}},
        {"put-down height equal to the approach", 2, 1, 7000, 20000, 10, {}, {kopf, anfahren}},
        {"approach and length", 2, 1, 7001, 30000, 11, {}, {kopf, anfahren, laenge}},
        {"only tool-change lines", 1, 1, 0, 0, 10, zwei, {",\t--- Werkzeugwechsel ---", zwei[0], zwei[1]}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        FehlerListe.clear();
        ww->Typ = f.typ;
        ww->AchseEinfahren = f.einfahren;
        ww->PosAnfahrenXY = f.anfahrenXY;
        ww->PosAblageZ = f.ablageZ;
        ww->AnzStationen = f.stationen;
        ww->TxtFehler = f.txtFehler;
        // Reset so that a colour from the previous case cannot satisfy the check below; with type
        // 0 the expected 0 shows the check left it alone.
        ww->FarbeAnzStat = 0;
        // The result is true exactly when the case expects no entries.
        EXPECT_EQ(P().Teste_Magazin(), f.eintraege.isEmpty());
        EXPECT_EQ(FehlerListe, f.eintraege);
        // Asked on every run with a magazine; it marks the page itself.
        const uint32_t markiert = f.typ == 0 ? 0u : f.stationen > 10 ? WwFarbeGelb : WwFarbeHellgrau;
        EXPECT_EQ(ww->FarbeAnzStat, markiert);
    }
}

TEST_F(MagazinTest, ZeilenAuchNachDemSchluss)
{
    for (int i = 0; i < 12; ++i)
        FehlerMerken("H3", "", "x");
    ww->TxtFehler = {"H4 W1,\tUnterschiedliche Werkzeuge"};
    // English is switched on, yet the expected line stays German, because the TxtFehler lines are
    // copied as given.
    Sprache(1);
    EXPECT_FALSE(P().Teste_Magazin());
    // The 12 earlier entries plus the header and the one tool-change line; none of these lines is
    // dropped.
    ASSERT_EQ(FehlerListe.size(), 14);
    EXPECT_EQ(FehlerListe.last(), "H4 W1,\tUnterschiedliche Werkzeuge");
}
