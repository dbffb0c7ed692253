/*
 * Copies a folder tree into a backup folder file by file, where a target is replaced only by a
 * newer source and only through a complete temporary copy that is then renamed into place.
 * KopiereBaum checks both folders, refuses nested ones and makes the temporary folder TmpName
 * inside the target. It then walks the tree with KopiereOrdner, which recurses and hands each file
 * to KopiereDatei and on to Kopieren. m_Tmp holds that shared temporary folder only while
 * KopiereBaum runs. Progress goes through KopiereFortschrittAnz, which keeps the counters and
 * texts and calls Neuzeichnen; KopiereTicker spaces the byte updates. Updaten copies the newer
 * files of one ending from a single folder.
 */
#include "panels/files/DatenSicherung.h"

#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "platform/Tastatur.h"
#include "storage/Einstellungen.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <algorithm>
#include <filesystem>

// Entries of this name are never copied, so an unfinished temporary folder left in a source tree
// stays out of the backup.
const QString DatenSicherung::TmpName = QStringLiteral("~NorluKopie.tmp");

namespace {

// 250000 microseconds: byte progress is shown about four times a second.
constexpr int64_t TickerMikros = 250000;
// Bytes read per step: a 40000-byte file is read as 16384, 16384 and 7232.
constexpr qint64 Block = 16384;

// Runs the poll hook, when one is set, between entries and between blocks, so that the copy can be
// interrupted by the hook and by Esc.
void Weitergeben()
{
    if (WartenThreadsPoll)
        WartenThreadsPoll();
}

void Fehler(const QString &pfad, const QString &grund)
{
    ProtokollZeile("Kopierfehler " + QDir::toNativeSeparators(pfad) + ": " + grund);
}

// One folder lies in the other, or both are the same.
bool Verschachtelt(const QString &a, const QString &b)
{
    // Canonical paths resolve links and "." or ".." parts, so two spellings of one folder compare
    // equal.
    const QString ka = QFileInfo(a).canonicalFilePath();
    const QString kb = QFileInfo(b).canonicalFilePath();
    auto in = [](const QString &innen, const QString &aussen) {
        // The separator is added so that "/data/Norlu2" is not taken to lie inside "/data/Norlu".
        return innen == aussen || innen.startsWith(aussen.endsWith('/') ? aussen : aussen + '/');
    };
    return in(ka, kb) || in(kb, ka);
}

} // namespace

// Steps the due time by a fixed 250 ms. After a long stall several calls in a row return true
// until it catches up: due at T+0.25 s and asked at T+1 s, it moves to T+0.5 s and the next call
// is true again.
bool DatenSicherung::KopiereTicker()
{
    if (Uhr().Mikros() > KopiereTickerTime) {
        KopiereTickerTime += TickerMikros;
        return true;
    }
    return false;
}

void DatenSicherung::KopiereTickerSetzen()
{
    KopiereTickerTime = Uhr().Mikros() + TickerMikros;
}

// Returns false only when a folder is missing or the two are nested. In every other case it
// returns true and leaves the outcome in KopiereErgebnis (Fertig, AbbruchEsc or KopierFehler).
bool DatenSicherung::KopiereBaum(const QString &quelle, const QString &ziel)
{
    const QFileInfo q(quelle), z(ziel);
    if (!q.isDir() || !z.isDir())
        return false;
    // The walk would copy its own output over and over.
    if (Verschachtelt(quelle, ziel)) {
        ProtokollZeile("Datensicherung abgelehnt: " + QDir::toNativeSeparators(ziel) + " und " +
                       QDir::toNativeSeparators(quelle) + " liegen ineinander");
        return false;
    }
    // -2 resets the counters and shows the destination before the walk starts.
    KopiereFortschrittAnz(-2, QString());
    KopiereTickerSetzen();

    // Left over from a run that was cut off: only our own unfinished copies.
    m_Tmp = QDir(z.absoluteFilePath()).filePath(TmpName);
    // The folder is emptied first, so each run starts with no partial files in it.
    QDir(m_Tmp).removeRecursively();
    int32_t r;
    if (QDir().mkpath(m_Tmp)) {
        r = KopiereOrdner(q.absoluteFilePath(), z.absoluteFilePath());
    } else {
        Fehler(m_Tmp, QStringLiteral("Ordner nicht angelegt"));
        r = KopierFehler;
    }
    // Removed again whatever the outcome; clearing m_Tmp sends later single KopiereDatei calls to
    // a folder of their own.
    QDir(m_Tmp).removeRecursively();
    m_Tmp.clear();
    KopiereErgebnis = r;
    // Fertig is shown as -1 with no text, which sets "Ready"; the other codes choose their own
    // text.
    KopiereFortschrittAnz(r != Fertig ? r : -1, QString());
    return true;
}

// Walks one folder level, hidden and system entries included. Missing subfolders are made. A file
// is copied when its counterpart is missing or older. An error is remembered while the walk goes
// on, but Esc ends it at once through every level with AbbruchEsc.
int32_t DatenSicherung::KopiereOrdner(const QString &quelle, const QString &ziel)
{
    int32_t ergebnis = Fertig;
    const QDir zielDir(ziel);
    const QFileInfoList eintraege =
        QDir(quelle).entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo &e : eintraege) {
        const QString gegenstueck = zielDir.filePath(e.fileName());
        if (e.fileName() == TmpName) {
            // never copied
        } else if (e.isDir()) {
            // A link to a folder could lead the walk anywhere, even into the backup.
            if (!e.isSymLink()) {
                if (!QFileInfo(gegenstueck).isDir() && !zielDir.mkdir(e.fileName())) {
                    Fehler(gegenstueck, QStringLiteral("Ordner nicht angelegt"));
                    ergebnis = KopierFehler;
                } else {
                    const int32_t r = KopiereOrdner(e.absoluteFilePath(), gegenstueck);
                    if (r == AbbruchEsc)
                        return r;
                    if (r != Fertig)
                        ergebnis = r;
                }
            }
        } else if (e.isFile()) {
            const QFileInfo g(gegenstueck);
            // Equal times are skipped. Kopieren gives each copy the source's modification time, so
            // a file that has not changed is not copied on the next run.
            if (!g.exists() || e.lastModified() > g.lastModified()) {
                if (!KopiereDatei(e.absoluteFilePath(), ziel, e.fileName()))
                    ergebnis = KopierFehler;
            } else {
                // A file skipped here counts toward the total but not toward the copied files.
                KopiereFortschrittAnz(-1, e.absoluteFilePath());
            }
        }
        if (TasteUnten(TasteEsc))
            return AbbruchEsc;
        Weitergeben();
    }
    return ergebnis;
}

// Fails without copying when the target folder or the source file does not exist.
bool DatenSicherung::KopiereDatei(const QString &quellDatei, const QString &zielOrdner, const QString &name)
{
    if (!QFileInfo(zielOrdner).isDir() || !QFileInfo(quellDatei).isFile()) {
        Fehler(quellDatei, QStringLiteral("Quelle oder Zielordner fehlt"));
        return false;
    }
    const QString ziel = QDir(zielOrdner).filePath(name);
    // Inside a KopiereBaum walk, the walk's temporary folder is shared.
    if (!m_Tmp.isEmpty())
        return Kopieren(quellDatei, ziel, m_Tmp, true);
    // Called on its own: a temporary folder of its own beside the file.
    const QString tmp = QDir(zielOrdner).filePath(TmpName);
    const bool ok = QDir().mkpath(tmp) && Kopieren(quellDatei, ziel, tmp, true);
    QDir(tmp).removeRecursively();
    return ok;
}

// Copies in blocks into a uniquely named file in tmpOrdner, flushing after each block.
// KopiereUnterbrechen, when set, gets the byte count so far and can stop the copy. Every failure
// returns false, and the QTemporaryFile then removes its partial file, which leaves any old target
// untouched.
bool DatenSicherung::Kopieren(const QString &quelle, const QString &ziel, const QString &tmpOrdner, bool anzeigen)
{
    QFile q(quelle);
    if (!q.open(QIODevice::ReadOnly)) {
        Fehler(quelle, q.errorString());
        return false;
    }
    if (anzeigen) {
        KopiereFortschrittAnz(q.size(), quelle);
        KopiereTickerSetzen();
    }
    // The copy grows beside; the old file is replaced only once it is whole.
    QTemporaryFile t(QDir(tmpOrdner).filePath(QStringLiteral("XXXXXX.part")));
    if (!t.open()) {
        Fehler(ziel, t.errorString());
        return false;
    }
    int64_t summe = 0;
    while (true) {
        const QByteArray daten = q.read(Block);
        // An empty read is either the end or a read error; atEnd tells the two apart.
        if (daten.isEmpty()) {
            if (!q.atEnd()) {
                Fehler(quelle, q.errorString());
                return false;
            }
            break;
        }
        if (t.write(daten) != daten.size() || !t.flush() ||
            (KopiereUnterbrechen && KopiereUnterbrechen(summe + daten.size()))) {
            Fehler(ziel, t.error() != QFileDevice::NoError ? t.errorString() : QStringLiteral("Schreiben abgebrochen"));
            return false;
        }
        summe += daten.size();
        if (anzeigen && KopiereTicker())
            KopiereFortschrittAnz(summe, QString());
        Weitergeben();
    }
    // The source's modification time goes onto the copy before the rename; the newer-than checks
    // in KopiereOrdner and Updaten rely on it.
    if (!t.setFileTime(QFileInfo(quelle).lastModified(), QFileDevice::FileModificationTime)) {
        Fehler(ziel, t.errorString());
        return false;
    }
    t.close();
    std::error_code ec;
    // std::filesystem::rename replaces an existing file at ziel in one step, so the target is
    // always either the old file or the complete new one.
    std::filesystem::rename(std::filesystem::path(t.fileName().toStdWString()),
                            std::filesystem::path(ziel.toStdWString()), ec);
    if (ec) {
        Fehler(ziel, QString::fromStdString(ec.message()));
        return false;
    }
    t.setAutoRemove(false); // the name is the backup's file now
    return true;
}

// wert >= 0 with a text starts a new file of wert bytes that counts as both seen and copied, and
// without a text it sets the bytes copied. -1 with a text counts a skipped file, and without one
// marks the end. Other negative values reset the counters, and -2, AbbruchEsc or KopierFehler
// choose the text.
void DatenSicherung::KopiereFortschrittAnz(int64_t wert, const QString &text)
{
    if (wert >= 0) {
        if (!text.isEmpty()) {
            ++KopiereAnzGesamt;
            ++KopiereAnzKopiert;
            KopiereAnzBytes = wert;
            KopiereBytesKopiert = wert;
            KopiereBackText = text;
            TextBackGesamt = QString::number(KopiereAnzGesamt);
            TextBackKopiert = QString::number(KopiereAnzKopiert);
        } else {
            KopiereBytesKopiert = wert;
        }
    } else if (wert == -1) {
        if (!text.isEmpty()) {
            ++KopiereAnzGesamt;
            KopiereBackText = text;
            TextBackGesamt = QString::number(KopiereAnzGesamt);
        } else {
            KopiereAnzBytes = 0;
            KopiereBackText = SprachText("--- Fertig ---", "--- Ready ---");
        }
    } else {
        KopiereAnzBytes = 0;
        KopiereAnzGesamt = 0;
        KopiereAnzKopiert = 0;
        TextBackGesamt.clear();
        TextBackKopiert.clear();
        if (wert == -2)
            KopiereBackText = SprachText("Ziel : ", "Destination : ") + BackupPfad;
        else if (wert == AbbruchEsc)
            KopiereBackText = SprachText("Abbruch mit ESC", "Abort with ESC");
        else if (wert == KopierFehler)
            KopiereBackText = SprachText("Fehler beim kopieren", "Error while copying");
    }
    if (Neuzeichnen)
        Neuzeichnen();
}

// ziel and names are joined directly, so ziel must end with a separator. endung is compared with
// the last three letters in upper case: "NU5" matches "Teil.nu5". Only newer files are copied,
// with no progress shown. Returns true when at least one file was copied.
bool DatenSicherung::Updaten(const QString &ziel, const QString &quelle, const QString &endung)
{
    bool kopiert = false;
    const QString tmp = QFileInfo(ziel + TmpName).absoluteFilePath();
    const QFileInfoList eintraege = QDir(quelle).entryInfoList(QDir::Files | QDir::Hidden | QDir::System);
    for (const QFileInfo &e : eintraege) {
        if (e.fileName().right(3).toUpper() != endung)
            continue;
        const QString z = ziel + e.fileName();
        const QFileInfo zi(z);
        if (zi.exists() && e.lastModified() <= zi.lastModified())
            continue;
        // The old file is replaced only by a complete copy, not deleted first.
        if (QDir().mkpath(tmp) && Kopieren(e.absoluteFilePath(), z, tmp, false))
            kopiert = true;
        Weitergeben();
    }
    QDir(tmp).removeRecursively();
    return kopiert;
}

// Bar width in pixels: 3 of 4 bytes with w 100 gives 75. gesamt <= 0 gives 0, and the result is
// clamped to 0..w, or to 0 when w is negative.
int32_t KopiereBalkenBreite(int64_t kopiert, int64_t gesamt, int32_t w)
{
    if (gesamt <= 0)
        return 0;
    const double b = static_cast<double>(kopiert) / static_cast<double>(gesamt) * w;
    return static_cast<int32_t>(std::clamp(b, 0.0, static_cast<double>(std::max(w, 0))));
}
