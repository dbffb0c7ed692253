// Positioning sequences against the controller simulator over a real
// pseudo-terminal.

#include "SeqSimHilfe.h"

#include "model/project/ClassPrj.h"
#include "model/tools/WwPanels.h"

namespace {

TEST_F(SeqTest, FixedPositionsAtSafeHeight)
{
    struct Fall
    {
        const char *Name;
        bool (*Sequenz)();
        QStringList Zeilen;
        std::array<int32_t, 2> Ziel;
        bool FestePos;
    };
    const Fall faelle[] = {
        {"tool change", WkzWechselPosAnfahren, {"%TZ100.5E", "%TX300Y20E"}, {300000, 20000}, true},
        {"park", ParkPosAnfahren, {"%TZ100.5E", "%TX10Y390E"}, {10000, 390000}, false},
        // With a magazine: along Y at the free-travel border first.
        {"measuring", WkzKorPosAnfahren, {"%TZ100.5E", "%TX500Y30E", "%TX450E"}, {450000, 30000}, true},
        {"homing corner", ZurPositionFahren, {"%TZ100.5E", "%TX500Y400E", "%TXE"}, {0, 400000}, true},
    };
    for (const Fall &f : faelle) {
        Dorthin(100000, 100000);
        EXPECT_TRUE(f.Sequenz()) << f.Name;
        EXPECT_EQ(Sim.Zeilen(), f.Zeilen) << f.Name;
        EXPECT_EQ(AnFesterPos, f.FestePos) << f.Name;
        EXPECT_TRUE(WartenBis([&] { return PosMasch[0] == f.Ziel[0] && PosMasch[1] == f.Ziel[1]; }, 2000)) << f.Name;
        EXPECT_EQ(Sim.Position()[2], 100500) << f.Name;
    }
}

TEST_F(SeqTest, LeavingTheMagazineZone)
{
    Dorthin(560000, 150000);
    // The spindle stands in a holder: nothing but the safe height.
    Sim.Eingang('3', 1);
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(3) == 1; }, 1000));
    EXPECT_FALSE(WkzKorPosAnfahren());
    EXPECT_FALSE(ZurPositionFahren());
    EXPECT_EQ(Sim.Zeilen(), QStringList{"%TZ100.5E"});
    EXPECT_FALSE(AnFesterPos);
    // Free of the holder it leaves along Y, then goes to the target.
    Sim.Eingang('3', 0);
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(3) == 0; }, 1000));
    Sim.ProtokollLeeren();
    EXPECT_TRUE(WkzKorPosAnfahren());
    EXPECT_EQ(Sim.Zeilen(), (QStringList{"%TY30E", "%TX450E"}));
}

// Without the magazine's farthest X the approaches that pass along it are
// refused before the first move, the driver's measuring with them.
TEST_F(SeqTest, UntaughtBorderRefusesTheMagazineAwareApproach)
{
    Dorthin(100000, 100000);
    WkzWechsler->PosMaxWegXY = 0;
    const std::pair<const char *, std::function<bool()>> faelle[] = {
        {"measuring", WkzKorPosAnfahren},
        {"homing corner", ZurPositionFahren},
        {"tool measuring", [this] { return Treiber->WkzKorrektur(); }},
    };
    for (const auto &[name, sequenz] : faelle) {
        SCOPED_TRACE(name);
        OhneGrenzeAbgelehnt(sequenz);
    }
    // The fixed tool-change position lies off the magazine's way: still reached.
    EXPECT_TRUE(WkzWechselPosAnfahren());
}

TEST_F(SeqTest, ZeroPointRangeIsCheckedBeforeAnyMove)
{
    EXPECT_FALSE(NullpunktAnfahren(PosStruct{-1, 1000}));
    EXPECT_FALSE(NullpunktAnfahren(PosStruct{1000, 400001}));
    EXPECT_TRUE(Sim.Zeilen().isEmpty());
    EXPECT_TRUE(NullpunktAnfahren(PosStruct{500000, 400000})); // the free-travel border is the limit
    EXPECT_EQ(Sim.Zeilen(), (QStringList{"%TZ100.5E", "%TX500Y400E"}));
    EXPECT_FALSE(AnFesterPos);
    // Without a project there is no zero point to go to.
    auto alt = AktPrj;
    AktPrj.reset();
    EXPECT_FALSE(NullpunktAnfahren());
    AktPrj = alt;
}

TEST_F(SeqTest, HomingIsRefusedInTheMagazineAndWithoutConnection)
{
    Sim.Eingang('3', 1);
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(3) == 1; }, 1000));
    EXPECT_FALSE(ReferenzfahrtStarten(4));
    ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen[0].Text,
              "Maschine steht vermutlich im Magazin.\nZuerst im Handbetrieb herausfahren !");
    EXPECT_TRUE(Sim.Zeilen().isEmpty());
    // Out of the magazine it homes and the station list is shown again.
    Sim.Eingang('3', 0);
    ASSERT_TRUE(WartenBis([] { return MaschEing->Input(3) == 0; }, 1000));
    int gezeigt = 0;
    WwPanels.WkzMagazinAnzeigen = [&] { ++gezeigt; };
    EXPECT_TRUE(ReferenzfahrtStarten(4));
    EXPECT_EQ(Sim.Zeilen(), (QStringList{"%RZ", "%RY", "%RX"}));
    EXPECT_TRUE(AnFesterPos);
    EXPECT_EQ(gezeigt, 1);

    VerbindungStatus(false);
    Sim.ProtokollLeeren();
    EXPECT_FALSE(ReferenzfahrtStarten(4));
    EXPECT_TRUE(Sim.Zeilen().isEmpty());
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
}

TEST_F(SeqTest, ToolMeasuringGoesThroughTheMeasuringApproach)
{
    Treiber->Vorschub(5000, 5000);
    EXPECT_TRUE(Treiber->WkzKorrektur());
    const QStringList z = Sim.Zeilen();
    ASSERT_GE(z.size(), 4);
    EXPECT_EQ(z.mid(0, 3), (QStringList{"%TZ100.5E", "%TX500Y30E", "%TX450E"}));
    EXPECT_TRUE(z.last().startsWith("%K"));
}

// A refused move ends the sequence there: nothing is sent after it, and the
// machine is not taken to be at the fixed position.
TEST_F(SeqTest, RefusedMoveEndsThePositioning)
{
    struct Fall
    {
        const char *Name;
        bool (*Sequenz)();
        const char *Refused;
        QStringList Zeilen;
    };
    const Fall faelle[] = {
        {"safe height", WkzWechselPosAnfahren, "%TZ", {"%TZ100.5E"}},
        {"tool change", WkzWechselPosAnfahren, "%TX300", {"%TZ100.5E", "%TX300Y20E"}},
        {"measuring", WkzKorPosAnfahren, "%TX500", {"%TZ100.5E", "%TX500Y30E"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        Dorthin(100000, 100000);
        AnFesterPos = true;
        Sim.FehlerBei(f.Refused, "!9", 1);
        EXPECT_FALSE(f.Sequenz());
        Angekommen();
        EXPECT_EQ(Sim.Zeilen(), f.Zeilen);
        EXPECT_FALSE(AnFesterPos);
        Sim.FehlerBei("", "");
    }
}

} // namespace
