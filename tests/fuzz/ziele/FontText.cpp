// A font file loaded as at start, then texts laid out in it and turned into
// engraving paths: every glyph code, and a short text in each style.

#include "FuzzUmgebung.h"

#include "app/Pfade.h"
#include "model/project/ClassPrj.h"
#include "model/text/ClassText.h"
#include "model/text/FontListe.h"
#include "storage/FontLaden.h"

namespace {

struct Satz
{
    QString Txt;
    int32_t Kursiv, Fett, Gespiegelt, Winkel, FaktBreite, Gefuellt, WkzNr;
    PosStruct HotSpot;
};

QString AlleZeichen()
{
    QString s;
    for (int c = 32; c <= 255; ++c)
        s += QChar(c);
    return s + QStringLiteral("€\u4e2d");
}

} // namespace

NORLU_FUZZ_ZIEL(FontText)
{
    FuzzZuruecksetzen();
    FontListe.clear();
    FuzzDateiSchreiben(PfadFont + "Standard.nuf", eingabe);
    FontLaden("Standard");

    const Satz saetze[] = {
        {AlleZeichen(), 0, 0, 0, 0, 10, 0, 1, {-1, -1}},
        {QStringLiteral("Norlu 08/15"), 1, 1, 1, 1, 25, 0, 2, {0, 0}},
        {QStringLiteral("ÄO8"), 0, 0, 0, 3, 5, 1, 3, {1, 1}},
    };
    for (const Satz &s : saetze) {
        ClassText t;
        t.FontName("Standard");
        t.Txt = s.Txt;
        t.Kursiv = s.Kursiv;
        t.Fett = s.Fett;
        t.Gespiegelt = s.Gespiegelt;
        t.Winkel = s.Winkel;
        t.FaktBreite = s.FaktBreite;
        t.Gefuellt = s.Gefuellt;
        t.WkzNr(s.WkzNr);
        t.HotSpot = s.HotSpot;
        t.Pos = {50000, 25000};
        TextFrsBahnBerechnen(t);
    }
}
