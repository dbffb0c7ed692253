/*
 * Collects protocol lines in memory and writes them out in one go, UTF-8 with CRLF line ends.
 */
#include "common/Protokoll.h"

#include "app/Pfade.h"
#include "machine/MaschStatus.h"

#include <QSaveFile>

void ProtokollZeile(const QString &zeile)
{
    ProtokollListe.append(zeile);
}

bool ProtokollSchreiben()
{
    ProtokollListe.append("MasStat " + MaschStatusText);
    ProtokollListe.append("Close");
    if (PfadEltern.isEmpty())
        return false;
    // QSaveFile writes to a temporary file and replaces Protokoll.txt only on commit, so a failed
    // write leaves the previous file.
    QSaveFile f(PfadEltern + "Protokoll.txt");
    if (!f.open(QIODevice::WriteOnly))
        return false;
    QByteArray daten;
    for (const QString &z : std::as_const(ProtokollListe)) {
        daten += z.toUtf8();
        daten += "\r\n";
    }
    f.write(daten);
    return f.commit();
}
