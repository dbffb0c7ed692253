/*
 * Loads the three program pictures from the picture folder on first use, converts each to
 * premultiplied ARGB32 and keeps it in a file-local slot. The getters return references into those
 * slots. The setters replace a slot and clear its report flag, so a null replacement makes the
 * next getter read the file again and report it again if it is missing.
 */
#include "drawing/ProgrammBilder.h"

#include "app/Pfade.h"
#include "common/Protokoll.h"

#include <QCoreApplication>
#include <QDir>

namespace {

struct Bild
{
    QImage bild;
    bool gemeldet = false; // a missing file is reported once
};
Bild gGross, gKlein, gFarben;

// Reads the file only while the slot's picture is null, so a loaded picture is never read again. A
// failed read leaves the slot null, so each later call retries the file, but the protocol line is
// written only once.
const QImage &Laden(Bild &b, const QString &datei)
{
    if (b.bild.isNull()) {
        const QString pfad = QDir(BilderOrdner()).filePath(datei);
        QImage neu(pfad);
        if (!neu.isNull())
            b.bild = neu.convertToFormat(QImage::Format_ARGB32_Premultiplied);
        else if (!b.gemeldet) {
            // Without it the icons stay empty frames; nothing else stops.
            ProtokollZeile("Bild fehlt: " + pfad);
            b.gemeldet = true;
        }
    }
    return b.bild;
}

void Setzen(Bild &b, const QImage &bild)
{
    b.bild = bild;
    b.gemeldet = false;
}

} // namespace

QString BilderOrdner()
{
    // PfadProg wins, then $NORLU_PROG_DIR, then the executable's folder. If all are empty, the
    // result is just the folder name, relative to the working directory.
    QString prog = PfadProg;
    if (prog.isEmpty())
        prog = qEnvironmentVariable("NORLU_PROG_DIR");
    if (prog.isEmpty() && QCoreApplication::instance())
        prog = QCoreApplication::applicationDirPath();
    return QDir(prog).filePath(BilderOrdnerName);
}

const QImage &IconsGross()
{
    return Laden(gGross, DateiIconsGross);
}

const QImage &IconsKlein()
{
    return Laden(gKlein, DateiIconsKlein);
}

const QImage &Farbtabelle()
{
    return Laden(gFarben, DateiFarbtabelle);
}

void IconsGrossSetzen(const QImage &bild)
{
    Setzen(gGross, bild);
}

void IconsKleinSetzen(const QImage &bild)
{
    Setzen(gKlein, bild);
}

void FarbtabelleSetzen(const QImage &bild)
{
    Setzen(gFarben, bild);
}
