// The drawing panel's frame: wheel zoom, right-button zoom and pan, Escape,
// the input-field focus, entering the canvas and where a press acts.

#include "ZeichFixture.h"

#include "support/MinMaxBox.h"

#include <QTest>
#include <QTimer>

namespace {

ClassMinMax Erwartet(int32_t links, int32_t rechts, int32_t unten, int32_t oben)
{
    return Box(links, rechts, unten, oben);
}

} // namespace

TEST_F(ZeichTest, WheelZoomsAboutTheMouse)
{
    // 400 x 300 pixels, the mouse at (100, 50): the pixel window (left, right,
    // bottom, top) is (-20, 460, 350, -10) out and (16, 350, 258, 8) in,
    // converted with the mapping before the step.
    struct Fall
    {
        const char *was;
        QPoint winkel;
        ClassMinMax fenster;
    } faelle[] = {
        {"toward the user: out", RadHin, Erwartet(-2000, 46000, 25000 - 35000, 25000 + 1000)},
        {"away from the user: in", RadWeg, Erwartet(1600, 35000, 25000 - 25800, 25000 - 800)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.was);
        Ansicht();
        Rad({100, 50}, f.winkel);
        EXPECT_EQ(zeich.CDimFenster, f.fenster);
    }
    // A sideways step alone does nothing.
    Ansicht();
    const ClassMinMax vorher = zeich.CDimFenster;
    Rad({100, 50}, RadSeitlich);
    EXPECT_EQ(zeich.CDimFenster, vorher);
}

TEST_F(ZeichTest, RightClickZoomsToWhatLiesUnderTheMouse)
{
    Anz.TextWahl = -1;
    auto p = Pfad({{20000, 10000}, {25000, 12000}});
    // A vertex nearer to the pointer than the text's position, inside its box.
    Pfad({{6100, 18000}, {6100, 24000}});
    auto t = AktPrj->AddText();
    t->CDimKontur = Box(5000, 9000, 15000, 18000);
    t->Pos = {5000, 15000};
    const ClassMinMax projekt = Erwartet(-2000, 42000, -1250, 26250);
    const ClassMinMax pfad = Erwartet(19750, 25250, 9900, 12100);
    const ClassMinMax text = Erwartet(4800, 9200, 14850, 18150);
    struct Fall
    {
        const char *name;
        QPoint druck, los;
        ClassMinMax fenster;
    } faelle[] = {
        {"vertex at the snap radius (6 px)", {206, 150}, {206, 150}, pfad},
        {"one pixel beyond it", {207, 150}, {207, 150}, projekt},
        {"inside the text's box, a vertex nearer", {60, 70}, {60, 70}, text},
        {"a drag of 6 px stays a click", {200, 150}, {206, 156}, projekt},
        {"a drag of 7 px is a zoom window", {200, 150}, {207, 150}, Erwartet(20000, 20700, 10000, 10000)},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.name);
        Ansicht();
        DrueckenPix(f.druck, Qt::RightButton);
        ZiehenPix(f.los, Qt::RightButton);
        LoslassenPix(f.los, Qt::RightButton);
        EXPECT_EQ(zeich.CDimFenster, f.fenster);
        EXPECT_EQ(zeich.ZoomKey, enMaus::Keine);
    }
    (void)p;
}

TEST_F(ZeichTest, ControlAtTheRightPressPans)
{
    // Held at the press: a pan by the drag's offset.
    TasteSetzen(TasteCtrl, true);
    DrueckenPix({200, 150}, Qt::RightButton);
    TasteSetzen(TasteCtrl, false);
    ZiehenPix({225, 150}, Qt::RightButton);
    ZiehenPix({250, 160}, Qt::RightButton);
    LoslassenPix({250, 160}, Qt::RightButton);
    EXPECT_EQ(zeich.CDimFenster, Erwartet(-5000, 35000, 1000, 21000));

    // Pressed only during the drag: a zoom window.
    Ansicht();
    DrueckenPix({200, 150}, Qt::RightButton);
    TasteSetzen(TasteCtrl, true);
    ZiehenPix({250, 160}, Qt::RightButton);
    LoslassenPix({250, 160}, Qt::RightButton);
    EXPECT_EQ(zeich.CDimFenster, Erwartet(20000, 25000, 9000, 10000));
}

TEST_F(ZeichTest, AFocusedInputFieldTakesTheFirstClick)
{
    auto p = Pfad({{10000, 10000}, {20000, 10000}});
    Pfad({{10000, 15000}, {20000, 15000}});
    AktFkt = enFkt::LoeschePfad;
    Bewegen(10000, 10000);
    FokusAktiv = true;
    Druecken(10000, 10000);
    Loslassen(10000, 10000);
    EXPECT_EQ(AktPrj->LastPfad(), 1);
    EXPECT_EQ(Schwarz(Overlay()), 0);
    EXPECT_FALSE(PrjGeaendert());
    // The field has lost the focus; the next click acts.
    FokusAktiv = false;
    Klick(10000, 10000);
    EXPECT_EQ(AktPrj->LastPfad(), 0);
    EXPECT_NE(AktPrj->ClsPfad[0], p);
}

TEST_F(ZeichTest, EscapeEndsFreeSortingAndForgetsWhatWasFound)
{
    int32_t icon = 99;
    ZeichPanels.SortIndexButSort = [&](int32_t i) { icon = i; };
    Pfad({{10000, 10000}, {20000, 10000}});
    for (const int64_t fkt : {enFkt::SortBeliebig, enFkt::SortBeliebigWeiter, enFkt::LoeschePfad}) {
        SCOPED_TRACE(fkt);
        AktFkt = fkt;
        Anz.SortNr = 3;
        Bewegen(10000, 10000);
        Escape();
        EXPECT_EQ(AktFkt, fkt == enFkt::LoeschePfad ? enFkt::LoeschePfad : 0);
        EXPECT_EQ(Anz.SortNr, fkt == enFkt::LoeschePfad ? 3 : 0);
        EXPECT_EQ(zeich.PfadNr, -1);
        EXPECT_EQ(zeich.VecNr, -1);
        EXPECT_EQ(zeich.MausKey, enMaus::Keine);
        EXPECT_EQ(icon, -1);
    }
    // A click after Escape deletes nothing until a hover found something again.
    Druecken(10000, 10000);
    Loslassen(10000, 10000);
    EXPECT_EQ(AktPrj->LastPfad(), 0);
    // Without Escape down the poll does nothing.
    AktFkt = enFkt::SortBeliebig;
    panel->TimerESC_Action();
    EXPECT_EQ(AktFkt, enFkt::SortBeliebig);
}

TEST_F(ZeichTest, EscapeIsPolledByTheTimer)
{
    AktFkt = enFkt::SortBeliebig;
    panel->TimerESC()->start();
    QTest::keyPress(panel.get(), Qt::Key_Escape);
    QTRY_COMPARE_WITH_TIMEOUT(AktFkt, int64_t{0}, 1000);
    QTest::keyRelease(panel.get(), Qt::Key_Escape);
}

TEST_F(ZeichTest, ARightReleaseAfterEscapeIsNoClick)
{
    AktFkt = enFkt::ZeichneLinie;
    DrueckenPix({100, 100}, Qt::RightButton);
    Escape();
    LoslassenPix({100, 100}, Qt::RightButton);
    // Had the release reached the line function, it would have started a line.
    Klick(20000, 10000);
    Klick(30000, 10000);
    ASSERT_EQ(AktPrj->LastPfad(), 0);
    EXPECT_EQ(Punkte(*AktPrj->ClsPfad[0]), (std::vector<PosStruct>{{20000, 10000}, {30000, 10000}}));
}

TEST_F(ZeichTest, EnteringTheCanvasCancelsEveryPendingGesture)
{
    auto a = Pfad({{5000, 5000}, {10000, 5000}});
    auto b = Pfad({{20000, 5000}, {25000, 8000}});
    // A first end picked for joining, then the pointer leaves and comes back
    // while another mode is active.
    AktFkt = enFkt::Verbinden;
    Klick(10000, 5000);
    AktFkt = enFkt::LoeschePfad;
    Verlassen();
    Betreten();
    AktFkt = enFkt::Verbinden;
    Klick(20000, 5000);
    // That click only picked a first end again.
    EXPECT_EQ(AktPrj->LastPfad(), 1);
    EXPECT_EQ(a->LastVec(), 1);
    EXPECT_FALSE(PrjGeaendert());
    (void)b;
}

TEST_F(ZeichTest, APressActsWhereItIs)
{
    // No move event before the press: the zero point goes to the press.
    AktFkt = enFkt::NullpunktSetzen;
    Druecken(12300, 4500);
    Loslassen(12300, 4500);
    EXPECT_EQ(AktPrj->NullpunktTyp, 9);
    EXPECT_EQ(AktPrj->NullpunktPos(), (PosStruct{12300, 4500}));

    // A drag whose first event lies where the previous drag ended still moves.
    auto p = Pfad({{5000, 5000}, {10000, 5000}});
    AktFkt = enFkt::SchiebePfad;
    ZiehenVonNach(10000, 5000, 12000, 5000);
    EXPECT_EQ(Punkte(*p).front(), (PosStruct{7000, 5000}));
    Druecken(7000, 5000);
    Ziehen(12000, 5000);
    Loslassen(12000, 5000);
    EXPECT_EQ(Punkte(*p).front(), (PosStruct{12000, 5000}));
}
