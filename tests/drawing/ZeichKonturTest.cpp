// Flush ends (18), perforation marks (13), picking a path for its data (19)
// and placing the zero point (17).

#include "ZeichFixture.h"

#include "model/PfadAnzeige.h"
#include "support/MinMaxBox.h"

TEST_F(ZeichTest, AClickSwitchesTheFlushEndsOfTheWholePath)
{
    WkzListe[1]->VorgBuendig = 1;
    auto p = Pfad({{5000, 5000}, {15000, 5000}});
    p->mWkzBuendig = -1; // the tool's preset: on
    std::vector<const ClassPfad *> gezeigt;
    ZeichPanels.BuendigAnzeigen = [&](const ClassPfad &q) { gezeigt.push_back(&q); };
    AktFkt = enFkt::Buendig;
    Klick(5000, 5000);
    EXPECT_EQ(p->mWkzBuendig, 0);
    EXPECT_TRUE(PrjGeaendert());
    // The other end picks the same path.
    Klick(15000, 5000);
    EXPECT_EQ(p->mWkzBuendig, 1);
    EXPECT_EQ(AktPfad, p);
    EXPECT_EQ(gezeigt.back(), p.get());
}

TEST_F(ZeichTest, FlushEndsAreOfferedOnOpenPathsOfTheGroupOnly)
{
    auto akt = Pfad({{30000, 20000}, {35000, 20000}});
    AktPfad = akt;
    auto fremd = Gruppe();
    Pfad({{5000, 5000}, {10000, 5000}, {10000, 9000}, {5000, 5000}}); // closed
    Pfad({{5000, 12000}}); // a point
    Pfad({{5000, 15000}, {9000, 15000}}, 1, fremd->GrpNr);
    Pfad({{5000, 18000}, {9000, 18000}}, 0); // tool 0
    std::vector<const ClassPfad *> gezeigt;
    ZeichPanels.BuendigAnzeigen = [&](const ClassPfad &q) { gezeigt.push_back(&q); };
    AktFkt = enFkt::Buendig;
    // The open path of the group is found however far it is.
    Bewegen(5000, 5000);
    EXPECT_EQ(zeich.CPfad, akt);
    akt->CDimFrsBahn = Box(60000, 70000, 60000, 70000); // out of view
    Bewegen(5000, 5000);
    EXPECT_EQ(zeich.PfadNr, -1);
    EXPECT_EQ(gezeigt.back(), akt.get());
    Druecken(5000, 5000);
    Loslassen(5000, 5000);
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(ZeichTest, PerforationMarksAreSwitchedAndClearedAtTheStart)
{
    auto p = Pfad({{5000, 5000}, {10000, 5000}, {15000, 5000}, {20000, 8000}});
    AktFkt = enFkt::Perforierung;
    Klick(15000, 5000);
    EXPECT_EQ(p->CVec[2]->Perfor, 1);
    Klick(15000, 5000);
    EXPECT_EQ(p->CVec[2]->Perfor, 0);
    Klick(10000, 5000);
    Klick(20000, 8000);
    // Over the start vertex: grey squares on exactly the marked vertices.
    Bewegen(5000, 5000);
    const QImage bild = Overlay();
    const QRgb grau = qRgb(0x80, 0x80, 0x80);
    EXPECT_EQ(bild.pixel(Pix(10000, 5000) + QPoint(3, 3)), grau);
    EXPECT_EQ(bild.pixel(Pix(20000, 8000) + QPoint(-3, -3)), grau);
    EXPECT_NE(bild.pixel(Pix(15000, 5000) + QPoint(3, 3)), grau);
    Druecken(5000, 5000);
    Loslassen(5000, 5000);
    for (const auto &v : p->CVec)
        EXPECT_EQ(v->Perfor, 0);
}

TEST_F(ZeichTest, PerforationIsNeverOfferedOnPointsOrPathsWithoutTool)
{
    Pfad({{5000, 5000}, {10000, 5000}}, 0); // tool 0: never a candidate
    auto punkt = Pfad({{12000, 5000}});
    AktFkt = enFkt::Perforierung;
    Klick(12000, 5000);
    EXPECT_EQ(punkt->CVec[0]->Perfor, 0);
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(ZeichTest, APickedPathShowsItsDataOnce)
{
    auto a = Pfad({{5000, 5000}, {10000, 5000}}, 0); // tool 0 and points count here
    auto b = Pfad({{20000, 5000}});
    AktPfad = b;
    int32_t aktuell = 0, vorschau = 0;
    PrjPanels.PfadWerteAnzeigen = [&](const PfadAnzeigeWerte &w) { aktuell += w.Aktuell ? 1 : 0; };
    ZeichPanels.PfadVorschau = [&](const ClassPfad &, bool immer) {
        EXPECT_FALSE(immer);
        ++vorschau;
    };
    AktFkt = enFkt::Daten2D;
    Bewegen(5000, 5000);
    EXPECT_EQ(vorschau, 1);
    Druecken(5000, 5000);
    Loslassen(5000, 5000);
    EXPECT_EQ(AktPfad, a);
    EXPECT_EQ(aktuell, 1);
    // Resting on the picked path leaves the panel as the click left it ...
    Bewegen(5100, 5000);
    EXPECT_EQ(aktuell, 1);
    EXPECT_EQ(vorschau, 1);
    // ... until the pointer has come back into the canvas.
    Betreten();
    Bewegen(5000, 5000);
    EXPECT_EQ(aktuell, 2);
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(ZeichTest, TheZeroPointGoesWhereTheLastHoverWas)
{
    auto p = Pfad({{20000, 12347}, {25000, 12347}});
    AktFkt = enFkt::NullpunktSetzen;
    struct Fall
    {
        const char *name;
        bool ctrl;
        PosStruct maus, erwartet;
    } faelle[] = {
        {"the pointer, as it is", false, {12300, 4500}, {12300, 4500}},
        {"with Ctrl on the nearest vertex", true, {12300, 4500}, {20000, 12347}},
        {"at the right edge of the view", false, {39900, 4500}, {39900, 4500}},
        {"left of the origin: kept", false, {-1000, 4500}, {-1000, 4500}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        PrjGeaendert(false);
        TasteSetzen(TasteCtrl, f.ctrl);
        Klick(f.maus.X, f.maus.Y);
        TasteSetzen(TasteCtrl, false);
        EXPECT_EQ(AktPrj->NullpunktTyp, 9);
        EXPECT_EQ(AktPrj->NullpunktPos(), f.erwartet);
        EXPECT_TRUE(PrjGeaendert());
        EXPECT_EQ(AktFkt, enFkt::NullpunktSetzen);
    }
    // Beyond the right edge of the sheet: on it once read back.
    AktPrj->GroesseX(30000);
    Klick(35000, 4500);
    EXPECT_EQ(AktPrj->NullpunktPos(), (PosStruct{30000, 4500}));
    // Back in the canvas, a press before any move leaves it where it is.
    Betreten();
    Druecken(35000, 4500);
    Loslassen(35000, 4500);
    EXPECT_EQ(AktPrj->NullpunktPos(), (PosStruct{30000, 4500}));
    (void)p;
}
