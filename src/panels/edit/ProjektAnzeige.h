#pragma once
// What the project panel shows of the current project: its size, the borders
// around the contours, which controls the special functions leave open, the
// border type, and the zero point.

#include <QString>

#include <array>

class ClassPrj;

struct ProjektAnzeigeWerte
{
    std::array<QString, 3> TextPrjGroesse;     // width, height, material height
    std::array<bool, 3> GroesseEnabled{};      // TextPrjGroesse 0..2
    QString TextRandLinks, TextRandRechts, TextRandUnten, TextRandOben;
    bool ButDrehenEnabled = true;
    QString ButRandTyp;                        // TxtRandBezug at RandTyp
    // Zero-point group: on the whole sheet it shows only its reference.
    bool NullpEnabled = false;                 // CanvNullpunkt and TextNullpPos
    std::array<QString, 2> TextNullpPos;       // X, Y; empty on the whole sheet
    bool LabFang = false;                      // a free point is being set
    QString ButNullpMatNutz;                   // TxtZentrierBezug
};

// The zero-point values settle a free point outside the reference box first,
// as reading it does.
ProjektAnzeigeWerte ProjektAnzeigeWerteBerechnen(ClassPrj &prj);
