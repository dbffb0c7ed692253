// The redraw of the edit page: the emphasis by the pages shown, the objects
// by mode, the guide lines, the zero point and the zoom to fit.

#include "app/Container_Menu.h"
#include "app/PageMenu.h"
#include "app/PanelSeiten.h"
#include "common/ClassCanvas.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "drawing/ProjektZeichnung.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/AnzSchalter.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"
#include "support/MinMaxBox.h"

#include <QStackedWidget>
#include <gtest/gtest.h>

namespace {

constexpr int64_t Grau = 0x808080;

// The edit view on a 200 x 100 canvas showing 0..200 mm by 0..100 mm (1 mm
// per pixel), with the main menu on its page panel; no other panel exists.
class ZeichnungTest : public ::testing::Test
{
protected:
    QStackedWidget seiten;
    ClassCanvas canvas;
    ClassZeich bearb;
    Container_Menu *menu = nullptr;
    int32_t bearbSeite = -1, pfadSeite = -1;

    void SetUp() override
    {
        // Eleven empty pages let setCurrentIndex reach the main page indices the cases use.
        for (int i = 0; i <= 10; ++i)
            seiten.addWidget(new QWidget);
        PageMenu = &seiten;
        menu = new Container_Menu(&seiten);
        ContMenu = menu;
        canvas.resize(200, 100);
        bearb.Canvas = &canvas;
        ZeichBearb = &bearb;
        CanvZeichRef = &canvas;
        // This window over the 200 x 100 canvas gives the 1 mm per pixel that all pixel checks
        // assume.
        bearb.CDimFenster = Box(0, 200000, 0, 100000);
        AktPrj = std::make_shared<ClassPrj>();
        AktPrj->GroesseX(200000);
        AktPrj->GroesseY(100000);
        AktGrp = AktPrj->ClsGrp.front();
        PfadZeichnenAnmelden();
        // The edit and path tab indices come from fixture fields, so Seiten sets them together
        // with the main page.
        PanelSeiten.IndexBearbMenu = [this] { return bearbSeite; };
        PanelSeiten.IndexPfadMenu = [this] { return pfadSeite; };
    }
    void Seiten(int32_t haupt, int32_t b = -1, int32_t p = -1)
    {
        seiten.setCurrentIndex(haupt);
        bearbSeite = b;
        pfadSeite = p;
    }
    // CDimFrsBahn is copied from the contour box, so the milling-path box matches the drawn line
    // without a milling-path calculation.
    std::shared_ptr<ClassPfad> Pfad(int32_t grp, int32_t wkz, std::vector<PosStruct> punkte)
    {
        auto p = AktPrj->AddPfad();
        p->GrpNr = grp;
        p->WkzNr(wkz);
        for (const PosStruct &q : punkte) {
            auto v = std::make_shared<ClassVector>();
            v->X = q.X;
            v->Y = q.Y;
            p->CVec.push_back(v);
        }
        p->Init();
        p->MinMaxKonturErmitteln();
        p->CDimFrsBahn = p->CDimKontur;
        return p;
    }
    // Gives -1 for any pixel that is not fully opaque, otherwise its 0xRRGGBB colour.
    int64_t Pixel(int x, int y) const
    {
        const QRgb p = bearb.PicZeich->pixel(x, y);
        return qAlpha(p) < 255 ? -1 : static_cast<int64_t>(p & 0xFFFFFF);
    }
};

} // namespace

TEST_F(ZeichnungTest, PagesSetTheEmphasis)
{
    struct Fall
    {
        const char *seite;
        int32_t haupt, bearb, pfad;
        bool textSortDanach; // Anz.TextSort was true before
        bool grp, sort, alle, hot, text, pfadM, gruppen, null;
    } faelle[] = {
        {"project", 1, 0, -1, false, false, false, true, false, false, false, true, true},
        {"path data", 1, 1, 0, false, false, false, true, false, false, true, false, false},
        {"contour", 1, 1, 1, false, false, false, true, true, false, true, false, false},
        {"graphics", 1, 1, 2, false, false, false, true, true, false, true, false, false},
        {"sorting", 1, 1, 3, false, false, true, false, false, false, false, false, false},
        {"path, other tab", 1, 1, 7, false, false, false, false, false, false, false, false, false},
        {"group", 1, 2, -1, false, true, false, true, false, false, false, false, false},
        {"text", 1, 3, -1, true, false, false, true, false, true, false, false, false},
        {"copy data", 1, 6, -1, false, false, false, true, false, false, true, false, false},
        {"edit tab 5", 1, 5, -1, true, false, false, false, false, false, false, false, false},
        {"copies page", 2, 0, 0, true, false, false, false, false, false, false, false, false},
        {"milling page", 3, 1, 3, true, false, false, false, false, false, false, false, false},
    };
    // Each case starts from a fresh AnzStruct with every switch on and TextSort true. The redraw
    // then turns off the switches the shown pages do not use, keeps SortNr, and makes bearb the
    // current drawing.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.seite);
        Seiten(f.haupt, f.bearb, f.pfad);
        Anz = AnzStruct();
        Anz.TextSort = true;
        Anz.AktGrpMarkieren = Anz.PfadSort = Anz.FrsBahnAlle = Anz.HotSpot = true;
        Anz.AktTextMarkieren = Anz.AktPfadMarkieren = Anz.AlleGruppen = Anz.Nullpunkt = true;
        Anz.SortNr = 4;
        ZeichnungAktualisieren();
        EXPECT_EQ(Anz.TextSort, f.textSortDanach);
        EXPECT_EQ(Anz.AktGrpMarkieren, f.grp);
        EXPECT_EQ(Anz.PfadSort, f.sort);
        EXPECT_EQ(Anz.FrsBahnAlle, f.alle);
        EXPECT_EQ(Anz.HotSpot, f.hot);
        EXPECT_EQ(Anz.AktTextMarkieren, f.text);
        EXPECT_EQ(Anz.AktPfadMarkieren, f.pfadM);
        EXPECT_EQ(Anz.AlleGruppen, f.gruppen);
        EXPECT_EQ(Anz.Nullpunkt, f.null);
        EXPECT_EQ(Anz.SortNr, 4);
        EXPECT_EQ(AktZeich, &bearb);
    }
}

TEST_F(ZeichnungTest, NothingWhileRedrawIsHeldOrWithoutProject)
{
    ClassZeich andere;
    AktZeich = &andere;
    // While ZeichnenFrei is false, and again without a project, the redraw neither switches
    // AktZeich nor creates bearb's picture.
    ZeichnenFrei = false;
    ZeichnungAktualisieren();
    EXPECT_EQ(AktZeich, &andere);
    EXPECT_FALSE(bearb.PicZeich);
    ZeichnenFrei = true;
    AktPrj.reset();
    ZeichnungAktualisieren();
    EXPECT_EQ(AktZeich, &andere);
    EXPECT_FALSE(bearb.PicZeich);
}

TEST_F(ZeichnungTest, OutlineGuideLinesAndZeroPoint)
{
    AktPrj->HilfLin[0][0] = 0;     // on the bottom edge of the project
    AktPrj->HilfLin[0][1] = 40000; // y 60 px
    AktPrj->HilfLin[1][2] = 150000;
    AktPrj->HilfLin[1][3] = 500000; // beyond the canvas
    AktPrj->NullpunktTyp = 4;        // the project's centre: (100, 50) px
    struct Fall
    {
        int32_t bearb, matNutz;
        bool marke;
    } faelle[] = {{0, 1, true}, {0, 0, false}, {1, 1, false}};
    // The zero-point marker shows only on edit tab 0 with NullpMatNutz 1. The outline and guide
    // lines show in all three cases.
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.bearb << " " << f.matNutz);
        AktPrj->NullpMatNutz = f.matNutz;
        Seiten(1, f.bearb, 0);
        ZeichnungAktualisieren();
        EXPECT_EQ(Pixel(100, 99), 0x000000) << "the project's bottom line";
        EXPECT_EQ(Pixel(31, 60), 0x000000) << "dashes of 3 pixels: 30..32 drawn";
        EXPECT_EQ(Pixel(34, 60), -1) << "33..35 left out";
        EXPECT_EQ(Pixel(150, 7), 0x000000) << "vertical line";
        // The marker's X through the zero point, 7 px below and right of its box corner.
        EXPECT_EQ(Pixel(95, 45), f.marke ? 0x000000 : -1);
        EXPECT_EQ(Pixel(106, 45), f.marke ? 0x000000 : -1);
    }
}

TEST_F(ZeichnungTest, ImportPageLeavesTheDrawingToTheImportPanel)
{
    // The line runs along row 50 from x 10 to 190. The guide at 30 mm is row 70.
    Pfad(0, 1, {{10000, 50000}, {190000, 50000}});
    AktPrj->ClsGrp[0]->MinMaxErmitteln();
    AktPrj->HilfLin[0][0] = 30000;
    int aufrufe = 0;
    // The import hook counts its calls. Edit tab 4 calls it once and draws only the outline.
    ImpAnzeigen = [&aufrufe] { ++aufrufe; };
    Seiten(1, 4);
    ZeichnungAktualisieren();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_EQ(Pixel(100, 50), -1); // no objects
    EXPECT_EQ(Pixel(31, 70), -1);  // no guide lines
    EXPECT_EQ(Pixel(100, 0), 0x000000); // the outline is there
    // Back on edit tab 0, the hook is not called again and the path is drawn.
    Seiten(1, 0);
    ZeichnungAktualisieren();
    EXPECT_EQ(aufrufe, 1);
    EXPECT_NE(Pixel(100, 50), -1);
}

TEST_F(ZeichnungTest, ObjectsByModeAndGroupKind)
{
    // Plain group 0 (current) and 1, a text group, a fret and a neck group;
    // the generators record how they were asked to draw.
    WkzListe[1]->Farbe = 2; // 0x00CC00
    AktPrj->AddGruppe();
    auto textGrp = AktPrj->AddGruppe();
    textGrp->IstSpezFkt = 4;
    textGrp->WkzNr = 1;
    AktPrj->AddGruppe()->IstSpezFkt = 1;
    AktPrj->AddGruppe()->IstSpezFkt = 3;
    // Path a at 80 mm is row 20 and sits in the current group 0. Path b at 20 mm is row 80 and
    // sits in group 1.
    auto a = Pfad(0, 1, {{10000, 80000}, {190000, 80000}});
    auto b = Pfad(1, 1, {{10000, 20000}, {190000, 20000}});
    for (const auto &g : AktPrj->ClsGrp)
        g->MinMaxErmitteln();
    AktPfad = a;
    QStringList gen;
    // The generators record the flag they were given, which arg writes as 1 or 0.
    PrjPanels.MensurAnzeigenFraesbahnen = [&](bool c) { gen << QString("fret %1").arg(c); };
    PrjPanels.GitHalsUmrisse = [&](int32_t, int32_t, bool c) { gen << QString("umriss %1").arg(c); };
    PrjPanels.GitHalsZeichnen = [&](int32_t, int32_t, bool c) { gen << QString("hals %1").arg(c); };
    struct Fall
    {
        const char *modus;
        int32_t bearb, pfad;
        int64_t farbeA, farbeB;
        QStringList gen;
    } faelle[] = {
        {"default", -1, -1, 0x00CC00, Grau, {"fret 1", "umriss 1"}},
        {"project page", 0, -1, 0x00CC00, 0x00CC00, {"fret 1", "hals 1"}},
        {"group page", 2, -1, 0x00CC00, Grau, {"fret 0", "hals 0"}},
        {"sort page", 1, 3, Grau, Grau, {"fret 0", "hals 0"}},
        {"text page", 3, -1, Grau, Grau, {"fret 1", "umriss 1"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.modus);
        gen.clear();
        Anz = AnzStruct();
        Anz.SortWkzNr = -1;
        Anz.SortNr = 1; // the current path comes before the next to sort: grey
        Seiten(1, f.bearb, f.pfad);
        ZeichnungAktualisieren();
        EXPECT_EQ(Pixel(100, 20), f.farbeA);
        EXPECT_EQ(Pixel(100, 80), f.farbeB);
        EXPECT_EQ(gen, f.gen);
    }
}

TEST_F(ZeichnungTest, GeneratorsHandedOnWithoutColourShowGrey)
{
    auto fret = AktPrj->AddGruppe();
    fret->IstSpezFkt = 1;
    // Starts at 1, so the check shows the generator really ran and saw the grey set for it on edit
    // tab 2.
    uint32_t farbe = 1;
    PrjPanels.MensurAnzeigenFraesbahnen = [&farbe](bool) { farbe = Gr->DrawingColor(); };
    Seiten(1, 2);
    ZeichnungAktualisieren();
    EXPECT_EQ(farbe, 0x808080u);
}

TEST(ZoomAnpassen, WidensTheBoxByAFifthOfATenth)
{
    struct Fall
    {
        ClassMinMax box, fenster;
    } faelle[] = {
        {Box(0, 100000, 0, 40000), Box(-5000, 105000, -2000, 42000)},
        {Box(1000, 1019, 0, 40000), Box(1000, 1019, -2000, 42000)}, // 19 wide: no margin
        {Box(500, 500, 100, 300), Box(500, 500, 90, 310)},          // 0 wide
    };
    ClassZeich bearb;
    ZeichBearb = &bearb;
    ClassZeich andere;
    AktZeich = &andere;
    // Each side grows by the size divided by 20. 100000 gives 5000, 40000 gives 2000, 19 gives 0
    // and 200 gives 10. ZoomAnpassen sets ZeichBearb's window and leaves AktZeich as it was.
    for (const Fall &f : faelle) {
        ZoomAnpassen(f.box);
        EXPECT_EQ(bearb.CDimFenster, f.fenster);
    }
    EXPECT_EQ(AktZeich, &andere);
}
