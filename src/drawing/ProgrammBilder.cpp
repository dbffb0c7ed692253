#include "drawing/ProgrammBilder.h"

#include "app/Pfade.h"

#include <QCoreApplication>
#include <QDir>

namespace {

QImage gGross, gKlein, gFarben;

const QImage &Laden(QImage &bild, const QString &datei)
{
    if (bild.isNull()) {
        QImage neu(QDir(BilderOrdner()).filePath(datei));
        if (!neu.isNull())
            bild = neu.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    }
    return bild;
}

} // namespace

QString BilderOrdner()
{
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
    gGross = bild;
}

void IconsKleinSetzen(const QImage &bild)
{
    gKlein = bild;
}

void FarbtabelleSetzen(const QImage &bild)
{
    gFarben = bild;
}
