/*
 * Tests VersionPruefen against Version.dat in the program folder. The file is left untouched when
 * it already records the running number and is written afresh otherwise. Each test points PfadProg
 * at a temporary folder and restores it at the end.
 */
#include "storage/VersionDatei.h"

#include "app/Pfade.h"
#include "support/ScriptDialoge.h"
#include "support/TestDateien.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// Exact bytes expected after a rewrite by VersionPruefen(5, 1, 19).
const QByteArray Aktuell = "Norlu_Version:---\r\nVersionNr:50119\r\nEND----:---\r\n";

} // namespace

TEST(VersionDatei, AnythingButTheRunningNumberIsReplaced)
{
    struct Fall
    {
        const char *name;
        QByteArray vorher; // empty: no file
    } faelle[] = {
        {"missing", ""},
        {"older", "Norlu_Version:---\r\nVersionNr:50118\r\nEND----:---\r\n"},
        {"newer", "Norlu_Version:---\r\nVersionNr:60000\r\nEND----:---\r\n"},
        {"no number", "Norlu_Version:---\r\nEND----:---\r\n"},
        {"foreign", "Norlu_WKZ:---\r\nVersionNr:50119\r\n"},
    };
    const QString alt = PfadProg;
    QTemporaryDir dir;
    PfadProg = dir.path() + "/";
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.name);
        // Removed each pass, so the missing case really has no file.
        QFile::remove(PfadProg + "Version.dat");
        if (!f.vorher.isEmpty())
            DateiSchreiben(PfadProg + "Version.dat", f.vorher);
        VersionPruefen(5, 1, 19);
        EXPECT_EQ(DateiLesen(PfadProg + "Version.dat"), Aktuell);
    }
    PfadProg = alt;
}

TEST(VersionDatei, TheRunningNumberLeavesTheFileUntouched)
{
    const QString alt = PfadProg;
    QTemporaryDir dir;
    PfadProg = dir.path() + "/";
    // LF endings and an extra key show that a matching file is not rewritten to the standard
    // bytes.
    const QByteArray mitExtra = "Norlu_Version:---\nVersionNr:50119\nExtra:1\nEND----:---\n";
    DateiSchreiben(PfadProg + "Version.dat", mitExtra);
    VersionPruefen(5, 1, 19);
    EXPECT_EQ(DateiLesen(PfadProg + "Version.dat"), mitExtra);
    PfadProg = alt;
}

TEST(VersionDatei, AnUnwritableProgramFolderIsNoError)
{
    const QString alt = PfadProg;
    QTemporaryDir dir;
    // A file named Norlu blocks the program folder, so the write fails, yet no message is expected
    // and the file is kept.
    DateiSchreiben(dir.filePath("Norlu"), "kein Ordner");
    PfadProg = dir.path() + "/Norlu/";
    ScriptDialoge::Aktiv()->Leeren();
    VersionPruefen(5, 1, 19);
    EXPECT_TRUE(ScriptDialoge::Aktiv()->Meldungen.isEmpty());
    EXPECT_EQ(DateiLesen(dir.filePath("Norlu")), QByteArray("kein Ordner"));
    PfadProg = alt;
}
