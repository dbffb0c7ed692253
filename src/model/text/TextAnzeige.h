#pragma once
// What the two text pages show of a text: every value as its control shows it,
// the font-dependent choices and the marks. Pure: the text panels bind it.

#include <QString>

#include <cstdint>

class ClassText;

struct TextAnzeigeWerte
{
    uint32_t Farbe = 0x000000; // black for the current text, red for a preview
    // Text data page
    QString Txt, FontName, Hoehe, Breite, Abstand, Winkel, PosX, PosY;
    int32_t IndexButKursiv = 0, IndexButFett = 0, IndexButGespiegelt = 0, IndexButGefuellt = 0;
    bool GefuelltAn = false; // member 1 of the filled switch
    // Text tools page
    QString WkzName, Tiefe, EilTiefe;
    bool TiefeVomWkz = true; // italic depth, preset backdrop
    bool FrsPosGrpAn = false;
    int32_t IndexButFrsPos = -1; // -1: the marks stay as they are (no font object)
    int32_t WkzNr = 0;
};

TextAnzeigeWerte TextAnzeigeBerechnen(const ClassText &t, bool aktuell);

// A single-stroke font cannot fill: its text's Gefuellt is cleared when shown.
void TextFuellungPruefen(ClassText &t);
