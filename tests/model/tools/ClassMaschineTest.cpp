/*
 * Tests ClassMaschine, which holds one machine's axis data and derives display and step values
 * from it. AchsDatenTesten clamps the axis settings into their ranges and computes step
 * frequencies from the feeds. VerfahrWeg, StartMit and WkzKorUngueltig depend on the globals
 * WkzWechsler, FrsWkz and the tool table. Name writes into the global MaschNamen, DatenAnzeigen
 * and EingPegel talk to MaschPanels, and AnzeigeWerte builds the display strings in the current
 * language. Constructing a machine also replaces the global MaschEing.
 */
#include "ToolsFixture.h"

#include "model/tools/MaschPanels.h"

using ClassMaschineTest = ToolsTest;
using A3 = std::array<int32_t, 3>;

TEST_F(ClassMaschineTest, NewMachineHoldsTheConstructorValues)
{
    auto alt = MaschEing;
    ClassMaschine m(3);
    EXPECT_EQ(m.Nr, 3);
    EXPECT_NE(MaschEing, alt); // every machine brings new input states
    EXPECT_EQ(MaschEing->NotStop(), 0);
    EXPECT_EQ(m.VerfahrWegMax, (A3{100000, 100000, 50000}));
    EXPECT_EQ(m.Steigung, (A3{1000, 1000, 1000}));
    EXPECT_EQ(m.StepsUmdr, (A3{400, 400, 100}));
    EXPECT_EQ(m.Beschleunig, (A3{1000, 1000, 10}));
    EXPECT_EQ(m.VorschStart, (A3{1000, 1000, 200}));
    EXPECT_EQ(m.VorschEil, (A3{1000, 1000, 200}));
    EXPECT_EQ(m.VorschRef, (A3{1000, 1000, 200}));
    EXPECT_EQ(m.FreqStart, (A3{400, 400, 20}));
    EXPECT_EQ(m.FreqEil, (A3{400, 400, 20}));
    EXPECT_EQ(m.FreqRef, (A3{400, 400, 20}));
    EXPECT_EQ(m.CMotFrs->MotNr, 0);
    EXPECT_EQ(m.CMotSaege->MotNr, 1);
    EXPECT_EQ(m.CMotLaser->MotNr, 2);
    EXPECT_EQ(m.CMotLaser->DrehzMaxUpm, 100);
}

TEST_F(ClassMaschineTest, AxisDataTest)
{
    struct Fall
    {
        int32_t stg, steps, vorS, vorE, vorR;
        int32_t erwVorS, erwVorE, erwVorR, erwFS, erwFE, erwFR;
    };
    // Frequency is feed divided by the float step length (pitch / steps), truncated. For example,
    // 1000 / 0.33333334 gives 2999.99 and so 2999, and 1000 / 1.4285715 gives 699.99 and so 699.
    // Feeds of 0 rise to 6, giving frequency 17. With a step of 200, feeds rise to 4000, giving
    // frequency 20. Both raised feeds equal 20 times the step length, truncated.
    const Fall faelle[] = {
        {1000, 3000, 1000, 1000, 1000, 1000, 1000, 1000, 2999, 2999, 2999}, // s = 0.33333334f
        {1000, 700, 1000, 2000, 1000, 1000, 2000, 1000, 699, 1399, 699},
        {1000, 3000, 0, 0, 0, 6, 6, 6, 17, 17, 17},                         // raised once only
        {20000, 100, 1000, 3000, 1000, 4000, 4000, 4000, 20, 20, 20},
    };
    for (const auto &f : faelle) {
        ClassMaschine m(0);
        m.Steigung[0] = f.stg;
        m.StepsUmdr[0] = f.steps;
        m.VorschStart[0] = f.vorS;
        m.VorschEil[0] = f.vorE;
        m.VorschRef[0] = f.vorR;
        m.AchsDatenTesten();
        EXPECT_EQ(m.VorschStart[0], f.erwVorS) << f.stg << "/" << f.steps << " " << f.vorS;
        EXPECT_EQ(m.VorschEil[0], f.erwVorE);
        EXPECT_EQ(m.VorschRef[0], f.erwVorR);
        EXPECT_EQ(m.FreqStart[0], f.erwFS);
        EXPECT_EQ(m.FreqEil[0], f.erwFE);
        EXPECT_EQ(m.FreqRef[0], f.erwFR);
    }
}

// 50000000 / 0.02 is about 2.5e9, which is beyond int32, so FreqEil stops at INT32_MAX. The start
// feed gives 1000 / 0.02 = 50000.
TEST_F(ClassMaschineTest, FeedsTooFastForTheFrequencyRangeSaturate)
{
    ClassMaschine m(0);
    m.Steigung[0] = 1000;
    m.StepsUmdr[0] = 50000; // 0.02 um per step
    m.VorschStart[0] = 1000;
    m.VorschEil[0] = 50000000; // 50 m/s
    m.AchsDatenTesten();
    EXPECT_EQ(m.FreqEil[0], INT32_MAX);
    EXPECT_EQ(m.FreqStart[0], 50000);
}

// A pitch of 0 becomes 1000, 0 steps become 100, travel is capped at 2000000 and acceleration at
// 2000. The tool-change and correction positions are clamped to 0..travel using the already capped
// travel, so 3000000 becomes 2000000. The Z of WkzKorPos and both park coordinates are left as
// given.
TEST_F(ClassMaschineTest, AxisDataTestClampsToTheLimits)
{
    ClassMaschine m(0);
    m.Steigung[1] = 0;
    m.StepsUmdr[1] = 0;
    m.VerfahrWegMax[1] = 2500000;
    m.Beschleunig[1] = 5000;
    m.WkzWechselPos = {150000, -5};
    m.WkzKorPos = {-1, 3000000, -7};
    m.ParkPos = {-5, -5};
    m.AchsDatenTesten();
    EXPECT_EQ(m.Steigung[1], 1000);
    EXPECT_EQ(m.StepsUmdr[1], 100);
    EXPECT_EQ(m.VerfahrWegMax[1], 2000000);
    EXPECT_EQ(m.Beschleunig[1], 2000);
    EXPECT_EQ(m.WkzWechselPos, (std::array<int32_t, 2>{100000, 0}));
    EXPECT_EQ(m.WkzKorPos, (A3{0, 2000000, -7}));
    EXPECT_EQ(m.ParkPos, (std::array<int32_t, 2>{-5, -5}));
}

// With a magazine of type 1, the X travel is taken from PosMaxWegXY even when that is 0. Y and Z
// keep the machine's own travel, and any axis outside 0..2 gives 0.
TEST_F(ClassMaschineTest, TravelFollowsTheMagazineForX)
{
    ClassMaschine m(0);
    EXPECT_EQ(m.VerfahrWeg(0), 100000);
    WkzWechsler->Typ = 1;
    WkzWechsler->PosMaxWegXY = 250000;
    EXPECT_EQ(m.VerfahrWeg(0), 250000);
    // Not taught yet: no free travel at all, not the machine's own.
    WkzWechsler->PosMaxWegXY = 0;
    EXPECT_EQ(m.VerfahrWeg(0), 0);
    EXPECT_EQ(m.VerfahrWeg(1), 100000);
    EXPECT_EQ(m.VerfahrWeg(2), 50000);
    EXPECT_EQ(m.VerfahrWeg(3), 0);
    EXPECT_EQ(m.VerfahrWeg(-1), 0);
}

// Tool type 6 in FrsWkz selects StartLasMit, and any other type shown (5, or no tool) selects
// StartFrsMit.
TEST_F(ClassMaschineTest, StartSettingByTheJobsMotor)
{
    ClassMaschine m(0);
    m.StartFrsMit = 1;
    m.StartLasMit = 2;
    EXPECT_EQ(m.StartMit(), 1);
    FrsWkz = std::make_shared<ClassWkz>(4);
    FrsWkz->WkzTyp(6);
    EXPECT_EQ(m.StartMit(), 2);
    FrsWkz->WkzTyp(5);
    EXPECT_EQ(m.StartMit(), 1);
}

// The file is written only when the changed flag is set, and the write clears the flag. Non-zero
// corrections of tools 3 and 50 are set to 0, while tool 0 keeps its 77.
TEST_F(ClassMaschineTest, InvalidatingCorrectionsTouchesOnlyNonZeroOnes)
{
    ClassMaschine m(0);
    m.WkzKorUngueltig();
    EXPECT_FALSE(Geschrieben("Wkz_Kor_1.dat")); // nothing marked, nothing written
    WkzKorGeaendert(true);
    m.WkzKorUngueltig();
    EXPECT_TRUE(Geschrieben("Wkz_Kor_1.dat")); // marked before: written
    Wkz(3).mKorrektur = 120;
    Wkz(50).mKorrektur = -30;
    Wkz(0).mKorrektur = 77;
    m.WkzKorUngueltig();
    EXPECT_TRUE(Geschrieben("Wkz_Kor_1.dat"));
    EXPECT_FALSE(WkzKorGeaendert()); // cleared by the write
    EXPECT_EQ(Wkz(3).Korrektur(), 0);
    EXPECT_EQ(Wkz(50).Korrektur(), 0);
    EXPECT_EQ(Wkz(0).Korrektur(), 77);
}

// Name stores the text in MaschNamen at the machine's number only for numbers 0 to 4. Machines 9
// and -1 keep their own name without touching the list.
TEST_F(ClassMaschineTest, NameGoesToTheSlotList)
{
    ClassMaschine m(3);
    m.Name("Fräse");
    EXPECT_EQ(m.Name(), "Fräse");
    EXPECT_EQ(MaschNamen, (std::array<QString, 5>{"", "", "", "Fräse", ""}));
    ClassMaschine fremd(9), negativ(-1);
    fremd.Name("x");
    negativ.Name("y");
    EXPECT_EQ(fremd.Name(), "x");
    EXPECT_EQ(MaschNamen, (std::array<QString, 5>{"", "", "", "Fräse", ""}));
}

// EingPegel is false without an EingBits callback. Otherwise it tests the given mask against the
// bits: 6 & 4 is set, 6 & 1 is not.
TEST_F(ClassMaschineTest, InputLevelTestsTheMachinePanelsBits)
{
    ClassMaschine m(0);
    EXPECT_FALSE(m.EingPegel(4));
    MaschPanels.EingBits = [] { return 6; };
    EXPECT_TRUE(m.EingPegel(4));
    EXPECT_FALSE(m.EingPegel(1));
}

TEST_F(ClassMaschineTest, DisplaySetsZHomingByDriverAndTheSafeHeight)
{
    struct Fall { int32_t drv, refZ, erwRefZ, erwZSicher; };
    // Driver 1 forces Z homing off and driver 2 forces it on, while driver 3 keeps the given
    // value. The safe height sent is 50000, the default Z travel, when Z homing ends up on, and 0
    // otherwise.
    const Fall faelle[] = {{1, 1, 0, 0}, {2, 0, 1, 50000}, {3, 1, 1, 50000}, {3, 0, 0, 0}};
    for (const auto &f : faelle) {
        ClassMaschine m(0);
        m.DrvNr = f.drv;
        m.RefPosEcke[2] = f.refZ;
        int32_t zSicher = -1;
        MaschPanels.ZSicherSetzen = [&](int32_t z) { zSicher = z; };
        m.DatenAnzeigen();
        EXPECT_EQ(m.RefPosEcke[2], f.erwRefZ) << f.drv;
        EXPECT_EQ(zSicher, f.erwZSicher) << f.drv;
    }
}

// Retract is shown in whole millimetres, truncated: 5000 gives "5" and 12345 gives "12". Other
// values use two decimals without a leading zero, so -5 gives "-.01" and 12 gives ".01". The
// machine appears one-based as "1)". The three flags give each axis its homing text and colour.
// FktWkzKorSchalter 2 switches to manual and disables the correction button.
TEST_F(ClassMaschineTest, DisplayValues)
{
    ClassMaschine m(0);
    m.Name("Fräse");
    m.WkzRueckzug = 5000;
    m.WkzKorHoehe = 25500;
    m.VorschKor = 5000;
    m.WkzKorPos = {1000, 2000, -3000};
    m.WkzWechselPos = {50000, 0};
    m.ParkPos = {-5, 12};
    m.InvPls = 1;
    auto w = m.AnzeigeWerte(true, {true, true, false});
    EXPECT_EQ(w.InfoFrsMenu, "Maschine;1) Fräse");
    EXPECT_EQ(w.InfoMaschine, "Maschine : 1) Fräse");
    EXPECT_EQ(w.WkzRueckzug, "5");
    EXPECT_EQ(w.WkzKorEinstHoehe, "25.50");
    EXPECT_EQ(w.KorVorsch, "5.00");
    EXPECT_EQ(w.KorPos[2], "-3.00");
    EXPECT_EQ(w.ParkPos[0], "-.01");
    EXPECT_EQ(w.ParkPos[1], ".01");
    EXPECT_EQ(w.WkzAutMan, "AUTOMATISCH");
    EXPECT_TRUE(w.WkzKorMachenEnabled);
    EXPECT_EQ(w.RefStatus[0], "Ref. OK");
    EXPECT_EQ(w.RefStatusFarbe[1], 0x009900u);
    EXPECT_EQ(w.RefStatus[2], "! Ohne Ref !");
    EXPECT_EQ(w.RefStatusFarbe[2], 0xF81818u);
    EXPECT_EQ(w.InvPls, "Schritt PLS Negativ");
    EXPECT_EQ(w.FrsMotAusg[0], "A U S");

    m.WkzRueckzug = 12345;
    m.FktWkzKorSchalter = 2;
    w = m.AnzeigeWerte(true, {false, false, false});
    EXPECT_EQ(w.WkzRueckzug, "12");
    EXPECT_EQ(w.WkzAutMan, "MANUELL");
    EXPECT_FALSE(w.WkzKorMachenEnabled);

    // Switches the labels to English; the machine name itself is not translated.
    Englisch();
    w = m.AnzeigeWerte(false, {false, false, false});
    EXPECT_EQ(w.InfoFrsMenu, "Machine;1) Fräse");
    EXPECT_EQ(w.InfoMaschine, "Machine : 1) Fräse");
    EXPECT_EQ(w.FrsMotAusg[1], "O N");
}
