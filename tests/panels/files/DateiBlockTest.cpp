/*
 * Tests how the file panel's settings block is written to and read back from a settings
 * dictionary, and the helpers that order recent rows and shorten names, folders and the column
 * width. DateiBlockSchreiben appends its keys after the existing ones, between Dat_Anf and
 * Dat_End. DateiBlockLesen takes the dictionary, a flag for the other platform's build and a check
 * that answers whether a path exists. It returns the values with their defaults and sets Geaendert
 * when what it read had to be corrected. The fixture pins the program and project paths and clears
 * Laufwerk, since folder shortening depends on all three.
 */
#include "app/Pfade.h"
#include "common/Dict.h"
#include "panels/files/DateiBlock.h"

#include <gtest/gtest.h>

namespace {

// Fixture fixing the global paths and recording every path the reader asks about.
class DateiBlockTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PfadProg = "/daten/Norlu/Prog/";
        PfadPrj = "/daten/Norlu/PRJ/";
        // Laufwerk is cleared because LtzOrdner only compares a drive prefix when one is set, as
        // Einsortieren shows.
        Laufwerk.clear();
    }
    // Files and folders that exist; every path asked is noted.
    DateiPruefung Vorhanden(QStringList da)
    {
        // The check ignores its bool argument and answers only whether the path is in the list.
        return [this, da](const QString &pfad, bool) {
            gefragt << pfad;
            return da.contains(pfad);
        };
    }

    // Paths asked so far, in order, so tests can check which candidates were probed.
    QStringList gefragt;
};

TEST_F(DateiBlockTest, RundreiseInDerReihenfolgeDerDatei)
{
    DateiBlockWerte w;
    // "80%,21%" parses as 75, so the block writes D_CWi:75.
    w.Col1Width = Col1WidthAusText("80%,21%");
    w.PfadImport = "/daten/Import/";
    w.PfadProjekt = "/daten/Norlu/PRJ/";
    w.MRa = -3000;
    w.FRa = 150;
    w.SPo = 6;
    w.IAl = 10;
    w.ImportSicherung = 1;
    w.Zeilen = {{"/Norlu/PRJ/", "Eins"}, {"/anders/", "Zwei.v2"}};
    Dict d;
    d.Set("Vorher", "1");
    DateiBlockSchreiben(d, w);
    QStringList keys;
    for (const auto &e : d.Eintraege())
        keys << e.Key + ":" + e.Value;
    // DL_Anz holds the last index, not the count: two rows give 1.
    EXPECT_EQ(keys, (QStringList{"Vorher:1", "Dat_Anf:---", "D_CWi:75", "D_IPf:/daten/Import/",
                                 "D_PPf:/daten/Norlu/PRJ/", "D_MRa:-3000", "D_FRa:150", "D_SPo:6", "D_IAl:10",
                                 "D_ImS:1", "DL_Anz:1", "D0_LPf:/Norlu/PRJ/", "D0_LPj:Eins", "D1_LPf:/anders/",
                                 "D1_LPj:Zwei.v2", "Dat_End:---"}));

    // Read back: the safeguard drops the first existing row, the project of a cut-off import.
    const DateiBlockWerte r = DateiBlockLesen(
        d, false, Vorhanden({"/daten/Norlu/PRJ/", "/daten/Norlu/PRJ/Eins.Norlu", "/anders/Zwei.v2.Norlu"}));
    EXPECT_EQ(r.Col1Width, 75);
    EXPECT_EQ(r.PfadImport, w.PfadImport);
    EXPECT_EQ(r.PfadProjekt, w.PfadProjekt);
    EXPECT_EQ(r.MRa, -3000);
    EXPECT_EQ(r.FRa, 150);
    EXPECT_EQ(r.SPo, 6);
    EXPECT_EQ(r.IAl, 10);
    EXPECT_EQ(r.ImportSicherung, 0);
    EXPECT_EQ(r.Zeilen, (std::vector<LtzZeile>{{"/anders/", "Zwei.v2"}}));
    EXPECT_TRUE(r.Geaendert);

    // An empty list writes -1 and no rows; that reads as an empty list.
    w.Zeilen.clear();
    Dict leer;
    DateiBlockSchreiben(leer, w);
    EXPECT_EQ(leer.Value("DL_Anz"), "-1");
    EXPECT_FALSE(leer.HasKey("D0_LPf"));
    EXPECT_TRUE(DateiBlockLesen(leer, false, Vorhanden({"/daten/Norlu/PRJ/"})).Zeilen.empty());
}

TEST_F(DateiBlockTest, GespeicherteZeilen)
{
    Dict d;
    const QStringList zeilen[] = {
        {"\\NU5\\Kunden/", "Halter"},          // older folder, Windows separators
        {"/daten/Alt/", "Halter.alt"},          // a name with a full stop, stored with its extension
        {"/daten/Neu/", "Teil.v2"},             // a name with a full stop, the project beside
        {"/a/NU5/b/NU5/", "Doppelt"},           // only the first "NU5" is rewritten
        {"/a/Norlu/b/NU5/", "Wieder"},          // read once already: the "NU5" left is the user's
        {"", "OhneOrdner"},                     // passed over without a change
        {"/daten/Weg/", "Fehlt"},               // missing: dropped
    };
    // DL_Anz is the last index: seven rows give 6.
    d.Set("DL_Anz", static_cast<int32_t>(std::size(zeilen)) - 1);
    for (size_t i = 0; i < std::size(zeilen); ++i) {
        d.Set("D" + QString::number(i) + "_LPf", zeilen[i][0]);
        d.Set("D" + QString::number(i) + "_LPj", zeilen[i][1]);
    }
    // A folder that starts with the program tree's name is resolved under the part of PfadProg
    // before it: "\NU5\Kunden/" is probed as "/daten/Norlu/Kunden/Halter.Norlu" and kept as
    // "/Norlu/Kunden/".
    const DateiBlockWerte r = DateiBlockLesen(
        d, false,
        Vorhanden({"/daten/Norlu/PRJ/", "/daten/Norlu/Kunden/Halter.Norlu", "/daten/Alt/Halter.alt",
                   "/daten/Neu/Teil.v2.Norlu", "/a/Norlu/b/NU5/Doppelt.Norlu", "/a/Norlu/b/NU5/Wieder.Norlu"}));
    EXPECT_EQ(r.Zeilen, (std::vector<LtzZeile>{{"/Norlu/Kunden/", "Halter"},
                                               {"/daten/Alt/", "Halter.alt"},
                                               {"/daten/Neu/", "Teil.v2"},
                                               {"/a/Norlu/b/NU5/", "Doppelt"},
                                               {"/a/Norlu/b/NU5/", "Wieder"}}));
    EXPECT_TRUE(r.Geaendert);
    EXPECT_TRUE(gefragt.contains("/daten/Alt/Halter.alt.Norlu")); // the project name first
    EXPECT_FALSE(gefragt.contains("/daten/Weg/Fehlt"));           // no full stop: only with the extension
    EXPECT_EQ(r.PfadProjekt, PfadPrj);                            // the default, which exists
}

TEST_F(DateiBlockTest, SicherungUndUnvollstaendigeBloecke)
{
    struct Fall
    {
        const char *was;
        std::vector<std::pair<QString, QString>> eintraege;
        bool andereBauart;
        std::vector<LtzZeile> zeilen;
        int32_t spo, importSicherung;
        bool geaendert, ordnerGelesen;
    };
    // Case 1 shows that a missing row does not count towards the safeguard, and case 3 that rows
    // are read only while entries exist.
    const Fall faelle[] = {
        {"safeguard: first missing, second dropped, third listed",
         {{"D_ImS", "1"}, {"DL_Anz", "2"}, {"D0_LPf", "/p/"}, {"D0_LPj", "Weg"}, {"D1_LPf", "/p/"},
          {"D1_LPj", "Import"}, {"D2_LPf", "/p/"}, {"D2_LPj", "Drei"}},
         false, {{"/p/", "Drei"}}, 0, 0, true, true},
        {"no count: empty list, nothing to write", {{"D0_LPf", "/p/"}, {"D0_LPj", "Drei"}}, false, {}, 0, 0, false, true},
        {"a count far beyond the entries", {{"DL_Anz", "2000000000"}, {"D0_LPf", "/p/"}, {"D0_LPj", "Drei"}},
         false, {{"/p/", "Drei"}}, 0, 0, false, true},
        {"start position beyond the buttons", {{"D_SPo", "9"}}, false, {}, 7, 0, false, true},
        {"start position below", {{"D_SPo", "-3"}}, false, {}, 0, 0, false, true},
        {"the other platform's build: numbers only",
         {{"D_SPo", "4"}, {"D_ImS", "1"}, {"DL_Anz", "0"}, {"D0_LPf", "/p/"}, {"D0_LPj", "Drei"}},
         true, {}, 4, 0, false, false}, // no rows taken, no safeguard kept
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        Dict d;
        for (const auto &[k, v] : f.eintraege)
            d.Set(k, v);
        const DateiBlockWerte r =
            DateiBlockLesen(d, f.andereBauart, Vorhanden({"/daten/Norlu/PRJ/", "/p/Import.Norlu", "/p/Drei.Norlu"}));
        EXPECT_EQ(r.Zeilen, f.zeilen);
        EXPECT_EQ(r.SPo, f.spo);
        EXPECT_EQ(r.ImportSicherung, f.importSicherung);
        EXPECT_EQ(r.Geaendert, f.geaendert);
        EXPECT_EQ(r.OrdnerGelesen, f.ordnerGelesen);
        // Keys never set read as their defaults: MRa 5000, FRa 100, IAl 50.
        EXPECT_EQ(r.MRa, 5000);
        EXPECT_EQ(r.FRa, 100);
        EXPECT_EQ(r.IAl, 50);
    }

    // A project folder that is gone falls back to the default.
    Dict d;
    // Backslashes are turned into slashes and the folder is resolved under "/daten/", giving
    // "/daten/Norlu/Weg/"; since it is missing, PfadPrj is taken and Geaendert is set.
    d.Set("D_PPf", "\\Norlu\\Weg\\");
    const DateiBlockWerte r = DateiBlockLesen(d, false, Vorhanden({}));
    EXPECT_TRUE(gefragt.contains("/daten/Norlu/Weg/"));
    EXPECT_EQ(r.PfadProjekt, PfadPrj);
    EXPECT_TRUE(r.Geaendert);
}

TEST_F(DateiBlockTest, Einsortieren)
{
    std::vector<LtzZeile> z;
    // Thirty rows; the list holds at most 31.
    for (int i = 0; i < 30; ++i)
        z.push_back({"/p/", "N" + QString::number(i)});
    // Below the cap the new row is simply added: 31.
    LtzEinsortieren(z, {"/p/", "Neu1"});
    EXPECT_EQ(z.size(), 31u);
    LtzEinsortieren(z, {"/p/", "Neu2"}); // the bottom row goes first
    EXPECT_EQ(z.size(), 31u);
    EXPECT_EQ(z.back().Name, "N28");
    LtzEinsortieren(z, {"/p/", "N28"}); // the bottom pair: trimmed, then entered anew
    EXPECT_EQ(z.size(), 31u);
    EXPECT_EQ(z.front().Name, "N28");
    EXPECT_EQ(z.back().Name, "N27");

    // The match ignores letter case; the old row goes, the bottom row is trimmed first, and 31
    // becomes 30.
    LtzEinsortieren(z, {"/P/", "n3"}); // the same entry in other letter case moves up as typed
    EXPECT_EQ(z.size(), 30u);         // after the bottom row went
    EXPECT_EQ(z.front(), (LtzZeile{"/P/", "n3"}));
    EXPECT_EQ(std::count_if(z.begin(), z.end(), [](const LtzZeile &r) { return r.Name.toLower() == "n3"; }), 1);
    LtzEinsortieren(z, {"/p/", "N5"}); // within 30 rows the count stays
    EXPECT_EQ(z.size(), 30u);
    EXPECT_EQ(z.front().Name, "N5");

    // LtzName cuts only .Norlu and .NU5, in any letter case; every other extension stays part of
    // the name.
    const QString namen[][2] = {{"Teil.v2.Norlu", "Teil.v2"}, {"Teil.NU5", "Teil"}, {"Teil.v2", "Teil.v2"},
                                {"X.NORLU", "X"},             {"Halter", "Halter"}};
    for (const auto &n : namen)
        EXPECT_EQ(LtzName(n[0]), n[1]);

    // Only the tree under PfadProg's root "/daten/" loses that prefix; any other tree stays whole.
    const QString ordner[][2] = {{"/daten/Norlu/PRJ/", "/Norlu/PRJ/"},
                                 {"/daten/Norlu/PRJ/Sub/", "/Norlu/PRJ/Sub/"},
                                 {"/woanders/Norlu/PRJ/", "/woanders/Norlu/PRJ/"}, // another tree
                                 {"/daten/Projekte/", "/daten/Projekte/"}};
    for (const auto &o : ordner)
        EXPECT_EQ(LtzOrdner(o[0]), o[1]);
    // With a drive set, a prefix matching it in any letter case is cut, and another drive is kept.
    Laufwerk = "C:";
    EXPECT_EQ(LtzOrdner("c:\\Norlu\\PRJ\\"), "\\Norlu\\PRJ\\");
    EXPECT_EQ(LtzOrdner("D:\\Norlu\\PRJ\\"), "D:\\Norlu\\PRJ\\");
}

TEST_F(DateiBlockTest, SpaltenBreite)
{
    // The second figure is 101 minus the first: 60 gives 41.
    EXPECT_EQ(Col1WidthText(60), "60%,41%");
    EXPECT_EQ(Col1WidthText(25), "25%,76%");
    // Parsing keeps the leading whole number and clamps it to 25..75; empty, unreadable or
    // negative text gives 25, and an overflowing number gives 75.
    const std::pair<QString, int32_t> faelle[] = {
        {"80%,21%", 75}, {"10%,91%", 25}, {"50%,51%", 50}, {"0%,101%", 25}, {"", 25},
        {"abc", 25},     {"60.5%,40%", 60}, {"99999999999999%", 75}, {"-40%", 25}};
    for (const auto &[text, w] : faelle)
        EXPECT_EQ(Col1WidthAusText(text), w) << text.toStdString();
}

} // namespace
