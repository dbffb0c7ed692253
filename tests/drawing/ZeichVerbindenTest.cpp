// Joining two open paths at the crossing of their end segments and closing
// one path (3).

#include "ZeichFixture.h"

#include "support/ScriptDialoge.h"

namespace {

using Punktliste = std::vector<PosStruct>;

// Every test here starts with Verbinden as the active drawing function, set on top of the base
// fixture's fresh state.
class VerbindenTest : public ZeichTest
{
protected:
    void SetUp() override
    {
        ZeichTest::SetUp();
        AktFkt = enFkt::Verbinden;
    }
    // Texts of the messages the scripted dialogs have shown so far, in the order shown; an empty
    // list when none was shown.
    static QStringList Meldungen()
    {
        QStringList texte;
        for (const GezeigteMeldung &m : ScriptDialoge::Aktiv()->Meldungen)
            texte << m.Text;
        return texte;
    }
};

} // namespace

// a ends on the line y=0 and b starts on the line x=20000, so their end segments cross at
// (20000,0). That point replaces both clicked ends, b's vertices are appended, and only a remains,
// keeping its own tool 1.
TEST_F(VerbindenTest, TwoPathsMeetWhereTheirEndSegmentsCross)
{
    auto a = Pfad({{0, 0}, {10000, 0}});
    // b gets tool 2 and milling side 1, both unlike a's, so the asserts show which path's values
    // the joined path keeps.
    auto b = Pfad({{20000, 5000}, {20000, 20000}}, 2);
    b->WkzFrsPos = 1;
    Klick(10000, 0);
    Klick(20000, 5000);
    ASSERT_EQ(AktPrj->ClsPfad, (std::vector<std::shared_ptr<ClassPfad>>{a}));
    EXPECT_EQ(Punkte(*a), (Punktliste{{0, 0}, {20000, 0}, {20000, 20000}}));
    EXPECT_EQ(a->WkzNr(), 1);
    EXPECT_EQ(AktPfad, a);
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_TRUE(Meldungen().isEmpty());
}

// The crossing of a's first segment (y=0) with b's last segment (x=20000) is (20000,0), past a
// sheet 15000 wide. Both paths stay as they were, two paths remain and the project is not marked
// changed.
TEST_F(VerbindenTest, AJointOffTheSheetIsRefused)
{
    AktPrj->GroesseX(15000);
    auto a = Pfad({{0, 0}, {10000, 0}});
    auto b = Pfad({{20000, 20000}, {20000, 5000}});
    // The second end is b's last vertex: b is turned round for the joint, and back.
    Klick(0, 0);
    Klick(20000, 5000);
    EXPECT_EQ(Meldungen(), QStringList{QString::fromUtf8("Pfade können nicht verbunden werden !")});
    EXPECT_EQ(Punkte(*a), (Punktliste{{0, 0}, {10000, 0}}));
    EXPECT_EQ(Punkte(*b), (Punktliste{{20000, 20000}, {20000, 5000}}));
    EXPECT_EQ(AktPrj->LastPfad(), 1);
    EXPECT_FALSE(PrjGeaendert());
}

// The crossing lies at x=20000: a width of 20000 puts it on the border and the paths are joined;
// 19999 puts it one unit outside, and the join is refused with one message.
TEST_F(VerbindenTest, TheJointMayLieOnTheBorder)
{
    struct Fall
    {
        int32_t groesseX;
        bool verbunden;
    } faelle[] = {{20000, true}, {19999, false}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.groesseX);
        // A fresh project for each case; the messages of the previous case are cleared on the next
        // lines.
        SetUp();
        AktFkt = enFkt::Verbinden;
        ScriptDialoge::Aktiv()->Leeren();
        AktPrj->GroesseX(f.groesseX);
        Pfad({{0, 0}, {10000, 0}});
        Pfad({{20000, 5000}, {20000, 20000}});
        Klick(10000, 0);
        Klick(20000, 5000);
        EXPECT_EQ(AktPrj->LastPfad(), f.verbunden ? 0 : 1);
        EXPECT_EQ(Meldungen().size(), f.verbunden ? 0 : 1);
    }
}

// Both end segments are horizontal (y=5000 and y=8000), so there is no crossing. b's clicked
// vertex (5000,8000) is dropped, and a's new last vertex leads straight to b's other vertex
// (1000,8000).
TEST_F(VerbindenTest, ParallelEndsJoinAtTheFirstPathsEnd)
{
    // Joined at a's first vertex: a is turned round, its milling side with it.
    auto a = Pfad({{10000, 5000}, {15000, 5000}});
    a->WkzFrsPos = 1;
    auto b = Pfad({{5000, 8000}, {1000, 8000}});
    Klick(10000, 5000);
    Klick(5000, 8000);
    ASSERT_EQ(AktPrj->ClsPfad, (std::vector<std::shared_ptr<ClassPfad>>{a}));
    EXPECT_EQ(Punkte(*a), (Punktliste{{15000, 5000}, {10000, 5000}, {1000, 8000}}));
    EXPECT_EQ(a->WkzFrsPos, -1);
    (void)b;
}

// Each path is closed by clicking its last end, then its first. In the second case the first
// segment (y=5000) and the last (x=5000) cross at (5000,5000), which replaces both ends. The other
// cases append a segment back to the first vertex.
TEST_F(VerbindenTest, ClosingAPath)
{
    struct Fall
    {
        const char *name;
        Punktliste pfad;
        Punktliste danach;
    } faelle[] = {
        {"three vertices: a closing segment", {{5000, 5000}, {15000, 5000}, {10000, 12000}},
         {{5000, 5000}, {15000, 5000}, {10000, 12000}, {5000, 5000}}},
        {"four: both ends to the corner", {{6000, 5000}, {15000, 5000}, {15000, 12000}, {5000, 12000}, {5000, 6000}},
         {{5000, 5000}, {15000, 5000}, {15000, 12000}, {5000, 12000}, {5000, 5000}}},
        // Parallel first and last segments: a closing segment, nothing collapses.
        {"parallel ends", {{5000, 5000}, {15000, 5000}, {15000, 12000}, {8000, 12000}},
         {{5000, 5000}, {15000, 5000}, {15000, 12000}, {8000, 12000}, {5000, 5000}}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        AktFkt = enFkt::Verbinden;
        auto p = Pfad(f.pfad);
        Klick(f.pfad.back().X, f.pfad.back().Y);
        Klick(f.pfad.front().X, f.pfad.front().Y);
        EXPECT_EQ(Punkte(*p), f.danach);
        // CVec holds shared pointers, so this compares identity: the closed path ends on a
        // separate vertex object, even where its coordinates equal the first vertex's.
        EXPECT_EQ(p->PfadTyp, 1);
        EXPECT_NE(p->CVec.front(), p->CVec.back());
        EXPECT_TRUE(Meldungen().isEmpty());
    }
}

// Two refusals, each with the same message: a path of only two vertices, and a double click on a
// single end of a three-vertex path. Neither path changes (lang still has vertices 0 to 2), and
// the project stays unchanged.
TEST_F(VerbindenTest, ClosingIsRefusedWithAMessage)
{
    auto kurz = Pfad({{5000, 5000}, {15000, 5000}});
    Klick(5000, 5000);
    Klick(15000, 5000);
    // A double click on one end: the view still reports the first end.
    auto lang = Pfad({{5000, 10000}, {15000, 10000}, {15000, 15000}});
    Klick(5000, 10000);
    Druecken(5000, 10000);
    Loslassen(5000, 10000);
    const QString text = "Pfad kann nicht geschlossen werden !";
    EXPECT_EQ(Meldungen(), (QStringList{text, text}));
    EXPECT_EQ(Punkte(*kurz), (Punktliste{{5000, 5000}, {15000, 5000}}));
    EXPECT_EQ(lang->LastVec(), 2);
    EXPECT_FALSE(PrjGeaendert());
}

// Hovering at (10000,5500) picks a's end at distance 500. The end of the other group's path is
// just as near, and the tool-0 path's end is about 707 away. The closed path and the single point
// are near but not open ends.
TEST_F(VerbindenTest, OnlyOpenEndsOfTheGroupAreOffered)
{
    auto a = Pfad({{5000, 5000}, {10000, 5000}});
    Pfad({{9000, 9000}, {14000, 9000}, {14000, 14000}, {9000, 9000}}); // closed
    Pfad({{11000, 6000}});                                             // a point
    auto fremd = Gruppe();
    Pfad({{10000, 6000}, {10000, 7000}}, 1, fremd->GrpNr);
    Pfad({{10500, 5000}, {10500, 3000}}, 0); // tool 0
    Bewegen(10000, 5500);
    EXPECT_EQ(zeich.CPfad, a);
    EXPECT_EQ(zeich.VecNr, 1);
    // With the first end picked, the other end of the same path is offered.
    Klick(10000, 5000);
    Bewegen(10000, 5500);
    EXPECT_EQ(zeich.CPfad, a);
    EXPECT_EQ(zeich.VecNr, 0);
}
