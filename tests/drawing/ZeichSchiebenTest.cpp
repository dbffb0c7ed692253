// Dragging vertices (4), paths (5) and groups (27), and the two move
// constraints: Shift keeps a move straight, paths and groups stay on the sheet.

#include "ZeichFixture.h"

#include "support/MinMaxBox.h"

TEST_F(ZeichTest, ShiftKeepsTheLargerOffset)
{
    struct Fall
    {
        bool shift;
        int32_t x, y, erwX, erwY;
    } faelle[] = {
        {true, 3000, -2999, 3000, 0},
        {true, 2000, -2000, 0, -2000}, // a tie goes vertical
        {true, 0, 0, 0, 0},
        {true, INT32_MIN, 5, INT32_MIN, 0},
        {false, 3000, -2999, 3000, -2999},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << ", " << f.y);
        TasteSetzen(TasteShift, f.shift);
        panel->OfsX = f.x;
        panel->OfsY = f.y;
        panel->SchiebeOrthogonal();
        EXPECT_EQ(panel->OfsX, f.erwX);
        EXPECT_EQ(panel->OfsY, f.erwY);
    }
}

TEST_F(ZeichTest, BoxesStayOnTheSheet)
{
    AktPrj->GroesseX(10000);
    struct Fall
    {
        int32_t links, rechts, ofs, erwartet;
    } faelle[] = {
        {1000, 5000, -1500, -1000}, {1000, 5000, 6000, 5000}, {1000, 5000, 5000, 5000},
        {1000, 5000, -1000, -1000}, {-300, 2000, 0, 300},
        // Wider than the sheet: the lower edge wins when it applies.
        {0, 12000, 0, -2000},       {0, 12000, -500, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.links << ".." << f.rechts << " by " << f.ofs);
        panel->OfsX = f.ofs;
        panel->OfsY = 0;
        panel->PosBegrenzen(Box(f.links, f.rechts, 100, 200));
        EXPECT_EQ(panel->OfsX, f.erwartet);
        EXPECT_EQ(panel->OfsY, 0);
    }
    // The axis is chosen on the whole offset, then shortened at the edge.
    TasteSetzen(TasteShift, true);
    panel->OfsX = 8000;
    panel->OfsY = 100;
    panel->SchiebeOrthogonal();
    panel->PosBegrenzen(Box(1000, 7000, 100, 200));
    EXPECT_EQ(panel->OfsX, 3000);
    EXPECT_EQ(panel->OfsY, 0);
}

TEST_F(ZeichTest, DraggingAVertexMovesItAtTheRelease)
{
    auto offen = Pfad({{5000, 5000}, {10000, 5000}, {15000, 8000}});
    AktFkt = enFkt::SchiebeEndpunkt;
    Bewegen(10000, 5000);
    Druecken(10000, 5000);
    Ziehen(11000, 6000);
    Ziehen(12000, 7000);
    // While dragging the path stays; the two rubber lines show.
    EXPECT_EQ(Punkte(*offen)[1], (PosStruct{10000, 5000}));
    // Midway between the target (120, 180) and each neighbour.
    const QImage bild = Overlay();
    EXPECT_EQ(bild.pixel(85, 190), qRgb(0, 0, 0));  // vertex 0 at (50, 200)
    EXPECT_EQ(bild.pixel(135, 175), qRgb(0, 0, 0)); // vertex 2 at (150, 170)
    Loslassen(12000, 7000);
    EXPECT_EQ(Punkte(*offen), (std::vector<PosStruct>{{5000, 5000}, {12000, 7000}, {15000, 8000}}));
    EXPECT_EQ(AktPfad, offen);
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(zeich.MausKey, enMaus::Keine);

    // Beyond the sheet's edge the vertex goes where it is dragged.
    ZiehenVonNach(15000, 8000, 15000, 26000);
    EXPECT_EQ(Punkte(*offen)[2], (PosStruct{15000, 26000}));
}

TEST_F(ZeichTest, TheClosingVertexFollowsTheFirst)
{
    auto zu = Pfad({{5000, 5000}, {15000, 5000}, {15000, 12000}, {5000, 12000}, {5000, 5000}});
    AktFkt = enFkt::SchiebeEndpunkt;
    Bewegen(5000, 5000);
    Druecken(5000, 5000);
    Ziehen(4000, 4000);
    Ziehen(3000, 3000);
    // Rubber lines from the target (30, 220) to vertex 1 (150, 200) and to
    // the vertex before the closing one (50, 130), seen midway.
    const QImage bild = Overlay();
    EXPECT_EQ(bild.pixel(90, 210), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(40, 175), qRgb(0, 0, 0));
    Loslassen(3000, 3000);
    EXPECT_EQ(Punkte(*zu).front(), (PosStruct{3000, 3000}));
    EXPECT_EQ(Punkte(*zu).back(), (PosStruct{3000, 3000}));
    EXPECT_NE(zu->CVec.front(), zu->CVec.back());
    EXPECT_EQ(zu->PfadTyp, 1);
}

TEST_F(ZeichTest, AClickOnAVertexChangesNoGeometry)
{
    auto offen = Pfad({{5000, 5000}, {10000, 5000}});
    auto punkt = Pfad({{20000, 10000}});
    AktFkt = enFkt::SchiebeEndpunkt;
    Klick(20000, 10000);
    EXPECT_EQ(Punkte(*punkt), (std::vector<PosStruct>{{20000, 10000}}));
    // The path is recomputed and the project counts as modified all the same.
    EXPECT_TRUE(PrjGeaendert());
    PrjGeaendert(false);
    Klick(10000, 5000);
    EXPECT_EQ(Punkte(*offen), (std::vector<PosStruct>{{5000, 5000}, {10000, 5000}}));
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(ZeichTest, EscapeWhileDraggingHidesThePreviewButMoves)
{
    auto p = Pfad({{5000, 5000}, {10000, 5000}});
    AktFkt = enFkt::SchiebePfad;
    Bewegen(5000, 5000);
    Druecken(5000, 5000);
    Ziehen(6000, 6000);
    Ziehen(7000, 7000);
    EXPECT_GT(Schwarz(Overlay()), 0);
    Escape();
    EXPECT_EQ(Schwarz(Overlay()), 0);
    Ziehen(8000, 8000);
    EXPECT_GT(Schwarz(Overlay()), 0);
    Loslassen(8000, 8000);
    EXPECT_EQ(Punkte(*p).front(), (PosStruct{8000, 8000}));
}

TEST_F(ZeichTest, APathStaysOnTheSheet)
{
    auto p = Pfad({{30000, 5000}, {38000, 9000}});
    AktFkt = enFkt::SchiebePfad;
    // Right by 5 mm and up by 3 mm: only 2 mm fit to the right.
    ZiehenVonNach(30000, 5000, 35000, 8000);
    EXPECT_EQ(Punkte(*p), (std::vector<PosStruct>{{32000, 8000}, {40000, 12000}}));
    EXPECT_EQ(AktPrj->ClsGrp[0]->CDimKontur.Rechts, 40000);
}

TEST_F(ZeichTest, APathClickWithoutDragChangesNothing)
{
    auto p = Pfad({{5000, 5000}, {10000, 5000}});
    AktFkt = enFkt::SchiebePfad;
    Klick(10000, 5000);
    EXPECT_EQ(Punkte(*p), (std::vector<PosStruct>{{5000, 5000}, {10000, 5000}}));
    EXPECT_FALSE(PrjGeaendert());
    // Nothing visible to grab: a drag draws and moves nothing.
    zeich.CDimFenster = Box(60000, 70000, 60000, 70000);
    ZeichnungAktualisieren();
    AktPfad = std::make_shared<ClassPfad>();
    BewegenPix({10, 10});
    DrueckenPix({10, 10});
    ZiehenPix({60, 60});
    EXPECT_EQ(Schwarz(Overlay()), 0);
    LoslassenPix({60, 60});
    EXPECT_EQ(Punkte(*p).front(), (PosStruct{5000, 5000}));
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(ZeichTest, AGeneratorGroupIsFoundButNotGrabbed)
{
    auto hals = Gruppe(3);
    AktGrp = hals;
    auto p = Pfad({{5000, 5000}, {10000, 5000}}, 1, hals->GrpNr, 3);
    AktFkt = enFkt::SchiebeEndpunkt;
    Bewegen(10000, 5000);
    EXPECT_EQ(zeich.PfadNr, 0);
    EXPECT_EQ(Schwarz(Overlay()), 0);
    Druecken(10000, 5000);
    Ziehen(12000, 5000);
    Loslassen(12000, 5000);
    EXPECT_EQ(Punkte(*p)[1], (PosStruct{10000, 5000}));
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(ZeichTest, DraggingAGroupMovesItsPathsAndTexts)
{
    auto zweite = Gruppe();
    zweite->GrpPos = {20000, 10000};
    auto a = Pfad({{20000, 10000}, {25000, 10000}}, 1, zweite->GrpNr);
    auto b = Pfad({{5000, 5000}, {8000, 5000}});
    QString x, y;
    ZeichPanels.GrpPosAnzeigen = [&](const QString &px, const QString &py) {
        x = px;
        y = py;
    };
    int32_t vorschau = 0;
    ZeichPanels.GrpVorschau = [&](const ClassGruppe &g) { vorschau = g.GrpNr; };
    AktFkt = enFkt::SchiebeGruppe;
    Bewegen(20000, 10000);
    // Not the current group: its data show as a preview.
    EXPECT_EQ(vorschau, 1);
    Druecken(20000, 10000);
    EXPECT_EQ(AktGrp, zweite);
    Ziehen(22000, 10000);
    Ziehen(23000, 12000);
    EXPECT_EQ(x, "23.00");
    EXPECT_EQ(y, "12.00");
    Loslassen(23000, 12000);
    EXPECT_EQ(Punkte(*a), (std::vector<PosStruct>{{23000, 12000}, {28000, 12000}}));
    EXPECT_EQ(Punkte(*b), (std::vector<PosStruct>{{5000, 5000}, {8000, 5000}}));
    EXPECT_EQ(zweite->GrpPos, (PosStruct{23000, 12000}));
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(ZeichTest, ATextGroupBecomesCurrentButStays)
{
    auto texte = Gruppe(4);
    Pfad({{30000, 20000}, {35000, 20000}});
    auto t = AktPrj->AddText();
    t->GrpNr = texte->GrpNr;
    t->Pos = {6000, 6000};
    t->CDimKontur = Box(5000, 9000, 5000, 8000);
    AktFkt = enFkt::SchiebeGruppe;
    // Inside the text's box with its position nearer than any vertex.
    ZiehenVonNach(6000, 6000, 10000, 6000);
    EXPECT_EQ(AktGrp, texte);
    EXPECT_EQ(t->Pos, (PosStruct{6000, 6000}));
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(ZeichTest, OneGroupAloneIsNeverMoved)
{
    auto p = Pfad({{5000, 5000}, {10000, 5000}});
    AktFkt = enFkt::SchiebeGruppe;
    Bewegen(5000, 5000);
    EXPECT_EQ(Schwarz(Overlay()), 0);
    ZiehenVonNach(5000, 5000, 9000, 9000);
    EXPECT_EQ(Punkte(*p).front(), (PosStruct{5000, 5000}));
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(ZeichTest, EscapeForgetsTheHoveredGroupButNotAGrabbedOne)
{
    auto zweite = Gruppe();
    auto a = Pfad({{20000, 10000}, {25000, 10000}}, 1, zweite->GrpNr);
    Pfad({{5000, 5000}, {8000, 5000}});
    AktFkt = enFkt::SchiebeGruppe;
    Bewegen(20000, 10000);
    Escape();
    Druecken(20000, 10000);
    Ziehen(22000, 10000);
    Ziehen(23000, 10000);
    Loslassen(23000, 10000);
    EXPECT_EQ(AktGrp, AktPrj->ClsGrp[0]);
    EXPECT_EQ(Punkte(*a).front(), (PosStruct{20000, 10000}));
    // Grabbed, then Escape during the drag: the release still moves it.
    Bewegen(20000, 10000);
    Druecken(20000, 10000);
    Ziehen(22000, 10000);
    Escape();
    Ziehen(23000, 10000);
    Loslassen(23000, 10000);
    EXPECT_EQ(Punkte(*a).front(), (PosStruct{23000, 10000}));
}
