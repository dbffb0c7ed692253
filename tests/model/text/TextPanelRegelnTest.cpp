// The pure rules behind the text panels: the engraving order by tool, the
// arrows of the tool list, what the pages show of a text, where a new text
// goes, the bounds of the entries and the anchor chooser's zones.

#include "TextFixture.h"

#include "common/Zahl.h"
#include "model/text/TextAnzeige.h"
#include "model/text/TextEingabe.h"
#include "model/text/TextReihenfolge.h"

namespace {

using Texte = std::vector<std::shared_ptr<ClassText>>;

// Builds one text per pair, with the given name and tool number. TextNr is set to the index in the
// list, so a test can see whether sorting renumbers the texts.
Texte TexteMit(std::initializer_list<std::pair<const char *, int32_t>> liste)
{
    Texte t;
    for (const auto &[name, wkz] : liste) {
        auto x = std::make_shared<ClassText>();
        x->Txt = name;
        x->WkzNr(wkz);
        x->TextNr(static_cast<int32_t>(t.size()));
        t.push_back(x);
    }
    return t;
}

// Joins the texts' Txt in list order, so a whole order can be compared as one string such as
// "ACBED".
QString Namen(const Texte &t)
{
    QString s;
    for (const auto &x : t)
        s += x->Txt;
    return s;
}

class TextPanelRegeln : public TextTest
{
};

} // namespace

// The tools come in order of first appearance, 3, 5, 1, and each group keeps its texts' relative
// order: A and C (tool 3), B and E (tool 5), then D (tool 1) give "ACBED". The texts are
// renumbered 0 to 4, and the shared pointer held for C is now at index 1.
TEST_F(TextPanelRegeln, SortGroupsByFirstAppearanceAndKeepsTheCurrentText)
{
    Texte t = TexteMit({{"A", 3}, {"B", 5}, {"C", 3}, {"D", 1}, {"E", 5}});
    const auto aktuell = t[2]; // C
    EXPECT_EQ(TextSortieren(t), (std::vector<int32_t>{3, 5, 1}));
    EXPECT_EQ(Namen(t), "ACBED");
    for (size_t i = 0; i < t.size(); ++i)
        EXPECT_EQ(t[i]->TextNr(), static_cast<int32_t>(i));
    EXPECT_EQ(t[1], aktuell);
    // Sorting again changes nothing.
    EXPECT_EQ(TextSortieren(t), (std::vector<int32_t>{3, 5, 1}));
    EXPECT_EQ(Namen(t), "ACBED");
}

// With only one tool the returned tool list is {2}, the order stays "AB", and the TextNr
// deliberately set to 7 survives. This shows that renumbering only happens when something moves.
// An empty list yields an empty tool list.
TEST_F(TextPanelRegeln, SortWithOneToolOrNoneLeavesTheListAlone)
{
    Texte t = TexteMit({{"A", 2}, {"B", 2}});
    t[0]->TextNr(7); // numbers are only touched when the order changes
    EXPECT_EQ(TextSortieren(t), (std::vector<int32_t>{2}));
    EXPECT_EQ(Namen(t), "AB");
    EXPECT_EQ(t[0]->TextNr(), 7);
    Texte leer;
    EXPECT_TRUE(TextSortieren(leer).empty());
}

// TextGruppeVorziehen(t, 5, 7) returns true and puts every text of tool 7 in front of those of
// tool 5, so D comes before B and C. Swapping with the arguments reversed restores "ABCD".
TEST_F(TextPanelRegeln, ArrowSwapsTwoNeighbouringToolGroups)
{
    // Tool rows 3, 5, 7: "down" on row 1 moves tool 7 in front of tool 5.
    Texte t = TexteMit({{"A", 3}, {"B", 5}, {"C", 5}, {"D", 7}});
    ASSERT_TRUE(TextGruppeVorziehen(t, 5, 7));
    EXPECT_EQ(TextSortieren(t), (std::vector<int32_t>{3, 7, 5}));
    EXPECT_EQ(Namen(t), "ADBC");
    // "Up" on the same row moves them back.
    ASSERT_TRUE(TextGruppeVorziehen(t, 7, 5));
    EXPECT_EQ(TextSortieren(t), (std::vector<int32_t>{3, 5, 7}));
    EXPECT_EQ(Namen(t), "ABCD");
}

// The call is refused when the second tool has no text, or when the first tool does not directly
// precede it: tool 3 comes before 5, not after. The list is left untouched in both cases.
TEST_F(TextPanelRegeln, ArrowOnAStaleRowDoesNothing)
{
    Texte t = TexteMit({{"A", 3}, {"B", 5}});
    EXPECT_FALSE(TextGruppeVorziehen(t, 3, 9)); // no text of tool 9 any more
    EXPECT_FALSE(TextGruppeVorziehen(t, 5, 3)); // wrong way round
    EXPECT_EQ(Namen(t), "AB");
}

// The formatting is traced through the numbers. Height 4000 gives "4.0", FaktBreite 15 gives "150%
// " with a trailing space, and position and rapid depth use two decimals ("-1.50", "1.25"). Winkel
// counts quarter turns, so 3 gives "270°". A depth below 1000 drops the leading zero: 500 gives
// ".50".
TEST_F(TextPanelRegeln, DisplayValuesOfAText)
{
    ClassText t;
    t.Txt = "Ab";
    t.FaktBreite = 15;
    t.FaktAbstand = 0;
    t.Winkel = 0;
    t.Hoehe = 4000;
    t.Pos = {-1500, 2500};
    t.WkzEilTiefe = 1250;
    TextAnzeigeWerte w = TextAnzeigeBerechnen(t, true);
    EXPECT_EQ(w.Txt, "Ab");
    EXPECT_EQ(w.Hoehe, "4.0");
    EXPECT_EQ(w.Breite, "150% ");
    EXPECT_EQ(w.Abstand, "0% ");
    EXPECT_EQ(w.Winkel, QString::fromUtf8("0°"));
    EXPECT_EQ(w.PosX, "-1.50");
    EXPECT_EQ(w.PosY, "2.50");
    EXPECT_EQ(w.EilTiefe, "1.25");
    EXPECT_EQ(w.Farbe, 0x000000u);
    EXPECT_TRUE(w.TiefeVomWkz);
    t.Winkel = 3;
    t.WkzTiefe(500);
    // Both the flag argument and the depth change before this call, and TiefeVomWkz and Farbe both
    // change with them.
    w = TextAnzeigeBerechnen(t, false);
    EXPECT_EQ(w.Winkel, QString::fromUtf8("270°"));
    EXPECT_FALSE(w.TiefeVomWkz);
    EXPECT_EQ(w.Tiefe, ".50");
    EXPECT_EQ(w.Farbe, 0xF81818u);
}

// Only the outline font enables the mill-position group and the fill button. IndexButFrsPos maps
// frsPos -1 to 0 and 1 to 2 for an outline font, gives 1 for a single-stroke font and -1 without a
// font. The display values are taken before TextFuellungPruefen, which clears Gefuellt only for
// the single-stroke font and never alters WkzFrsPos.
TEST_F(TextPanelRegeln, FontDecidesFillAndMillPosition)
{
    auto einfach = TestFont("Standard");
    auto umriss = TestFont("Outline");
    umriss->Outline = 1;
    struct Fall
    {
        std::shared_ptr<ClassFont> font;
        int32_t frsPos, gefuellt;
        bool grpAn, gefuelltAn;
        int32_t idxFrsPos, idxGefuellt, gefuelltDanach;
    };
    const Fall faelle[] = {
        {einfach, 1, 1, false, false, 1, 0, 0},  // single stroke: fill cleared, position "on"
        {umriss, -1, 1, true, true, 0, 1, 1},    // outline, inside, filled
        {umriss, 1, 0, true, true, 2, 0, 0},     // outline, outside
        {nullptr, 1, 1, false, false, -1, 0, 1}, // no font: marks and fill stay
    };
    for (const Fall &f : faelle) {
        ClassText t;
        t.CFont = f.font;
        t.WkzFrsPos = f.frsPos;
        t.Gefuellt = f.gefuellt;
        const TextAnzeigeWerte w = TextAnzeigeBerechnen(t, true);
        TextFuellungPruefen(t);
        EXPECT_EQ(w.FrsPosGrpAn, f.grpAn);
        EXPECT_EQ(w.GefuelltAn, f.gefuelltAn);
        EXPECT_EQ(w.IndexButFrsPos, f.idxFrsPos);
        EXPECT_EQ(w.IndexButGefuellt, f.idxGefuellt);
        EXPECT_EQ(t.Gefuellt, f.gefuelltDanach);
        EXPECT_EQ(t.WkzFrsPos, f.frsPos);
    }
}

// With height 10000 a new text moves 14000 (40000 to 26000) along the line direction for its
// angle. Angle 0 moves down, 1 to +x, 2 to +y and 3 to -x, and the result is held inside the
// 100000 x 50000 project: 10000 becomes 0, 95000 becomes 100000, 40000 becomes 50000. An unknown
// angle gives (0, 0), and the first text goes to the project centre whatever the mouse position.
TEST_F(TextPanelRegeln, NewTextGoesOneLineOnAndStaysOnTheProject)
{
    struct Fall
    {
        PosStruct m;
        int32_t winkel;
        bool erster;
        PosStruct soll;
    };
    const Fall faelle[] = {
        {{50000, 40000}, 0, false, {50000, 26000}},
        {{50000, 10000}, 0, false, {50000, 0}},
        {{50000, 40000}, 1, false, {64000, 40000}},
        {{95000, 40000}, 1, false, {100000, 40000}},
        {{50000, 40000}, 2, false, {50000, 50000}},
        {{50000, 40000}, 3, false, {36000, 40000}},
        {{50000, 40000}, 7, false, {0, 0}},
        {{3000, 4000}, 0, true, {50000, 25000}},
    };
    for (const Fall &f : faelle)
        EXPECT_EQ(NeuerTextPos(f.m, 10000, f.winkel, 100000, 50000, f.erster), f.soll)
            << f.m.X << "," << f.m.Y << " angle " << f.winkel;
}

// A height above the project is capped at 100000 whichever way round the two sizes are given, and
// zero or a negative value becomes 100. Positions are clamped to 0..size. Any negative depth
// becomes 0, and KeinWert always yields nullopt, meaning no change.
TEST_F(TextPanelRegeln, EntryBounds)
{
    // Height in a 100 x 50 mm project.
    EXPECT_EQ(TextHoeheNeu(250000, 100000, 50000), 100000);
    EXPECT_EQ(TextHoeheNeu(250000, 50000, 100000), 100000);
    EXPECT_EQ(TextHoeheNeu(0, 100000, 50000), 100);
    EXPECT_EQ(TextHoeheNeu(-5000, 100000, 50000), 100);
    EXPECT_EQ(TextHoeheNeu(6000, 100000, 50000), 6000);
    EXPECT_EQ(TextHoeheNeu(KeinWert, 100000, 50000), std::nullopt);
    EXPECT_EQ(TextPosNeu(150000, 100000), 100000);
    EXPECT_EQ(TextPosNeu(-5000, 100000), 0);
    EXPECT_EQ(TextPosNeu(KeinWert, 100000), std::nullopt);
    // Only the switch makes a depth follow the tool.
    EXPECT_EQ(TextTiefeNeu(-1), 0);
    EXPECT_EQ(TextTiefeNeu(-3000), 0);
    EXPECT_EQ(TextTiefeNeu(1500), 1500);
    EXPECT_EQ(TextTiefeNeu(KeinWert), std::nullopt);
    // EingabeHatZahl accepts a signed number and rejects letters and the empty string.
    EXPECT_TRUE(EingabeHatZahl("+2"));
    EXPECT_FALSE(EingabeHatZahl("abc"));
    EXPECT_FALSE(EingabeHatZahl(""));
}

// HotspotZone maps a pixel on the 66 x 35 chooser to an anchor in -1..1 per axis, with y +1 at the
// top row (pixel y 0). A point in the gap between zones gives KeinWert on that axis: x 10 and x 20
// fall between columns, y 24 between rows. HotspotGueltig fails for such a gap and for values
// outside -1..1. HotspotQuadrat places squares 27 pixels apart in x and 11 in y.
TEST_F(TextPanelRegeln, AnchorZonesAndSquares)
{
    struct Zone
    {
        int32_t x, y;
        PosStruct soll;
    };
    const Zone zonen[] = {
        {5, 30, {-1, -1}}, {0, 0, {-1, 1}},    {33, 17, {0, 0}},  {65, 35, {1, -1}},
        {9, 9, {-1, 1}},   {10, 17, {KeinWert, 0}}, {20, 5, {KeinWert, 1}}, {60, 24, {1, KeinWert}},
    };
    for (const Zone &z : zonen)
        EXPECT_EQ(HotspotZone(z.x, z.y), z.soll) << z.x << "," << z.y;
    EXPECT_FALSE(HotspotGueltig(HotspotZone(20, 30)));
    EXPECT_TRUE(HotspotGueltig({1, -1}));
    EXPECT_FALSE(HotspotGueltig({2, 0}));
    // Squares on the 66 x 35 canvas: x 3, 30, 57; y 26, 15, 4 for rows -1, 0, 1.
    EXPECT_EQ(HotspotQuadrat(-1, -1, 66, 35), (PosStruct{3, 26}));
    EXPECT_EQ(HotspotQuadrat(0, 0, 66, 35), (PosStruct{30, 15}));
    EXPECT_EQ(HotspotQuadrat(1, 1, 66, 35), (PosStruct{57, 4}));
}
