/*
 * Tests ClassEing, which keeps the machine's input states and reports each change through the
 * EingPanels callbacks. EingZeileNeu gets the row to repaint and SpindelZeileNeu a spindle row.
 * FrsMenuSperren locks the milling menu, and FrsMotAusg and FrsMotAusgSetzen read and write the
 * spindle switch. The fixture replaces these callbacks with recorders so each test can check which
 * rows and actions a setter caused.
 */
#include "ToolsFixture.h"

#include "model/tools/EingPanels.h"

class ClassEingTest : public ToolsTest
{
protected:
    void SetUp() override
    {
        ToolsTest::SetUp();
        EingPanels.EingZeileNeu = [this](int32_t r) { zeilen.push_back(r); };
        EingPanels.SpindelZeileNeu = [this](int32_t r) { spindelZeilen.push_back(r); };
        EingPanels.FrsMenuSperren = [this] { ++gesperrt; };
        EingPanels.FrsMotAusg = [this] { return schalter; };
        EingPanels.FrsMotAusgSetzen = [this](int32_t v) { schalter = v; };
    }
    std::vector<int32_t> zeilen, spindelZeilen;
    int gesperrt = 0;
    int32_t schalter = 0;
};

// Each setter repaints its own row: Ref(2) row 2, Brems(1) row 4, WkzKor 6, TuerStop 7, CycleStart
// 10, FeedHold 11 and Input(2) row 13. FrsMotIstEin repaints spindle row 0. ExternStart stores its
// value without any repaint.
TEST_F(ClassEingTest, EachSetterRepaintsItsRow)
{
    ClassEing e;
    e.Ref(2, 1);
    e.Brems(1, 1);
    e.WkzKor(1);
    e.TuerStop(1);
    e.CycleStart(1);
    e.FeedHold(1);
    e.Input(2, 1);
    EXPECT_EQ(zeilen, (std::vector<int32_t>{2, 4, 6, 7, 10, 11, 13}));
    EXPECT_EQ(e.Ref(2), 1);
    EXPECT_EQ(e.Brems(1), 1);
    EXPECT_EQ(e.Input(2), 1);
    EXPECT_EQ(e.Input(1), 0);
    e.FrsMotIstEin(1);
    EXPECT_EQ(spindelZeilen, (std::vector<int32_t>{0}));
    e.ExternStart(1);
    EXPECT_EQ(e.ExternStart(), 1);
    EXPECT_EQ(zeilen.size(), 7u);
    EXPECT_EQ(spindelZeilen.size(), 1u);
}

// Every NotStop or DrvAlarm call repaints its row (8 or 9), but the menu is locked only on the
// change from 0 to 1. A repeated 1 or a return to 0 does not lock it.
TEST_F(ClassEingTest, AlarmsDisableTheMillingMenuOnlyWhenTheyArise)
{
    struct Fall { void (ClassEing::*setzen)(int32_t); int32_t zeile; };
    const Fall faelle[] = {{&ClassEing::NotStop, 8}, {&ClassEing::DrvAlarm, 9}};
    for (const auto &f : faelle) {
        ClassEing e;
        gesperrt = 0;
        zeilen.clear();
        (e.*f.setzen)(1);
        (e.*f.setzen)(1);
        (e.*f.setzen)(0);
        EXPECT_EQ(gesperrt, 1) << f.zeile;
        EXPECT_EQ(zeilen, (std::vector<int32_t>{f.zeile, f.zeile, f.zeile}));
    }
}

// Losing speed (1 to 0) while the switch is 1 sets it to 2, and with the switch at 0 it stays 0.
// Each speed change repaints spindle row 1.
TEST_F(ClassEingTest, LostSpeedDuringASpindleTestSwitchesTheTestOff)
{
    ClassEing e;
    e.DrehzOk(1);
    schalter = 1;
    e.DrehzOk(0);
    EXPECT_EQ(schalter, 2);
    EXPECT_EQ(e.DrehzOk(), 0);
    EXPECT_EQ(spindelZeilen, (std::vector<int32_t>{1, 1}));

    e.DrehzOk(1);
    schalter = 0;
    e.DrehzOk(0);
    EXPECT_EQ(schalter, 0);
    EXPECT_EQ(e.DrehzOk(), 0);
}

// Refresh repaints all rows from 0 to 16 in order.
TEST_F(ClassEingTest, RefreshRepaintsSeventeenRows)
{
    ClassEing e;
    e.Refresh();
    ASSERT_EQ(zeilen.size(), 17u);
    EXPECT_EQ(zeilen.front(), 0);
    EXPECT_EQ(zeilen.back(), 16);
}

// Indexes past the tables or below zero are neither stored nor repainted, and reading them gives
// 0.
TEST_F(ClassEingTest, IndexesOutsideTheTablesAreIgnored)
{
    ClassEing e;
    e.Ref(3, 1);
    e.Brems(-1, 1);
    e.Input(4, 1);
    EXPECT_EQ(e.Ref(3), 0);
    EXPECT_EQ(e.Brems(-1), 0);
    EXPECT_EQ(e.Input(4), 0);
    EXPECT_TRUE(zeilen.empty());
}

// Cleared callbacks do not stop the setters from storing states.
TEST_F(ClassEingTest, WithoutPanelsStatesAreStillKept)
{
    EingPanels = {};
    ClassEing e;
    e.NotStop(1);
    e.DrehzOk(1);
    e.DrehzOk(0);
    e.Refresh();
    EXPECT_EQ(e.NotStop(), 1);
    EXPECT_EQ(e.DrehzOk(), 0);
}
