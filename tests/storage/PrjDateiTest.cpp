/*
 * Tests writing and loading project files through PrjSpeichern and PrjLaden. PrjAttrappe supplies
 * the project record and the selected list row through the PrjDaten hooks. SetUp places the
 * program, data and project folders in a temporary folder. Waehlen appends a (folder, name) row
 * and selects it, and Projekt builds the exact bytes a saved project must have. The cases cover
 * round trips, folder mapping, taking over .NU5 files, failed loads that must not redirect later
 * saves, header checks and interrupted writes.
 */
#include "storage/PrjDatei.h"

#include "PrjTestSupport.h"
#include "app/Pfade.h"
#include "storage/DictDatei.h"
#include "storage/Geaendert.h"
#include "storage/PrjDaten.h"
#include "storage/Zurueck.h"
#include "support/ScriptDialoge.h"

#include <QTemporaryDir>
#include <unistd.h>
#include <gtest/gtest.h>

namespace {

class PrjDateiTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    PrjAttrappe prj;
    QString prjOrdner; // <tmp>/Norlu/PRJ/

    void SetUp() override
    {
        PfadProg = dir.path() + "/Norlu/Prog/";
        PfadDat = PfadProg + "Dat/";
        PfadPrj = dir.path() + "/Norlu/PRJ/";
        prjOrdner = PfadPrj;
        // Installs the PrjDaten hooks that the functions under test call for the row and the
        // record.
        prj.Verbinden();
    }
    // Appends rather than replaces, so earlier rows stay in the list and the new one becomes the
    // selected index.
    void Waehlen(const QString &ordner, const QString &name)
    {
        prj.Zeilen.push_back({ordner, name});
        prj.Gewaehlt = static_cast<int>(prj.Zeilen.size()) - 1;
    }
    // Header, a Geändert stamp equal to TestPrj's default, the data block with P_Name and P_GrX,
    // and the end marker, each line ending in CRLF; the umlaut is written as UTF-8.
    QByteArray Projekt(const QString &name, int32_t x)
    {
        return "Norlu_Projekt:---\r\nGe\xc3\xa4ndert:16.12.2026 10:00:00\r\nPrjDat_Anf:---\r\nP_Name:"
               + name.toUtf8() + "\r\nP_GrX:" + QByteArray::number(x) + "\r\nPrjDat_End:---\r\nEND----:---\r\n";
    }
};

} // namespace

TEST_F(PrjDateiTest, AProjectIsWrittenWholeAndReadBackEqual)
{
    Waehlen("/Norlu/PRJ/", "Schild");
    prj.Akt->Name = "Schild: Messing";
    prj.Akt->GroesseX = 250000;
    ASSERT_TRUE(PrjSpeichern(true));
    // The whole dictionary is written, from header to end marker, in insertion order.
    EXPECT_EQ(DateiLesen(prjOrdner + "Schild.Norlu"), Projekt("Schild: Messing", 250000));

    prj.Akt = std::make_shared<TestPrj>();
    ASSERT_TRUE(PrjLaden());
    EXPECT_EQ(prj.Akt->Name, "Schild: Messing");
    EXPECT_EQ(prj.Akt->GroesseX, 250000);
    // The header entry is gone from DictPrj after the read.
    EXPECT_FALSE(DictPrj.HasKey("Norlu_Projekt"));
    // After a load, the hooks run in this order: read, compute, show.
    EXPECT_EQ(prj.Ablauf, (QStringList{"gelesen", "berechnet", "angezeigt"}));
    EXPECT_EQ(UndoDicts[0].Count(), 0); // a load clears the history
    EXPECT_FALSE(prj.ZurueckAn);
    // Loading rewrites the tool file of the current machine.
    EXPECT_TRUE(QFile::exists(PfadDat + "Werkzeug_1.dat"));
}

TEST_F(PrjDateiTest, TheRowsFolderGetsTheDriveOnlyInsideTheProductFolder)
{
    DateiSchreiben(prjOrdner + "Schild.Norlu", Projekt("innen", 1));
    DateiSchreiben(dir.path() + "/Daten/Schild.Norlu", Projekt("aussen", 2));
    Waehlen("\\Norlu\\PRJ\\", "Schild"); // stored by the Windows build
    // The backslash row is mapped into the temporary product folder, so the inner file is read.
    ASSERT_TRUE(PrjLaden());
    EXPECT_EQ(prj.Akt->Name, "innen");
    // A folder outside the product folder is used as given.
    Waehlen(dir.path() + "/Daten/", "Schild");
    ASSERT_TRUE(PrjLaden());
    EXPECT_EQ(prj.Akt->Name, "aussen");
}

TEST_F(PrjDateiTest, AnOlderProjectIsTakenOverOnce)
{
    struct Fall
    {
        const char *name;
        bool neu, alt;
        const char *geladen;
    } faelle[] = {
        {"Schild", false, true, "alt"},
        {"Teil.v2", false, true, "alt"},
        {"Beide", true, true, "neu"},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const QString basis = prjOrdner + f.name;
        if (f.neu)
            DateiSchreiben(basis + ".Norlu", Projekt("neu", 1));
        if (f.alt)
            DateiSchreiben(basis + ".NU5", Projekt("alt", 1));
        Waehlen("/Norlu/PRJ/", f.name);
        ASSERT_TRUE(PrjLaden());
        EXPECT_EQ(prj.Akt->Name, f.geladen);
        EXPECT_EQ(QFile::exists(basis + ".NU5"), f.neu); // left alone only beside a current file
        // After each load the .Norlu file holds the loaded project's bytes; the dotted name
        // Teil.v2 shows only the extension is swapped.
        EXPECT_EQ(DateiLesen(basis + ".Norlu"), Projekt(f.geladen, 1));
    }
}

TEST_F(PrjDateiTest, AFailedLoadKeepsTheProjectAndItsFile)
{
    DateiSchreiben(prjOrdner + "A.Norlu", Projekt("A", 1));
    // A tool-file header, so loading this project fails.
    DateiSchreiben(prjOrdner + "Fremd.Norlu", "Norlu_WKZ:---\r\nP_Name:Fremd\r\n");
    Waehlen("/Norlu/PRJ/", "A");
    ASSERT_TRUE(PrjLaden());

    struct Fall
    {
        const char *name;
        bool angezeigt; // a foreign file still shows the current project afresh
    } faelle[] = {{"Fehlt", false}, {"Fremd", true}};
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        prj.Ablauf.clear();
        // Clears earlier messages so each case counts only its own.
        ScriptDialoge::Aktiv()->Leeren();
        Waehlen("/Norlu/PRJ/", f.name);
        EXPECT_FALSE(PrjLaden());
        EXPECT_EQ(prj.Akt->Name, "A");
        EXPECT_EQ(prj.Ablauf.contains("angezeigt"), f.angezeigt);
        EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
        EXPECT_EQ(PrjNameGewaehlt(), "A"); // the list points at the current project again

        prj.Akt->GroesseX = 7;
        PrjGeaendert(true);
        // After the failed load, an unforced save goes to A.Norlu, not to the failed name.
        ASSERT_TRUE(PrjSpeichern(false));
        EXPECT_EQ(DateiLesen(prjOrdner + "A.Norlu"), Projekt("A", 7));
    }
    EXPECT_FALSE(QFile::exists(prjOrdner + "Fehlt.Norlu"));
    // Neither the missing nor the foreign file was created or overwritten.
    EXPECT_EQ(DateiLesen(prjOrdner + "Fremd.Norlu"), QByteArray("Norlu_WKZ:---\r\nP_Name:Fremd\r\n"));
}

TEST_F(PrjDateiTest, AFailedLoadWithoutThePreviousRowSelectsNoRow)
{
    DateiSchreiben(prjOrdner + "A.Norlu", Projekt("A", 1));
    int ohneZeile = 0;
    // Counts OhneZeile calls; the hook clears the selection and installs a fresh record, and each
    // failed load below expects exactly one call.
    PrjDaten.OhneZeile = [&] {
        ++ohneZeile;
        prj.Gewaehlt = -1;
        prj.Akt = std::make_shared<TestPrj>();
    };
    struct Fall
    {
        const char *was;
        std::function<void()> vorher;
    } faelle[] = {
        // Delete and Remove take the current project's row away before loading the top one.
        {"row removed", [&] { prj.Zeilen.clear(); }},
        // An empty project replaced the loaded one while its row stayed or came back.
        {"empty project since", [&] { prj.Akt = std::make_shared<TestPrj>(); PrjOhneDatei(); }},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.was);
        prj.Zeilen.clear();
        Waehlen("/Norlu/PRJ/", "A");
        ASSERT_TRUE(PrjLaden());
        f.vorher();
        ohneZeile = 0;
        Waehlen("/Norlu/PRJ/", "Fehlt");
        EXPECT_FALSE(PrjLaden());
        EXPECT_EQ(ohneZeile, 1);
        // No row is selected, so the name is empty.
        EXPECT_EQ(PrjNameGewaehlt(), "");
        prj.Akt->GroesseX = 9;
        PrjGeaendert(true);
        // Even a forced save writes nothing without a row, so A.Norlu keeps its earlier bytes.
        PrjSpeichern(true);
        EXPECT_FALSE(QFile::exists(prjOrdner + "Fehlt.Norlu"));
        EXPECT_EQ(DateiLesen(prjOrdner + "A.Norlu"), Projekt("A", 1));
    }
}

TEST_F(PrjDateiTest, WithoutTheListsHelpAnUnforcedSaveStillSparesTheFailedFile)
{
    DateiSchreiben(prjOrdner + "A.Norlu", Projekt("A", 1));
    Waehlen("/Norlu/PRJ/", "A");
    ASSERT_TRUE(PrjLaden());
    // Without ZeileWaehlen the list cannot point back at A, so the failed row stays selected.
    PrjDaten.ZeileWaehlen = nullptr;
    Waehlen("/Norlu/PRJ/", "Fehlt");
    EXPECT_FALSE(PrjLaden());
    PrjGeaendert(true);
    // The unforced save refuses the failed name, returns false and keeps the flag.
    EXPECT_FALSE(PrjSpeichern(false));
    EXPECT_FALSE(QFile::exists(prjOrdner + "Fehlt.Norlu"));
    EXPECT_TRUE(PrjGeaendert());
    // Saving it under that name on purpose is allowed.
    EXPECT_TRUE(PrjSpeichern(true));
    // The forced save writes project A's content under the selected name Fehlt.
    EXPECT_EQ(DateiLesen(prjOrdner + "Fehlt.Norlu"), Projekt("A", 1));
}

TEST_F(PrjDateiTest, TheHeaderIsRecognisedByItsKindWithLetterCase)
{
    struct Fall
    {
        QByteArray kopf;
        bool geladen;
    } faelle[] = {
        {"norlu_projekt:---", false},
        {"Alt_Projekt:xyz", true},
        {"Norlu_Projekt:---", true},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.kopf.constData());
        DateiSchreiben(prjOrdner + "K.Norlu", f.kopf + "\r\nP_Name:K\r\n");
        prj.Akt = std::make_shared<TestPrj>();
        Waehlen("/Norlu/PRJ/", "K");
        EXPECT_EQ(PrjLaden(), f.geladen);
        // On failure the fresh record keeps its default name Neu.
        EXPECT_EQ(prj.Akt->Name, f.geladen ? "K" : "Neu");
    }
}

TEST_F(PrjDateiTest, OnlyAForcedOrModifiedProjectWithARowIsWritten)
{
    Waehlen("/Norlu/PRJ/", "S");
    // Not forced and not changed: success without a file.
    EXPECT_TRUE(PrjSpeichern(false));
    EXPECT_FALSE(QFile::exists(prjOrdner + "S.Norlu"));

    prj.Gewaehlt = -1;
    PrjGeaendert(true);
    EXPECT_TRUE(PrjSpeichern(true));
    EXPECT_TRUE(PrjGeaendert()); // no row: nothing written, still marked

    prj.Gewaehlt = 0;
    // Once a row exists, the marked project is written and the flag is cleared.
    EXPECT_TRUE(PrjSpeichern(false));
    EXPECT_FALSE(PrjGeaendert());
    EXPECT_TRUE(QFile::exists(prjOrdner + "S.Norlu"));
}

TEST_F(PrjDateiTest, AWriteStoppedMidwayLeavesThePreviousFileWhole)
{
    Waehlen("/Norlu/PRJ/", "S");
    ASSERT_TRUE(PrjSpeichern(true));
    const QByteArray vorher = DateiLesen(prjOrdner + "S.Norlu");

    prj.Akt->Name = "geändert";
    PrjGeaendert(true);
    DictSchreibenUnterbrechen = [](int zeilen) { return zeilen == 3; };
    const bool ok = PrjSpeichern(false);
    DictSchreibenUnterbrechen = nullptr;
    EXPECT_FALSE(ok);
    EXPECT_EQ(DateiLesen(prjOrdner + "S.Norlu"), vorher);
    EXPECT_TRUE(PrjGeaendert());
    EXPECT_EQ(QDir(prjOrdner).entryList(QDir::Files), QStringList{"S.Norlu"});
    EXPECT_EQ(ScriptDialoge::Aktiv()->Meldungen.size(), 1);
}

TEST_F(PrjDateiTest, NamesAndFolders)
{
    // Only a trailing .Norlu, in any letter case, is stripped, after either separator; .NU5 stays.
    EXPECT_EQ(PrjNameOhneEndung("/a/b/Teil.v2.Norlu"), "Teil.v2");
    EXPECT_EQ(PrjNameOhneEndung("C:\\PRJ\\Schild.norlu"), "Schild");
    EXPECT_EQ(PrjNameOhneEndung("Schild.NU5"), "Schild.NU5");
    // With no row the file name is empty and the folder falls back to PfadPrj.
    EXPECT_EQ(PrjDateiName(), "");
    EXPECT_EQ(PrjOrdnerGewaehlt(), PfadPrj);
    Waehlen("\\Norlu\\PRJ\\Kunde\\", "Teil.v2");
    EXPECT_EQ(PrjDateiName(), "\\Norlu\\PRJ\\Kunde\\Teil.v2.Norlu");
    // The stored backslash folder maps under the temporary product folder with forward slashes.
    EXPECT_EQ(PrjOrdnerGewaehlt(), dir.path() + "/Norlu/PRJ/Kunde/");
}

TEST_F(PrjDateiTest, AProgramKilledWhileWritingLeavesThePreviousFileWhole)
{
    Waehlen("/Norlu/PRJ/", "S");
    ASSERT_TRUE(PrjSpeichern(true));
    const QByteArray vorher = DateiLesen(prjOrdner + "S.Norlu");
    prj.Akt->Name = "neu";
    // The child process dies for real in the middle of the write.
    EXPECT_EXIT(
        {
            DictSchreibenUnterbrechen = [](int zeilen) {
                if (zeilen == 4)
                    _exit(9);
                return false;
            };
            PrjSpeichern(true);
        },
        ::testing::ExitedWithCode(9), "");
    // The parent still sees the file from the first save.
    EXPECT_EQ(DateiLesen(prjOrdner + "S.Norlu"), vorher);
    Waehlen("/Norlu/PRJ/", "S");
    prj.Akt = std::make_shared<TestPrj>();
    ASSERT_TRUE(PrjLaden());
    // The reload gives the defaults saved first, not the child's name.
    EXPECT_EQ(prj.Akt->Name, "Neu");
    EXPECT_EQ(prj.Akt->GroesseX, 100000);
}
