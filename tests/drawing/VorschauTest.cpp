// The preview of the file page and the zero-point selector.

#include "common/ClassCanvas.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/NullpunktPanels.h"
#include "drawing/NullpunktWahl.h"
#include "drawing/Vorschau.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkz.h"
#include "storage/Geaendert.h"

#include <gtest/gtest.h>

namespace {

class VorschauTest : public ::testing::Test
{
protected:
    ClassCanvas canvas;
    ClassZeich vorschau;

    // Sizes the canvas and makes vorschau the preview drawing ZeichVorschau over it.
    void Canvas(int w, int h)
    {
        canvas.resize(w, h);
        vorschau.Canvas = &canvas;
        ZeichVorschau = &vorschau;
    }
    void Projekt(int32_t x, int32_t y)
    {
        AktPrj = std::make_shared<ClassPrj>();
        AktPrj->GroesseX(x);
        AktPrj->GroesseY(y);
    }
    // spf goes to IstSpezFkt. The path gets a tool and vertices but no group.
    std::shared_ptr<ClassPfad> Pfad(int32_t wkz, std::vector<PosStruct> punkte, int32_t spf = 0)
    {
        auto p = AktPrj->AddPfad();
        p->WkzNr(wkz);
        p->IstSpezFkt = spf;
        for (const PosStruct &q : punkte) {
            auto v = std::make_shared<ClassVector>();
            v->X = q.X;
            v->Y = q.Y;
            p->CVec.push_back(v);
        }
        p->Init();
        return p;
    }
    int64_t Pixel(int x, int y) const
    {
        // Drops the alpha byte and gives the backdrop's 0xRRGGBB colour.
        return static_cast<int64_t>(canvas.Backdrop()->pixel(x, y) & 0xFFFFFF);
    }
};

} // namespace

TEST_F(VorschauTest, ScaleFitsTheProjectToTheCanvas)
{
    struct Fall
    {
        int w, h;
        int32_t x, y;
        float mmProPix;
        int32_t links, oben;
    } faelle[] = {
        // 400 x 200 mm on 402 x 302: the width limits, centred vertically.
        {402, 302, 400000, 200000, static_cast<float>(400000.0 / 402), 0,
         static_cast<int32_t>(200000 + (static_cast<float>(400000.0 / 402) * 302.0 - 200000) * 0.5)},
        // 100 x 50 mm on 202 x 102: both ratios equal, the width branch.
        {202, 102, 100000, 50000, static_cast<float>(100000.0 / 202), 0,
         static_cast<int32_t>(50000 + (static_cast<float>(100000.0 / 202) * 102.0 - 50000) * 0.5)},
        // 100 x 100 mm on 300 x 100: the height limits, centred horizontally.
        {300, 100, 100000, 100000, 1000.0f, -100000, 100000},
    };
    // When the width limits, mmProPix is project width over canvas width, and oben is the height
    // plus half the spare height. In the third case, 100000 / 100 gives 1000 mm per pixel. 300 px
    // then show 300000, so half of the spare 200000 moves links to -100000.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.w << "x" << f.h);
        Canvas(f.w, f.h);
        Projekt(f.x, f.y);
        VorschauZeichnen();
        EXPECT_EQ(vorschau.mmProPix, f.mmProPix);
        EXPECT_EQ(vorschau.ZoomOfsLinks, f.links);
        EXPECT_EQ(vorschau.ZoomOfsOben, f.oben);
        EXPECT_EQ(AktZeich, &vorschau);
        // The canvas shows the VorschauBild picture itself.
        ASSERT_EQ(canvas.Backdrop(), VorschauBild);
    }
}

TEST_F(VorschauTest, PathsAndTextsInToolColoursGeneratorPathsLeftToTheGenerator)
{
    Canvas(200, 100); // 1 mm per pixel
    Projekt(200000, 100000);
    WkzListe[1]->Farbe = 2;  // 0x00CC00
    WkzListe[4]->Farbe = 13; // 0xC00000
    Pfad(1, {{20000, 50000}, {180000, 50000}});
    // IstSpezFkt 1 with HatSpezFkt 1 leaves this path to the generator. The generator must find
    // MensurWkz's colour, 0xC00000, already set.
    Pfad(1, {{20000, 20000}, {180000, 20000}}, 1); // a fret slot
    AktPrj->HatSpezFkt = 1;
    uint32_t generatorFarbe = 0;
    PrjPanels.MensurWkz = [] { return WkzListe[4]; };
    PrjPanels.MensurAnzeigenFraesbahnen = [&generatorFarbe](bool) { generatorFarbe = Gr->DrawingColor(); };
    VorschauZeichnen();
    EXPECT_EQ(Pixel(100, 50), 0x00CC00);
    EXPECT_EQ(Pixel(100, 80), 0xFFFFFF); // white project area where the fret path lies
    EXPECT_EQ(Pixel(100, 1), 0x000000);  // the area's outline: its height falls 2 px short
    EXPECT_EQ(Pixel(100, 0), 0xF0F0F0);
    EXPECT_EQ(generatorFarbe, 0xC00000u);
}

TEST_F(VorschauTest, WithoutAreaOnlyTheBackground)
{
    Canvas(100, 50);
    // A project 0 wide has no area, so even a path leaves only the F0F0F0 background.
    Projekt(0, 50000);
    Pfad(1, {{0, 1000}, {0, 40000}});
    VorschauZeichnen();
    ASSERT_TRUE(canvas.Backdrop());
    for (const auto &[x, y] : {std::pair{0, 0}, {50, 25}, {99, 49}})
        EXPECT_EQ(Pixel(x, y), 0xF0F0F0);
}

TEST_F(VorschauTest, WithoutProjectTheLastPictureStays)
{
    Canvas(100, 50);
    Projekt(100000, 50000);
    VorschauZeichnen();
    const auto bild = canvas.Backdrop();
    AktPrj.reset();
    // Without a project the backdrop is kept, yet the preview still becomes the current drawing.
    AktZeich = nullptr;
    VorschauZeichnen();
    EXPECT_EQ(canvas.Backdrop(), bild);
    EXPECT_EQ(AktZeich, &vorschau);
}

class NullpunktWahlTest : public ::testing::Test
{
protected:
    int ansichten = 0;
    void SetUp() override
    {
        AktPrj = std::make_shared<ClassPrj>();
        AktPrj->NullpunktTyp = 4;
        // Both zero-point panels count into the same field, so one click that refreshes both gives
        // 2.
        NullpunktPanels.NutzNullpDatenAnzeigen = [this] { ++ansichten; };
        NullpunktPanels.ProjektNullpDatenAnzeigen = [this] { ++ansichten; };
    }
};

TEST_F(NullpunktWahlTest, ClicksChooseGridCells)
{
    struct Fall
    {
        int32_t x, y, typ;
    } faelle[] = {
        {20, 5, 6}, {21, 5, 6}, // between the first two columns: nothing
        {10, 50, 0}, {60, 30, 5}, {43, 43, 5}, {44, 64, 2}, {65, 10, 2}, {-1, 10, 2},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << "," << f.y);
        // The fixture is not reset between cases, so each click is compared with the type the
        // previous case left. From 4, (20, 5) selects 6, and then (21, 5) hits the gap and changes
        // nothing.
        AktFkt = 17;
        PrjGeaendert(false);
        const int32_t vorher = AktPrj->NullpunktTyp;
        ansichten = 0;
        NullpunktWahlKlick(f.x, f.y);
        EXPECT_EQ(AktPrj->NullpunktTyp, f.typ);
        const bool gewaehlt = f.typ != vorher;
        EXPECT_EQ(PrjGeaendert(), gewaehlt);
        // A click that changes the type also clears AktFkt from 17 to 0 and marks the project
        // changed. A click that changes nothing leaves both alone.
        EXPECT_EQ(AktFkt, gewaehlt ? 0 : 17);
        EXPECT_EQ(ansichten, 2); // both panels show the zero point, whatever was hit
    }
}

TEST_F(NullpunktWahlTest, FreeCellSwitchesTheZeroPointFunction)
{
    AktPrj->GroesseX(100000);
    AktPrj->GroesseY(50000);
    AktPrj->NullpMatNutz = 1;
    AktFkt = 0;
    // The first click on the free cell turns AktFkt to 17 and the type to 9, and keeps the
    // position at the project centre, (50, 25) mm. The second click turns AktFkt back to 0 and
    // keeps type 9.
    NullpunktWahlKlick(90, 10);
    EXPECT_EQ(AktFkt, 17);
    EXPECT_EQ(AktPrj->NullpunktTyp, 9);
    EXPECT_EQ(AktPrj->NullpunktPos(), (PosStruct{50000, 25000})); // keeps its place
    EXPECT_TRUE(PrjGeaendert());
    NullpunktWahlKlick(90, 10);
    EXPECT_EQ(AktFkt, 0);
    EXPECT_EQ(AktPrj->NullpunktTyp, 9);
    NullpunktWahlKlick(90, 30); // below the free cell: nothing
    EXPECT_EQ(AktFkt, 0);
}

TEST_F(NullpunktWahlTest, PaintShowsTheChoiceAndTheEnabledState)
{
    auto farbe = [](const QImage &b, int x, int y) { return b.pixel(x, y) & 0xFFFFFF; };
    struct Fall
    {
        int32_t typ;
        int64_t fkt;
        bool enabled;
        uint32_t zelle6, freieZelle, rahmen, marke;
    } faelle[] = {
        {6, 0, true, 0x40E0D0, 0xE0E0E0, 0x000000, 0xF81818},
        {9, 0, true, 0xE0E0E0, 0x40E0D0, 0x000000, 0xF81818},
        {9, 17, true, 0xE0E0E0, 0xFFFF00, 0x000000, 0xF81818},
        {0, 0, false, 0xE0E0E0, 0xE0E0E0, 0xC0C0C0, 0xFF8040},
    };
    for (const Fall &f : faelle) {
        AktPrj->NullpunktTyp = f.typ;
        AktFkt = f.fkt;
        // The Grafik is closed in its own block before the pixels are read.
        auto bild = NeuesBild(120, 120);
        {
            Grafik g(bild);
            NullpunktWahlZeichnen(g, f.enabled);
        }
        EXPECT_EQ(farbe(*bild, 3, 3), f.zelle6) << f.typ;          // top-left cell's face
        EXPECT_EQ(farbe(*bild, 83, 16), f.freieZelle) << f.typ;    // free cell's face
        EXPECT_EQ(farbe(*bild, 10, 0), f.rahmen) << f.typ;         // top edge of the top-left cell
        EXPECT_EQ(farbe(*bild, 7 + 44, 8 + 44), f.marke) << f.typ; // point mark of the bottom-right cell
    }
}
