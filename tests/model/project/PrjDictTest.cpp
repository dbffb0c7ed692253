/*
 * Tests how the project writes itself to DictPrj and reads itself back. A full round trip gives
 * the same entries apart from the write time, and the copies panel's block sits between the
 * project data and the tools. Missing keys get defaults, the guide-line list is parsed loosely,
 * and counts larger than the stored records are cut to the records present. The file's tools are
 * matched against the live tool table, and another project's dictionary can be imported as one
 * group.
 */
#include "PrjFixture.h"

#include "model/project/PrjPanels.h"

namespace {

// The dictionary without the time of writing, which differs between two saves.
Dict OhneZeit(Dict d)
{
    // Each write stores its time under this key, so two writes compare equal only without it.
    d.Remove("Geändert");
    return d;
}

int Meldungen()
{
    // Counts the messages the script dialogs collected, or 0 when none are active; the tool tests
    // use it to count warnings.
    return ScriptDialoge::Aktiv() ? static_cast<int>(ScriptDialoge::Aktiv()->Meldungen.size()) : 0;
}

} // namespace

TEST_F(PrjTest, RecordHinUndZurueck)
{
    P().Beschreibung = "Zwei~Zeilen";
    P().DatumErstellt = "gestern";
    P().GroesseX(120000);
    P().GroesseY(80000);
    P().GroesseZ = 6000;
    P().MatPos = {1, 2};
    P().GesMat = {300000, 200000};
    P().EckePos = {3, 4};
    P().PerforBreite = 5;
    P().PerforTiefe = 700;
    P().RandTyp = 1;
    // -1 marks an unset guide line; the five values are joined with commas under "HiH", as checked
    // below.
    P().HilfLin[0] = {1000, -1, 3000, -1, -1};
    P().HilfLin[1] = {-1, -1, -1, -1, 9000};
    P().ImportFormat = 1;
    P().NullpMatNutz = 1;
    P().NullpNutzNr = 0;
    // Setting the position makes the origin type 9, which is read back below. NPX is written here,
    // while an empty project writes none.
    P().NullpunktPos(PosStruct{4000, 5000});
    auto g = P().AddGruppe();
    g->GrpName = "Deckel";
    g->GrpPos = {500, 600};
    Pfad(0, 2, {{0, 0}, {1000, 0}, {1000, 1000}});
    Pfad(1, 3, {{5, 5}, {10, 10}});
    auto t = Text(4);
    t->Txt = "Hallo";
    P().TextGruppeNeu(*t);
    P().NummeriereTexte();
    // The copies panel writes and reads its block between the project data and the tools.
    int32_t nutzenGelesen = -1;
    // Replacing the copies panel's hooks lets the test see where its block lands and which value
    // comes back on reading.
    PrjPanels.NutzenDictErstellen = [] {
        DictPrj.Set("Nutz_Anf", "---");
        DictPrj.Set("N_Rei", 3);
        DictPrj.Set("Nutz_End", "---");
    };
    PrjPanels.NutzenDictAuslesen = [&] { nutzenGelesen = DictPrj.Int("N_Rei", 0); };
    P().DictErstellen();
    const Dict geschrieben = DictPrj;
    QStringList schluessel;
    for (const auto &e : DictPrj.Eintraege())
        schluessel << e.Key;
    EXPECT_EQ(schluessel.indexOf("Nutz_Anf"), schluessel.indexOf("PrjDat_End") + 1);
    EXPECT_EQ(schluessel.indexOf("PrjWkz_Anf"), schluessel.indexOf("Nutz_End") + 1);

    EXPECT_EQ(DictPrj.Eintraege().front().Key, "Norlu_Projekt");
    EXPECT_EQ(DictPrj.Eintraege().back().Key, "END----");
    EXPECT_EQ(DictPrj.Value("HiH"), "1000,-1,3000,-1,-1");
    EXPECT_EQ(DictPrj.Value("W_Anz"), "2");
    EXPECT_TRUE(DictPrj.HasKey("Wkz_Anf_3"));
    // Tool 3, which a path uses, gets a block; tool 1, which nothing here uses, gets none.
    EXPECT_FALSE(DictPrj.HasKey("Wkz_Anf_1"));
    EXPECT_EQ(DictPrj.Value("NPX"), "4000");

    // A fresh project does the reading, so every value checked below comes from DictPrj and not
    // from leftovers.
    AktPrj = std::make_shared<ClassPrj>();
    P().DictAuslesen();
    EXPECT_EQ(P().Beschreibung, "Zwei~Zeilen");
    EXPECT_EQ(P().GroesseZ, 6000);
    EXPECT_EQ(P().HilfLin[1][4], 9000);
    EXPECT_EQ(P().NullpunktTyp, 9);
    EXPECT_EQ(nutzenGelesen, 3);
    EXPECT_EQ(P().LastGrp(), 2);
    EXPECT_EQ(P().ClsGrp[1]->GrpName, "Deckel");
    EXPECT_EQ(P().ClsGrp[2]->IstSpezFkt, 4);
    EXPECT_EQ(AktGrp, P().ClsGrp[0]);
    // Three paths: the two made above and the placeholder path of the text group, whose special
    // function is 4.
    ASSERT_EQ(P().LastPfad(), 2);
    EXPECT_EQ(P().ClsPfad[0]->LastVec(), 2);
    EXPECT_EQ(P().ClsPfad[1]->CVec[1]->X, 10);
    EXPECT_EQ(P().ClsPfad[2]->IstSpezFkt, 4);
    ASSERT_EQ(P().LastText(), 0);
    EXPECT_EQ(P().ClsText[0]->Txt, "Hallo");
    EXPECT_EQ(P().ClsText[0]->GrpNr, 2);
    EXPECT_EQ(Meldungen(), 0);
    EXPECT_FALSE(PrjGeaendert());

    P().DictErstellen();
    // A second write matches the first apart from the time, so reading and writing undo each
    // other.
    EXPECT_EQ(OhneZeit(DictPrj), OhneZeit(geschrieben));
}

TEST_F(PrjTest, LeeresProjektUndFehlendeSchluessel)
{
    // With no groups at all, G_Anz is -1, and the text and path blocks close right after their
    // counts.
    P().ClsGrp.clear();
    P().DictErstellen();
    EXPECT_EQ(DictPrj.Value("G_Anz"), "-1");
    EXPECT_FALSE(DictPrj.HasKey("IpF"));
    EXPECT_FALSE(DictPrj.HasKey("SpF"));
    EXPECT_FALSE(DictPrj.HasKey("NPX"));
    const auto &e = DictPrj.Eintraege();
    auto idx = [&](const QString &k) {
        for (size_t i = 0; i < e.size(); ++i)
            if (e[i].Key == k)
                return static_cast<int>(i);
        return -1;
    };
    EXPECT_EQ(idx("PrjTxt_End"), idx("T_Anz") + 1);
    EXPECT_EQ(idx("PrjPfad_End"), idx("P_Anz") + 1);

    AktPrj = std::make_shared<ClassPrj>();
    // Reading an empty group list still yields group 0, and that group becomes current.
    P().DictAuslesen();
    EXPECT_EQ(P().LastGrp(), 0);
    EXPECT_EQ(AktGrp, P().ClsGrp[0]);
    EXPECT_EQ(P().LastText(), -1);
    EXPECT_EQ(P().LastPfad(), -1);

    // Only two keys are present. GroesseX takes 10000, GesMat is {10000, 70000} (that X with the
    // PGY value), and a creation date is filled in.
    DictPrj.Clear();
    DictPrj.Set("NPT", 9);
    DictPrj.Set("PGY", 70000);
    AktPrj = std::make_shared<ClassPrj>();
    P().DictAuslesen();
    EXPECT_EQ(P().GroesseX(), 10000);
    EXPECT_EQ(P().GesMat, (std::array<int32_t, 2>{10000, 70000}));
    EXPECT_EQ(P().NullpunktTyp, 9);
    EXPECT_EQ(P().mNullpunktPos, (PosStruct{0, 0}));
    EXPECT_FALSE(P().DatumErstellt.isEmpty());

    // With type 4 a stored NPX is ignored and the position stays {0, 0}.
    DictPrj.Set("NPT", 4);
    DictPrj.Set("NPX", 123);
    AktPrj = std::make_shared<ClassPrj>();
    P().DictAuslesen();
    EXPECT_EQ(P().mNullpunktPos, (PosStruct{0, 0}));
}

TEST_F(PrjTest, HilfslinienLesen)
{
    struct Fall
    {
        const char *text;
        std::array<int32_t, 5> erwartet;
    };
    // Values beyond five are dropped, and missing or empty fields become -1. The second row,
    // absent from the file, stays -1.
    const Fall faelle[] = {
        {"1,2,3,4,5,6", {1, 2, 3, 4, 5}},
        {"7,8", {7, 8, -1, -1, -1}},
        {"", {-1, -1, -1, -1, -1}},
        {"9,,11", {9, -1, 11, -1, -1}},
    };
    for (const auto &f : faelle) {
        DictPrj.Clear();
        DictPrj.Set("HiH", f.text);
        AktPrj = std::make_shared<ClassPrj>();
        P().DictAuslesen();
        EXPECT_EQ(P().HilfLin[0], f.erwartet) << f.text;
        EXPECT_EQ(P().HilfLin[1][0], -1);
    }
}

TEST_F(PrjTest, BeschaedigteZaehlerLesenNurVorhandenes)
{
    P().AddGruppe();
    Pfad(0, 1);
    Pfad(1, 1);
    P().DictErstellen();
    // The counts far exceed the stored records; reading stops at the records present, so a text
    // count of 99999999 with no texts yields none.
    DictPrj.Set("G_Anz", 2000000000);
    DictPrj.Set("P_Anz", 2147483647);
    DictPrj.Set("T_Anz", 99999999);
    AktPrj = std::make_shared<ClassPrj>();
    P().DictAuslesen();
    EXPECT_EQ(P().LastGrp(), 1);
    EXPECT_EQ(P().LastPfad(), 1);
    EXPECT_EQ(P().LastText(), -1);
}

// Schreiben gives each tool w type 1, radius 1000 * w and feed 100 * w, puts one path in group 0
// on it, and writes. Tests then change the live table before Lesen, so reading compares the file's
// tools with the changed table.
class WkzAbgleichTest : public PrjTest
{
protected:
    // A project whose paths carry the given tools, written, then the table changed.
    void Schreiben(std::vector<int32_t> werkzeuge)
    {
        for (int32_t w : werkzeuge) {
            Wkz(w).WkzTyp(1);
            Wkz(w).Radius = 1000 * w;
            Wkz(w).VorschXY = 100 * w;
            Pfad(0, w);
        }
        P().DictErstellen();
    }
    void Lesen()
    {
        AktPrj = std::make_shared<ClassPrj>();
        P().DictAuslesen();
    }
    int32_t PfadWkz(int32_t i) { return P().ClsPfad[static_cast<size_t>(i)]->WkzNr(); }
};

TEST_F(WkzAbgleichTest, KompatibelUebernimmtWerte)
{
    // Only the feed differs, so the tool counts as compatible. The file's feed 200 replaces 5,
    // while the table keeps its correction 77 and no message appears.
    Schreiben({2});
    Wkz(2).VorschXY = 5;
    Wkz(2).Korrektur(77);
    Wkz(2).Verriegelt = true;
    Lesen();
    EXPECT_EQ(Wkz(2).VorschXY, 200);
    EXPECT_EQ(Wkz(2).Korrektur(), 77);
    EXPECT_EQ(PfadWkz(0), 2);
    EXPECT_EQ(Meldungen(), 0);
}

TEST_F(WkzAbgleichTest, OffenUndVerschiedenWirdUeberschrieben)
{
    // The radius differs and the tool is not locked, so the table entry takes the file's values.
    // Its correction is reset to 0, with no message and no change mark.
    Schreiben({2});
    Wkz(2).Radius = 1;
    Wkz(2).Korrektur(77);
    Lesen();
    EXPECT_EQ(Wkz(2).Radius, 2000);
    EXPECT_EQ(Wkz(2).Korrektur(), 0);
    EXPECT_EQ(PfadWkz(0), 2);
    EXPECT_EQ(Meldungen(), 0);
    EXPECT_FALSE(PrjGeaendert());
}

TEST_F(WkzAbgleichTest, GesperrtUndVerschiedenGehtZumKompatiblen)
{
    // Locked with another radius: tool 4 stays as it is, and the path moves to tool 9, whose
    // radius 4000 matches the file. Tool 9 takes the file's feed 400, with one message and the
    // project marked changed.
    Schreiben({4});
    Wkz(4).Radius = 1;
    Wkz(4).Verriegelt = true;
    Wkz(9).WkzTyp(1);
    Wkz(9).Radius = 4000;
    Lesen();
    EXPECT_EQ(PfadWkz(0), 9);
    EXPECT_EQ(P().ClsPfad[0]->CWkz, WkzListe[9]);
    EXPECT_EQ(Wkz(9).VorschXY, 400);
    EXPECT_EQ(Wkz(4).Radius, 1);
    EXPECT_EQ(Meldungen(), 1);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(WkzAbgleichTest, UmlegenNieAufEinWerkzeugDesProjekts)
{
    // Tool 2 is locked and differs; tool 5 of the table looks compatible with it,
    // but the project has its own tool 5, which would overwrite it.
    Schreiben({2, 5});
    Wkz(5).Radius = 2000; // project tool 5 is a 2 mm cutter too, with other feeds
    P().DictErstellen();
    Wkz(2).Radius = 1;
    Wkz(2).Verriegelt = true;
    Lesen();
    // The moved path may take neither its own locked tool 2 nor tool 5, which the project's second
    // path keeps.
    const int32_t neu = PfadWkz(0);
    EXPECT_NE(neu, 2);
    EXPECT_NE(neu, 5);
    EXPECT_EQ(PfadWkz(1), 5);
    // Each path is cut with the values it was saved with.
    EXPECT_EQ(Wkz(neu).VorschXY, 200);
    EXPECT_EQ(Wkz(5).VorschXY, 500);
    EXPECT_EQ(Meldungen(), 1);
}

TEST_F(WkzAbgleichTest, FreierPlatzUndLetzterAusweg)
{
    // No table tool is compatible, so the path takes the first unlocked slot, 11. That slot gets
    // the file's radius 3000 and its correction 55 becomes 0.
    Schreiben({3});
    Wkz(3).Radius = 1;
    for (int32_t i = 1; i <= 50; ++i) {
        Wkz(i).WkzTyp(2); // nothing is compatible with the project's cutter
        Wkz(i).Verriegelt = i <= 10;
    }
    Wkz(11).Korrektur(55);
    Lesen();
    EXPECT_EQ(PfadWkz(0), 11);
    EXPECT_EQ(Wkz(11).Radius, 3000);
    EXPECT_EQ(Wkz(11).Korrektur(), 0);

    // Everything locked: the last slot is taken and unlocked.
    for (int32_t i = 1; i <= 50; ++i) {
        Wkz(i).WkzTyp(2);
        Wkz(i).Verriegelt = true;
    }
    Lesen();
    EXPECT_EQ(PfadWkz(0), 50);
    EXPECT_FALSE(Wkz(50).Verriegelt);
    EXPECT_EQ(Wkz(50).Radius, 3000);
    // The count covers both reads, one message each.
    EXPECT_EQ(Meldungen(), 2);
}

TEST_F(WkzAbgleichTest, WerkzeugNullUndUeberAnzWkzNieGelesen)
{
    // Blocks for tool numbers 0 and 51 lie outside slots 1 to 50, the range the previous test
    // fills, and are not read.
    Schreiben({1});
    DictPrj.Set("Wkz_Anf_0", "---");
    DictPrj.Set("W0_Rad", 777);
    DictPrj.Set("Wkz_Anf_51", "---");
    DictPrj.Set("W51_Rad", 777);
    Lesen();
    EXPECT_NE(Wkz(0).Radius, 777);
}

TEST_F(PrjTest, ImportAlsGruppe)
{
    // The other project: two plain paths, one fret path, texts of tools 3 and 7.
    Wkz(3).WkzTyp(2);
    Wkz(7).WkzTyp(2);
    Pfad(0, 1, {{0, 0}, {2000, 0}});
    Pfad(0, 1, {{0, 0}, {0, 4000}})->IstSpezFkt = 0;
    Pfad(0, 1)->IstSpezFkt = 1;
    // The texts of a tool stand in one run, as the text panel sorts them.
    auto a = Text(3, 5);
    a->Txt = "A";
    auto c = Text(3, 5);
    c->Txt = "C";
    auto b = Text(7, 5);
    b->Txt = "B";
    P().DictErstellen();

    // The current project: one path, texts of tool 7 in their text group.
    AktPrj = std::make_shared<ClassPrj>();
    Pfad(0, 1);
    auto x = Text(7);
    x->Txt = "X";
    P().TextGruppeNeu(*x);
    P().WkzVerwendet();
    // 0 means the import was accepted; the next test shows -1 and -2 for refusals.
    EXPECT_EQ(P().DictGrpAuslesen("Teil"), 0);
    ASSERT_EQ(P().LastGrp(), 3);
    const auto &neu = *P().ClsGrp[2];
    EXPECT_EQ(neu.GrpName, "Teil");
    EXPECT_EQ(neu.GrpPos, (PosStruct{1000, 2000}));
    EXPECT_EQ(P().ClsGrp[3]->IstSpezFkt, 4);
    EXPECT_EQ(P().ClsGrp[3]->WkzNr, 3);
    // The project's path and its text placeholder are 0 and 1, the two plain imported paths 2 and
    // 3, and the new text group's placeholder 4; the fret path is not imported.
    ASSERT_EQ(P().LastPfad(), 4);
    EXPECT_EQ(P().ClsPfad[2]->GrpNr, 2);
    EXPECT_EQ(P().ClsPfad[3]->PfadNr, 3);
    // The new text group has its placeholder path, as one made on the text page.
    EXPECT_EQ(P().ClsPfad[4]->IstSpezFkt, 4);
    EXPECT_EQ(P().ClsPfad[4]->GrpNr, 3);
    EXPECT_EQ(P().ClsPfad[4]->WkzNr(), 3);
    QStringList folge;
    for (const auto &t : P().ClsText)
        folge << t->Txt;
    // Imported texts come before the project's own text X and keep their source order.
    EXPECT_EQ(folge, (QStringList{"A", "C", "B", "X"}));
    // Imported texts join their tool's text group here, not their source group number.
    EXPECT_EQ(P().ClsText[0]->GrpNr, 3);
    EXPECT_EQ(P().ClsText[2]->GrpNr, 1);
    EXPECT_TRUE(PrjGeaendert());
}

TEST_F(PrjTest, ImportVerweigert)
{
    // A file whose SpF is set is refused with -1 before anything is read.
    DictPrj.Set("SpF", 1);
    EXPECT_EQ(P().DictGrpAuslesen("X"), -1);

    // A tool of the file differs from one the project uses: nothing changes.
    Wkz(2).WkzTyp(1);
    Wkz(2).Radius = 2000;
    Wkz(4).WkzTyp(1);
    Pfad(0, 1);
    Pfad(0, 2);
    P().DictErstellen();
    DictPrj.Set("W2_Rad", 9999);
    DictPrj.Set("W1_Rad", 8888);
    // The entry for tool 1 is kept so the test can check that the refusal leaves the table's entry
    // unreplaced.
    auto alt1 = WkzListe[1];
    P().WkzVerwendet();
    // Tool 1 is marked unused, so only tool 2's radius 9999 clashes with a tool the project uses,
    // and the import returns -2.
    Wkz(1).Verwendet = false;
    EXPECT_EQ(P().DictGrpAuslesen("X"), -2);
    EXPECT_EQ(WkzListe[1], alt1);
    EXPECT_EQ(P().LastPfad(), 1);
    EXPECT_EQ(P().LastGrp(), 0);
}
