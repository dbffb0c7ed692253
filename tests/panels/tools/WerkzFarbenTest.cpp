// The colour list beside the tool list and the colour table.

#include "WerkzFixture.h"

#include "drawing/Grafik.h"

#include <QScrollBar>

namespace {

// A point of row r (counted from the list's top visible row) at x of the
// colour list, in the list's own coordinates as its handlers take them.
QPoint Zelle(int32_t r, int32_t x)
{
    const QWidget *v = ContWerkz->ListFarbe->viewport();
    return {v->x() + x, v->y() + 22 * r + 5};
}

// The picture of the colour list as it paints itself.
QImage Bild()
{
    return ContWerkz->ListFarbe->viewport()->grab().toImage();
}

} // namespace

TEST_F(WerkzTest, PressOnASwatchOpensTheTableUnderItsRow)
{
    W().WkzAuswahl(2);
    const QPoint p = Zelle(3, 10);
    EXPECT_TRUE(W().ListFarbe_MouseDown(p.x(), p.y()));
    EXPECT_TRUE(W().CanvFarbTab->isVisible());
    EXPECT_EQ(W().CanvFarbTab->y(), W().ListFarbe->y() + 22 * 3 + 22);
    EXPECT_EQ(W().CanvFarbTab->x(), W().ListFarbe->x() + 33);
    W().ListFarbe_MouseUp(p.x(), p.y());
    EXPECT_EQ(WkzWahl->WkzNr, 3); // the release chooses the row's tool

    // A release on a cell gives the chosen tool that colour and closes the table.
    W().CanvFarbTab_MouseUp(106, 6);
    EXPECT_EQ(Wkz(3).Farbe, 13);
    EXPECT_TRUE(WkzGeaendert());
    EXPECT_FALSE(W().CanvFarbTab->isVisible());
    EXPECT_EQ(W().CanvFarbTab->y(), -1000);
}

TEST_F(WerkzTest, ColourTableCells)
{
    struct Fall
    {
        int32_t x, y, farbe;
    } faelle[] = {
        {10, 10, 0},   // cell (0, 0)
        {320, 35, 25}, // cell (12, 1)
        {106, 6, 13},  // cell (4, 0)
        {30, 57, 2},   // below the lower row: the lower row
        {30, 2, 2},    // above the upper row: the lower row as well
        {2, 10, 7},    // left of the first column: nothing changes
        {330, 10, 7},  // right of the last column: nothing changes
    };
    W().WkzAuswahl(1);
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.x << ", " << f.y);
        Wkz(1).Farbe = 7;
        W().CanvFarbTab->setVisible(true);
        W().CanvFarbTab_MouseUp(f.x, f.y);
        EXPECT_EQ(Wkz(1).Farbe, f.farbe);
        EXPECT_FALSE(W().CanvFarbTab->isVisible()); // closed in every case
    }
}

TEST_F(WerkzTest, NoTableForAContourToolNorBelowTheLastTool)
{
    Wkz(4).WkzTyp(0);
    W().WkzAuswahl(4);
    const QPoint p = Zelle(1, 10);
    EXPECT_TRUE(W().ListFarbe_MouseDown(p.x(), p.y())); // taken, but no table
    EXPECT_FALSE(W().CanvFarbTab->isVisible());
    EXPECT_FALSE(W().CanvFarbTab->isEnabled());

    W().WkzAuswahl(1);
    W().ListWkz->verticalScrollBar()->setValue(W().ListWkz->verticalScrollBar()->maximum());
    const int32_t s = W().ErsteZeile();
    const QPoint unter = Zelle(50 - s + 1, 10);
    EXPECT_FALSE(W().ListFarbe_MouseDown(unter.x(), unter.y()));
    const QPoint letzte = Zelle(50 - s, 10);
    EXPECT_TRUE(W().ListFarbe_MouseDown(letzte.x(), letzte.y()));
}

TEST_F(WerkzTest, PadlockTogglesTheLock)
{
    W().WkzAuswahl(1);
    const QPoint schloss = Zelle(2, 65);
    W().ListFarbe_MouseUp(schloss.x(), schloss.y());
    EXPECT_TRUE(Wkz(2).Verriegelt);
    EXPECT_TRUE(WkzGeaendert());
    EXPECT_FALSE(D().ButWkzTyp->Enabled()); // a locked tool keeps its kind
    W().ListFarbe_MouseUp(schloss.x(), schloss.y());
    EXPECT_FALSE(Wkz(2).Verriegelt);

    // The no-tool row has no lock; the box in use only chooses the tool.
    const QPoint null = Zelle(0, 65);
    W().ListFarbe_MouseUp(null.x(), null.y());
    EXPECT_FALSE(Wkz(0).Verriegelt);
    const QPoint box = Zelle(3, 40);
    W().ListFarbe_MouseUp(box.x(), box.y());
    EXPECT_FALSE(Wkz(3).Verriegelt);
    EXPECT_EQ(WkzWahl->WkzNr, 3);

    // Scrolled, the lock of a visible row is its tool's.
    W().ListWkz->verticalScrollBar()->setValue(20);
    W().ListFarbe_MouseUp(schloss.x(), schloss.y());
    EXPECT_TRUE(Wkz(22).Verriegelt);
}

TEST_F(WerkzTest, SwatchesMarksAndLocksAsPainted)
{
    Wkz(1).Farbe = 13;
    Wkz(2).Farbe = 13;
    Wkz(2).WkzTyp(0);
    Wkz(3).Verwendet = true;
    Wkz(4).Verriegelt = true;
    W().WkzListeAnzeigen();
    const QImage b = Bild();
    auto pixel = [&](int32_t zeile, int32_t x, int32_t y) { return b.pixel(x, 22 * zeile + y) & 0xFFFFFF; };
    EXPECT_EQ(pixel(1, 15, 11), 0xC00000u);        // the tool's colour
    EXPECT_EQ(pixel(2, 15, 11), 0x707070u);        // a contour tool is grey whatever its colour
    EXPECT_EQ(pixel(0, 15, 11), 0x707070u);        // so is the no-tool entry
    EXPECT_EQ(pixel(3, 31 + 9, 9), 0x000000u);     // the cross of a tool in use
    EXPECT_NE(pixel(1, 31 + 9, 9), 0x000000u);     // an empty box
    EXPECT_EQ(pixel(4, 54 + 12, 11), 0xF81818u);   // closed padlock
    EXPECT_EQ(pixel(1, 54 + 10, 11), 0x009900u);   // open padlock
    EXPECT_NE(pixel(0, 54 + 10, 11), 0x009900u);   // no padlock on the no-tool row
}

TEST_F(WerkzTest, TableMarksTheChosenColour)
{
    struct Fall
    {
        int32_t farbe, x, y;
    } faelle[] = {{25, 25 * 12 + 6, 31}, {0, 6, 6}, {19, 25 * 9 + 6, 6}};
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.farbe);
        Wkz(1).Farbe = f.farbe;
        W().WkzAuswahl(1);
        auto bild = std::make_shared<QImage>(335, 60, QImage::Format_RGB32);
        bild->fill(Qt::white);
        {
            Grafik g(bild);
            W().CanvFarbTab_Paint(g);
        }
        EXPECT_EQ(bild->pixel(f.x + 10, f.y + 10) & 0xFFFFFF, 0x000000u);
        EXPECT_EQ(bild->pixel(f.x + 10, f.y + 2) & 0xFFFFFF, 0xFFFFFFu);
    }
}

TEST_F(WerkzTest, EscapeClosesTheTableAndLosingTheFocusHidesIt)
{
    W().WkzAuswahl(1);
    W().CanvFarbTab->move(38, 100);
    W().CanvFarbTab->setVisible(true);
    EXPECT_FALSE(W().CanvFarbTab_KeyDown(ChrEsc));
    EXPECT_FALSE(W().CanvFarbTab->isVisible());
    EXPECT_EQ(W().CanvFarbTab->y(), -1000);

    W().CanvFarbTab->move(38, 100);
    W().CanvFarbTab->setVisible(true);
    W().CanvFarbTab_FocusLost();
    EXPECT_FALSE(W().CanvFarbTab->isVisible());
    EXPECT_EQ(W().CanvFarbTab->y(), 100);
}
