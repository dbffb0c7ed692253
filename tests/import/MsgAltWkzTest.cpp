/*
 * Tests the dialog that offers alternative tools. Init takes a semicolon-separated list of tool
 * numbers and fills the four buttons from its start, leaving unused buttons as a disabled "-".
 * Antwort starts at -1 after Init. A click on a later button answers that tool's number and hides
 * the dialog, while the first button or Escape answers 0. Further tests check that the modal call
 * returns when the program ends, that the dialog is centred over its parent, and that it renders
 * to a screenshot.
 */
#include "import/MsgAltWkz.h"

#include "common/ClassCanvas.h"
#include "common/ClassStdButton.h"
#include "common/Warten.h"
#include "model/tools/ClassWkz.h"
#include "platform/Dialoge.h"

#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Collects the captions of ButWkzWahl in button order, so a single comparison checks all four
// buttons.
std::vector<QString> Captions(const MsgAltWkz &m)
{
    std::vector<QString> r;
    for (const auto &b : m.ButWkzWahl)
        r.push_back(b->Caption());
    return r;
}

// Collects each button's enabled state in button order, matching Captions.
std::vector<bool> Frei(const MsgAltWkz &m)
{
    std::vector<bool> r;
    for (const auto &b : m.ButWkzWahl)
        r.push_back(b->Enabled());
    return r;
}

} // namespace

TEST(MsgAltWkz, ButtonsShowTheFirstFourToolsOfTheList)
{
    // Tool 7 is changed before Init; the caption check below compares against its Name() as it
    // stands after this change.
    WkzListe[7]->WkzTyp(4);
    WkzListe[7]->Radius = 500;
    MsgAltWkz m;
    m.Init("7;9");
    EXPECT_EQ(m.Antwort, -1);
    // Two tools fill only the first two buttons, and the other two show "-".
    EXPECT_EQ(Captions(m), (std::vector<QString>{WkzListe[7]->Name(), WkzListe[9]->Name(), "-", "-"}));
    EXPECT_EQ(Frei(m), (std::vector<bool>{true, true, false, false}));
    EXPECT_EQ(m.windowTitle(), "Automatische Werkzeug Auswahl");
    EXPECT_EQ(m.LabText[0]->text(), "Ausgewählt wurde :");
    EXPECT_EQ(m.LabText[1]->text(), "Alternative Wkz. :");

    // With six numbers, Item keeps all six, but only the first four reach the buttons, so the
    // fourth shows tool 4.
    m.Init("1;2;3;4;5;6");
    EXPECT_EQ(m.Item.size(), 6);
    EXPECT_EQ(Captions(m)[3], WkzListe[4]->Name());
    EXPECT_EQ(Frei(m), (std::vector<bool>{true, true, true, true}));
    // A shorter list after a longer one must reset the two buttons left over from the six-tool
    // call back to "-" and disabled.
    m.Init("3;5");
    EXPECT_EQ(Captions(m), (std::vector<QString>{WkzListe[3]->Name(), WkzListe[5]->Name(), "-", "-"}));
    EXPECT_EQ(Frei(m), (std::vector<bool>{true, true, false, false}));
}

TEST(MsgAltWkz, TheFirstButtonKeepsTheToolTheOthersAnswerTheirNumber)
{
    MsgAltWkz m;
    m.Init("7;9;12");
    m.show();
    // Button 2 holds the third number of the list, so it answers 12 and closes the dialog.
    m.CButWkzWahl_MouseUp(2);
    EXPECT_EQ(m.Antwort, 12);
    EXPECT_FALSE(m.isVisible());
    m.Init("7;9;12");
    m.show();
    // Button 0 holds the tool already chosen, and its answer is 0 rather than 7.
    m.CButWkzWahl_MouseUp(0);
    EXPECT_EQ(m.Antwort, 0);
    // A button showing "-" takes no click.
    m.Init("7;9");
    // The answer stays at the -1 that Init set.
    m.CButWkzWahl_MouseUp(3);
    EXPECT_EQ(m.Antwort, -1);
}

TEST(MsgAltWkz, APressReleasedOutsideTheButtonStillChoosesIt)
{
    MsgAltWkz m;
    m.Init("7;9");
    m.show();
    // The press and release go to the canvas of button 1. The release at (-150, 90) lies outside
    // the canvas.
    ClassCanvas *c = m.CButWkzWahl[1];
    QTest::mousePress(c, Qt::LeftButton, {}, QPoint(10, 10));
    QTest::mouseRelease(c, Qt::LeftButton, {}, QPoint(-150, 90));
    EXPECT_EQ(m.Antwort, 9);
}

TEST(MsgAltWkz, ClosingOrTheProgramEndingKeepsTheFirstTool)
{
    MsgAltWkz m;
    m.Init("7;9");
    m.show();
    // Escape gives the same answer as the first button.
    QTest::keyClick(&m, Qt::Key_Escape);
    EXPECT_EQ(m.Antwort, 0);
    // The modal question ends by itself when the program closes.
    QTimer::singleShot(50, [] { Beenden = true; });
    // MsgAltWkzZeigen runs the dialog modally and returns its answer. With no click, only the
    // timer that sets Beenden after 50 ms can end it, and the result is 0.
    EXPECT_EQ(MsgAltWkzZeigen("7;9"), 0);
    // Beenden is reset so that later tests do not end at once.
    Beenden = false;
}

TEST(MsgAltWkz, OpensCentredOverTheMainWindow)
{
    QWidget haupt;
    haupt.setGeometry(100, 50, 800, 700);
    haupt.show();
    MsgAltWkz m(&haupt);
    m.Init("7;9");
    const QRect r = haupt.frameGeometry();
    // The dialog is 300 by 158, so it sits 150 left of and 79 above the centre of the parent's
    // frame: x = left + width / 2 - 150.
    EXPECT_EQ(m.pos(), QPoint(r.left() + r.width() / 2 - 150, r.top() + r.height() / 2 - 79));
    EXPECT_EQ(m.size(), QSize(300, 158));
    haupt.move(300, 250);
    const QRect s = haupt.frameGeometry();
    // A second Init recomputes the position after the parent has moved.
    m.Init("7;9");
    EXPECT_EQ(m.pos(), QPoint(static_cast<int>(s.left() + s.width() * 0.5 - 150),
                              static_cast<int>(s.top() + s.height() * 0.5 - 79)));
    // This guards against a pass in which the parent never actually moved.
    EXPECT_NE(s.topLeft(), r.topLeft());
}

TEST(MsgAltWkz, ScreenshotOfTheWindow)
{
    MsgAltWkz m;
    m.Init("7;9;12");
    // grab renders the dialog without showing it. The image goes to the screens folder under
    // NORLU_TEST_OUT_DIR.
    const QImage bild = m.grab().toImage();
    ASSERT_FALSE(bild.isNull());
    const QString ordner = QStringLiteral(NORLU_TEST_OUT_DIR) + "/screens";
    ASSERT_TRUE(QDir().mkpath(ordner));
    EXPECT_TRUE(bild.save(ordner + "/AltWkz.png"));
}
