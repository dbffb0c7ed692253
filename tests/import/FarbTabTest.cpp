/*
 * Tests for the colour table ImpFarbTab, whose entries are {import format, colour, tool}. They
 * cover lookup and setting under the project's current ImportFormat, and writing the table into
 * Einstellungen.dat and reading it back. They also cover reading a hand-edited settings dictionary
 * within bounds, the list of colours still pending on paths, and handing tools to marked paths.
 * Each test starts from the ImportTest fixture's fresh project, machine and settings, and the
 * shared reset puts the globals back afterwards.
 */
#include "import/FarbTab.h"

#include "ImportFixture.h"
#include "app/Pfade.h"
#include "model/tools/ClassMotor.h"
#include "storage/Einstellungen.h"

#include <QTemporaryDir>

namespace {

class FarbTabTest : public ImportTest
{
};

} // namespace

TEST_F(FarbTabTest, EntriesAreKeptPerImportFormat)
{
    EXPECT_EQ(GetFarbWkz(5), 0); // empty table: no tool
    P().ImportFormat = 1;
    SetFarbWkz(5, 3);
    P().ImportFormat = 2;
    // Format 2 has no entry for colour 5 even though format 1 does, because lookups match on both
    // format and colour.
    EXPECT_EQ(FarbeSuchen(5), -1);
    SetFarbWkz(5, 8);
    EXPECT_EQ(GetFarbWkz(5), 8);
    P().ImportFormat = 1;
    EXPECT_EQ(GetFarbWkz(5), 3);
    SetFarbWkz(5, 4); // changes only that entry's tool
    // Entries keep their insertion order, and setting an existing format and colour overwrites its
    // tool instead of appending a second entry.
    EXPECT_EQ(ImpFarbTab, (std::vector<FarbTabStruct>{{1, 5, 4}, {2, 5, 8}}));
    // A hand-made second entry of one format and colour is never found.
    ImpFarbTab.push_back({1, 5, 9});
    // The lookup stops at the first match, so the pushed {1, 5, 9} stays hidden behind {1, 5, 4}.
    EXPECT_EQ(GetFarbWkz(5), 4);
}

TEST_F(FarbTabTest, TheSettingsBlockIsWrittenAndReadBackExactly)
{
    QTemporaryDir dir;
    // PfadDat points into the temporary directory, so the saved file is written there and removed
    // with it.
    PfadDat = dir.path() + "/";
    FarbTabAnbinden();
    ImpFarbTab = {{1, 7, 3}, {2, 1, 12}};
    ASSERT_TRUE(EinstellungenSpeichern(true));
    const QByteArray datei = DateiLesen(PfadDat + "Einstellungen.dat");
    // The block sits between Kopie_End and Frs_Anf with CRLF line ends. CI_Anz is the last index,
    // so two entries give 1. Entry i is stored as C<i>_ITy, C<i>_FNr and C<i>_WNr, so {2, 1, 12}
    // becomes C1_ITy:2, C1_FNr:1, C1_WNr:12.
    EXPECT_TRUE(datei.contains("\r\nKopie_End:---\r\n"
                               "Imp_Anf:---\r\nCI_Anz:1\r\nC0_ITy:1\r\nC0_FNr:7\r\nC0_WNr:3\r\n"
                               "C1_ITy:2\r\nC1_FNr:1\r\nC1_WNr:12\r\nImp_End:---\r\n"
                               "Frs_Anf:---\r\n"))
        << datei.toStdString();
    // The table is cleared so that the values checked next can only have come from the file.
    ImpFarbTab.clear();
    EinstellungenLaden();
    EXPECT_EQ(ImpFarbTab, (std::vector<FarbTabStruct>{{1, 7, 3}, {2, 1, 12}}));

    ImpFarbTab.clear();
    ASSERT_TRUE(EinstellungenSpeichern(true));
    // An empty table is written with CI_Anz:-1, one less than its size of zero.
    EXPECT_TRUE(DateiLesen(PfadDat + "Einstellungen.dat").contains("Imp_Anf:---\r\nCI_Anz:-1\r\nImp_End:---\r\n"));
}

TEST_F(FarbTabTest, AHandEditedBlockIsReadWithinBounds)
{
    struct Fall
    {
        const char *Name;
        std::vector<std::pair<QString, QString>> Eintraege;
        std::vector<FarbTabStruct> Tabelle;
    };
    // Missing keys give zeroed fields, and a tool number of 51 is read as tool 0. A count of two
    // billion yields only three zeroed entries instead of allocating that many.
    const Fall faelle[] = {
        {"no block", {}, {}},
        {"entry 1 missing", {{"CI_Anz", "1"}, {"C0_ITy", "1"}, {"C0_FNr", "2"}, {"C0_WNr", "3"}},
         {{1, 2, 3}, {0, 0, 0}}},
        {"a tool outside the list is no tool", {{"CI_Anz", "0"}, {"C0_ITy", "1"}, {"C0_FNr", "2"}, {"C0_WNr", "51"}},
         {{1, 2, 0}}},
        {"a count below -1 is empty", {{"CI_Anz", "-7"}}, {}},
        {"a huge count is held to the file's lines", {{"CI_Anz", "2000000000"}, {"x", "1"}}, std::vector<FarbTabStruct>(3)},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.Name);
        // The dictionary is cleared per case so that only the keys listed for that case are
        // present.
        DictEinst.Clear();
        for (const auto &e : f.Eintraege)
            DictEinst.Set(e.first, e.second);
        // A leftover entry is planted so that the "no block" case shows the reader empties the
        // table instead of keeping old contents.
        ImpFarbTab = {{9, 9, 9}};
        FarbTabDictAuslesen();
        EXPECT_EQ(ImpFarbTab, f.Tabelle);
    }
}

TEST_F(FarbTabTest, TheListShowsEachPendingColourOnceInNumericOrder)
{
    P().ImportFormat = 1;
    SetFarbWkz(7, 3);
    for (int32_t f : {7, 1, 7, 12, -1, 10, 2})
        Pfad({{0, 0}, {1000, 0}}, f);
    const auto zeilen = ImpFarbListeBerechnen();
    std::vector<int32_t> farben;
    for (const auto &z : zeilen)
        farben.push_back(z.Farbe);
    // Colour -1 is left out and the repeated 7 appears once. The rows are sorted by number, not by
    // the order the paths were added.
    EXPECT_EQ(farben, (std::vector<int32_t>{1, 2, 7, 10, 12}));
    // Row 2 is colour 7, whose entry gives tool 3. Row 0 is colour 1, which has no entry and so
    // shows tool 0's name.
    EXPECT_EQ(zeilen[2].WkzName, WkzListe[3]->Name());
    EXPECT_EQ(zeilen[0].WkzName, WkzListe[0]->Name());
}

TEST_F(FarbTabTest, ApplyingGivesToolsClearsMarksAndTurnsSawPaths)
{
    P().ImportFormat = 1;
    // Tool 4 gets type 5, so colour 1's paths, which get tool 4, are the ones turned, and colour
    // 2's tool 6 leaves its path alone.
    WkzListe[4]->WkzTyp(5);
    SetFarbWkz(1, 4);
    SetFarbWkz(2, 6);
    auto saege = Pfad({{50000, 0}, {10000, 0}}, 1);
    auto gleich = Pfad({{10000, 0}, {10000, 9000}}, 1);
    auto anders = Pfad({{50000, 0}, {10000, 0}}, 2);
    auto ohne = Pfad({{0, 0}, {1000, 0}}, -1);
    auto fremd = Pfad({{0, 0}, {1000, 0}}, 3);
    struct Fall
    {
        int32_t Achse, Richt;
        Punkte Saege;
    };
    // On axis 0 the X coordinates are compared. With SaegeRicht 1 the saw path ends up running
    // from X 10000 to 50000, while with 0 it keeps its falling X.
    const Fall faelle[] = {
        {0, 1, {{10000, 0}, {50000, 0}}},
        {0, 0, {{50000, 0}, {10000, 0}}},
    };
    for (const auto &f : faelle) {
        AktMasch->CMotSaege->SaegeAchse = f.Achse;
        AktMasch->CMotSaege->SaegeRicht = f.Richt;
        // Marks and the saw path's X values are restored before each case, because applying clears
        // the marks and may reverse the path.
        for (auto &p : {saege, gleich})
            p->ImpFarbNr = 1;
        anders->ImpFarbNr = 2;
        saege->CVec[0]->X = 50000;
        saege->CVec[1]->X = 10000;
        // Only colours 1 and 2 are handled, which is why colour 3's path keeps its mark.
        ImpFarbenAnwenden({1, 2});
        EXPECT_EQ(Ecken(*saege), f.Saege);
        EXPECT_EQ(Ecken(*gleich), (Punkte{{10000, 0}, {10000, 9000}})); // equal on the saw axis
        EXPECT_EQ(Ecken(*anders), (Punkte{{50000, 0}, {10000, 0}}));      // no saw
        EXPECT_EQ(saege->WkzNr(), 4);
        EXPECT_EQ(anders->WkzNr(), 6);
        EXPECT_EQ(saege->ImpFarbNr, -1);
        EXPECT_EQ(anders->ImpFarbNr, -1);
    }
    EXPECT_EQ(ohne->WkzNr(), 0);
    EXPECT_EQ(ohne->ImpFarbNr, -1);
    EXPECT_EQ(fremd->ImpFarbNr, 3); // not listed: untouched
}

TEST_F(FarbTabTest, GivingAColourAToolKeepsItsMarkAndResetsOverrides)
{
    auto p = Pfad({{0, 0}, {1000, 0}}, 5);
    p->WkzTiefe(999);
    auto q = Pfad({{0, 0}, {1000, 0}}, 6);
    // Unlike ImpFarbenAnwenden, this keeps the mark at 5. It also resets the depth override of 999
    // to -1, and the colour 6 path is left at tool 0.
    FarbePfadenGeben(5, 9);
    EXPECT_EQ(p->WkzNr(), 9);
    EXPECT_EQ(p->mWkzTiefe, -1);
    EXPECT_EQ(p->ImpFarbNr, 5);
    EXPECT_EQ(q->WkzNr(), 0);
}

TEST_F(FarbTabTest, PathsAreDrawnByTheirColourState)
{
    WkzListe[3]->Farbe = 2;
    auto p = Pfad({{0, 0}}, 4);
    const uint32_t wkzFarbe = WkzListe[3]->Col();
    struct Fall
    {
        int32_t Marke, Werkzeug, Akt;
        ImpStift Stift;
    };
    // A mark of -1 draws in the tool's colour. A marked path whose mark differs from the active
    // colour draws grey. A path of the active colour draws black with tool 0, otherwise in its
    // tool's colour. The second value is 3 only when the mark equals the active colour.
    const Fall faelle[] = {
        {-1, 3, 4, {wkzFarbe, 1}},
        {4, 0, 4, {0x000000, 3}},
        {4, 3, 4, {wkzFarbe, 3}},
        {4, 3, 5, {0x808080, 1}},
    };
    for (const auto &f : faelle) {
        p->ImpFarbNr = f.Marke;
        p->WkzNr(f.Werkzeug);
        EXPECT_EQ(ImpPfadStift(*p, f.Akt), f.Stift) << f.Marke << " " << f.Werkzeug << " " << f.Akt;
    }
}
