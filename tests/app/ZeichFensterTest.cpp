// The drawing of the edit page in the real window: reached through the Edit
// menu button, drawn on with the mouse, and written to a screenshot while a
// line is drawn with Ctrl snapping.

#include "app/Container_Menu.h"
#include "common/ClassCanvas.h"
#include "drawing/ClassZeich.h"
#include "drawing/Container_Zeich.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "platform/Tastatur.h"
#include "support/NorluFenster.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

void Maus(QEvent::Type typ, int32_t x, int32_t y, Qt::MouseButtons tasten)
{
    ClassCanvas *c = ContZeich->CanvZeich();
    const QPointF p(ZeichBearb->mm2PixX(x), ZeichBearb->mm2PixY(y));
    const Qt::MouseButton taste = typ == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent e(typ, p, c->mapToGlobal(p), taste, tasten, Qt::NoModifier);
    QCoreApplication::sendEvent(c, &e);
}

void Klick(int32_t x, int32_t y)
{
    Maus(QEvent::MouseMove, x, y, Qt::NoButton);
    Maus(QEvent::MouseButtonPress, x, y, Qt::LeftButton);
    Maus(QEvent::MouseButtonRelease, x, y, Qt::NoButton);
}

} // namespace

TEST(ZeichFenster, TheEditPageDrawsALineWithCtrlSnapping)
{
    NorluFenster f;
    f.MenuKlicken(1);
    ASSERT_TRUE(ContZeich);
    EXPECT_TRUE(ContZeich->CanvZeich()->isVisibleTo(&f.Fenster()));
    EXPECT_GT(ContZeich->CanvZeich()->width(), 400);
    EXPECT_EQ(AktZeich, ZeichBearb);
    EXPECT_TRUE(ContZeich->TimerESC()->isActive());
    const int32_t pfade = AktPrj->LastPfad();

    // A line from a free point towards the crossing of the fixture's two
    // guide lines (x 150 mm, y 50 mm), caught with Ctrl a little off it.
    AktFkt = enFkt::ZeichneLinie;
    Klick(30000, 80000);
    TasteSetzen(TasteCtrl, true);
    const int32_t neben = ZeichBearb->SnapRadius / 2;
    Maus(QEvent::MouseMove, 150000 + neben, 50000 - neben, Qt::NoButton);
    EXPECT_EQ(f.Fenster().BLabPos(0)->text(), "X 150.00");
    EXPECT_EQ(f.Fenster().BLabPos(1)->text(), "Y 50.00");
    const QImage bild = f.Bildschirmfoto("BearbeitenLinie");
    ASSERT_FALSE(bild.isNull());

    Maus(QEvent::MouseButtonPress, 150000 + neben, 50000 - neben, Qt::LeftButton);
    Maus(QEvent::MouseButtonRelease, 150000 + neben, 50000 - neben, Qt::NoButton);
    TasteSetzen(TasteCtrl, false);
    ASSERT_EQ(AktPrj->LastPfad(), pfade + 1);
    const auto &p = *AktPrj->ClsPfad.back();
    ASSERT_EQ(p.LastVec(), 1);
    EXPECT_EQ(p.CVec[1]->X, 150000);
    EXPECT_EQ(p.CVec[1]->Y, 50000);
    EXPECT_EQ(AktPfad, AktPrj->ClsPfad.back());

    // Leaving the edit page stops the Escape poll and the edit function.
    f.MenuKlicken(0);
    EXPECT_FALSE(ContZeich->TimerESC()->isActive());
    EXPECT_EQ(AktFkt, 0);
}
