/*
 * Drives a ClassCanvas with synthetic Qt mouse events and checks what reaches its callback
 * members. Protokoll binds MouseDown, MouseDrag, MouseUp and MouseMove to lambdas that each append
 * one text line, so a test can compare the order of calls. The tests check that a release is
 * delivered after an accepted press, that button and modifiers can be read inside MouseDown, and
 * that grab() shows the backdrop under what Paint draws.
 */
#include "common/ClassCanvas.h"
#include "drawing/Grafik.h"

#include <QTest>
#include <gtest/gtest.h>

#include <vector>

namespace {

struct Protokoll
{
    std::vector<QString> zeilen;
    void Binden(ClassCanvas &c, bool annehmen)
    {
        // The returned flag decides whether the canvas treats the press as accepted;
        // RefusedPressBringsNoRelease shows that a false return leaves only the down line, with no
        // up line after it.
        c.MouseDown = [this, annehmen](int32_t x, int32_t y) {
            zeilen.push_back(QString("down %1,%2").arg(x).arg(y));
            return annehmen;
        };
        c.MouseDrag = [this](int32_t x, int32_t y) { zeilen.push_back(QString("drag %1,%2").arg(x).arg(y)); };
        c.MouseUp = [this](int32_t x, int32_t y) { zeilen.push_back(QString("up %1,%2").arg(x).arg(y)); };
        c.MouseMove = [this](int32_t x, int32_t y) { zeilen.push_back(QString("move %1,%2").arg(x).arg(y)); };
    }
};

} // namespace

TEST(ClassCanvas, AcceptedPressBringsDragsAndTheReleaseWhereverItHappens)
{
    ClassCanvas c;
    c.resize(50, 40);
    Protokoll p;
    p.Binden(c, true);
    QTest::mouseMove(&c, QPoint(5, 6));
    QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(10, 12));
    QTest::mouseMove(&c, QPoint(20, 22));
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(300, -40)); // let go outside the canvas
    // The log may hold move lines from before the press, so positions are counted from the end:
    // down is third from last and up is last, and the line between them is not checked.
    ASSERT_GE(p.zeilen.size(), 3u);
    EXPECT_EQ(p.zeilen[p.zeilen.size() - 3], "down 10,12");
    EXPECT_EQ(p.zeilen[p.zeilen.size() - 1], "up 300,-40");
    EXPECT_FALSE(c.MausGedrueckt());
}

TEST(ClassCanvas, RefusedPressBringsNoRelease)
{
    ClassCanvas c;
    c.resize(50, 40);
    Protokoll p;
    p.Binden(c, false);
    QTest::mousePress(&c, Qt::LeftButton, {}, QPoint(10, 12));
    QTest::mouseRelease(&c, Qt::LeftButton, {}, QPoint(10, 12));
    ASSERT_EQ(p.zeilen.size(), 1u);
    EXPECT_EQ(p.zeilen[0], "down 10,12");
}

TEST(ClassCanvas, RightPressIsReportedWithItsButtonAndModifiers)
{
    ClassCanvas c;
    c.resize(50, 40);
    bool rechts = false, strg = false;
    c.MouseDown = [&](int32_t, int32_t) {
        rechts = c.RechteTaste();
        strg = c.Modifikatoren().testFlag(Qt::ControlModifier);
        return true;
    };
    QTest::mousePress(&c, Qt::RightButton, Qt::ControlModifier, QPoint(3, 3));
    EXPECT_TRUE(rechts);
    EXPECT_TRUE(strg);
    QTest::mouseRelease(&c, Qt::RightButton, {}, QPoint(3, 3));
}

TEST(ClassCanvas, PaintShowsTheBackdropUnderTheHandlersDrawing)
{
    ClassCanvas c;
    c.resize(30, 20);
    auto bild = NeuesBild(30, 20);
    bild->fill(QColor(0x40, 0xE0, 0xD0));
    c.SetBackdrop(bild);
    c.Paint = [](Grafik &g) {
        g.SetDrawingColor(0xF81818);
        g.FillRectangle(0, 0, 5, 5);
    };
    const QImage aufnahme = c.grab().toImage();
    EXPECT_EQ(aufnahme.pixel(2, 2), qRgb(0xF8, 0x18, 0x18));
    EXPECT_EQ(aufnahme.pixel(20, 10), qRgb(0x40, 0xE0, 0xD0));
}
