/*
 * Builds and reports import results: Auslassen counts left-out content by kind, Fehlschlag and
 * ZuVielePunkte make failed results with a message in the current language, and AusgelassenText
 * turns the counts and notes into message lines. ImportDateiLesen loads a file's bytes after
 * checks on existence, size, read errors and emptiness. ImportAusDatei shows the wait notice and
 * hands those bytes to the given reader with clean-up on. IstBinaer tells binary data by a NUL
 * byte.
 */
#include "import/ImportErgebnis.h"

#include "common/Sprache.h"
#include "import/ImportPanels.h"
#include "storage/DictDatei.h"

#include <QFile>
#include <QFileInfo>

void ImportErgebnis::Auslassen(const QString &art, int32_t anzahl)
{
    // The index is rebuilt whenever its size differs from the list, for instance when Ausgelassen
    // was filled without going through here; a kind listed twice then maps to its later position.
    if (static_cast<size_t>(AusgelassenIndex.size()) != Ausgelassen.size()) {
        AusgelassenIndex.clear();
        for (size_t i = 0; i < Ausgelassen.size(); ++i)
            AusgelassenIndex.insert(Ausgelassen[i].first, i);
    }
    const auto it = AusgelassenIndex.constFind(art);
    if (it != AusgelassenIndex.constEnd()) {
        // A kind met again adds to its entry: "Text" with 1 and then 3 gives one entry of 4.
        Ausgelassen[*it].second += anzahl;
        return;
    }
    // A new kind goes to the end, so the list keeps the order in which kinds were first met.
    AusgelassenIndex.insert(art, Ausgelassen.size());
    Ausgelassen.emplace_back(art, anzahl);
}

ImportErgebnis ImportErgebnis::Fehlschlag(const QString &de, const QString &en)
{
    ImportErgebnis e;
    e.Ok = false;
    e.Fehler = SprachText(de, en);
    return e;
}

ImportErgebnis ImportErgebnis::ZuVielePunkte()
{
    return Fehlschlag("Die Zeichnung hat mehr als " + QString::number(ImportMaxPunkte) + " Punkte.",
                      "The drawing has more than " + QString::number(ImportMaxPunkte) + " points.");
}

QString ImportErgebnis::AusgelassenText() const
{
    // The empty string tells the caller that no message is needed.
    if (Ausgelassen.empty() && Hinweise.isEmpty())
        return QString();
    QStringList zeilen;
    if (!Ausgelassen.empty()) {
        zeilen << SprachText("Nicht importiert:", "Not imported:");
        for (const auto &a : Ausgelassen)
            zeilen << QString::number(a.second) + " x " + a.first;
    }
    // Notes follow the counts, and stand alone when nothing was counted.
    zeilen << Hinweise;
    return zeilen.join(u'\n');
}

bool ImportDateiLesen(const QString &pfad, QByteArray &daten, ImportErgebnis &e)
{
    daten.clear();
    QFile f(pfad);
    if (!QFileInfo(pfad).isFile() || !f.open(QIODevice::ReadOnly)) {
        e = ImportErgebnis::Fehlschlag("Die Datei lässt sich nicht öffnen.", "The file cannot be opened.");
        return false;
    }
    // The size is checked before reading, so an oversized file is never loaded.
    if (f.size() > MaxDateiGroesse) {
        e = ImportErgebnis::Fehlschlag("Die Datei ist größer als 64 MB.", "The file is larger than 64 MB.");
        return false;
    }
    daten = f.readAll();
    if (f.error() != QFileDevice::NoError) {
        // A partial read is dropped, so on failure the caller gets no bytes at all.
        daten.clear();
        e = ImportErgebnis::Fehlschlag("Die Datei lässt sich nicht lesen: " + f.errorString(),
                                       "The file cannot be read: " + f.errorString());
        return false;
    }
    if (daten.isEmpty()) {
        e = ImportErgebnis::Fehlschlag("Die Datei ist leer.", "The file is empty.");
        return false;
    }
    return true;
}

ImportErgebnis ImportAusDatei(const QString &pfad, ImportErgebnis (*leser)(const QByteArray &daten, bool aufraeumen))
{
    UiRuf(ImportPanels.Augenblick, true, QString());
    ImportErgebnis e;
    QByteArray daten;
    if (!ImportDateiLesen(pfad, daten, e))
        return e;
    // Imports from a file always run with the clean-up on.
    return leser(daten, true);
}

bool IstBinaer(const QByteArray &daten)
{
    return daten.contains('\0');
}
