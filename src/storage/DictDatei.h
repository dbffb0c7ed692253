#pragma once
// The key-value text format of every data file: one "key:value" line per entry,
// a header entry "Norlu_" + kind first and "END----" last.

#include <QString>
#include <functional>

// Far beyond any real data file or drawing; guards against reading a wrong,
// huge file whole.
inline constexpr qint64 MaxDateiGroesse = 64LL * 1024 * 1024;

class Dict;

// A data file opened for reading, handed out line by line. CR LF, LF and a lone
// CR all end a line. The whole file is read at once, so a file on a stick that
// is pulled out mid-read gives an error here and not a half-filled dictionary.
class DatenLeser
{
public:
    // False when the file cannot be opened or read or is implausibly large;
    // Fehler() then says why.
    bool Oeffnen(const QString &pfad);
    bool ZeileLesen(QString &zeile); // false at the end of the file
    void Schliessen();
    bool IstOffen() const { return m_Offen; }
    QString Fehler() const { return m_Fehler; }

private:
    QString m_Text;
    qsizetype m_Pos = 0;
    bool m_Offen = false;
    QString m_Fehler;
};

// Empties the dictionary and fills it from the remaining lines of the file: the
// key is the text before the first colon, the value the text after it. A later
// line of the same key wins. Closes the file.
void DictLesen(Dict &dict, DatenLeser &datei);

// Writes the dictionary as a whole through a save file: the previous file stays
// untouched until the new one is complete. Lines end in CR LF; a line break
// inside a key or value becomes "~", so no value can add a line of its own.
// The folder is created when missing. False with the reason in *fehler on failure.
bool DictSchreiben(const Dict &dict, const QString &pfad, QString *fehler = nullptr);

// Called after every written line with the number of lines so far; returning
// true abandons the write as if the disk had filled up. Null in the product.
inline std::function<bool(int zeilen)> DictSchreibenUnterbrechen;

enum class DateiStatus
{
    Gelesen, // first line matched, dictionary filled
    Fehlt,   // no file at the path
    Fremd,   // first line does not name the kind; dictionary untouched
    Fehler,  // the file exists but could not be read; dictionary untouched
};

// True when the first line names the kind: it contains "_" + kind + ":",
// letter case counting.
bool KopfPasst(const QString &ersteZeile, const QString &art);

// The loaders' common sequence: exists, first line, then DictLesen.
DateiStatus DatenDateiLesen(const QString &pfad, const QString &art, Dict &dict,
                            QString *fehler = nullptr);

// Shows the message that a data file could not be written, or read, and logs it.
void SpeicherFehlerMelden(const QString &pfad, const QString &fehler);
void LeseFehlerMelden(const QString &pfad, const QString &fehler);

// Keeps a file of a foreign kind beside as name + ".bak" (replacing an older
// one) before it is written anew, and logs it. False when it could not be kept.
bool FremdeDateiSichern(const QString &pfad);

// Paths inside the product's folder tree are stored from the marker "\Norlu\"
// on (either separator), without what stands in front of it.
QString PfadOhneLaufwerk(const QString &pfad);
// Puts the program's drive (or, without drives, the part of the program folder
// in front of the marker) back in front of a path that begins with the marker.
QString PfadMitLaufwerk(const QString &pfad);
// Whether a file or folder exists at the path completed by PfadMitLaufwerk.
bool DateiVorhanden(const QString &pfad);

// Writes a data file whole: the dictionary is emptied and gets the header
// "Norlu_" + kind, what inhalt adds, and "END----". A failed write shows the
// message; the result says whether the file was written.
bool DatenDateiSpeichern(Dict &dict, const QString &art, const std::function<void(Dict &)> &inhalt,
                         const QString &pfad);

enum class LadeErgebnis
{
    Gelesen,       // the dictionary holds the file
    Standard,      // missing, or foreign and kept beside: use defaults and write them
    NurStandard,   // unreadable, or foreign and not kept: use defaults, leave the file alone
};

// The start of a loader that falls back to defaults. Foreign files are kept as
// name + ".bak"; an unreadable file is reported. The dictionary is empty unless
// the file was read.
LadeErgebnis DatenDateiLaden(const QString &pfad, const QString &art, Dict &dict);
