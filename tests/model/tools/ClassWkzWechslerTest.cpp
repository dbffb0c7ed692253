/*
 * Tests the tool changer, held in the global WkzWechsler, in several areas. These are its layout
 * per format, its station positions and the corner for each format, entering and removing tools
 * with the save that follows, and checking the magazine against the tools the project uses. They
 * also cover the position tests that colour the fields of the teaching page, and the travel check
 * for the whole row of stations. Stations are indexed from 1 in Station and Status, and
 * StationenSetzen sizes them. Panel callbacks in WwPanels capture what the check reports, and
 * Geschrieben() shows whether the machine file was saved.
 */
#include "ToolsFixture.h"

#include "model/tools/WwPanels.h"

class ClassWkzWechslerTest : public ToolsTest
{
protected:
    void SetUp() override
    {
        ToolsTest::SetUp();
        // SetUp keeps a plain pointer to the global changer. The pointer does not own it and must
        // not be used after a test replaces WkzWechsler.
        ww = WkzWechsler.get();
    }
    // Tool nr of kind typ with radius r in the tool list.
    void Werkzeug(int32_t nr, int32_t typ, int32_t r, int32_t winkel = 0)
    {
        Wkz(nr).WkzTyp(typ);
        Wkz(nr).Radius = r;
        Wkz(nr).SpitzenWinkel = winkel;
    }
    // Enters tool nr into station s as the panel does.
    void Eintragen(int32_t s, int32_t nr) { ww->WkzEintragen(s, nr); }

    ClassWkzWechsler *ww = nullptr;
};

TEST_F(ClassWkzWechslerTest, LayoutByFormat)
{
    struct Fall { int32_t format, ecke, achse, einfahren, richtung; };
    // Formats 1-4 run the row along axis 0 and enter along axis 1, and formats 5-8 do the reverse.
    // The direction is ±1 or ±2.
    const Fall faelle[] = {{1, 0, 0, 1, 1},  {2, 2, 0, 1, 1},  {3, 1, 0, 1, -1}, {4, 3, 0, 1, -1},
                           {5, 0, 1, 0, -2}, {6, 1, 1, 0, -2}, {7, 2, 1, 0, 2},  {8, 3, 1, 0, 2}};
    for (const auto &f : faelle) {
        ww->Format = f.format;
        ww->BerechnePositionen();
        EXPECT_EQ(ww->Ecke, f.ecke) << f.format;
        EXPECT_EQ(ww->Achse, f.achse) << f.format;
        EXPECT_EQ(ww->AchseEinfahren, f.einfahren) << f.format;
        EXPECT_EQ(ww->Richtung, f.richtung) << f.format;
    }
    // Not set, or outside the table: no layout, axes kept.
    for (int32_t format : {0, 9, -4}) {
        ww->Format = 6;
        ww->BerechnePositionen();
        ww->Format = format;
        ww->BerechnePositionen();
        EXPECT_EQ(ww->Ecke, 0);
        EXPECT_EQ(ww->Richtung, 0);
        EXPECT_EQ(ww->Achse, 1);
        EXPECT_EQ(ww->AchseEinfahren, 0);
        EXPECT_EQ(ww->WW_PosStat(1), 0);
    }
}

TEST_F(ClassWkzWechslerTest, CornerByFormat)
{
    AktMasch->VerfahrWegMax = {300000, 200000, 90000};
    // Each corner is a pair of travel ends: format 3 gives (xmax, ymax), format 8 gives (xmax, 0),
    // and any unknown format gives (0, 0).
    const std::pair<int32_t, PosStruct> faelle[] = {{1, {0, 200000}},      {2, {0, 0}},      {3, {300000, 200000}},
                                                    {4, {300000, 0}},      {5, {0, 200000}}, {6, {300000, 200000}},
                                                    {7, {0, 0}},           {8, {300000, 0}}, {0, {0, 0}},
                                                    {9, {0, 0}}};
    for (auto [format, ecke] : faelle)
        EXPECT_EQ(ww->EckeVonFormat(format), ecke) << format;
}

TEST_F(ClassWkzWechslerTest, StationPositions)
{
    ww->StationenSetzen(8);
    ww->StatAbstand = 60000;
    ww->Format = 8;
    ww->PosStationEcke = {780000, 20000};
    // Format 8 runs along Y and puts the last station at the corner. Station 1 is then 20000 +
    // 7*60000 = 440000.
    EXPECT_EQ(ww->WW_PosStat(8), 20000);
    EXPECT_EQ(ww->WW_PosStat(1), 440000);
    ww->Format = 6;
    ww->PosStationEcke = {780000, 500000};
    // Format 6 puts station 1 at the corner, and station 8 is 500000 - 7*60000 = 80000.
    EXPECT_EQ(ww->WW_PosStat(1), 500000);
    EXPECT_EQ(ww->WW_PosStat(8), 80000);
    ww->Format = 3;
    ww->PosStationEcke = {700000, 0};
    EXPECT_EQ(ww->WW_PosStat(8), 700000);
    EXPECT_EQ(ww->WW_PosStat(1), 700000 - 7 * 60000);
    ww->Format = 1;
    // Format 1 puts station 1 at the corner and counts upward: station 3 = 700000 + 2*60000.
    EXPECT_EQ(ww->WW_PosStat(3), 700000 + 2 * 60000);

    ww->StationenSetzen(1);
    for (int32_t f = 1; f <= 8; ++f) {
        ww->Format = f;
        ww->PosStationEcke = {11, 22};
        // A single station sits at the corner coordinate of the row's axis, X for formats 1-4 and
        // Y for formats 5-8.
        EXPECT_EQ(ww->WW_PosStat(1), (f <= 4 ? 11 : 22)) << f;
    }
}

TEST_F(ClassWkzWechslerTest, ToolInMagazineReportsChangedData)
{
    ww->Typ = 1;
    ww->StationenSetzen(3);
    Werkzeug(5, 1, 1500);
    Eintragen(2, 5);
    EXPECT_TRUE(Geschrieben("Maschine_1.dat")); // entering saves the machine at once
    // The result is the station that holds the tool, or 0 when the tool is absent or is tool 0.
    EXPECT_EQ(ww->WkzImMagazin(5), 2);
    EXPECT_EQ(ww->WkzImMagazin(0), 0);
    EXPECT_EQ(ww->WkzImMagazin(6), 0);
    Wkz(5).Radius = 2000;
    // The tool stands in station 2, but its radius no longer matches the entry there, so the
    // result is -1.
    EXPECT_EQ(ww->WkzImMagazin(5), -1);
    Eintragen(3, 5); // the first station still decides
    EXPECT_EQ(ww->WkzImMagazin(5), -1);
}

TEST_F(ClassWkzWechslerTest, StationCompatibilityComparesTheTipAngleOfGraversOnly)
{
    Werkzeug(3, 2, 250, 30);
    Werkzeug(4, 1, 1500, 0);
    ClassWwWkz graver(3), cutter(4);
    graver.WkzTyp = 2;
    graver.Radius = 250;
    graver.SpitzenWinkel = 60;
    cutter.WkzTyp = 1;
    cutter.Radius = 1500;
    cutter.SpitzenWinkel = 45;
    // Each station entry compares itself with the tool of the given number in the tool list. The
    // tip angle counts only for kind 2.
    EXPECT_FALSE(graver.WkzKompatibel(3));
    graver.SpitzenWinkel = 30;
    EXPECT_TRUE(graver.WkzKompatibel(3));
    EXPECT_TRUE(cutter.WkzKompatibel(4));
    EXPECT_FALSE(cutter.WkzKompatibel(3));
    // A number outside the tool list never matches.
    EXPECT_FALSE(cutter.WkzKompatibel(99));
}

TEST_F(ClassWkzWechslerTest, EnterAndRemoveOnlyRealStations)
{
    ww->StationenSetzen(2);
    Werkzeug(7, 3, 900);
    // Station 0, station 3 (beyond 2 stations) and tool 51 (beyond the list) are all rejected, and
    // nothing is saved.
    Eintragen(0, 7);
    Eintragen(3, 7);
    Eintragen(1, 51);
    EXPECT_FALSE(Geschrieben("Maschine_1.dat"));
    Eintragen(1, 7);
    EXPECT_EQ(ww->Station[1]->WkzNr, 7);
    EXPECT_EQ(ww->Station[1]->WkzTyp, 3);
    // Entering copies the number, kind and radius from the tool list.
    EXPECT_EQ(ww->Station[1]->Radius, 900);
    EXPECT_TRUE(Geschrieben("Maschine_1.dat"));
    ww->WkzEntfernen(5);
    EXPECT_FALSE(Geschrieben("Maschine_1.dat"));
    ww->WkzEntfernen(1);
    // Removing resets the station to an empty entry and saves the machine. A station number that
    // does not exist saves nothing.
    EXPECT_EQ(*ww->Station[1], ClassWwWkz(0));
    EXPECT_TRUE(Geschrieben("Maschine_1.dat"));
}

TEST_F(ClassWkzWechslerTest, CheckAgainstTheProjectsTools)
{
    ww->Typ = 1;
    ww->StationenSetzen(4);
    Werkzeug(3, 1, 1500);
    Werkzeug(5, 1, 2000);
    Werkzeug(8, 2, 250, 30);
    Eintragen(2, 3);
    Eintragen(4, 8);
    Wkz(3).Verwendet = true;
    Wkz(5).Verwendet = true;
    ww->WkzImMotor = 8;
    int projektGeprueft = 0;
    WwPanels.TesteProjekt = [&] { ++projektGeprueft; };
    ww->MagazinTesten();

    EXPECT_EQ(ww->SpalteMagazin[3].Text, "S 2");
    EXPECT_EQ(ww->SpalteMagazin[3].Tag, 0);
    EXPECT_EQ(ww->SpalteMagazin[5].Text, "???");
    EXPECT_EQ(ww->SpalteMagazin[5].Tag, 2);
    // Tool 8 is in the motor and also stands in station 4, so it shows "M 4" even though the
    // project does not use it.
    EXPECT_EQ(ww->SpalteMagazin[8].Text, "M 4");
    EXPECT_EQ(ww->TxtFehler, QStringList{"H4 W1,\tWerkzeug 5 nicht im Magazin"});
    EXPECT_EQ(ww->Status[4], (structWwStatus{0, 1, 0}));
    EXPECT_EQ(ww->Status[2], (structWwStatus{2, 2, 0}));
    EXPECT_EQ(ww->Status[1], (structWwStatus{1, 0, 0})); // chosen tool missing: empty stations offer loading
    // Each check also runs the project test once through TesteProjekt.
    EXPECT_EQ(projektGeprueft, 1);

    Englisch();
    ww->MagazinTesten();
    EXPECT_EQ(ww->TxtFehler, QStringList{"H4 W1,\tTool 5 not in magazine"});
}

TEST_F(ClassWkzWechslerTest, CheckMarksChangedToolsAndFollowsTheChosenTool)
{
    ww->Typ = 2;
    ww->StationenSetzen(3);
    Werkzeug(3, 1, 1500);
    Werkzeug(6, 1, 1000);
    Eintragen(3, 3);
    int32_t auswahl = 99;
    WwPanels.StatAuswahlSetzen = [&](int32_t r) { auswahl = r; };

    WkzWahl = WkzListe[3];
    // Tool 3 is chosen and stands in station 3, so that row is selected and empty stations are not
    // offered for loading.
    ww->MagazinTesten();
    EXPECT_EQ(auswahl, 3);
    EXPECT_EQ(ww->Status[1].Laden, 0);
    EXPECT_EQ(ww->Status[2].Laden, 0);

    WkzWahl = WkzListe[6];
    ww->MagazinTesten();
    // Tool 6 is in no station, so the selection is cleared with -1 and empty stations offer
    // loading again.
    EXPECT_EQ(auswahl, -1);
    EXPECT_EQ(ww->Status[1].Laden, 1);

    // The radius now differs from station 3's entry, so that station is marked changed and counts
    // as one error.
    Wkz(3).Radius = 1600;
    Wkz(3).Verwendet = true;
    WkzWahl = WkzListe[3];
    ww->MagazinTesten();
    EXPECT_EQ(ww->Status[3], (structWwStatus{2, 2, 1}));
    EXPECT_EQ(ww->Status[1].Laden, 1); // offered again for loading
    EXPECT_EQ(ww->SpalteMagazin[3].Text, "???");
    EXPECT_EQ(ww->TxtFehler.size(), 1);
}

TEST_F(ClassWkzWechslerTest, CheckWithoutAMagazineClearsOnlyTheColumnAndErrors)
{
    ww->Typ = 1;
    ww->StationenSetzen(1);
    Werkzeug(5, 1, 1500);
    Wkz(5).Verwendet = true;
    ww->MagazinTesten();
    ASSERT_EQ(ww->TxtFehler.size(), 1);
    // The status is copied so the test can show that checking without a magazine leaves it
    // untouched.
    const auto status = ww->Status;
    ww->Typ = 0;
    int projektGeprueft = 0;
    WwPanels.TesteProjekt = [&] { ++projektGeprueft; };
    ww->MagazinTesten();
    EXPECT_TRUE(ww->TxtFehler.isEmpty());
    EXPECT_EQ(ww->SpalteMagazin[5].Text, "");
    EXPECT_EQ(ww->Status, status);
    EXPECT_EQ(projektGeprueft, 0);
}

TEST_F(ClassWkzWechslerTest, ChosenStation)
{
    ww->StationenSetzen(3);
    Werkzeug(4, 1, 1000);
    Eintragen(2, 4);
    int32_t zeile = -1;
    WwPanels.StatAuswahl = [&] { return zeile; };
    // AktStation passes the panel row through unchanged, even -1 or 4. AktWkz gives 0 for any row
    // that is not a station holding a tool.
    const std::pair<int32_t, int32_t> faelle[] = {{-1, 0}, {0, 0}, {1, 0}, {2, 4}, {4, 0}};
    for (auto [z, wkz] : faelle) {
        zeile = z;
        EXPECT_EQ(ww->AktStation(), z);
        EXPECT_EQ(ww->AktWkz(), wkz) << z;
    }
}

TEST_F(ClassWkzWechslerTest, CornerStationPositionTest)
{
    // Travels 300000, 200000, 90000; four stations 20000 apart: L = 80000.
    AktMasch->VerfahrWegMax = {300000, 200000, 90000};
    ww->StationenSetzen(4);
    ww->StatAbstand = 20000;
    struct Fall { int32_t format; Pos3dStruct pos; bool ok; std::array<bool, 3> rot; };
    // Format 6 has its corner at (300000, 200000) and runs down Y, so Y must be at least 200000 -
    // 80000 = 120000. Z up to 70000 passes. Format 8 has its corner at Y 0 and runs up, so Y must
    // be at most 120000. Each axis that fails turns red, and the others stay black.
    const Fall faelle[] = {
        {6, {250000, 120000, 10000}, true, {false, false, false}},
        {6, {300000, 200000, 70000}, true, {false, false, false}},
        {6, {249999, 119999, 9999}, false, {true, true, true}},
        {6, {300000, 200000, 70001}, false, {false, false, true}},
        {8, {250000, 0, 20000}, true, {false, false, false}},
        {8, {250000, 120000, 20000}, true, {false, false, false}},
        {8, {250000, 120001, 20000}, false, {false, true, false}},
        {2, {0, 0, 20000}, true, {false, false, false}},
        {2, {1, 0, 20000}, false, {true, false, false}},
    };
    for (const auto &f : faelle) {
        ww->Format = f.format;
        // TesteInit resets the field colours before each test.
        ww->TesteInit();
        EXPECT_EQ(ww->TestePosStatEcke(f.pos), f.ok) << f.format << " " << f.pos.X << " " << f.pos.Y << " " << f.pos.Z;
        for (size_t a = 0; a < 3; ++a)
            EXPECT_EQ(ww->FarbePosStatEcke[a], f.rot[a] ? WwFarbeRot : WwFarbeSchwarz) << f.format << " axis " << a;
    }
}

TEST_F(ClassWkzWechslerTest, ApproachAndMaximumTravelTests)
{
    AktMasch->VerfahrWegMax = {300000, 200000, 90000};
    ww->PosStationEcke = {250000, 0};
    // The corner, taught first, gives the put-down Z the approach stays above.
    ww->PosAblageZ = 50000;
    struct Fall { int32_t typ; Pos3dStruct pos; bool ok; bool rotXY; bool rotZ; };
    // Typ 0 and 3 accept any position. Typ 1 needs X at least at the corner's 250000. Typ 2 needs
    // X in 150000..240000 and Z in 10000..48000.
    const Fall faelle[] = {
        {0, {0, 0, 0}, true, false, false},
        {1, {250000, 0, 10000}, true, false, false},
        {1, {249999, 0, 10000}, false, true, false},
        {2, {150000, 0, 48000}, true, false, false},
        {2, {240000, 0, 10000}, true, false, false},
        {2, {240001, 0, 48001}, false, true, true},
        {2, {149999, 0, 9999}, false, true, true},
        // Below the put-down height, though well inside the Z travel.
        {1, {250000, 0, 60000}, false, false, true},
        {3, {1, 0, 20000}, true, false, false},
    };
    for (const auto &f : faelle) {
        ww->Typ = f.typ;
        ww->TesteInit();
        EXPECT_EQ(ww->TestePosAnfahren(f.pos), f.ok) << f.typ << " " << f.pos.X << " " << f.pos.Z;
        EXPECT_EQ(ww->FarbePosAnfahren[0], f.rotXY ? WwFarbeRot : WwFarbeSchwarz);
        EXPECT_EQ(ww->FarbePosAnfahren[1], f.rotZ ? WwFarbeRot : WwFarbeSchwarz);
    }

    // The approach position is set, then TesteInit resets the colours before the travel test.
    ww->PosAnfahrenXY = 250000;
    ww->TesteInit();
    EXPECT_TRUE(ww->TestePosMaxWeg({50000, 0, 0}));
    // X up to 240000 passes, and 240001 fails and turns the field red.
    EXPECT_TRUE(ww->TestePosMaxWeg({240000, 0, 0}));
    EXPECT_EQ(ww->FarbePosMaxWeg, WwFarbeSchwarz);
    EXPECT_FALSE(ww->TestePosMaxWeg({240001, 0, 0}));
    EXPECT_EQ(ww->FarbePosMaxWeg, WwFarbeRot);
    ww->TesteInit();
    EXPECT_EQ(ww->FarbePosMaxWeg, WwFarbeSchwarz);
}

TEST_F(ClassWkzWechslerTest, RowMustFitTheTravelOfItsAxis)
{
    AktMasch->VerfahrWegMax = {300000, 200000, 90000};
    // Ten stations 20000 apart take 200000, exactly the Y travel of format 6.
    ww->StationenSetzen(10);
    ww->StatAbstand = 20000;
    ww->Format = 6;
    ww->BerechnePositionen();
    EXPECT_TRUE(ww->MagLenOk());
    EXPECT_EQ(ww->FarbeStatAbstand, WwFarbeTransp);
    EXPECT_EQ(ww->FarbeAnzStat, WwFarbeHellgrau);
    AktMasch->VerfahrWegMax[1] = 199999;
    // One unit less of travel fails, and both fields turn yellow.
    EXPECT_FALSE(ww->MagLenOk());
    EXPECT_EQ(ww->FarbeStatAbstand, WwFarbeGelb);
    EXPECT_EQ(ww->FarbeAnzStat, WwFarbeGelb);
    // Along X the magazine's own travel limit counts.
    ww->Typ = 1;
    // For Typ 1 along X, PosMaxWegXY is the limit, not the X travel of 300000.
    ww->PosMaxWegXY = 200000;
    ww->Format = 3;
    ww->BerechnePositionen();
    EXPECT_TRUE(ww->MagLenOk());
    ww->Format = 0;
    ww->BerechnePositionen();
    // Format 0 has no layout, so the length check fails.
    EXPECT_FALSE(ww->MagLenOk());
}

TEST_F(ClassWkzWechslerTest, StationNames)
{
    // Station names follow the tool name pattern.
    ClassWwWkz w(7), leer(0);
    w.WkzTyp = 1;
    w.Radius = 1500;
    EXPECT_EQ(w.Name(), " 7 Frs 3.00");
    EXPECT_EQ(leer.Name(), " 0 Kontur ");
    Englisch();
    EXPECT_EQ(w.Name(), " 7 Cut 3.00");
}

TEST_F(ClassWkzWechslerTest, ListsResizedApartStayWithinBounds)
{
    ww->Typ = 1;
    ww->StationenSetzen(4);
    Werkzeug(2, 1, 1000);
    Eintragen(4, 2);
    Wkz(2).Verwendet = true;
    // Station now holds stations 1..2 and Status only station 1. Every later call must stay inside
    // both lists.
    ww->Station.resize(3); // a page shrank one list only
    ww->Status.resize(2);
    ww->MagazinTesten();
    // Tool 2 stands in station 4, which lies past the shrunken list, so it counts as missing.
    EXPECT_EQ(ww->SpalteMagazin[2].Text, "???");
    ww->WkzEintragen(4, 2);
    EXPECT_EQ(ww->WkzImMagazin(2), 0);
    EXPECT_EQ(ww->AktWkz(), 0);
    Dict d;
    ww->DictErstellen(d);
    // Only stations still inside Station are written, so no key exists for station 3.
    EXPECT_FALSE(d.HasKey("WW_WNr_3"));
}
