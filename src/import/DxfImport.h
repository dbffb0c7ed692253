#pragma once
// The DXF reader: LINE, ARC, CIRCLE, POLYLINE with VERTEX and SEQEND, SPLINE
// and POINT of the ENTITIES section become paths of AktPrj, each marked with
// its DXF colour; lines are chained onto matching path ends as they come. At
// EOF the project is marked a DXF import and cleaned up (ImportSortieren).

#include <QByteArray>
#include <QString>

struct ImportErgebnis;

// Reads the file at pfad into AktPrj, a new, empty project. On failure the
// project may hold part of the drawing; the caller drops it.
ImportErgebnis DxfImport(const QString &pfad);
// The same on a file's bytes.
// aufraeumen false leaves the paths as read (tests, benchmark).
ImportErgebnis DxfImportDaten(const QByteArray &daten, bool aufraeumen = true);
