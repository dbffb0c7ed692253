/*
 * Sets the folder globals from the program folder. Each one is cleaned and ends in a slash.
 */
#include "app/Pfade.h"

#include <QDir>

void PfadeSetzen(const QString &programmOrdner)
{
    QDir prog(programmOrdner);
    PfadProg = QDir::cleanPath(prog.absolutePath()) + "/";
    QDir eltern(prog);
    eltern.cdUp();
    PfadEltern = QDir::cleanPath(eltern.absolutePath());
    // cleanPath keeps a trailing slash only on a root such as "/", which must not get a second
    // one.
    if (!PfadEltern.endsWith('/'))
        PfadEltern += "/";
    PfadDat = PfadProg + "Dat/";
    PfadFont = PfadProg + "Font/";
    PfadDok = PfadProg + "Dok/";
    PfadPrj = PfadEltern + "PRJ/";
    // "C:/Norlu/" gives "C:"; a path without a drive letter and colon gives an empty text.
    Laufwerk = (PfadProg.size() >= 2 && PfadProg[1] == u':') ? PfadProg.left(2) : QString();
}
