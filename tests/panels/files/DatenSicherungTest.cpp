/*
 * Exercises DatenSicherung's tree copy into a backup folder, its progress display, its
 * quarter-second ticker and its update by file extension. The fixture makes a source and a target
 * folder inside a temporary folder, resets the language, backup path and protocol list, and counts
 * redraws through the Neuzeichnen hook. File contents and modification times set through Datei and
 * ZeitSetzen decide what a run copies: a target file newer than its source is kept, and files
 * found only in the target stay. Most tests then check KopiereErgebnis, the display texts and that
 * no TmpName file is left in the target.
 */
#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "machine/DrvTestHilfe.h"
#include "panels/files/DatenSicherung.h"
#include "platform/Tastatur.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "support/TestDateien.h"

#include <QDateTime>
#include <QDir>
#include <QTemporaryDir>

namespace {

class DatenSicherungTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Spr 0 gives the German texts most tests expect; Spr 1 switches to English, as the
        // copy-error test and the display test do.
        Einst.Spr = 0;
        // The display's -2 call shows this path after "Ziel : ", as the Anzeige test checks.
        BackupPfad = "/mnt/sicher/";
        // Emptied so the copy-error test can require exactly one protocol line.
        ProtokollListe.clear();
        quelle = tmp.filePath("Norlu-Eltern");
        ziel = tmp.filePath("Sicherung");
        QDir().mkpath(quelle);
        QDir().mkpath(ziel);
        // Each redraw is counted: a rejected call must leave this at 0, and the Anzeige test
        // expects one per display call.
        s.Neuzeichnen = [this] { ++neuGezeichnet; };
    }
    // A source file with the given bytes and modification time.
    void Datei(const QString &rel, const QByteArray &daten, const QDateTime &zeit)
    {
        // The time is set after writing, since writing the bytes would give the file the current
        // time.
        const QString pfad = QDir(quelle).filePath(rel);
        DateiSchreiben(pfad, daten);
        ZeitSetzen(pfad, zeit);
    }
    static void ZeitSetzen(const QString &pfad, const QDateTime &zeit)
    {
        QFile f(pfad);
        // setFileTime works only on an open file, hence the open before it.
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        ASSERT_TRUE(f.setFileTime(zeit, QFileDevice::FileModificationTime));
    }
    QString Q(const QString &rel) const { return QDir(quelle).filePath(rel); }
    QString Z(const QString &rel) const { return QDir(ziel).filePath(rel); }

    QTemporaryDir tmp;
    QString quelle, ziel;
    DatenSicherung s;
    int neuGezeichnet = 0;
    // Both times are taken once per fixture; gestern is older than heute, and that order is what
    // the copy decisions in the tests rest on.
    const QDateTime gestern = QDateTime::currentDateTime().addDays(-1);
    const QDateTime heute = QDateTime::currentDateTime().addSecs(-60);
};

TEST_F(DatenSicherungTest, ZweiterLaufKopiertNichts)
{
    Datei("Norlu/Dat/Einstellungen.dat", "E", gestern);
    Datei("Norlu/Font/Standard.nuf", QByteArray(40000, 'f'), gestern);
    Datei("PRJ/Teil.Norlu", "P", gestern);
    QDir().mkpath(Q("Leer"));
    DateiSchreiben(Z("NurHier.txt"), "bleibt");
    DateiSchreiben(Z("Norlu/Dat/Einstellungen.dat"), "alt, aber neuer");
    ZeitSetzen(Z("Norlu/Dat/Einstellungen.dat"), heute);

    // Einstellungen.dat is skipped because its target copy carries the later time heute, so two of
    // the three source files are written.
    ASSERT_TRUE(s.KopiereBaum(quelle, ziel));
    EXPECT_EQ(s.KopiereErgebnis, DatenSicherung::Fertig);
    EXPECT_EQ(s.KopiereBackText, "--- Fertig ---");
    // Gesamt counts the source files seen (3), and the empty folder Leer adds none; Kopiert counts
    // only those written (2).
    EXPECT_EQ(s.TextBackGesamt, "3");
    EXPECT_EQ(s.TextBackKopiert, "2");
    // The byte count of the file in work is back to 0 once the run ends.
    EXPECT_EQ(s.KopiereAnzBytes, 0);
    EXPECT_EQ(DateiLesen(Z("Norlu/Font/Standard.nuf")), QByteArray(40000, 'f'));
    // The copy takes over the source's modification time; that equality is what lets the second
    // run skip every file.
    EXPECT_EQ(QFileInfo(Z("PRJ/Teil.Norlu")).lastModified(), QFileInfo(Q("PRJ/Teil.Norlu")).lastModified());
    EXPECT_EQ(DateiLesen(Z("Norlu/Dat/Einstellungen.dat")), "alt, aber neuer"); // newer in the backup
    // Files that exist only in the target are not removed by the copy.
    EXPECT_EQ(DateiLesen(Z("NurHier.txt")), "bleibt");
    EXPECT_TRUE(QFileInfo(Z("Leer")).isDir());
    // The copy goes through a temporary file of this name in the target, which must not outlast
    // the run.
    EXPECT_FALSE(QFileInfo::exists(Z(DatenSicherung::TmpName)));
    EXPECT_GT(neuGezeichnet, 0);

    ASSERT_TRUE(s.KopiereBaum(quelle, ziel));
    EXPECT_EQ(s.TextBackGesamt, "3");
    // A run that writes nothing shows an empty count rather than "0".
    EXPECT_EQ(s.TextBackKopiert, "");
    EXPECT_EQ(s.KopiereBackText, "--- Fertig ---");

    // A changed source file goes again.
    Datei("PRJ/Teil.Norlu", "P2", heute);
    // The source now carries heute, later than the copy's gestern, so exactly this file is written
    // again.
    ASSERT_TRUE(s.KopiereBaum(quelle, ziel));
    EXPECT_EQ(s.TextBackKopiert, "1");
    EXPECT_EQ(DateiLesen(Z("PRJ/Teil.Norlu")), "P2");
}

TEST_F(DatenSicherungTest, EscapeBeendetNachDerDateiInArbeit)
{
    Datei("a.bin", QByteArray(100000, 'a'), gestern);
    Datei("b.bin", "b", gestern);
    Datei("c.bin", "c", gestern);
    QString erste;
    s.Neuzeichnen = [&] {
        // KopiereAnzBytes turns positive once a file's size is announced, and KopiereBackText then
        // holds that file's path; Esc is pressed only on this first such redraw.
        if (s.KopiereAnzBytes > 0 && erste.isEmpty()) {
            erste = s.KopiereBackText;
            TasteSetzen(TasteEsc, true);
        }
    };
    ASSERT_TRUE(s.KopiereBaum(quelle, ziel));
    EXPECT_EQ(s.KopiereErgebnis, DatenSicherung::AbbruchEsc);
    EXPECT_EQ(s.KopiereBackText, "Abbruch mit ESC");
    // A stop by Esc clears both counts.
    EXPECT_EQ(s.TextBackGesamt, "");
    EXPECT_EQ(s.TextBackKopiert, "");
    const QString name = QFileInfo(erste).fileName();
    EXPECT_EQ(DateiLesen(Z(name)), DateiLesen(Q(name))); // finished first
    // Only the file in work when Esc came reaches the target; the remaining files are not started.
    EXPECT_EQ(QDir(ziel).entryList(QDir::Files).size(), 1);
    EXPECT_FALSE(QFileInfo::exists(Z(DatenSicherung::TmpName)));
}

TEST_F(DatenSicherungTest, AbgebrochenesKopierenLaesstDieAlteDateiGanz)
{
    // The source (heute) is newer than the old copy (gestern), so the run must try to replace it;
    // at 3 × 16384 + 5 bytes it passes the 16384-byte mark the hook tests.
    Datei("gross.bin", QByteArray(3 * 16384 + 5, 'n'), heute);
    Datei("klein.txt", "k", heute);
    DateiSchreiben(Z("gross.bin"), "die alte Sicherung");
    ZeitSetzen(Z("gross.bin"), gestern);
    // The hook gets the bytes copied so far; returning true makes the copy of that file fail.
    KopiereUnterbrechen = [](int64_t bytes) { return bytes > 16384; };

    Einst.Spr = 1;
    ASSERT_TRUE(s.KopiereBaum(quelle, ziel));
    EXPECT_EQ(s.KopiereErgebnis, DatenSicherung::KopierFehler);
    EXPECT_EQ(s.KopiereBackText, "Error while copying");
    EXPECT_EQ(DateiLesen(Z("gross.bin")), "die alte Sicherung");
    // The failed file keeps its old time as well, so the mended run below still finds it older
    // than the source.
    EXPECT_EQ(QFileInfo(Z("gross.bin")).lastModified(), gestern);
    EXPECT_EQ(DateiLesen(Z("klein.txt")), "k"); // the walk went on
    EXPECT_FALSE(QFileInfo::exists(Z(DatenSicherung::TmpName)));
    // The failure writes one protocol line naming the file.
    ASSERT_EQ(ProtokollListe.size(), 1);
    EXPECT_TRUE(ProtokollListe[0].startsWith("Kopierfehler ")) << ProtokollListe[0].toStdString();
    EXPECT_TRUE(ProtokollListe[0].contains("gross.bin"));

    // Mended, the next run replaces it.
    KopiereUnterbrechen = nullptr;
    ASSERT_TRUE(s.KopiereBaum(quelle, ziel));
    EXPECT_EQ(DateiLesen(Z("gross.bin")), QByteArray(3 * 16384 + 5, 'n'));
}

TEST_F(DatenSicherungTest, OrdnerIneinanderOderFehlendWirdAbgelehnt)
{
    Datei("a.txt", "a", gestern);
    QDir().mkpath(Q("Sicherung"));
    // Preset so the test can see that a rejected pair never touches the display.
    s.KopiereBackText = "unverändert";
    // Refused pairs: target inside the source, source inside the target, the same folder twice, a
    // missing target, a missing source, and a target that is a file.
    const QString faelle[][2] = {
        {quelle, Q("Sicherung")}, {Q("Sicherung"), quelle}, {quelle, quelle},
        {quelle, tmp.filePath("fehlt")}, {tmp.filePath("fehlt"), ziel}, {quelle, Q("a.txt")},
    };
    for (const auto &f : faelle) {
        SCOPED_TRACE(f[1].toStdString());
        EXPECT_FALSE(s.KopiereBaum(f[0], f[1]));
    }
    EXPECT_EQ(s.KopiereBackText, "unverändert");
    EXPECT_EQ(neuGezeichnet, 0);
    // Had the first pair been accepted, the source would have been copied into its own subfolder.
    EXPECT_TRUE(QDir(Q("Sicherung")).isEmpty());
}

TEST_F(DatenSicherungTest, KeinemOrdnerLinkFolgen)
{
    Datei("a.txt", "a", gestern);
    Datei("weit/weg.txt", "w", gestern);
    // QFile::link makes a symbolic link to the folder weit; the real folder is copied, while the
    // link is neither copied nor followed.
    ASSERT_TRUE(QFile::link(Q("weit"), Q("Link")));
    ASSERT_TRUE(s.KopiereBaum(quelle, ziel));
    EXPECT_TRUE(QFileInfo::exists(Z("weit/weg.txt")));
    EXPECT_FALSE(QFileInfo::exists(Z("Link")));
    EXPECT_EQ(s.KopiereErgebnis, DatenSicherung::Fertig);
}

TEST_F(DatenSicherungTest, Anzeige)
{
    struct Fall
    {
        int64_t wert;
        QString text;
        QString backText, gesamt, kopiert;
        int64_t bytes, kopiertBytes;
    };
    // Each row acts on the state the row before left.
    const Fall faelle[] = {
        {-2, "", "Ziel : /mnt/sicher/", "", "", 0, 0},
        {-1, "/a/alt.txt", "/a/alt.txt", "1", "", 0, 0},
        {5000000000, "/a/gross.bin", "/a/gross.bin", "2", "1", 5000000000, 5000000000},
        {1234, "", "/a/gross.bin", "2", "1", 5000000000, 1234},
        {-1, "", "--- Fertig ---", "2", "1", 0, 1234},
        {-7, "", "--- Fertig ---", "", "", 0, 1234}, // reset only
        {-4, "", "Fehler beim kopieren", "", "", 0, 1234},
        {-3, "", "Abbruch mit ESC", "", "", 0, 1234},
    };
    // KopiereFortschrittAnz reads its value as a code: -2 shows the target and clears the counts,
    // -1 with a path counts a file seen, a positive value with a path announces a file of that
    // size and counts it written, a positive value without a path sets the bytes copied, -1
    // without a path ends the run and zeroes the size, -7 clears the counts only, and -4 and -3
    // show the error and Esc texts. The 5000000000 row needs 64-bit counts.
    for (const auto &f : faelle) {
        SCOPED_TRACE(f.wert);
        s.KopiereFortschrittAnz(f.wert, f.text);
        EXPECT_EQ(s.KopiereBackText, f.backText);
        EXPECT_EQ(s.TextBackGesamt, f.gesamt);
        EXPECT_EQ(s.TextBackKopiert, f.kopiert);
        EXPECT_EQ(s.KopiereAnzBytes, f.bytes);
        EXPECT_EQ(s.KopiereBytesKopiert, f.kopiertBytes);
    }
    // One redraw per display call: eight rows, eight redraws.
    EXPECT_EQ(neuGezeichnet, 8);
    Einst.Spr = 1;
    BackupPfad.clear();
    // For -2 the text argument is not shown; with an empty BackupPfad only the English label
    // remains.
    s.KopiereFortschrittAnz(-2, "x");
    EXPECT_EQ(s.KopiereBackText, "Destination : ");

    // KopiereBalkenBreite(done, total, width) scales done/total to the width and truncates: 50 of
    // 100 on 283 is 141.5, shown as 141. A zero total gives 0, and done outside 0..total is
    // clamped to 0 or the full width.
    EXPECT_EQ(KopiereBalkenBreite(0, 0, 283), 0);
    EXPECT_EQ(KopiereBalkenBreite(50, 100, 283), 141);
    EXPECT_EQ(KopiereBalkenBreite(2500000000, 5000000000, 283), 141);
    EXPECT_EQ(KopiereBalkenBreite(300, 100, 283), 283);
    EXPECT_EQ(KopiereBalkenBreite(-5, 100, 283), 0);
}

TEST_F(DatenSicherungTest, TickerViermalJeSekunde)
{
    // A simulated clock replaces the real one; its units are microseconds, 250000 being a quarter
    // second.
    SimUhr uhr;
    WartenUhr *alt = UhrSetzen(&uhr);
    const int64_t t = uhr.Zeit;
    // The ticker's due time becomes now plus 250000. KopiereTicker is true only once the clock is
    // strictly past the due time, and each true moves the due time on by one period: true at
    // 250001 sets it to 500000, so 250002 and 500000 give false and 500001 gives true.
    s.KopiereTickerSetzen();
    struct Schritt
    {
        int64_t nach;
        bool erwartet;
    };
    const Schritt schritte[] = {{0, false},      {249999, false}, {250000, false}, {250001, true},
                                {250002, false}, {500000, false}, {500001, true}};
    for (const auto &x : schritte) {
        uhr.Zeit = t + x.nach;
        EXPECT_EQ(s.KopiereTicker(), x.erwartet) << x.nach;
    }
    // No get until t + 1250 ms: one true per period until the due time passes the clock.
    uhr.Zeit = t;
    s.KopiereTickerSetzen();
    // From due time t + 250000 the calls give true at the due times 250000, 500000, 750000 and
    // 1000000, then false when the due time reaches 1250000, which is not past the clock.
    uhr.Zeit = t + 1250000;
    for (bool erwartet : {true, true, true, true, false})
        EXPECT_EQ(s.KopiereTicker(), erwartet);
    // The old clock goes back so later tests run on it.
    UhrSetzen(alt);
}

TEST_F(DatenSicherungTest, UpdatenNachEndung)
{
    Datei("a.dat", "A", heute);
    Datei("b.Dat", "B", heute);
    Datei("c.DAT", "C", gestern);
    Datei("d.DATA", "D", heute);
    Datei("sub/e.dat", "E", heute);
    DateiSchreiben(Z("c.DAT"), "neuer");
    ZeitSetzen(Z("c.DAT"), heute);
    DateiSchreiben(Z("b.Dat"), "älter");
    ZeitSetzen(Z("b.Dat"), gestern);

    // Updaten(target with slash, source, extension) copies only files in the source folder itself
    // whose extension matches regardless of case and whose source is newer: a.dat and b.Dat are
    // written, c.DAT keeps its newer target, d.DATA does not match and sub is not entered.
    EXPECT_TRUE(s.Updaten(ziel + "/", quelle, "DAT"));
    EXPECT_EQ(DateiLesen(Z("a.dat")), "A");
    EXPECT_EQ(DateiLesen(Z("b.Dat")), "B");
    EXPECT_EQ(DateiLesen(Z("c.DAT")), "neuer");
    EXPECT_FALSE(QFileInfo::exists(Z("d.DATA")));
    EXPECT_FALSE(QFileInfo::exists(Z("sub")));
    EXPECT_FALSE(QFileInfo::exists(Z(DatenSicherung::TmpName)));
    // Updaten does not call the redraw hook.
    EXPECT_EQ(neuGezeichnet, 0);
    // With every matching target now current, the repeat returns false.
    EXPECT_FALSE(s.Updaten(ziel + "/", quelle, "DAT"));
}

} // namespace
