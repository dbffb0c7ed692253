#pragma once
// Bilingual texts: every shown text is a (German, English) pair picked by
// Einst.Spr. Texts and choice lists that several panels share are the Txt…
// globals below; SprachTexteSetzen fills them in the current language.

#include <QString>
#include <QStringList>

// The entry of the pair for the current language: index 1 (English) when
// Einst.Spr is 1, index 0 (German) for any other value. A missing entry is "".
QString SprachText(const QStringList &paar);
inline QString SprachText(const QString &deutsch, const QString &englisch)
{
    return SprachText(QStringList{deutsch, englisch});
}

// The text unchanged; every string is UTF-8 already.
inline QString TextUTF8(const QString &text)
{
    return text;
}

// Equality with letter case significant.
inline bool TextGleich(const QString &a, const QString &b)
{
    return a.compare(b, Qt::CaseSensitive) == 0;
}

// Character constants. SprachTexteSetzen sets them again; they hold their
// characters from the start so that nothing sees an empty line end.
inline QString ChrCR = QString(QChar(13));
inline QString ChrEsc = QString(QChar(27));
inline QString ChrPfeilOben = QString(QChar(30));
inline QString ChrPfeilUnten = QString(QChar(31));
inline QString ChrCtrlX = QString(QChar(24)); // single-byte controller reset

// Single texts.
inline QString TxtRefFehler;
inline QString TxtAnfahren;
inline QString TxtUebernehmen;
inline QString TxtAusgang;
inline QString TxtEingang;
inline QString TxtWkzKorrektur;
inline QString TxtEckenAussen;
inline QString TxtEckenInnen;
inline QString TxtFrsPosition;
inline QString TxtTiefe;
inline QString TxtBreite;
inline QString TxtSeitenansicht;
inline QString TxtAnsichtOben;
inline QString TxtDurchmesser;
inline QString TxtPrjZentrieren;
inline QString TxtRaenderAnpassen;
inline QString TxtZentrieren;
inline QString TxtDrehenSpiegeln;
inline QString TxtWirklichLoeschen; // follows the project name
inline QString TxtAbbrechen;
inline QString TxtVon;
inline QString TxtReihenfolge;
inline QString TxtFrsStart;
inline QString TxtLaserStart;
inline QString TxtKopiereDaten;
inline QString TxtImportFarben; // two lines joined by ChrCR

// Choice lists; the index is the choice number stored by their users. The
// sizes at start are the ones the users index before the first
// SprachTexteSetzen. Users read the global each time: replaced lists are new
// objects.
inline QStringList TxtWkzTypKurz(7);      // tool type 0..6, each with one trailing blank
inline QStringList TxtWkzTyp(7);          // tool type 0..6
inline QStringList TxtTaschenArt;         // pocket setting 0..5
inline QStringList TxtNeinJa(2);          // 0 no, 1 yes
inline QStringList TxtAusEin(2);          // 0 off, 1 on
inline QStringList TxtSonderPfad(4);      // special function of a group 0..3
inline QStringList TxtNormalGedreht(2);   // axis rotation 0 normal, 1 reversed
inline QStringList TxtRefStatus(2);       // 0 not homed, 1 homed
inline QStringList TxtAbstechTiefe(2);    // 0 depth per pass, 1 whole depth
inline QStringList TxtKopierFelder;       // the 13 copyable machining fields
inline QStringList TxtMotorArt;           // motor 0 spindle, 1 saw, 2 laser
inline QStringList TxtSpeicherArt(2);     // tool correction 0 every time, 1 stored
inline QStringList TxtZentrierBezug(2);   // zero point 0 whole sheet, 1 one copy
inline QStringList TxtFertigAbstech(5);   // post-processing pass 0..4 (written by entry)
inline QStringList TxtFertigAbstechKurz(5);
inline QStringList TxtRandBezug(2);       // borders 0 to the milling path, 1 to the contour
inline QStringList TxtPerfBreite(3);      // replaced by the contour panel when it opens
// Driver names: entry 0 "Aus"/"Off" (language), entry 1 "Norlu-Drive" (set by
// the main window), entries 2 and 3 empty.
inline QStringList TreiberNamen(4);
// Axis letters; the main window sets "X", "Y", "Z" at start.
inline QStringList AchsBuchstaben;

// Sets every text and list global above to the current language.
void SprachTexteSetzen();
