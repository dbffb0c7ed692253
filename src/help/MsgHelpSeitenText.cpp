// Help pages of engraving texts: dimensions and styles, milling position,
// anchor point, the text-tool data note and the order of the text tools.

#include "help/HilfeSchritt.h"
#include "help/MsgHelp.h"

// Letter height, width and spacing, and the styles outline/filled,
// mirrored and italic.
void MsgHelp::S_Text()
{
    // The arrows measure the glyphs. Height runs from y 30 to 110, matching L,+80. Width runs from
    // x 60 to 120, matching the first glyph's two 30 steps. Distance covers x 220 to 260, from the
    // second glyph's arcs (160 + 40 + 20) to the third glyph's origin. The mirrored outline at x
    // 240 is the first one with every horizontal step's sign flipped, and lines at y 160, 300 and
    // 450 split the sections.
    Ausfuehren({
        Befehl({"CB;P2"}),
        Ursprung(60, 30),
        Befehl({"L+30,+80;L+30,-80"}),
        Befehl({"S12,30;L+36,"}),
        Ursprung(160, 30),
        Befehl({"U;L,+80;L+40,;O;L+40,;S,+40;L-40,"}),
        Befehl({"S40,19;B20,0;B20,1"}),
        Befehl({"S40,59;B20,0;B20,1"}),
        Ursprung(260, 30),
        Befehl({"S0,20;L,+40;S20,0;L+20,;S20,80;L+20,"}),
        Befehl({"S20,19;B20,2;S40,19;B20,1"}),
        Befehl({"S20,59;B20,3;S40,59;B20,0"}),
        Ursprung(20, 30),
        Befehl({"CS;P1;S30,0;AV+80,5"}),
        Befehl({"S-35,;T,", Paar("Höhe", "Height")}),
        Befehl({"S40,95;AH+60,5"}),
        Befehl({"S,+11;TZ,", Paar("Breite", "Width")}),
        Befehl({"S200,95;AH+40,5"}),
        Befehl({"S,+11;TZ,", Paar("Abstand", "Distance")}),
        Ursprung(0, 160),
        Befehl({"CU;P2;S0,0;L360,0"}),
        Ursprung(60, 180),
        Befehl({"S0,0;CB;P2;L,+80;L+60,;L,-15;L-45,;L,-17;L+30,;L,-15;L-30,;L,0;L0,0"}),
        Befehl({"CS;S0,100;T,Outline ", Paar("gefüllt", "filled")}),
        Ursprung(180, 180),
        Befehl({"S0,0;CB;P1;RF15,80;S15,32;RF30,15;S15,65;RF45,15"}),
        Ursprung(30, 180),
        Befehl({"S0,0;i6,0"}),
        Befehl({"S120,0;i7,0"}),
        Ursprung(0, 300),
        Befehl({"CU;P2;S0,0;L360,0"}),
        Ursprung(60, 330),
        Befehl({"S0,0;CB;P2;L,+80;L+60,;L,-15;L-45,;L,-17;L+30,;L,-15;L-30,;L,0;L0,0"}),
        Befehl({"CS;S0,100;T,", Paar("Gespiegelt", "Mirrored")}),
        Ursprung(240, 330),
        Befehl({"S0,0;CB;P2;L,+80;L-60,;L,-15;L+45,;L,-17;L-30,;L,-15;L+30,;L,0;L0,0"}),
        Ursprung(30, 330),
        Befehl({"S0,0;i4,0"}),
        Befehl({"S120,0;i5,0"}),
        Ursprung(0, 450),
        Befehl({"CU;P2;S0,0;L360,0"}),
        Ursprung(30, 470),
        Befehl({"S0,0;i0,0"}),
        Befehl({"CS;S30,10;T,", Paar("Normal", "Normaly")}),
        Befehl({"S120,0;i1,0"}),
        Befehl({"CS;S150,10;T,", Paar("Kursiv", "Italic")}),
    });
}

// A letter F milled on, inside or around its outline.
void MsgHelp::S_TextFrsPos()
{
    // The outline of the F from its lower left corner.
    const QString f = QStringLiteral("L,+100;L+60,;L,-20;L-40,;L,-20;L+30,;L,-20;L-30,;L,-40;L-20,");
    // All three samples draw f from S40,10 as the reference outline; only what lies under it
    // changes. The first has a wide line along it, the second filled strips inside it, and the
    // third a larger path around it, 106 high and 68 wide against f's 100 and 60.
    Ausfuehren({
        Ursprung(20, 30),
        Befehl({"S0,20;I5,5"}),
        Befehl({"CU;P8;S37,13;", f}),
        Befehl({"CB;P2;S40,10;", f}),
        Ursprung(160, 30),
        Befehl({"S0,20;I6,5"}),
        Befehl({"S40,10;CU;RF20,100;S60,50;RF30,20;S60,90;RF40,20"}),
        Befehl({"S47,17;CW;RF7,86;S50,56;RF37,7;S50,96;RF47,7"}),
        Befehl({"CB;P2;S40,10;", f}),
        Ursprung(300, 30),
        Befehl({"S0,20;I7,5"}),
        Befehl({"CU;P8;S33,10;L,+106;L+68,;L,-27;L-40,;L,-12;L+30,;L,-27;L-30,;L,-40;L-28,"}),
        Befehl({"CB;P2;S40,10;", f}),
    });
}

// The anchor point of a text for its three alignments, and the position
// measured to it.
void MsgHelp::S_TextHotSpot()
{
    // t, e and x each span 14 units across.
    const QString t = QStringLiteral("S+7,0;L,+20;S-7,;L+14,;");
    const QString e = QStringLiteral("U;L+14,;O;L,+20;L+14,;O;S,+10;L+8,;");
    const QString x = QStringLiteral("L+14,+20;S-14,;L+14,-20;");
    // wortText places four letters at x 0, 20, 40 and 60; wortTe uses only the first two.
    const QString wortText = "CB;P2;S0,0;" + t + "S20,0;" + e + "S40,0;" + x + "S60,0;" + t;
    const QString wortTe = "CB;P2;S0,0;" + t + "S20,0;" + e;
    // A 5 by 5 square started 3 left of and 3 below the current point, marking the anchor.
    const QString punkt = QStringLiteral("CS;S-3,-3;RF5,5;");
    // The dot sits at x 76, 38 and 0 on the long word and at 36, 18 and 0 on the short one. Each
    // short word's origin is shifted so both dots land at the same page x: 24 + 76 = 64 + 36 =
    // 100, and 142 + 38 = 162 + 18 = 180. The Pos. X and Pos. Y arrows are drawn only at the
    // right-aligned short word.
    Ausfuehren({
        Ursprung(24, 180),
        Befehl({"CS;S38,40;TZ,", Paar("Rechtsbündig", "Right-aligned")}),
        Befehl({wortText}),
        Befehl({"S76,10;", punkt}),
        Ursprung(64, 140),
        Befehl({wortTe}),
        Befehl({"S36,10;U;", punkt}),
        Befehl({"O;P1;S-1,-5;L,-35;S,+7;AH-90,5;S,+8;TZ,Pos. X"}),
        Befehl({"O;S+5,;L+25,;S-7,;AV-70,5;S+3,;T,Pos. Y"}),
        Ursprung(142, 180),
        Befehl({"CS;S38,40;TZ,", Paar("Zentriert", "Centered")}),
        Befehl({wortText}),
        Befehl({"S38,10;", punkt}),
        Ursprung(162, 140),
        Befehl({wortTe}),
        Befehl({"S18,10;", punkt}),
        Ursprung(260, 180),
        Befehl({"CS;S38,40;TZ,", Paar("Linksbündig", "Left-aligned")}),
        Befehl({wortText}),
        Befehl({"S0,10;", punkt}),
        Ursprung(260, 140),
        Befehl({wortTe}),
        Befehl({"S0,10;", punkt}),
    });
}

// Above the depth or rapid-depth page, from height y: only these two values
// are entered with a text's tool.
void MsgHelp::S_TextWkzDat(int32_t y)
{
    // The whole note is placed relative to y, with its lines at y + 70, 50, 35 and 20 above the
    // frame drawn at y.
    Ausfuehren({
        Ursprung(10, y),
        Befehl({"S0,0;G"}),
        Befehl({"CS;S0,70;T,", Paar("Achtung !", "Attention !")}),
        Befehl({"S0,50;T,",
                Paar("Hier können nur die Tiefe und die Eilzustellung eingegeben werden.",
                     "Only the depth and express depht can be entered here.")}),
        Befehl({"S0,35;T,",
                Paar("Andere Daten wie z.B. Abstechen, Schlichten u.s.w.",
                     "Other data such as cutting off, finishing etc. are")}),
        Befehl({"S0,20;T,", Paar("werden im Werkzeug-Menü eingegeben.", "entered in the tool menu.")}),
    });
}

// The list of text tools before and after moving a tool up.
void MsgHelp::S_TextSortWkz()
{
    // Index 0 is the tool that moves up, and 1 is the one it passes.
    const QStringList wkz = {QStringLiteral("TZ,4 Sti 0,30"), QStringLiteral("TZ,6 Frs 1,00")};
    const QString zeilenEnde = QStringLiteral(";U;CD;L+60,;O;S+30,-10;CS;");
    Ausfuehren({
        Ursprung(30, 180),
        Befehl({"CS;S0,0;T,", Paar("Werkzeug Reihenfolge", "Tool sequence")}),
    });
    // p = 0 is the before column at x 20 and p = 1 the after column at x 220; the highlight at y
    // 70 + 20p moves from 70 to 90 with the moved tool.
    for (int32_t p = 0; p <= 1; ++p) {
        Ausfuehren({
            Ursprung(20 + 200 * p, 30),
            Befehl({"S0,30;CD;L,+80;S60,30;L,+80"}),
            Befehl({"CU;S1,", QString::number(70 + 20 * p), ";RF59,19"}),
        });
        // Only the before column shows the click on the tool and the click at (135,85) on the
        // upper of the two arrow buttons.
        if (p == 0)
            Ausfuehren({
                Befehl({"S55,75;", MausPfeil}),
                Befehl({"CS;S+10,-12;", MausKlick}),
                Befehl({"CU;P3;S120,40;U;RR17,24;CS;O;S+7,+5;U;L,+17;O;L-4,+6;O;L+4,+6"}),
                Befehl({"CU;P3;S120,70;U;RR17,24;CS;O;S+7,+22;U;L,-17;O;L-4,-6;O;L+4,-6"}),
                Befehl({"S135,85;", MausPfeil}),
                Befehl({"CS;S+10,-12;", MausKlick}),
            });
        Ausfuehren({Befehl({"CS;S30,125;TZ,", p == 0 ? Paar("Vorher", "Before") : Paar("Nachher", "Afterwards")})});
        // Rows sit at y 30, 50, ..., 110. Rows 3 and 4 swap the two tools between the columns, so
        // 4 Sti is in row 3 for p = 0 and in row 4 for p = 1. Rows 0 to 2 draw only their frame
        // line.
        for (int32_t r = 0; r <= 4; ++r) {
            // Text goes 10 below the line, so row 3 (line at 90) writes at 80, inside the before
            // highlight from 71 to 90.
            const QString zeile = "P1;S0," + QString::number(30 + 20 * r) + zeilenEnde;
            if (r == 3)
                Ausfuehren({Befehl({zeile, Eintrag(wkz, p)})});
            else if (r == 4)
                Ausfuehren({Befehl({zeile, Eintrag(wkz, 1 - p)})});
            else
                Ausfuehren({Befehl({zeile})});
        }
    }
}
