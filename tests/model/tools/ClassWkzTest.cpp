/*
 * Tests ClassWkz entries in the global tool list. The tests cover feeds, the motor chosen by tool
 * kind, perforation distance, laser radius, compatibility, names, the table of depth passes, chip
 * load, and what tool activation hands to the driver and to global state. Setting the kind through
 * WkzTyp() also sets MotNr and CMot from the current machine, AktMasch, so the tests that depend
 * on motor data set the kind first. A recording driver stands in for InterfaceDRV through Drv to
 * catch the feeds sent on activation.
 */
#include "ToolsFixture.h"

#include "common/Zahl.h"
#include "machine/InterfaceDRV.h"
#include "model/tools/WkzPanels.h"

using ClassWkzTest = ToolsTest;

TEST_F(ClassWkzTest, ListHoldsFiftyOneNumberedToolsWithToolZeroGrey)
{
    // The list holds tools 0..50, and each tool's WkzNr equals its index.
    ASSERT_EQ(WkzListe.size(), 51u);
    for (int32_t i = 0; i < 51; ++i)
        EXPECT_EQ(Wkz(i).WkzNr, i);
    // Tool 0 has colour 25, which Col() shows as grey.
    EXPECT_EQ(Wkz(0).Farbe, 25);
    EXPECT_EQ(Wkz(0).Col(), 0x707070u);
    EXPECT_EQ(Wkz(1).Farbe, 0);
    // WkzAusListe returns nullptr for any number outside 0..50.
    EXPECT_EQ(WkzAusListe(51), nullptr);
    EXPECT_EQ(WkzAusListe(-1), nullptr);
}

TEST_F(ClassWkzTest, ZFeedIsAPercentageOfTheXYFeedButAtLeast100)
{
    struct Fall { int32_t xy, proz, z; };
    // VorschZ is VorschXY*proz/100 truncated, then raised to at least 100: 333*33/100 = 109.89
    // gives 109, and 150*50/100 = 75 is raised to 100.
    const Fall faelle[] = {{1000, 50, 500}, {150, 50, 100}, {333, 33, 109}, {0, 0, 100}, {50000, 100, 50000}};
    ClassWkz w(1);
    for (const auto &f : faelle) {
        w.VorschXY = f.xy;
        w.VorschZProz = f.proz;
        EXPECT_EQ(w.VorschZ(), f.z) << f.xy << " " << f.proz;
    }
}

TEST_F(ClassWkzTest, KindPicksTheMotorOfTheCurrentMachine)
{
    ClassWkz w(3);
    // Kind 5 selects motor 1, kind 6 motor 2, and kind 1 motor 0. CMot points at the matching
    // motor of AktMasch.
    w.WkzTyp(5);
    EXPECT_EQ(w.MotNr, 1);
    EXPECT_EQ(w.CMot, AktMasch->CMotSaege);
    w.WkzTyp(6);
    EXPECT_EQ(w.MotNr, 2);
    EXPECT_EQ(w.CMot, AktMasch->CMotLaser);
    w.WkzTyp(1);
    EXPECT_EQ(w.MotNr, 0);
    EXPECT_EQ(w.CMot, AktMasch->CMotFrs);
}

TEST_F(ClassWkzTest, PerforationDistanceByWidthChoice)
{
    ClassWkz w(1);
    w.Radius = 1001;
    // Choices 0..2 multiply the radius by 3, 3.5 and 4, truncated: 1001*3.5 = 3503.5 gives 3503.
    // Choices 3..6 are fixed distances, and any other choice gives 0.
    const std::pair<int32_t, int32_t> faelle[] = {{0, 3003}, {1, 3503}, {2, 4004}, {3, 500}, {4, 1000},
                                                  {5, 1500}, {6, 2000}, {7, 0}, {-1, 0}};
    for (auto [wahl, weg] : faelle)
        EXPECT_EQ(w.PerforWeg(wahl), weg) << wahl;
}

TEST_F(ClassWkzTest, SpeedPercentageGoesThroughTheMotorRange)
{
    auto &m = *AktMasch->CMotFrs;
    m.DrehzMinUpm = 5000;
    m.DrehzMaxUpm = 24000;
    ClassWkz w(1);
    w.WkzTyp(1);
    // The percentage goes through the spindle's clamped range: 1000 rpm is raised to 5000, and
    // 5000*100/24000 = 20.83 gives 20.
    const std::pair<int32_t, int32_t> faelle[] = {{12000, 50}, {30000, 100}, {1000, 20}};
    for (auto [upm, proz] : faelle) {
        w.DrehzUpm = upm;
        EXPECT_EQ(w.GetDrehzProz(), proz) << upm;
    }
    w.DrehzUpm = 30000;
    EXPECT_EQ(w.GetDrehzUpm(), 24000);
}

TEST_F(ClassWkzTest, LaserRadiusIsAQuarterOfBothSpotSizesAndMarksAChange)
{
    auto &lp = AktMasch->CMotLaser->LaserPoint;
    ClassWkz w(9);
    w.WkzTyp(6);
    // The radius is the sum of both spot sizes divided by 4, truncated: (301+500)/4 = 200.25 gives
    // 200. Because the value differs from the stored Radius, the call sets WkzGeaendert.
    for (auto punkte : {std::array<int32_t, 2>{300, 500}, {500, 300}, {301, 500}}) {
        lp = punkte;
        WkzGeaendert(false);
        EXPECT_EQ(w.LaserRadius(), 200);
        EXPECT_TRUE(WkzGeaendert());
    }
    EXPECT_EQ(w.Radius, 0); // the caller stores it
    w.Radius = 200;
    // When the result already equals Radius, the change flag stays clear.
    WkzGeaendert(false);
    EXPECT_EQ(w.LaserRadius(), 200);
    EXPECT_FALSE(WkzGeaendert());
}

TEST_F(ClassWkzTest, CompatibilityByKindRadiusAndTipAngle)
{
    ClassWkz a(1), b(1);
    a.WkzTyp(2);
    b.WkzTyp(2);
    a.Radius = b.Radius = 250;
    a.SpitzenWinkel = 30;
    b.SpitzenWinkel = 60;
    // Same kind and radius, but different tip angles on a graver (kind 2), so the tools do not
    // match.
    EXPECT_FALSE(a.WkzKompatibel(b));
    b.SpitzenWinkel = 30;
    EXPECT_TRUE(a.WkzKompatibel(b));

    a.WkzTyp(6);
    b.WkzTyp(6);
    b.Radius = 999;
    // For laser tools (kind 6) the radius is not compared.
    EXPECT_TRUE(a.WkzKompatibel(b));

    a.WkzTyp(1);
    b.WkzTyp(4);
    b.Radius = a.Radius;
    // Different kinds never match, even with the same radius.
    EXPECT_FALSE(a.WkzKompatibel(b));
    b.WkzTyp(1);
    b.SpitzenWinkel = 90;
    EXPECT_TRUE(a.WkzKompatibel(b)); // the tip angle counts for gravers only
}

TEST_F(ClassWkzTest, NameShowsNumberKindAndDiameter)
{
    ClassWkz w3(3), w12(12), w7(7);
    w3.WkzTyp(1);
    w3.Radius = 1500;
    w12.WkzTyp(4);
    w12.Radius = 2500;
    // The number is padded to two places, followed by the kind's short text and the diameter,
    // which is twice the radius in thousandths: radius 1500 gives 3.00.
    EXPECT_EQ(w3.Name(), " 3 Frs 3.00");
    EXPECT_EQ(w12.Name(), "12 Boh 5.00");
    // A tool whose kind was never set shows "Kontur" and no diameter.
    EXPECT_EQ(w7.Name(), " 7 Kontur ");
    Englisch();
    EXPECT_EQ(w3.Name(), " 3 Cut 3.00");
    w7.mWkzTyp = 9; // from outside the table: no crash, no diameter table lookup
    EXPECT_EQ(w7.Name(), " 7 - .00");
}

TEST_F(ClassWkzTest, DepthPassTable)
{
    struct Fall { int32_t tiefe, start, z, a; std::vector<int32_t> erwartet; };
    // Each step is the span over the number of passes, rounded: 5000/3 = 1666.67 gives steps of
    // 1667. With a finish allowance z, passes go down to depth - z, here 4800/3 = 1600, and then
    // one pass at full depth. The last entry is always the depth itself. A step of 0, or one at
    // least as large as the span, gives a single pass, and 2500/1000 = 2.5 rounds up to 3 passes
    // of 833.
    const Fall faelle[] = {
        {5000, 0, 0, 2000, {0, 1667, 3334, 5000}},
        {5000, 0, 200, 2000, {0, 1600, 3200, 4800, 5000}},
        {3000, 500, 0, 2500, {500, 3000}},
        {3000, 500, 0, 0, {500, 3000}},
        {3000, 500, 0, 1000, {500, 1333, 2166, 3000}},
    };
    ClassWkz w(1);
    for (const auto &f : faelle) {
        w.VorgSchlichtZ = f.z;
        w.VorgAbstechen = f.a;
        // The result goes into the global AbstechTiefen, not into the tool.
        w.AbstechTabBerechnen(f.tiefe, f.start);
        EXPECT_EQ(AbstechTiefen, f.erwartet) << f.tiefe << " " << f.start << " " << f.z << " " << f.a;
    }
}

TEST_F(ClassWkzTest, ChipLoadNeedsSpeedAndEdges)
{
    ClassWkz w(1);
    w.WkzTyp(1);
    w.VorschXY = 10000;
    w.DrehzUpm = 12000;
    w.AnzSchneiden = 2;
    EXPECT_TRUE(w.VorsSchneideAktiv());
    EXPECT_EQ(w.VorsSchneideText(), ".025"); // 10 mm/s at 200 rev/s over two edges
    w.AnzSchneiden = 0;
    // Zero edges give no text, which avoids a division by zero.
    EXPECT_EQ(w.VorsSchneideText(), "");
    w.AnzSchneiden = 2;
    w.DrehzUpm = 0;
    EXPECT_EQ(w.VorsSchneideText(), "");
    // Kind 4 has no chip load, so the field is inactive and empty.
    w.WkzTyp(4);
    w.DrehzUpm = 12000;
    EXPECT_FALSE(w.VorsSchneideAktiv());
    EXPECT_EQ(w.VorsSchneideText(), "");
}

TEST_F(ClassWkzTest, ChipLoadGoesToTheToolEditor)
{
    std::vector<VorsSchneideWerte> gezeigt;
    WkzPanels.VorsSchneideAnzeigen = [&](const VorsSchneideWerte &w) { gezeigt.push_back(w); };
    ClassWkz w(1);
    // Kind 3 at 6000 with 18000 rpm (300 rev/s) over 4 edges: 6000/300/4 = 5, which shows as
    // ".005".
    w.WkzTyp(3);
    w.VorschXY = 6000;
    w.DrehzUpm = 18000;
    w.AnzSchneiden = 4;
    w.AnzeigeVorsSchneide();
    w.WkzTyp(6);
    // For a laser, the text and the edge count are empty and the field is disabled.
    w.AnzeigeVorsSchneide();
    ASSERT_EQ(gezeigt.size(), 2u);
    EXPECT_EQ(gezeigt[0].Text, ".005");
    EXPECT_EQ(gezeigt[0].Schneiden, "4");
    EXPECT_TRUE(gezeigt[0].Enabled);
    EXPECT_EQ(gezeigt[1].Text, "");
    EXPECT_EQ(gezeigt[1].Schneiden, "");
    EXPECT_FALSE(gezeigt[1].Enabled);
}

TEST_F(ClassWkzTest, CorrectionAlwaysMarksTheCorrectionsModified)
{
    ClassWkz w(1);
    // Even a correction of 0 marks the corrections as changed.
    w.Korrektur(0);
    EXPECT_TRUE(WkzKorGeaendert());
    WkzKorGeaendert(false);
    w.Korrektur(-250);
    EXPECT_EQ(w.Korrektur(), -250);
    EXPECT_TRUE(WkzKorGeaendert());
}

TEST_F(ClassWkzTest, RetractIsZeroForALaserElseTheMachinesNegated)
{
    AktMasch->WkzRueckzug = 3000;
    ClassWkz w(1);
    w.WkzTyp(1);
    // The retract is the machine's WkzRueckzug negated, and 0 for a laser.
    EXPECT_EQ(w.RueckzugZ(), -3000);
    w.WkzTyp(6);
    EXPECT_EQ(w.RueckzugZ(), 0);
}

TEST_F(ClassWkzTest, ColourOutsideTheTableFallsBackToGrey)
{
    ClassWkz w(1);
    // Colour 13 lies inside the table. 26 and -1 lie outside and fall back to grey.
    w.Farbe = 13;
    EXPECT_EQ(w.Col(), 0xC00000u);
    w.Farbe = 26;
    EXPECT_EQ(w.Col(), 0x707070u);
    w.Farbe = -1;
    EXPECT_EQ(w.Col(), 0x707070u);
}

namespace {
// A driver that only records the feeds it was handed.
class VorschubDrv : public InterfaceDRV
{
public:
    // Every Vorschub call appends its xy and z pair, in call order.
    std::vector<std::pair<int32_t, int32_t>> Vorschuebe;
    // All other overrides do nothing and report success.
    bool Pos(int32_t, int32_t, int32_t, int32_t, bool) override { return true; }
    bool Referenzfahrt(int32_t) override { return true; }
    void Empfangen() override {}
    void VerbindungTesten() override {}
    bool Init() override { return true; }
    bool FrsMotor(const ClassMotor *) override { return true; }
    bool SendenWarte(const QString &, int32_t, bool) override { return true; }
    bool SendenOhneWarten(const QString &) override { return true; }
    bool Kuehlung(int32_t) override { return true; }
    bool WkzKorrektur() override { return true; }
    void Vorschub(int32_t xy, int32_t z) override { Vorschuebe.emplace_back(xy, z); }
    bool WarteBisMaschSteht() override { return true; }
    bool ConfigUpload(int32_t) override { return true; }
    bool ParkenStart() override { return true; }
    bool ParkenGanzAbbrechen() override { return true; }
    bool ParkenWeiter() override { return true; }
    bool Drehzahl(int32_t, int32_t) override { return true; }
    void StatusAnzeigen(const QString &) override {}
    bool Ausgaenge(int32_t, int32_t) override { return true; }
    void VorschubOverride(int32_t) override {}
    void DrehzahlOverride(int32_t) override {}
    void MaschTicker() override {}
    void Trennen() override {}
};
} // namespace

TEST_F(ClassWkzTest, ActivationHandsOnFeedsCorrectionAndRetract)
{
    auto drv = std::make_shared<VorschubDrv>();
    // Drv is the global driver that WkzAktivieren sends the feeds to.
    Drv = drv;
    AktMasch->WkzRueckzug = 2500;
    ClassWkz w(4);
    w.WkzTyp(1);
    w.VorschXY = 8000;
    w.VorschZProz = 25;
    w.mKorrektur = -1200;
    w.WkzAktivieren(6000);
    // The Z feed is 25% of 8000, so 2000.
    EXPECT_EQ(drv->Vorschuebe, (std::vector<std::pair<int32_t, int32_t>>{{8000, 2000}}));
    // ZKorrektur is the tool's correction minus the argument: -1200 - 6000 = -7200.
    EXPECT_EQ(ZKorrektur, -7200);
    EXPECT_EQ(WkzRueckzugZ, -2500);

    w.WkzTyp(6);
    w.WkzAktivieren(0);
    // The laser activation still sent its feeds, which is why the list holds two entries further
    // down.
    EXPECT_EQ(ZKorrektur, -1200);
    EXPECT_EQ(WkzRueckzugZ, 0);

    // Without a driver the feeds stay where they were; the rest still follows the tool.
    Drv.reset();
    w.WkzTyp(3);
    w.WkzAktivieren(1000);
    EXPECT_EQ(drv->Vorschuebe.size(), 2u);
    // -1200 - 1000 = -2200. The retract of kind 3 is the machine's again, -2500.
    EXPECT_EQ(ZKorrektur, -2200);
    EXPECT_EQ(WkzRueckzugZ, -2500);
}

TEST_F(ClassWkzTest, ChipLoadTooLargeForANumberShowsNoText)
{
    ClassWkz w(1);
    w.WkzTyp(1);
    w.VorschXY = 2147483647;
    w.DrehzUpm = 1;
    w.AnzSchneiden = 1;
    // At 1 rpm the feed per edge is 2147483647*60, which no longer fits the number the text comes
    // from, so the text stays empty.
    EXPECT_EQ(w.VorsSchneideText(), "");
    w.DrehzUpm = 60;
    // At 60 rpm, one revolution per second, the whole feed is one edge's load, shown with three
    // decimals.
    EXPECT_EQ(w.VorsSchneideText(), "2147483.647");
}
