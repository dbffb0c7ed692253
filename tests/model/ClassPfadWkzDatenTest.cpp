/*
 * Tests how ClassPfad resolves tool settings. Each getter returns the path's own override unless
 * it is -1, and then reads the preset of the tool CWkz points to at call time. Further cases cover
 * the XY allowance on the contour, how post-processing codes split into type and direction, and
 * the engraver radius growing with depth. They also cover validation of the tool number and the
 * Dat* display texts in both languages chosen by Einst.Spr. The tests write straight into the
 * global WkzListe and Einst.
 */
#include "model/ClassPfad.h"

#include "common/Sprache.h"
#include "model/tools/ClassWkz.h"
#include "storage/EinstStruct.h"

#include <gtest/gtest.h>

namespace {

class PfadWkzTest : public ::testing::Test
{
protected:
    // Returns the shared list entry itself, so writes change what every path using that tool
    // reads.
    ClassWkz &Wkz(int32_t nr) { return *WkzListe[static_cast<size_t>(nr)]; }
};

} // namespace

TEST_F(PfadWkzTest, OverridesFallBackOnTheToolOnlyAtMinusOne)
{
    Wkz(3).VorgTiefe = 3000;
    ClassPfad p;
    p.WkzNr(3);
    EXPECT_EQ(p.WkzTiefe(), 3000);
    Wkz(3).VorgTiefe = 5000; // the path follows without being touched
    EXPECT_EQ(p.WkzTiefe(), 5000);
    p.WkzTiefe(2000);
    EXPECT_EQ(p.WkzTiefe(), 2000);
    p.WkzTiefe(0);
    EXPECT_EQ(p.WkzTiefe(), 0);
    p.WkzTiefe(-2); // only -1 is the marker
    EXPECT_EQ(p.WkzTiefe(), -2);
    p.WkzTiefe(-1);
    EXPECT_EQ(p.WkzTiefe(), 5000);
}

TEST_F(PfadWkzTest, EachSettingReadsItsOwnPreset)
{
    ClassWkz &w = Wkz(7);
    w.VorgTiefe = 1;
    w.VorgAbstechen = 2;
    w.VorgSchlichtXY = 3;
    w.VorgSchlichtZ = 4;
    w.VorgEckeAbrunden = 5;
    w.VorgEckeInnen = 7;
    w.VorgBuendig = 1;
    w.VorgGanzSchlichtXY = 1;
    w.VorgNachBearb = 4;
    ClassPfad p;
    // Taking over the tool resets every override, so each getter below falls back on tool 7's
    // preset.
    p.WkzUebernehmen(7);
    p.WkzFrsPos = 1;
    EXPECT_EQ(p.WkzTiefe(), 1);
    EXPECT_EQ(p.WkzAbstechen(), 2);
    EXPECT_EQ(p.WkzSchlichtXY(), 3);
    EXPECT_EQ(p.WkzSchlichtZ(), 4);
    EXPECT_EQ(p.WkzEckeAbrunden(), 5);
    EXPECT_EQ(p.WkzEckeInnen(), 7); // the preset as the tool holds it
    EXPECT_EQ(p.WkzBuendig(), 1);
    EXPECT_EQ(p.WkzGanzSchlichtXY(), 1);
    EXPECT_EQ(p.WkzNachBearb(), 4);

    p.WkzAbstechen(20);
    p.WkzSchlichtXY(30);
    p.WkzSchlichtZ(40);
    p.WkzEckeAbrunden(50);
    p.WkzEckeInnen(7);
    p.WkzBuendig(0);
    p.WkzGanzSchlichtXY(0);
    EXPECT_EQ(p.WkzAbstechen(), 20);
    EXPECT_EQ(p.WkzSchlichtXY(), 30);
    EXPECT_EQ(p.WkzSchlichtZ(), 40);
    EXPECT_EQ(p.WkzEckeAbrunden(), 50);
    EXPECT_EQ(p.WkzEckeInnen(), 1); // an own value reads as on/off
    EXPECT_EQ(p.WkzBuendig(), 0);
    EXPECT_EQ(p.WkzGanzSchlichtXY(), 0);
}

TEST_F(PfadWkzTest, NoFinishingAllowanceOnTheContour)
{
    ClassPfad p;
    p.WkzSchlichtXY(500);
    p.WkzFrsPos = 0;
    // WkzFrsPos 0 forces the XY allowance to 0, while the text still shows the stored 500.
    EXPECT_EQ(p.WkzSchlichtXY(), 0);
    EXPECT_EQ(p.DatSchlichtXY(), ".50");
    p.WkzFrsPos = -1;
    EXPECT_EQ(p.WkzSchlichtXY(), 500);
}

TEST_F(PfadWkzTest, PostProcessingCodes)
{
    struct Fall { int32_t code, typ; bool richt; };
    // Codes 1 and 3 are type 1, codes 2 and 4 are type 2, and only 3 and 4 carry the direction.
    const Fall faelle[] = {{0, 0, false}, {1, 1, false}, {2, 2, false}, {3, 1, true}, {4, 2, true}};
    for (const auto &f : faelle) {
        ClassPfad p;
        p.mWkzNachBearb = f.code;
        EXPECT_EQ(p.WkzNachBearb(), f.code);
        EXPECT_EQ(p.WkzNachBearbTyp(), f.typ) << f.code;
        EXPECT_EQ(p.WkzNachBearbRicht(), f.richt) << f.code;
        // The same through the tool's preset.
        Wkz(2).VorgNachBearb = f.code;
        ClassPfad q;
        q.WkzUebernehmen(2);
        EXPECT_EQ(q.WkzNachBearbTyp(), f.typ) << f.code;
        EXPECT_EQ(q.WkzNachBearbRicht(), f.richt) << f.code;
    }
}

TEST_F(PfadWkzTest, GraverRadiusGrowsWithTheCuttingDepth)
{
    struct Fall { int32_t typ, radius, winkel, tiefe, eilTiefe, erwartet; };
    // For type 2 the radius grows by (depth minus rapid depth) times the sine of SpitzenWinkel,
    // cut to an integer, and only while depth exceeds rapid depth. For example, 100 + 1000 ×
    // 0.4999… = 599. Types 0 and 1 keep the plain radius.
    const Fall faelle[] = {
        {2, 100, 30, 1500, 500, 599}, // sin 30 degrees just under 0.5
        {2, 100, 30, 1500, 2000, 100},
        {2, 100, 30, 1500, 1500, 100},
        {2, 0, 90, 1000, 0, 999}, // the Single quarter turn: sin just under 1
        {1, 1500, 30, 5000, 0, 1500},
        {0, 250, 60, 5000, 0, 250},
    };
    for (const auto &f : faelle) {
        ClassWkz &w = Wkz(4);
        w.mWkzTyp = f.typ;
        w.Radius = f.radius;
        w.SpitzenWinkel = f.winkel;
        ClassPfad p;
        p.WkzNr(4);
        p.WkzTiefe(f.tiefe);
        p.WkzEilTiefe = f.eilTiefe;
        EXPECT_EQ(p.WkzRadius(), f.erwartet) << "type " << f.typ << " depth " << f.tiefe;
    }
}

TEST_F(PfadWkzTest, ToolNumberSetterTakesTheListEntry)
{
    ClassPfad p;
    Wkz(9).mWkzTyp = 1;
    p.WkzNr(9);
    EXPECT_EQ(p.CWkz, WkzListe[9]);
    EXPECT_EQ(p.GetWkzTyp(), 1);
    p.WkzNr(0);
    EXPECT_EQ(p.CWkz, WkzListe[0]);
    EXPECT_EQ(p.GetWkzTyp(), 0);
    // Any number outside the list, from 51 up or below 0, falls back to tool 0.
    for (int32_t falsch : {51, -1, 1000000, -2147483647 - 1}) {
        p.WkzNr(9);
        p.WkzNr(falsch);
        EXPECT_EQ(p.WkzNr(), 0) << falsch;
        EXPECT_EQ(p.CWkz, WkzListe[0]) << falsch;
    }
}

TEST_F(PfadWkzTest, ReplacedToolListLeavesCWkzBehindUntilTheNumberIsSetAgain)
{
    Wkz(6).VorgTiefe = 1000;
    Wkz(6).VorgAbstechen = 100;
    ClassPfad p;
    p.WkzNr(6);
    // The path still refers to the entry from the old list until WkzNr is set again.
    WkzListe = WkzListeNeu();
    Wkz(6).VorgTiefe = 2000;
    Wkz(6).VorgAbstechen = 200;
    EXPECT_EQ(p.WkzTiefe(), 1000);        // through CWkz
    EXPECT_EQ(p.DatAbstechen(), ".20");   // through the list
    p.WkzNr(6);
    EXPECT_EQ(p.WkzTiefe(), 2000);
}

TEST_F(PfadWkzTest, DisplayTexts)
{
    Wkz(1).VorgTiefe = 3000;
    Wkz(1).VorgSchlichtZ = 250;
    Wkz(1).VorgEckeAbrunden = 1000;
    ClassPfad p;
    p.WkzNr(1);
    // Values show as thousandths with two decimals, so 3000 shows as "3.00", and the leading zero
    // is dropped below 1000.
    EXPECT_EQ(p.DatTiefe(), "3.00");
    p.WkzTiefe(1500);
    EXPECT_EQ(p.DatTiefe(), "1.50");
    EXPECT_EQ(p.DatSchlichtZ(), ".25");
    EXPECT_EQ(p.DatEckeAbrunden(), "1.00");
    p.WkzAbstechen(0);
    EXPECT_EQ(p.DatAbstechen(), ".00");

    // A rapid depth of 0 keeps its leading zero, unlike the ".00" from DatAbstechen.
    EXPECT_EQ(p.DatEilTiefe(), "0.00");
    p.WkzEilTiefe = 500;
    EXPECT_EQ(p.DatEilTiefe(), ".50");
}

TEST_F(PfadWkzTest, InnerCornerAndPostProcessingTextsInBothLanguages)
{
    struct Fall { int32_t spr, eigen, vorg; const char *text; };
    const Fall faelle[] = {
        {0, -1, 0, "Wkz.Aus"},     {0, -1, 1, "Wkz.Ein"},     {0, 1, 0, "Immer Ein "},
        {0, 0, 1, "Immer Aus "},   {1, -1, 0, "Tool Off"},    {1, -1, 3, "Tool On"},
        {1, 5, 0, "Always On "},   {1, 0, 0, "Always Off "},
    };
    for (const auto &f : faelle) {
        Einst.Spr = f.spr;
        Wkz(1).VorgEckeInnen = f.vorg;
        ClassPfad p;
        p.WkzNr(1);
        p.mWkzEckeInnen = f.eigen;
        EXPECT_EQ(p.DatEckeInnen(), f.text) << f.spr << " " << f.eigen << " " << f.vorg;
    }

    Einst.Spr = 0;
    // The post-processing texts are set only by SprachTexteSetzen, so it must run after Spr
    // changes.
    SprachTexteSetzen();
    ClassPfad p;
    p.WkzNr(1);
    p.mWkzNachBearb = 3;
    EXPECT_EQ(p.DatNachBearb(), "Fert-Vorw");
    p.mWkzNachBearb = 9; // not a code: shown as entry 0
    EXPECT_EQ(p.DatNachBearb(), "Aus");

    Einst.Spr = 1;
    SprachTexteSetzen();
    Wkz(1).VorgNachBearb = 1;
    p.mWkzNachBearb = -1;
    EXPECT_EQ(p.DatNachBearb(), "Tool:Ready-Rev");
}
