// Deleting vertices (6) and paths (7) of the current group with a click.

#include "ZeichFixture.h"

#include "model/project/ClassWkzBereich.h"

TEST_F(ZeichTest, VerticesAreDeletedDownToTheSmallestPath)
{
    // One case holds a label, the starting path, the click point and the vertices expected
    // afterwards.
    struct Fall
    {
        const char *name;
        std::vector<PosStruct> pfad;
        PosStruct klick;
        std::vector<PosStruct> danach;
    } faelle[] = {
        {"open, a middle vertex", {{5000, 5000}, {10000, 9000}, {15000, 5000}}, {10000, 9000},
         {{5000, 5000}, {15000, 5000}}},
        {"open at one segment", {{5000, 5000}, {15000, 5000}}, {15000, 5000}, {{5000, 5000}, {15000, 5000}}},
        // A, B, C, D, A without A: B, C, D, B.
        {"closed, the first vertex",
         {{5000, 5000}, {15000, 5000}, {15000, 12000}, {5000, 12000}, {5000, 5000}},
         {5000, 5000},
         {{15000, 5000}, {15000, 12000}, {5000, 12000}, {15000, 5000}}},
        {"a closed triangle", {{5000, 5000}, {15000, 5000}, {10000, 12000}, {5000, 5000}}, {10000, 12000},
         {{5000, 5000}, {15000, 5000}, {10000, 12000}, {5000, 5000}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        // SetUp runs again for each case, so that every case starts with its path alone in a new
        // project.
        SetUp();
        auto p = Pfad(f.pfad);
        // A vertex is deleted only when the count changes. The one-segment path keeps both points
        // and the triangle keeps all four, so neither shrinks below its smallest form.
        const bool geloescht = f.pfad.size() != f.danach.size();
        AktFkt = enFkt::LoescheEndpunkt;
        Bewegen(f.klick.X, f.klick.Y);
        // A preview is drawn on hover only where a deletion will follow.
        EXPECT_EQ(Schwarz(Overlay()) > 0, geloescht);
        Druecken(f.klick.X, f.klick.Y);
        Loslassen(f.klick.X, f.klick.Y);
        EXPECT_EQ(Punkte(*p), f.danach);
        EXPECT_EQ(PrjGeaendert(), geloescht);
        // A path whose first and last vertices match stays closed (PfadTyp 1). In the third case
        // this holds because the closing vertex moves to B along with the first.
        EXPECT_EQ(p->PfadTyp, f.pfad.front() == f.pfad.back() ? 1 : 0);
        // The flag is reset here so that the next case's check starts clean.
        PrjGeaendert(false);
    }
}

TEST_F(ZeichTest, ADoubleClickDeletesOneVertex)
{
    auto p = Pfad({{5000, 5000}, {10000, 9000}, {15000, 5000}, {20000, 9000}});
    AktFkt = enFkt::LoescheEndpunkt;
    // The click plus a second press and release at the same point form a double click. Still, only
    // one vertex goes: four points become three, so LastVec is 2.
    Klick(10000, 9000);
    Druecken(10000, 9000);
    Loslassen(10000, 9000);
    EXPECT_EQ(p->LastVec(), 2);
}

TEST_F(ZeichTest, PointPathsAreDeletedAsPathsOnly)
{
    auto punkt = Pfad({{10000, 10000}});
    auto linie = Pfad({{20000, 10000}, {25000, 10000}, {30000, 10000}});
    AktFkt = enFkt::LoescheEndpunkt;
    // The point is not found; the nearest vertex of the line is.
    Klick(10000, 10000);
    // The one-vertex path is passed over, and the line's first vertex at (20000, 10000), the
    // nearest, is removed.
    EXPECT_EQ(Punkte(*linie), (std::vector<PosStruct>{{25000, 10000}, {30000, 10000}}));
    EXPECT_EQ(AktPrj->LastPfad(), 1);
    AktFkt = enFkt::LoeschePfad;
    // In path mode the point path is found and removed, and the line is renumbered to 0.
    Klick(10000, 10000);
    ASSERT_EQ(AktPrj->LastPfad(), 0);
    EXPECT_EQ(AktPrj->ClsPfad[0], linie);
    EXPECT_EQ(linie->PfadNr, 0);
}

TEST_F(ZeichTest, DeletingAPathKeepsItsGroupWhileOthersRemain)
{
    auto a = Pfad({{5000, 5000}, {10000, 5000}});
    auto b = Pfad({{5000, 10000}, {10000, 10000}});
    auto c = Pfad({{5000, 15000}, {10000, 15000}});
    AktPrj->WkzBereichErmitteln();
    // The range's first index lies beyond the list once two paths are gone.
    AktPrj->CAktWB->Von = 2;
    AktFkt = enFkt::LoeschePfad;
    Klick(5000, 15000);
    EXPECT_EQ(AktPrj->ClsPfad, (std::vector<std::shared_ptr<ClassPfad>>{a, b}));
    // After the last path is deleted, the path before it becomes current.
    EXPECT_EQ(AktPfad, b);
    AktPrj->CAktWB->Von = 2;
    Klick(5000, 10000);
    EXPECT_EQ(AktPrj->ClsPfad, (std::vector<std::shared_ptr<ClassPfad>>{a}));
    EXPECT_EQ(AktPfad, a);
    // Every deletion here stays within the single group, so that group is kept.
    EXPECT_EQ(AktPrj->LastGrp(), 0);
}

TEST_F(ZeichTest, TheLastPathOfAGroupTakesTheGroupWithIt)
{
    auto zweite = Gruppe();
    auto a = Pfad({{5000, 5000}, {10000, 5000}});
    auto b = Pfad({{20000, 5000}, {25000, 5000}}, 1, zweite->GrpNr);
    AktGrp = zweite;
    AktFkt = enFkt::LoeschePfad;
    // Removing b empties the second group. The group then goes too, and the first group and its
    // path become current.
    Klick(20000, 5000);
    EXPECT_EQ(AktPrj->LastGrp(), 0);
    EXPECT_EQ(AktPrj->ClsPfad, (std::vector<std::shared_ptr<ClassPfad>>{a}));
    EXPECT_EQ(AktGrp, AktPrj->ClsGrp[0]);
    EXPECT_EQ(AktPfad, a);
    EXPECT_TRUE(PrjGeaendert());
    (void)b;
}

TEST_F(ZeichTest, TheOnlyPathOfTheLastGroupStays)
{
    auto a = Pfad({{5000, 5000}, {10000, 5000}});
    AktFkt = enFkt::LoeschePfad;
    // This is the only path of the only group, so it is kept and the project stays unmodified.
    Klick(5000, 5000);
    EXPECT_EQ(AktPrj->ClsPfad, (std::vector<std::shared_ptr<ClassPfad>>{a}));
    EXPECT_EQ(AktPrj->LastGrp(), 0);
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(ZeichTest, AGeneratorPathIsNeverDeleted)
{
    auto hals = Gruppe(3);
    AktGrp = hals;
    Pfad({{5000, 5000}, {10000, 5000}, {15000, 9000}}, 1, hals->GrpNr, 3);
    Pfad({{5000, 15000}, {10000, 15000}}, 1, hals->GrpNr, 3);
    // The same checks run in both delete modes. The hover leaves zeich.PfadNr at 0 and draws
    // nothing, and both paths of the type-3 group survive unchanged.
    for (const int64_t fkt : {enFkt::LoescheEndpunkt, enFkt::LoeschePfad}) {
        SCOPED_TRACE(fkt);
        AktFkt = fkt;
        Bewegen(10000, 5000);
        EXPECT_EQ(zeich.PfadNr, 0);
        EXPECT_EQ(Schwarz(Overlay()), 0);
        Druecken(10000, 5000);
        Loslassen(10000, 5000);
        EXPECT_EQ(AktPrj->LastPfad(), 1);
        EXPECT_EQ(AktPrj->ClsPfad[0]->LastVec(), 2);
        EXPECT_FALSE(PrjGeaendert());
    }
}
