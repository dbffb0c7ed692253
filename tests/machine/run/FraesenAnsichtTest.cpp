// The milling page's views: what the part and copies views draw in which
// colour by the milling mode, their full views, the mouse choosing what the
// next job mills, and the tool markers.

#include "FrsTestProjekt.h"

#include "common/ClassCanvas.h"
#include "common/ClassOval.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "machine/MaschZustand.h"
#include "machine/run/FrsPanels.h"
#include "model/ClassVector.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "support/RadDrehen.h"

#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

namespace {

constexpr uint32_t Grau = 0xAAAAAA;
// Four tools in well apart colours.
constexpr std::array<int32_t, 4> Farben{0, 5, 10, 13};

class AnsichtTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ZeichFrsTeil = &m_Teil;
        ZeichFrsNutzen = &m_Nutz;
        ZeichFrsTeach = &m_Teach;
        m_Teil.Canvas = F.CanvTeil;
        m_Nutz.Canvas = F.CanvNutz;
        m_Teach.Canvas = F.CanvTeach;
        AktMasch = std::make_shared<ClassMaschine>(0);
        AktMasch->VerfahrWegMax = {600000, 400000, 100000};
        AktPrj = std::make_shared<ClassPrj>();
        AktPrj->GroesseX(100000);
        AktPrj->GroesseY(50000);
        AktPrj->GesMat = {300000, 200000};
        KopienSetzen(2);
        AktPrj->ClsNutz[1]->XP = 150000;
        AktPrj->ClsNutz[0]->XS = AktPrj->ClsNutz[1]->XS = 280000;
        AktPrj->ClsNutz[0]->YS = 180000;
        AktPrj->ClsNutz[1]->YS = 190000;
        // Four horizontal paths at Y 10, 20, 30, 40 mm, one tool each, one range each.
        for (int32_t i = 0; i < 4; ++i) {
            ClassWkz &w = *WkzListe[size_t(i + 1)];
            w.WkzTyp(1);
            w.Farbe = Farben[size_t(i)];
            auto p = PfadAnhaengen(i + 1, 0, 0, 2);
            for (int32_t x : {10000, 90000}) {
                auto v = std::make_shared<ClassVector>();
                v->X = x;
                v->Y = 10000 * (i + 1);
                p->CVec.push_back(v);
            }
            p->Init();
            p->MinMaxKonturErmitteln();
        }
        AktPrj->WkzBereichErmitteln();
        F.resize(1126, 600);
        F.FrsAnsicht = 2;
        F.Init();
    }

    uint32_t Pixel(ClassZeich &z, int32_t x, int32_t y, int32_t dy = 0) const
    {
        return z.PicZeich->pixelColor(z.mm2PixX(x), z.mm2PixY(y) + dy).rgb() & 0xFFFFFF;
    }
    uint32_t Farbe(int32_t i) const { return WkzFarben[size_t(Farben[size_t(i)])]; }
    // The pixel of a path's middle, and one below it.
    uint32_t Mitte(int32_t i, int32_t dy = 0) { return Pixel(m_Teil, 50000, 10000 * (i + 1), dy); }

    Container_Fraesen F;
    ClassZeich m_Teil, m_Nutz, m_Teach;
};

TEST_F(AnsichtTest, FullViewsWithFivePercentMargins)
{
    const ClassMinMax &t = m_Teil.CDimFenster;
    EXPECT_EQ((std::array{t.Links, t.Rechts, t.Unten, t.Oben}), (std::array{-5000, 105000, -2500, 52500}));
    const ClassMinMax &n = m_Nutz.CDimFenster;
    EXPECT_EQ((std::array{n.Links, n.Rechts, n.Unten, n.Oben}), (std::array{-15000, 315000, -10000, 210000}));
    AktPrj->GroesseX(12345);
    F.ZoomVollTeil();
    EXPECT_EQ(t.Links, -617);
    EXPECT_EQ(t.Rechts, 12345 + 617);
    F.FrsModus(enFrsMod::Nullpunkt);
    const ClassMinMax &c = m_Teach.CDimFenster;
    EXPECT_EQ((std::array{c.Links, c.Rechts, c.Unten, c.Oben}), (std::array{-30000, 630000, -20000, 420000}));
}

TEST_F(AnsichtTest, HiddenViewDrawsNothingAndKeepsItsWindow)
{
    F.CanvTeil->hide();
    m_Teil.PicZeich.reset();
    AktZeich = &m_Nutz;
    const ClassMinMax vorher = m_Teil.CDimFenster;
    AktPrj->GroesseX(50000);
    F.ZoomVollTeil();
    EXPECT_EQ(m_Teil.CDimFenster.Rechts, vorher.Rechts);
    EXPECT_FALSE(m_Teil.PicZeich);
    EXPECT_EQ(AktZeich, &m_Nutz);
}

TEST_F(AnsichtTest, PartViewColoursByMode)
{
    struct Fall
    {
        const char *Name;
        int32_t Modus;
        AuswahlStruct Wahl;
        std::array<bool, 4> Grau;
        int32_t Dick; // the path drawn 3 pixels wide, -1 none
    } faelle[] = {
        {"running from path 2", enFrsMod::Laeuft, {0, 2, -1, 2, 3, 0}, {true, true, false, false}, 2},
        {"from path 1 on", enFrsMod::AbPfad, {0, 1, -1, 1, 3, 0}, {true, false, false, false}, 1},
        {"only path 3", enFrsMod::NurPfad, {0, 3, -1, 3, 3, 0}, {true, true, true, false}, 3},
        {"ranges 1 to 2", enFrsMod::NurBereich, {0, 0, -1, 1, 2, 0}, {true, false, false, true}, -1},
        {"ranges the wrong way round", enFrsMod::NurBereich, {0, 0, -1, 2, 1, 0}, {true, true, true, true}, -1},
        // A text chosen: every path counts as after it.
        {"running, a text chosen", enFrsMod::Laeuft, {0, -1, 0, 0, 3, 0}, {false, false, false, false}, -1},
        {"at rest", enFrsMod::Aus, {0, 2, -1, 2, 3, 0}, {false, false, false, false}, -1},
        {"tool change", enFrsMod::WkzWechsel, {0, 0, -1, 3, 0, 0}, {false, false, false, false}, -1},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Name);
        F.FrsModus(f.Modus);
        F.AnzeigenTeil(f.Wahl);
        for (int32_t i = 0; i < 4; ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(Mitte(i), f.Grau[size_t(i)] ? Grau : Farbe(i));
            EXPECT_EQ(Mitte(i, 1) != 0xFFFFFF, i == f.Dick);
        }
    }
}

TEST_F(AnsichtTest, CopiesViewByModeWithOrderAndZeroPoint)
{
    AktPrj->NullpunktTyp = 9;
    AktPrj->mNullpunktPos = {120000, 100000};
    auto inKopie = [&](int32_t kopie, int32_t pfad) {
        return Pixel(m_Nutz, 150000 * kopie + 50000, 10000 * (pfad + 1));
    };
    // At rest: everything in its tool's colour, and the zero point.
    F.FrsModus(enFrsMod::Aus);
    F.AnzeigenNutzen(F.Auswahl[0]);
    EXPECT_EQ(inKopie(1, 3), Farbe(3));
    EXPECT_EQ(Pixel(m_Nutz, 120000, 100000), 0x000000u);
    // Running from copy 1, range 2: what comes before in job order is grey.
    F.Auswahl[0] = {1, 2, -1, 2, 3, 0};
    F.FrsModus(enFrsMod::Laeuft);
    F.AnzeigenNutzen(F.Auswahl[0]);
    EXPECT_EQ(inKopie(0, 1), Grau);
    EXPECT_EQ(inKopie(1, 1), Grau);
    EXPECT_EQ(inKopie(0, 2), Grau);
    EXPECT_EQ(inKopie(1, 2), Farbe(2));
    EXPECT_EQ(inKopie(0, 3), Farbe(3));
    EXPECT_NE(Pixel(m_Nutz, 120000, 100000), 0x000000u);
    // Only path 0: coloured in every copy.
    F.FrsModus(enFrsMod::NurPfad);
    F.AnzeigenNutzen({0, 0, -1, 0, 0, 0});
    EXPECT_EQ(inKopie(0, 0), Farbe(0));
    EXPECT_EQ(inKopie(1, 0), Farbe(0));
    EXPECT_EQ(inKopie(1, 1), Grau);
}

TEST_F(AnsichtTest, OrderLineOverNoCopiesDrawsNothing)
{
    AktPrj->ClsNutz.clear();
    F.FrsModus(enFrsMod::Laeuft);
    F.AnzeigenNutzen(F.Auswahl[0]);
    AktZeich = &m_Nutz;
    F.ZeigeReihenfolge(-1);
    EXPECT_EQ(Pixel(m_Nutz, 150000, 100000), 0xFFFFFFu);
}

TEST_F(AnsichtTest, WheelZoomsAboutTheMouse)
{
    const int32_t w = F.CanvTeil->width();
    const int32_t h = F.CanvTeil->height();
    const ClassMinMax vorher = m_Teil.CDimFenster;
    const ClassMinMax gezeigt = m_Teil.CDimZoom;
    RadDrehen(F.CanvTeil, QPoint(w / 2, h / 2), RadSeitlich);
    EXPECT_EQ(m_Teil.CDimFenster.Links, vorher.Links);
    RadDrehen(F.CanvTeil, QPoint(w / 2, h / 2), RadHin);
    // One step toward the user about the middle widens what shows by a tenth on each side.
    const int32_t breite = gezeigt.Rechts - gezeigt.Links;
    EXPECT_NEAR(m_Teil.CDimFenster.Links, gezeigt.Links - breite / 10, 2 * m_Teil.mmProPix + 1);
    EXPECT_NEAR(m_Teil.CDimFenster.Rechts, gezeigt.Rechts + breite / 10, 2 * m_Teil.mmProPix + 1);
    // A step away from the user narrows what shows.
    const int32_t weit = m_Teil.CDimZoom.Rechts - m_Teil.CDimZoom.Links;
    RadDrehen(F.CanvTeil, QPoint(w / 2, h / 2), RadWeg);
    EXPECT_LT(m_Teil.CDimFenster.Rechts - m_Teil.CDimFenster.Links, weit);
    // While the machine moves the part view keeps still, the copies view does not.
    MaschStatusSetzen(1);
    const ClassMinMax teil = m_Teil.CDimFenster;
    const ClassMinMax nutz = m_Nutz.CDimFenster;
    F.CanvTeil_MouseWheel(10, 10, 0, -1);
    F.CanvNutz_MouseWheel(10, 10, 0, -1);
    EXPECT_EQ(m_Teil.CDimFenster.Links, teil.Links);
    EXPECT_NE(m_Nutz.CDimFenster.Links, nutz.Links);
    // The teach view zooms its own window, whichever view the mouse was over last.
    MaschStatusSetzen(0);
    F.FrsModus(enFrsMod::Nullpunkt);
    AktZeich = &m_Teil;
    const ClassMinMax teach = m_Teach.CDimFenster;
    const ClassMinMax teil2 = m_Teil.CDimFenster;
    F.CanvTeach_MouseWheel(20, 20, 0, 1);
    EXPECT_NE(m_Teach.CDimFenster.Rechts, teach.Rechts);
    EXPECT_EQ(m_Teil.CDimFenster.Rechts, teil2.Rechts);
}

TEST_F(AnsichtTest, HoverProposesAndAClickCommits)
{
    AuswahlStruct gezeigt{-9, -9, -9, -9, -9, -9};
    FrsPanels.AuswahlAnzeigen = [&](const AuswahlStruct &a) { gezeigt = a; };
    const int32_t px = m_Teil.mm2PixX(90000);
    auto py = [&](int32_t pfad) { return m_Teil.mm2PixY(10000 * (pfad + 1)); };
    struct Fall
    {
        int32_t Modus, Pfad;
        AuswahlStruct Kandidat;
    } faelle[] = {
        {enFrsMod::AbPfad, 2, {0, 2, -1, 2, 3, 2}},
        {enFrsMod::NurPfad, 1, {0, 1, -1, 1, 1, 2}},
        {enFrsMod::NurBereich, 3, {0, 3, -1, 3, 3, 2}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Modus);
        F.FrsModus(f.Modus);
        F.Auswahl[0] = {0, 0, -1, 0, 0, 2};
        F.CanvTeil_MouseEnter();
        EXPECT_EQ(F.MausAufCanv, 1);
        F.CanvTeil_MouseMove(px, py(f.Pfad));
        EXPECT_EQ(F.Auswahl[1], f.Kandidat);
        EXPECT_EQ(gezeigt, f.Kandidat);
        EXPECT_EQ(F.Auswahl[0].PfadNr, 0);
        // Leaving without a click drops the candidate.
        F.CanvTeil_MouseExit();
        EXPECT_EQ(gezeigt, F.Auswahl[0]);
        EXPECT_EQ(F.MausAufCanv, 0);
        // A click commits it, the start stage back at the pocket.
        F.CanvTeil_MouseEnter();
        F.CanvTeil_MouseMove(px, py(f.Pfad));
        QTest::mouseClick(F.CanvTeil, Qt::LeftButton, {}, QPoint(px, py(f.Pfad)));
        AuswahlStruct erwartet = f.Kandidat;
        erwartet.AbFrsAbschnitt = 0;
        EXPECT_EQ(F.Auswahl[0], erwartet);
        // A section leaves the current path as it is.
        EXPECT_EQ(AktPfad == AktPrj->ClsPfad[size_t(f.Pfad)], f.Modus != enFrsMod::NurBereich);
        F.CanvTeil_MouseExit();
    }
}

TEST_F(AnsichtTest, ClicksThatChangeNoSelection)
{
    F.FrsModus(enFrsMod::AbPfad);
    F.Auswahl[0] = {0, 0, -1, 0, 3, 1};
    const AuswahlStruct vorher = F.Auswahl[0];
    // A right click shows the whole part again.
    F.CanvTeil_MouseWheel(100, 100, 0, 1);
    QTest::mouseClick(F.CanvTeil, Qt::RightButton, {}, QPoint(100, 100));
    EXPECT_EQ(m_Teil.CDimFenster.Links, -5000);
    EXPECT_EQ(F.Auswahl[0], vorher);
    // With an input field focused a click only takes the focus away.
    FokusAktiv = true;
    EXPECT_FALSE(F.CanvTeil_MouseDown(100, 100));
    EXPECT_FALSE(F.CanvNutz_MouseDown(100, 100));
    F.CanvTeil_MouseMove(m_Teil.mm2PixX(90000), m_Teil.mm2PixY(30000));
    EXPECT_EQ(F.Auswahl[0], vorher);
    FokusAktiv = false;
    // While the machine moves the part view takes no click.
    MaschStatusSetzen(1);
    EXPECT_FALSE(F.CanvTeil_MouseDown(100, 100));
    F.CanvTeil_MouseEnter();
    EXPECT_EQ(F.MausAufCanv, 0);
}

TEST_F(AnsichtTest, CopiesViewPicksTheNearestCopyFromItsMarker)
{
    F.FrsModus(enFrsMod::AbPfad);
    F.Auswahl[0] = {0, 1, -1, 1, 3, 2};
    AktPrj->ClsNutz[0]->XS = 100000;
    AktPrj->ClsNutz[0]->YS = 100000;
    AktPrj->ClsNutz[1]->XS = 200000;
    AktPrj->ClsNutz[1]->YS = 100000;
    F.CanvNutz_MouseEnter();
    EXPECT_EQ(F.MausAufCanv, 2);
    // Equally far from both: the lower index.
    F.CanvNutz_MouseMove(m_Nutz.mm2PixX(150000), m_Nutz.mm2PixY(100000));
    EXPECT_EQ(F.Auswahl[1].NutzNr, 0);
    F.CanvNutz_MouseMove(m_Nutz.mm2PixX(190000), m_Nutz.mm2PixY(10000));
    EXPECT_EQ(F.Auswahl[1].NutzNr, 1);
    QTest::mouseClick(F.CanvNutz, Qt::LeftButton, {}, QPoint(m_Nutz.mm2PixX(190000), m_Nutz.mm2PixY(10000)));
    // The click keeps the start stage.
    EXPECT_EQ(F.Auswahl[0], (AuswahlStruct{1, 1, -1, 1, 3, 2}));
    // In any other mode a move picks nothing.
    F.CanvNutz_MouseExit();
    F.FrsModus(enFrsMod::NurPfad);
    F.CanvNutz_MouseEnter();
    F.CanvNutz_MouseMove(m_Nutz.mm2PixX(100000), m_Nutz.mm2PixY(100000));
    EXPECT_EQ(F.Auswahl[1].NutzNr, 1);
}

TEST_F(AnsichtTest, ToolMarkerFollowsTheMachineOrHides)
{
    F.FrsModus(enFrsMod::Laeuft);
    FrsWkz = WkzListe[1];
    FrsNutzen = AktPrj->ClsNutz[0];
    AktMasch->RefPosEcke[2] = 0;
    ZKorrektur = 0;
    struct Fall
    {
        int32_t X, Y, Z;
        bool Sichtbar;
        uint32_t Farbe;
    } faelle[] = {
        {50000, 20000, 0, true, 0x80FF80},   // tool height exactly 0
        {50000, 20000, -1, true, 0xF81818},  // below the material
        {-900000, 20000, 0, false, 0},       // off the canvas
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.X);
        PosMasch = {f.X, f.Y, f.Z};
        F.PosAnzeigen();
        EXPECT_EQ(!F.OvalTeil->isHidden(), f.Sichtbar);
        if (f.Sichtbar) {
            EXPECT_EQ(F.OvalTeil->FillColor(), f.Farbe);
            EXPECT_EQ(F.OvalTeil->x() + 3, m_Teil.mm2PixX(f.X));
            EXPECT_EQ(F.OvalTeil->y() + 3, m_Teil.mm2PixY(f.Y));
        }
    }
    // Marker corner exactly on the left edge shows; one pixel further left hides.
    for (int32_t rand : {0, -1}) {
        SCOPED_TRACE(rand);
        int32_t x = m_Teil.Pix2mmX(rand + 3) - 2 * int32_t(m_Teil.mmProPix);
        while (m_Teil.mm2PixX(x) < rand + 3)
            ++x;
        ASSERT_EQ(m_Teil.mm2PixX(x), rand + 3);
        F.ZeichneMPosWkz(x, 20000, F.CanvTeil, &m_Teil, F.OvalTeil, 0x123456);
        EXPECT_EQ(!F.OvalTeil->isHidden(), rand == 0);
    }
    // In the modes that show no position nothing moves.
    F.OvalTeil->move(5, 5);
    for (int32_t modus : {1, 4, 5, 6, 9, 10, 11}) {
        F.FrsModus(modus);
        PosMasch = {60000, 30000, 0};
        F.PosAnzeigen();
        EXPECT_EQ(F.OvalTeil->pos(), QPoint(5, 5));
    }
}

} // namespace
