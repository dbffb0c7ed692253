/*
 * Checks ClassText through the TextTest fixture, which loads the fonts "Standard" and "Draft". The
 * areas covered are the constructor defaults, the choice of font and tool with their fallbacks,
 * the depth that follows the tool while set to -1, and the cutter radius. Next come the "Tn_"
 * record that DictErstellen writes and DictAuslesen reads back, and mirroring or turning a text's
 * placement. Last, the text number is passed on to the stroke paths, which also give the start and
 * end points. The cases share the global WkzListe and FontListe, so a case that changes a tool or
 * the font list sets them up itself.
 */
#include "TextFixture.h"

#include <functional>

namespace {

// DictAuslesen takes this as the placement when a record has no position, or no Y part in it.
const PosStruct Mitte{50000, 25000};

// Keys in the order DictErstellen added them, so a test can check both the set of keys and their
// order.
QStringList Schluessel(const Dict &d)
{
    QStringList k;
    for (const auto &e : d.Eintraege())
        k << e.Key;
    return k;
}

} // namespace

TEST_F(TextTest, NewTextDefaults)
{
    // Set before the text exists: with mWkzTiefe at -1 the depth is read from the tool, here 700.
    WkzListe[0]->VorgTiefe = 700;
    ClassText t;
    EXPECT_EQ(t.Hoehe, 4000);
    EXPECT_EQ(t.FaktBreite, 10);
    EXPECT_EQ(t.FaktAbstand, 3);
    EXPECT_EQ(t.mWkzTiefe, -1);
    EXPECT_EQ(t.WkzTiefe(), 700);
    EXPECT_EQ(t.WkzNr(), 0);
    EXPECT_EQ(t.CWkz, WkzListe[0]);
    EXPECT_EQ(t.FontName(), "Standard");
    EXPECT_EQ(t.FontNr, 0);
    EXPECT_EQ(t.CFont, FontListe[0]);
    EXPECT_TRUE(t.Txt.isEmpty());
    EXPECT_TRUE(t.FrsPos.empty());
    // INT32_MAX and INT32_MIN, so the first point laid out becomes every edge of the box.
    EXPECT_EQ(t.CDimKontur.Links, 2147483647); // boxes start empty
    EXPECT_EQ(t.CDimFrsBahn.Oben, -2147483647 - 1);
}

TEST_F(TextTest, FontNameFallbacks)
{
    ClassText t;
    // Matched without regard to case, so "draft" selects index 1.
    t.FontName("draft");
    EXPECT_EQ(t.FontNr, 1);
    EXPECT_EQ(t.CFont, FontListe[1]);

    // An unknown font keeps its name but is set in "Standard".
    t.FontName("Gothic");
    EXPECT_EQ(t.FontName(), "Gothic");
    EXPECT_EQ(t.FontNr, 0);
    EXPECT_EQ(t.CFont, FontListe[0]);

    // Without "Standard" the first loaded font stands in, name included.
    FontListe = {TestFont("Script")};
    t.FontName("Gothic");
    EXPECT_EQ(t.FontName(), "Script");
    EXPECT_EQ(t.FontNr, 0);

    // Without any font the text keeps the name and has no font.
    FontListe.clear();
    t.FontName("Gothic");
    EXPECT_EQ(t.FontName(), "Gothic");
    EXPECT_EQ(t.FontNr, -1);
    EXPECT_EQ(t.CFont, nullptr);
}

TEST_F(TextTest, ToolNumberOutsideTheListTakesToolZero)
{
    ClassText t;
    // -1, one past the last valid number 50, and INT32_MAX; selecting tool 7 first makes each case
    // start from a tool other than 0.
    for (int32_t nr : {-1, 51, 2147483647}) {
        t.WkzNr(7);
        t.WkzNr(nr);
        EXPECT_EQ(t.WkzNr(), 0) << nr;
        EXPECT_EQ(t.CWkz, WkzListe[0]) << nr;
    }
    t.WkzNr(50);
    EXPECT_EQ(t.CWkz, WkzListe[50]);
}

TEST_F(TextTest, DepthFollowsTheToolWhileMinusOne)
{
    WkzListe[5]->VorgTiefe = 2000;
    ClassText t;
    t.WkzNr(5);
    EXPECT_EQ(t.WkzTiefe(), 2000);
    // The depth in thousandths is written with two decimals: 2000 gives "2.00", 1500 gives "1.50".
    EXPECT_EQ(t.DatTiefe(), "2.00");
    t.WkzTiefe(0);
    EXPECT_EQ(t.WkzTiefe(), 0);
    t.WkzTiefe(1500);
    EXPECT_EQ(t.DatTiefe(), "1.50");
    // -1 makes the depth follow the tool again; 0 is an own depth and does not.
    t.WkzTiefe(-1);
    EXPECT_EQ(t.WkzTiefe(), 2000);
}

TEST_F(TextTest, CutterRadius)
{
    struct Fall
    {
        // All expected values fit radius plus (depth minus rapid depth) times sin of the angle,
        // truncated, for type 2 below the rapid depth: 100 + 1000 × sin 30° gives 599, and 0 +
        // 1500 × sin 90° gives 1499. Type 1 keeps the bare radius.
        int32_t Typ, Radius, Winkel, Tiefe, Eil, Erwartet;
    } faelle[] = {
        {2, 100, 30, 1000, 0, 599}, // single-precision angle, truncated: not 600
        {2, 100, 30, 200, 300, 100}, // above the rapid depth: no widening
        {2, 100, 30, 301, 300, 100},  // 1 below: sin(30°) * 1 truncates away
        {1, 1500, 30, 5000, 0, 1500},
        {2, 0, 90, 2000, 500, 1499}, // sin of the rounded quarter turn
    };
    for (const Fall &f : faelle) {
        // Tool 9 in the shared list is reconfigured for each case, and a fresh text selects it, so
        // no state carries over.
        Werkzeug(9, f.Typ, f.Radius, f.Winkel);
        ClassText t;
        t.WkzNr(9);
        t.WkzTiefe(f.Tiefe);
        t.WkzEilTiefe = f.Eil;
        EXPECT_EQ(t.WkzRadius(), f.Erwartet) << f.Typ << " " << f.Tiefe;
    }
}

TEST_F(TextTest, RecordOfADefaultTextHasTenPairs)
{
    ClassText t;
    t.Txt = "Hallo";
    t.Pos = {1000, -2000};
    Dict d;
    t.DictErstellen(d, 2);
    // The order is fixed: start marker, text, font, group, size, anchor, position, tool, cutter
    // position, end marker.
    EXPECT_EQ(Schluessel(d), (QStringList{"Text_Anf_2", "T2_Txt", "T2_Fnt", "T2_GNr", "T2_Gro", "T2_HoS", "T2_Pos",
                                          "T2_WNr", "T2_FPo", "Text_End_2"}));
    EXPECT_EQ(d.Value("Text_Anf_2"), "---");
    EXPECT_EQ(d.Value("T2_Txt"), "Hallo");
    EXPECT_EQ(d.Value("T2_Fnt"), "Standard");
    // Size is Hoehe, FaktBreite, FaktAbstand; the anchor "0,0" is the default HotSpot.
    EXPECT_EQ(d.Value("T2_Gro"), "4000,10,3");
    EXPECT_EQ(d.Value("T2_HoS"), "0,0");
    EXPECT_EQ(d.Value("T2_Pos"), "1000,-2000");
    EXPECT_EQ(d.Value("Text_End_2"), "---");
}

TEST_F(TextTest, ConditionalRecordKeys)
{
    struct Fall
    {
        const char *Name;
        std::function<void(ClassText &)> Aendern;
        const char *Key;
        const char *Wert;
    } faelle[] = {
        {"own depth 0", [](ClassText &t) { t.WkzTiefe(0); }, "T0_WTi", "0"},
        {"rapid depth", [](ClassText &t) { t.WkzEilTiefe = 300; }, "T0_WET", "300"},
        {"bold", [](ClassText &t) { t.Fett = 1; }, "T0_Des", "0,1,0,0"},
        {"italic filled", [](ClassText &t) { t.Kursiv = 1; t.Gefuellt = 1; }, "T0_Des", "1,0,0,1"},
        {"turned", [](ClassText &t) { t.Winkel = 1; }, "T0_Win", "1"},
    };
    for (const Fall &f : faelle) {
        ClassText t;
        f.Aendern(t);
        Dict d;
        t.DictErstellen(d, 0);
        // Ten fixed pairs plus exactly one optional key, which only a value off its default brings
        // in.
        EXPECT_EQ(d.Count(), 11) << f.Name;
        EXPECT_EQ(d.Value(f.Key), f.Wert) << f.Name;
        // Index 9 puts the optional key just before "Text_End_0".
        EXPECT_EQ(d.Eintraege()[9].Key, f.Key) << f.Name; // before the end marker
    }
    // A negative rapid depth and an angle of -1 add no key, and neither does the depth -1 of a
    // fresh text.
    ClassText negativ;
    negativ.WkzEilTiefe = -5;
    negativ.Winkel = -1;
    Dict d;
    negativ.DictErstellen(d, 0);
    EXPECT_EQ(d.Count(), 10);
}

// Every field is set away from its default, and the text holds a comma, a colon and an umlaut; d2
// == d shows that each value written is read back unchanged.
TEST_F(TextTest, RecordRoundTrip)
{
    ClassText a;
    a.Txt = QString::fromUtf8("Fräsen: 1,5 mm");
    a.FontName("Draft");
    a.GrpNr = 3;
    a.Hoehe = 2500;
    a.FaktBreite = 8;
    a.FaktAbstand = 4;
    a.HotSpot = {1, 0};
    a.Pos = {-1200, 34000};
    a.WkzNr(12);
    a.WkzFrsPos = -1;
    a.WkzTiefe(800);
    a.WkzEilTiefe = 100;
    a.Kursiv = 1;
    a.Fett = 1;
    a.Gespiegelt = 1;
    a.Gefuellt = 1;
    a.Winkel = 3;
    Dict d;
    a.DictErstellen(d, 4);

    ClassText b;
    b.DictAuslesen(d, 4, Mitte);
    Dict d2;
    b.DictErstellen(d2, 4);
    EXPECT_EQ(d2, d);
    EXPECT_EQ(b.Txt, a.Txt);
    // "Draft" is found again by name at index 1, not stored as a number.
    EXPECT_EQ(b.FontNr, 1);
    EXPECT_EQ(b.CWkz, WkzListe[12]);
    EXPECT_EQ(b.HotSpot, a.HotSpot);
    EXPECT_EQ(b.Pos, a.Pos);
}

// Reading resets every field to its reading default instead of keeping earlier values; the height
// then becomes 1000, not the constructor's 4000.
TEST_F(TextTest, ReadingAnAbsentRecordGivesItsDefaults)
{
    ClassText t;
    t.Txt = "alt";
    t.Hoehe = 9000;
    t.Fett = 1;
    t.Winkel = 2;
    t.WkzNr(4);
    t.WkzTiefe(500);
    t.DictAuslesen(Dict(), 0, Mitte);
    EXPECT_EQ(t.Txt, "TEXT");
    EXPECT_EQ(t.FontName(), "Standard");
    EXPECT_EQ(t.Hoehe, 1000); // not the constructor's 4000
    EXPECT_EQ(t.FaktBreite, 10);
    EXPECT_EQ(t.FaktAbstand, 3);
    // No position key, so the passed centre is taken.
    EXPECT_EQ(t.Pos, Mitte);
    EXPECT_EQ(t.WkzNr(), 0);
    EXPECT_EQ(t.mWkzTiefe, -1);
    EXPECT_EQ(t.Fett, 0);
    EXPECT_EQ(t.Winkel, 0);
}

// Compound values with too few parts keep defaults for the parts that are missing: size "2500"
// keeps 10 and 3, and position "700" takes Y from Mitte. Flags "1,1" follow the order Kursiv,
// Fett, Gespiegelt, Gefuellt; tool 99 is out of range and falls back to 0.
TEST_F(TextTest, ShortOrDamagedCompoundValues)
{
    Dict d;
    d.Set("T0_Gro", "2500");
    d.Set("T0_HoS", "1");
    d.Set("T0_Pos", "700");
    d.Set("T0_Des", "1,1");
    d.Set("T0_WNr", "99");
    d.Set("T0_Fnt", "Gothic");
    ClassText t;
    t.DictAuslesen(d, 0, Mitte);
    EXPECT_EQ(t.Hoehe, 2500);
    EXPECT_EQ(t.FaktBreite, 10);
    EXPECT_EQ(t.FaktAbstand, 3);
    EXPECT_EQ(t.HotSpot, (PosStruct{1, 0}));
    EXPECT_EQ(t.Pos, (PosStruct{700, Mitte.Y}));
    EXPECT_EQ(t.Kursiv, 1);
    EXPECT_EQ(t.Fett, 1);
    EXPECT_EQ(t.Gespiegelt, 0);
    EXPECT_EQ(t.Gefuellt, 0);
    EXPECT_EQ(t.WkzNr(), 0);
    // The unknown font's name is kept and written back, the text set in Standard.
    EXPECT_EQ(t.FontName(), "Gothic");
    EXPECT_EQ(t.CFont, FontListe[0]);
    Dict aus;
    t.DictErstellen(aus, 0);
    EXPECT_EQ(aus.Value("T0_Fnt"), "Gothic");
}

// Modes 1 and 2 mirror left-right and top-bottom, 3 and 4 turn left and right, 5 turns by half,
// and any other mode changes nothing. With Referenz 1 the figures fit the project size: a left
// turn maps (20000, 10000) to (50000 - 10000, 20000). With Referenz 0 they fit turning about
// Mitte: a left turn about (30000, 0) gives (30000 - 10000, 20000 - 30000). Turning adds 1, 3 or 2
// to Winkel modulo 4. Mirroring toggles Gespiegelt and maps Winkel w to (4 - w) or (2 - w) modulo
// 4.
TEST_F(TextTest, MirrorAndTurnPlacement)
{
    // A project of 100000 by 50000; the text at (20000, 10000).
    const PosStruct projektMitte{50000, 25000};
    struct Fall
    {
        const char *Name;
        int32_t Modus, Referenz, WinkelVorher;
        PosStruct Mitte;
        PosStruct Pos;
        int32_t Gespiegelt, Winkel;
    } faelle[] = {
        {"mirror horizontally", 1, 1, 0, projektMitte, {80000, 10000}, 1, 0},
        {"mirror vertically", 2, 1, 0, projektMitte, {20000, 40000}, 1, 2},
        {"half turn", 5, 1, 0, projektMitte, {80000, 40000}, 0, 2},
        {"half turn from 3", 5, 1, 3, projektMitte, {80000, 40000}, 0, 1},
        {"left", 3, 1, 0, projektMitte, {40000, 20000}, 0, 1},
        {"left from 3", 3, 1, 3, projektMitte, {40000, 20000}, 0, 0},
        {"right", 4, 1, 0, projektMitte, {10000, 80000}, 0, 3},
        {"turned text mirrored horizontally", 1, 1, 1, projektMitte, {80000, 10000}, 1, 3},
        {"turned text mirrored vertically", 2, 1, 1, projektMitte, {20000, 40000}, 1, 1},
        {"group mirror", 1, 0, 0, {30000, 0}, {40000, 10000}, 1, 0},
        {"group left", 3, 0, 0, {30000, 0}, {20000, -10000}, 0, 1},
        {"group right", 4, 0, 2, {30000, 0}, {40000, 10000}, 0, 1},
        {"unknown mode", 7, 1, 2, projektMitte, {20000, 10000}, 0, 2},
    };
    for (const Fall &f : faelle) {
        ClassText t;
        t.Pos = {20000, 10000};
        t.Winkel = f.WinkelVorher;
        t.LageSpiegelnDrehen(f.Modus, f.Referenz, f.Mitte, 100000, 50000);
        EXPECT_EQ(t.Pos, f.Pos) << f.Name;
        EXPECT_EQ(t.Gespiegelt, f.Gespiegelt) << f.Name;
        EXPECT_EQ(t.Winkel, f.Winkel) << f.Name;
    }

    // Mirrored twice, or turned four times with the project swapping its size: back at the start.
    ClassText t;
    t.Pos = {20000, 10000};
    t.LageSpiegelnDrehen(1, 1, projektMitte, 100000, 50000);
    t.LageSpiegelnDrehen(1, 1, projektMitte, 100000, 50000);
    EXPECT_EQ(t.Pos, (PosStruct{20000, 10000}));
    EXPECT_EQ(t.Gespiegelt, 0);
    int32_t gx = 100000, gy = 50000;
    // After each left turn the project's width and height swap, so each call gets the swapped size
    // and its centre; four turns bring Winkel to 4 mod 4, which is 0.
    for (int i = 0; i < 4; ++i) {
        t.LageSpiegelnDrehen(3, 1, {gx / 2, gy / 2}, gx, gy);
        std::swap(gx, gy);
    }
    EXPECT_EQ(t.Pos, (PosStruct{20000, 10000}));
    EXPECT_EQ(t.Winkel, 0);
}

// The setter also writes the number into each path already in ClsPfad, including paths added after
// an earlier call.
TEST_F(TextTest, TextNumberReachesItsStrokePaths)
{
    ClassText t;
    t.TextNr(3);
    EXPECT_EQ(t.TextNr(), 3);
    for (int i = 0; i < 5; ++i)
        t.ClsPfad.push_back(std::make_shared<ClassPfad>());
    t.TextNr(7);
    for (const auto &p : t.ClsPfad)
        EXPECT_EQ(p->TextNr, 7);
}

// PosAnf is the first vector of the first path and PosEnd the last vector of the last path; with
// no path, or an empty first path, both give Pos.
TEST_F(TextTest, StartAndEndOfTheStrokePaths)
{
    ClassText t;
    t.Pos = {123, -456};
    // Without stroke paths (or with an empty one) both are the placement point.
    EXPECT_EQ(t.PosAnf(), t.Pos);
    EXPECT_EQ(t.PosEnd(), t.Pos);
    t.ClsPfad.push_back(std::make_shared<ClassPfad>());
    EXPECT_EQ(t.PosAnf(), t.Pos);

    auto vec = [](int32_t x, int32_t y) {
        auto v = std::make_shared<ClassVector>();
        v->X = x;
        v->Y = y;
        return v;
    };
    t.ClsPfad.front()->CVec = {vec(1, 2), vec(3, 4)};
    auto zweiter = std::make_shared<ClassPfad>();
    zweiter->CVec = {vec(5, 6), vec(7, 8), vec(9, 10)};
    t.ClsPfad.push_back(zweiter);
    EXPECT_EQ(t.PosAnf(), (PosStruct{1, 2}));
    EXPECT_EQ(t.PosEnd(), (PosStruct{9, 10}));
}
