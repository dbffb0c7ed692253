// The widget-free decisions of the milling panels, as tables of cases.

#include "common/Sprache.h"
#include "common/Zahl.h"
#include "model/ClassPfad.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "panels/milling/FrsRegeln.h"
#include "storage/EinstStruct.h"
#include "support/PrintTo.h"

#include <gtest/gtest.h>

namespace {

TEST(FrsRegeln, EnableRule)
{
    struct Fall
    {
        const char *was;
        bool fehler, simulation, freigabe, v;
        bool referenz, modi;
    };
    // In these rows listed errors turn both flags off; otherwise Referenz is on, and Modi follows
    // simulation, or else freigabe and v together.
    const Fall faelle[] = {
        {"check errors listed", true, true, true, true, false, false},
        {"simulation, even a false write", false, true, false, false, true, true},
        {"not homed or not connected", false, false, false, true, true, false},
        {"homed and connected: the value written", false, false, true, true, true, true},
        {"homed and connected, false written", false, false, true, false, true, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        const FrsMenuFreigabe r = FrsMenuFreigabeBerechnen(f.fehler, f.simulation, f.freigabe, f.v);
        EXPECT_EQ(r.Referenz, f.referenz);
        EXPECT_EQ(r.Modi, f.modi);
    }
}

TEST(FrsRegeln, MaterialPositionClamp)
{
    struct Fall
    {
        const char *was;
        int32_t v, z, weg, gesMat;
        int32_t erwartet;
    };
    // Worked: the upper bound is weg minus gesMat, 600000 - 200000 = 400000, and the field value
    // less z is held within 0..400000; 150000 - 30000 gives 120000.
    const Fall faelle[] = {
        {"relative +5 on 12", 17000, 0, 600000, 200000, 17000},
        {"below 0", -1000, 0, 600000, 200000, 0},
        {"beyond the travel", 500000, 0, 600000, 200000, 400000},
        {"zero-point field 150 with the zero point at 30", 150000, 30000, 600000, 200000, 120000},
        // The lower bound is tested first: a sheet wider than the travel.
        {"sheet 20 mm wider than the travel", 5000, 0, 300000, 320000, -20000},
        {"no number in a material field", KeinWert, 0, 600000, 200000, 0},
        // v - z leaves the Int32 range; computed in 64 bits it is below 0.
        {"no number in a zero-point field", KeinWert, 30000, 600000, 200000, 0},
        {"no number, zero point left of the sheet", KeinWert, -30000, 600000, 200000, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(MatPosBegrenzen(f.v, f.z, f.weg, f.gesMat), f.erwartet);
    }
}

TEST(FrsRegeln, StartStageChoice)
{
    struct Fall
    {
        int32_t ab;
        bool tasche, schrupp;
        std::array<bool, 3> enabled;
        int32_t gewaehlt;
    };
    // In every row Enabled is (tasche, schrupp, true); the requested stage is chosen when it is
    // enabled, else stage 1 after a disabled stage 0, and stage 2 only when it is requested.
    const Fall faelle[] = {
        {0, true, true, {true, true, true}, 0},
        {0, true, false, {true, false, true}, 0},
        {0, false, true, {false, true, true}, 1},
        {1, true, true, {true, true, true}, 1},
        {1, false, true, {false, true, true}, 1},
        {2, true, true, {true, true, true}, 2},
        {2, false, false, {false, false, true}, 2},
        // Nothing at or after the requested stage but finishing: no button chosen.
        {0, false, false, {false, false, true}, -1},
        {1, true, false, {true, false, true}, -1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.ab << " " << f.tasche << " " << f.schrupp);
        const StufenWahl w = StufeWaehlen(f.ab, f.tasche, f.schrupp);
        EXPECT_EQ(w.Enabled, f.enabled);
        EXPECT_EQ(w.Gewaehlt, f.gewaehlt);
    }
}

TEST(FrsRegeln, FreshSelection)
{
    ClassPrj prj;
    // An empty project chooses neither a path nor a text.
    AuswahlStruct a = AuswahlNeu(&prj, -1);
    EXPECT_EQ(a.PfadNr, -1);
    EXPECT_EQ(a.TextNr, -1);
    EXPECT_EQ(a.CwbVon, 0);
    EXPECT_EQ(a.CwbBis, -1);
    EXPECT_EQ(AuswahlNeu(nullptr, 3).PfadNr, -1);

    prj.ClsText.push_back(std::make_shared<ClassText>());
    a = AuswahlNeu(&prj, 2);
    EXPECT_EQ(a.PfadNr, -1);
    EXPECT_EQ(a.TextNr, 0);

    auto strich = std::make_shared<ClassPfad>();
    // A path whose IstSpezFkt is 4 is passed over: the text stays chosen.
    strich->IstSpezFkt = 4;
    prj.ClsPfad.push_back(strich);
    a = AuswahlNeu(&prj, 2);
    EXPECT_EQ(a.PfadNr, -1);
    EXPECT_EQ(a.TextNr, 0);
    EXPECT_EQ(a.CwbBis, 2);

    // A default path replacing it is chosen instead of the text, starting at section 0 and use 0.
    prj.ClsPfad[0] = std::make_shared<ClassPfad>();
    a = AuswahlNeu(&prj, 2);
    EXPECT_EQ(a.PfadNr, 0);
    EXPECT_EQ(a.TextNr, -1);
    EXPECT_EQ(a.AbFrsAbschnitt, 0);
    EXPECT_EQ(a.NutzNr, 0);
}

TEST(FrsRegeln, RangeDrag)
{
    // last is the index of the final row, so the rows run 0..9.
    const int32_t last = 9;
    BereichZug z;
    AuswahlStruct a;
    ASSERT_TRUE(BereichDruecken(z, 5, last));
    // BereichOrdnen writes the drag's two ends into a in ascending order, whichever way the drag
    // went.
    BereichOrdnen(z, a);
    EXPECT_EQ(a.CwbVon, 5);
    EXPECT_EQ(a.CwbBis, 5);
    // A drag step on the row handled last changes nothing.
    EXPECT_FALSE(BereichZiehen(z, 5, last));
    ASSERT_TRUE(BereichZiehen(z, 2, last));
    BereichOrdnen(z, a);
    EXPECT_EQ(a.CwbVon, 2);
    EXPECT_EQ(a.CwbBis, 5);
    ASSERT_TRUE(BereichZiehen(z, 7, last));
    BereichOrdnen(z, a);
    EXPECT_EQ(a.CwbVon, 5);
    EXPECT_EQ(a.CwbBis, 7);
    // Von stays the row first pressed, so a drag past it reverses the order that BereichOrdnen
    // writes.
    EXPECT_EQ(z.Von, 5);
    // Off the rows: held to the first and the last row.
    ASSERT_TRUE(BereichZiehen(z, -1, last));
    BereichOrdnen(z, a);
    EXPECT_EQ(a.CwbVon, 0);
    EXPECT_EQ(a.CwbBis, 5);
    ASSERT_TRUE(BereichZiehen(z, 40, last));
    BereichOrdnen(z, a);
    EXPECT_EQ(a.CwbVon, 5);
    EXPECT_EQ(a.CwbBis, 9);
    EXPECT_TRUE(BereichGueltig(a, last));

    // A press over no row is not taken and keeps the drag state.
    const BereichZug vorher = z;
    EXPECT_FALSE(BereichDruecken(z, -1, last));
    EXPECT_FALSE(BereichDruecken(z, 10, last));
    EXPECT_EQ(z.Von, vorher.Von);
    EXPECT_EQ(z.Bis, vorher.Bis);
    // An empty list takes neither press nor drag.
    EXPECT_FALSE(BereichDruecken(z, 0, -1));
    EXPECT_FALSE(BereichZiehen(z, 0, -1));
}

TEST(FrsRegeln, RangeValidity)
{
    struct Fall
    {
        int32_t von, bis, last;
        bool gueltig;
    };
    // These rows hold to 0 <= von <= bis <= last; an empty list (last -1) has no valid range at
    // all.
    const Fall faelle[] = {
        {0, 3, 3, true}, {2, 2, 3, true}, {0, -1, -1, false}, {-1, 2, 3, false}, {0, 4, 3, false}, {3, 2, 3, false},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.von << ".." << f.bis << " of " << f.last);
        AuswahlStruct a;
        a.CwbVon = f.von;
        a.CwbBis = f.bis;
        EXPECT_EQ(BereichGueltig(a, f.last), f.gueltig);
    }
}

TEST(FrsRegeln, CountersInBothLanguages)
{
    // NrVon counts from 1: index 1 of last index 5 gives 2 of 6.
    Einst.Spr = 0;
    SprachTexteSetzen();
    EXPECT_EQ(NrVon(1, 5), "2 von 6");
    Einst.Spr = 1;
    SprachTexteSetzen();
    EXPECT_EQ(NrVon(1, 5), "2 from 6");
    EXPECT_EQ(NrVon(0, 0), "1 from 1");
    // The language is put back to 0, so later tests find the German texts.
    Einst.Spr = 0;
    SprachTexteSetzen();
}

TEST(FrsRegeln, FeedAndSpeedLines)
{
    // Worked: at 150 percent the feeds 20000 and 5000 become 30000 and 7500, shown as 30.0 and 7.5
    // mm, with the percentage on the third line.
    EXPECT_EQ(VorschubZeilen(20000, 5000, 150), "30.0\n7.5\n150");
    EXPECT_EQ(VorschubZeilen(20000, 5000, 100), "20.0\n5.0\n100");
    // No leading zero, as every length text.
    EXPECT_EQ(VorschubZeilen(20000, 5000, 0), ".0\n.0\n0");
    EXPECT_EQ(VorschubZeilen(20000, 5000, 120), "24.0\n6.0\n120");
    // The speed is shown unscaled beside its percentage: 18000 stays 18000 at 75.
    EXPECT_EQ(DrehzahlZeilen(18000, 75), "18000\n75");
}

TEST(FrsRegeln, ZeroPointQuestion)
{
    Einst.Spr = 0;
    SprachTexteSetzen();
    // The coordinates are shown with two decimals: 12340 gives 12.34 and 5000 gives 5.00.
    EXPECT_EQ(NullpFrage(12340, 5000), "Zur TeachIn-Position fahren ?\r\rX 12.34   Y 5.00");
    Einst.Spr = 1;
    // The English text comes without another call of SprachTexteSetzen, after only Einst.Spr has
    // changed.
    EXPECT_EQ(NullpFrage(12340, 5000), "Move to TeachIn position ?\r\rX 12.34   Y 5.00");
    Einst.Spr = 0;
}

TEST(FrsRegeln, ToolLengthEntry)
{
    struct Fall
    {
        const char *was;
        int32_t n, z, kor;
        std::optional<int32_t> erwartet;
    };
    // The result is n plus z (20000 + 12000 = 32000); a result equal to kor gives no value, while
    // a negative or overflowing sum and KeinWert give 0.
    const Fall faelle[] = {
        {"45.5 at Z 0", 45500, 0, 45200, 45500},
        {"20 at Z 12", 20000, 12000, 45200, 32000},
        {"unchanged", 45200, 0, 45200, std::nullopt},
        {"negative result", -4800, 0, 45200, 0},
        {"no number marker", KeinWert, 0, 45200, 0},
        {"sum beyond Int32", 2147483000, 1000, 45200, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        EXPECT_EQ(WkzKorEingabe(f.n, f.z, f.kor), f.erwartet);
    }
}

} // namespace
