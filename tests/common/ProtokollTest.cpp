/*
 * Tests ProtokollZeile and ProtokollSchreiben. Lines gathered in ProtokollListe are written to
 * Protokoll.txt under PfadEltern, each ended by CRLF and stored as UTF-8. Each write first appends
 * "MasStat " plus MaschStatusText and "Close" to the list, then rewrites the whole file. Closing
 * lines therefore pile up over repeated writes. A failed write returns false and keeps the list.
 */
#include "common/Protokoll.h"
#include "app/Pfade.h"
#include "machine/MaschStatus.h"
#include "support/TestDateien.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

class Protokoll : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        // The file name is appended directly, so PfadEltern must end with a slash.
        PfadEltern = dir.path() + "/";
    }
    QByteArray Datei() const
    {
        return DateiLesen(dir.path() + "/Protokoll.txt");
    }
    QTemporaryDir dir;
};

} // namespace

TEST_F(Protokoll, EveryWriteAddsTheClosingLinesAndReplacesTheFile)
{
    ProtokollZeile("A");
    ProtokollZeile("Brücke");
    MaschStatusText = "R";
    EXPECT_TRUE(ProtokollSchreiben());
    // The ü is stored as two UTF-8 bytes. The literal is split so that "c" is not read as a
    // further hex digit of \xbc.
    EXPECT_EQ(Datei(), QByteArray("A\r\nBr\xc3\xbc" "cke\r\nMasStat R\r\nClose\r\n"));
    EXPECT_TRUE(ProtokollSchreiben());
    // The second write repeats the first closing pair and adds a new one.
    EXPECT_EQ(Datei(), QByteArray("A\r\nBr\xc3\xbc" "cke\r\nMasStat R\r\nClose\r\nMasStat R\r\nClose\r\n"));
}

TEST_F(Protokoll, AnEmptyListStillWritesTheClosingLines)
{
    EXPECT_TRUE(ProtokollSchreiben());
    EXPECT_EQ(Datei(), QByteArray("MasStat \r\nClose\r\n"));
}

TEST_F(Protokoll, AFailedWriteIsReportedNotThrownAndKeepsTheLines)
{
    PfadEltern = dir.path() + "/fehlt/gar/nicht/";
    QFile::remove(dir.path() + "/fehlt");
    // A plain file named "fehlt" stands where the folder path must be created.
    QFile sperre(dir.path() + "/fehlt"); // a file where the folder should be
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    ProtokollZeile("X");
    EXPECT_FALSE(ProtokollSchreiben());
    // The closing lines are added before the write, so they stay in the list after it fails.
    EXPECT_EQ(ProtokollListe, (QStringList{"X", "MasStat ", "Close"}));
    PfadEltern.clear();
    // An empty PfadEltern is also reported as a failure.
    EXPECT_FALSE(ProtokollSchreiben());
}
