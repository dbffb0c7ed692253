#pragma once
// The HPGL reader: pen-up and pen-down moves (several pairs per command taken
// in turn), CI as a point, pen selection, and "*" diameter ":" type comment
// pieces that pick tools from the tool list into WkzTab. Each pen-down stroke
// becomes an open path of AktPrj; the project is then marked an HPGL import
// and cleaned up (ImportSortieren).

#include <QByteArray>
#include <QString>

struct ImportErgebnis;

ImportErgebnis HpglImport(const QString &pfad);
// aufraeumen false leaves the paths as read (tests, benchmark).
ImportErgebnis HpglImportDaten(const QByteArray &daten, bool aufraeumen = true);
