// The saw passes of the slots, the fret-scale block of the project file and
// the drawing of the slots.

#include "GeneratorFixture.h"

#include "common/ClassCanvas.h"
#include "common/Dict.h"
#include "drawing/ClassZeich.h"
#include "model/project/AnzSchalter.h"

namespace {

class MensurBahnenTest : public GeneratorTest
{
protected:
    void SetUp() override
    {
        GeneratorTest::SetUp();
        // Tool 3 cuts 3000 deep in steps of 1000 with no allowance. With a Y size of 50000 and the
        // edge margin 5000, every slot runs from Y 5000 to 45000.
        Wkz(3, 5, 300);
        WkzListe[3]->VorgTiefe = 3000;
        WkzListe[3]->VorgAbstechen = 1000;
        WkzListe[3]->VorgSchlichtZ = 0;
        M().Init(2);
        M().WkzNrSetzen(3);
        P().GroesseY(50000);
        M().RandUntenOben = 5000;
        AktMasch->CMotSaege->SaegeRicht = 1;
    }

    // Recomputes the paths and returns only the finishing list, which holds every slot pass.
    std::vector<Zug> Bahnen()
    {
        M().UI_DrvFrsBahnBerechnen();
        return Zuege(*M().CPMen->ClsFrsBahnSchlicht);
    }

    // The three passes of a slot at x, depth by depth.
    static std::vector<Zug> Schlitz(int32_t x, std::vector<int32_t> tiefen, int32_t r = -5000)
    {
        std::vector<Zug> z;
        for (int32_t d : tiefen) {
            z.push_back({x, 5000, U, 1});
            z.push_back({U, U, d, 0});
            z.push_back({x, 45000, U, 0});
            z.push_back({U, U, r, 1});
        }
        return z;
    }
};

// Joins move lists so an expected list can be built from a lead-in and several slots.
std::vector<Zug> operator+(std::vector<Zug> a, const std::vector<Zug> &b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

} // namespace

TEST_F(MensurBahnenTest, OneSlotOfThreePasses)
{
    M().RandLinks = 10000;
    M().RasterLaenge = 0;
    M().Raster = 1000;
    const std::vector<Zug> erwartet =
        std::vector<Zug>{{10000, 5000, U, 1}, {U, U, -5000, 1}} + Schlitz(10000, {1000, 2000, 3000});
    EXPECT_EQ(Bahnen(), erwartet);
    EXPECT_EQ(erwartet.size(), 14u);
    // Again: the same list, not a doubled one; the other lists stay empty.
    EXPECT_EQ(Bahnen(), erwartet);
    EXPECT_TRUE(M().CPMen->ClsFrsBahnTasche->FrsDat.empty());
    EXPECT_TRUE(M().CPMen->ClsFrsBahnSchrupp->FrsDat.empty());
    // The run's tool-length test sees the slots' depth.
    EXPECT_EQ(WkzListe[3]->MaxPrjFrsTiefe, 3000);
}

TEST_F(MensurBahnenTest, DepthStepsFollowDepthPassAndAllowance)
{
    M().RandLinks = 10000;
    M().RasterLaenge = 0;
    M().Raster = 1000;
    struct Fall
    {
        int32_t T, S, F;
        std::vector<int32_t> Tiefen;
    };
    // Depth 2500, step 1000, allowance 200: roughing goes to 2300 in ceil(2300/1000) = 3 equal
    // steps of 2300/3 rounded up (767, 1534, 2300), then one final pass to 2500. A step of 0 or
    // one not below the depth gives a single pass. With no step and an allowance, the passes go to
    // depth − allowance and then to full depth.
    const Fall faelle[] = {
        {2500, 1000, 200, {767, 1534, 2300, 2500}},
        {3000, 0, 0, {3000}},
        {3000, 3000, 0, {3000}}, // a depth per pass not smaller than the depth
        {3000, 0, 200, {2800, 3000}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.T * 100 + f.S);
        WkzListe[3]->VorgTiefe = f.T;
        WkzListe[3]->VorgAbstechen = f.S;
        WkzListe[3]->VorgSchlichtZ = f.F;
        const auto z = Bahnen();
        EXPECT_EQ(std::vector<Zug>(z.begin() + 2, z.end()), Schlitz(10000, f.Tiefen));
    }
}

TEST_F(MensurBahnenTest, SlotsFollowEachOtherAndACutGoesDeeper)
{
    // A fret scale: origin, one fret, and a cut to length of 8 mm.
    P().HatSpezFkt = 1;
    P().CGrpMens->IstSpezFkt = 1;
    M().CPMen->IstSpezFkt = 1;
    M().Mensur = 650000;
    M().AnzBuende = 1;
    M().RandLinks = 10000;
    M().AufLaenge = 100000;
    M().TrennTiefe = 8000;
    WkzListe[3]->VorgTiefe = 2000;
    WkzListe[3]->VorgAbstechen = 0;
    const std::vector<Zug> erwartet = std::vector<Zug>{{10000, 5000, U, 1}, {U, U, -5000, 1}} +
                                      Schlitz(10000, {2000}) + Schlitz(46482, {2000}) + Schlitz(110000, {8000});
    EXPECT_EQ(Bahnen(), erwartet);
    EXPECT_EQ(WkzListe[3]->MaxPrjFrsTiefe, 8000);

    // Saw direction 0: every pass from the upper margin down.
    AktMasch->CMotSaege->SaegeRicht = 0;
    const auto z = Bahnen();
    // With direction 0 the lead-in goes to the upper margin, and the first slot's cut (move 4)
    // ends at the lower one.
    EXPECT_EQ(z[0], (Zug{10000, 45000, U, 1}));
    EXPECT_EQ(z[4], (Zug{10000, 5000, U, 0}));
}

TEST_F(MensurBahnenTest, RetractHeightComesFromTheMachineAndTheSaw)
{
    M().RandLinks = 10000;
    M().RasterLaenge = 0;
    M().Raster = 1000;
    // The global retract left by an earlier tool is ignored: the height comes from the machine,
    // 7000 up, as −7000.
    WkzRueckzugZ = -123; // what an earlier tool left: not the saw's
    AktMasch->WkzRueckzug = 7000;
    EXPECT_EQ(Bahnen()[1], (Zug{U, U, -7000, 1}));
    WkzListe[3]->WkzTyp(6); // a laser moves at the surface
    EXPECT_EQ(Bahnen()[1], (Zug{U, U, 0, 1}));
}

TEST_F(MensurBahnenTest, BlockRoundTripsAndReadsWhateverTheKind)
{
    M().Init(1);
    M().WkzNrSetzen(3);
    const int32_t werte[] = {20000, 5000, 10000, 650000, 22, 0, 0, 3000, 1, 0, 0};
    M().RandLinks = werte[0];
    M().RandUntenOben = werte[1];
    M().Versatz = werte[2];
    M().Mensur = werte[3];
    M().AnzBuende = werte[4];
    M().ZusatzPos = werte[5];
    M().AufLaenge = werte[6];
    M().TrennTiefe = werte[7];
    M().Offset = werte[8];
    M().Raster = 4000; // not written for a fret scale
    M().RasterLaenge = -1;
    DictPrj.Clear();
    P().CGrpMens->DictErstellen();
    QStringList zeilen;
    for (const Dict::Eintrag &e : DictPrj.Eintraege())
        zeilen << e.Key + ":" + e.Value;
    // Only the lines after the group end marker belong to the fret-scale block; the grid values
    // Raster and RasterLaenge are not written for this kind.
    const QStringList block = zeilen.mid(zeilen.indexOf("Grp_End_0:---") + 1);
    EXPECT_EQ(block, (QStringList{"Mens_Anf:---", "R_GNr:0", "R_WNr:3", "R_RLi:20000", "R_RUO:5000", "R_Ver:10000",
                                  "R_Men:650000", "R_ABu:22", "R_ZuP:0", "R_AuL:0", "R_TTi:3000", "R_Ofs:1",
                                  "R_Aur:0", "R_AGD:0", "Mens_End:---"}));

    // Read back into a generator holding other values: the grid values read 0.
    GenMensur = std::make_shared<ClassMensur>();
    M().Mensur = 1;
    P().CGrpMens->GrpNr = 5;
    EXPECT_EQ(M().DictAuslesen(), 0);
    EXPECT_EQ(P().CGrpMens->GrpNr, 0);
    EXPECT_EQ(M().WkzNr(), 3);
    EXPECT_EQ(P().CGrpMens->WkzNr, 3);
    EXPECT_EQ(M().Mensur, 650000);
    EXPECT_EQ(M().AnzBuende, 22);
    EXPECT_EQ(M().Versatz, 10000);
    EXPECT_EQ(M().Offset, 1);
    EXPECT_EQ(M().Raster, 0);
    EXPECT_EQ(M().RasterLaenge, 0);

    // A grid writes eight lines.
    P().CGrpMens->IstSpezFkt = 2;
    M().Raster = 25000;
    M().RasterLaenge = 100000;
    DictPrj.Clear();
    P().CGrpMens->DictErstellen();
    QStringList gitter;
    bool drin = false;
    for (const Dict::Eintrag &e : DictPrj.Eintraege()) {
        // Collects keys from the block's start marker on; the grid kind writes only the placement
        // and the two grid values between the markers.
        drin = drin || e.Key == "Mens_Anf";
        if (drin)
            gitter << e.Key;
    }
    EXPECT_EQ(gitter, (QStringList{"Mens_Anf", "R_GNr", "R_WNr", "R_RLi", "R_RUO", "R_Ras", "R_RaL", "Mens_End"}));
}

TEST_F(MensurBahnenTest, BlockReadIsTolerant)
{
    struct Fall
    {
        const char *Name;
        std::vector<std::pair<QString, QString>> Eintraege;
        int32_t Wkz, Mensur;
    };
    // Keys match in any case and no markers are needed. A tool number outside the list, negative
    // or not a number reads as 0. A missing scale length reads as 0, overwriting the 12345 set
    // before.
    const Fall faelle[] = {
        {"no markers, other case", {{"r_wnr", "7"}, {"R_MEN", "648000"}}, 7, 648000},
        {"tool beyond the list", {{"R_WNr", "51"}, {"R_Men", "1"}}, 0, 1},
        {"negative tool", {{"R_WNr", "-2"}}, 0, 0},
        {"not a number", {{"R_WNr", "drei"}, {"R_Men", "x"}}, 0, 0},
        {"nothing", {}, 0, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        DictPrj.Clear();
        for (const auto &[k, v] : f.Eintraege)
            DictPrj.Set(k, v);
        M().Mensur = 12345;
        M().DictAuslesen();
        EXPECT_EQ(M().WkzNr(), f.Wkz);
        EXPECT_EQ(M().CWkz, WkzListe[size_t(f.Wkz)]);
        EXPECT_EQ(M().Mensur, f.Mensur);
    }
}

TEST_F(MensurBahnenTest, ListRowsBeyondTheTravelOrCutInTheMiddleAreMarked)
{
    P().HatSpezFkt = 1;
    M().Mensur = 650000;
    M().AnzBuende = 3;
    M().RandLinks = 10000;
    M().AufLaenge = 60000;
    M().TrennTiefe = 3000;
    // The maximum X travel is put exactly on fret 2's position, so the case shows that a row at
    // the travel is not marked and only a row beyond it is.
    AktMasch->VerfahrWegMax = {80916, 400000, 100000};
    M().DatenAnzeigen();
    // 10000, 46482, 70000 (cut), 80916 (at the travel), 113417 (beyond it)
    const std::vector<bool> erwartet{false, false, true, false, true};
    for (int32_t i = 0; i < 5; ++i)
        EXPECT_EQ(M().ZeileGelb(i), erwartet[size_t(i)]) << i;
    EXPECT_FALSE(M().ZeileGelb(5));
    // Once AnfGanzDurch is set, row 0 is no longer marked, even with the cut placed as before.
    M().AnfGanzDurch = 1; // a cut in the first row is not marked by that rule
    M().DatenAnzeigen();
    EXPECT_FALSE(M().ZeileGelb(0));
}

TEST_F(MensurBahnenTest, FretBoardFitsTheBlankIntoTheCanvas)
{
    ClassCanvas canvas;
    // Each case fits the blank into this 293 × 125 canvas; the scale, offsets and pixel of the
    // origin are checked for a long blank, a square blank and an empty one.
    canvas.resize(293, 125);
    ClassZeich zeich;
    zeich.Canvas = &canvas;
    ZeichMensur = &zeich;
    struct Fall
    {
        int32_t GX, GY;
        float MmProPix;
        int32_t Links, Oben, Spalte0, Zeile0;
    };
    const Fall faelle[] = {
        {650000, 60000, 2252.5598f, -5000, 170784, 2, 75},
        {100000, 100000, 880.0f, -78920, 105000, 89, 119},
        {0, 0, 80.0f, -11720, 5000, 146, 62},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.GX);
        P().GroesseX(f.GX);
        P().GroesseY(f.GY);
        M().AnzeigenImCont();
        EXPECT_EQ(AktZeich, &zeich);
        EXPECT_FLOAT_EQ(zeich.mmProPix, f.MmProPix);
        EXPECT_EQ(zeich.ZoomOfsLinks, f.Links);
        EXPECT_EQ(zeich.ZoomOfsOben, f.Oben);
        EXPECT_EQ(zeich.mm2PixX(0), f.Spalte0);
        EXPECT_EQ(zeich.mm2PixY(0), f.Zeile0);
        ASSERT_TRUE(canvas.Backdrop());
    }
    P().GroesseX(650000);
    P().GroesseY(60000);
    M().AnzeigenImCont();
    // The far corner of the long blank maps to column 290 and row 49 of the canvas.
    EXPECT_EQ(zeich.mm2PixX(650000), 290);
    EXPECT_EQ(zeich.mm2PixY(60000), 49);
    // The drawing object is local to this test, so the global pointer is cleared before it goes
    // out of scope.
    ZeichMensur = nullptr;
}

TEST_F(MensurBahnenTest, SlotsDrawnIntoAViewWithToolColourAndFootprint)
{
    M().RandLinks = 20000;
    M().RasterLaenge = 0;
    M().Raster = 1000;
    WkzListe[3]->Radius = 3000;
    M().DatenAnzeigen();
    ClassCanvas canvas;
    canvas.resize(200, 100);
    ClassZeich zeich;
    zeich.Canvas = &canvas;
    zeich.CDimFenster = {0, 40000, 0, 50000};
    ASSERT_TRUE(zeich.Z_Starten());
    AktZeich = &zeich;
    // The slot sits at X 20000 and halfway between the margins, Y 25000; rand is one tool radius,
    // 3000, to its right in pixels.
    const int32_t x = zeich.mm2PixX(20000);
    const int32_t y = zeich.mm2PixY(25000);
    const int32_t rand = x + int32_t(3000 / zeich.mmProPix);
    auto pixel = [&](int32_t px, int32_t py) { return QColorZuFarbe(zeich.PicZeich->pixelColor(px, py)) & 0xFFFFFF; };
    Anz.FrsBahnAlle = false;
    Gr->SetDrawingColor(0x123456);
    // Passing false keeps the colour the caller set; passing true switches to the tool's own
    // colour.
    M().AnzeigenFraesbahnen(0, 0, false);
    EXPECT_EQ(pixel(x, y), 0x123456u); // the caller's colour without its own
    M().AnzeigenFraesbahnen(0, 0, true);
    EXPECT_EQ(pixel(x, y), WkzListe[3]->Col());
    // The grey 0xC0C0C0 at one radius from the slot appears only when FrsBahnAlle is set.
    EXPECT_NE(pixel(rand, y), 0xC0C0C0u);
    Anz.FrsBahnAlle = true;
    M().AnzeigenFraesbahnen(0, 0, true);
    EXPECT_EQ(pixel(rand, y), 0xC0C0C0u);
    // NachZeichnen shifted by a copy's offset, in the tool's colour when asked.
    M().NachZeichnen(*Gr, 10000, 0, true);
    EXPECT_EQ(pixel(zeich.mm2PixX(30000), y), WkzListe[3]->Col());
    ZeichMensur = nullptr;
}
