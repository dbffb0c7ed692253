// The machine record in the machine file, with motors and magazine.
#include "ToolsFixture.h"

#include "model/tools/MaschPanels.h"

using MaschRecordTest = ToolsTest;
using A3 = std::array<int32_t, 3>;

// Gives nearly every machine field a value that differs from the reader's default, plus each motor
// one changed field. It also sets the globals LetzterMotor and LetztesWkz, which travel with the
// record.
static void Fuellen(ClassMaschine &m)
{
    m.Name("Portal: groß");
    m.DrvNr = 1;
    m.ComName = "/dev/ttyACM0";
    m.RefPosEcke = {1, 0, 1};
    m.WkzRueckzug = 3000;
    m.ParkPos = {-5, 400000};
    m.WkzWechselPos = {10000, 20000};
    m.WkzKorPos = {30000, 40000, -2000};
    m.WkzKorMaxZPos = 61000;
    m.WkzKorHoehe = 25000;
    m.WkzKorAuto = 1;
    m.FktRefSchalter = 1;
    m.FktBremsSchalter = 2;
    m.FktEndSchalter = 1;
    m.FktInpSchalter = 2;
    m.FktWkzKorSchalter = 2;
    m.FktNotStopSchalter = 1;
    m.FktFrsMotIstEinSchalter = 2;
    m.FktDrvAlarmSchalter = 1;
    m.FktDrehzOkSchalter = 2;
    m.FktTuerStopSchalter = 1;
    m.FktStartStopSchalter = 2;
    m.StartFrsMit = 1;
    m.StartLasMit = 2;
    m.DrehzPwmAnalog = 1;
    m.InvPls = 1;
    m.VorschKor = 3000;
    for (size_t a = 0; a < 3; ++a) {
        m.VerfahrWegMax[a] = 300000 + static_cast<int32_t>(a);
        m.DrehRichtung[a] = static_cast<int32_t>(a % 2);
        m.Steigung[a] = 5000;
        m.StepsUmdr[a] = 3200;
        m.VorschStart[a] = 2000;
        m.VorschEil[a] = 40000;
        m.VorschRef[a] = 5000;
        m.Beschleunig[a] = 500;
        m.PhasenStrom[a] = 7;
    }
    m.CMotFrs->DrehzMaxUpm = 24000;
    m.CMotSaege->SaegeRicht = 1;
    m.CMotLaser->LaserPoint = {150, 200};
    LetzterMotor = 2;
    LetztesWkz = 17;
}

TEST_F(MaschRecordTest, BlocksStandInTheirOrder)
{
    Fuellen(*AktMasch);
    WkzWechsler->StationenSetzen(1);
    Dict d;
    AktMasch->DictErstellen(d);
    const QStringList k = d.Keys();
    const int maschEnd = static_cast<int>(k.indexOf("Masch_End"));
    const int achsAnf = static_cast<int>(k.indexOf("Achs_Anf"));
    const int achsEnd = static_cast<int>(k.indexOf("Achs_End"));
    EXPECT_EQ(k.first(), "Masch_Anf");
    // 37 keys from Masch_Anf through Masch_End.
    EXPECT_EQ(maschEnd + 1, 37);
    // Nine values per axis for three axes, plus the start and end markers: 9*3 + 2 = 29.
    EXPECT_EQ(achsEnd - achsAnf + 1, 29);
    EXPECT_EQ(k.mid(1, 4), (QStringList{"Nam", "Drv", "CmN", "RPX"}));
    EXPECT_EQ(k.mid(maschEnd - 2, 2), (QStringList{"IvP", "VoK"}));
    EXPECT_EQ(k.mid(achsAnf + 1, 3), (QStringList{"X_VfW", "X_DRi", "X_Stg"}));
    EXPECT_EQ(k[achsEnd - 1], "Z_PhS");
    EXPECT_EQ(k[achsEnd + 1], "Mot_Anf");
    // The motor block opens with its own marker, then holds each motor's numbered block in turn, 0
    // to 2.
    EXPECT_EQ(k[achsEnd + 2], "Mot_Anf_0");
    EXPECT_LT(k.indexOf("Mot_End_0"), k.indexOf("Mot_Anf_1"));
    EXPECT_LT(k.indexOf("Mot_End_1"), k.indexOf("Mot_Anf_2"));
    EXPECT_EQ(k.indexOf("Mot_End"), k.indexOf("Mot_End_2") + 1);
    // The magazine block follows directly after the motors, and the record ends with the stations.
    EXPECT_EQ(k.indexOf("WW_Mag_Anf"), k.indexOf("Mot_End") + 1);
    EXPECT_EQ(k.last(), "WW_Stat_End");
}

TEST_F(MaschRecordTest, WrittenAndReadBackEqual)
{
    Fuellen(*AktMasch);
    WkzWechsler->Typ = 2;
    WkzWechsler->Format = 8;
    WkzWechsler->StationenSetzen(2);
    WkzWechsler->Station[1]->WkzNr = 3;
    WkzWechsler->Station[1]->WkzTyp = 1;
    WkzWechsler->WkzImMotor = 17; // the tool in the spindle, in both records
    Dict d;
    AktMasch->DictErstellen(d);

    LetzterMotor = 0;
    LetztesWkz = 0;
    // A fresh changer and machine show that everything comes from the dictionary.
    WkzWechsler = std::make_shared<ClassWkzWechsler>();
    auto neu = std::make_shared<ClassMaschine>(AktMasch->Nr);
    neu->DictAuslesen(d);
    // The record has no Com key, so ComNr reads as -1.
    EXPECT_EQ(neu->ComNr, -1);
    EXPECT_EQ(LetzterMotor, 2);
    EXPECT_EQ(LetztesWkz, 17);
    EXPECT_EQ(neu->Name(), "Portal: groß");
    EXPECT_EQ(neu->VorschStart, (A3{2000, 2000, 2000}));
    EXPECT_EQ(WkzWechsler->AnzStationen, 2);
    EXPECT_EQ(WkzWechsler->Station[1]->WkzNr, 3);
    Dict d2;
    neu->DictErstellen(d2);
    // Writing again after reading gives the same dictionary, key for key.
    EXPECT_EQ(d, d2);
}

TEST_F(MaschRecordTest, EmptyDictionaryGivesTheReaderDefaults)
{
    LetzterMotor = 2;
    LetztesWkz = 5;
    Dict d;
    ClassMaschine m(1);
    m.DictAuslesen(d);
    // An empty record gives the defaults, and it also resets the two globals to 0.
    EXPECT_EQ(m.Name(), "");
    EXPECT_EQ(m.ComName, "");
    EXPECT_EQ(m.DrvNr, 0);
    EXPECT_EQ(m.RefPosEcke, (A3{0, 0, 1}));
    EXPECT_EQ(m.WkzRueckzug, 2000);
    EXPECT_EQ(m.VorschKor, 5000);
    EXPECT_EQ(m.VerfahrWegMax, (A3{100000, 100000, 100000}));
    EXPECT_EQ(m.Steigung, (A3{1000, 1000, 1000}));
    EXPECT_EQ(m.StepsUmdr, (A3{200, 200, 200}));
    EXPECT_EQ(m.VorschStart, (A3{1000, 1000, 1000}));
    EXPECT_EQ(m.VorschEil, (A3{20000, 20000, 20000}));
    EXPECT_EQ(m.VorschRef, (A3{1000, 1000, 1000}));
    EXPECT_EQ(m.Beschleunig, (A3{100, 100, 100}));
    EXPECT_EQ(m.PhasenStrom, (A3{4, 4, 4}));
    EXPECT_EQ(LetzterMotor, 0);
    EXPECT_EQ(LetztesWkz, 0);
    EXPECT_EQ(m.CMotFrs->DrehzMaxUpm, 1000);
    EXPECT_EQ(WkzWechsler->Typ, 0);
    EXPECT_EQ(WkzWechsler->AnzStationen, 0);
}

TEST_F(MaschRecordTest, KeysInAnyLetterCase)
{
    Fuellen(*AktMasch);
    Dict d;
    AktMasch->DictErstellen(d);
    Dict klein;
    for (const auto &e : d.Eintraege())
        klein.Set(e.Key.toLower(), e.Value);
    ClassMaschine m(0);
    m.DictAuslesen(klein);
    Dict d2;
    m.DictErstellen(d2);
    EXPECT_EQ(d, d2);
}

TEST_F(MaschRecordTest, OlderPortNumber)
{
    struct Fall { const char *com; const char *cmn; QString erwartet; int32_t comNr; };
    // A Com number of 0 or more replaces CmN with "COM" plus the number. A value of -1, or a
    // missing key, keeps CmN.
    const Fall faelle[] = {{"3", "/dev/ttyUSB1", "COM3", 3}, {"-1", "/dev/ttyUSB1", "/dev/ttyUSB1", -1},
                           {nullptr, "/dev/ttyUSB1", "/dev/ttyUSB1", -1}};
    for (const auto &f : faelle) {
        Dict d;
        if (f.com)
            d.Set("Com", f.com);
        d.Set("CmN", f.cmn);
        ClassMaschine m(0);
        m.DictAuslesen(d);
        EXPECT_EQ(m.ComName, f.erwartet);
        EXPECT_EQ(m.ComNr, f.comNr);
    }
}

TEST_F(MaschRecordTest, ValuesStandAsReadUntilTheAxisTest)
{
    Dict d;
    d.Set("X_Stg", "0");
    d.Set("LMo", "7");
    ClassMaschine m(0);
    m.DictAuslesen(d);
    // Reading stores the values as they are, even 0 and 7. AchsDatenTesten then replaces the zero
    // pitch with 1000.
    EXPECT_EQ(m.Steigung[0], 0);
    EXPECT_EQ(LetzterMotor, 7);
    m.AchsDatenTesten();
    EXPECT_EQ(m.Steigung[0], 1000);
}

TEST_F(MaschRecordTest, DamagedIndexValuesReadSafely)
{
    Dict d;
    // LWz 51 lies past the tool list, and IvP 4 past its choice, so both read as 0.
    d.Set("LWz", "51");
    d.Set("IvP", "4");
    d.Set("Nam", "");
    ClassMaschine m(0);
    m.DictAuslesen(d);
    EXPECT_EQ(LetztesWkz, 0);
    EXPECT_EQ(m.InvPls, 0);
    d.Set("LWz", "-2");
    d.Set("IvP", "-1");
    m.DictAuslesen(d);
    EXPECT_EQ(LetztesWkz, 0);
    EXPECT_EQ(m.InvPls, 0);
    // 50 is the last tool and is kept.
    d.Set("LWz", "50");
    m.DictAuslesen(d);
    EXPECT_EQ(LetztesWkz, 50);
}

TEST_F(MaschRecordTest, ReadingSelectsTheLastMotorOnTheSpindlePage)
{
    int32_t gewaehlt = -1;
    // Reading hands the last motor to the spindle page through MotorWaehlen.
    MaschPanels.MotorWaehlen = [&](int32_t m) { gewaehlt = m; };
    Dict d;
    d.Set("LMo", "1");
    ClassMaschine m(0);
    m.DictAuslesen(d);
    EXPECT_EQ(gewaehlt, 1);
}

TEST_F(MaschRecordTest, HostileValuesInEveryKeyNeitherCrashNorReadPastTables)
{
    // Every key a full save writes, filled with one hostile value after another.
    Fuellen(*AktMasch);
    WkzWechsler->Typ = 2;
    WkzWechsler->StationenSetzen(3);
    Dict muster;
    AktMasch->DictErstellen(muster);
    // The station keys are added to the pattern so that they also get each hostile value.
    for (int i = 1; i <= 3; ++i)
        muster.Set(QString("WW_WWi_%1").arg(i), "0");
    const QStringList werte{"", "-2147483648", "2147483647", "99999999999", "abc", "-1", "1,2,3", "7"};
    for (const QString &wert : werte) {
        Dict d;
        for (const auto &e : muster.Eintraege())
            d.Set(e.Key, wert);
        // A fresh changer and machine are built for each value, and AktMasch is set so the later
        // calls see that machine.
        WkzWechsler = std::make_shared<ClassWkzWechsler>();
        auto m = std::make_shared<ClassMaschine>(0);
        AktMasch = m;
        m->DictAuslesen(d);
        m->DatenAnzeigen();
        (void)m->AnzeigeWerte(true, {true, false, true});
        for (int32_t nr : {0, 1, 2})
            (void)m->Motor(nr)->AnzeigeWerte(false);
        for (size_t a = 0; a < 3; ++a) {
            // The test raises a start frequency below 20 once; what it recomputes may lie a little lower.
            EXPECT_GT(m->FreqStart[a], 0) << wert.toStdString();
            EXPECT_GT(m->FreqEil[a], 0) << wert.toStdString();
            EXPECT_GT(m->FreqRef[a], 0) << wert.toStdString();
        }
        auto &ww = *WkzWechsler;
        EXPECT_GE(ww.AnzStationen, 0);
        EXPECT_LE(ww.AnzStationen, ClassWkzWechsler::MaxStationen);
        ww.MagazinTesten();
        // The loop runs from station 0 to one past the last, to reach both ends outside the range.
        for (int32_t s = 0; s <= ww.AnzStationen + 1; ++s)
            (void)ww.WW_PosStat(s);
        (void)ww.MagLenOk();
        (void)ww.TestePosStatEcke({1, 2, 3});
        (void)ww.TestePosAnfahren({1, 2, 3});
        for (int32_t s = 1; s <= ww.AnzStationen; ++s)
            (void)ww.Station[static_cast<size_t>(s)]->Name();
        EXPECT_GE(LetztesWkz, 0);
        EXPECT_LE(LetztesWkz, 50);
    }
}
