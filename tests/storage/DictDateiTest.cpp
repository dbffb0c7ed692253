/*
 * Tests the dictionary file format and the path helpers. DictSchreiben writes each key:value pair
 * as a CRLF line in insertion order, creates missing folders, and leaves the previous file in
 * place when a write is cut short. DatenDateiLesen checks the first line against the expected kind
 * and only then fills the dictionary from the remaining lines, splitting each at its first colon.
 * SpeicherFehlerMelden reports a failed save through the dialog layer. PfadOhneLaufwerk and
 * PfadMitLaufwerk strip and restore what stands before the product folder, using the globals
 * Laufwerk and PfadProg.
 */
#include "storage/DictDatei.h"

#include "app/Pfade.h"
#include "common/Dict.h"
#include "support/ScriptDialoge.h"
#include "support/TestDateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// A header, a value holding colons and backslashes, a negative integer, an empty value, a
// non-ASCII key and the end marker: the cases a round trip must keep.
Dict Beispiel()
{
    Dict d;
    d.Set("Norlu_Einstellungen", "---");
    d.Set("D_IPf", "C:\\Norlu\\Import\\");
    d.Set("LMN", int32_t{-12});
    d.Set("Leer", "");
    d.Set("Geändert", "16.12.2026 10:05:00");
    d.Set("END----", "---");
    return d;
}

// Restores the folder globals a test changes.
struct PfadeMerken
{
    // The globals are copied at construction; the destructor puts them back even when a failed
    // assertion ends the test early.
    QString prog = PfadProg, lw = Laufwerk;
    ~PfadeMerken()
    {
        PfadProg = prog;
        Laufwerk = lw;
    }
};

} // namespace

TEST(DictDatei, WritesCrLfLinesInOrderAndReadsBackWithoutTheHeader)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("Einstellungen.dat");
    const Dict d = Beispiel();
    ASSERT_TRUE(DictSchreiben(d, pfad));
    // The integer is written as the text -12, and the key with ä is written as UTF-8.
    EXPECT_EQ(DateiLesen(pfad), QByteArray("Norlu_Einstellungen:---\r\n"
                                      "D_IPf:C:\\Norlu\\Import\\\r\n"
                                      "LMN:-12\r\n"
                                      "Leer:\r\n"
                                      "Ge\xc3\xa4ndert:16.12.2026 10:05:00\r\n"
                                      "END----:---\r\n"));

    // The extra key is absent after the read, so a successful read replaces the dictionary's
    // contents; the header line is dropped and the END line kept.
    Dict gelesen;
    gelesen.Set("alt", "weg");
    ASSERT_EQ(DatenDateiLesen(pfad, "Einstellungen", gelesen), DateiStatus::Gelesen);
    Dict erwartet = d;
    erwartet.Remove("Norlu_Einstellungen");
    EXPECT_EQ(gelesen, erwartet);
    EXPECT_EQ(gelesen.Value("D_IPf"), "C:\\Norlu\\Import\\"); // only the first colon separates
}

TEST(DictDatei, EveryLineEndIsAccepted)
{
    struct Fall
    {
        const char *name;
        QByteArray daten;
    } faelle[] = {
        {"CR LF", "Norlu_WKZ:---\r\nA:1\r\nB:x:y\r\nEND----:---\r\n"},
        {"LF", "Norlu_WKZ:---\nA:1\nB:x:y\nEND----:---\n"},
        {"CR", "Norlu_WKZ:---\rA:1\rB:x:y\rEND----:---\r"},
        {"mixed, no final end", "Norlu_WKZ:---\rA:1\r\nB:x:y\nEND----:---"},
    };
    // Each of the four line-end styles must give the same three entries, including a file that
    // mixes CR, CRLF and LF and has no final line end.
    QTemporaryDir dir;
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        const QString pfad = dir.filePath("w.dat");
        DateiSchreiben(pfad, f.daten);
        Dict d;
        ASSERT_EQ(DatenDateiLesen(pfad, "WKZ", d), DateiStatus::Gelesen);
        // The END----:--- line is read as an ordinary entry.
        EXPECT_EQ(d.Keys(), (QStringList{"A", "B", "END----"}));
        EXPECT_EQ(d.Value("B"), "x:y");
    }
}

TEST(DictDatei, OddLinesBecomeEntriesAndALaterKeyWins)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("w.dat");
    // Four entries result: the blank line gives the empty key, the line without a colon gives a
    // key with an empty value, and the later "a:2" replaces "A:1", since keys match regardless of
    // case.
    DateiSchreiben(pfad, "Norlu_WKZ:---\r\nA:1\r\n\r\nohne Doppelpunkt\r\n a : b \r\na:2\r\n");
    Dict d;
    ASSERT_EQ(DatenDateiLesen(pfad, "WKZ", d), DateiStatus::Gelesen);
    ASSERT_EQ(d.Count(), 4);
    EXPECT_EQ(d.Value("A"), "2");
    EXPECT_TRUE(d.HasKey(""));
    // The default "x" is not returned, so the key exists with an empty value.
    EXPECT_EQ(d.Value("ohne Doppelpunkt", "x"), "");
    EXPECT_EQ(d.Value(" a "), " b "); // nothing is trimmed
}

TEST(DictDatei, TheFirstLineDecidesTheKind)
{
    struct Fall
    {
        QByteArray kopf;
        const char *art;
        DateiStatus status;
    } faelle[] = {
        {"Norlu_Einstellungen:---", "Einstellungen", DateiStatus::Gelesen},
        {"norlu_einstellungen:---", "Einstellungen", DateiStatus::Fremd},
        {"Alt_Einstellungen:---", "Einstellungen", DateiStatus::Gelesen},
        {"Norlu_Einstellungen---", "Einstellungen", DateiStatus::Fremd},
        {"Norlu_WKZKOR:---", "WKZ", DateiStatus::Fremd},
        {"Norlu_WKZ:---", "WKZKOR", DateiStatus::Fremd},
        {"Norlu_WKZ:---", "WKZ", DateiStatus::Gelesen},
        {"", "Projekt", DateiStatus::Fremd},
    };
    // The header must match exactly after its prefix: Norlu_ and Alt_ are accepted, the lowercase
    // form and a header without a colon are foreign, WKZ and WKZKOR reject each other, and an
    // empty file is foreign.
    QTemporaryDir dir;
    const QString pfad = dir.filePath("k.dat");
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.kopf.constData());
        DateiSchreiben(pfad, f.kopf.isEmpty() ? QByteArray() : f.kopf + "\r\nX:1\r\n");
        Dict d;
        d.Set("bleibt", "1");
        EXPECT_EQ(DatenDateiLesen(pfad, f.art, d), f.status);
        // Only a successful read replaces the contents; on any other status the preset key
        // survives.
        EXPECT_EQ(d.HasKey("bleibt"), f.status != DateiStatus::Gelesen);
    }
    Dict d;
    // A missing file gives Fehlt, while a folder in place of the file gives Fehler and fills the
    // reason.
    EXPECT_EQ(DatenDateiLesen(dir.filePath("fehlt.dat"), "WKZ", d), DateiStatus::Fehlt);
    QString fehler;
    EXPECT_EQ(DatenDateiLesen(dir.path(), "WKZ", d, &fehler), DateiStatus::Fehler);
    EXPECT_FALSE(fehler.isEmpty());
}

TEST(DictDatei, ALineBreakInsideAValueCannotAddAKey)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("p.Norlu");
    Dict d;
    d.Set("Norlu_Projekt", "---");
    // Each line break inside a value is written as one ~, with CRLF counting as a single break, so
    // the embedded LMN:4 cannot come back as a key; the read gives two entries, Txt and END----.
    d.Set("Txt", "Zeile1\r\nLMN:4\nb\rc");
    d.Set("END----", "---");
    ASSERT_TRUE(DictSchreiben(d, pfad));
    EXPECT_EQ(DateiLesen(pfad), QByteArray("Norlu_Projekt:---\r\nTxt:Zeile1~LMN:4~b~c\r\nEND----:---\r\n"));
    Dict g;
    ASSERT_EQ(DatenDateiLesen(pfad, "Projekt", g), DateiStatus::Gelesen);
    EXPECT_EQ(g.Count(), 2);
    EXPECT_FALSE(g.HasKey("LMN"));
}

TEST(DictDatei, AnInterruptedWriteLeavesThePreviousFileWhole)
{
    QTemporaryDir dir;
    const QString pfad = dir.filePath("Maschine_1.dat");
    const Dict alt = Beispiel();
    ASSERT_TRUE(DictSchreiben(alt, pfad));
    const QByteArray vorher = DateiLesen(pfad);

    Dict neu;
    neu.Set("Norlu_Einstellungen", "---");
    for (int i = 0; i < 100; ++i)
        neu.Set(QString("K%1").arg(i), int32_t{i});
    neu.Set("END----", "---");
    // The hook is asked with the count of lines written so far, and returning true at 50 aborts
    // the write. The old file must remain byte for byte, with no other file left beside it.
    DictSchreibenUnterbrechen = [](int zeilen) { return zeilen == 50; };
    QString fehler;
    const bool ok = DictSchreiben(neu, pfad, &fehler);
    DictSchreibenUnterbrechen = nullptr;
    EXPECT_FALSE(ok);
    EXPECT_FALSE(fehler.isEmpty());
    EXPECT_EQ(DateiLesen(pfad), vorher);
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Maschine_1.dat"});
}

TEST(DictDatei, AnUnwritableFolderFailsWithAReason)
{
    QTemporaryDir dir;
    // A regular file where the folder should be: no one, not even root, can write below it.
    DateiSchreiben(dir.filePath("Dat"), "kein Ordner");
    QString fehler;
    EXPECT_FALSE(DictSchreiben(Beispiel(), dir.filePath("Dat/Einstellungen.dat"), &fehler));
    EXPECT_FALSE(fehler.isEmpty());
    // The blocking file itself is left unchanged.
    EXPECT_EQ(DateiLesen(dir.filePath("Dat")), QByteArray("kein Ordner"));
}

TEST(DictDatei, AMissingFolderIsCreated)
{
    QTemporaryDir dir;
    // Two levels of missing folders are created before the file.
    ASSERT_TRUE(DictSchreiben(Beispiel(), dir.filePath("Norlu/Dat/Version.dat")));
    EXPECT_TRUE(QFile::exists(dir.filePath("Norlu/Dat/Version.dat")));
}

TEST(DictDatei, SaveErrorsAreShownAndLogged)
{
    auto *s = ScriptDialoge::Aktiv();
    ASSERT_NE(s, nullptr);
    // Leeren drops earlier messages, so the count checks only this call.
    s->Leeren();
    SpeicherFehlerMelden("/x/Einstellungen.dat", "Disk full");
    ASSERT_EQ(s->Meldungen.size(), 1);
    EXPECT_TRUE(s->Meldungen[0].Text.contains("Einstellungen.dat"));
    EXPECT_TRUE(s->Meldungen[0].Text.contains("Disk full"));
}

TEST(PfadLaufwerk, StoredPathsLoseWhatStandsBeforeTheProductFolder)
{
    struct Fall
    {
        const char *ein, *aus;
    } faelle[] = {
        {"D:\\Norlu\\PRJ\\Kunde\\", "\\Norlu\\PRJ\\Kunde\\"},
        {"E:\\Daten\\Norlu\\PRJ\\", "\\Norlu\\PRJ\\"},
        {"e:\\daten\\NORLU\\prj\\", "\\NORLU\\prj\\"},
        {"C:\\Daten\\PRJ\\", "C:\\Daten\\PRJ\\"},
        {"\\Norlu\\PRJ\\", "\\Norlu\\PRJ\\"},
        {"/home/anna/Norlu/PRJ/", "/Norlu/PRJ/"},
        {"/home/anna/NorluX/PRJ/", "/home/anna/NorluX/PRJ/"},
        {"", ""},
    };
    // The Norlu folder is found regardless of case, but only as a whole folder name, so NorluX is
    // left alone. A path without it, an already stripped path and the empty path come back
    // unchanged, with either separator.
    for (const auto &f : faelle)
        EXPECT_EQ(PfadOhneLaufwerk(f.ein), QString(f.aus)) << f.ein;
}

TEST(PfadLaufwerk, TheDriveIsPutBackOnlyBeforeTheMarker)
{
    PfadeMerken m;
    Laufwerk = "D:";
    PfadProg = "D:\\Norlu\\Prog\\";
    // With Laufwerk D:, only a path that starts at the marker gets the drive; paths with their own
    // drive, or without the marker, are kept.
    EXPECT_EQ(PfadMitLaufwerk("\\norlu\\prj\\"), "D:\\norlu\\prj\\");
    EXPECT_EQ(PfadMitLaufwerk("C:\\Norlu\\PRJ\\"), "C:\\Norlu\\PRJ\\");
    EXPECT_EQ(PfadMitLaufwerk("E:\\Daten\\"), "E:\\Daten\\");

    // Without drives the program folder's part in front of the marker stands in,
    // and a stored Windows path gets our separators.
    Laufwerk.clear();
    // Without drives, the part of PfadProg before the marker, here /opt/werkstatt, is put in front
    // and backslashes become slashes; /srv/Norlu/PRJ/ already has something before the marker and
    // is kept, and stripping then restoring gives back the path.
    PfadProg = "/opt/werkstatt/Norlu/Prog/";
    EXPECT_EQ(PfadMitLaufwerk("\\Norlu\\PRJ\\Kunde\\"), "/opt/werkstatt/Norlu/PRJ/Kunde/");
    EXPECT_EQ(PfadMitLaufwerk("/Norlu/PRJ/"), "/opt/werkstatt/Norlu/PRJ/");
    EXPECT_EQ(PfadMitLaufwerk("/srv/Norlu/PRJ/"), "/srv/Norlu/PRJ/");
    EXPECT_EQ(PfadMitLaufwerk(PfadOhneLaufwerk("/opt/werkstatt/Norlu/PRJ/a/")), "/opt/werkstatt/Norlu/PRJ/a/");
}

TEST(PfadLaufwerk, DateiVorhandenCompletesThePath)
{
    PfadeMerken m;
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Norlu/PRJ"));
    DateiSchreiben(dir.filePath("Norlu/PRJ/Schild.Norlu"), "x");
    Laufwerk.clear();
    PfadProg = dir.path() + "/Norlu/";
    // Both separator styles are completed to the same file under PfadProg; a folder counts as
    // present, while a missing file and the empty path do not.
    EXPECT_TRUE(DateiVorhanden("/Norlu/PRJ/Schild.Norlu"));
    EXPECT_TRUE(DateiVorhanden("\\Norlu\\PRJ\\Schild.Norlu"));
    EXPECT_TRUE(DateiVorhanden("\\Norlu\\PRJ\\")); // folders count
    EXPECT_FALSE(DateiVorhanden("/Norlu/PRJ/Tafel.Norlu"));
    EXPECT_FALSE(DateiVorhanden(""));
}
