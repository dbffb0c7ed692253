/*
 * Checks how a ClassText draws into a QImage through Grafik and how it decides whether it is
 * visible. NachZeichnen draws the strokes, ZeichneRahmen draws a dashed frame around the milled
 * box, and ImFenster compares that box with the view window. The fixture installs its own
 * ClassZeich as the global AktZeich for the test and puts the previous one back in TearDown. Its
 * scale of 100 units per pixel and window of 20000 x 10000 match the 200 x 100 image exactly.
 */
#include "TextFixture.h"

#include "drawing/ClassZeich.h"
#include "drawing/Grafik.h"

namespace {

// A view of 100 µm per pixel whose top edge lies at y = 10000.
class TextZeichnen : public TextTest
{
protected:
    void SetUp() override
    {
        TextTest::SetUp();
        m_Alt = AktZeich;
        m_Zeich.mmProPix = 100;
        m_Zeich.ZoomOfsLinks = 0;
        m_Zeich.ZoomOfsOben = 10000;
        m_Zeich.CDimZoom = {0, 20000, 0, 10000};
        AktZeich = &m_Zeich;
        m_Bild = NeuesBild(200, 100);
    }
    void TearDown() override
    {
        AktZeich = m_Alt;
        TextTest::TearDown();
    }

    // True only for an opaque black pixel. Gezeichnet counts every non-transparent pixel, so it
    // assumes the new image starts fully transparent.
    bool Schwarz(int x, int y) const
    {
        const QRgb p = m_Bild->pixel(x, y);
        return qAlpha(p) == 255 && qRed(p) == 0 && qGreen(p) == 0 && qBlue(p) == 0;
    }
    int Gezeichnet() const
    {
        int n = 0;
        for (int y = 0; y < m_Bild->height(); ++y)
            for (int x = 0; x < m_Bild->width(); ++x)
                n += qAlpha(m_Bild->pixel(x, y)) != 0;
        return n;
    }

    ClassZeich m_Zeich;
    ClassZeich *m_Alt = nullptr;
    std::shared_ptr<QImage> m_Bild;
};

} // namespace

TEST_F(TextZeichnen, StrokesWithoutJoiningLines)
{
    ClassText t;
    t.Txt = "II";
    t.HotSpot = {-1, -1};
    t.Pos = {0, 5000};
    t.TextBerechnen();
    Grafik g(m_Bild);
    g.SetDrawingColor(0);
    t.NachZeichnen(g, 0, 1000);
    // Strokes at x 600 and 3000 from y 6000 to 9000: pixel columns 6 and 30, rows 40 up to 10.
    for (int y = 10; y <= 40; ++y) {
        EXPECT_TRUE(Schwarz(6, y)) << y;
        EXPECT_TRUE(Schwarz(30, y)) << y;
    }
    EXPECT_EQ(Gezeichnet(), 2 * 31); // two lines and nothing between them
}

// A single point, or several single-point glyphs, draws nothing: points in different glyphs are
// not joined into a line.
TEST_F(TextZeichnen, NothingForFewerThanTwoPoints)
{
    FontListe[0] = TestFont("Standard", {{"C_46", "100"}, {"C_46_0", "50,250"}});
    for (const char *txt : {"", ".", "..."}) {
        ClassText t;
        t.Txt = txt;
        t.TextBerechnen();
        Grafik g(m_Bild);
        t.NachZeichnen(g, 0, 0);
        EXPECT_EQ(Gezeichnet(), 0) << txt;
    }
}

// Although red and pen size 3 are set beforehand, every drawn pixel must be black. Afterwards
// ZeichneRahmen leaves the Grafik at colour 0, pen size 1 and no dash pattern.
TEST_F(TextZeichnen, DashedFrameOfTheMilledBox)
{
    ClassText t;
    t.CDimFrsBahn = {1000, 2000, 6000, 7000}; // pixels 10..20 across, 30..40 down
    Grafik g(m_Bild);
    g.SetDrawingColor(0xFF0000);
    g.SetPenSize(3);
    t.ZeichneRahmen(g);
    // Width 11, height 12: columns 10..20, rows 30..41, dashed (3 on, 6 off).
    int oben = 0, unten = 0, links = 0, rechts = 0, ausserhalb = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 200; ++x) {
            if (!Schwarz(x, y)) {
                ausserhalb += qAlpha(m_Bild->pixel(x, y)) != 0; // only black is drawn
                continue;
            }
            if (y == 30)
                ++oben;
            else if (y == 41)
                ++unten;
            else if (x == 10)
                ++links;
            else if (x == 20)
                ++rechts;
            else
                ++ausserhalb;
        }
    EXPECT_EQ(ausserhalb, 0);
    for (int n : {oben, unten})
        EXPECT_TRUE(n >= 2 && n < 11) << n; // dashed, not solid
    for (int n : {links, rechts})
        EXPECT_TRUE(n >= 2 && n < 10) << n;
    EXPECT_EQ(g.DrawingColor(), 0u);
    EXPECT_EQ(g.PenSize(), 1);
    EXPECT_TRUE(g.LineDash().empty());
}

// The comparison includes the edges: a box whose left edge equals the window's right edge (20000)
// counts as visible, and so does one touching only the corner (0, 0). With no AktZeich, ImFenster
// is false and ZeichneRahmen draws nothing.
TEST_F(TextZeichnen, VisibleWhenTheMilledBoxTouchesTheWindow)
{
    struct Fall
    {
        ClassMinMax Box;
        bool Sichtbar;
    } faelle[] = {
        {{20000, 25000, 0, 100}, true},    // touches the right edge
        {{20001, 25000, 0, 100}, false},   // right of the window
        {{-500, -1, 0, 100}, false},       // left of it
        {{-500, 0, -300, 0}, true},        // corner to corner
        {{100, 200, 10001, 12000}, false}, // above
        {{100, 200, -900, -1}, false},     // below
        {{-5000, 50000, -5000, 50000}, true},
    };
    for (const Fall &f : faelle) {
        ClassText t;
        t.CDimFrsBahn = f.Box;
        EXPECT_EQ(t.ImFenster(), f.Sichtbar) << f.Box.Links << " " << f.Box.Unten;
    }
    AktZeich = nullptr;
    ClassText t;
    t.CDimFrsBahn = {0, 10, 0, 10};
    EXPECT_FALSE(t.ImFenster());
    Grafik g(m_Bild);
    t.ZeichneRahmen(g);
    EXPECT_EQ(Gezeichnet(), 0);
}
