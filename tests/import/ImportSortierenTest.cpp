/*
 * Tests for ImportSortieren and the helpers it uses after a reader has filled the project.
 * ImportSortieren moves the drawing onto the sheet at the margin and sizes the project. It also
 * thins paths when Einst.IAl is set, gives every path its preferred direction, hands colour tools
 * to marked paths, and refuses a drawing that would leave the number range.
 * TesteAufDoppelteLinien, WkzZusammenfassen, SortPfadStartPos and SortiereReihenfolge are also
 * called directly on hand-built paths.
 */
#include "import/ImportSortieren.h"

#include "ImportFixture.h"
#include "import/ImportErgebnis.h"
#include "model/project/ClassWkzBereich.h"

namespace {

class CleanupTest : public ImportTest
{
};

// Five corners closing on the start, anticlockwise when x1 < x2 and y1 < y2.
Punkte Rechteck(int32_t x1, int32_t y1, int32_t x2, int32_t y2)
{
    return {{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}, {x1, y1}};
}

} // namespace

TEST_F(CleanupTest, TheDrawingIsMovedOntoTheSheetWithTheMargin)
{
    // The extent is X -20000..80000 and Y 5000..45000. Shifting by 25000 in X gives left 5000 and
    // right 105000, a size of 100000 + 2 × 5000 = 110000 by 40000 + 10000 = 50000, and the group
    // centre (55000, 25000).
    Pfad({{-20000, 5000}, {80000, 5000}, {80000, 45000}});
    Pfad({{-20000, 45000}, {0, 20000}});
    ImportErgebnis e;
    ASSERT_TRUE(ImportSortieren(e));
    P().MinMaxErmitteln();
    EXPECT_EQ(P().CDimKontur.Links, 5000);
    EXPECT_EQ(P().CDimKontur.Unten, 5000);
    EXPECT_EQ(P().CDimKontur.Rechts, 105000);
    EXPECT_EQ(P().CDimKontur.Oben, 45000);
    EXPECT_EQ(P().GroesseX(), 110000);
    EXPECT_EQ(P().GroesseY(), 50000);
    EXPECT_EQ(AktGrp->GrpPos, (PosStruct{55000, 25000}));
    EXPECT_EQ(AktPfad, P().ClsPfad.front());
    EXPECT_EQ(P().PerforBreite, Einst.PBr);
    EXPECT_FALSE(P().DatumErstellt.isEmpty());
}

TEST_F(CleanupTest, PathsAreThinnedOnlyWithAResolution)
{
    for (int32_t aufl : {0, 50}) {
        SCOPED_TRACE(aufl);
        SetUp();
        Einst.IAl = aufl;
        Pfad({{0, 0}, {10000, 0}, {10020, 0}, {10040, 0}, {20000, 0}});
        ImportErgebnis e;
        ASSERT_TRUE(ImportSortieren(e));
        // With resolution 50, the nearly collinear vertices at 10020 and 10040 are dropped,
        // leaving three vertices. With 0, all five are kept.
        EXPECT_EQ(Nr(0).LastVec(), aufl == 0 ? 4 : 2);
        TearDown();
    }
}

TEST_F(CleanupTest, EveryPathRunsThePreferredWayOnce)
{
    for (int32_t vri : {0, 1}) {
        SCOPED_TRACE(vri);
        SetUp();
        Einst.VRi = vri;
        Pfad(Rechteck(0, 0, 10000, 10000));                // anticlockwise
        Pfad({{0, 20000}, {0, 30000}, {10000, 30000}, {10000, 20000}, {0, 20000}}); // clockwise
        Pfad({{50000, 50000}, {60000, 50000}, {60000, 60000}});                    // open
        Pfad({{70000, 70000}});
        ImportErgebnis e;
        ASSERT_TRUE(ImportSortieren(e));
        // Both closed paths get the same FrsRichtung whichever way they were drawn: 1 for VRi 0
        // and -1 for VRi 1.
        for (int32_t i = 0; i < 2; ++i)
            EXPECT_EQ(Nr(i).FrsRichtung, vri == 0 ? 1 : -1) << i;
        // The start point, placed afterwards, decides the way of an open path.
        EXPECT_EQ(Ecken(2).front(), (PosStruct{Einst.MRa + 50000, Einst.MRa + 50000}));
        // A path of a single vertex ends up with PfadTyp 2.
        EXPECT_EQ(Nr(3).PfadTyp, 2);
        for (int32_t i = 0; i < 4; ++i) {
            EXPECT_EQ(Nr(i).WkzFrsPos, 0);
            EXPECT_EQ(Nr(i).FrsPos_InnenAussen, 0);
        }
        TearDown();
    }
}

TEST_F(CleanupTest, ColouredPathsGetTheirColoursToolsOthersKeepTheirs)
{
    P().ImportFormat = 2;
    SetFarbWkz(3, 12);
    auto p1 = Pfad({{0, 0}, {1000, 0}}, 3);
    p1->WkzTiefe(777);
    // There is no table entry for colour 4, so tool 0 is given.
    Pfad({{0, 5000}, {1000, 5000}}, 4);                    // no entry: tool 0
    auto p3 = Pfad({{0, 9000}, {1000, 9000}}, -1);         // tool from the reader
    p3->WkzNr(7);
    ImportErgebnis e;
    ASSERT_TRUE(ImportSortieren(e));
    std::map<int32_t, const ClassPfad *> f;
    for (int32_t i = 0; i < Anzahl(); ++i)
        f[Nr(i).ImpFarbNr] = &Nr(i);
    // The colour tool replaces the path's tool and also resets its depth override of 777 to -1.
    EXPECT_EQ(f[3]->WkzNr(), 12);
    EXPECT_EQ(f[3]->mWkzTiefe, -1);
    EXPECT_EQ(f[4]->WkzNr(), 0);
    EXPECT_EQ(f[-1]->WkzNr(), 7);
}

// Without paths the project keeps a size of 100000 by 50000, yet both panel callbacks still run
// once.
TEST_F(CleanupTest, WithoutPathsNothingIsPlacedOrSized)
{
    int nutzen = 0, vorschau = 0;
    PrjPanels.NutzenLoeschen = [&] { ++nutzen; };
    ImportPanels.VorschauZeichnen = [&] { ++vorschau; };
    ImportErgebnis e;
    ASSERT_TRUE(ImportSortieren(e));
    EXPECT_EQ(P().GroesseX(), 100000);
    EXPECT_EQ(P().GroesseY(), 50000);
    EXPECT_EQ(nutzen, 1);
    EXPECT_EQ(vorschau, 1);
}

TEST_F(CleanupTest, ADrawingThatWouldLeaveTheNumberRangeIsRefused)
{
    // Shifting this 4e9-wide drawing onto the margin would overflow 32-bit coordinates, so the
    // import is refused with an error text.
    Pfad({{-2000000000, 0}, {2000000000, 0}});
    ImportErgebnis e;
    EXPECT_FALSE(ImportSortieren(e));
    EXPECT_FALSE(e.Ok);
    EXPECT_FALSE(e.Fehler.isEmpty());
}

TEST_F(CleanupTest, OnlyAnOpenThreeVertexReturnStrokeLosesItsReturn)
{
    struct Fall
    {
        const char *Name;
        Punkte Vorher, Nachher;
        int32_t Typ;
    };
    // The stroke must be open, have exactly three vertices and end exactly on its start. Ending
    // one unit off, being closed, or having four vertices leaves it unchanged.
    const Fall faelle[] = {
        {"out and back", {{0, 0}, {1000, 0}, {0, 0}}, {{0, 0}, {1000, 0}}, 0},
        {"a thousandth off", {{0, 0}, {1000, 0}, {0, 1}}, {{0, 0}, {1000, 0}, {0, 1}}, 0},
        {"closed", {{0, 0}, {1000, 0}, {0, 0}}, {{0, 0}, {1000, 0}, {0, 0}}, 1},
        {"four vertices", {{0, 0}, {1000, 0}, {0, 0}, {1000, 0}}, {{0, 0}, {1000, 0}, {0, 0}, {1000, 0}}, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        SetUp();
        Pfad(f.Vorher)->PfadTyp = f.Typ;
        TesteAufDoppelteLinien();
        EXPECT_EQ(Ecken(0), f.Nachher);
        TearDown();
    }
}

TEST_F(CleanupTest, PathsAreGatheredByColourInOrderOfFirstAppearance)
{
    // Colours in the order they first appear are 3, 1, 2, -1. Within a colour the original order
    // is kept, and PfadNr is renumbered to match the new positions.
    const int32_t farben[] = {3, 1, 3, 2, 1, 3, -1, 2};
    for (int32_t i = 0; i < 8; ++i)
        Pfad({{i * 1000, 0}}, farben[i]);
    WkzZusammenfassen();
    std::vector<std::pair<int32_t, int32_t>> r;
    for (int32_t i = 0; i < Anzahl(); ++i) {
        r.emplace_back(Nr(i).ImpFarbNr, Nr(i).CVec[0]->X / 1000);
        EXPECT_EQ(Nr(i).PfadNr, i);
    }
    EXPECT_EQ(r, (std::vector<std::pair<int32_t, int32_t>>{{3, 0}, {3, 2}, {3, 5}, {1, 1}, {1, 4}, {2, 3}, {2, 7}, {-1, 6}}));
}

TEST_F(CleanupTest, StartPointsTurnTowardsThePreferredCornerOfEachBox)
{
    struct Fall
    {
        const char *Name;
        int32_t Spo;
        Punkte Vorher, Nachher;
        int32_t Typ;
    };
    // SPo picks a point of the box; 0 moves a closed path to start at the bottom left. A closed
    // path is rotated to begin at the nearest vertex and closes on a copy of it. On a tie, vertex
    // 0 stays first. An open path is reversed only when its end is strictly nearer. For SPo 9 the
    // target is the centre (5000, 5000).
    const Fall faelle[] = {
        {"closed from top right, start bottom left", 0,
         {{10000, 10000}, {0, 10000}, {0, 0}, {10000, 0}, {10000, 10000}},
         {{0, 0}, {10000, 0}, {10000, 10000}, {0, 10000}, {0, 0}}, 1},
        {"vertex 0 as near as the nearest stays", 2,
         {{10000, 0}, {10000, 0}, {0, 5000}, {10000, 0}}, {{10000, 0}, {10000, 0}, {0, 5000}, {10000, 0}}, 1},
        {"closed of start and copy stays", 4, {{0, 0}, {0, 0}}, {{0, 0}, {0, 0}}, 1},
        {"open with the nearer end reversed", 0, {{5000, 5000}, {0, 0}}, {{0, 0}, {5000, 5000}}, 0},
        {"open with equal ends keeps its way", 1, {{0, 0}, {4000, 0}}, {{0, 0}, {4000, 0}}, 0},
        // Links 0, Rechts 3: the middle is 1, not 2
        {"middle truncated", 1, {{3, 0}, {2, 0}, {1, 0}, {0, 5}, {3, 0}}, {{1, 0}, {0, 5}, {3, 0}, {2, 0}, {1, 0}}, 1},
        {"outside 0..7 the centre", 9, {{0, 0}, {10000, 0}, {5000, 5000}, {0, 10000}, {0, 0}},
         {{5000, 5000}, {0, 10000}, {0, 0}, {10000, 0}, {5000, 5000}}, 1},
        {"a point stays", 4, {{3000, 3000}}, {{3000, 3000}}, 2},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        SetUp();
        Einst.SPo = f.Spo;
        auto p = Pfad(f.Vorher);
        p->PfadTyp = f.Typ;
        // The box is computed first because the start point is chosen from it.
        p->MinMaxKonturErmitteln();
        SortPfadStartPos();
        EXPECT_EQ(Ecken(0), f.Nachher);
        TearDown();
    }
}

TEST_F(CleanupTest, NearestNextOrderWithinEachToolArea)
{
    for (bool drehen : {false, true}) {
        SCOPED_TRACE(drehen);
        SetUp();
        Einst.SPo = 0;
        Einst.DrE = drehen;
        Pfad({{9000, 0}, {9500, 0}});
        Pfad({{1000, 0}, {1500, 0}});
        Pfad({{5000, 0}, {5500, 0}});
        SortiereReihenfolge();
        // Starting from SPo 0, each next path is the nearest one, giving 1000, 5000, 9000 whether
        // or not turning is allowed, since every start is nearer than its end.
        EXPECT_EQ(Ecken(0), (Punkte{{1000, 0}, {1500, 0}}));
        EXPECT_EQ(Ecken(1), (Punkte{{5000, 0}, {5500, 0}}));
        EXPECT_EQ(Ecken(2), (Punkte{{9000, 0}, {9500, 0}}));
        TearDown();
    }
}

TEST_F(CleanupTest, NearestNextTurnsAPathTakenByItsEndOnlyWhenAllowed)
{
    for (bool drehen : {false, true}) {
        SCOPED_TRACE(drehen);
        SetUp();
        Einst.DrE = drehen;
        P().GroesseX(100000);
        Pfad({{20000, 0}, {30000, 0}});
        Pfad({{9000, 0}, {1000, 0}}); // its end lies nearest to (0, 0)
        SortiereReihenfolge();
        // When turning is allowed (DrE), the path whose end lies nearest is reversed. SortPosX
        // then holds the end of the last path, 30000.
        if (drehen) {
            EXPECT_EQ(Ecken(0), (Punkte{{1000, 0}, {9000, 0}}));
            EXPECT_EQ(Ecken(1), (Punkte{{20000, 0}, {30000, 0}}));
            EXPECT_EQ(SortPosX, 30000);
        } else {
            EXPECT_EQ(Ecken(0), (Punkte{{9000, 0}, {1000, 0}}));
            EXPECT_EQ(SortPosX, 20000); // the start of the last path taken
        }
        TearDown();
    }
}

TEST_F(CleanupTest, AreasAreOrderedOneByOneFromTheBoxCorner)
{
    Einst.SPo = 2;
    P().GroesseX(100000);
    auto a = Pfad({{90000, 0}, {80000, 0}});
    a->WkzNr(1);
    auto b = Pfad({{10000, 0}, {20000, 0}});
    b->WkzNr(1);
    auto c = Pfad({{10000, 5000}, {15000, 5000}});
    c->WkzNr(2);
    auto d = Pfad({{95000, 5000}, {96000, 5000}});
    d->WkzNr(2);
    Einst.DrE = false;
    // With SPo 2, tool 1's paths come first, a at 90000 before b, then tool 2's, d at 95000 before
    // c. PfadNr follows the new order.
    SortiereReihenfolge();
    EXPECT_EQ(P().ClsPfad, (std::vector<std::shared_ptr<ClassPfad>>{a, b, d, c}));
    for (int32_t i = 0; i < 4; ++i)
        EXPECT_EQ(Nr(i).PfadNr, i);
}
