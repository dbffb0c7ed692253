/*
 * Turns a text's stored values into the strings, switch indices and enable flags of the two text
 * pages, and clears the fill flag of texts whose font is single-stroke. TextAnzeigeBerechnen only
 * reads the text, while TextFuellungPruefen changes it.
 */
#include "model/text/TextAnzeige.h"

#include "common/ZahlText.h"
#include "model/text/ClassFont.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassWkz.h"

TextAnzeigeWerte TextAnzeigeBerechnen(const ClassText &t, bool aktuell)
{
    TextAnzeigeWerte w;
    w.Farbe = aktuell ? 0x000000 : 0xF81818;
    w.Txt = t.Txt;
    w.FontName = t.FontName();
    w.Hoehe = MmText1(t.Hoehe);
    // Each unit of FaktBreite is 10 %, so 12 shows as "120% ", trailing space included.
    w.Breite = QString::number(static_cast<int64_t>(t.FaktBreite) * 10) + "% ";
    w.Abstand = QString::number(static_cast<int64_t>(t.FaktAbstand) * 10) + "% ";
    // Winkel counts quarter turns: 3 shows as 270°.
    w.Winkel = QString::number(static_cast<int64_t>(t.Winkel) * 90) + QString::fromUtf8("°");
    w.PosX = MmText2(t.Pos.X);
    w.PosY = MmText2(t.Pos.Y);
    w.WkzName = t.CWkz ? t.CWkz->Name() : QString();
    w.Tiefe = t.DatTiefe();
    // A stored depth of -1 means the tool's own depth is used.
    w.TiefeVomWkz = t.mWkzTiefe == -1;
    w.EilTiefe = MmText2(t.WkzEilTiefe);
    // Without a font object IndexButFrsPos keeps its -1 default, so the panel leaves those marks
    // unchanged.
    if (!t.CFont) {
        w.FrsPosGrpAn = false;
        w.GefuelltAn = false;
        w.IndexButGefuellt = 0;
    } else if (t.CFont->Outline == 0) {
        w.FrsPosGrpAn = false;
        w.IndexButFrsPos = 1;
        w.GefuelltAn = false;
        w.IndexButGefuellt = 0;
    } else {
        w.FrsPosGrpAn = true;
        // WkzFrsPos is offset by one to give the control index.
        w.IndexButFrsPos = t.WkzFrsPos + 1;
        w.GefuelltAn = true;
        w.IndexButGefuellt = t.Gefuellt;
    }
    w.IndexButKursiv = t.Kursiv;
    w.IndexButFett = t.Fett;
    w.IndexButGespiegelt = t.Gespiegelt;
    w.WkzNr = t.WkzNr();
    return w;
}

void TextFuellungPruefen(ClassText &t)
{
    if (t.CFont && t.CFont->Outline == 0)
        t.Gefuellt = 0;
}
