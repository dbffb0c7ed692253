// Drawing paths of straight segments (2): clicks, Ctrl snapping, continuing,
// joining and closing at open ends, Shift, Escape.

#include "ZeichFixture.h"

namespace {

using Punktliste = std::vector<PosStruct>;

class LinieTest : public ZeichTest
{
protected:
    void SetUp() override
    {
        ZeichTest::SetUp();
        AktFkt = enFkt::ZeichneLinie;
    }
    void CtrlKlick(int32_t x, int32_t y)
    {
        TasteSetzen(TasteCtrl, true);
        Klick(x, y);
        TasteSetzen(TasteCtrl, false);
    }
};

} // namespace

TEST_F(LinieTest, ClicksInFreeSpaceMakeANewPathOfTheCurrentTool)
{
    auto alt = Pfad({{30000, 20000}, {35000, 20000}}, 2);
    AktPfad = alt;
    auto grp = Gruppe();
    AktGrp = grp;
    Klick(5000, 5000);
    // The first click only starts the line.
    EXPECT_EQ(AktPrj->LastPfad(), 0);
    EXPECT_FALSE(PrjGeaendert());
    Klick(10000, 5000);
    Klick(10000, 9000);
    ASSERT_EQ(AktPrj->LastPfad(), 1);
    const auto p = AktPrj->ClsPfad[1];
    EXPECT_EQ(Punkte(*p), (Punktliste{{5000, 5000}, {10000, 5000}, {10000, 9000}}));
    EXPECT_EQ(p->WkzNr(), 2);
    EXPECT_EQ(p->GrpNr, grp->GrpNr);
    EXPECT_EQ(AktPfad, p);
    EXPECT_EQ(p->PfadNr, 1);
    EXPECT_TRUE(PrjGeaendert());
    // The rubber band runs from the last point to the mouse.
    Bewegen(20000, 9000);
    EXPECT_EQ(Overlay().pixel(Pix(15000, 9000)), qRgb(0, 0, 0));
}

TEST_F(LinieTest, ADoubleClickMakesAPoint)
{
    Klick(5000, 5000);
    Klick(5000, 5000);
    ASSERT_EQ(AktPrj->LastPfad(), 0);
    EXPECT_EQ(AktPrj->ClsPfad[0]->PfadTyp, 2);
    EXPECT_EQ(Punkte(*AktPrj->ClsPfad[0]), (Punktliste{{5000, 5000}}));
}

TEST_F(LinieTest, ShiftMakesTheSegmentStraight)
{
    TasteSetzen(TasteShift, true);
    Klick(10000, 10000);
    Klick(14000, 11000); // wider than high: horizontal
    Klick(17000, 13000); // a tie: vertical
    TasteSetzen(TasteShift, false);
    ASSERT_EQ(AktPrj->LastPfad(), 0);
    EXPECT_EQ(Punkte(*AktPrj->ClsPfad[0]), (Punktliste{{10000, 10000}, {14000, 10000}, {14000, 13000}}));
}

TEST_F(LinieTest, CtrlSnapsToGuideLinesBeforeVertices)
{
    Pfad({{20000, 5000}, {20000, 10000}, {30000, 10000}});
    AktPrj->HilfLin[1][0] = 10000; // vertical at X 10 mm
    AktPrj->HilfLin[0][0] = 5000;  // horizontal at Y 5 mm
    // 0.5 mm off both lines, snap radius 0.6 mm: both coordinates snap.
    CtrlKlick(10500, 5500);
    // Far from any line: the nearest vertex, however far. A middle vertex is
    // a free point: the new path gets it, the other path stays as it was.
    CtrlKlick(18000, 12000);
    ASSERT_EQ(AktPrj->LastPfad(), 1);
    EXPECT_EQ(Punkte(*AktPrj->ClsPfad[1]), (Punktliste{{10000, 5000}, {20000, 10000}}));
    EXPECT_EQ(AktPrj->ClsPfad[0]->LastVec(), 2);
}

TEST_F(LinieTest, CtrlAtAnEndContinuesThatPath)
{
    auto p = Pfad({{5000, 5000}, {10000, 5000}});
    CtrlKlick(5000, 5000); // its first vertex
    Klick(5000, 10000);
    Klick(9000, 12000);
    EXPECT_EQ(AktPrj->LastPfad(), 0);
    EXPECT_EQ(Punkte(*p), (Punktliste{{9000, 12000}, {5000, 10000}, {5000, 5000}, {10000, 5000}}));
}

TEST_F(LinieTest, ClosingAtTheFirstVertexWithCtrl)
{
    Klick(5000, 5000);
    Klick(15000, 5000);
    Klick(15000, 12000);
    CtrlKlick(5000, 5000);
    ASSERT_EQ(AktPrj->LastPfad(), 0);
    const auto p = AktPrj->ClsPfad[0];
    EXPECT_EQ(Punkte(*p), (Punktliste{{5000, 5000}, {15000, 5000}, {15000, 12000}, {5000, 5000}}));
    EXPECT_EQ(p->PfadTyp, 1);
    EXPECT_NE(p->CVec.front(), p->CVec.back());
    // The line has ended: the next clicks start a new path.
    Klick(20000, 20000);
    Klick(25000, 20000);
    EXPECT_EQ(AktPrj->LastPfad(), 1);
}

TEST_F(LinieTest, JoiningTwoFirstVertices)
{
    auto a = Pfad({{10000, 5000}, {15000, 5000}});
    auto b = Pfad({{5000, 10000}, {5000, 15000}});
    CtrlKlick(10000, 5000);
    CtrlKlick(5000, 10000);
    // A becomes B reversed followed by A; B leaves the project.
    ASSERT_EQ(AktPrj->ClsPfad, (std::vector<std::shared_ptr<ClassPfad>>{a}));
    EXPECT_EQ(Punkte(*a), (Punktliste{{5000, 15000}, {5000, 10000}, {10000, 5000}, {15000, 5000}}));
    EXPECT_EQ(AktPfad, a);
    // The line has ended.
    Klick(30000, 20000);
    EXPECT_EQ(a->LastVec(), 3);
    (void)b;
}

TEST_F(LinieTest, AClickOnTheStartEndAndAPathEndFromAFreePointChangeNothing)
{
    auto a = Pfad({{10000, 5000}, {15000, 5000}});
    // From a free first point, a path end adds nothing.
    Klick(5000, 15000);
    CtrlKlick(15000, 5000);
    EXPECT_EQ(AktPrj->LastPfad(), 0);
    EXPECT_FALSE(PrjGeaendert());
    // ... and the next free click makes the path from that first point.
    Klick(5000, 20000);
    ASSERT_EQ(AktPrj->LastPfad(), 1);
    EXPECT_EQ(Punkte(*AktPrj->ClsPfad[1]), (Punktliste{{5000, 15000}, {5000, 20000}}));
    // The end the line started from, clicked again.
    Escape();
    CtrlKlick(15000, 5000);
    PrjGeaendert(false);
    CtrlKlick(15000, 5000);
    EXPECT_EQ(Punkte(*a), (Punktliste{{10000, 5000}, {15000, 5000}}));
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(LinieTest, EscapeAndLeavingEndTheLineButKeepItsPath)
{
    Klick(5000, 5000);
    Klick(10000, 5000);
    Escape();
    Klick(20000, 5000);
    Klick(25000, 5000);
    ASSERT_EQ(AktPrj->LastPfad(), 1);
    EXPECT_EQ(AktPrj->ClsPfad[0]->LastVec(), 1);
    Verlassen();
    Klick(30000, 5000);
    Klick(35000, 5000);
    ASSERT_EQ(AktPrj->LastPfad(), 2);
    EXPECT_EQ(AktPrj->ClsPfad[1]->LastVec(), 1);
}
