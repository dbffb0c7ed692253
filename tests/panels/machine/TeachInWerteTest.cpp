// The jog panel's arithmetic and key tables: teach area, per-axis check, jog
// targets and feeds.

#include "panels/machine/TeachInTastatur.h"
#include "panels/machine/TeachInWerte.h"

#include "common/Zahl.h"
#include "support/PrintTo.h"

#include <gtest/gtest.h>

namespace {

TEST(TeachInWerte, TeachAreaTable)
{
    struct Fall
    {
        PosStruct Nullp;
        std::array<int32_t, 2> GesMat;
        int32_t WegX, WegY;
        BoxStruct Bereich;
    };
    const Fall faelle[] = {
        // Zero point (5, 5) mm on a 100 x 50 sheet, travel 300 x 200.
        {{5000, 5000}, {100000, 50000}, 300000, 200000, {5000, 5000, 205000, 155000, 200000, 150000}},
        // A sheet 20 mm wider than the travel leaves no room in X.
        {{0, 0}, {320000, 50000}, 300000, 200000, {0, 0, -20000, 150000, -20000, 150000}},
        // A hand-edited file: the sums are held within the Int32 range.
        {{2000000000, 0}, {-2000000000, 0}, 2000000000, 0, {2000000000, 0, INT32_MAX, 0, 147483647, 0}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Nullp.X);
        const BoxStruct b = TeachBereich(f.Nullp, f.GesMat, f.WegX, f.WegY);
        EXPECT_EQ(b.XMin, f.Bereich.XMin);
        EXPECT_EQ(b.YMin, f.Bereich.YMin);
        EXPECT_EQ(b.XMax, f.Bereich.XMax);
        EXPECT_EQ(b.YMax, f.Bereich.YMax);
        EXPECT_EQ(b.DX, f.Bereich.DX);
        EXPECT_EQ(b.DY, f.Bereich.DY);
    }
}

TEST(TeachInWerte, PositionCheckTable)
{
    struct Fall
    {
        int32_t Pos, Min, Max, Ok;
    };
    const Fall faelle[] = {
        {4000, 5000, 205000, -1}, {5000, 5000, 205000, 0}, {205000, 5000, 205000, 0},
        {205001, 5000, 205000, 1}, {100000, 5000, 205000, 0},
        // No room: below the lower bound -1, everything else 1.
        {-30000, 0, -20000, -1}, {-10000, 0, -20000, -1}, {0, 0, -20000, 1},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(TeachPosPruefen(f.Pos, f.Min, f.Max), f.Ok) << f.Pos << " in " << f.Min << ".." << f.Max;
}

TEST(TeachInWerte, StepJogFeedsTable)
{
    const std::array<int32_t, 3> start{1000, 2000, 500};
    struct Fall
    {
        int32_t Wahl;
        int32_t Art;
        bool Setzen;
        int32_t XY, Z;
    };
    const Fall faelle[] = {
        {0, 0, true, 500, 1000},
        {1, 0, true, 1000, 2000},
        {2, 0, true, 3000, 6000},
        {3, 1, false, 0, 0},
        // A choice no selector gives: a feed move at the feeds set last.
        {7, 0, false, 0, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Wahl);
        const JogVorschub v = SchrittVorschub(f.Wahl, VorschFaktoren, start);
        EXPECT_EQ(v.Art, f.Art);
        EXPECT_EQ(v.Setzen, f.Setzen);
        EXPECT_EQ(v.XY, f.XY);
        EXPECT_EQ(v.Z, f.Z);
    }
}

TEST(TeachInWerte, IncrementFeedsTable)
{
    struct Fall
    {
        int32_t Wahl, Achsen;
        std::array<int32_t, 3> Start;
        JogInkrement Erwartet;
    };
    const Fall faelle[] = {
        {0, 1, {1000, 2000, 500}, {100, 500, 1000}},
        {1, 1, {1000, 2000, 500}, {200, 1000, 2000}},
        // The rapid choice jogs continuously at the factor of choice 2.
        {3, 1, {1000, 2000, 500}, {600, 3000, 6000}},
        // Diagonal: Trunc(2900 x 1.41) is 4088 in double arithmetic.
        {1, 2, {2900, 2900, 500}, {200, 4088, 4088}},
        {1, 3, {1000, 1000, 500}, {200, 1410, 1410}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.Wahl << " axes " << f.Achsen);
        const JogInkrement i = InkrementVorschub(f.Wahl, f.Achsen, VorschFaktoren, f.Start);
        EXPECT_EQ(i.Weg, f.Erwartet.Weg);
        EXPECT_EQ(i.XY, f.Erwartet.XY);
        EXPECT_EQ(i.Z, f.Erwartet.Z);
    }
}

TEST(TeachInWerte, JogTargetsTable)
{
    const std::array<int32_t, 3> weg{600000, 400000, 100000};
    struct Fall
    {
        QString Befehl;
        int32_t D;
        std::array<int32_t, 3> Gesendet;
        std::array<bool, 3> Homed;
        std::array<int32_t, 3> Ziel;
    };
    const Fall faelle[] = {
        {"M+00", 1000, {5000, 0, 0}, {true, true, true}, {6000, KeinWert, KeinWert}},
        {"M--0", 10000, {5000, 20000, 0}, {true, true, true}, {0, 10000, KeinWert}},
        {"M00+", 100000, {0, 0, 50000}, {true, true, true}, {KeinWert, KeinWert, 100000}},
        // At the end of a homed axis a step goes nowhere further.
        {"M+00", 100000, {600000, 0, 0}, {true, true, true}, {600000, KeinWert, KeinWert}},
        // An axis that is not homed takes the whole step either way.
        {"M-00", 100000, {5000, 0, 0}, {false, true, true}, {-95000, KeinWert, KeinWert}},
        {"M0+0", 100000, {0, INT32_MAX - 10, 0}, {true, false, true}, {KeinWert, INT32_MAX, KeinWert}},
        {"M0-0", 100000, {0, INT32_MIN + 10, 0}, {true, false, true}, {KeinWert, INT32_MIN + 1, KeinWert}},
        // A command too short moves what it names.
        {"M+", 10, {0, 0, 0}, {true, true, true}, {10, KeinWert, KeinWert}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(qPrintable(f.Befehl));
        EXPECT_EQ(JogZiele(f.Befehl, f.D, f.Gesendet, f.Homed, weg), f.Ziel);
    }
    EXPECT_EQ(JogAchsen("M++0"), 2);
    EXPECT_EQ(JogAchsen("M00-"), 1);
}

QString Tabelle(const std::vector<TastenEintrag> &t)
{
    QStringList z;
    for (const TastenEintrag &e : t)
        z << QString::number(e.Code) + " " + e.Befehl + (e.BefehlShift.isEmpty() ? "" : "/" + e.BefehlShift);
    return z.join(", ");
}

TEST(TeachInWerte, KeyTablesByKeypadSetting)
{
    const QString immer = "83 M--0, 85 M+-0, 89 M-+0, 92 M++0, 86 M-00, 88 M+00, 84 M0-0, 91 M0+0, "
                          "24 S+, 69 S+, 78 S-, 36 EN, 115 HO, 122 V1, 120 V2, 99 V3, 118 V4, "
                          "123 M-00, 124 M+00, 125 M0-0, 126 M0+0, 121 M00+, 116 M00-, 27 S-";
    const QString keypad = "83 M--0, 85 M+-0, 89 M-+0, 92 M++0, 86 M-00, 88 M+00, 84 M0-0, 91 M0+0, "
                           "18 M--0, 20 M+-0, 26 M-+0, 25 M++0, 21 M-00, 22 M+00, 19 M0-0, 28 M0+0, "
                           "24 S+, 69 S+, 78 S-, 49 V1, 75 V2, 67 V3, 51 V4, 36 EN, 115 HO, "
                           "122 V1, 120 V2, 99 V3, 118 V4, 123 M-00, 124 M+00, 125 M0-0, 126 M0+0, "
                           "121 M00+, 116 M00-, 27 S-";
    EXPECT_EQ(TeachTastenTabelle(0).size(), 24u);
    EXPECT_EQ(Tabelle(TeachTastenTabelle(0)), immer);
    EXPECT_EQ(Tabelle(TeachTastenTabelle(2)), immer);
    EXPECT_EQ(TeachTastenTabelle(1).size(), 36u);
    EXPECT_EQ(Tabelle(TeachTastenTabelle(1)), keypad);
    EXPECT_EQ(Tabelle(FrsTastenTabelle()), "69 V+, 78 V-, 67 D+, 75 D-, 53 ES, 36 EN, 76 EN, 27 V-/D-, 24 V+/D+");
}

} // namespace
