/*
 * Turns the project panel's entries into new project sizes, border moves and guide lines, and
 * carries out centring. It reads and changes a ClassPrj's size and its contour, milling-path and
 * material boxes. Each function takes an already parsed value, with KeinWert meaning no value;
 * HilfLinNeu is the exception and parses its text itself.
 */
#include "model/project/PrjMasse.h"

#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "model/ClassMinMax.h"
#include "model/project/ClassPrj.h"

#include <QString>

#include <algorithm>

namespace {

// True when the right edge lies left of the left edge or the top lies below the bottom, which is
// the state a box has with nothing in it.
bool Leer(const ClassMinMax &b)
{
    return b.Rechts < b.Links || b.Oben < b.Unten;
}

} // namespace

int32_t PrjGroesseNeu(const ClassPrj &prj, int32_t i, int32_t v)
{
    const int32_t alt = prj.PrjGroesse(i);
    if (v == KeinWert)
        return alt;
    switch (i) {
    case 0:
        // An empty contour box has its right edge at the Int32 minimum: 1 holds then.
        return std::max({v, prj.CDimKontur.Rechts, 1});
    case 1:
        return std::max({v, prj.CDimKontur.Oben, 1});
    case 2:
        return prj.HatSpezFkt == 3 ? alt : std::max(v, 0);
    default:
        return alt;
    }
}

int32_t PrjRandVerschiebung(ClassPrj &prj, int32_t achse, int32_t v)
{
    const ClassMinMax &k = prj.CDimKontur;
    if (v == KeinWert || Leer(k))
        return 0;
    const int64_t alt = achse == 0 ? k.Links : k.Unten;
    const int64_t gegenRand = achse == 0 ? k.Rechts : k.Oben;
    // The difference is taken in 64 bits so that v minus a far-off edge cannot overflow. Example:
    // left edge 1000, right edge 9000, width 10000 and v 3000 give d 2000; noetig is then 11000,
    // which exceeds the width, so the width grows to 11000.
    int64_t d = int64_t{v} - alt;
    if (d >= 1) {
        // The far edge of the moved contours must stay a length.
        d = std::min(d, int64_t{INT32_MAX} - gegenRand);
        const int64_t noetig = gegenRand + d;
        if ((achse == 0 ? prj.GroesseX() : prj.GroesseY()) < noetig) {
            if (achse == 0)
                prj.GroesseSetzen(static_cast<int32_t>(noetig), prj.GroesseY());
            else
                prj.GroesseSetzen(prj.GroesseX(), static_cast<int32_t>(noetig));
        }
    } else if (alt + d < 0) {
        // Here alt + d equals v, so a negative entry moves the edge only as far as 0. Example:
        // edge 5000 and v -200 give d -5000.
        d = -alt;
    }
    return Int32Begrenzt(d);
}

const ClassMinMax &PrjZentrierBox(const ClassPrj &prj)
{
    return prj.RandTyp == 0 ? prj.CDimFrsBahn : prj.CDimKontur;
}

bool PrjZentrieren(ClassPrj &prj, int32_t code)
{
    // Taken as a copy because Verschieben below changes the project's boxes.
    const ClassMinMax e = PrjZentrierBox(prj);
    if (Leer(e))
        return false;
    if (code == 1) {
        prj.GroesseSetzen(std::max(prj.GroesseX(), e.Breite()), std::max(prj.GroesseY(), e.Hoehe()));
        // The shift that puts the box's centre on the material box's centre.
        const int32_t dx = SubWrap(prj.CDimMat.MitteX(), e.MitteX());
        const int32_t dy = SubWrap(prj.CDimMat.MitteY(), e.MitteY());
        prj.Verschieben(dx, dy);
        return true;
    }
    if (code == 2) {
        // The width becomes the box width plus twice the left border. Example: left 2000 and width
        // 6000 give 10000, which leaves 2000 on the right as well.
        prj.GroesseSetzen(AddWrap(e.Breite(), AddWrap(e.Links, e.Links)),
                          AddWrap(e.Hoehe(), AddWrap(e.Unten, e.Unten)));
        return true;
    }
    return false;
}

int32_t HilfLinNeu(const ClassPrj &prj, int32_t achse, int32_t zeile, const QString &text)
{
    if (achse < 0 || achse > 1 || zeile < 0 || zeile > 4)
        return -1;
    const int32_t alt = prj.HilfLin[static_cast<size_t>(achse)][static_cast<size_t>(zeile)];
    if (text.isEmpty())
        return -1;
    // A negative slot starts the entry at 0, and ZahlEingabeGrafik reads t against this start
    // value.
    int32_t v = std::max(alt, 0);
    QString t = text;
    ZahlEingabeGrafik(v, t, 2);
    if (v == KeinWert)
        return alt;
    const int32_t grenze = achse == 0 ? prj.GroesseY() : prj.GroesseX();
    // Axis 0 is bounded by the height and axis 1 by the width. A result of zero or less gives 0.
    return v <= 0 ? 0 : std::min(v, grenze);
}
