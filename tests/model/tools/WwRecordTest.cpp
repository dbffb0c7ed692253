// The magazine and station records inside the machine file.
#include "ToolsFixture.h"

using WwRecordTest = ToolsTest;

// A kind-2 magazine with two stations, one holding a cutter and one a graver, with all positions
// set.
static ClassWkzWechsler Beispiel()
{
    ClassWkzWechsler w;
    w.Typ = 2;
    w.StationenSetzen(2);
    w.Format = 8;
    w.PosStationEcke = {100000, 10000};
    w.StatAbstand = 50000;
    w.PosAblageZ = 20000;
    w.PosAnfahrenXY = 50000;
    w.PosAnfahrenZ = 20000;
    w.PosMaxWegXY = 50000;
    *w.Station[1] = ClassWwWkz(3);
    w.Station[1]->WkzTyp = 1;
    w.Station[1]->Radius = 1500;
    w.Station[1]->SpitzenWinkel = 45; // not recorded for a cutter
    *w.Station[2] = ClassWwWkz(7);
    w.Station[2]->WkzTyp = 2;
    w.Station[2]->Radius = 250;
    w.Station[2]->SpitzenWinkel = 30;
    return w;
}

TEST_F(WwRecordTest, ExampleRecord)
{
    Dict d;
    // The magazine block comes first, then the station block. Each station writes its kind, tool
    // number and radius, and the angle only for a graver.
    Beispiel().DictErstellen(d);
    const std::vector<std::pair<QString, QString>> erwartet{
        {"WW_Mag_Anf", "---"}, {"WW_Typ", "2"},       {"WW_Anz", "2"},         {"WW_WiM", "0"},
        {"WW_Frm", "8"},       {"WW_Abs", "50000"},   {"WW_Sta", "100000,10000"}, {"WW_Abl", "20000"},
        {"WW_Anf", "50000,20000"}, {"WW_Max", "50000"}, {"WW_Mag_End", "---"}, {"WW_Stat_Anf", "---"},
        {"WW_WTy_1", "1"},     {"WW_WNr_1", "3"},     {"WW_WRd_1", "1500"},    {"WW_WTy_2", "2"},
        {"WW_WNr_2", "7"},     {"WW_WRd_2", "250"},   {"WW_WWi_2", "30"},      {"WW_Stat_End", "---"}};
    // Checking the exact count makes sure no key is written beyond those listed.
    ASSERT_EQ(d.Count(), static_cast<int>(erwartet.size()));
    for (size_t i = 0; i < erwartet.size(); ++i) {
        EXPECT_EQ(d.Eintraege()[i].Key, erwartet[i].first);
        EXPECT_EQ(d.Eintraege()[i].Value, erwartet[i].second) << erwartet[i].first.toStdString();
    }
}

TEST_F(WwRecordTest, WrittenAndReadBackEqual)
{
    const auto a = Beispiel();
    Dict d;
    a.DictErstellen(d);
    ClassWkzWechsler b;
    b.DictAuslesen(d);
    EXPECT_EQ(b.Typ, 2);
    EXPECT_EQ(b.AnzStationen, 2);
    // Both lists hold one entry more than the station count, since stations are indexed from 1.
    EXPECT_EQ(b.Station.size(), 3u);
    EXPECT_EQ(b.Status.size(), 3u);
    EXPECT_EQ(b.PosStationEcke, a.PosStationEcke);
    EXPECT_EQ(b.PosAnfahrenXY, 50000);
    EXPECT_EQ(b.PosAnfahrenZ, 20000);
    EXPECT_EQ(b.Station[1]->WkzNr, 3);
    EXPECT_EQ(b.Station[1]->SpitzenWinkel, 0);
    EXPECT_EQ(*b.Station[2], *a.Station[2]);
    // Richtung, Ecke and Achse have no keys; they are worked out on load from the magazine values.
    EXPECT_EQ(b.Richtung, 2);
    EXPECT_EQ(b.Ecke, 3);
    EXPECT_EQ(b.Achse, 1);
    Dict d2;
    b.DictErstellen(d2);
    EXPECT_EQ(d, d2);
}

// With kind 1, the XY approach takes the corner's X, 120000, not the stored 90000, while Z still
// takes 15000 from WW_Anf.
TEST_F(WwRecordTest, DepositFromAboveApproachesAtTheCornerX)
{
    Dict d;
    d.Set("WW_Typ", "1");
    d.Set("WW_Sta", "120000,5000");
    d.Set("WW_Anf", "90000,15000");
    ClassWkzWechsler w;
    w.DictAuslesen(d);
    EXPECT_EQ(w.PosAnfahrenXY, 120000);
    EXPECT_EQ(w.PosAnfahrenZ, 15000);
}

TEST_F(WwRecordTest, PairsThatDoNotSplitInTwoLeaveTheFields)
{
    // A value with one part, three parts or none is not a pair, and the fields keep 11, 22, 33 and
    // 44.
    for (const char *wert : {"5", "1,2,3", ""}) {
        ClassWkzWechsler w;
        w.PosStationEcke = {11, 22};
        w.PosAnfahrenXY = 33;
        w.PosAnfahrenZ = 44;
        Dict d;
        d.Set("WW_Sta", wert);
        d.Set("WW_Anf", wert);
        w.DictAuslesen(d);
        EXPECT_EQ(w.PosStationEcke, (PosStruct{11, 22})) << wert;
        EXPECT_EQ(w.PosAnfahrenXY, 33);
        EXPECT_EQ(w.PosAnfahrenZ, 44);
    }
}

TEST_F(WwRecordTest, TipAngleIsReadForGraverStationsOnly)
{
    Dict d;
    d.Set("WW_Anz", "2");
    d.Set("WW_WTy_1", "1");
    d.Set("WW_WNr_1", "4");
    d.Set("WW_WWi_1", "60");
    // The key case varies across these entries. Both stations give an angle of 60, but only the
    // graver station 2 keeps it.
    d.Set("ww_wty_2", "2");
    d.Set("WW_WNR_2", "5");
    d.Set("ww_wwi_2", "60");
    ClassWkzWechsler w;
    w.DictAuslesen(d);
    EXPECT_EQ(w.Station[1]->SpitzenWinkel, 0);
    EXPECT_EQ(w.Station[2]->SpitzenWinkel, 60);
    EXPECT_EQ(w.Station[2]->WkzNr, 5);
}

TEST_F(WwRecordTest, NoMagazineBlockGivesNoStations)
{
    auto w = Beispiel();
    Dict d;
    // Reading a dict without a magazine block resets a filled magazine to kind 0, no stations and
    // a corner at 0,0.
    w.DictAuslesen(d);
    EXPECT_EQ(w.Typ, 0);
    EXPECT_EQ(w.AnzStationen, 0);
    EXPECT_EQ(w.Station.size(), 1u);
    EXPECT_EQ(w.Status.size(), 1u);
    EXPECT_EQ(w.PosStationEcke, (PosStruct{0, 0}));
    Dict d2;
    w.DictErstellen(d2);
    // The magazine block is 11 keys, so what follows is only the empty station block.
    EXPECT_EQ(d2.Keys().mid(11), (QStringList{"WW_Stat_Anf", "WW_Stat_End"}));
}

TEST_F(WwRecordTest, DamagedValuesReadSafely)
{
    struct Fall { const char *anz; int32_t erwAnz; };
    // The count is read into 0 to 12: "-3" and "x" give 0, and 2000000000 gives 12.
    const Fall faelle[] = {{"-3", 0}, {"2000000000", 12}, {"12", 12}, {"x", 0}};
    for (const auto &f : faelle) {
        Dict d;
        d.Set("WW_Typ", "1");
        d.Set("WW_Anz", f.anz);
        d.Set("WW_Frm", "42");
        d.Set("WW_WiM", "77");
        d.Set("WW_WTy_1", "1");
        d.Set("WW_WNr_1", "51");   // no such tool
        d.Set("WW_WRd_1", "1000");
        d.Set("WW_WTy_2", "9");    // no such kind
        d.Set("WW_WNr_2", "3");
        d.Set("WW_WTy_3", "3");
        d.Set("WW_WNr_3", "0");    // a kind without a tool
        ClassWkzWechsler w;
        w.DictAuslesen(d);
        EXPECT_EQ(w.AnzStationen, f.erwAnz) << f.anz;
        EXPECT_EQ(w.Station.size(), static_cast<size_t>(f.erwAnz) + 1);
        EXPECT_EQ(w.Status.size(), static_cast<size_t>(f.erwAnz) + 1);
        EXPECT_EQ(w.Format, 0);
        EXPECT_EQ(w.Richtung, 0);
        EXPECT_EQ(w.WkzImMotor, 0);
        // Stations with an unknown tool, an unknown kind or a kind without a tool are all read as
        // empty. At most three are checked, since only three are set.
        for (int32_t s = 1; s <= std::min(3, w.AnzStationen); ++s)
            EXPECT_EQ(*w.Station[static_cast<size_t>(s)], ClassWwWkz(0)) << s;
        // The damaged magazine still checks and reports without touching outside its lists.
        Wkz(3).Verwendet = true;
        // Tool 3 is marked used, yet its station was read as empty, so the magazine reports it at
        // position 0.
        w.MagazinTesten();
        EXPECT_EQ(w.WkzImMagazin(3), 0);
        EXPECT_EQ(w.WW_PosStat(1), 0);
    }
}
