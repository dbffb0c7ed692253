/*
 * Tests ClassMotor: how speeds convert between rpm and a percentage of the maximum, how a motor
 * writes and reads its block of keys, and which values the spindle page gets. Each test builds its
 * own motor by number: 0 is the spindle, 1 the saw and 2 the laser. Some tests set min and max by
 * hand to reach the edge cases, such as equal bounds, a minimum above the maximum, or a zero
 * maximum. The display tests put a callback into MotorPanels and switch language with Englisch()
 * to check the texts the page would receive.
 */
#include "ToolsFixture.h"

#include "common/Zahl.h"
#include "machine/MaschZustand.h"
#include "model/tools/MotorPanels.h"

using ClassMotorTest = ToolsTest;

TEST_F(ClassMotorTest, ConversionsWithinTheSpeedRange)
{
    ClassMotor m(0);
    m.DrehzMinUpm = 5900;
    m.DrehzMaxUpm = 24000;
    // GetProzUpm takes the percentage of the maximum and clamps the result into min..max: 33% of
    // 24000 is 7920, 10% gives 2400 and is raised to 5900, and 150% is cut to 24000.
    const std::pair<int32_t, int32_t> prozUpm[] = {{50, 12000}, {33, 7920}, {10, 5900}, {0, 5900}, {150, 24000}};
    for (auto [p, u] : prozUpm)
        EXPECT_EQ(m.GetProzUpm(p), u) << p;
    // GetUpmProz clamps the rpm first and then truncates the percentage: 1000 is raised to 5900,
    // and 5900*100/24000 = 24.58 gives 24. Likewise 30000 is cut to 24000 and gives 100.
    const std::pair<int32_t, int32_t> upmProz[] = {{12000, 50}, {30000, 100}, {1000, 24}, {5900, 24}};
    for (auto [u, p] : upmProz)
        EXPECT_EQ(m.GetUpmProz(u), p) << u;
    // The minimum speed as a truncated percentage of the maximum, the same 24 as above.
    EXPECT_EQ(m.GetMinDrehzProz(), 24);
    // GetUpm only clamps the rpm into min..max, and a value inside the range passes unchanged.
    EXPECT_EQ(m.GetUpm(30000), 24000);
    EXPECT_EQ(m.GetUpm(100), 5900);
    EXPECT_EQ(m.GetUpm(10000), 10000);
}

TEST_F(ClassMotorTest, DegenerateRanges)
{
    ClassMotor m(0);
    m.DrehzMinUpm = 8000;
    m.DrehzMaxUpm = 8000;
    // With min equal to max, every percentage maps to that one speed.
    for (int32_t p : {0, 40, 100})
        EXPECT_EQ(m.GetProzUpm(p), 8000);
    // With min equal to max, any rpm reads as 100%, even 0 or a value far above the range.
    for (int32_t u : {0, 8000, 99999})
        EXPECT_EQ(m.GetUpmProz(u), 100);

    // Minimum above maximum (only through a file): the lower bound wins up to it.
    m.DrehzMinUpm = 9000;
    m.DrehzMaxUpm = 6000;
    // A value above the minimum then falls to the maximum, so 9001 drops to 6000.
    EXPECT_EQ(m.GetUpm(9000), 9000);
    EXPECT_EQ(m.GetUpm(100), 9000);
    EXPECT_EQ(m.GetUpm(9001), 6000);

    m.DrehzMinUpm = 0;
    m.DrehzMaxUpm = 0;
    // A zero maximum leaves nothing to divide by, so GetUpmProz returns KeinWert. The other two
    // calls give 0.
    EXPECT_EQ(m.GetUpmProz(1000), KeinWert);
    EXPECT_EQ(m.GetMinDrehzProz(), 0);
    EXPECT_EQ(m.GetProzUpm(50), 0);
}

TEST_F(ClassMotorTest, ConstructorDefaults)
{
    // Motor 2 starts with a maximum of 100, unlike motor 0, which starts at 0.
    ClassMotor frs(0), laser(2);
    EXPECT_TRUE(frs.Vorhanden);
    EXPECT_EQ(frs.DrehzMaxUpm, 0);
    EXPECT_EQ(laser.DrehzMaxUpm, 100);
    EXPECT_EQ(laser.HochlaufDauer, 0);
    EXPECT_EQ(laser.MotNr, 2);
}

TEST_F(ClassMotorTest, RecordKeysInOrder)
{
    ClassMotor m(1);
    Dict d;
    m.DictErstellen(d);
    // The block is framed by start and end markers that carry the motor number, and every field
    // key has the prefix M<nr>_. The keys stand in this exact order.
    EXPECT_EQ(d.Keys(), (QStringList{"Mot_Anf_1", "M1_Vhd", "M1_OfX", "M1_OfY", "M1_DMi", "M1_DMa", "M1_HLD",
                                     "M1_SAc", "M1_SRi", "M1_Frq", "M1_KTy", "M1_LPX", "M1_LPY", "Mot_End_1"}));
}

TEST_F(ClassMotorTest, EmptyRecordGivesTheReaderDefaults)
{
    Dict d;
    for (int32_t nr : {0, 1, 2}) {
        ClassMotor m(nr);
        m.DictAuslesen(d);
        EXPECT_TRUE(m.Vorhanden);
        // On an empty record the reader falls back to a maximum of 100 for the laser and 1000 for
        // the other motors.
        EXPECT_EQ(m.DrehzMaxUpm, nr == 2 ? 100 : 1000);
        EXPECT_EQ(m.DrehzMinUpm, 0);
        EXPECT_EQ(m.HochlaufDauer, 1);
        EXPECT_EQ(m.PwmFreq, 2);
        EXPECT_EQ(m.KorTyp, 0);
        EXPECT_EQ(m.LaserPoint, (std::array<int32_t, 2>{10, 10}));
        EXPECT_EQ(m.Offset, (std::array<int32_t, 2>{0, 0}));
    }
}

TEST_F(ClassMotorTest, WrittenAndReadBackEqualExceptTheForcedFields)
{
    for (int32_t nr : {0, 1, 2}) {
        ClassMotor a(nr);
        a.Vorhanden = false;
        a.DrehzMinUpm = 3000;
        a.DrehzMaxUpm = 24000;
        a.SaegeAchse = 1;
        a.SaegeRicht = 1;
        a.HochlaufDauer = 4;
        a.PwmFreq = 6;
        a.KorTyp = 1;
        a.LaserPoint = {120, 150};
        a.Offset = {-1500, 800};
        Dict d;
        a.DictErstellen(d);
        // The false flag is written as "0", yet the reader below sets Vorhanden true again.
        EXPECT_EQ(d.Value(QString("M%1_Vhd").arg(nr)), "0");
        ClassMotor b(nr);
        b.DictAuslesen(d);
        EXPECT_TRUE(b.Vorhanden);
        // The laser's maximum is forced to 100 on reading, whatever was written.
        EXPECT_EQ(b.DrehzMaxUpm, nr == 2 ? 100 : 24000);
        EXPECT_EQ(b.DrehzMinUpm, 3000);
        EXPECT_EQ(b.SaegeAchse, 1);
        EXPECT_EQ(b.SaegeRicht, 1);
        EXPECT_EQ(b.HochlaufDauer, 4);
        EXPECT_EQ(b.PwmFreq, 6);
        EXPECT_EQ(b.KorTyp, 1);
        EXPECT_EQ(b.LaserPoint, a.LaserPoint);
        EXPECT_EQ(b.Offset, a.Offset);
    }
}

// Both motors write into one dictionary, and because of the number in each key, each reader picks
// up only its own PwmFreq.
TEST_F(ClassMotorTest, EachMotorReadsOnlyItsOwnKeys)
{
    ClassMotor frs(0), saege(1);
    frs.PwmFreq = 7;
    saege.PwmFreq = 3;
    Dict d;
    frs.DictErstellen(d);
    saege.DictErstellen(d);
    ClassMotor b0(0), b1(1);
    b0.DictAuslesen(d);
    b1.DictAuslesen(d);
    EXPECT_EQ(b0.PwmFreq, 7);
    EXPECT_EQ(b1.PwmFreq, 3);
}

TEST_F(ClassMotorTest, ChoicesOutsideTheirTablesReadAsZero)
{
    Dict d;
    // All three values lie outside their choice tables, and each one reads back as 0.
    d.Set("M1_SAc", "2");
    d.Set("M1_SRi", "-1");
    d.Set("M1_KTy", "7");
    ClassMotor m(1);
    m.DictAuslesen(d);
    EXPECT_EQ(m.SaegeAchse, 0);
    EXPECT_EQ(m.SaegeRicht, 0);
    EXPECT_EQ(m.KorTyp, 0);
}

TEST_F(ClassMotorTest, SpindlePageValuesByMotor)
{
    ClassMotor frs(0), saege(1), laser(2);
    for (auto *m : {&frs, &saege, &laser}) {
        m->DrehzMinUpm = 0;
        m->DrehzMaxUpm = m->MotNr == 2 ? 100 : 24000;
    }
    saege.SaegeAchse = 1;
    saege.SaegeRicht = 0;
    laser.LaserPoint = {100, 250};

    // The spindle has no saw fields, so they show "-" and stay disabled.
    const auto f = frs.AnzeigeWerte(false);
    EXPECT_EQ(f.TitelTest, "Test Spindel");
    EXPECT_EQ(f.SaegeAchse, "-");
    EXPECT_EQ(f.SaegeRicht, "-");
    EXPECT_FALSE(f.SaegeRichtEnabled);
    EXPECT_FALSE(f.OffsetEnabled);
    EXPECT_TRUE(f.EingListeEnabled);
    EXPECT_EQ(f.Einheit, "1/min");
    EXPECT_EQ(f.SeiteSaegeLaser, 0);
    EXPECT_EQ(f.SliderMin, 0);
    EXPECT_EQ(f.SliderWert, 0);
    EXPECT_EQ(f.SlidDrehzMin, "0");
    EXPECT_EQ(f.MinProz, "0");

    // With true, the speed, the input list and the direction are all disabled. The false call
    // below enables the direction again.
    const auto s = saege.AnzeigeWerte(true);
    EXPECT_EQ(s.SaegeAchse, "Y-Achse");
    EXPECT_EQ(s.SaegeRicht, "Nach Minus");
    EXPECT_FALSE(s.SaegeRichtEnabled);
    EXPECT_FALSE(s.EingListeEnabled);
    EXPECT_FALSE(s.DrehzahlEnabled);
    EXPECT_TRUE(saege.AnzeigeWerte(false).SaegeRichtEnabled);

    // The laser shows power in % on the second page. Its spot values show with a leading point, so
    // 100 gives ".10" and 250 gives ".25".
    const auto l = laser.AnzeigeWerte(false);
    EXPECT_EQ(l.TitelDrehzahl, "Leistung");
    EXPECT_EQ(l.Einheit, "%");
    EXPECT_EQ(l.SeiteSaegeLaser, 1);
    EXPECT_FALSE(l.EingListeEnabled);
    EXPECT_TRUE(l.OffsetEnabled);
    EXPECT_TRUE(l.LaserFelder);
    EXPECT_EQ(l.Laser[0], ".10");
    EXPECT_EQ(l.Laser[1], ".25");

    Englisch();
    EXPECT_EQ(frs.AnzeigeWerte(false).TitelTest, "Check Spindle");
    EXPECT_EQ(laser.AnzeigeWerte(false).TitelDrehzahl, "Power");
    EXPECT_EQ(saege.AnzeigeWerte(false).SaegeAchse, "Y-Axis");
}

TEST_F(ClassMotorTest, SpindlePagePercentagesStayWithinTheSlider)
{
    ClassMotor m(0);
    m.DrehzMinUpm = 5900;
    m.DrehzMaxUpm = 24000;
    auto w = m.AnzeigeWerte(false);
    // 5900*100/24000 = 24.58, so the slider gets 24.
    EXPECT_EQ(w.SliderMin, 24);
    EXPECT_EQ(w.SliderWert, 24);
    EXPECT_EQ(w.MinProz, "25"); // rounded, while the slider truncates
    EXPECT_EQ(w.DrehzMax, "24000");

    // A zero maximum has no percentages: the slider stays within 0..100.
    m.DrehzMaxUpm = 0;
    w = m.AnzeigeWerte(false);
    EXPECT_EQ(w.SliderMin, 0);
    EXPECT_EQ(w.SliderWert, 0);
    EXPECT_EQ(w.MinProz, "0");

    // A minimum above the maximum clamps to 100.
    m.DrehzMinUpm = 9000;
    m.DrehzMaxUpm = 6000;
    w = m.AnzeigeWerte(false);
    EXPECT_EQ(w.SliderMin, 100);
}

TEST_F(ClassMotorTest, ChoicesWithoutATextShowADash)
{
    ClassMotor m(1);
    // Each value lies outside the text table of its choice.
    m.KorTyp = 3;
    m.SaegeAchse = -1;
    m.SaegeRicht = 2;
    const auto w = m.AnzeigeWerte(false);
    EXPECT_EQ(w.KorTyp, "-");
    EXPECT_EQ(w.SaegeAchse, "-");
    EXPECT_EQ(w.SaegeRicht, "-");
}

TEST_F(ClassMotorTest, DisplayGoesToThePageWhenItExists)
{
    ClassMotor m(0);
    // No Anzeigen callback is set, so the call returns without effect.
    m.DatenAnzeigen(); // no page: nothing happens
    MotorAnzeigeWerte gezeigt;
    int aufrufe = 0;
    MotorPanels.Anzeigen = [&](const MotorAnzeigeWerte &w) {
        gezeigt = w;
        ++aufrufe;
    };
    // Freigabe is set back to false right after the call, so it does not stay set for later code.
    // The single call reaches the page once.
    Freigabe = true;
    m.DatenAnzeigen();
    Freigabe = false;
    EXPECT_EQ(aufrufe, 1);
    EXPECT_FALSE(gezeigt.DrehzahlEnabled);
    EXPECT_EQ(gezeigt.TitelTest, "Test Spindel");
}
