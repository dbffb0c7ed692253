// Drawing of groups, of the milling order and of copies, read back from the picture.

#include "PrjFixture.h"

#include "model/ZeichBild.h"
#include "model/project/AnzSchalter.h"
#include "model/project/PrjPanels.h"

namespace {

constexpr int64_t Grau = 0x808080;
constexpr int64_t Gruen = 0x00CC00; // tool colour 2

} // namespace

class PrjZeichnenTest : public PrjTest
{
protected:
    void SetUp() override
    {
        PrjTest::SetUp();
        bild.reset(); // the old view gives the globals back first
        bild = std::make_unique<ZeichBild>();
        bild->zeich.CDimZoom = Box(0, 100000, 0, 100000);
        Wkz(1).Farbe = 2;
        Wkz(2).Farbe = 10;
    }
    void TearDown() override
    {
        bild.reset();
        PrjTest::TearDown();
    }
    // A horizontal path of group 0 at height y mm, from 10 to 90 mm.
    std::shared_ptr<ClassPfad> Linie(int32_t wkz, int32_t y, int32_t grp = 0)
    {
        auto p = Pfad(grp, wkz, {{10000, y * 1000}, {90000, y * 1000}});
        p->CDimFrsBahn = p->CDimKontur;
        return p;
    }
    std::unique_ptr<ZeichBild> bild;
};

TEST_F(PrjZeichnenTest, GruppeNachWerkzeugFilter)
{
    struct Fall
    {
        int32_t filter;
        int64_t farbe1, farbe2;
    };
    for (const Fall f : {Fall{-1, Gruen, 0xFF9900}, Fall{-2, Grau, Grau}, Fall{2, Grau, 0xFF9900}}) {
        bild.reset(); // the old view gives the globals back first
        bild = std::make_unique<ZeichBild>();
        bild->zeich.CDimZoom = Box(0, 100000, 0, 100000);
        AktPrj = std::make_shared<ClassPrj>();
        Linie(1, 70);
        Linie(2, 30);
        AktPfad.reset();
        auto &g = *P().ClsGrp[0];
        g.MinMaxErmitteln();
        g.Anzeigen(f.filter, false, false);
        EXPECT_EQ(bild->Pixel(50, 30), f.farbe1) << f.filter;
        EXPECT_EQ(bild->Pixel(50, 70), f.farbe2) << f.filter;
    }
}

TEST_F(PrjZeichnenTest, AktuellerPfadDick)
{
    auto p = Linie(1, 50);
    AktPfad = p;
    Anz.AktPfadMarkieren = true;
    auto &g = *P().ClsGrp[0];
    g.MinMaxErmitteln();
    g.Anzeigen(-2, false, false);
    EXPECT_EQ(bild->Pixel(50, 51), Grau); // thick also when grey
}

TEST_F(PrjZeichnenTest, GruppeAusserhalbZeichnetNichts)
{
    Pfad(0, 1, {{200000, 200000}, {300000, 200000}});
    auto &g = *P().ClsGrp[0];
    g.MinMaxErmitteln();
    g.Anzeigen(-1, true, true);
    EXPECT_EQ(bild->Gezeichnet(), 0);
}

TEST_F(PrjZeichnenTest, FraesreihenfolgeMitEilgaengen)
{
    // Two paths of one area: the rapid move runs from the end of the first
    // (x 90 mm, y 70 mm) to the start of the second (x 10 mm, y 30 mm).
    Linie(1, 70);
    Linie(1, 30);
    P().WkzBereichErmitteln();
    Anz.SortWkzNr = -1;
    Anz.SortNr = 1;
    const auto &g = *P().ClsGrp[0];
    Einst.EiA = false;
    g.AnzeigenSortPfad();
    const int ohne = bild->Gezeichnet();
    EXPECT_EQ(bild->Pixel(50, 30), Grau);  // already placed
    EXPECT_EQ(bild->Pixel(50, 71), Gruen); // the next one, thick
    bild.reset(); // the old view gives the globals back first
    bild = std::make_unique<ZeichBild>();
    bild->zeich.CDimZoom = Box(0, 100000, 0, 100000);
    Einst.EiA = true;
    g.AnzeigenSortPfad();
    EXPECT_GT(bild->Gezeichnet(), ohne);
    Einst.EiA = false;
}

TEST_F(PrjZeichnenTest, SortTextOhneAktuellenText)
{
    Anz.TextSort = true;
    AktText.reset();
    auto g = P().AddGruppe();
    g->IstSpezFkt = 4;
    g->WkzNr = 1;
    g->Anzeigen(-1, true, false);
    EXPECT_EQ(bild->Gezeichnet(), 0);
}

TEST_F(PrjZeichnenTest, NutzenPfadOffenUndPunkt)
{
    P().DatenAnzeigen();
    ClassNutzen n;
    Einst.NFB = 0;
    auto zu = Pfad(0, 1, {{10000, 90000}, {40000, 90000}, {40000, 60000}, {10000, 60000}});
    bild->grafik->SetDrawingColor(0x000000);
    n.AnzeigenPfad(*Gr, *zu, 0, 0);
    EXPECT_EQ(bild->Pixel(25, 10), 0x000000);
    EXPECT_EQ(bild->Pixel(10, 25), -1); // no closing segment from the last vertex to the first

    bild.reset(); // the old view gives the globals back first
    bild = std::make_unique<ZeichBild>();
    auto punkt = Pfad(0, 1, {{50000, 50000}});
    punkt->PfadTyp = 2;
    Einst.NFB = 2;
    Gr->SetDrawingColor(0x000000);
    n.AnzeigenPfad(*Gr, *punkt, 0, 0);
    EXPECT_EQ(bild->Gezeichnet(), 9);
    Einst.NFB = 0;
}

TEST_F(PrjZeichnenTest, NutzenVerschobenUndGedreht)
{
    P().DatenAnzeigen();
    ClassNutzen n;
    n.Dreh = 1; // the project box 50 mm wide, 100 mm high
    n.YP = 1000;
    auto p = Pfad(0, 1, {{0, 0}, {0, 50000}});
    Gr->SetDrawingColor(0x000000);
    n.AnzeigenPfad(*Gr, *p, 5000, 0);
    // (0, 0) goes to (50, 1) on the sheet, (0, 50) to (0, 1); shifted 5 mm right.
    EXPECT_EQ(bild->Pixel(30, 99), 0x000000);
    EXPECT_EQ(bild->Pixel(2, 99), -1);
}

TEST_F(PrjZeichnenTest, NutzenSpot)
{
    for (int32_t gesperrt : {0, 1, 2}) {
        bild.reset(); // the old view gives the globals back first
        bild = std::make_unique<ZeichBild>();
        ClassNutzen n;
        n.XS = 50000;
        n.YS = 50000;
        n.Gesperrt = gesperrt;
        n.Spot = 3;
        int pfeile = 0;
        PrjPanels.NutzenPfeilHoriz = [&](Grafik &, int32_t, int32_t py) {
            EXPECT_EQ(py, 63);
            ++pfeile;
        };
        PrjPanels.NutzenPfeilVert = [&](Grafik &, int32_t px, int32_t) {
            EXPECT_EQ(px, 37);
            ++pfeile;
        };
        n.AnzeigenNutzenSpot(*Gr, gesperrt == 0);
        EXPECT_EQ(pfeile, gesperrt == 0 ? 2 : 0);
        EXPECT_EQ(bild->Pixel(50, 50), gesperrt == 0 ? 0x009900 : 0xF81818);
        EXPECT_EQ(bild->Pixel(45, 45), 0x000000);
    }
}
