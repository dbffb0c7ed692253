// A path's start point, direction and milling side set on the drawing (12).

#include "ZeichFixture.h"

namespace {

using Punktliste = std::vector<PosStruct>;

class FrsPosTest : public ZeichTest
{
protected:
    void SetUp() override
    {
        ZeichTest::SetUp();
        AktFkt = enFkt::FraesPosSetzen;
    }
    // A, B, C, D, A.
    std::shared_ptr<ClassPfad> Viereck()
    {
        return Pfad({{5000, 5000}, {15000, 5000}, {15000, 12000}, {5000, 12000}, {5000, 5000}});
    }
};

} // namespace

TEST_F(FrsPosTest, DraggingFromTheStartMovesItAlongAClosedPath)
{
    auto p = Viereck();
    p->WkzFrsPos = -1;
    ZiehenVonNach(5000, 5000, 15000, 12000);
    EXPECT_EQ(Punkte(*p), (Punktliste{{15000, 12000}, {5000, 12000}, {5000, 5000}, {15000, 5000}, {15000, 12000}}));
    EXPECT_EQ(p->WkzFrsPos, -1);
    EXPECT_TRUE(PrjGeaendert());

    // Out to another vertex and back to the start: nothing changes.
    auto q = Viereck();
    Bewegen(5000, 5000);
    Druecken(5000, 5000);
    Ziehen(15000, 12000);
    Ziehen(5000, 5000);
    Loslassen(5000, 5000);
    EXPECT_EQ(Punkte(*q), (Punktliste{{5000, 5000}, {15000, 5000}, {15000, 12000}, {5000, 12000}, {5000, 5000}}));
}

TEST_F(FrsPosTest, WithNoVertexInViewTheLastChosenStays)
{
    auto p = Viereck();
    Bewegen(5000, 5000);
    Druecken(5000, 5000);
    Ziehen(10000, 9000);
    Ziehen(15000, 12000);
    // The window the vertex search looks in no longer holds the path.
    zeich.CDimFenster.Links = zeich.CDimFenster.Rechts = 90000;
    Ziehen(5000, 12000);
    Loslassen(5000, 12000);
    EXPECT_EQ(Punkte(*p), (Punktliste{{15000, 12000}, {5000, 12000}, {5000, 5000}, {15000, 5000}, {15000, 12000}}));
}

TEST_F(FrsPosTest, AClickOnTheStartReversesAnOpenPath)
{
    auto p = Pfad({{5000, 5000}, {10000, 8000}, {15000, 5000}});
    p->WkzFrsPos = 1;
    Bewegen(5000, 5000);
    // The arrow sits at the last vertex, grey.
    EXPECT_EQ(Overlay().pixel(Pix(15000, 5000)), qRgb(0x80, 0x80, 0x80));
    Druecken(5000, 5000);
    Loslassen(5000, 5000);
    EXPECT_EQ(Punkte(*p), (Punktliste{{15000, 5000}, {10000, 8000}, {5000, 5000}}));
    EXPECT_EQ(p->WkzFrsPos, -1);
    EXPECT_EQ(AktPfad, p);
    // Dragged from the start to the other end and released: reversed the same way.
    ZiehenVonNach(15000, 5000, 5000, 5000);
    EXPECT_EQ(Punkte(*p), (Punktliste{{5000, 5000}, {10000, 8000}, {15000, 5000}}));
}

TEST_F(FrsPosTest, TheSideFollowsThePointerAroundTheVertex)
{
    // A -> B -> C turns left; -1 is the side inside the turn.
    WkzListe[3]->WkzTyp(1);
    WkzListe[3]->Radius = 0;
    struct Fall
    {
        const char *name;
        int32_t wkz;
        PosStruct maus;
        int32_t seite;
    } faelle[] = {
        {"left", 1, {14600, 5400}, -1},
        {"right", 1, {15400, 4600}, 1},
        {"on the vertex", 1, {15000, 5000}, 0},
        // With tool radius 0 the probe still lies 6 pixels off the vertex.
        {"left, radius 0", 3, {14600, 5400}, -1},
        {"right, radius 0", 3, {15400, 4600}, 1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        SetUp();
        auto p = Pfad({{5000, 5000}, {15000, 5000}, {15000, 15000}}, f.wkz);
        p->WkzFrsPos = 5;
        std::vector<int32_t> aendern;
        ZeichPanels.KopAendern = [&](int32_t art, int32_t alt, int32_t neu) { aendern = {art, alt, neu}; };
        bool knopf = true;
        ZeichPanels.KonturButAendernEnabled = [&](bool an) { knopf = an; };
        Klick(f.maus.X, f.maus.Y);
        EXPECT_EQ(p->WkzFrsPos, f.seite);
        EXPECT_EQ(aendern, (std::vector<int32_t>{8, 5, f.seite}));
        EXPECT_FALSE(knopf);
        EXPECT_EQ(Punkte(*p), (Punktliste{{5000, 5000}, {15000, 5000}, {15000, 15000}}));
    }
}

TEST_F(FrsPosTest, TheSideCircleHasTheToolsRadius)
{
    Pfad({{5000, 5000}, {15000, 5000}, {15000, 15000}});
    Bewegen(15000, 5000);
    // Centred on the vertex, radius 1 mm = 10 pixels.
    const QImage bild = Overlay();
    EXPECT_EQ(bild.pixel(Pix(15000, 6000)), qRgb(0, 0, 0));
    EXPECT_EQ(bild.pixel(Pix(15000, 5500)), qRgb(255, 255, 255));
}

TEST_F(FrsPosTest, ARefusedPressChangesNothing)
{
    auto hals = Gruppe(3);
    AktGrp = hals;
    auto p = Pfad({{5000, 5000}, {15000, 5000}}, 1, hals->GrpNr, 3);
    AktPfad = p;
    Klick(5000, 5000);
    EXPECT_EQ(Punkte(*p), (Punktliste{{5000, 5000}, {15000, 5000}}));
    EXPECT_FALSE(PrjGeaendert());
    // Nothing in reach at all.
    AktGrp = AktPrj->ClsGrp[0];
    Klick(30000, 20000);
    EXPECT_FALSE(PrjGeaendert());
}
