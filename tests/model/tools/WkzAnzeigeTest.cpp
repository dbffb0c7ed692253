// The display of a tool on the tool page: what it shows and enables by the
// tool's kind, and how it brings the tool into range on the way.

#include "ToolsFixture.h"

#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/WkzPanels.h"
#include "support/PrintTo.h"

namespace {

// Each test starts from known motor ranges and a fresh project, so the clamp and slider numbers
// below are predictable.
class WkzAnzeigeTest : public ToolsTest
{
protected:
    void SetUp() override
    {
        ToolsTest::SetUp();
        // The cutter motor's range of 5000 to 24000 rpm is what the clamp cases expect: 30000
        // comes back as 24000, 1000 as 5000.
        AktMasch->CMotFrs->DrehzMinUpm = 5000;
        AktMasch->CMotFrs->DrehzMaxUpm = 24000;
        AktMasch->CMotSaege->DrehzMinUpm = 1000;
        AktMasch->CMotSaege->DrehzMaxUpm = 3000;
        AktMasch->CMotLaser->DrehzMinUpm = 0;
        AktMasch->CMotLaser->DrehzMaxUpm = 100;
        // The laser tool takes its radius from these spot values, not from its own Radius field.
        AktMasch->CMotLaser->LaserPoint = {300, 100};
        // A project must exist, because the display consults AktPrj->HatSpezFkt in
        // TheGeneratorsToolKeepsItsKind.
        AktPrj = std::make_shared<ClassPrj>();
    }

    // Tool 1 of the given kind with values in range.
    ClassWkz &Werkzeug(int32_t typ)
    {
        // Every call reshapes the same tool 1, so each table row starts from these values and not
        // from what the row before left behind.
        ClassWkz &w = Wkz(1);
        w.WkzTyp(typ);
        w.Radius = 3000;
        w.VorschXY = 10000;
        w.VorschZProz = 50;
        w.DrehzUpm = 12000;
        w.AnzSchneiden = 2;
        w.SpitzenWinkel = 60;
        w.Eintauchen = 2;
        w.VorgNachBearb = 3;
        w.VorgEckeInnen = 1;
        w.VorgBuendig = 1;
        // Colour 13 differs from the 25 that ValuesTheKindFixes expects for no tool and for
        // Kontur, so a forced colour shows.
        w.Farbe = 13;
        return w;
    }
};

} // namespace

TEST_F(WkzAnzeigeTest, EnabledStatesByKind)
{
    // One row per tool kind, plus tool 0 as "no tool". Each flag is the expected enabled state of
    // one control group.
    struct Fall
    {
        int32_t nr, typ;
        bool grpTyp, typKnopf, canv, zProz, eintauch, nachbearb, schlicht, stichel, farbTab, schneiden;
    } faelle[] = {
        {0, 0, false, false, false, false, false, false, false, false, false, false}, // no tool
        {1, 0, true, true, false, false, false, false, false, false, false, false},   // Kontur
        {1, 1, true, true, true, true, true, true, true, false, true, true},          // Fräser
        {1, 2, true, true, true, true, true, true, true, true, true, true},           // Stichel
        {1, 3, true, true, true, true, true, true, true, false, true, true},          // Radiusfr.
        {1, 4, true, true, true, false, false, false, false, false, true, false},     // Bohrer
        {1, 5, true, true, true, true, false, false, false, false, true, false},      // Säge
        {1, 6, true, true, true, false, false, false, true, false, true, false},      // Laser
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "tool " << f.nr << " kind " << f.typ);
        // Tool 0 is never reshaped, so it keeps the empty state the fixture gives it.
        ClassWkz &w = f.nr == 0 ? Wkz(0) : Werkzeug(f.typ);
        const WkzAnzeigeWerte a = w.AnzeigeWerte();
        EXPECT_EQ(a.GrpTypEnabled, f.grpTyp);
        EXPECT_EQ(a.TypEnabled, f.typKnopf);
        EXPECT_EQ(a.CanvWkzDat, f.canv);
        EXPECT_EQ(a.VorsZProzEnabled, f.zProz);
        EXPECT_EQ(a.EintauchEnabled, f.eintauch);
        EXPECT_EQ(a.NachbearbEnabled, f.nachbearb);
        EXPECT_EQ(a.SchlichtEnabled, f.schlicht);
        EXPECT_EQ(a.StichelEnabled, f.stichel);
        EXPECT_EQ(a.FarbTabEnabled, f.farbTab);
        EXPECT_EQ(a.VorsSchneide.Enabled, f.schneiden);
        EXPECT_TRUE(a.DurchmEnabled); // the diameter stays open for every kind
        // Presets show for a tool with data; the rows without their group mark nothing.
        EXPECT_EQ(a.VorgTiefe.isEmpty(), !f.canv);
        EXPECT_EQ(a.VorgSchlichtXY.isEmpty(), !f.schlicht);
        EXPECT_EQ(a.IndexBuendig, f.schlicht ? 1 : -1);
        EXPECT_EQ(a.IndexEckeInnen, f.schlicht ? 1 : -1);
        EXPECT_EQ(a.IndexEintauch, f.eintauch ? 2 : 0);
    }
}

TEST_F(WkzAnzeigeTest, ValuesTheKindFixes)
{
    struct Fall
    {
        int32_t nr, typ;
        int32_t farbe, nachBearb, zProz, eintauchen;
    } faelle[] = {
        {0, 0, 25, 0, 100, 0}, // no tool: grey, the rest as it was
        {1, 0, 25, 0, 50, 2},
        {1, 1, 13, 3, 50, 2},
        {1, 4, 13, 0, 100, 2},
        {1, 5, 13, 0, 50, 2},
        {1, 6, 13, 0, 100, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "tool " << f.nr << " kind " << f.typ);
        ClassWkz &w = f.nr == 0 ? Wkz(0) : Werkzeug(f.typ);
        // Tool 0 gets 100 so the row can show that the display leaves its Z feed alone.
        if (f.nr == 0)
            w.VorschZProz = 100;
        // The returned values are dropped; only what AnzeigeWerte writes back into the tool is
        // checked.
        w.AnzeigeWerte();
        EXPECT_EQ(w.Farbe, f.farbe);
        EXPECT_EQ(w.VorgNachBearb, f.nachBearb);
        EXPECT_EQ(w.VorschZProz, f.zProz);
        EXPECT_EQ(w.Eintauchen, f.eintauchen);
    }
}

TEST_F(WkzAnzeigeTest, ClampsWithoutMarkingTheToolsModified)
{
    // The diameter text is twice the radius in thousandths: 50 gives ".10", 10000 gives "20.00".
    // The slider runs from 0 at the top speed to 100 at the bottom: (24000 - 14500) * 100 / (24000
    // - 5000) = 50.
    struct Fall
    {
        int32_t radius, vorsch, drehz;
        int32_t radiusDanach, vorschDanach, drehzDanach;
        QString durchm;
        int32_t slider;
    } faelle[] = {
        {40, 60000, 30000, 50, 50000, 24000, ".10", 0},
        {12000, 50, 1000, 10000, 100, 5000, "20.00", 100},
        {3000, 10000, 14500, 3000, 10000, 14500, "6.00", 50},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.radius);
        ClassWkz &w = Werkzeug(1);
        w.Radius = f.radius;
        w.VorschXY = f.vorsch;
        w.DrehzUpm = f.drehz;
        // The modified flag is cleared first, so the check below shows that clamping alone never
        // sets it.
        WkzGeaendert(false);
        const WkzAnzeigeWerte a = w.AnzeigeWerte();
        EXPECT_EQ(w.Radius, f.radiusDanach);
        EXPECT_EQ(w.VorschXY, f.vorschDanach);
        EXPECT_EQ(w.DrehzUpm, f.drehzDanach);
        EXPECT_EQ(a.Durchm, f.durchm);
        EXPECT_EQ(a.SliderWert, f.slider);
        EXPECT_EQ(a.Drehz[0], QString::number(f.drehzDanach));
        EXPECT_FALSE(WkzGeaendert());
    }
}

TEST_F(WkzAnzeigeTest, ChipLoadIsWorkedOutBeforeTheClamps)
{
    ClassWkz &w = Werkzeug(1);
    w.VorschXY = 10000;
    // 10000 is 10 mm/s, which is 600 mm/min; divided by 12000 rpm times 2 edges this gives .025.
    // With 60000 the same sum gives .150.
    EXPECT_EQ(w.AnzeigeWerte().VorsSchneide.Text, ".025");
    // 60 mm/s is shown as 50, but the chip load still reads the 60 the tool had.
    w.VorschXY = 60000;
    const WkzAnzeigeWerte a = w.AnzeigeWerte();
    EXPECT_EQ(a.VorsSchneide.Text, ".150");
    EXPECT_EQ(a.VorschXY, "50.0");
}

TEST_F(WkzAnzeigeTest, SliderOfAMotorWithoutARange)
{
    ClassWkz &w = Werkzeug(1);
    // With minimum equal to maximum there is no range to place the speed in, and the slider reads
    // 0.
    AktMasch->CMotFrs->DrehzMinUpm = AktMasch->CMotFrs->DrehzMaxUpm = 10000;
    w.DrehzUpm = 10000;
    EXPECT_EQ(w.AnzeigeWerte().SliderWert, 0);
}

TEST_F(WkzAnzeigeTest, LaserTakesItsRadiusFromTheSpotValues)
{
    ClassWkz &w = Werkzeug(6);
    w.Radius = 3000;
    // Unlike the clamps, the laser's radius change does mark the tools modified.
    WkzGeaendert(false);
    const WkzAnzeigeWerte a = w.AnzeigeWerte();
    EXPECT_EQ(w.Radius, 100); // (300 + 100) / 4
    EXPECT_TRUE(WkzGeaendert());
    EXPECT_EQ(a.DrehzTitel, "Leistung");
    WkzGeaendert(false);
    w.AnzeigeWerte();
    EXPECT_FALSE(WkzGeaendert()); // nothing changes the second time
}

TEST_F(WkzAnzeigeTest, CaptionsOfSawAndLaserInBothLanguages)
{
    // Englisch sets language 1 and reloads the texts for the rest of this test. The captions
    // change with the kind: width for the saw, power for the laser.
    EXPECT_EQ(Werkzeug(5).AnzeigeWerte().DurchmBreite, "Breite");
    EXPECT_EQ(Werkzeug(1).AnzeigeWerte().DurchmBreite, "Durchm.");
    EXPECT_EQ(Werkzeug(1).AnzeigeWerte().DrehzTitel, "Drehzahl");
    Englisch();
    EXPECT_EQ(Werkzeug(5).AnzeigeWerte().DurchmBreite, "Width");
    EXPECT_EQ(Werkzeug(6).AnzeigeWerte().DrehzTitel, "Power");
    EXPECT_EQ(Werkzeug(1).AnzeigeWerte().WkzTyp, "Cutter");
    EXPECT_EQ(Werkzeug(4).AnzeigeWerte().VorsZProz, "100 %");
}

TEST_F(WkzAnzeigeTest, LockedOrInTheMagazineKeepsKindSizeAndAngle)
{
    ClassWkz &w = Werkzeug(2);
    // A graver's angle above 90 is brought down to 90 and written back into the tool.
    w.SpitzenWinkel = 100;
    WkzAnzeigeWerte a = w.AnzeigeWerte();
    EXPECT_TRUE(a.TypEnabled && a.DurchmEnabled && a.StichelEnabled);
    EXPECT_EQ(w.SpitzenWinkel, 90);
    EXPECT_EQ(a.SpitzenWinkel, "90");

    // A magazine of kind 1 with three stations, holding tool 1 in station 1, locks the tool's
    // kind, diameter and angle. The colour table stays open.
    WkzWechsler->Typ = 1;
    WkzWechsler->StationenSetzen(3);
    WkzWechsler->WkzEintragen(1, 1);
    a = w.AnzeigeWerte();
    EXPECT_FALSE(a.TypEnabled || a.DurchmEnabled || a.StichelEnabled);
    EXPECT_TRUE(a.StichelWerte); // the angle still shows
    EXPECT_TRUE(a.FarbTabEnabled);

    // With the tool out of the magazine, the lock flag alone gives the same locked state.
    WkzWechsler->WkzEntfernen(1);
    w.Verriegelt = true;
    a = w.AnzeigeWerte();
    EXPECT_FALSE(a.TypEnabled || a.DurchmEnabled || a.StichelEnabled);
    EXPECT_TRUE(a.FarbTabEnabled);
}

TEST_F(WkzAnzeigeTest, TheGeneratorsToolKeepsItsKind)
{
    // The project's generator tools are tool 1 (MensurWkz) and tool 2 (GitHalsWkz). By the table,
    // HatSpezFkt 1 and 2 lock the kind of tool 1, and 3 locks tool 2. The diameter stays open
    // either way.
    auto mensur = WkzListe[1];
    PrjPanels.MensurWkz = [mensur] { return mensur; };
    PrjPanels.GitHalsWkz = [] { return WkzListe[2]; };
    struct Fall
    {
        int32_t spezFkt, nr;
        bool typ;
    } faelle[] = {{0, 1, true}, {1, 1, false}, {2, 1, false}, {2, 2, true}, {3, 2, false}, {3, 1, true}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.spezFkt << " " << f.nr);
        AktPrj->HatSpezFkt = f.spezFkt;
        // Each row sets kind 3, so only the special function and the tool number differ between
        // rows.
        Wkz(f.nr).WkzTyp(3);
        const WkzAnzeigeWerte a = Wkz(f.nr).AnzeigeWerte();
        EXPECT_EQ(a.TypEnabled, f.typ);
        EXPECT_TRUE(a.DurchmEnabled);
    }
}

TEST_F(WkzAnzeigeTest, MachineButtonsFollowConnectionAndHoming)
{
    ClassWkz &w = Werkzeug(1);
    // 12345 thousandths is shown rounded to two places as "12.35", whatever the connection state.
    w.mKorrektur = 12345;
    struct Fall
    {
        bool verbunden, referenz, refKnopf, messKnopf;
    } faelle[] = {{false, false, false, false}, {true, false, true, false}, {true, true, true, true}};
    for (const Fall &f : faelle) {
        // The reference button needs a connection only; the measuring button needs a connection
        // and a completed homing.
        Verbunden = f.verbunden;
        ReferenzOk = f.referenz;
        const WkzAnzeigeWerte a = w.AnzeigeWerte();
        EXPECT_EQ(a.ReferenzEnabled, f.refKnopf);
        EXPECT_EQ(a.KorMachenEnabled, f.messKnopf);
        EXPECT_EQ(a.Korrektur, "12.35");
    }
}

TEST_F(WkzAnzeigeTest, ShownOnlyWhileAPanelShowsTools)
{
    ClassWkz &w = Werkzeug(1);
    w.Radius = 40;
    // Without an Anzeigen callback DatenAnzeigen does nothing. With one, it clamps the tool and
    // hands the callback exactly one set of values.
    w.DatenAnzeigen();
    EXPECT_EQ(w.Radius, 40); // no panel: the tool is left as it is
    std::vector<WkzAnzeigeWerte> gezeigt;
    WkzPanels.Anzeigen = [&](const WkzAnzeigeWerte &a) { gezeigt.push_back(a); };
    w.DatenAnzeigen();
    ASSERT_EQ(gezeigt.size(), 1u);
    EXPECT_EQ(gezeigt[0].Durchm, ".10");
    EXPECT_EQ(w.Radius, 50);
}
