// The positions and spindle pages against the controller simulator over a
// real pseudo-terminal: approaching stored positions after a yes, the motor
// lines of the laser, the test speed, the inverted spindle input, the laser
// icon's lines and the start-jumper check. Every wait is a bounded poll.

#include "panels/machine/Container_MaschFrsMot.h"
#include "panels/machine/Container_MaschPosit.h"
#include "panels/machine/Container_Maschine.h"

#include "app/Pfade.h"
#include "common/ClassSlider.h"
#include "common/ClassStdButton.h"
#include "common/Zahl.h"
#include "machine/ClassCncNorlu.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "support/ControllerSimulator.h"
#include "support/PrintTo.h"
#include "support/Pumpen.h"
#include "support/ScriptDialoge.h"
#include "support/TestMaschine.h"

#include <QApplication>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Both timing options are set to 300 ms, well under the 2000 to 3000 ms bounds that the tests here
// poll with.
ControllerSimulator::Optionen SimOptionen()
{
    ControllerSimulator::Optionen o;
    o.KeepAliveMs = 300;
    o.MaxFahrtMs = 300;
    return o;
}

class MaschSeitenSim : public ::testing::Test
{
protected:
    // The simulator is built in the constructor with these options, before SetUp runs; members are
    // destroyed in reverse order, so the panel goes before the simulator and the temporary
    // directory goes last.
    MaschSeitenSim() : Sim(SimOptionen()) {}

    // Order matters: the panel is registered as ContMaschine before its hooks are installed and it
    // is opened, and the simulator has to be running before ComName takes its pseudo-terminal path
    // for the driver's connection.
    void SetUp() override
    {
        SequenzenAnmelden();
        PfadDat = Tmp.path() + "/";
        PfadEltern = Tmp.path() + "/";
        AktMasch = TestMaschine();
        AktMasch->DrvNr = 1;
        MaschEing = std::make_shared<ClassEing>();
        Panel = std::make_unique<Container_Maschine>();
        ContMaschine = Panel.get();
        Panel->HakenInstallieren();
        Panel->Event_Opening();
        Panel->SpracheEinstellen();
        // A fatal failure in SetUp makes gtest skip the test body, so the bodies can use both page
        // pointers without checking them.
        ASSERT_TRUE(ContMaschPosit && ContMaschFrsMot);
        ContMaschFrsMot->SpracheEinstellen();
        // Index 0 is the spindle choice that the laser test returns to with $T0.
        ContMaschFrsMot->SetIndexButMotorTyp(0);
        ASSERT_TRUE(Sim.Starten());
        AktMasch->ComName = Sim.PtyPfad();
        Drv = std::make_shared<ClassCncNorlu>();
        TreiberVerbinden();
        ASSERT_TRUE(Verbunden);
        // This clears the connection's own lines, so every test starts with an empty log.
        Sim.ProtokollLeeren();
    }

    // The driver and the panel are released before the simulator stops, so the pseudo-terminal
    // outlives everything that writes to it.
    void TearDown() override
    {
        Drv.reset();
        Panel.reset();
        Sim.Stoppen();
    }

    // These are the lines beginning with %, which the tests count as moves (%TZ, %RZ).
    QStringList Fahrten() const { return Sim.Zeilen().filter(QRegularExpression("^%")); }
    // The queues of the active script dialogs answer the questions in order, one answer for each
    // question a handler asks.
    ScriptDialoge &Dialoge() { return *ScriptDialoge::Aktiv(); }

    QTemporaryDir Tmp;
    ControllerSimulator Sim;
    std::unique_ptr<Container_Maschine> Panel;
};

TEST_F(MaschSeitenSim, StoredPositionsAreApproachedAfterYesAndNothingMovesAfterNo)
{
    AktMasch->WkzWechselPos = {100000, 50000};
    AktMasch->ParkPos = {20000, 300000};
    AktMasch->WkzKorPos = {400000, 10000, 30000};
    struct Fall
    {
        int32_t paar;
        int32_t x, y;
    };
    // For the correction position only the first two of its three stored values are expected.
    const Fall faelle[] = {{PaarWkzWechPos, 100000, 50000}, {PaarParkPos, 20000, 300000}, {PaarKorPosXY, 400000, 10000}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.paar);
        // Z below its safe height, so that the approach lifts it first.
        ASSERT_TRUE(Drv->Pos(KeinWert, KeinWert, 30000, 1, false));
        ASSERT_TRUE(Pumpen([&] { return Sim.Position()[2] == 30000; }, 3000));
        Sim.ProtokollLeeren();
        // The answer is queued before the click because the question is asked inside the handler.
        Dialoge().MeldungAntworten.enqueue(false);
        ContMaschPosit->Teach_MouseUp(f.paar, 1);
        // This is checked as soon as the handler returns, with no poll; for the Yes below, both
        // move lines are also already in the log at that point.
        EXPECT_TRUE(Fahrten().isEmpty());
        Dialoge().MeldungAntworten.enqueue(true);
        ContMaschPosit->Teach_MouseUp(f.paar, 1);
        // Z to the safe height first, then X and Y.
        const QStringList z = Fahrten();
        ASSERT_EQ(z.size(), 2) << z.join(" ").toStdString();
        EXPECT_TRUE(z[0].startsWith("%TZ") && !z[0].contains("X") && !z[0].contains("Y")) << z[0].toStdString();
        EXPECT_FALSE(z[1].contains("Z")) << z[1].toStdString();
        // The travel itself takes time in the simulator, so the end position is polled.
        EXPECT_TRUE(Pumpen([&] { return Sim.Position()[0] == f.x && Sim.Position()[1] == f.y; }, 3000));
    }
}

// The stored Z 35000 has to appear in the single move as Z35, and no X or Y is sent.
TEST_F(MaschSeitenSim, TheSensorZApproachMovesOnlyZWithoutASafeHeightMove)
{
    AktMasch->WkzKorPos[2] = 35000;
    Dialoge().MeldungAntworten.enqueue(true);
    ContMaschPosit->Teach_MouseUp(PaarKorPosZ, 1);
    const QStringList f = Fahrten();
    ASSERT_EQ(f.size(), 1) << f.join(" ").toStdString();
    EXPECT_TRUE(f[0].contains("Z35")) << f[0].toStdString();
    EXPECT_FALSE(f[0].contains("X") || f[0].contains("Y")) << f[0].toStdString();
    EXPECT_TRUE(Pumpen([&] { return Sim.Position()[2] == 35000; }, 3000));
}

TEST_F(MaschSeitenSim, ChoosingTheLaserSendsItsMotorLinesOnce)
{
    ContMaschFrsMot->CButMotorTyp_MouseUp(2);
    const QStringList z = Sim.Zeilen();
    // indexOf gives -1 when no $T1 line was sent; the next assertion makes sure four lines follow
    // it before they are indexed.
    const int32_t t = int32_t(z.indexOf("$T1"));
    ASSERT_GE(t, 0) << z.join(" ").toStdString();
    ASSERT_GT(z.size(), t + 4);
    EXPECT_TRUE(z[t + 1].startsWith("$H"));
    EXPECT_TRUE(z[t + 2].startsWith("$M") && z[t + 2].endsWith(",100"));
    EXPECT_TRUE(z[t + 3].startsWith("$F"));
    EXPECT_EQ(z[t + 4], "$?");
    Sim.ProtokollLeeren();
    // Choosing the same type a second time sends no $T line at all.
    ContMaschFrsMot->CButMotorTyp_MouseUp(2);
    EXPECT_TRUE(Sim.Zeilen().filter("$T").isEmpty());
    // The connection set-up sent the spindle: choosing the spindle after it sends it again.
    ContMaschFrsMot->CButMotorTyp_MouseUp(0);
    EXPECT_TRUE(Sim.Zeilen().contains("$T0"));
}

TEST_F(MaschSeitenSim, TheTestSendsTheSlidersPercentage)
{
    // The menu index is forced to 5 by replacing the hook; the test output below depends on it.
    MaschUI.IndexButMenu = [] { return 5; };
    AktMasch->CMotFrs->DrehzMaxUpm = 24000;
    AktMasch->CMotFrs->DrehzMinUpm = 0;
    ContMaschFrsMot->SetIndexButMotorTyp(0);
    ContMaschFrsMot->SlideAusgDrehz->SetValue(37);
    ContMaschFrsMot->CButFrsMotAusg_MouseUp(1);
    // WarteAufZeile polls for up to 2000 ms, because the line arrives after the handler returns.
    EXPECT_TRUE(Sim.WarteAufZeile(">P37", 2000));
    ContMaschFrsMot->CButFrsMotAusg_MouseUp(0);
    EXPECT_TRUE(Sim.WarteAufZeile(">P0", 2000));
}

TEST_F(MaschSeitenSim, TheInvertedSpindleInputUploadsWithF)
{
    Dialoge().MenuAntworten.enqueue(1);
    ContMaschFrsMot->ListEing_Klick(0, 2);
    EXPECT_EQ(AktMasch->FktFrsMotIstEinSchalter, 1);
    const QStringList i = Sim.Zeilen().filter(QRegularExpression("^\\$I"));
    ASSERT_EQ(i.size(), 1) << Sim.Zeilen().join(" ").toStdString();
    EXPECT_TRUE(i[0].contains("F")) << i[0].toStdString();
}

TEST_F(MaschSeitenSim, LaserLinesKeepTheAcknowledgementsMatchedAndFocusLossEndsTheFiring)
{
    MaschUI.IndexButMenu = [] { return 5; };
    ContMaschFrsMot->SetIndexButMotorTyp(2);
    ContMaschFrsMot->CButFrsMotAusg_MouseUp(1);
    ASSERT_TRUE(ContMaschFrsMot->CIcoLaser_MouseDown());
    ContMaschFrsMot->CIcoLaser_MouseUp();
    // Until every counted line has its acknowledgement, OffeneAntworten stays above 0; the speed
    // command is sent only after that.
    EXPECT_TRUE(Sim.WarteAufZeile(">A", 2000));
    // The counted lines took their acknowledgements: a waiting command gets its own.
    EXPECT_TRUE(Pumpen([] { return OffeneAntworten == 0; }, 2000));
    EXPECT_TRUE(Drv->Drehzahl(20, -1));

    // Another window takes the focus while the icon is held.
    QWidget anderes;
    anderes.show();
    ASSERT_TRUE(ContMaschFrsMot->CIcoLaser_MouseDown());
    // The log is cleared here, so the second >A is a new line sent because of the focus loss, not
    // the earlier one.
    Sim.ProtokollLeeren();
    anderes.activateWindow();
    QApplication::setActiveWindow(&anderes);
    EXPECT_TRUE(Pumpen([] { return !ContMaschFrsMot->LaserAn(); }, 2000));
    EXPECT_TRUE(Sim.WarteAufZeile(">A", 2000));
}

TEST_F(MaschSeitenSim, TheJumperCheckFollowsTheExternalStartInput)
{
    AktMasch->StartFrsMit = 2;
    Sim.Eingang('E', 1);
    // The colour values are compared as written: one while input E is 1 and FarbeGewaehlt after it
    // returns to 0.
    ASSERT_TRUE(Pumpen([] { return ContMaschFrsMot->ButStartFrsMit[2]->BackgroundColor() == 0xFF8040u; }, 3000));
    Sim.Eingang('E', 0);
    EXPECT_TRUE(Pumpen([] { return ContMaschFrsMot->ButStartFrsMit[2]->BackgroundColor() == FarbeGewaehlt; }, 3000));
}

} // namespace
