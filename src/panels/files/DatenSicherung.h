#pragma once
// The backup of the data folder tree and its progress display, without the
// panel: the file panel shows what this keeps (the strip's text and bar, the
// two counts) and repaints when asked. A backup file is replaced only by a
// complete copy, and nothing in the backup is ever deleted.

#include <QString>
#include <cstdint>
#include <functional>

class DatenSicherung
{
public:
    // How a walk ended: 0 complete, -3 stopped with Escape, -4 some file failed
    // (each named in the protocol; the walk went on).
    static constexpr int32_t Fertig = 0;
    static constexpr int32_t AbbruchEsc = -3;
    static constexpr int32_t KopierFehler = -4;
    // The folder inside the target that holds copies until they are complete.
    static const QString TmpName;

    // The display.
    QString KopiereBackText;
    int64_t KopiereAnzBytes = 0;     // size of the file being copied
    int64_t KopiereBytesKopiert = 0; // bytes of it copied so far
    int32_t KopiereAnzGesamt = 0;    // files handled, shown in TextBackGesamt
    int32_t KopiereAnzKopiert = 0;   // files copied, shown in TextBackKopiert
    QString TextBackGesamt;
    QString TextBackKopiert;
    int64_t KopiereTickerTime = 0;   // microseconds of Uhr() when the next refresh is due
    int32_t KopiereErgebnis = Fertig; // of the last KopiereBaum

    // Called after every change of the display: the panel repaints at once.
    std::function<void()> Neuzeichnen;

    // True at most once per quarter second; the setter restarts the period.
    bool KopiereTicker();
    void KopiereTickerSetzen();

    // Copies the tree below quelle into ziel: files missing there or older
    // there. False without copying when either is no folder or one lies
    // inside the other; otherwise true, KopiereErgebnis telling how it ended.
    bool KopiereBaum(const QString &quelle, const QString &ziel);
    // One folder and its sub-folders; one of the results above.
    int32_t KopiereOrdner(const QString &quelle, const QString &ziel);
    // One file into the target folder under the name, with the source's
    // modification time. False when the target folder or the source is
    // missing or the copy failed; an old file of that name then stays whole.
    bool KopiereDatei(const QString &quellDatei, const QString &zielOrdner, const QString &name);
    // value >= 0 with a path: a file of that size starts; >= 0 alone: bytes so
    // far; -1 with a path: a file already up to date; -1 alone: the end;
    // -2 reset to the target line, -3 Escape, -4 copying error.
    void KopiereFortschrittAnz(int64_t wert, const QString &text);

    // Brings the files of the source folder (not its sub-folders) whose name
    // ends in the three letters endung, any case, up to date in the target
    // folder, a plain prefix. True when a file was copied.
    bool Updaten(const QString &ziel, const QString &quelle, const QString &endung);

private:
    bool Kopieren(const QString &quelle, const QString &ziel, const QString &tmpOrdner, bool anzeigen);
    QString m_Tmp; // the temporary folder of the running KopiereBaum
};

// The filled width of the strip's bar: kopiert / gesamt of w, clamped to 0..w.
int32_t KopiereBalkenBreite(int64_t kopiert, int64_t gesamt, int32_t w);

// Called with the bytes of a file copied so far; true stops that copy as if
// the disk had failed. Null in the product.
inline std::function<bool(int64_t bytes)> KopiereUnterbrechen;
