/*
 * Tests the DXF reader, which turns group-code/value text into raw paths in thousandths of a
 * millimetre, each with a colour number. Lines chain onto matching path ends, arcs, circles and
 * splines are sampled into polygons, kinds that are not imported are counted by name in
 * Ausgelassen, and bad files are refused with an error naming the line or the cause. Dxf and Linie
 * build the input text, and the fixture's Anzahl, Nr, Ecken and P read the resulting project.
 * Tests that loop over cases call SetUp and TearDown themselves, so each case reads into a fresh
 * project.
 */
#include "import/DxfImport.h"

#include "ImportFixture.h"
#include "common/Arithmetik.h"
#include "import/ImportErgebnis.h"

#include <QElapsedTimer>
#include <QRandomGenerator>
#include <deque>
#include <map>

namespace {

// Group-code/value pairs written as a DXF file's lines; "0" "EOF" is added.
QByteArray Dxf(const QStringList &paare)
{
    QByteArray d;
    for (const QString &z : paare)
        d += z.toUtf8() + "\n";
    return d + "0\nEOF\n";
}

// A negative farbe writes no group 62, so the line takes over the colour read before it.
QStringList Linie(double x1, double y1, double x2, double y2, int farbe = -1)
{
    QStringList l{"0", "LINE", "8", "0"};
    if (farbe >= 0)
        l << "62" << QString::number(farbe);
    return l << "10" << QString::number(x1) << "20" << QString::number(y1) << "11" << QString::number(x2) << "21"
             << QString::number(y2);
}

class DxfTest : public ImportTest
{
protected:
    // Reads text built by Dxf.
    ImportErgebnis Lesen(const QStringList &paare) { return DxfImportDaten(Dxf(paare), false); }
};

struct Fall
{
    const char *Name;
    QStringList Paare;
    std::vector<Punkte> Pfade;
    std::vector<int32_t> Farben;
};

} // namespace

TEST_F(DxfTest, EntitiesBecomeRawPathsInThousandths)
{
    // For example, 0.0006 rounds to 1 and -0.0006 to -1. A closed POLYLINE (70 = 1) repeats its
    // first vertex at the end. In the spline-fit case the vertex with 70 = 8 at (1, 1) is dropped,
    // while the ones flagged 16 and the unflagged one stay.
    const Fall faelle[] = {
        {"line", Linie(0, 0, 10.5, 0), {{{0, 0}, {10500, 0}}}, {0}},
        {"rounded to the nearest thousandth", Linie(0.0004, 0.0006, -0.0006, 7), {{{0, 1}, {-1, 7000}}}, {0}},
        {"decimal comma", {"0", "POINT", "10", "1,5", "20", "-2,25"}, {{{1500, -2250}}}, {0}},
        {"a line without colour keeps the last one",
         Linie(0, 0, 1, 0, 1) + Linie(50, 50, 60, 50),
         {{{0, 0}, {1000, 0}}, {{50000, 50000}, {60000, 50000}}},
         {1, 1}},
        {"the POLYLINE header's colour is passed over",
         Linie(90, 90, 91, 91, 5) + QStringList{"0", "POLYLINE", "62", "3", "70", "0", "0", "VERTEX", "10", "0",
                                                "20", "0", "0", "VERTEX", "10", "1", "20", "0", "0", "SEQEND"},
         {{{90000, 90000}, {91000, 91000}}, {{0, 0}, {1000, 0}}},
         {5, 5}},
        {"closed POLYLINE of four vertices ends where it began",
         {"0", "POLYLINE", "70", "1", "0", "VERTEX", "10", "0", "20", "0", "0", "VERTEX", "10", "4", "20", "0", "0",
          "VERTEX", "10", "4", "20", "3", "0", "VERTEX", "10", "0", "20", "3", "0", "SEQEND"},
         {{{0, 0}, {4000, 0}, {4000, 3000}, {0, 3000}, {0, 0}}},
         {0}},
        {"spline-fit POLYLINE keeps its frame vertices",
         {"0", "POLYLINE", "70", "5", "0", "VERTEX", "10", "0", "20", "0", "70", "16", "0", "VERTEX", "10", "1", "20",
          "1", "70", "8", "0", "VERTEX", "10", "2", "20", "0", "0", "VERTEX", "10", "3", "20", "1", "70", "16", "0",
          "SEQEND"},
         {{{0, 0}, {2000, 0}, {3000, 1000}, {0, 0}}},
         {0}},
        {"POINT", {"0", "POINT", "62", "4", "10", "7", "20", "8"}, {{{7000, 8000}}}, {4}},
        {"lower-case names", {"0", "point", "10", "1", "20", "2"}, {{{1000, 2000}}}, {0}},
        {"a SPLINE of two control points is their line",
         {"0", "SPLINE", "10", "0", "20", "0", "10", "30", "20", "40"},
         {{{0, 0}, {30000, 40000}}},
         {0}},
        {"text values, layer and block names are no entities",
         {"0", "TEXT", "1", "LINE", "8", "EOF", "10", "0", "20", "0", "0", "POINT", "8", "ARC", "10", "1", "20", "1"},
         {{{1000, 1000}}},
         {0}},
        {"blocks are not imported at block coordinates",
         QStringList{"0", "SECTION", "2", "BLOCKS", "0", "BLOCK", "2", "B"} + Linie(0, 0, 5, 5)
             + QStringList{"0", "ENDBLK", "0", "ENDSEC", "0", "SECTION", "2", "ENTITIES", "0", "POINT", "10", "9",
                           "20", "9", "0", "ENDSEC"},
         {{{9000, 9000}}},
         {0}},
        {"SEQEND of an INSERT closes no POLYLINE; a VERTEX without POLYLINE is dropped",
         {"0", "POLYLINE", "70", "1", "0", "VERTEX", "10", "0", "20", "0", "0", "VERTEX", "10", "1", "20", "0", "0",
          "VERTEX", "10", "1", "20", "1", "0", "SEQEND", "0", "INSERT", "66", "1", "0", "ATTRIB", "0", "SEQEND", "0",
          "VERTEX", "10", "5", "20", "5"},
         {{{0, 0}, {1000, 0}, {1000, 1000}, {0, 0}}},
         {0}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        // Each case needs an empty project, since the path count and indices start from zero.
        SetUp();
        const ImportErgebnis e = Lesen(f.Paare);
        ASSERT_TRUE(e.Ok) << e.Fehler.toStdString();
        ASSERT_EQ(Anzahl(), static_cast<int32_t>(f.Pfade.size()));
        for (int32_t i = 0; i < Anzahl(); ++i) {
            EXPECT_EQ(Ecken(i), f.Pfade[static_cast<size_t>(i)]);
            EXPECT_EQ(Nr(i).ImpFarbNr, f.Farben[static_cast<size_t>(i)]);
            EXPECT_EQ(Nr(i).PfadTyp, 0);
        }
        EXPECT_EQ(P().ImportFormat, 1);
        TearDown();
    }
}

TEST_F(DxfTest, ArcsAndCirclesAreLockedPolygons)
{
    // An arc from 350 to 10 degrees, an arc from 90 to 90 degrees, and a circle that carries 50
    // and 51 as well.
    ASSERT_TRUE(Lesen({"0", "ARC", "10", "0", "20", "0", "40", "10", "50", "350", "51", "10", "0", "ARC", "10", "0",
                       "20", "0", "40", "10", "50", "90", "51", "90", "0", "CIRCLE", "10", "0", "20", "0", "40", "10",
                       "50", "45", "51", "90"})
                    .Ok);
    ASSERT_EQ(Anzahl(), 3);
    // 350 to 10 degrees runs counter-clockwise through 0.
    const Punkte a = Ecken(0);
    // At 350 degrees: cos gives 9848 and sin gives -1736 for radius 10000.
    EXPECT_EQ(a.front(), (PosStruct{9848, -1736}));
    EXPECT_EQ(a.back(), (PosStruct{9848, 1736}));
    for (const auto &q : a)
        EXPECT_GE(q.X, 9848);
    // 90 to 90 degrees is a full turn.
    EXPECT_EQ(Ecken(1).size(), 91u);
    // A circle always starts at angle 0, whatever 50 and 51 say.
    EXPECT_EQ(Ecken(2).size(), 91u);
    EXPECT_EQ(Ecken(2).front(), (PosStruct{10000, 0}));
    for (const auto &v : Nr(2).CVec)
        EXPECT_EQ(v->AuflSperre, 1);
}

TEST_F(DxfTest, ArcWithoutRadiusTakesTheLastRadiusRead)
{
    // The second CIRCLE has no code 40, so it reuses 0.5 mm and starts at 100000 + 500.
    ASSERT_TRUE(Lesen({"0", "CIRCLE", "40", "0.5", "0", "CIRCLE", "10", "100", "20", "0"}).Ok);
    ASSERT_EQ(Anzahl(), 2);
    EXPECT_EQ(Ecken(1).front(), (PosStruct{100500, 0}));
}

TEST_F(DxfTest, SplinesAreSampledByTheLengthOfTheirControlPolygon)
{
    auto spline = [](const Punkte &k) {
        QStringList l{"0", "SPLINE"};
        for (const auto &p : k)
            l << "10" << QString::number(p.X / 1000.0) << "20" << QString::number(p.Y / 1000.0);
        return l;
    };
    // The control polygons are 20 mm and 2000 mm long. Their counts show a floor of 50 and a cap
    // of 1500 segments. A spline of one control point becomes no path.
    ImportErgebnis e = Lesen(spline({{0, 0}, {10000, 0}, {20000, 0}}) + spline({{0, 0}, {1000000, 0}, {2000000, 0}})
                             + spline({{5000, 5000}}));
    ASSERT_TRUE(e.Ok);
    ASSERT_EQ(Anzahl(), 2);
    EXPECT_EQ(Ecken(0).size(), 51u);   // 20 mm: at least 50 segments
    EXPECT_EQ(Ecken(1).size(), 1501u); // 2000 mm: at most 1500
    ASSERT_EQ(e.Ausgelassen.size(), 1u);
    EXPECT_EQ(e.Ausgelassen[0].second, 1); // the spline of one control point
}

TEST_F(DxfTest, WhatIsNotImportedIsCountedByKind)
{
    // The "POINT" after code 1 is a TEXT value, not an entity. The POLYLINE vertex with bulge 42
    // still gives the one path, while the bulge is counted as left out.
    const ImportErgebnis e = Lesen({"0", "LWPOLYLINE", "10", "0", "20", "0", "0", "ELLIPSE", "0", "TEXT", "1",
                                    "POINT", "0", "MTEXT", "0", "LWPOLYLINE", "0", "INSERT", "66", "1", "0", "ATTRIB",
                                    "0", "SEQEND", "0", "POLYLINE", "0", "VERTEX", "42", "0.5", "10", "0", "20", "0",
                                    "0", "SEQEND"});
    ASSERT_TRUE(e.Ok);
    EXPECT_EQ(Anzahl(), 1);
    std::map<QString, int32_t> n(e.Ausgelassen.begin(), e.Ausgelassen.end());
    EXPECT_EQ(n["LWPOLYLINE"], 2);
    EXPECT_EQ(n["ELLIPSE"], 1);
    EXPECT_EQ(n["TEXT"], 1);
    EXPECT_EQ(n["MTEXT"], 1);
    EXPECT_EQ(n.size(), 6u) << e.AusgelassenText().toStdString(); // INSERT and the bulge besides
    EXPECT_TRUE(e.AusgelassenText().contains("INSERT"));
}

TEST_F(DxfTest, LinesChainOntoTheMostRecentMatchingPathEnd)
{
    struct KettenFall
    {
        const char *Name;
        QStringList Paare;
        std::vector<Punkte> Pfade;
    };
    // A line joins a path of the same colour and at least two vertices when an end lies closer
    // than the snap radius. "A gap of exactly" is a distance of 100, which does not join, because
    // only a distance below the radius does.
    const KettenFall faelle[] = {
        {"end to start", Linie(0, 0, 10, 0, 1) + Linie(10, 0, 10, 10), {{{0, 0}, {10000, 0}, {10000, 10000}}}},
        {"second line reversed: its start is appended", Linie(0, 0, 10, 0, 1) + Linie(10, 10, 10, 0),
         {{{0, 0}, {10000, 0}, {10000, 10000}}}},
        {"first to end: inserted in front", Linie(0, 0, 10, 0) + Linie(-5, 0, 0.05, 0),
         {{{-5000, 0}, {0, 0}, {10000, 0}}}},
        {"A-B, C-D, B-C: the more recent path takes it",
         Linie(0, 0, 10, 0) + Linie(20, 0, 30, 0) + Linie(10, 0, 20, 0),
         {{{0, 0}, {10000, 0}}, {{10000, 0}, {20000, 0}, {30000, 0}}}},
        {"another colour starts a new path", Linie(0, 0, 10, 0, 1) + Linie(10, 0, 20, 0, 2),
         {{{0, 0}, {10000, 0}}, {{10000, 0}, {20000, 0}}}},
        {"a gap of exactly the snap radius does not join", Linie(0, 0, 10, 0) + Linie(10.1, 0, 20, 0),
         {{{0, 0}, {10000, 0}}, {{10100, 0}, {20000, 0}}}},
        // last-to-end (10) beats first-to-start (50): the line's start is appended
        {"the nearer pair of ends decides", Linie(0, 0, 10, 0) + Linie(0.05, 0, 9.99, 0),
         {{{0, 0}, {10000, 0}, {50, 0}}}},
        {"a point is no candidate", QStringList{"0", "POINT", "10", "0", "20", "0"} + Linie(0, 0, 1, 0),
         {{{0, 0}}, {{0, 0}, {1000, 0}}}},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        SetUp();
        ASSERT_TRUE(Lesen(f.Paare).Ok);
        ASSERT_EQ(Anzahl(), static_cast<int32_t>(f.Pfade.size()));
        for (int32_t i = 0; i < Anzahl(); ++i)
            EXPECT_EQ(Ecken(i), f.Pfade[static_cast<size_t>(i)]);
        TearDown();
    }
}

// The chaining looks only near the line's ends; it must choose as a walk over
// every path from the last down does.
TEST_F(DxfTest, IndexedChainingChoosesAsTheWalkOverAllPaths)
{
    // A reference model of the chaining: paths kept as deques of vertices, each with its colour.
    struct Pfad
    {
        std::deque<PosStruct> V;
        int32_t Farbe;
    };
    QRandomGenerator zufall(18);
    for (int runde = 0; runde < 20; ++runde) {
        SetUp();
        // A random snap radius from 1 to 300 each round, so the search is tried at many sizes.
        Einst.FRa = 1 + static_cast<int32_t>(zufall.bounded(300));
        std::vector<Pfad> wort;
        QStringList paare;
        for (int k = 0; k < 400; ++k) {
            // Ends on a coarse grid with some jitter, so many lines touch.
            auto koord = [&] { return static_cast<int32_t>(zufall.bounded(12)) * 1000 + static_cast<int32_t>(zufall.bounded(160)); };
            const PosStruct a{koord(), koord()}, e{koord(), koord()};
            const int32_t farbe = static_cast<int32_t>(zufall.bounded(2));
            paare += Linie(a.X / 1000.0, a.Y / 1000.0, e.X / 1000.0, e.Y / 1000.0, farbe);
            auto d = [](const PosStruct &p, const PosStruct &q) { return Abstand(p.X, p.Y, q.X, q.Y); };
            bool genommen = false;
            // From the newest path down, the first same-colour path of two or more vertices with
            // an end close enough takes the line.
            for (int i = static_cast<int>(wort.size()) - 1; i >= 0 && !genommen; --i) {
                Pfad &p = wort[static_cast<size_t>(i)];
                if (p.Farbe != farbe || p.V.size() < 2)
                    continue;
                // The order matters: on a tie the lowest index wins, so appending to the last
                // vertex is preferred over inserting in front.
                const int32_t ds[4] = {d(p.V.back(), a), d(p.V.back(), e), d(p.V.front(), e), d(p.V.front(), a)};
                int best = 0;
                for (int j = 1; j < 4; ++j)
                    if (ds[j] < ds[best])
                        best = j;
                if (ds[best] >= Einst.FRa)
                    continue;
                // Appending after the last vertex adds the far end of the line; inserting in front
                // adds the end that did not match.
                if (best == 0)
                    p.V.push_back(e);
                else if (best == 1)
                    p.V.push_back(a);
                else if (best == 2)
                    p.V.push_front(a);
                else
                    p.V.push_front(e);
                genommen = true;
            }
            if (!genommen)
                wort.push_back({{a, e}, farbe});
        }
        ASSERT_TRUE(Lesen(paare).Ok);
        ASSERT_EQ(Anzahl(), static_cast<int32_t>(wort.size())) << "round " << runde;
        for (int32_t i = 0; i < Anzahl(); ++i) {
            const auto &w = wort[static_cast<size_t>(i)];
            EXPECT_EQ(Ecken(i), Punkte(w.V.begin(), w.V.end())) << "round " << runde << " path " << i;
            EXPECT_EQ(Nr(i).ImpFarbNr, w.Farbe);
        }
        TearDown();
    }
}

TEST_F(DxfTest, BadFilesAreRefusedWithTheLineNamed)
{
    struct FehlerFall
    {
        const char *Name;
        QByteArray Daten;
        const char *ImText;
    };
    const FehlerFall faelle[] = {
        {"group code no integer", "0\nLINE\n1O\n5\n0\nEOF\n", "Zeile 3"},
        {"coordinate no number", "0\nLINE\n10\nzehn\n0\nEOF\n", "Zeile 4"},
        {"NaN", "0\nPOINT\n10\nnan\n0\nEOF\n", "Zeile 4"},
        {"infinite", "0\nPOINT\n10\n1e999\n0\nEOF\n", "Zeile 4"},
        {"beyond Int32 after x 1000", "0\nPOINT\n10\n3000000\n0\nEOF\n", "Zeile 4"},
        {"colour no whole number", "0\nPOINT\n62\n1.5\n0\nEOF\n", "Zeile 4"},
        {"arc beyond the range", "0\nCIRCLE\n10\n2147000\n40\n1000\n0\nEOF\n", "Zeile 2"},
        {"no EOF", "0\nLINE\n10\n0\n20\n0\n", "EOF"},
        {"a code without its value", "0\nPOINT\n10\n", "EOF"},
        {"binary", QByteArray("0\nPOINT\n\0\n", 10), "keine Textdatei"},
        {"binary DXF", "AutoCAD Binary DXF\r\n\x1a", "Binäre DXF"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        SetUp();
        const ImportErgebnis e = DxfImportDaten(f.Daten);
        EXPECT_FALSE(e.Ok);
        EXPECT_TRUE(e.Fehler.contains(QString::fromUtf8(f.ImText))) << e.Fehler.toStdString();
        TearDown();
    }
}

// Reads the fixture file with DxfImport, which, unlike DxfImportDaten above, also moves the
// drawing to the margin.
TEST_F(DxfTest, TheR12FixtureBecomesTheDrawnFigures)
{
    const ImportErgebnis e = DxfImport(Daten("r12.dxf"));
    ASSERT_TRUE(e.Ok) << e.Fehler.toStdString();
    // Square (colour 1), slot (3), circle (5), triangle and spline frame (their
    // POLYLINE headers' colours are passed over: 5 from the circle), point (4),
    // gathered by colour; the drawing's box starts at (0, 0) and is moved to
    // the 5 mm margin.
    ASSERT_EQ(Anzahl(), 6);
    for (int32_t i = 0; i < Anzahl(); ++i)
        EXPECT_EQ(Nr(i).ImpFarbNr, (std::vector<int32_t>{1, 3, 5, 5, 5, 4})[static_cast<size_t>(i)]);
    // The four lines out of order are one closed square, clockwise from bottom left.
    EXPECT_EQ(Ecken(0), (Punkte{{5000, 5000}, {5000, 35000}, {45000, 35000}, {45000, 5000}, {5000, 5000}}));
    EXPECT_EQ(Nr(0).PfadTyp, 1);
    // Lines and arcs of the slot are one closed outline, 60 by 20 mm.
    const ClassPfad &slot = Nr(1);
    EXPECT_EQ(slot.PfadTyp, 1);
    EXPECT_NEAR(slot.CDimKontur.Links, 55000, 10);
    EXPECT_NEAR(slot.CDimKontur.Rechts, 115000, 10);
    EXPECT_NEAR(slot.CDimKontur.Unten, 5000, 10);
    EXPECT_NEAR(slot.CDimKontur.Oben, 25000, 10);
    EXPECT_EQ(Nr(2).PfadTyp, 1);
    EXPECT_EQ(Nr(2).LastVec(), 90);
    EXPECT_EQ(Ecken(3), (Punkte{{5000, 55000}, {20000, 80000}, {35000, 55000}, {5000, 55000}}));
    EXPECT_EQ(Ecken(4), (Punkte{{45000, 55000}, {55000, 75000}, {65000, 55000}, {75000, 75000}}));
    EXPECT_EQ(Ecken(5), (Punkte{{95000, 65000}}));
    EXPECT_EQ(Nr(5).PfadTyp, 2);
    // The circle reaches to 140 mm, the triangle to 75 mm, plus the margin.
    EXPECT_EQ(P().GroesseX(), 150000);
    EXPECT_EQ(P().GroesseY(), 85000);
    EXPECT_EQ(e.Ausgelassen.size(), 1u) << e.AusgelassenText().toStdString();
    EXPECT_TRUE(e.AusgelassenText().contains("INSERT"));
}

TEST_F(DxfTest, TheR2000FixtureImportsItsCurvesAndNamesTheRest)
{
    const ImportErgebnis e = DxfImport(Daten("r2000.dxf"));
    ASSERT_TRUE(e.Ok) << e.Fehler.toStdString();
    // LINE and ARC (colour 1) close into the half disc; CIRCLE; SPLINE; the LINE on layer "ARC".
    ASSERT_EQ(Anzahl(), 4);
    EXPECT_EQ(Nr(0).ImpFarbNr, 1);
    EXPECT_EQ(Nr(0).PfadTyp, 1);
    EXPECT_EQ(Nr(1).ImpFarbNr, 2);
    EXPECT_EQ(Nr(1).PfadTyp, 1);
    EXPECT_EQ(Nr(2).ImpFarbNr, 3);
    EXPECT_EQ(Nr(2).PfadTyp, 0);
    EXPECT_EQ(Nr(3).ImpFarbNr, 4);
    // The line on layer "ARC" stays a plain line; a layer name is not read as an entity kind.
    EXPECT_EQ(Ecken(3), (Punkte{{45000, 45000}, {65000, 45000}}));
    std::map<QString, int32_t> n(e.Ausgelassen.begin(), e.Ausgelassen.end());
    for (const char *art : {"LWPOLYLINE", "ELLIPSE", "MTEXT", "HATCH", "DIMENSION"})
        EXPECT_EQ(n[art], 1) << art;
    EXPECT_EQ(n["TEXT"], 2);
    EXPECT_TRUE(e.AusgelassenText().contains("INSERT"));
}

TEST_F(DxfTest, TheBinaryFixtureIsRefusedWithAMessage)
{
    const ImportErgebnis e = DxfImport(Daten("binaer.dxf"));
    EXPECT_FALSE(e.Ok);
    EXPECT_TRUE(e.Fehler.contains("ASCII"));
    EXPECT_EQ(Anzahl(), 0);
}

// Drawings made to defeat the search for path ends: each ends in a moment.
TEST_F(DxfTest, CrowdedEndsDoNotSlowTheImportDown)
{
    // Builds n LINE entities from a function of k that returns their two ends in thousandths; no
    // EOF is added here.
    auto linien = [](int n, auto punkt) {
        QByteArray d;
        for (int k = 0; k < n; ++k) {
            const auto [a, e] = punkt(k);
            d += "0\nLINE\n10\n" + QByteArray::number(a.X / 1000.0) + "\n20\n" + QByteArray::number(a.Y / 1000.0)
                 + "\n11\n" + QByteArray::number(e.X / 1000.0) + "\n21\n" + QByteArray::number(e.Y / 1000.0) + "\n";
        }
        return d;
    };
    using Paar = std::pair<PosStruct, PosStruct>;
    struct Fall
    {
        const char *Name;
        QByteArray Daten;
        int32_t Pfade;
    };
    QByteArray boegen;
    // 3000 arcs of radius 0.5 mm at the origin, from 0 to 1 degree.
    for (int k = 0; k < 3000; ++k)
        boegen += "0\nARC\n10\n0\n20\n0\n40\n0.5\n50\n0\n51\n1\n";
    // Per case: 40000 lines on one point, a chain in which each line is put in front, and lines
    // going back and forth within 50 thousandths all end as one path. In the last case the count
    // of 3000 shows that the lines add no path of their own.
    const Fall faelle[] = {
        {"every line at one point", linien(40000, [](int) { return Paar{{0, 0}, {0, 0}}; }), 1},
        {"a chain drawn backwards", linien(40000, [](int k) { return Paar{{-k * 1000 - 1000, 0}, {-k * 1000, 0}}; }), 1},
        {"lines back and forth in one cell", linien(40000, [](int k) { return Paar{{k % 2 * 50, 0}, {(k + 1) % 2 * 50, 0}}; }), 1},
        {"many arcs ending at one point, then lines there",
         boegen + linien(20000, [](int k) { return Paar{{500, k % 2}, {500, 1 - k % 2}}; }), 3000},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        SetUp();
        QElapsedTimer uhr;
        uhr.start();
        const ImportErgebnis e = DxfImportDaten(f.Daten + "0\nEOF\n", false);
        ASSERT_TRUE(e.Ok);
        EXPECT_EQ(Anzahl(), f.Pfade);
        // Each drawing must be read within 3 seconds, however crowded the ends are.
        EXPECT_LT(uhr.elapsed(), 3000);
        TearDown();
    }
}
