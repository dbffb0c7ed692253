/*
 * Tests NU4ImportDaten, which reads a little-endian stream of 16-bit record tags, each followed by
 * its fields, into the current project and the tool list. Nu4 writes such streams field by field,
 * and Nu4Test runs the reader over them inside the ImportTest fixture, whose P(), Anzahl() and
 * Nr() inspect the result. The cases cover project, path, tool, text, CNC and fret-scale records.
 * An unknown tag ends the reading with a notice that names it and its byte offset. A damaged
 * stream must be refused with a message and leave the project and the tool list as they were.
 * NU4WkzNrAendern, which turns a file tool number and group into a list number, is checked on its
 * own.
 */
#include "import/NU4Import.h"

#include "ImportFixture.h"
#include "common/Zahl.h"
#include "import/ImportErgebnis.h"
#include "model/tools/ClassMotor.h"

#include <map>

namespace {

// Builds a record stream byte by byte, little-endian as the old files are.
struct Nu4
{
    QByteArray D;
    // Only the low byte of v is kept.
    Nu4 &i8(int32_t v)
    {
        D += static_cast<char>(v);
        return *this;
    }
    Nu4 &i16(int32_t v)
    {
        // The low byte comes first.
        return i8(v & 0xFF).i8((v >> 8) & 0xFF);
    }
    Nu4 &i32(int64_t v)
    {
        // The two 16-bit halves are written low half first. The masks on the 64-bit value give the
        // two's-complement bytes for negative numbers.
        return i16(static_cast<int32_t>(v & 0xFFFF)).i16(static_cast<int32_t>((v >> 16) & 0xFFFF));
    }
    Nu4 &text(const QByteArray &t)
    {
        // The length goes out as a 16-bit value, followed by the raw bytes with no terminator.
        i16(static_cast<int32_t>(t.size()));
        D += t;
        return *this;
    }
    // Record 2: a path of the given vertices.
    Nu4 &pfad(const Punkte &p)
    {
        // The path record holds tag 2, two 32-bit zeros, and the vertex count minus one, which is
        // 3 for Quadrat. Each vertex then follows as an x, y pair.
        i16(2).i32(0).i32(0).i32(static_cast<int64_t>(p.size()) - 1);
        for (const auto &q : p)
            i32(q.X).i32(q.Y);
        return *this;
    }
    Nu4 &ende() { return i16(999); }
};

// The last vertex repeats the first, so the reader takes this path as closed (type 1).
const Punkte Quadrat = {{0, 0}, {10000, 0}, {10000, 10000}, {0, 0}};

class Nu4Test : public ImportTest
{
protected:
    ImportErgebnis Lesen(const Nu4 &n) { return NU4ImportDaten(n.D); }
};

} // namespace

TEST(NU4WkzNrAendern, GroupsOfTenAndTheTwoExtraNumbers)
{
    // Each row is {file number, group, expected}. For example, 3 in group 2 gives 23 and 12 in
    // group 4 gives 42, while 10, 11, 0, 15 and -2 come out as the rows show.
    const int32_t faelle[][3] = {{3, 2, 23}, {10, 0, 10}, {11, 0, 1}, {12, 4, 42}, {0, 3, 0}, {15, 1, 15}, {-2, 5, -2}};
    for (const auto &f : faelle)
        EXPECT_EQ(NU4WkzNrAendern(f[0], f[1]), f[2]) << f[0] << "," << f[1];
}

TEST_F(Nu4Test, ProjectRecordsSetTheProject)
{
    int nutzen = 0;
    // This counts the calls to NutzenLoeschen. Reading a project must make exactly one.
    PrjPanels.NutzenLoeschen = [&] { ++nutzen; };
    Nu4 n;
    // Records -1 and -2 come first; -2 carries the description text.
    n.i16(-1).i32(1).i32(2);
    n.i16(-2).text("Abc");
    n.i16(10).i32(300000).i32(200000).i32(20000);
    n.i16(11).i32(7).i32(8);
    // Record 12 gives the zero point at 1500, 2500, and record 13 gives the file type 5, which
    // becomes NullpunktTyp 4.
    n.i16(12).i32(1500).i32(2500).i16(13).i16(5);
    // In record 14, depth 900 and width 79 give PerforTiefe 900 and PerforBreite 1.
    n.i16(14).i32(900).i16(79);
    n.i16(990);
    // Record 41 carries a length of 6, followed by 6 bytes that are skipped.
    n.i16(41).i16(6).i32(-1).i16(-1);
    n.i16(30);
    // Record 30 is followed by 160 bytes that are read past.
    n.D += QByteArray(160, 'x');
    // Record 44 holds three 32-bit values, then the eight characters of the creation date.
    n.i16(44).i32(0).i32(0x41414141).i32(0x41414141);
    n.D += "01.02.99";
    n.pfad(Quadrat).ende();
    ASSERT_TRUE(Lesen(n).Ok);
    EXPECT_EQ(P().Beschreibung, "Abc");
    EXPECT_EQ(P().GroesseX(), 300000);
    EXPECT_EQ(P().GroesseY(), 200000);
    EXPECT_EQ(P().GroesseZ, 20000);
    EXPECT_EQ(P().MatPos, (std::array<int32_t, 2>{7, 8}));
    EXPECT_EQ(P().mNullpunktPos, (PosStruct{1500, 2500}));
    EXPECT_EQ(P().NullpunktTyp, 4);
    EXPECT_EQ(P().PerforTiefe, 900);
    EXPECT_EQ(P().PerforBreite, 1);
    EXPECT_EQ(P().DatumErstellt, "01.02.99");
    EXPECT_EQ(P().ImportFormat, 0);
    EXPECT_EQ(nutzen, 1);
    EXPECT_TRUE(WkzGeaendert());
    ASSERT_EQ(Anzahl(), 1);
    EXPECT_EQ(Nr(0).PfadTyp, 1);
}

TEST_F(Nu4Test, ZeroPointTypesAndPerforationWidths)
{
    // Types 1 to 9 come out one lower, and 0 becomes 9.
    const int32_t typen[][2] = {{0, 9}, {1, 0}, {9, 8}, {10, 0}, {-1, 0}}; // outside 0..9 kept
    for (const auto &t : typen) {
        SetUp();
        ASSERT_TRUE(Lesen(Nu4().i16(13).i16(t[0]).pfad(Quadrat).ende()).Ok);
        EXPECT_EQ(P().NullpunktTyp, t[1]) << t[0];
        TearDown();
    }
    // The widths map 50 to 0, 51 through 79 to 1, and 80 to 2.
    const int32_t breiten[][2] = {{50, 0}, {51, 1}, {79, 1}, {80, 2}};
    for (const auto &b : breiten) {
        SetUp();
        ASSERT_TRUE(Lesen(Nu4().i16(14).i32(0).i16(b[0]).pfad(Quadrat).ende()).Ok);
        EXPECT_EQ(P().PerforBreite, b[1]) << b[0];
        TearDown();
    }
}

TEST_F(Nu4Test, TextsAreLatin1WithLineBreaksAsTilde)
{
    // A zero or negative text length gives an empty description, and reading continues with the
    // path record.
    for (int32_t laenge : {0, -3}) {
        SetUp();
        ASSERT_TRUE(Lesen(Nu4().i16(-2).i16(laenge).pfad(Quadrat).ende()).Ok);
        EXPECT_EQ(P().Beschreibung, "");
        TearDown();
    }
    SetUp();
    // The Latin-1 bytes give ü and ß. Each CR LF or lone LF becomes "~", and the control bytes
    // 0x01 and 0x07 are dropped.
    ASSERT_TRUE(Lesen(Nu4().i16(-2).text("Gr\xfc\xdf\r\nzwei\x01\x07\n").pfad(Quadrat).ende()).Ok);
    EXPECT_EQ(P().Beschreibung, QString::fromUtf8("Grüß~zwei~"));
}

TEST_F(Nu4Test, PathTypesFromTheirVertices)
{
    struct Fall
    {
        Punkte Ecken;
        int32_t Typ;
        size_t Nachher; // after the path's initialisation
    };
    // Quadrat is closed. One vertex, or two equal vertices, make a point (type 2) with a single
    // vertex. Two different vertices or more stay open (type 0).
    const Fall faelle[] = {
        {Quadrat, 1, 4},
        {{{5, 5}}, 2, 1},
        {{{5, 5}, {5, 5}}, 2, 1},
        {{{5, 5}, {6, 5}}, 0, 2},
        {{{0, 0}, {5, 5}, {6, 5}}, 0, 3},
    };
    for (const auto &f : faelle) {
        SetUp();
        ASSERT_TRUE(Lesen(Nu4().pfad(f.Ecken).ende()).Ok);
        ASSERT_EQ(Anzahl(), 1);
        EXPECT_EQ(Nr(0).PfadTyp, f.Typ);
        EXPECT_EQ(Nr(0).CVec.size(), f.Nachher);
        TearDown();
    }
}

TEST_F(Nu4Test, PathRecordsSetTheCurrentPathsData)
{
    Nu4 n;
    n.i16(3).i16(95); // before any path: dropped
    // Record 3 stores its value less 15, so 95 becomes 80 (and -5 below becomes -20). Record 5
    // holds a rapid depth of 4000, then 0, which gives mWkzAbstechen -1, then the byte 2 for
    // Tasche. Record 6 gives the finishing allowances 100 and 200.
    n.pfad(Quadrat).i16(3).i16(95).i16(5).i32(4000).i16(0).i8(2).i16(6).i16(100).i16(200);
    // Record 8 names file tool 4, side 2 and depth 0, which gives WkzFrsPos -1 and mWkzTiefe -1.
    // Record 9 is followed by the values 0, 2 and 99, and only vertex 2 is marked. Record 17 with
    // 3 sets mWkzNachBearb to 1.
    n.i16(8).i16(4).i16(2).i32(0).i16(9).i16(2).i16(0).i16(2).i16(99).i16(17).i16(3);
    // In the second path, record 5 with 1 gives mWkzAbstechen 1, and record 8 with side 5 and
    // depth 3000 sets only the depth.
    n.pfad(Quadrat).i16(3).i16(-5).i16(5).i32(0).i16(1).i8(0).i16(8).i16(4).i16(5).i32(3000).i16(17).i16(1);
    n.ende();
    ASSERT_TRUE(Lesen(n).Ok);
    ASSERT_EQ(Anzahl(), 2);
    const ClassPfad &a = Nr(0), &b = Nr(1);
    EXPECT_EQ(a.WkzVorschubProz, 80);
    EXPECT_EQ(a.WkzEilTiefe, 4000);
    EXPECT_EQ(a.mWkzAbstechen, -1);
    EXPECT_EQ(a.Tasche, 2);
    EXPECT_EQ(a.mWkzSchlichtXY, 100);
    EXPECT_EQ(a.mWkzSchlichtZ, 200);
    EXPECT_EQ(a.WkzFrsPos, -1);
    EXPECT_EQ(a.mWkzTiefe, -1);
    EXPECT_EQ(a.mWkzNachBearb, 1);
    std::vector<int32_t> perfor;
    for (const auto &v : a.CVec)
        perfor.push_back(v->Perfor);
    EXPECT_EQ(perfor, (std::vector<int32_t>{0, 0, 1, 0})); // index 0 and one beyond the path ignored
    EXPECT_EQ(b.WkzVorschubProz, -20);
    EXPECT_EQ(b.mWkzAbstechen, 1);
    EXPECT_EQ(b.WkzFrsPos, 0); // side 5 leaves it
    EXPECT_EQ(b.mWkzTiefe, 3000);
    EXPECT_EQ(b.mWkzNachBearb, 0); // 17 with 1 leaves the new path's value
    // The file's tool 4 was named by no tool record: no tool.
    EXPECT_EQ(a.WkzNr(), 0);
}

TEST_F(Nu4Test, ToolRecordsChangeTheToolListInPlace)
{
    // With this speed range, file speed 50 is expected to give 12000 and speed 10 to give 5000.
    AktMasch->CMotFrs->DrehzMinUpm = 5000;
    AktMasch->CMotFrs->DrehzMaxUpm = 24000;
    // Tool 10 starts as kind 3, so the old file kind 7 can be seen to leave it unchanged.
    WkzListe[10]->WkzTyp(3);
    // Field order after tag 101: file number, group, kind, radius, feed, then 3 for VorgAbstechen,
    // the tip angle in tenths, the speed and two zeros. Feed 12 gives VorschXY 1200, and the angle
    // 305 gives 30.
    auto wkz = [](Nu4 &n, int32_t f, int32_t g, int32_t art, int32_t r, int32_t feed, int32_t spitze, int32_t upm) {
        n.i16(101).i16(f).i16(g).i16(art).i16(r).i16(feed).i16(3).i16(spitze).i16(upm).i16(0).i16(0);
    };
    Nu4 n;
    wkz(n, 3, 2, 2, 500, 12, 305, 50); // becomes 23, a drill
    // Record 102 gives the depth 2500 and record 105 the rework value 2, both for tool 23.
    n.i16(102).i32(2500).i16(105).i16(2);
    wkz(n, 0, 0, 2, 100, 1, -305, 10); // file tool 0 is always kind 0
    wkz(n, 10, 0, 7, 100, 1, 0, 0);    // old kind 7 leaves the kind
    wkz(n, 5, 7, 1, 100, 1, 0, 0);     // 75 lies outside the tool list: skipped
    n.i16(102).i32(1);                 // and its data records with it
    n.i16(103).i16(1);
    // Record 8 names file tool 3, which the path must carry as list tool 23.
    n.pfad(Quadrat).i16(8).i16(3).i16(0).i32(0);
    n.ende();
    const ImportErgebnis e = Lesen(n);
    ASSERT_TRUE(e.Ok);
    const ClassWkz &w = *WkzListe[23];
    EXPECT_EQ(w.WkzTyp(), 4);
    EXPECT_EQ(w.Radius, 500);
    EXPECT_EQ(w.VorschXY, 1200);
    EXPECT_EQ(w.VorschZProz, 100);
    EXPECT_EQ(w.VorgAbstechen, 3);
    EXPECT_EQ(w.SpitzenWinkel, 30);
    EXPECT_EQ(w.DrehzUpm, 12000);
    EXPECT_EQ(w.VorgTiefe, 2500);
    EXPECT_EQ(w.VorgNachBearb, 2);
    EXPECT_EQ(WkzListe[0]->WkzTyp(), 0);
    EXPECT_EQ(WkzListe[0]->SpitzenWinkel, -30);
    EXPECT_EQ(WkzListe[0]->DrehzUpm, 5000);
    EXPECT_EQ(WkzListe[10]->WkzTyp(), 3);
    EXPECT_EQ(AktMasch->CMotSaege->SaegeRicht, 1);
    // Nu4WkzTab maps each file tool number read to its list number. The skipped tool 5 of group 7
    // is missing from it.
    EXPECT_EQ(Nu4WkzTab, (std::map<int32_t, int32_t>{{0, 0}, {3, 23}, {10, 10}}));
    EXPECT_EQ(Nr(0).WkzNr(), 23); // the path's file tool 3, translated
    EXPECT_TRUE(WkzGeaendert());
    // The skipped tool is reported once in Ausgelassen.
    EXPECT_EQ(e.Ausgelassen.size(), 1u);
}

TEST_F(Nu4Test, TextRecordsMakeTextsInTheirToolsGroup)
{
    struct Fall
    {
        // W and H are the box size, Winkel is in tenths of a degree, Breite is the expected width
        // factor and WinkelNachher the expected angle.
        int32_t W, H, Winkel, Breite, WinkelNachher;
    };
    // Expected width factors: 2000/5000 gives 4, 10000/5000 gives 15, and both 500/5000 and a zero
    // height give 3. The angles 0, 900, 1800 and 450 come out as 0, 1, 2 and 0.
    const Fall faelle[] = {{2000, 5000, 900, 4, 1}, {10000, 5000, 0, 15, 0}, {500, 5000, 1800, 3, 2},
                           {500, 0, 450, 3, 0}};
    for (const auto &f : faelle) {
        SetUp();
        Nu4 n;
        // A font record 301 that comes before any text record 300 is dropped.
        n.i16(301).text("ARIAL"); // before any text: dropped
        n.i16(300).text("Schild").i16(301).text("ARIAL");
        n.i16(302).i32(1000).i32(2000).i32(f.W).i32(f.H).i32(4).i32(f.Winkel);
        // Record 100 holds the hotspot, stored with Y negated (120 becomes -120), the italic flag
        // 1, tool 7, and depth 0, which becomes -1.
        n.i16(100).i16(120).i16(1).i16(0).i16(7).i32(0);
        // Record 305 gives the rapid depth of the text.
        n.i16(305).i32(1500).i16(0).i16(0).ende();
        ASSERT_TRUE(Lesen(n).Ok);
        ASSERT_EQ(P().LastText(), 0);
        const ClassText &t = *P().ClsText[0];
        EXPECT_EQ(t.Txt, "Schild");
        EXPECT_EQ(t.Pos, (PosStruct{1000, 2000}));
        EXPECT_EQ(t.Hoehe, f.H);
        EXPECT_EQ(t.FaktBreite, f.Breite);
        EXPECT_EQ(t.FaktAbstand, 4);
        EXPECT_EQ(t.Winkel, f.WinkelNachher);
        EXPECT_EQ(t.HotSpot, (PosStruct{100, -120}));
        EXPECT_EQ(t.Kursiv, 1);
        EXPECT_EQ(t.WkzNr(), 7);
        EXPECT_EQ(t.mWkzTiefe, -1);
        EXPECT_EQ(t.WkzEilTiefe, 1500);
        // The text group of tool 7 with its placeholder path, not translated.
        ASSERT_EQ(Anzahl(), 1);
        EXPECT_EQ(Nr(0).IstSpezFkt, 4);
        EXPECT_EQ(Nr(0).WkzNr(), 7);
        EXPECT_EQ(P().ClsGrp.back()->GrpNr, t.GrpNr);
        TearDown();
    }
}

TEST_F(Nu4Test, CncAndNeckRecordsAreReadAndDropped)
{
    Nu4 n;
    // Records 351 to 361 and 200 to 205 are read with their field lengths, including the fixed
    // blocks of 28 and 30 bytes. The empty Hinweise shows that none of them was taken for an
    // unknown tag.
    n.i16(351).i32(0).i32(3).i32(2);
    n.i16(351).i32(0).i32(0).i32(1);
    n.D += QByteArray(28, '\x05');
    n.i16(350).i32(1).i32(2).i16(352).i16(1).i16(2).i16(360).i32(3).i16(361).i16(4);
    n.i16(200).i16(1).i16(201);
    n.D += QByteArray(30, 'g');
    n.i16(202).i32(1).i32(2).i16(203).i32(3).i16(204).i32(4).i32(5).i16(205).i32(6);
    n.pfad(Quadrat).ende();
    const ImportErgebnis e = Lesen(n);
    ASSERT_TRUE(e.Ok);
    EXPECT_TRUE(e.Hinweise.isEmpty());
    EXPECT_EQ(Anzahl(), 1);
}

TEST_F(Nu4Test, FretScaleRecordsGoToTheGenerator)
{
    std::vector<int32_t> arten;
    std::map<QString, int32_t> werte;
    ImportPanels.MensurInit = [&](int32_t a) {
        arten.push_back(a);
        AktPrj->ClsPfad.clear(); // the generator replaces the project's paths
        AktPrj->AddPfad()->IstSpezFkt = a;
    };
    ImportPanels.MensurWert = [&](const QString &n, int32_t v) { werte[n] = v; };
    Nu4 n;
    n.pfad(Quadrat).pfad(Quadrat).pfad(Quadrat);
    // There are two 400 records, but MensurInit runs only once, with the later kind 2.
    n.i16(400).i16(3).i16(400).i16(2);
    // The sixth value, -9, has no name among the values passed to MensurWert.
    n.i16(401).i32(1).i32(648000).i32(22).i16(4).i32(5).i32(-9).i32(7).i32(8);
    n.i16(403).i32(9).i16(404).i32(10).i32(11).i32(12).i32(13).ende();
    ASSERT_TRUE(Lesen(n).Ok);
    EXPECT_EQ(arten, (std::vector<int32_t>{2}));
    EXPECT_EQ(werte, (std::map<QString, int32_t>{{"Versatz", 1}, {"Mensur", 648000}, {"AnzBuende", 22},
                                                {"Offset", 4}, {"Raster", 5}, {"RandLinks", 7},
                                                {"RandUntenOben", 8}, {"ZusatzPos", 9}, {"Ausraeumen", 10},
                                                {"AnfGanzDurch", 11}, {"AufLaenge", 12}, {"TrennTiefe", 13}}));
    // The three paths read are replaced by the single path the generator leaves.
    ASSERT_EQ(Anzahl(), 1);
    EXPECT_EQ(Nr(0).IstSpezFkt, 2);
}

TEST_F(Nu4Test, AnUnknownRecordEndsTheReadingAndIsNamed)
{
    for (int32_t tag : {5000, 110, 4, 402, 209}) {
        SetUp();
        // The offset is 60: the size record takes 14 bytes (tag plus three 32-bit values) and the
        // path 46, so the unknown tag starts at byte 60 and the second path is never read.
        const ImportErgebnis e = Lesen(Nu4().i16(10).i32(300000).i32(200000).i32(0).pfad(Quadrat).i16(tag).pfad(Quadrat));
        ASSERT_TRUE(e.Ok);
        EXPECT_EQ(Anzahl(), 1);
        EXPECT_EQ(P().GroesseX(), 300000);
        ASSERT_EQ(e.Hinweise.size(), 1);
        EXPECT_TRUE(e.Hinweise[0].contains(QString::number(tag))) << e.Hinweise[0].toStdString();
        EXPECT_TRUE(e.Hinweise[0].contains("Byte 60"));
        TearDown();
    }
}

TEST_F(Nu4Test, ADamagedStreamChangesNothing)
{
    struct Fall
    {
        const char *Name;
        QByteArray Daten;
        const char *ImText;
    };
    // The intact prefix is a 22-byte tool record plus the 46-byte Quadrat path, so every damage
    // case starts at byte 68.
    auto wkz = Nu4().i16(101).i16(3).i16(2).i16(2).i16(500).i16(12).i16(3).i16(305).i16(50).i16(0).i16(0).pfad(Quadrat);
    const Fall faelle[] = {
        {"a record cut short", Nu4(wkz).i16(10).i32(5).D, "Datensatz 10 bei Byte 68"},
        {"a tag cut short", Nu4(wkz).i8(10).D, "Bei Byte 68"},
        {"vertices beyond the file", Nu4(wkz).i16(2).i32(0).i32(0).i32(2000000000).i32(1).D, "Datensatz 2 bei Byte 68"},
        {"a vertex without a value", Nu4(wkz).i16(2).i32(0).i32(0).i32(0).i32(KeinWert).i32(5).ende().D, "Punkt ohne Wert"},
        {"perforation marks beyond the file", Nu4(wkz).i16(9).i16(30000).D, "Datensatz 9 bei Byte 68"},
        {"negative skip length", Nu4(wkz).i16(41).i16(-4).ende().D, "-4"},
        {"only an end", Nu4().ende().D, "keine Pfade"},
        {"empty", QByteArray(), "keine Pfade"},
        {"only tools", Nu4().i16(101).i16(3).i16(2).i16(2).i16(500).i16(12).i16(3).i16(305).i16(50).i16(0).i16(0).i16(0).D,
         "keine Pfade"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        SetUp();
        // The prefix's tool record (file 3, group 2) would change tool 23, so its radius must come
        // out unchanged after a refusal.
        const int32_t radius = WkzListe[23]->Radius;
        const ImportErgebnis e = NU4ImportDaten(f.Daten);
        EXPECT_FALSE(e.Ok);
        EXPECT_TRUE(e.Fehler.contains(QString::fromUtf8(f.ImText))) << e.Fehler.toStdString();
        // A refused stream leaves no paths and no mark of a changed tool list.
        EXPECT_EQ(Anzahl(), 0);
        EXPECT_EQ(WkzListe[23]->Radius, radius);
        EXPECT_FALSE(WkzGeaendert());
        TearDown();
    }
}
