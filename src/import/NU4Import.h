#pragma once
// Older binary projects (".NU4"): a stream of tagged little-endian records
// with no header. The whole stream is read and checked first; only a stream
// read to its end (or to a record no reader knows) is applied to AktPrj, the
// tool list, the saw motor and the fret-scale generator, so a damaged file
// changes nothing.

#include <QByteArray>
#include <QString>
#include <cstdint>
#include <map>

struct ImportErgebnis;

// The file's tool numbers and the numbers the tools were stored under.
inline std::map<int32_t, int32_t> Nu4WkzTab;

ImportErgebnis NU4Import(const QString &pfad);
ImportErgebnis NU4ImportDaten(const QByteArray &daten);

// The tool number of the file's tool f of group g: groups of ten, the file's
// 11 and 12 standing for 1 and 2 of the group; other numbers stay.
int32_t NU4WkzNrAendern(int32_t f, int32_t g);
