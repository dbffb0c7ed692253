// Copying machining data by click (29) and by window (31), and picking an
// import colour (26).

#include "ZeichFixture.h"

#include "import/FarbTab.h"
#include "import/ImportPanels.h"
#include "panels/edit/Container_Import.h"

namespace {

// Every test in this fixture starts with a source path of depth 2500 made current. The two panel
// callbacks capture this, so they return the fixture's own zeilen and alleGruppen as they stand at
// each call. A test may therefore change the ticked rows or the group switch after SetUp, and the
// next copy reads the new values.
class KopierTest : public ZeichTest
{
protected:
    std::shared_ptr<ClassPfad> quelle;
    // Value-initialised, so every row starts unticked until SetUp ticks row 1.
    KopierZeilen zeilen{};
    bool alleGruppen = false;

    void SetUp() override
    {
        ZeichTest::SetUp();
        quelle = Pfad({{2000, 2000}, {4000, 2000}});
        quelle->mWkzTiefe = 2500;
        AktPfad = quelle;
        // With row 1 alone ticked, the click test sees mWkzTiefe copied while the target keeps
        // tool 2; the window test ticks row 0 as well, and then the tool number is copied too.
        zeilen[1] = 1;
        ZeichPanels.KopChk = [this] { return zeilen; };
        ZeichPanels.KopAlleGruppen = [this] { return alleGruppen; };
    }
};

} // namespace

TEST_F(KopierTest, AClickCopiesTheTickedRowsOntoThePath)
{
    auto ziel = Pfad({{10000, 10000}, {15000, 10000}}, 2);
    std::vector<std::pair<int32_t, bool>> gezeigt;
    // Each display call is recorded as (path number, neu), so the test can check both how often
    // and in what order the target is shown.
    ZeichPanels.AnzeigenZielDaten = [&](const ClassPfad &p, bool neu) { gezeigt.push_back({p.PfadNr, neu}); };
    AktFkt = enFkt::Kopieren;
    // The move comes first so that the hover has found the target before the press.
    Bewegen(15000, 10000);
    Druecken(15000, 10000);
    EXPECT_EQ(ziel->mWkzTiefe, 2500);
    EXPECT_EQ(ziel->WkzNr(), 2);
    // Path 1 is the target, because the source was made first. It is shown twice: first with neu
    // false, then with neu true.
    EXPECT_EQ(gezeigt, (std::vector<std::pair<int32_t, bool>>{{1, false}, {1, true}}));
    EXPECT_TRUE(PrjGeaendert());
    // The copy has already happened at the press; the release only ends the gesture.
    Loslassen(15000, 10000);
}

TEST_F(KopierTest, TheWindowMarksWhatLiesWhollyInsideAndCopiesAtTheRelease)
{
    auto innen = Pfad({{10000, 10000}, {15000, 12000}});
    auto rand = Pfad({{20000, 10000}, {25000, 12000}});  // touches the window's border
    auto halb = Pfad({{10000, 4000}, {15000, 9000}});    // sticks out below
    auto andererWkz = Pfad({{12000, 13000}, {14000, 13000}}, 2);
    auto g = Gruppe();
    auto andereGrp = Pfad({{12000, 14000}, {14000, 14000}}, 1, g->GrpNr);
    AktFkt = enFkt::KopiereFenster;
    // Dragged up and to the left, from (25000, 5000) to (9000, 15000).
    Bewegen(25000, 5000);
    // The window runs from X 9000 to 25000 and from Y 5000 to 15000, and its edges count as
    // inside, which is why rand is taken. The path of tool 2 lies inside but stays out, because
    // the tool row is unticked.
    Druecken(25000, 5000);
    Ziehen(20000, 10000);
    Ziehen(9000, 15000);
    // The marks are set during the drag, before any release.
    EXPECT_TRUE(innen->Merker);
    EXPECT_TRUE(rand->Merker);
    EXPECT_FALSE(halb->Merker);
    EXPECT_FALSE(andererWkz->Merker);
    EXPECT_FALSE(andereGrp->Merker);
    // The rubber window from the press to the mouse.
    EXPECT_EQ(Overlay().pixel(Pix(17000, 15000)), qRgb(0, 0, 0));
    Loslassen(9000, 15000);
    EXPECT_EQ(innen->mWkzTiefe, 2500);
    EXPECT_EQ(rand->mWkzTiefe, 2500);
    EXPECT_NE(halb->mWkzTiefe, 2500);
    EXPECT_NE(andererWkz->mWkzTiefe, 2500);
    // After the copy the marks are cleared again.
    EXPECT_FALSE(innen->Merker);
    EXPECT_TRUE(PrjGeaendert());

    // The tool row and "all groups" let the other two in.
    zeilen[0] = 1;
    alleGruppen = true;
    // This window spans Y 10000 to 15000, which covers the paths at Y 13000 and 14000. With row 0
    // ticked, tool 1 is copied onto the path of tool 2 as well.
    ZiehenVonNach(9000, 15000, 25000, 10000);
    EXPECT_EQ(andererWkz->mWkzTiefe, 2500);
    EXPECT_EQ(andererWkz->WkzNr(), 1);
    EXPECT_EQ(andereGrp->mWkzTiefe, 2500);
}

TEST_F(KopierTest, ACancelledWindowCopiesNothing)
{
    auto innen = Pfad({{10000, 10000}, {15000, 12000}});
    AktFkt = enFkt::KopiereFenster;
    // The first pass ends with the mark cleared, so the second pass starts from the same state.
    for (const bool escape : {true, false}) {
        SCOPED_TRACE(escape ? "Escape" : "a new press");
        Bewegen(9000, 9000);
        Druecken(9000, 9000);
        Ziehen(12000, 11000);
        Ziehen(16000, 13000);
        ASSERT_TRUE(innen->Merker);
        if (escape) {
            // Escape drops the marks, and the later drag and release do not bring the window back,
            // so nothing is copied.
            Escape();
            EXPECT_FALSE(innen->Merker);
            Ziehen(16500, 13500);
            Loslassen(16500, 13500);
        } else {
            // A window left unreleased: the next press starts clean.
            Canv()->DruckVergessen();
            Bewegen(30000, 3000);
            Druecken(30000, 3000);
            EXPECT_FALSE(innen->Merker);
            Loslassen(30000, 3000);
        }
        // In neither pass does the depth reach the path.
        EXPECT_NE(innen->mWkzTiefe, 2500);
        EXPECT_FALSE(innen->Merker);
    }
}

TEST_F(KopierTest, ImportColoursArePickedOnTheDrawing)
{
    Container_Import imp;
    // ContImport points at a local, so it is valid only for this test's scope.
    ContImport = &imp;
    auto rot = Pfad({{10000, 10000}, {15000, 10000}});
    rot->ImpFarbNr = 3;
    auto eigen = Pfad({{10000, 15000}, {15000, 15000}});
    auto blau = Pfad({{20000, 10000}, {25000, 10000}});
    blau->ImpFarbNr = 5;
    AktPrj->ImportFormat = 1;
    // Colour 5 is given tool 2. Colour 3 gets no tool, which is why a click on it later hands over
    // tool 0.
    SetFarbWkz(5, 2);
    AktFkt = enFkt::ImpFarbTab;
    // Hovering alone is enough to set the current colour.
    Bewegen(10000, 10000);
    EXPECT_EQ(imp.AktFarbNr, 3);
    // A path that was not imported keeps the colour shown.
    Bewegen(10000, 15000);
    EXPECT_EQ(imp.AktFarbNr, 3);
    std::vector<int32_t> ruf;
    ImportPanels.WkzUebernehmenModus = [&](int32_t m) { ruf.push_back(m); };
    // The tool is recorded as 100 + w, so that mode and tool can share one vector and still be
    // told apart.
    ImportPanels.WkzAuswahl = [&](int32_t w) { ruf.push_back(100 + w); };
    Klick(25000, 10000);
    EXPECT_EQ(imp.AktFarbNr, 5);
    // A click first hands over mode 2 and then the colour's tool.
    EXPECT_EQ(ruf, (std::vector<int32_t>{2, 102}));
    // A colour without a tool hands over tool 0.
    ruf.clear();
    Klick(15000, 10000);
    EXPECT_EQ(ruf, (std::vector<int32_t>{2, 100}));
    // Picking colours never marks the project as modified.
    EXPECT_FALSE(PrjGeaendert());
    (void)eigen;
}
