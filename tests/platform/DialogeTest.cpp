// Qt's own dialogs behind the seam: what a pop-up menu leaves behind, and
// which button of a question the answer is.

#include "platform/Dialoge.h"

#include "common/Meldung.h"
#include "common/Sprache.h"
#include "support/SeamWechsel.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMenu>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <QWidget>

#include <gtest/gtest.h>

namespace {

class MalZaehler : public QWidget
{
public:
    int Gemalt = 0;
    bool MitMenuGemalt = false; // the last paint came while a pop-up still showed

protected:
    void paintEvent(QPaintEvent *) override
    {
        ++Gemalt;
        MitMenuGemalt = QApplication::activePopupWidget() != nullptr;
    }
};

// What follows a menu is often a wait that runs no event loop (a tool
// measured through the magazine): the menu must be gone and the window under
// it painted before the seam returns, not at the next turn of the event loop.
TEST(DialogeTest, MenuIsGoneAndTheWindowPaintedWhenTheChoiceReturns)
{
    MalZaehler fenster;
    fenster.resize(300, 200);
    fenster.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&fenster));
    QWidget *altEltern = DialogEltern;
    DialogEltern = &fenster;
    DialogSeam *alt = DialogeSetzen(nullptr);

    int gemaltBeiWahl = -1;
    QTimer::singleShot(20, [&] {
        QWidget *menu = QApplication::activePopupWidget();
        if (!menu)
            return;
        gemaltBeiWahl = fenster.Gemalt;
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Down);
        QTest::keyClick(menu, Qt::Key_Return);
    });
    std::vector<MenuEintrag> eintraege(2);
    eintraege[0].Text = "Werkzeug 1";
    eintraege[0].Tag = 7;
    eintraege[1].Text = "Alle Wkz. im Magazin";
    eintraege[1].Tag = 0;
    const int32_t tag = Dialoge().MenuWahl(eintraege,
                                           fenster.mapToGlobal(QPoint(10, 10)));
    const int gemaltDanach = fenster.Gemalt; // no event loop has run since
    const bool menuDa = QApplication::activePopupWidget() != nullptr;

    DialogeSetzen(alt);
    DialogEltern = altEltern;
    ASSERT_GE(gemaltBeiWahl, 0) << "the menu never showed";
    EXPECT_EQ(tag, 0);
    EXPECT_FALSE(menuDa);
    EXPECT_GT(gemaltDanach, gemaltBeiWahl);
    EXPECT_FALSE(fenster.MitMenuGemalt);
}

// An OK / cancel question (the hand change's) answered on Qt's own box: true
// only for OK, and both buttons carry their captions.
TEST(DialogeTest, QuestionIsTrueForOkAndFalseForCancel)
{
    DialogeWechsel echt(nullptr);
    for (const bool ok : {true, false}) {
        SCOPED_TRACE(ok);
        QStringList knoepfe;
        // Looks until the box shows, then presses the button.
        QTimer suche;
        QObject::connect(&suche, &QTimer::timeout, [&] {
            for (QWidget *w : QApplication::topLevelWidgets()) {
                auto *box = qobject_cast<QMessageBox *>(w);
                if (!box || !box->isVisible())
                    continue;
                suche.stop();
                for (QAbstractButton *b : box->buttons()) {
                    knoepfe << b->text();
                    if (b->text() == (ok ? QStringLiteral("OK") : TxtAbbrechen.toUpper()))
                        QTimer::singleShot(0, b, &QAbstractButton::click);
                }
            }
        });
        suche.start(20);
        EXPECT_EQ(MeldungAnzeigen("Bitte von Hand entnehmen !", QString(), 5), ok);
        EXPECT_EQ(knoepfe.size(), 2);
        EXPECT_TRUE(knoepfe.contains("OK")) << knoepfe.join(' ').toStdString();
        EXPECT_FALSE(MeldungOffen);
    }
}

} // namespace
