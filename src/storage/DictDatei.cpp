/*
 * Reads and writes the key:value data files. DatenLeser takes a whole file into memory and hands
 * it out line by line, and DictLesen turns the lines into a Dict. DatenDateiLesen checks the path
 * and the header first, and DatenDateiLaden turns its outcomes into a choice between the file and
 * defaults. DictSchreiben writes, framed by DatenDateiSpeichern with the header and end entries
 * that KopfPasst accepts; the path helpers strip and restore what stands before the product folder
 * marker.
 */
#include "storage/DictDatei.h"

#include "app/Pfade.h"
#include "common/Dict.h"
#include "common/Meldung.h"
#include "common/Protokoll.h"
#include "common/Sprache.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <algorithm>

namespace {

// Stored paths may carry either separator, so both spellings of the marker are searched.
const QString MarkerWin = QStringLiteral("\\Norlu\\");
const QString MarkerNativ = QStringLiteral("/Norlu/");

// CR LF is replaced before the lone characters, so it becomes one "~": "a\r\nb" gives "a~b", not
// "a~~b".
QString OhneZeilenumbruch(QString s)
{
    if (s.contains(u'\r') || s.contains(u'\n')) {
        s.replace(QStringLiteral("\r\n"), QStringLiteral("~"));
        s.replace(u'\r', u'~');
        s.replace(u'\n', u'~');
    }
    return s;
}

// Position of the first marker with either separator, -1 when none.
qsizetype MarkerPos(const QString &pfad)
{
    const qsizetype a = pfad.indexOf(MarkerWin, 0, Qt::CaseInsensitive);
    const qsizetype b = pfad.indexOf(MarkerNativ, 0, Qt::CaseInsensitive);
    if (a < 0)
        return b;
    if (b < 0)
        return a;
    return std::min(a, b);
}

} // namespace

bool DatenLeser::Oeffnen(const QString &pfad)
{
    // Closing first means a failed open leaves the reader closed, with no text of an earlier file.
    Schliessen();
    m_Fehler.clear();
    QFile f(pfad);
    if (!f.open(QIODevice::ReadOnly)) {
        m_Fehler = f.errorString();
        return false;
    }
    // Only regular files come here, so their size is known before reading.
    if (f.size() > MaxDateiGroesse) {
        m_Fehler = SprachText("Datei zu groß", "File too large");
        return false;
    }
    const QByteArray daten = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        m_Fehler = f.errorString();
        return false;
    }
    m_Text = QString::fromUtf8(daten);
    m_Pos = 0;
    m_Offen = true;
    return true;
}

// Example: "a\r\nb\n" gives "a", then "b", then false; a final line break adds no empty line, but
// "a\n\n" gives "a" and an empty line.
bool DatenLeser::ZeileLesen(QString &zeile)
{
    if (!m_Offen || m_Pos >= m_Text.size())
        return false;
    qsizetype i = m_Pos;
    const qsizetype n = m_Text.size();
    while (i < n && m_Text[i] != u'\r' && m_Text[i] != u'\n')
        ++i;
    zeile = m_Text.mid(m_Pos, i - m_Pos);
    if (i < n && m_Text[i] == u'\r') {
        ++i;
        if (i < n && m_Text[i] == u'\n')
            ++i;
    } else if (i < n) {
        ++i; // LF
    }
    m_Pos = i;
    return true;
}

void DatenLeser::Schliessen()
{
    m_Text.clear();
    m_Pos = 0;
    m_Offen = false;
}

// Splits at the first colon only: "k:a:b" gives key "k" and value "a:b"; a line without a colon,
// an empty one too, becomes a key with an empty value. "END----" arrives as an ordinary entry.
void DictLesen(Dict &dict, DatenLeser &datei)
{
    dict.Clear();
    QString zeile;
    while (datei.ZeileLesen(zeile)) {
        const qsizetype p = zeile.indexOf(u':');
        if (p < 0)
            dict.Set(zeile, QString());
        else
            dict.Set(zeile.left(p), zeile.mid(p + 1));
    }
    datei.Schliessen();
}

bool DictSchreiben(const Dict &dict, const QString &pfad, QString *fehler)
{
    auto melde = [&](const QString &grund) {
        if (fehler)
            *fehler = grund;
        return false;
    };
    const QFileInfo info(pfad);
    if (!QDir().mkpath(info.absolutePath()))
        return melde(SprachText("Ordner kann nicht angelegt werden", "Cannot create the folder"));
    QSaveFile f(pfad);
    if (!f.open(QIODevice::WriteOnly))
        return melde(f.errorString());
    int zeilen = 0;
    for (const auto &e : dict.Eintraege()) {
        QByteArray z = OhneZeilenumbruch(e.Key).toUtf8();
        z += ':';
        z += OhneZeilenumbruch(e.Value).toUtf8();
        z += "\r\n";
        if (f.write(z) != z.size())
            return melde(f.errorString()); // the save file discards itself
        ++zeilen;
        // The hook sees the running count; cancelWriting discards the partial file, so the
        // previous one stays.
        if (DictSchreibenUnterbrechen && DictSchreibenUnterbrechen(zeilen)) {
            f.cancelWriting();
            return melde(SprachText("Schreiben abgebrochen", "Write interrupted"));
        }
    }
    if (!f.commit())
        return melde(f.errorString());
    return true;
}

// Example: kind "Einstellungen" matches "Norlu_Einstellungen:---"; the colon keeps kind "Einst"
// from matching that header.
bool KopfPasst(const QString &ersteZeile, const QString &art)
{
    return ersteZeile.contains(u'_' + art + u':', Qt::CaseSensitive);
}

// Only the Gelesen path touches the dictionary. An empty file has no first line and so counts as
// Fremd; a folder at the path is Fehler.
DateiStatus DatenDateiLesen(const QString &pfad, const QString &art, Dict &dict, QString *fehler)
{
    const QFileInfo info(pfad);
    if (!info.exists())
        return DateiStatus::Fehlt;
    if (!info.isFile()) {
        if (fehler)
            *fehler = SprachText("Keine Datei", "Not a file");
        return DateiStatus::Fehler;
    }
    DatenLeser datei;
    if (!datei.Oeffnen(pfad)) {
        if (fehler)
            *fehler = datei.Fehler();
        return DateiStatus::Fehler;
    }
    QString kopf;
    if (!datei.ZeileLesen(kopf) || !KopfPasst(kopf, art)) {
        datei.Schliessen();
        return DateiStatus::Fremd;
    }
    DictLesen(dict, datei);
    return DateiStatus::Gelesen;
}

void SpeicherFehlerMelden(const QString &pfad, const QString &fehler)
{
    ProtokollZeile("Speicherfehler " + pfad + " " + fehler);
    MeldungAnzeigen(SprachText("Die Datei konnte nicht gespeichert werden:",
                               "The file could not be saved:")
                        + "\n" + QDir::toNativeSeparators(pfad) + "\n" + fehler);
}

void LeseFehlerMelden(const QString &pfad, const QString &fehler)
{
    ProtokollZeile("Lesefehler " + pfad + " " + fehler);
    MeldungAnzeigen(SprachText("Die Datei konnte nicht gelesen werden:",
                               "The file could not be read:")
                        + "\n" + QDir::toNativeSeparators(pfad) + "\n" + fehler);
}

bool FremdeDateiSichern(const QString &pfad)
{
    const QString bak = pfad + ".bak";
    // QFile::copy does not replace an existing file, so an older .bak is removed first; if that
    // fails the foreign file is not kept.
    if (QFileInfo::exists(bak) && !QFile::remove(bak)) {
        ProtokollZeile("Fremde Datei " + pfad + " nicht gesichert: " + bak + " nicht ersetzbar");
        return false;
    }
    if (!QFile::copy(pfad, bak)) {
        ProtokollZeile("Fremde Datei " + pfad + " nicht gesichert");
        return false;
    }
    ProtokollZeile("Fremde Datei " + pfad + " gesichert als " + bak);
    return true;
}

QString PfadOhneLaufwerk(const QString &pfad)
{
    const qsizetype p = MarkerPos(pfad);
    // A path that already begins with the marker, or has none, comes back unchanged. Example:
    // "C:\Norlu\Daten\x.dat" gives "\Norlu\Daten\x.dat".
    if (p > 0)
        return pfad.mid(p);
    return pfad;
}

QString PfadMitLaufwerk(const QString &pfad)
{
    if (MarkerPos(pfad) != 0)
        return pfad;
    if (!Laufwerk.isEmpty())
        return Laufwerk + pfad;
    // No drives here: what stands in front of the product folder in the
    // program's own path takes the drive's place, and stored Windows
    // separators become ours.
    const qsizetype p = MarkerPos(PfadProg);
    // Example: a program in "/opt/Norlu/bin/" gives "/opt", so "\Norlu\Daten\x.dat" becomes
    // "/opt/Norlu/Daten/x.dat".
    const QString vorn = p > 0 ? PfadProg.left(p) : QString();
    QString rest = pfad;
    rest.replace(u'\\', u'/');
    return vorn + rest;
}

bool DateiVorhanden(const QString &pfad)
{
    const QString p = PfadMitLaufwerk(pfad);
    return !p.isEmpty() && QFileInfo::exists(p);
}

bool DatenDateiSpeichern(Dict &dict, const QString &art, const std::function<void(Dict &)> &inhalt,
                         const QString &pfad)
{
    dict.Clear();
    // Written as "Norlu_" + kind + ":---", which KopfPasst accepts for the same kind on reading. A
    // null inhalt leaves only header and end.
    dict.Set("Norlu_" + art, "---");
    if (inhalt)
        inhalt(dict);
    dict.Set("END----", "---");
    QString fehler;
    if (!DictSchreiben(dict, pfad, &fehler)) {
        SpeicherFehlerMelden(pfad, fehler);
        return false;
    }
    return true;
}

LadeErgebnis DatenDateiLaden(const QString &pfad, const QString &art, Dict &dict)
{
    QString fehler;
    // Fehlt, Fremd and Fehler leave the dictionary as it was, so each of them clears it here.
    switch (DatenDateiLesen(pfad, art, dict, &fehler)) {
    case DateiStatus::Gelesen:
        return LadeErgebnis::Gelesen;
    case DateiStatus::Fehlt:
        dict.Clear();
        return LadeErgebnis::Standard;
    case DateiStatus::Fremd:
        dict.Clear();
        // A foreign file that could not be kept must not be overwritten with defaults, so the
        // caller is told not to write.
        return FremdeDateiSichern(pfad) ? LadeErgebnis::Standard : LadeErgebnis::NurStandard;
    case DateiStatus::Fehler:
        break;
    }
    LeseFehlerMelden(pfad, fehler);
    dict.Clear();
    return LadeErgebnis::NurStandard;
}
