/*
 * Exercises how a ClassText turns its string into engraving paths and what later operations do
 * with them. BerechneFrsBahn builds one ClassPfad per glyph stroke into ClsPfad and copies the
 * text's number, tool, depths and fill marks into each path. Verschieben and SpiegelnDrehen then
 * move or recompute those paths, Aufloesen hands them to the current project as a plain group, and
 * DictErstellen and DictAuslesen round-trip a text through DictPrj. The tests rely on shared
 * globals such as WkzListe, FontListe, AktPrj, AktGrp and DictPrj, set up by the fixture or by
 * Werkzeug and TestFont.
 */
#include "TextFixture.h"

#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "storage/DatenDicts.h"
#include "toolpath/ClassTasche.h"

namespace {

// Lists a path's vertices as plain coordinates so that whole strokes can be compared.
std::vector<PosStruct> Ecken(const ClassPfad &p)
{
    std::vector<PosStruct> r;
    for (const auto &v : p.CVec)
        r.push_back({v->X, v->Y});
    return r;
}

// Glyph T (code 84) with three strokes; "." (46) a single point.
const std::vector<std::pair<QString, QString>> DreiStriche{
    {"C_84", "600"}, {"C_84_0", "0,1000;600,1000"}, {"C_84_1", "300,1000;300,250"}, {"C_84_2", "100,250;500,250"},
    {"C_46", "200"}, {"C_46_0", "100,250"}};

} // namespace

// With a centre anchor at (10000, 20000), the two strokes land at x 8800 and 11200, spanning y
// 18500 to 21500. Each path is tagged IstSpezFkt 4 and inherits TextNr 4, tool 6 and its pointer,
// the rapid depth and the mill position. Tasche and GrpNr stay 0.
TEST_F(TextTest, OneEngravingPathPerStroke)
{
    Werkzeug(6, 1, 500);
    ClassText t;
    t.Txt = "II";
    t.HotSpot = {0, 0};
    t.Pos = {10000, 20000};
    t.TextNr(4);
    t.WkzNr(6);
    t.WkzTiefe(-1);
    t.WkzEilTiefe = 300;
    t.WkzFrsPos = 0;
    t.BerechneFrsBahn();

    const std::vector<std::vector<PosStruct>> erwartet{{{8800, 18500}, {8800, 21500}}, {{11200, 18500}, {11200, 21500}}};
    ASSERT_EQ(t.ClsPfad.size(), 2u);
    for (size_t i = 0; i < 2; ++i) {
        const ClassPfad &p = *t.ClsPfad[i];
        EXPECT_EQ(Ecken(p), erwartet[i]) << i;
        EXPECT_EQ(p.PfadNr, static_cast<int32_t>(i));
        EXPECT_EQ(p.IstSpezFkt, 4);
        EXPECT_EQ(p.TextNr, 4);
        EXPECT_EQ(p.WkzNr(), 6);
        EXPECT_EQ(p.CWkz, WkzListe[6]);
        EXPECT_EQ(p.mWkzTiefe, -1); // follows the tool's preset as the text does
        EXPECT_EQ(p.WkzEilTiefe, 300);
        EXPECT_EQ(p.WkzFrsPos, 0);
        EXPECT_EQ(p.Tasche, 0);
        EXPECT_EQ(p.GrpNr, 0);
        // Its milling path was computed: the tool centre runs on the stroke, 500 around it.
        EXPECT_FALSE(p.CLin.empty());
        EXPECT_EQ(p.CDimFrsBahn.Links, erwartet[i][0].X - 500);
        EXPECT_EQ(p.CDimFrsBahn.Oben, 21500 + 500);
    }
    // The start is the first vertex of the first stroke and the end is the last vertex of the last
    // stroke.
    EXPECT_EQ(t.PosAnf(), (PosStruct{8800, 18500}));
    EXPECT_EQ(t.PosEnd(), (PosStruct{11200, 21500}));

    // A recomputation replaces the paths; an empty text has none.
    t.Txt = "I";
    // Paths are replaced, not appended: one character leaves one path. With no paths, PosAnf falls
    // back to the text's own Pos.
    t.BerechneFrsBahn();
    EXPECT_EQ(t.ClsPfad.size(), 1u);
    t.Txt = "";
    t.BerechneFrsBahn();
    EXPECT_TRUE(t.ClsPfad.empty());
    EXPECT_EQ(t.PosAnf(), t.Pos);
}

// "T." yields four paths: the three strokes of T, then the point. When filled, only the last
// stroke of each glyph (indexes 2 and 3) gets Tasche 2, and the depth 800 reaches every path
// either way. The point's x of 1000 is 600 advance plus 300 spacing plus the point's own x of 100.
TEST_F(TextTest, FilledTextMarksTheLastStrokeOfEachGlyph)
{
    FontListe[0] = TestFont("Standard", DreiStriche);
    for (int32_t gefuellt : {0, 1}) {
        ClassText t;
        t.Txt = "T.";
        t.Hoehe = 1000;
        t.HotSpot = {-1, -1};
        t.WkzTiefe(800);
        t.Gefuellt = gefuellt;
        t.BerechneFrsBahn();
        ASSERT_EQ(t.ClsPfad.size(), 4u);
        const std::vector<int32_t> taschen{0, 0, gefuellt ? 2 : 0, gefuellt ? 2 : 0};
        for (size_t i = 0; i < 4; ++i) {
            EXPECT_EQ(t.ClsPfad[i]->Tasche, taschen[i]) << gefuellt << " " << i;
            EXPECT_EQ(t.ClsPfad[i]->mWkzTiefe, 800);
        }
        // The single point: a path of one vertex (spacing 300, T advances 600).
        EXPECT_EQ(Ecken(*t.ClsPfad[3]), (std::vector<PosStruct>{{1000, 0}}));
    }
}

// The copy is taken before the move. Pos, every FrsPos, both corners and all three boxes shift by
// (500, -500), while the path count stays at 2. The loop uses pointers to members to compare each
// box with a shifted copy of its old value.
TEST_F(TextTest, MovingShiftsEverything)
{
    Werkzeug(2, 1, 250);
    ClassText t;
    t.Txt = "I I";
    t.WkzNr(2);
    t.HotSpot = {1, 0};
    t.Pos = {7000, 3000};
    t.BerechneFrsBahn();
    const ClassText vorher = t;
    t.Verschieben(500, -500);
    EXPECT_EQ(t.Pos, (PosStruct{7500, 2500}));
    ASSERT_EQ(t.FrsPos.size(), vorher.FrsPos.size());
    for (size_t i = 0; i < t.FrsPos.size(); ++i) {
        EXPECT_EQ(t.FrsPos[i].X, vorher.FrsPos[i].X + 500);
        EXPECT_EQ(t.FrsPos[i].Y, vorher.FrsPos[i].Y - 500);
    }
    EXPECT_EQ(t.PLiUn, (PosStruct{vorher.PLiUn.X + 500, vorher.PLiUn.Y - 500}));
    EXPECT_EQ(t.PReOb, (PosStruct{vorher.PReOb.X + 500, vorher.PReOb.Y - 500}));
    for (auto box : {&ClassText::CDimKontur, &ClassText::CDimFrsPfad, &ClassText::CDimFrsBahn}) {
        ClassMinMax b = vorher.*box;
        b.Verschieben(500, -500);
        EXPECT_EQ(t.*box, b);
    }
    ASSERT_EQ(t.ClsPfad.size(), 2u);
    EXPECT_EQ(t.PosAnf(), (PosStruct{vorher.PosAnf().X + 500, vorher.PosAnf().Y - 500}));
}

// Mode 1 mirrors x. With reference 1 the mirror is the project centre, where odd size 100001 gives
// 50000, so 0 maps to 100000. With reference 0 it is the group's x of 30000, so 20000 maps to
// 40000. Mode 9 leaves Pos alone but still recomputes the path. The first vertex sits 600 from
// Pos, on the side given by Gespiegelt.
TEST_F(TextTest, MirroringRecomputesAboutTheProjectOrGroup)
{
    struct Fall
    {
        int32_t Modus, Referenz;
        PosStruct GrpPos;
        int32_t GroesseX;
        PosStruct Start, Ziel;
    } faelle[] = {
        {1, 1, {0, 0}, 100001, {0, 10000}, {100000, 10000}}, // odd size: centre 50000
        {1, 0, {30000, 0}, 100000, {20000, 10000}, {40000, 10000}},
        {9, 1, {0, 0}, 100000, {20000, 10000}, {20000, 10000}},
    };
    for (const Fall &f : faelle) {
        ClassText t;
        t.Txt = "I";
        t.HotSpot = {-1, -1};
        t.Pos = f.Start;
        t.SpiegelnDrehen(f.Modus, f.Referenz, f.GrpPos, f.GroesseX, 50000);
        EXPECT_EQ(t.Pos, f.Ziel) << f.Modus << " " << f.Referenz;
        // Recomputed from the new placement, also for an unknown mode.
        ASSERT_EQ(t.ClsPfad.size(), 1u);
        EXPECT_EQ(t.ClsPfad[0]->CVec[0]->Y, f.Ziel.Y);
        EXPECT_EQ(t.ClsPfad[0]->CVec[0]->X, f.Ziel.X + (t.Gespiegelt ? -600 : 600));
    }
}

// The open bar (stroke 0) never gets a pocket. The closed square, as the glyph's last stroke, gets
// a CTasche only when the text is filled, and that pocket has milling tracks computed.
TEST_F(TextTest, FilledTextClearsItsGlyphsAsPockets)
{
    // A closed square O after an open bar: the square is the glyph's last stroke.
    FontListe[0] = TestFont("Standard", {{"C_79", "800"}, {"C_79_0", "0,1100;800,1100"},
                                         {"C_79_1", "0,250;800,250;800,1000;0,1000;0,250"}});
    Werkzeug(8, 1, 200);
    for (int32_t gefuellt : {0, 1}) {
        ClassText t;
        t.Txt = "O";
        t.WkzNr(8);
        t.WkzTiefe(500);
        t.Gefuellt = gefuellt;
        t.BerechneFrsBahn();
        ASSERT_EQ(t.ClsPfad.size(), 2u);
        EXPECT_EQ(t.ClsPfad[0]->CTasche, nullptr) << gefuellt;
        EXPECT_EQ(t.ClsPfad[1]->CTasche != nullptr, gefuellt == 1) << gefuellt;
        if (gefuellt) {
            EXPECT_FALSE(t.ClsPfad[1]->CTasche->CFrsBahn.empty()); // tracks inside the square
        }
    }
}

namespace {

// A fresh current project, restored afterwards.
class TextImProjekt : public TextTest
{
protected:
    // Gives each test a new current project of 100001 x 50000. The odd width makes halving
    // truncate.
    void SetUp() override
    {
        TextTest::SetUp();
        AktPrj = std::make_shared<ClassPrj>();
        AktPrj->GroesseX(100001);
        AktPrj->GroesseY(50000);
    }
};

} // namespace

// Six I's give six one-stroke paths, while the space and "abcde" have no glyphs. Aufloesen adds
// exactly one group and makes it AktGrp. Its name is "Txt_" plus the first eight characters, its
// position is the text's Pos, and its left bound is the first stroke's first vertex.
TEST_F(TextImProjekt, ConvertingIntoAGroupOfPlainPaths)
{
    auto eigener = std::make_shared<ClassPfad>();
    AktPrj->ClsPfad.push_back(eigener);
    Werkzeug(5, 1, 300);

    ClassText t;
    t.Txt = "III IIIabcde"; // twelve characters, the last five without glyphs
    t.Pos = {4000, 5000};
    t.TextNr(2);
    t.WkzNr(5);
    t.BerechneFrsBahn();
    ASSERT_EQ(t.ClsPfad.size(), 6u);
    const size_t gruppenVorher = AktPrj->ClsGrp.size();
    t.Aufloesen();

    ASSERT_EQ(AktPrj->ClsGrp.size(), gruppenVorher + 1);
    const auto grp = AktPrj->ClsGrp.back();
    EXPECT_EQ(AktGrp, grp);
    EXPECT_EQ(grp->GrpName, "Txt_III IIIa");
    EXPECT_EQ(grp->IstSpezFkt, 0);
    EXPECT_EQ(grp->GrpPos, t.Pos);
    EXPECT_EQ(grp->CDimKontur.Links, t.ClsPfad.front()->CVec.front()->X);

    // The text's path objects are appended behind the project's existing path and renumbered 0 to
    // 6 across the whole list. Each one moves into the new group, loses the text tag (IstSpezFkt
    // 0) and keeps its TextNr and tool.
    ASSERT_EQ(AktPrj->ClsPfad.size(), 7u);
    EXPECT_EQ(AktPrj->ClsPfad[0], eigener);
    for (size_t i = 0; i < AktPrj->ClsPfad.size(); ++i)
        EXPECT_EQ(AktPrj->ClsPfad[i]->PfadNr, static_cast<int32_t>(i));
    for (size_t i = 1; i < 7; ++i) {
        const ClassPfad &p = *AktPrj->ClsPfad[i];
        EXPECT_EQ(AktPrj->ClsPfad[i], t.ClsPfad[i - 1]); // the same objects
        EXPECT_EQ(p.GrpNr, grp->GrpNr);
        EXPECT_EQ(p.IstSpezFkt, 0);
        EXPECT_EQ(p.TextNr, 2);
        EXPECT_EQ(p.WkzNr(), 5);
    }

    // A short text without stroke paths still gets its group.
    ClassText kurz;
    kurz.Txt = "xyz";
    kurz.BerechneFrsBahn();
    kurz.Aufloesen();
    EXPECT_EQ(AktGrp->GrpName, "Txt_xyz");
    EXPECT_EQ(AktPrj->ClsPfad.size(), 7u);
}

// DictErstellen(3) writes keys prefixed "T3_", and DictAuslesen(3) reads them back into another
// text.
TEST_F(TextImProjekt, RecordFromTheProjectDictionary)
{
    ClassText a;
    a.Txt = "Norlu";
    a.Pos = {11, 22};
    a.DictErstellen(3);
    EXPECT_EQ(DictPrj.Value("T3_Txt"), "Norlu");

    ClassText b;
    b.DictAuslesen(3);
    EXPECT_EQ(b.Txt, "Norlu");
    EXPECT_EQ(b.Pos, (PosStruct{11, 22}));

    // Without a position: the centre of the project, half of an odd size truncated.
    DictPrj.Remove("T3_Pos");
    b.DictAuslesen(3);
    EXPECT_EQ(b.Pos, (PosStruct{50000, 25000}));
}
