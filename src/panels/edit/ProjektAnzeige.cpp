#include "panels/edit/ProjektAnzeige.h"

#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "model/project/ClassPrj.h"

ProjektAnzeigeWerte ProjektAnzeigeWerteBerechnen(ClassPrj &prj)
{
    ProjektAnzeigeWerte w;
    for (int32_t i = 0; i < 3; ++i)
        w.TextPrjGroesse[static_cast<size_t>(i)] = MmText2(prj.PrjGroesse(i));

    ClassMinMax k = prj.CDimKontur;
    // Without contours all four borders read 0.
    if (k.Rechts < k.Links || k.Oben < k.Unten)
        k = prj.CDimMat;
    w.TextRandLinks = MmText2(k.Links);
    w.TextRandRechts = MmText2(SubWrap(prj.GroesseX(), k.Rechts));
    w.TextRandUnten = MmText2(k.Unten);
    w.TextRandOben = MmText2(SubWrap(prj.GroesseY(), k.Oben));

    // A guitar neck fixes the whole size; fret scales and grids are not turned.
    const bool hals = prj.HatSpezFkt == 3;
    w.GroesseEnabled = {!hals, !hals, !hals};
    w.ButDrehenEnabled = prj.HatSpezFkt < 1 || prj.HatSpezFkt > 3;
    w.ButRandTyp = TxtRandBezug.value(prj.RandTyp == 0 ? 0 : 1);

    // Any reference other than 0 is the part, as the zero point reads it.
    const bool teil = prj.NullpMatNutz != 0;
    w.NullpEnabled = teil;
    if (teil) {
        const PosStruct p = prj.NullpunktPos();
        w.TextNullpPos = {MmText2(p.X), MmText2(p.Y)};
    }
    w.LabFang = teil && prj.NullpunktTyp == 9;
    w.ButNullpMatNutz = TxtZentrierBezug.value(teil ? 1 : 0);
    return w;
}
