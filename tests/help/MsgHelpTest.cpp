// The help window: sizes, title, placement, what OK and the keys do, and the
// codes without a page.

#include "HilfeFixture.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/Zahl.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>

namespace {

QRect Frei()
{
    // The primary screen's available area, which the placement cases measure against.
    return QGuiApplication::primaryScreen()->availableGeometry();
}

} // namespace

using MsgHelpTest = HilfeFixture;

TEST_F(MsgHelpTest, EveryPageHasItsSizeAndDrawsWithoutABadCommandInBothLanguages)
{
    for (int32_t spr : {0, 1}) {
        Sprache(spr);
        for (const HilfeSeitenGroesse &g : HilfeSeitenGroessen()) {
            SCOPED_TRACE(testing::Message() << "code " << g.code << " language " << spr);
            MsgHelp *h = MsgHelpFenster();
            h->hide();
            const int32_t vorher = sk.VorzeitigBeendet();
            h->Help(g.code);
            EXPECT_TRUE(h->isVisible());
            // The window height is the page height plus 30, but at least 250: height 200 gives
            // 250, height 300 gives 330. The canvas is 30 less, leaving the strip where OK sits.
            EXPECT_EQ(h->size(), QSize(g.breite, std::max(g.hoehe + 30, 250)));
            EXPECT_EQ(h->CanvHelp->size(), QSize(g.breite, std::max(g.hoehe + 30, 250) - 30));
            EXPECT_EQ(h->CButOk->geometry(), QRect(5, h->height() - 30, 100, 25));
            EXPECT_EQ(h->windowTitle(), spr == 0 ? "Hilfe" : "Help");
            // The count of early stops must not grow, so no command of any page ends its drawing
            // early.
            EXPECT_EQ(sk.VorzeitigBeendet(), vorher);
            ASSERT_TRUE(h->CanvHelp->Backdrop());
            EXPECT_EQ(h->CanvHelp->Backdrop(), sk.Bild());
            // Pages 49 and 50 draw nothing that Gezeichnet counts; every other page must draw more
            // than 500.
            if (g.code == 49 || g.code == 50)
                EXPECT_EQ(Gezeichnet(*sk.Bild()), 0);
            else
                EXPECT_GT(Gezeichnet(*sk.Bild()), 500);
        }
    }
}

TEST_F(MsgHelpTest, ASecondRequestResizesAndCentresAnew)
{
    MsgHelp *h = MsgHelpFenster();
    h->Help(16);
    EXPECT_EQ(h->geometry(), QRect(270, 135, 260, 330)); // 400.5 - 130, 300.5 - 165
    const auto erstes = h->CanvHelp->Backdrop();
    h->Help(43);
    // Page 43 is 560 by 290. x is 400.5 - 280 = 120.5, which gives 120; y is 300.5 - 145 = 155.5,
    // which gives 155. The title stays German because the language did not change.
    EXPECT_EQ(h->geometry(), QRect(120, 155, 560, 290));
    EXPECT_NE(h->CanvHelp->Backdrop(), erstes);
    EXPECT_EQ(h->windowTitle(), "Hilfe");
}

TEST_F(MsgHelpTest, ThePositionIsTruncatedAndKeptOnTheScreen)
{
    const QRect frei = Frei();
    ASSERT_GE(frei.width(), 600);
    ASSERT_GE(frei.height(), 500);
    // The title bar and border around the content, once the window has one.
    MsgHelp *h = MsgHelpFenster();
    h->Help(1);
    const QRect r = h->frameGeometry();
    const QRect g = h->geometry();
    // The frame margins (left, top, right, bottom) of page 1's window. The cases kept on the
    // screen expect the frame inside the area, so the content's corner moves inward by these
    // margins.
    const int32_t rl = g.left() - r.left(), ro = g.top() - r.top();
    const int32_t rr = r.right() - g.right(), ru = r.bottom() - g.bottom();
    struct Fall
    {
        QRect haupt;
        int32_t code;
        QPoint soll;
    };
    const Fall faelle[] = {
        // 801 wide at 0, a page 400 wide: 400.5 - 200 = 200.5 gives 200.
        {QRect(frei.left(), frei.top(), 801, 601), 1, QPoint(frei.left() + 200, frei.top() + 150)},
        // 150.5 - 280 would put the page's left edge off the screen.
        {QRect(frei.left(), frei.top(), 301, 301), 6, QPoint(frei.left() + rl, frei.top() + ro)},
        // A main window at the bottom right corner: the page stays inside.
        {QRect(frei.right() - 99, frei.bottom() - 99, 100, 100), 20,
         QPoint(frei.right() + 1 - rr - 250, frei.bottom() + 1 - ru - 280)},
        // No main window bounds: centred on the screen.
        {QRect(), 32,
         QPoint(ZuInt32(frei.left() + frei.width() * 0.5 - 200), ZuInt32(frei.top() + frei.height() * 0.5 - 135))},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << "code " << f.code);
        const QRect haupt = f.haupt;
        // Each case swaps in its own main window bounds before the request.
        HauptFensterGrenzen = [haupt] { return haupt; };
        h->Help(f.code);
        EXPECT_EQ(h->geometry().topLeft(), f.soll);
    }
}

TEST_F(MsgHelpTest, CodesWithoutAPageChangeNothing)
{
    MsgHelp *h = MsgHelpFenster();
    // With no page shown yet, these codes, including 99 and -1, leave the window hidden and record
    // nothing.
    for (int32_t code : {0, 35, 36, 99, -1, 13, 30}) {
        SCOPED_TRACE(code);
        sk.Aufrufe.clear();
        h->Help(code);
        EXPECT_FALSE(h->isVisible());
        EXPECT_TRUE(sk.Aufrufe.isEmpty());
    }
    h->Help(22);
    const QRect geometrie = h->geometry();
    const auto bild = h->CanvHelp->Backdrop();
    for (int32_t code : {0, 35, 36, 99, 13, 30}) {
        SCOPED_TRACE(code);
        sk.Aufrufe.clear();
        // Clearing the backdrop first makes visible which codes hand the picture back to the
        // canvas.
        h->CanvHelp->SetBackdrop(nullptr);
        h->Help(code);
        EXPECT_TRUE(h->isVisible());
        EXPECT_EQ(h->geometry(), geometrie);
        EXPECT_TRUE(sk.Aufrufe.isEmpty());
        // 13 and 30 hand the current picture to the canvas again; the others do nothing.
        EXPECT_EQ(h->CanvHelp->Backdrop(), code == 13 || code == 30 ? bild : nullptr);
    }
}

TEST_F(MsgHelpTest, TheDataSourcePageSizesTheWindowItself)
{
    MsgHelp *h = MsgHelpFenster();
    h->Help(6);
    h->Help(7);
    EXPECT_EQ(h->size(), QSize(400, 280));
    // The recording is not cleared between the two requests, so a count of 1 covers both pages.
    // The canvas height 250 is the window's 280 less 30.
    EXPECT_EQ(sk.Aufrufe.count("I 400,250"), 1);
}

TEST_F(MsgHelpTest, OkHidesOnPressAndReleaseWhereverReleased)
{
    MsgHelp *h = MsgHelpFenster();
    h->Help(1);
    QTest::mousePress(h->CButOk, Qt::LeftButton, {}, QPoint(10, 10));
    EXPECT_TRUE(h->isVisible());
    // The release point lies outside the button, and the window still hides.
    QTest::mouseRelease(h->CButOk, Qt::LeftButton, {}, QPoint(300, -40));
    EXPECT_FALSE(h->isVisible());
    // The window and its last page stay for the next request.
    EXPECT_EQ(MsgHelpFenster(), h);
    EXPECT_TRUE(h->CanvHelp->Backdrop());
}

TEST_F(MsgHelpTest, KeysDoNotCloseThePage)
{
    MsgHelp *h = MsgHelpFenster();
    h->Help(1);
    for (Qt::Key k : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Enter, Qt::Key_Space, Qt::Key_A}) {
        // Each key goes both to the window and to OK; neither closes the page.
        QTest::keyClick(h, k);
        QTest::keyClick(h->CButOk, k);
        EXPECT_TRUE(h->isVisible()) << k;
    }
    EXPECT_EQ(h->CButOk->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(h->CanvHelp->focusPolicy(), Qt::NoFocus);
}

TEST_F(MsgHelpTest, OkShowsTheHoverLook)
{
    MsgHelp *h = MsgHelpFenster();
    h->Help(1);
    QEnterEvent rein(QPointF(5, 5), QPointF(5, 5), QPointF(5, 5));
    // The events go to CButOk, and the hover state is read from ButOk.
    QCoreApplication::sendEvent(h->CButOk, &rein);
    EXPECT_TRUE(h->ButOk->MouseOver());
    QEvent raus(QEvent::Leave);
    QCoreApplication::sendEvent(h->CButOk, &raus);
    EXPECT_FALSE(h->ButOk->MouseOver());
    EXPECT_EQ(h->ButOk->Caption(), "OK");
}

TEST_F(MsgHelpTest, AWindowTheSystemClosedIsMadeAnew)
{
    MsgHelp *h = MsgHelpFenster();
    h->Help(1);
    h->close();
    // Delivers the pending deferred deletes, so any deletion queued by close takes place before
    // the next request.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    MsgHelp *neu = MsgHelpFenster();
    neu->Help(2);
    EXPECT_TRUE(neu->isVisible());
    EXPECT_EQ(neu->size(), QSize(400, 380));
}

TEST_F(MsgHelpTest, MouseWordsFollowTheLanguage)
{
    MsgHelp *h = MsgHelpFenster();
    EXPECT_EQ(h->MausKlick, "TZ,Klick;");
    EXPECT_EQ(h->MausStrg, "TZ,[Strg];");
    Sprache(1);
    // The same window object gives the English words after the switch, so they follow the current
    // language rather than being set when the window is made.
    EXPECT_EQ(h->MausKlick, "TZ,Click;");
    EXPECT_EQ(h->MausStrg, "TZ,[Ctrl];");
    EXPECT_EQ(h->MausPfeil, "CD;P4;U;L+14,-14;O;L+6,-11;O;L+11,-6;L-5,-5;P1;O;S+14,-14;");
}
