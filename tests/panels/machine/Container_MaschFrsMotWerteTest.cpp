// The spindle page's rules without widgets: speed ranges, the focal point,
// start-mode marks with the jumper check, and the input list's texts.

#include "panels/machine/Container_MaschFrsMotWerte.h"

#include "common/ClassStdButton.h"
#include "common/Zahl.h"
#include "model/tools/ClassMotor.h"
#include "panels/machine/MaschTexte.h"
#include "storage/EinstStruct.h"
#include "support/PrintTo.h"

#include <gtest/gtest.h>

namespace {

TEST(MaschFrsMotWerte, SpeedRangeLimits)
{
    ClassMotor m(0);
    m.DrehzMinUpm = 8000;
    DrehzMaxSetzen(m, 50);
    EXPECT_EQ(m.DrehzMaxUpm, 100);
    EXPECT_EQ(m.DrehzMinUpm, 100); // a maximum below the minimum lowers it
    DrehzMaxSetzen(m, 250000);
    EXPECT_EQ(m.DrehzMaxUpm, 100000);
    DrehzMaxSetzen(m, 24000);
    m.DrehzMinUpm = 8000;
    DrehzMaxSetzen(m, 6000);
    EXPECT_EQ(m.DrehzMinUpm, 6000);
    EXPECT_EQ(m.AnzeigeWerte(false).MinProz, "100");
    DrehzMinSetzen(m, 9000);
    EXPECT_EQ(m.DrehzMinUpm, 6000);
    DrehzMinSetzen(m, -300);
    EXPECT_EQ(m.DrehzMinUpm, 0);
    // 7900 of 24000: the slider truncates to 32, the field rounds to 33.
    m.DrehzMaxUpm = 24000;
    m.DrehzMinUpm = 7900;
    const MotorAnzeigeWerte w = m.AnzeigeWerte(false);
    EXPECT_EQ(w.SliderMin, 32);
    EXPECT_EQ(w.MinProz, "33");
    // A hand-edited maximum of 0: 0 %, no division by zero.
    m.DrehzMaxUpm = 0;
    EXPECT_EQ(m.GetMinDrehzProz(), 0);
    EXPECT_EQ(m.AnzeigeWerte(false).MinProz, "0");
}

TEST(MaschFrsMotWerte, OffsetAndFocalPoint)
{
    EXPECT_EQ(OffsetBegrenzt(3000), 2000);
    EXPECT_EQ(OffsetBegrenzt(-5000), -2000);
    EXPECT_EQ(OffsetBegrenzt(KeinWert), -2000);
    EXPECT_EQ(OffsetBegrenzt(1234), 1234);

    struct Fall
    {
        int32_t gespeichert, getippt;
        bool speichern;
        int32_t wert;
    };
    const Fall faelle[] = {
        {100, 250, true, 250}, {100, 5, true, 10},        {100, 1000, true, 500},
        {100, 100, false, 0},  {100, KeinWert, true, 10}, // beyond the range: the floor, not the top
        {500, 600, true, 500}, // compared before the limit: the same value stored again
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.getippt);
        const LaserEingabe e = LaserPunktWerten(f.gespeichert, f.getippt);
        EXPECT_EQ(e.Speichern, f.speichern);
        if (f.speichern) {
            EXPECT_EQ(e.Wert, f.wert);
        }
    }
}

TEST(MaschFrsMotWerte, StartModeMarksAndJumperCheck)
{
    constexpr uint32_t G = FarbeGewaehlt, N = FarbeNichtGewaehlt, O = 0xFF8040, S = 0x000000, R = 0xF81818;
    struct Fall
    {
        const char *was;
        int32_t v;
        bool verbunden;
        int32_t extern_;
        std::array<uint32_t, 3> knopf, jumper;
    };
    const Fall faelle[] = {
        {"not connected, extern", 2, false, 0, {N, N, G}, {S, S, S}},
        {"jumper D fits mouse", 0, true, 1, {G, N, N}, {S, S, S}},
        {"jumper D does not fit extern", 2, true, 1, {N, N, O}, {S, S, R}},
        {"jumper E fits extern", 2, true, 0, {N, N, G}, {S, S, S}},
        {"jumper E does not fit cycle start", 1, true, 0, {N, O, N}, {S, R, S}},
        // A hand-edited mode marks nothing and addresses no label.
        {"mode 9", 9, true, 0, {N, N, N}, {S, S, S}},
        {"mode -1", -1, true, 1, {N, N, N}, {S, S, S}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        const StartFrsMarken m = StartFrsMarkenBerechnen(f.v, f.verbunden, f.extern_);
        EXPECT_EQ(m.Knopf, f.knopf);
        EXPECT_EQ(m.Jumper, f.jumper);
    }
    EXPECT_EQ(StartLasMarken(1), (std::array<uint32_t, 2>{N, G}));
    EXPECT_EQ(StartLasMarken(5), (std::array<uint32_t, 2>{N, N}));
}

TEST(MaschFrsMotWerte, InputListTextsAndLampsStayInTheirTables)
{
    Einst.Spr = 0;
    MaschTexteSetzen();
    EXPECT_EQ(EingFunktionText(1), "Eingang invertiert");
    EXPECT_EQ(EingFunktionText(2), "Nicht vorhanden ");
    EXPECT_EQ(EingFunktionText(3), "-");
    EXPECT_EQ(EingFunktionText(-1), "-");
    EXPECT_EQ(EingLampenFarbe(1), 0x80FF80u);
    EXPECT_EQ(EingLampenFarbe(0), 0xC0C0C0u);
    EXPECT_EQ(EingLampenFarbe(7), 0xF0F0F0u);
}

} // namespace
