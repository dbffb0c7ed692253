// The move list sent to the driver: conversion to machine coordinates, laser
// lines, the early-start guard and the end of the list.

#include "DrvTestHilfe.h"

#include "machine/ClassFrsCode.h"
#include "machine/MaschUI.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"

namespace {

constexpr int32_t M = KeinWert;

class FrsCodeTest : public DrvTest
{
protected:
    void SetUp() override
    {
        DrvTest::SetUp();
        AktMasch->VerfahrWegMax = {600000, 400000, 80000};
        AktMasch->RefPosEcke = {0, 0, 0};
        AntworteImmer();
        AktPrj = std::make_shared<ClassPrj>();
        FrsNutzen = std::make_shared<ClassNutzen>();
    }

    // A copy at (xp, yp) turned by dreh, the material at (mx, my).
    static void Platz(int32_t dreh, int32_t xp, int32_t yp, std::array<int32_t, 4> ox, std::array<int32_t, 4> oy,
                      int32_t mx, int32_t my)
    {
        FrsNutzen->Dreh = dreh;
        FrsNutzen->XP = xp;
        FrsNutzen->YP = yp;
        DrehOffsetX = ox;
        DrehOffsetY = oy;
        AktPrj->MatPos = {mx, my};
    }

    ClassFrsCode Liste;
};

TEST_F(FrsCodeTest, ListIsSentEntryByEntryUntilItsEnd)
{
    EXPECT_EQ(Liste.LastFrsDat(), -1);
    EXPECT_EQ(Liste.DrvPos(), 0);
    EXPECT_EQ(Liste.LetztPos.Code, -1);
    Liste.SetPos(1000, 0, M, 1);
    Liste.SetPos(M, M, 500, 0);
    Liste.SetPos(2000, 0, M, 0);
    EXPECT_EQ(Liste.LastFrsDat(), 2);
    EXPECT_EQ(Liste.LetztPos.X, 2000);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Liste.DrvPos(), 1) << i;
    EXPECT_EQ(Liste.PosIdx, 3);
    EXPECT_EQ(Liste.DrvPos(), 0);
    EXPECT_EQ(Liste.PosIdx, 3);
    EXPECT_EQ(Zeilen().size(), 3);
    // Rewound, the same list goes out again for the next copy.
    Liste.PosIdx = 0;
    EXPECT_EQ(Liste.DrvPos(), 1);
    Liste.Init();
    EXPECT_EQ(Liste.PosIdx, 0);
    EXPECT_EQ(Liste.LastFrsDat(), -1);
}

TEST_F(FrsCodeTest, ProjectToMachineCoordinates)
{
    struct Fall
    {
        int32_t Dreh;
        int32_t X, Y;
    };
    // X = 1000, Y = 2000 rotated, then offset by rotation, copy and material.
    const Fall faelle[] = {
        {0, 1000 + 100 + 5000 + 20000, 2000 + 200 + 7000 + 30000},
        {1, -2000 + 100000 + 5000 + 20000, 1000 + 300 + 7000 + 30000},
        {2, -1000 + 101 + 5000 + 20000, -2000 + 201 + 7000 + 30000},
        {3, 2000 + 102 + 5000 + 20000, -1000 + 202 + 7000 + 30000},
    };
    for (const Fall &f : faelle) {
        Platz(f.Dreh, 5000, 7000, {100, 100000, 101, 102}, {200, 300, 201, 202}, 20000, 30000);
        PosGCodeStruct e{1000, 2000, 3000, 1};
        ASSERT_TRUE(Liste.PosPrjToMasch(e)) << f.Dreh;
        EXPECT_EQ(e.X, f.X) << f.Dreh;
        EXPECT_EQ(e.Y, f.Y) << f.Dreh;
        EXPECT_EQ(e.Z, 3000);
        EXPECT_EQ(e.Code, 1);
    }
    // No copy: no place on the machine.
    FrsNutzen.reset();
    PosGCodeStruct e{1000, 2000, 3000, 1};
    EXPECT_FALSE(Liste.PosPrjToMasch(e));
    EXPECT_EQ(e.X, 1000);
}

TEST_F(FrsCodeTest, SentEntriesCarryMachineCoordinatesAndMotorOffset)
{
    FrsWkz = std::make_shared<ClassWkz>(1);
    FrsWkz->CMot = std::make_shared<ClassMotor>(2);
    FrsWkz->CMot->Offset = {-300, 400};
    Platz(1, 5000, 0, {0, 100000, 0, 0}, {0, 0, 0, 0}, 20000, 0);
    Liste.SetPos(1000, 2000, M, 1);
    EXPECT_EQ(Liste.DrvPos(), 1);
    EXPECT_EQ(PosGesendet[0], 123000 - 300);
    EXPECT_EQ(PosGesendet[1], 1000 + 400);
}

TEST_F(FrsCodeTest, DepthBecomesMachineZ)
{
    ZKorrektur = -250;
    Liste.SetPos(M, M, 3000, 0);
    EXPECT_EQ(Liste.DrvPos(), 1);
    EXPECT_EQ(PosGesendet[2], 2750);
    // Z homed at the top: Z counts down from the travel.
    AktMasch->RefPosEcke[2] = 1;
    Liste.PosIdx = 0;
    EXPECT_EQ(Liste.DrvPos(), 1);
    EXPECT_EQ(PosGesendet[2], 80000 + 250 - 3000);
}

TEST_F(FrsCodeTest, LaserLinesGoStraightToTheLine)
{
    Liste.SetPos(M, M, M, 3);
    Liste.SetPos(M, M, M, 2);
    EXPECT_EQ(Liste.DrvPos(), 1);
    EXPECT_EQ(OffeneAntworten, 1);
    EXPECT_EQ(Liste.DrvPos(), 1);
    EXPECT_EQ(OffeneAntworten, 2);
    EXPECT_EQ(Zeilen(), (QStringList{">E\r", ">A\r"}));
    // A closed line refuses them.
    Liste.PosIdx = 0;
    Link->Schliessen();
    EXPECT_EQ(Liste.DrvPos(), -1);
    EXPECT_EQ(Liste.PosIdx, 1);
}

TEST_F(FrsCodeTest, LaserLinesLeaveTheDriverInStep)
{
    MaschUI.IndexButMenu = [] { return 5; };
    Liste.SetPos(M, M, M, 3);
    Liste.SetPos(1000, 0, M, 0);
    Liste.SetPos(M, M, M, 2);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(Liste.DrvPos(), 1);
    EXPECT_TRUE(WartenBis([] { return OffeneAntworten == 0; }, 1000));
    // A command after the job waits for its own reply, refused here.
    Link->BeimSchreiben = [this](const QByteArray &d) {
        if (d.endsWith('\r'))
            Link->Einspeisen("!9\r\n");
    };
    EXPECT_FALSE(Treiber->Kuehlung(1));
    AntworteImmer();
    EXPECT_TRUE(Treiber->Kuehlung(0));
}

TEST_F(FrsCodeTest, AWaitedCommandDoesNotTakeAnOutstandingLaserReply)
{
    Link->BeimSchreiben = nullptr; // the laser line stays unanswered for now
    Liste.SetPos(M, M, M, 3);
    ASSERT_EQ(Liste.DrvPos(), 1);
    // The laser's late acknowledgement comes first, then the refusal of the
    // command: the command must see its own refusal.
    Link->BeimSchreiben = [this](const QByteArray &d) {
        if (d.endsWith('\r'))
            Link->Einspeisen("&\r\n!9\r\n");
    };
    EXPECT_FALSE(Treiber->Kuehlung(1));
}

TEST_F(FrsCodeTest, EarlyStartGuard)
{
    Verbunden = true;
    AnFesterPos = true;
    Liste.SetPos(M, M, 3000, 1); // rapid with a Z: refused
    Liste.SetPos(M, M, 3000, 0); // feed: never refused
    Liste.SetPos(M, M, 0, 1);    // rapid to machine Z 0
    Liste.SetPos(10000, 0, M, 1); // rapid in the plane only
    EXPECT_EQ(Liste.DrvPos(), -1);
    EXPECT_EQ(Liste.PosIdx, 1);
    EXPECT_FALSE(Verbunden);
    ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen[0].Text, "UUUps ! Zu früh gestartet !");
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen[0].Titel, "Störung !");
    EXPECT_TRUE(Zeilen().filter("%").isEmpty()) << Zeilen().join("|").toStdString();

    for (int i = 1; i <= 3; ++i) {
        AnFesterPos = true;
        Link->Oeffnen("speicher");
        EXPECT_EQ(Liste.DrvPos(), 1) << i;
    }
}

TEST_F(FrsCodeTest, WithoutPlacementOrDriverNothingIsSent)
{
    AktPrj.reset();
    Liste.SetPos(1000, 0, M, 1);
    EXPECT_EQ(Liste.DrvPos(), -1);
    EXPECT_EQ(Liste.PosIdx, 1);
    EXPECT_TRUE(Zeilen().isEmpty());

    // X without Y would go out unconverted.
    AktPrj = std::make_shared<ClassPrj>();
    Liste.SetPos(1000, M, M, 0);
    EXPECT_EQ(Liste.DrvPos(), -1);
    EXPECT_TRUE(Zeilen().isEmpty());

    Liste.SetPos(M, M, 1000, 0);
    Drv.reset();
    EXPECT_EQ(Liste.DrvPos(), -1);
    EXPECT_EQ(Liste.PosIdx, 3);
}

TEST_F(FrsCodeTest, DebugLines)
{
    Liste.SetPos(1, 2, 3, 0);
    Liste.SetPos(M, M, 4, 1);
    EXPECT_EQ(Liste.DebZeilen(), (QStringList{"FC XY 0 1 2 3", "FC Z  1 4"}));
    for (int i = 0; i < 200; ++i)
        Liste.SetPos(i, i, i, 0);
    EXPECT_EQ(Liste.DebZeilen().size(), 101);
}

} // namespace
