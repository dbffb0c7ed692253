// The pocket of a path: raster set-up, islands by pocket mode, tracks and display.

#include "TascheFixture.h"

#include "support/ScriptDialoge.h"
#include "common/ClassCanvas.h"
#include "common/Protokoll.h"
#include "drawing/ClassZeich.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "storage/EinstStruct.h"

#include <gtest/gtest.h>

#include <set>

namespace {

// The pocket's cell of the grid point nearest to (x, y).
std::pair<int32_t, int32_t> ZelleBei(const ClassTasche &t, int32_t x, int32_t y)
{
    // The point is rounded to the nearest grid point, then the first column and row are subtracted
    // to give the index into TascheMatrix.
    return {static_cast<int32_t>(std::lround(static_cast<double>(x) / t.RasterX)) - t.ErsteCol,
            static_cast<int32_t>(std::lround(static_cast<double>(y) / t.RasterY)) - t.ErsteRow};
}

int32_t WertBei(const ClassTasche &t, int32_t x, int32_t y)
{
    const auto [c, r] = ZelleBei(t, x, y);
    return t.TascheMatrix.Wert(c, r);
}

// Each test starts from a new project. liste points at that project's path list, which is where
// the pocket looks for its islands.
class TascheTest : public ::testing::Test
{
protected:
    TaschePfadListe *liste = nullptr;

    void SetUp() override
    {
        AktPrj = std::make_shared<ClassPrj>();
        liste = &AktPrj->ClsPfad;
    }

    // A laser of point size 1000 x 1000: its pocket keeps its raster, so the
    // cells can be read after the calculation.
    void Laser()
    {
        AktMasch = std::make_shared<ClassMaschine>(0);
        AktMasch->CMotLaser = std::make_shared<ClassMotor>(2);
        AktMasch->CMotLaser->LaserPoint = {1000, 1000};
    }

    // Adds a closed pocket path, numbered 1, to the project with the given pocket mode, radius and
    // tool type.
    std::shared_ptr<ClassPfad> Tasche(std::vector<PosStruct> punkte, int32_t modus, int32_t radius = 1000,
                                      int32_t typ = 1)
    {
        auto p = GeschlossenerPfad(std::move(punkte), radius, true, 1, typ);
        p->Tasche = modus;
        liste->push_back(p);
        return p;
    }
    // Adds a closed island path numbered one above the count of paths already in the list, so it
    // follows the pocket's number.
    std::shared_ptr<ClassPfad> Insel(std::vector<PosStruct> punkte, int32_t radius = 1000, int32_t typ = 1)
    {
        auto p = GeschlossenerPfad(std::move(punkte), radius, false, static_cast<int32_t>(liste->size()) + 1, typ);
        liste->push_back(p);
        return p;
    }
};

} // namespace

// The pitch is 1500 times 1.4, which is 2100. For a box from 10000 to 50000, the columns run from
// -2 (X -4200) to 31 (X 65100). 17 by 8 grid points lie inside the contour: columns 6..22, X
// 12600..46200, and rows 6..13, Y 12600..27300.
TEST_F(TascheTest, RasterReachesSevenCellsBeyondTheBox)
{
    TestWkz(1500);
    ClassPfad p;
    p.WkzNr(7);
    p.Tasche = 1;
    KonturSetzen(p, {{12000, 12000}, {48000, 12000}, {48000, 28000}, {12000, 28000}});
    auto &box = Obj(p.CDimFrsBahn);
    box.Links = 10000;
    box.Rechts = 50000;
    box.Unten = 10000;
    box.Oben = 30000;
    // The pocket is calculated on its own here, with CPT set by hand.
    ClassTasche t;
    t.CPT = &p;
    t.Berechnen();
    EXPECT_EQ(t.RasterX, 2100);
    EXPECT_EQ(t.WkzRad, 1500);
    EXPECT_EQ(t.ErsteCol, -2);
    EXPECT_EQ(t.MaxCol, 33);
    EXPECT_EQ(t.PosX.front(), -4200);
    EXPECT_EQ(t.PosX.back(), 65100);
    EXPECT_EQ(t.PosY.front(), t.ErsteRow * 2100);
    EXPECT_EQ(t.TascheMatrix.MaxCol(), 33);
    ASSERT_TRUE(p.CMatrix); // made when the path had none
    // Every cell of the path's raster was taken over and milled.
    EXPECT_EQ(Bedeckt(t).size(), 17u * 8u);
}

// Radius 1000 gives the pitch 1400. The tool centre stays within 1000..19000 by 1000..13000, which
// holds 13 by 9 grid points.
TEST_F(TascheTest, RectangleIsClearedAndTracksCarryTheDepth)
{
    auto p = Tasche(Rechteck(0, 0, 20000, 14000), 1);
    p->BerechneTascheFraesbahn();
    ASSERT_TRUE(p->CTasche);
    const ClassTasche &t = *p->CTasche;
    EXPECT_EQ(t.CPT, p.get());
    ASSERT_EQ(t.CFrsBahn.size(), 1u); // one meander
    // The tool centre stays 1000 inside: grid points 1400..18200 x 1400..12600.
    const auto &mm = t.CFrsBahn[0]->PosMM;
    EXPECT_EQ(mm.front().X, 1400);
    EXPECT_EQ(mm.front().Y, 1400);
    for (const auto &q : mm) {
        EXPECT_GE(q.X, 1000);
        EXPECT_LE(q.X, 19000);
        EXPECT_GE(q.Y, 1000);
        EXPECT_LE(q.Y, 13000);
        EXPECT_EQ(q.Z, 3000);
    }
    EXPECT_EQ(Bedeckt(t).size(), 13u * 9u);
    int32_t c = 0, r = 0;
    // No start cell is left, because the tracks used every open cell.
    EXPECT_FALSE(const_cast<ClassTasche &>(t).MatrixSucheStartPos(c, r));
}

// The laser keeps the raster readable. The pocket holds one island, which holds a second. Each
// case reads one cell in the ring between the islands, one inside the inner island and one outside
// both.
TEST_F(TascheTest, IslandsByPocketMode)
{
    Laser();
    struct Fall
    {
        const char *name;
        int32_t modus;
        int32_t ring, innen, aussen; // cells between the islands, inside the inner one, outside both
    };
    const std::vector<Fall> faelle = {
        {"complete", 1, ZelleOffen, ZelleOffen, ZelleOffen},
        {"with isles", 2, ZelleLeer, ZelleLeer, ZelleOffen},
        {"raised: nesting alternates", 3, ZelleLeer, ZelleOffen, ZelleOffen},
        {"deepened: only inside an odd number", 4, ZelleOffen, ZelleLeer, ZelleLeer},
        {"helix", 5, ZelleOffen, ZelleOffen, ZelleOffen},
    };
    for (const auto &f : faelle) {
        liste->clear();
        auto p = Tasche(Rechteck(0, 0, 60000, 40000), f.modus, 100, 6);
        Insel(Rechteck(15000, 10000, 45000, 30000), 100, 6);
        Insel(Rechteck(25000, 17000, 35000, 23000), 100, 6);
        p->BerechneTascheFraesbahn();
        const ClassTasche &t = *p->CTasche;
        EXPECT_EQ(WertBei(t, 20000, 20000), f.ring) << f.name;
        EXPECT_EQ(WertBei(t, 30000, 20000), f.innen) << f.name;
        EXPECT_EQ(WertBei(t, 5000, 5000), f.aussen) << f.name;
        // A point left of the pocket is empty in every mode, and no cell may still be locked once
        // the tracks are made.
        EXPECT_EQ(WertBei(t, -5000, 5000), ZelleLeer) << f.name;
        for (int32_t r = 0; r <= t.MaxRow; ++r)
            for (int32_t c = 0; c <= t.MaxCol; ++c)
                ASSERT_NE(t.TascheMatrix(c, r).Wert, ZelleGesperrt) << f.name;
    }
}

// Each case breaks one condition for the inner path to count as an island, so its inside stays
// open in mode 2.
TEST_F(TascheTest, WhatIsNoIsland)
{
    Laser();
    struct Fall
    {
        const char *name;
        std::function<void(ClassPfad &)> aendern;
    };
    const std::vector<Fall> faelle = {
        {"marked as no island", [](ClassPfad &k) { k.IstKeineInsel = 1; }},
        {"another tool number",
         [](ClassPfad &k) {
             TestWkz(100, 6, 8);
             k.WkzNr(8);
         }},
        {"open path", [](ClassPfad &k) { k.PfadTyp = 0; }},
        {"fret row", [](ClassPfad &k) { k.IstSpezFkt = 1; }},
    };
    for (const auto &f : faelle) {
        liste->clear();
        auto p = Tasche(Rechteck(0, 0, 60000, 40000), 2, 100, 6);
        auto k = Insel(Rechteck(15000, 10000, 45000, 30000), 100, 6);
        f.aendern(*k);
        p->BerechneTascheFraesbahn();
        EXPECT_EQ(WertBei(*p->CTasche, 30000, 20000), ZelleOffen) << f.name;
    }

    // A bean whose box lies inside but whose outline crosses the pocket's.
    liste->clear();
    // The pocket is U-shaped. The island's box fits inside the pocket's box, but its outline
    // crosses the pocket's, so it is no island and both the left arm and the bottom band stay
    // open.
    auto p = Tasche({{0, 0}, {60000, 0}, {60000, 40000}, {40000, 40000}, {40000, 10000}, {20000, 10000},
                     {20000, 40000}, {0, 40000}},
                    2, 100, 6);
    Insel(Rechteck(10000, 5000, 50000, 30000), 100, 6);
    p->BerechneTascheFraesbahn();
    EXPECT_EQ(WertBei(*p->CTasche, 12000, 20000), ZelleOffen);
    EXPECT_EQ(WertBei(*p->CTasche, 30000, 7000), ZelleOffen);
}

// With tool type 2, an island keeps its inside out only at the pocket's depth. At 3000 the inside
// stays uncovered; at 2000 it is milled.
TEST_F(TascheTest, GraverIslandsNeedTheSameDepth)
{
    Laser();
    for (const int32_t tiefe : {3000, 2000}) {
        liste->clear();
        auto p = Tasche(Rechteck(0, 0, 60000, 40000), 2, 100, 2);
        auto k = Insel(Rechteck(15000, 10000, 45000, 30000), 100, 2);
        k->mWkzTiefe = tiefe;
        // The island's track is recomputed after its depth changes.
        k->BerechneFrsBahn();
        p->BerechneTascheFraesbahn();
        EXPECT_EQ(Bedeckt(*p->CTasche).count(ZelleBei(*p->CTasche, 30000, 20000)), tiefe == 3000 ? 0u : 1u)
            << tiefe;
    }
    // A cutter island may lie at another depth.
    liste->clear();
    // This pocket uses radius 500 and the default tool type. Its island at depth 1000 still keeps
    // its inside out, while the area outside the island is milled.
    auto p = Tasche(Rechteck(0, 0, 60000, 40000), 2, 500);
    auto k = Insel(Rechteck(15000, 10000, 45000, 30000), 500);
    k->mWkzTiefe = 1000;
    p->BerechneTascheFraesbahn();
    EXPECT_EQ(Bedeckt(*p->CTasche).count(ZelleBei(*p->CTasche, 30000, 20000)), 0u);
    EXPECT_EQ(Bedeckt(*p->CTasche).count(ZelleBei(*p->CTasche, 5000, 5000)), 1u);
}

TEST_F(TascheTest, AnEditedIslandIsRasterisedAgain)
{
    Laser();
    auto p = Tasche(Rechteck(0, 0, 60000, 40000), 2, 100, 6);
    auto k = Insel(Rechteck(5000, 5000, 20000, 20000), 100, 6);
    p->BerechneTascheFraesbahn();
    EXPECT_EQ(WertBei(*p->CTasche, 10000, 10000), ZelleLeer);
    // The island's raster is cached on it by the first pocket calculation.
    ASSERT_TRUE(k->CMatrix);

    // The island is redrawn elsewhere and its contour computed again; the
    // raster cached on it must not keep the old place standing.
    VecSetzen(*k, Rechteck(35000, 15000, 50000, 30000));
    k->BerechneFrsBahn();
    p->BerechneTascheFraesbahn();
    EXPECT_EQ(WertBei(*p->CTasche, 10000, 10000), ZelleOffen);
    EXPECT_EQ(WertBei(*p->CTasche, 40000, 20000), ZelleLeer);

    // Unchanged, the cached raster is used again.
    const ClassMatrix *vorher = k->CMatrix.get();
    p->BerechneTascheFraesbahn();
    EXPECT_EQ(k->CMatrix.get(), vorher);
}

// A text pocket (IstSpezFkt 4) treats another text path as an island only when both paths are
// listed in the text named by TextNr, here the second entry of ClsText.
TEST_F(TascheTest, TextPocketFindsIslandsAmongItsOwnText)
{
    Laser();
    auto text = std::make_shared<ClassText>();
    AktPrj->ClsText = {std::make_shared<ClassText>(), text};
    auto o = GeschlossenerPfad(Rechteck(0, 0, 30000, 40000), 100, true, 1, 6);
    o->IstSpezFkt = 4;
    o->TextNr = 1;
    o->Tasche = 2;
    auto innen = GeschlossenerPfad(Rechteck(10000, 10000, 20000, 30000), 100, false, 2, 6);
    innen->IstSpezFkt = 4;
    innen->TextNr = 1;
    *liste = {o, innen};
    o->BerechneTascheFraesbahn();
    EXPECT_EQ(WertBei(*o->CTasche, 15000, 20000), ZelleOffen); // not in the text
    text->ClsPfad = {innen};
    o->BerechneTascheFraesbahn();
    EXPECT_EQ(WertBei(*o->CTasche, 15000, 20000), ZelleOffen); // the text does not hold the pocket
    text->ClsPfad = {o, innen};
    o->BerechneTascheFraesbahn();
    EXPECT_EQ(WertBei(*o->CTasche, 15000, 20000), ZelleLeer);
    // TextNr 7 names none of the two texts, so the island is no longer found.
    o->TextNr = 7;
    o->BerechneTascheFraesbahn();
    EXPECT_EQ(WertBei(*o->CTasche, 15000, 20000), ZelleOffen);
}

// Laser point 300 by 500 sets the pitch separately for each axis. Each row inside the 3000 by 2000
// rectangle becomes its own two-point track, and the tracks alternate in direction.
TEST_F(TascheTest, LaserStrokesKeepTheirBuildOrder)
{
    Laser();
    AktMasch->CMotLaser->LaserPoint = {300, 500};
    auto p = Tasche(Rechteck(0, 0, 3000, 2000), 1, 100, 6);
    p->BerechneTascheFraesbahn();
    const ClassTasche &t = *p->CTasche;
    EXPECT_EQ(t.RasterX, 300);
    EXPECT_EQ(t.RasterY, 500);
    // Rows 500, 1000, 1500 inside, grid columns 300..2700; the top row first, rightwards.
    ASSERT_EQ(t.CFrsBahn.size(), 3u);
    const std::vector<std::pair<int32_t, int32_t>> erwartet = {{300, 2700}, {2700, 300}, {300, 2700}};
    for (size_t i = 0; i < 3; ++i) {
        const auto &mm = t.CFrsBahn[i]->PosMM;
        ASSERT_EQ(mm.size(), 2u);
        EXPECT_EQ(mm[0].Y, 1500 - 500 * static_cast<int32_t>(i));
        EXPECT_EQ(std::make_pair(mm[0].X, mm[1].X), erwartet[i]);
    }
}

// Radius 0 gives no pitch. The pocket exists but has no tracks, and no message is shown.
TEST_F(TascheTest, NoPitchGivesNoTracks)
{
    auto p = Tasche(Rechteck(0, 0, 20000, 14000), 1, 0);
    p->BerechneTascheFraesbahn();
    ASSERT_TRUE(p->CTasche);
    EXPECT_TRUE(p->CTasche->CFrsBahn.empty());
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen.isEmpty());

    // A laser point with a negative size likewise gives no tracks.
    Laser();
    AktMasch->CMotLaser->LaserPoint = {-5, 100};
    auto l = Tasche(Rechteck(0, 0, 20000, 14000), 1, 100, 6);
    l->BerechneTascheFraesbahn();
    EXPECT_TRUE(l->CTasche->CFrsBahn.empty());
}

// Here the raster is refused: there are no tracks, the matrix has one cell, one message names the
// raster size, and a log line names path 1.
TEST_F(TascheTest, TooLargeARasterIsRefusedAndReported)
{
    // 2 m x 2 m at a pitch of 0.28 mm: 51 million cells.
    auto p = Tasche(Rechteck(0, 0, 2000000, 2000000), 1, 200);
    p->BerechneTascheFraesbahn();
    ASSERT_TRUE(p->CTasche);
    EXPECT_TRUE(p->CTasche->CFrsBahn.empty());
    EXPECT_EQ(p->CTasche->TascheMatrix.MaxCol(), 0);
    ASSERT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen[0].Text.contains("7158 x 7158"))
        << ScriptDialoge::Aktiv()->Meldungen[0].Text.toStdString();
    ASSERT_FALSE(ProtokollListe.isEmpty());
    EXPECT_TRUE(ProtokollListe.last().startsWith("Tasche Pfad 1"));
}

TEST_F(TascheTest, AMetreSquareAtHalfAMillimetreStillFits)
{
    // Radius 358 gives the pitch 501. The raster fits, makes one meander and raises no message.
    auto p = Tasche(Rechteck(0, 0, 1000000, 1000000), 1, 358);
    p->BerechneTascheFraesbahn();
    EXPECT_EQ(p->CTasche->RasterX, 501);
    ASSERT_EQ(p->CTasche->CFrsBahn.size(), 1u);
    EXPECT_GT(p->CTasche->CFrsBahn[0]->PosMM.size(), 3900u); // two points for each of 1995 rows
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen.isEmpty());
}

// Anzeigen draws the tracks in grey. With TaA 2 it also draws dotted black links between tracks.
// The colour is set beforehand to check that Anzeigen sets its own, and the dash pattern must be
// cleared afterwards.
TEST_F(TascheTest, DisplayDrawsTracksAndOrderLinks)
{
    ClassCanvas canvas;
    canvas.resize(200, 200);
    ClassZeich zeich;
    zeich.Canvas = &canvas;
    zeich.CDimFenster.Links = 0;
    zeich.CDimFenster.Rechts = 20000;
    zeich.CDimFenster.Unten = 0;
    zeich.CDimFenster.Oben = 20000;
    // AktZeich and Einst.TaA are global, so both are saved here and put back after drawing.
    ClassZeich *altZeich = AktZeich;
    const int32_t altTaA = Einst.TaA;
    AktZeich = &zeich;

    ClassPfad pfad;
    ClassTasche t;
    t.CPT = &pfad;
    auto bahn = [](std::vector<std::pair<int32_t, int32_t>> punkte) {
        auto b = std::make_shared<ClassTascheFrsBahn>();
        for (const auto &[x, y] : punkte)
            b->PosMM.push_back({x, y, 0, 0});
        return b;
    };
    // Two rows far apart and a lone point: links between them cross empty space.
    t.CFrsBahn = {bahn({{2000, 4000}, {18000, 4000}}), bahn({{18000, 16000}, {2000, 16000}}), bahn({{10000, 10000}})};

    auto zaehlen = [&](int32_t taa) {
        Einst.TaA = taa;
        EXPECT_TRUE(zeich.Z_Starten());
        Gr->SetDrawingColor(0x123456);
        t.Anzeigen();
        EXPECT_EQ(Gr->DrawingColor(), 0xC0C0C0u);
        EXPECT_TRUE(Gr->LineDash().empty());
        const QImage bild = Gr->Bild()->copy();
        int32_t grau = 0, schwarz = 0;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = 0; x < bild.width(); ++x) {
                const QRgb p = bild.pixel(x, y);
                // Pixels that are not fully opaque, such as smoothed line edges, are skipped, so
                // only exact grey and black are counted.
                if (qAlpha(p) != 255)
                    continue;
                if (qRed(p) == 0xC0 && qGreen(p) == 0xC0 && qBlue(p) == 0xC0)
                    ++grau;
                else if (qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0)
                    ++schwarz;
            }
        return std::make_pair(grau, schwarz);
    };
    const auto [grau1, schwarz1] = zaehlen(1);
    const auto [grau2, schwarz2] = zaehlen(2);
    AktZeich = altZeich;
    Einst.TaA = altTaA;

    // With TaA 1 only the grey tracks appear.
    EXPECT_GT(grau1, 100);
    EXPECT_EQ(schwarz1, 0);
    // A dotted link from track 1's end down to track 0's end's far side, and one to the point.
    EXPECT_GT(schwarz2, 10);
    // The links are dotted, so they cover fewer pixels than the tracks.
    EXPECT_LT(schwarz2, grau2);
}
