#pragma once
// What a drawing reader reports: whether the file could be read at all, why
// not, and what it held that the import does not carry over.

#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <utility>
#include <vector>

// Most vertices one import may make: far beyond real drawings, it keeps a
// small hostile file (a huge circle takes 36,000 points) from eating the memory.
inline constexpr int64_t ImportMaxPunkte = 10'000'000;

struct ImportErgebnis
{
    bool Ok = true;
    QString Fehler; // in the current language, naming the line, piece or byte
    // Kinds of content left out, in the order met, with their counts.
    std::vector<std::pair<QString, int32_t>> Ausgelassen;
    // Notes beside the counts (an unknown record that ended the reading).
    QStringList Hinweise;
    // Where each kind stands in Ausgelassen: a hostile file may name thousands.
    QHash<QString, size_t> AusgelassenIndex;

    void Auslassen(const QString &art, int32_t anzahl = 1);
    // A failed read: the language pair is picked now.
    static ImportErgebnis Fehlschlag(const QString &de, const QString &en);
    static ImportErgebnis ZuVielePunkte();
    // The lines of the message after an import that left something out; empty when nothing was.
    QString AusgelassenText() const;
};

// Reads a whole drawing file. False, with the reason in e, when it is missing,
// unreadable, empty or larger than any data file may be.
bool ImportDateiLesen(const QString &pfad, QByteArray &daten, ImportErgebnis &e);
// Shows the wait notice, reads the file and hands its bytes to the reader.
ImportErgebnis ImportAusDatei(const QString &pfad, ImportErgebnis (*leser)(const QByteArray &daten, bool aufraeumen));

// True when the bytes hold a NUL byte, which no text drawing has.
bool IstBinaer(const QByteArray &daten);
