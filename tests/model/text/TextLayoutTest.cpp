/*
 * Checks the layout step TextBerechnen against hand-traced numbers. It fills FrsPos with stroke
 * points, each carrying a marker, and sets the corners PLiUn and PReOb and the boxes CDimKontur,
 * CDimFrsPfad and CDimFrsBahn. Most cases use the fixture font's 'I' and blank; others swap in
 * glyphs built for the case through TestFont's extra keys. The table varies anchor, position,
 * italic, mirroring and angle, then further tests cover rounding of the scale factors, stroke
 * markers, the descender, the milled box margin and fonts that cannot be used.
 */
#include "TextFixture.h"

namespace {

using Punkte = std::vector<structPosTyp>;

struct LayoutFall
{
    const char *Name;
    const char *Txt;
    PosStruct HotSpot;
    PosStruct Pos;
    int32_t Kursiv, Gespiegelt, Winkel;
    // Each point is X, Y, Marker.
    Punkte Erwartet;
    PosStruct PLiUn, PReOb;
};

class TextLayout : public TextTest
{
protected:
    // With anchor {-1, -1} the position is the lower left corner of the text, so "two I" spans (0,
    // 0) to (3600, 3000).
    ClassText Text(const char *txt, PosStruct hotSpot = {-1, -1}, PosStruct pos = {0, 0})
    {
        ClassText t;
        t.Txt = QString::fromUtf8(txt);
        t.HotSpot = hotSpot;
        t.Pos = pos;
        return t;
    }
};

} // namespace

TEST_F(TextLayout, PlacementTable)
{
    // Height 4000 on a design height of 1000: both scales 4, spacing 1200,
    // descender -1000, top 3000, the pen starts at -1200.
    const LayoutFall faelle[] = {
        {"two I", "II", {-1, -1}, {0, 0}, 0, 0, 0,
         {{600, 0, 0}, {600, 3000, 2}, {3000, 0, 0}, {3000, 3000, 2}}, {0, 0}, {3600, 3000}},
        {"centred", "II", {0, 0}, {10000, 20000}, 0, 0, 0,
         {{8800, 18500, 0}, {8800, 21500, 2}, {11200, 18500, 0}, {11200, 21500, 2}}, {8200, 18500}, {11800, 21500}},
        {"right top", "II", {1, 1}, {0, 0}, 0, 0, 0,
         {{-3000, -3000, 0}, {-3000, 0, 2}, {-600, -3000, 0}, {-600, 0, 2}}, {-3600, -3000}, {0, 0}},
        {"italic", "II", {-1, -1}, {0, 0}, 1, 0, 0,
         {{600, 0, 0}, {1800, 3000, 2}, {3000, 0, 0}, {4200, 3000, 2}}, {0, 0}, {4800, 3000}},
        {"mirrored", "I", {-1, -1}, {0, 0}, 0, 1, 0, {{-600, 0, 0}, {-600, 3000, 2}}, {0, 0}, {-1200, 3000}},
        {"quarter turn", "I", {-1, -1}, {0, 0}, 0, 0, 1, {{0, 600, 0}, {-3000, 600, 2}}, {0, 0}, {-3000, 1200}},
        {"half turn", "I", {-1, -1}, {0, 0}, 0, 0, 2, {{-600, 0, 0}, {-600, -3000, 2}}, {0, 0}, {-1200, -3000}},
        {"three quarters", "I", {-1, -1}, {0, 0}, 0, 0, 3, {{0, -600, 0}, {3000, -600, 2}}, {0, 0}, {3000, -1200}},
        {"mirrored and turned", "I", {-1, -1}, {100, 200}, 0, 1, 1, {{100, -400, 0}, {-2900, -400, 2}}, {100, 200},
         {-2900, -1000}},
        {"euro skipped", "I€I", {-1, -1}, {0, 0}, 0, 0, 0,
         {{600, 0, 0}, {600, 3000, 2}, {3000, 0, 0}, {3000, 3000, 2}}, {0, 0}, {3600, 3000}},
        {"missing glyph skipped", "IxI", {-1, -1}, {0, 0}, 0, 0, 0,
         {{600, 0, 0}, {600, 3000, 2}, {3000, 0, 0}, {3000, 3000, 2}}, {0, 0}, {3600, 3000}},
        {"blank", "I I", {-1, -1}, {0, 0}, 0, 0, 0,
         {{600, 0, 0}, {600, 3000, 2}, {5800, 0, 0}, {5800, 3000, 2}}, {0, 0}, {6400, 3000}},
        {"empty", "", {-1, -1}, {500, 0}, 0, 0, 0, {}, {500, 0}, {-700, 3000}},
        {"empty italic", "", {-1, -1}, {0, 0}, 1, 0, 0, {}, {0, 0}, {0, 3000}},
        {"anchor 2 acts as -1", "I", {2, 2}, {0, 0}, 0, 0, 0, {{600, 0, 0}, {600, 3000, 2}}, {0, 0}, {1200, 3000}},
        {"angle 4: no anchor, no mirror", "I", {0, 0}, {10, 20}, 0, 1, 4, {{610, 20, 0}, {610, 3020, 2}}, {10, 20},
         {1210, 3020}},
    };
    for (const LayoutFall &f : faelle) {
        ClassText t = Text(f.Txt, f.HotSpot, f.Pos);
        t.Kursiv = f.Kursiv;
        t.Gespiegelt = f.Gespiegelt;
        t.Winkel = f.Winkel;
        t.TextBerechnen();
        EXPECT_EQ(t.FrsPos, f.Erwartet) << f.Name;
        EXPECT_EQ(t.PLiUn, f.PLiUn) << f.Name;
        EXPECT_EQ(t.PReOb, f.PReOb) << f.Name;
        // CDimKontur is the box spanned by the two corners, whichever way the text is turned or
        // mirrored; CDimFrsPfad equals it in every case here.
        EXPECT_EQ(t.CDimKontur.Links, std::min(f.PLiUn.X, f.PReOb.X)) << f.Name;
        EXPECT_EQ(t.CDimKontur.Rechts, std::max(f.PLiUn.X, f.PReOb.X)) << f.Name;
        EXPECT_EQ(t.CDimKontur.Unten, std::min(f.PLiUn.Y, f.PReOb.Y)) << f.Name;
        EXPECT_EQ(t.CDimKontur.Oben, std::max(f.PLiUn.Y, f.PReOb.Y)) << f.Name;
        EXPECT_EQ(t.CDimFrsPfad, t.CDimKontur) << f.Name;
    }
}

TEST_F(TextLayout, SingleRoundingOfScalesAndSpacing)
{
    // 0.7 rounded to single precision first: spacing 699, advance 699.
    struct Fall
    {
        int32_t FaktAbstand, FaktBreite, Breite;
        int32_t ZweitesX, Weite;
    } faelle[] = {
        {7, 10, 300, 150 + 300 + 699, 300 + 699 + 300},
        {3, 7, 1000, 349 + 699 + 300, 699 + 300 + 699}, // 500 * 0.7f = 349.99..
        {3, 10, 3601, 1800 + 3601 + 300, 3601 + 300 + 3601},
    };
    for (const Fall &f : faelle) {
        FontListe[0] = TestFont("Standard", {{"C_65", QString::number(f.Breite)},
                                             {"C_65_0", QString("%1,250;%1,1000").arg(f.Breite / 2)}});
        ClassText t;
        t.Txt = "AA";
        t.Hoehe = 1000;
        t.HotSpot = {-1, -1};
        t.FaktAbstand = f.FaktAbstand;
        t.FaktBreite = f.FaktBreite;
        t.TextBerechnen();
        ASSERT_EQ(t.FrsPos.size(), 4u);
        EXPECT_EQ(t.FrsPos[2].X, f.ZweitesX) << f.FaktAbstand << " " << f.FaktBreite;
        EXPECT_EQ(t.PReOb.X, f.Weite) << f.FaktAbstand << " " << f.FaktBreite;
    }

    // A width of 3601 centred: offset -1800, truncated toward zero.
    FontListe[0] = TestFont("Standard", {{"C_65", "3601"}});
    ClassText t;
    t.Txt = "A";
    t.Hoehe = 1000;
    t.HotSpot = {0, -1};
    t.TextBerechnen();
    EXPECT_EQ(t.PLiUn.X, -1800);
    EXPECT_EQ(t.PReOb.X, 1801);
}

// Height 1000 gives scale 1. Marker 1 marks a single-point stroke, 0 any other point, and 2 the
// glyph's last point drawn. Empty strokes give no point, so A's 20 takes marker 2 although an
// empty stroke follows. B's last stroke is a single point, yet it takes 2, not 1.
TEST_F(TextLayout, StrokeMarkers)
{
    // Glyph A: a single-point stroke, an empty stroke, a two-point stroke, an
    // empty last stroke. Glyph B: two single-point strokes, B's second last.
    FontListe[0] = TestFont("Standard", {{"C_65", "100"}, {"C_65_0", "0,250"}, {"C_65_1", ";"},
                                         {"C_65_2", "10,250;20,250"}, {"C_65_3", ";"},
                                         {"C_66", "100"}, {"C_66_0", "0,250"}, {"C_66_1", "5,250"}});
    ClassText t;
    t.Txt = "AB";
    t.Hoehe = 1000;
    t.HotSpot = {-1, -1};
    t.TextBerechnen();
    // Spacing 300; A at pen 0, B at pen 100 + 300 = 400.
    EXPECT_EQ(t.FrsPos, (Punkte{{0, 0, 1}, {10, 0, 0}, {20, 0, 2}, {400, 0, 1}, {405, 0, 2}}));
}

TEST_F(TextLayout, DescenderLiesBelowTheBox)
{
    // The stroke's lowest point lies at font y 0, below the baseline at 250.
    FontListe[0] = TestFont("Standard", {{"C_103", "500"}, {"C_103_0", "400,500;400,0;100,0"}});
    ClassText t;
    t.Txt = "g";
    t.HotSpot = {-1, -1};
    t.TextBerechnen();
    ASSERT_EQ(t.FrsPos.size(), 3u);
    // (0 - 250) × 4 = -1000, yet the contour box keeps its bottom at the baseline, 0.
    EXPECT_EQ(t.FrsPos[1].Y, -1000);
    EXPECT_EQ(t.CDimKontur.Unten, 0);
}

TEST_F(TextLayout, MilledBoxMarginByCutterPosition)
{
    Werkzeug(3, 1, 500);
    struct Fall
    {
        int32_t FrsPos;
        int32_t Rand;
    } faelle[] = {{0, 500}, {1, 1000}, {-1, 0}, {2, 0}};
    for (const Fall &f : faelle) {
        ClassText t;
        t.Txt = "II";
        t.HotSpot = {0, 0};
        t.Pos = {10000, 20000};
        t.WkzNr(3);
        t.WkzFrsPos = f.FrsPos;
        t.TextBerechnen();
        EXPECT_EQ(t.CDimFrsBahn.Links, 8200 - f.Rand) << f.FrsPos;
        EXPECT_EQ(t.CDimFrsBahn.Rechts, 11800 + f.Rand) << f.FrsPos;
        EXPECT_EQ(t.CDimFrsBahn.Unten, 18500 - f.Rand) << f.FrsPos;
        EXPECT_EQ(t.CDimFrsBahn.Oben, 21500 + f.Rand) << f.FrsPos;
    }

    // An engraving cutter of 30 degrees and radius 100 at depth 1000: 599 each side, doubled outside.
    Werkzeug(4, 2, 100, 30);
    ClassText t;
    t.Txt = "I";
    t.WkzNr(4);
    t.WkzTiefe(1000);
    t.WkzFrsPos = 1;
    t.TextBerechnen();
    // 599 per side, as traced in the cutter radius test, doubled for position 1 to 1198.
    EXPECT_EQ(t.CDimFrsBahn.Links, t.CDimKontur.Links - 1198);
    EXPECT_EQ(t.CDimFrsBahn.Oben, t.CDimKontur.Oben + 1198);
}

TEST_F(TextLayout, WithoutUsableFontNothingIsLaidOut)
{
    // No font loaded at all: the text has no font number and no font.
    FontListe.clear();
    ClassText ohne;
    ohne.Txt = "II";
    EXPECT_EQ(ohne.FontNr, -1);
    EXPECT_EQ(ohne.CFont, nullptr);
    ohne.TextBerechnen();
    EXPECT_TRUE(ohne.FrsPos.empty());

    // A design height of 0 would divide by zero.
    FontListe = {TestFont("Standard", {{"SHo", "0"}})};
    ClassText null;
    null.Txt = "II";
    null.HotSpot = {-1, -1};
    // No glyph is placed; PReOb keeps the pen start -1200 and the unscaled height 4000 as its top.
    null.TextBerechnen();
    EXPECT_TRUE(null.FrsPos.empty());
    EXPECT_EQ(null.PReOb, (PosStruct{-1200, 4000}));
}

TEST_F(TextLayout, DesignHeightBelowZeroLaysOutNothingLikeZero)
{
    // Negative heights, INT32_MIN included, give the same result as 0.
    for (const char *hoehe : {"-1", "-1000", "-2147483648"}) {
        FontListe = {TestFont("Standard", {{"SHo", hoehe}})};
        ClassText t = Text("II");
        t.TextBerechnen();
        EXPECT_TRUE(t.FrsPos.empty()) << hoehe;
        EXPECT_EQ(t.PReOb, (PosStruct{-1200, 4000})) << hoehe;
    }
}
