/*
 * Tests that feed HPGL text to the importer and check the paths, the colour marks, the
 * ImportFormat set to 2, tools picked from "*" comments, the counts of commands left out, and
 * refusals that name the failing piece. Plotter units are scaled by 25, so 40 units become 1000.
 * The table tests rebuild the globals between rows with SetUp and TearDown, or replace only the
 * project where the tool list set up earlier must survive.
 */
#include "import/HpglImport.h"

#include "ImportFixture.h"
#include "import/ImportErgebnis.h"

#include <map>

namespace {

class HpglTest : public ImportTest
{
protected:
    // Lesen passes false as the second argument, while the refusal test calls HpglImportDaten with
    // its default.
    ImportErgebnis Lesen(const QByteArray &text) { return HpglImportDaten(text, false); }

    // Tool nr of a kind and radius in the tool list.
    void Wkz(int32_t nr, int32_t typ, int32_t radius)
    {
        // The entry is written directly into WkzListe, so a test can give chosen tools a type and
        // radius before importing.
        WkzListe[static_cast<size_t>(nr)]->WkzTyp(typ);
        WkzListe[static_cast<size_t>(nr)]->Radius = radius;
    }
};

// Pfade and Farben are parallel per path: the expected corners and the expected ImpFarbNr of path
// i.
struct Fall
{
    const char *Name;
    QByteArray Text;
    std::vector<Punkte> Pfade;
    std::vector<int32_t> Farben;
};

} // namespace

TEST_F(HpglTest, StrokesBecomeOpenPathsInPlotterUnits)
{
    // Worked example: PU10,20 gives (250, 500) since 10 × 25 = 250 and 20 × 25 = 500. A circle
    // after pen up leaves a path of two identical vertices and ends it, so the next PD starts a
    // second path. In "decimal fields", 10.5 × 25 = 262.5 is stored as 262. A label runs to \x03,
    // so a ";" inside it does not end the piece.
    const Fall faelle[] = {
        {"the example", "PU10,20;PD30,20;PD30,40;PU;", {{{250, 500}, {750, 500}, {750, 1000}}}, {0}},
        {"a first PD starts at the pen position", "PD100,0;", {{{0, 0}, {2500, 0}}}, {0}},
        {"PD without pair adds no vertex", "PU0,0;PD;PD40,0;", {{{0, 0}, {1000, 0}}}, {0}},
        {"CI after pen up: two coinciding vertices, and ended", "PU100,100;CI40;PD200,100;",
         {{{2500, 2500}, {2500, 2500}}, {{2500, 2500}, {5000, 2500}}}, {0, 0}},
        {"SP sets the colour", "SP3;PU0,0;PD40,0;", {{{0, 0}, {1000, 0}}}, {3}},
        {"a negative pen is pen 0", "SP-60;PD40,0;", {{{0, 0}, {1000, 0}}}, {0}},
        {"several pairs in one command, taken in turn", "PU0,0;PD40,0,40,40,0,40;PU80,80;PA0,0;",
         {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 1000}}}, {0}},
        {"PA while the pen is down draws", "PD;PA40,0,40,40;", {{{0, 0}, {1000, 0}, {1000, 1000}}}, {0}},
        {"decimal fields are reals", "PD10.5,-0.2;", {{{0, 0}, {262, -5}}}, {0}},
        {"lower case and line breaks", "pu0,0;p\nd40,\r\n0;", {{{0, 0}, {1000, 0}}}, {0}},
        {"a blank before the command", "PD40,0; PD80,0;", {{{0, 0}, {1000, 0}}}, {0}},
        {"a command right after the numbers", "PD40,0PU;PD80,0;", {{{0, 0}, {1000, 0}}, {{1000, 0}, {2000, 0}}}, {0, 0}},
        {"a label may hold ;", "PD40,0;LBa;b\x03PU;PD80,0;", {{{0, 0}, {1000, 0}}, {{1000, 0}, {2000, 0}}}, {0, 0}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        // Each row runs on fresh globals, because TearDown resets them and SetUp builds a new
        // machine, project and text.
        SetUp();
        const ImportErgebnis e = Lesen(f.Text);
        ASSERT_TRUE(e.Ok) << e.Fehler.toStdString();
        ASSERT_EQ(Anzahl(), static_cast<int32_t>(f.Pfade.size()));
        for (int32_t i = 0; i < Anzahl(); ++i) {
            EXPECT_EQ(Ecken(i), f.Pfade[static_cast<size_t>(i)]);
            EXPECT_EQ(Nr(i).ImpFarbNr, f.Farben[static_cast<size_t>(i)]);
        }
        // The reader sets ImportFormat to 2, so its colours are looked up under that format in the
        // colour table.
        EXPECT_EQ(P().ImportFormat, 2);
        TearDown();
    }
}

TEST_F(HpglTest, ToolCommentsPickToolsByKindAndDiameter)
{
    // Tools 7 and 9 share type 4 with radii 500 and 520, tool 3 has type 1 with radius 490, and
    // tool 5 has type 2 with radius 300.
    Wkz(7, 4, 500);
    Wkz(9, 4, 520);
    Wkz(3, 1, 490);
    Wkz(5, 2, 300);
    struct KFall
    {
        const char *Name;
        QByteArray Text;
        QStringList Tab;
        int32_t Farbe, Werkzeug;
    };
    // A diameter of 1.0 matches radius 500 and, within 5 %, radius 520, so the entry lists "7;9".
    // "0,94" is read with a comma: radius 470 takes tool 3 at 490, since 470 × 1.05 = 493.5. A
    // matched path loses its colour mark (-1) and gets the first tool listed. An SP after the
    // comment brings the mark back and leaves tool 0.
    const KFall faelle[] = {
        {"two drills in the 5 % window", "*1.0:Drill;PD40,0;", {"7;9"}, -1, 7},
        {"a drill falls back to a cutter", "*0,94:Fiducial;PD40,0;", {"3"}, -1, 3},
        {"no graver in the window: nothing", "SP2;*1.0:Isolate;PD40,0;", {}, 2, 0},
        {"diameter 0 is ignored", "*0:Drill;PD40,0;", {}, 0, 0},
        {"no type word", "*1.0;PD40,0;", {}, 0, 0},
        {"two pieces, two entries", "*1.0:drill;*1.0:DRILL;PD40,0;", {"7;9", "7;9"}, -1, 7},
        {"SP after the comment sets a colour again", "*1.0:Drill;SP4;PD40,0;", {"7;9"}, 4, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        WkzTab.clear();
        // Only the project is replaced, not a full SetUp and TearDown, so the tool list prepared
        // above stays in place for every row.
        AktPrj = std::make_shared<ClassPrj>();
        ASSERT_TRUE(Lesen(f.Text).Ok);
        EXPECT_EQ(WkzTab, f.Tab);
        ASSERT_EQ(Anzahl(), 1);
        EXPECT_EQ(Nr(0).ImpFarbNr, f.Farbe);
        EXPECT_EQ(Nr(0).WkzNr(), f.Werkzeug);
    }
}

TEST_F(HpglTest, CommandsThatAreNotCarriedOutAreCounted)
{
    const ImportErgebnis e = Lesen("IN;PD40,0;PR10,10;AA0,0,90;EA10,10;LBNorlu\x03;LB0\x03;SC0,1,0,1;");
    ASSERT_TRUE(e.Ok);
    // Ausgelassen holds pairs of name and count; the map makes the comparison independent of their
    // order. IN is not listed, both labels count under LB, and SC carries a note in its name.
    std::map<QString, int32_t> n(e.Ausgelassen.begin(), e.Ausgelassen.end());
    EXPECT_EQ(n, (std::map<QString, int32_t>{
                     {"PR", 1}, {"AA", 1}, {"EA", 1}, {"LB", 2}, {"SC (Skalierung, nicht ausgeführt)", 1}}));
}

TEST_F(HpglTest, PiecesNotTurnedIntoGeometryAreNamed)
{
    struct NFall
    {
        const char *Name;
        QByteArray Text;
        std::map<QString, int32_t> Genannt;
        int32_t Pfade;
    };
    // A setting written straight before PD, without ";", swallows the stroke, so no path is made
    // and the PD is counted. A blank before PD does the same, but a blank before a setting is
    // harmless. Unknown commands are counted while the stroke after them is still drawn.
    const NFall faelle[] = {
        {"plain settings stay unnamed", "IN;DF;VS20;PW0.3;SP1;PD40,0;", {}, 1},
        {"a setting swallows the stroke after it", "IN;PW0.4PD40,0;", {{"PD (ohne „;“ davor)", 1}}, 0},
        {"swallowed in the middle of a chain", "PU0,0PW0.3PD40,0PD40,40;", {{"PD (ohne „;“ davor)", 2}}, 0},
        {"a blank in front of a stroke", "SP1;PU; PD40,0;", {{"PD (Leerzeichen davor)", 1}}, 0},
        {"a blank in front of a setting", "SP1; IN;PD40,0;", {}, 1},
        {"an unknown command", "RO90;XY1,2;PD40,0;", {{"RO", 1}, {"XY", 1}}, 1},
        // A label without its terminator runs to the ";": its text holds no commands.
        {"letters in a label", "LBab PD40,0;PD40,0;", {{"LB", 1}}, 1},
        {"a stray character does not hide the rest", "DI1,0:PD40,0;", {{"PD (ohne „;“ davor)", 1}}, 0},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        AktPrj = std::make_shared<ClassPrj>();
        const ImportErgebnis e = Lesen(f.Text);
        ASSERT_TRUE(e.Ok) << e.Fehler.toStdString();
        const std::map<QString, int32_t> genannt(e.Ausgelassen.begin(), e.Ausgelassen.end());
        EXPECT_EQ(genannt, f.Genannt);
        EXPECT_EQ(Anzahl(), f.Pfade);
    }
}

TEST_F(HpglTest, BadFilesAreRefusedWithThePieceNamed)
{
    struct FFall
    {
        const char *Name;
        QByteArray Text;
        const char *ImText;
    };
    // Pieces are counted from 1 between ";". 100000000 × 25 = 2.5e9 is beyond the 32-bit range,
    // and 1e999 is infinite as a double. A NUL byte makes the file be refused as not text.
    const FFall faelle[] = {
        {"coordinate beyond the range after x 25", "PD0,0;PD100000000,0;", "Stück 2"},
        {"infinite", "PU;PD1e999,0;", "Stück 2"},
        {"not a number", "PD10,1.2.3;", "Stück 1"},
        {"pen beyond the range", "SP99999999999;", "Stück 1"},
        {"binary", QByteArray("PD10,10;\0", 9), "keine Textdatei"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        SetUp();
        const ImportErgebnis e = HpglImportDaten(f.Text);
        EXPECT_FALSE(e.Ok);
        EXPECT_TRUE(e.Fehler.contains(QString::fromUtf8(f.ImText))) << e.Fehler.toStdString();
        TearDown();
    }
}

TEST_F(HpglTest, TheGnuplotFixtureGivesItsRectangleAndLine)
{
    const ImportErgebnis e = HpglImport(Daten("gnuplot.plt"));
    ASSERT_TRUE(e.Ok) << e.Fehler.toStdString();
    // The drawing starts at the frame (165, 120) and moves to the 5 mm margin.
    auto pos = [](int32_t x, int32_t y) { return PosStruct{(x - 165) * 25 + 5000, (y - 120) * 25 + 5000}; };
    const ClassPfad *rechteck = nullptr, *linie = nullptr;
    for (int32_t i = 0; i < Anzahl(); ++i) {
        // The rectangle and the line are found by their pens, 3 and 4. If several paths share a
        // pen, the last one is kept.
        if (Nr(i).ImpFarbNr == 3)
            rechteck = &Nr(i);
        if (Nr(i).ImpFarbNr == 4)
            linie = &Nr(i);
    }
    ASSERT_NE(rechteck, nullptr);
    ASSERT_NE(linie, nullptr);
    // Data (2,2)-(8,6): closed, clockwise from its bottom left corner.
    EXPECT_EQ(rechteck->PfadTyp, 1);
    EXPECT_EQ(Ecken(*rechteck),
              (Punkte{pos(2114, 1584), pos(2114, 4511), pos(7960, 4511), pos(7960, 1584), pos(2114, 1584)}));
    EXPECT_EQ(Ecken(*linie), (Punkte{pos(5037, 5243), pos(8935, 6707)}));
    // The tick labels and the label "Norlu" are named.
    std::map<QString, int32_t> n(e.Ausgelassen.begin(), e.Ausgelassen.end());
    EXPECT_EQ(n["LB"], 7);
}

TEST_F(HpglTest, ThePlotutilsFixtureGivesItsRectangleAndLine)
{
    const ImportErgebnis e = HpglImport(Daten("plotutils.plt"));
    ASSERT_TRUE(e.Ok) << e.Fehler.toStdString();
    // Everything is pen 1. The rectangle (0,0)-(10,5) is plotted 6000 by 3000
    // units by one PA with four pairs (a circle marker at its corner joins
    // it); the line (2,7)-(8,9) 3600 by 1200 units, dashed.
    int rechtecke = 0, linien = 0;
    for (int32_t i = 0; i < Anzahl(); ++i) {
        const ClassMinMax &b = Nr(i).CDimKontur;
        const Punkte p = Ecken(i);
        // The rectangle is found as a closed path spanning 6000 × 25 = 150000 by 3000 × 25 =
        // 75000. Its corners must run up, across and down from the bottom left.
        if (Nr(i).PfadTyp == 1 && b.Rechts - b.Links == 150000 && b.Oben - b.Unten == 75000) {
            ++rechtecke;
            const Punkte erwartet = {{b.Links, b.Unten}, {b.Links, b.Oben}, {b.Rechts, b.Oben}, {b.Rechts, b.Unten},
                                     {b.Links, b.Unten}};
            EXPECT_EQ(p, erwartet);
        }
        // The line is an open two-vertex path spanning 3600 × 25 = 90000 by 1200 × 25 = 30000.
        // Exactly one path must match.
        if (Nr(i).PfadTyp == 0 && p.size() == 2 && b.Rechts - b.Links == 90000 && b.Oben - b.Unten == 30000)
            ++linien;
    }
    EXPECT_EQ(rechtecke, 1);
    EXPECT_EQ(linien, 1);
    std::map<QString, int32_t> n(e.Ausgelassen.begin(), e.Ausgelassen.end());
    EXPECT_EQ(n, (std::map<QString, int32_t>{{"EA", 1}, {"WG", 7}, {"SC (Skalierung, nicht ausgeführt)", 1}}));
}
