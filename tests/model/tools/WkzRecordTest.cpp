// The tool record in the tool file and the project dictionary.
#include "ToolsFixture.h"

using WkzRecordTest = ToolsTest;

// Gives every recorded field a value away from its default, so a field lost in a round trip shows
// in the dict comparison.
static void Fuellen(ClassWkz &w, int32_t typ)
{
    w.WkzTyp(typ);
    w.Radius = 1500;
    w.SpitzenWinkel = 30;
    w.Farbe = 7;
    w.VorschXY = 12000;
    w.DrehzUpm = 18000;
    w.VorschZProz = 40;
    w.Kuehlmittel = 1;
    w.VorgTiefe = 3000;
    w.VorgAbstechen = 1000;
    w.VorgEilTiefe = -500;
    w.VorgSchlichtXY = 100;
    w.VorgSchlichtZ = 200;
    w.VorgEckeAbrunden = 300;
    w.VorgEckeInnen = 1;
    w.VorgBuendig = 1;
    w.VorgGanzSchlichtXY = 1;
    w.Eintauchen = 2;
    w.Ausspitzen = 1;
    w.VorgNachBearb = 4;
    w.AnzSchneiden = 3;
    w.Verriegelt = true;
}

TEST_F(WkzRecordTest, KeysInOrder)
{
    ClassWkz w(4);
    Dict d;
    w.DictErstellen(d);
    // The record opens and closes with Wkz_Anf_n and Wkz_End_n around the fields, each field
    // prefixed with Wn_ for the tool number.
    const QStringList erwartet{"Wkz_Anf_4", "W4_Typ", "W4_Rad", "W4_SWi", "W4_Frb", "W4_VXY", "W4_Drz", "W4_VZP",
                               "W4_Sch", "W4_VTi", "W4_VAb", "W4_VET", "W4_VSX", "W4_VSZ", "W4_VEA", "W4_VEI",
                               "W4_VBu", "W4_VGS", "W4_ETa", "W4_ASp", "W4_VNA", "W4_AzS", "W4_Fix", "Wkz_End_4"};
    EXPECT_EQ(d.Keys(), erwartet);
    EXPECT_EQ(d.Value("Wkz_Anf_4"), "---");
}

TEST_F(WkzRecordTest, WrittenAndReadBackEqual)
{
    for (int32_t typ : {1, 2, 5}) {
        ClassWkz a(7);
        Fuellen(a, typ);
        // The correction and station are not in the record: b keeps its own 11 and 5 after
        // reading.
        a.mKorrektur = -42;
        Dict d;
        a.DictErstellen(d);
        ClassWkz b(7);
        b.mKorrektur = 11;
        b.Station = 5;
        b.DictAuslesen(d, -1);
        Dict d2;
        b.DictErstellen(d2);
        EXPECT_EQ(d, d2) << typ;
        EXPECT_EQ(b.CMot, a.CMot);
        EXPECT_EQ(b.MotNr, a.MotNr);
        EXPECT_EQ(b.Korrektur(), 11); // corrections travel in their own file
        EXPECT_EQ(b.Station, 5);
    }
}

TEST_F(WkzRecordTest, LockIsReadOnlyFromTheToolFile)
{
    ClassWkz a(7);
    Fuellen(a, 1);
    Dict d;
    a.DictErstellen(d);
    ClassWkz ausProjekt(7), ausDatei(7);
    // A second argument of -1 reads as from the tool file, lock included. A project number leaves
    // the lock unread.
    ausProjekt.DictAuslesen(d, 7);
    ausDatei.DictAuslesen(d, -1);
    EXPECT_FALSE(ausProjekt.Verriegelt);
    EXPECT_TRUE(ausDatei.Verriegelt);
    EXPECT_EQ(ausProjekt.Radius, ausDatei.Radius);
    // A project tool read under another number takes the keys of that number.
    ClassWkz anders(12);
    // The keys of number 7 are read into tool 12, but the tool keeps its own number.
    anders.DictAuslesen(d, 7);
    EXPECT_EQ(anders.Radius, 1500);
    EXPECT_EQ(anders.WkzNr, 12);
}

TEST_F(WkzRecordTest, OlderPostProcessingKeys)
{
    struct Fall { const char *vna; const char *vnb; const char *vnr; int32_t erwartet; };
    // When W3_VNA is present it wins, even as "0". Otherwise the rows agree with VNB plus twice
    // vnr: 1 + 2*1 = 3, 2 + 0 = 2, 0 + 2 = 2.
    const Fall faelle[] = {{nullptr, "1", "1", 3}, {nullptr, "2", "0", 2}, {nullptr, "0", "1", 2},
                           {"0", "1", "1", 0}, {nullptr, nullptr, nullptr, 0}};
    for (const auto &f : faelle) {
        Dict d;
        if (f.vna)
            d.Set("W3_VNA", f.vna);
        if (f.vnb)
            d.Set("W3_VNB", f.vnb);
        if (f.vnr)
            d.Set("w3_vnr", f.vnr);
        ClassWkz w(3);
        // The 9 is set so that a record with none of these keys shows the reset to 0.
        w.VorgNachBearb = 9;
        w.DictAuslesen(d, -1);
        EXPECT_EQ(w.VorgNachBearb, f.erwartet);
    }
}

TEST_F(WkzRecordTest, EmptyRecordGivesAFreshTool)
{
    Dict d;
    ClassWkz w(5);
    Fuellen(w, 2);
    w.Verriegelt = true;
    // Reading an empty record resets every field, including the lock, and gives the cutter motor.
    w.DictAuslesen(d, -1);
    EXPECT_EQ(w.WkzTyp(), 0);
    EXPECT_EQ(w.CMot, AktMasch->CMotFrs);
    EXPECT_EQ(w.Radius, 0);
    EXPECT_EQ(w.VorschZProz, 100);
    EXPECT_EQ(w.AnzSchneiden, 1);
    EXPECT_EQ(w.VorgNachBearb, 0);
    EXPECT_FALSE(w.Verriegelt);
}

TEST_F(WkzRecordTest, KeysAreFoundWhateverTheirCase)
{
    Dict d;
    // The lower-case and upper-case spellings must still match W3_VBu and W3_Typ.
    d.Set("w3_vbu", "1");
    d.Set("W3_TYP", "3");
    ClassWkz w(3);
    w.DictAuslesen(d, -1);
    EXPECT_EQ(w.VorgBuendig, 1);
    EXPECT_EQ(w.WkzTyp(), 3);
}

TEST_F(WkzRecordTest, LaserRadiusFollowsTheLaserMotor)
{
    // (300 + 500) / 4 = 200 replaces the stored 999, and the change marks the tools modified.
    AktMasch->CMotLaser->LaserPoint = {300, 500};
    Dict d;
    d.Set("W2_Typ", "6");
    d.Set("W2_Rad", "999");
    ClassWkz w(2);
    w.DictAuslesen(d, -1);
    EXPECT_EQ(w.Radius, 200);
    EXPECT_TRUE(WkzGeaendert());
}

TEST_F(WkzRecordTest, DamagedIndexValuesReadSafely)
{
    Dict d;
    // An out-of-range kind falls back to 0 and takes motor 0. An out-of-range colour and an
    // unreadable radius also read as 0.
    d.Set("W2_Typ", "17");
    d.Set("W2_Frb", "40");
    d.Set("W2_Rad", "abc");
    ClassWkz w(2);
    w.DictAuslesen(d, -1);
    EXPECT_EQ(w.WkzTyp(), 0);
    EXPECT_EQ(w.MotNr, 0);
    EXPECT_EQ(w.Farbe, 0);
    EXPECT_EQ(w.Radius, 0);
    d.Set("W2_Typ", "-3");
    d.Set("W2_Frb", "-1");
    w.DictAuslesen(d, -1);
    EXPECT_EQ(w.WkzTyp(), 0);
    EXPECT_EQ(w.Farbe, 0);
}
