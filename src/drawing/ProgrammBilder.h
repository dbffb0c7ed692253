#pragma once
// The pictures the program carries as files: the two icon sheets and the
// colour table of the tool panel. They lie in the folder "Bilder" below the
// program folder; the build draws them there (tools/icons).
//
// Sheet layout, serving both readers: columns 27 pixels apart, rows 27 pixels
// apart on the large sheet and 18 on the small one. Row 0 holds the normal
// look, row 1 the disabled look; the icon buttons copy 26 x 24 from
// (27 c, 25 r) of the large sheet, the sketch command 26 x 26 from (27 c, 27 r),
// so each large icon keeps its picture inside its top 24 rows and the band
// y 24..26 of every cell is face grey.

#include <QImage>
#include <QString>

inline const QString BilderOrdnerName = QStringLiteral("Bilder");
inline const QString DateiIconsGross = QStringLiteral("IconsGross.png");
inline const QString DateiIconsKlein = QStringLiteral("IconsKlein.png");
inline const QString DateiFarbtabelle = QStringLiteral("Farbtabelle.png");

// Loaded on the first call and kept; a missing file gives a null picture
// (one protocol line per picture) and is tried again on the next call.
const QImage &IconsGross();
const QImage &IconsKlein();
const QImage &Farbtabelle();

// The folder the pictures are read from: PfadProg + "Bilder/"; before the
// folders are set, that below $NORLU_PROG_DIR or the executable's folder.
QString BilderOrdner();

// Replaces a loaded picture (tests); a null picture makes the getter load
// again and report a missing file anew.
void IconsGrossSetzen(const QImage &bild);
void IconsKleinSetzen(const QImage &bild);
void FarbtabelleSetzen(const QImage &bild);
