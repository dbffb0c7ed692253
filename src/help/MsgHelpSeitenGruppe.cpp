// Help pages of groups, a group's special functions, copying machining data
// and the material sheet of the copies.

#include "common/Zahl.h"
#include "help/HilfeSchritt.h"
#include "help/MsgHelp.h"

// Placing imported groups on a front panel.
void MsgHelp::S_Gruppe()
{
    // The labels X 100, X 220 and Y 40 repeat the drawing's own numbers: the connector centres sit
    // at S100,100 and S220,100, and the short lines at y 60 and y 100 are 40 apart. The fields
    // drawn further down show 100.00, 220.00 and 40.00, so drawing and dialog must be changed
    // together. Ursprung(30, 180) starts the menu row above the panel drawing.
    Ausfuehren({
        Ursprung(30, 30),
        Befehl({"S100,100;U;CB;P2;S-40,;B5;O;S+40,;B5;O;S-30,+10;L+60,;L-5,-20;L-50,;L-5,+20;O;CS;S,+20;TZ,SUB-D-15"}),
        Befehl({"S160,100;",
                "U;CB;P2;S-120,+40;L+240,;O;S-120,-40;L+240,;O;S-130,+30;L,-60;O;S+130,+30;L,-60;O;"
                "S+121,-31;B10,1;O;S-120,-31;B10,2;O;S-120,+30;B10,3;O;S+121,+30;B10,0;O;CS;S-120,+50;TZ,",
                Paar("Frontplatte", "Front panel")}),
        Befehl({"S220,100;U;CB;P2;S-30,;B5;O;S+30,;B5;O;S-20,+10;L+40,;L-5,-20;L-30,;L-5,+20;O;CS;S,+20;TZ,SUB-D-9"}),
        Befehl({"CS;P1;S30,60;L,-60;"}),
        Befehl({"S30,35;AH+70,5;S,+9;TZ,X 100"}),
        Befehl({"CS;P1;S100,100;L,-75;"}),
        Befehl({"S30,10;AH+190,5;S,+9;TZ,X 220"}),
        Befehl({"CS;P1;S220,100;L,-100;"}),
        Befehl({"S290,60;L+20,;S260,100;L+50,;"}),
        Befehl({"S305,60;AV+40,5;S+5,-1;T,Y 40"}),
        Ursprung(30, 180),
        Befehl({"S0,150;CC;RR60,15;S+30,+8;CS;TZ,", Paar("Datei", "File")}),
        Befehl({"S0,125;CC;RR60,15;S+30,+8;CS;TZ,", Paar("Laden", "Load")}),
        Befehl({"S0,83;CS;T,", Paar("Frontplatte", "Front panel")}),
        Befehl({"S70,25;L,+140;S150,25;L,+90"}),
    });
    // The second pass shows only the button "Neu".
    for (int32_t i = 0; i <= 1; ++i) {
        // Columns sit 80 apart to the right of the first one at x 30: pass 0 at x 110, pass 1 at x
        // 190.
        Ausfuehren({Ursprung(110 + 80 * i, 180)});
        // Only the first column gets Edit and Group; the second starts directly with New, whose y
        // of 100 is the same in both passes, so the two New buttons line up.
        if (i == 0)
            Ausfuehren({
                Befehl({"S0,150;CC;RR60,15;S+30,+8;CS;TZ,", Paar("Bearbeiten", "Edit")}),
                Befehl({"S0,125;CC;RR60,15;S+30,+8;CS;TZ,", Paar("Gruppe", "Group")}),
            });
        // Per pass, the name and X value follow the connector: pass 0 gives SUB-D-15 and 100.00,
        // pass 1 gives SUB-D-9 and 220.00; Y is 40.00 in both.
        Ausfuehren({
            Befehl({"S0,100;CC;RR60,15;S+30,+8;CS;TZ,", Paar("Neu", "New")}),
            Befehl({"S0,83;CS;T,SUB-D-", i == 0 ? "15" : "9"}),
            Befehl({"CS;S0,58;T,X;S10,50;CW;RR50,15;S+25,+8;CS;TZ,", i == 0 ? "100.00" : "220.00"}),
            Befehl({"CS;S0,33;T,Y;S10,25;CW;RR50,15;S+25,+8;CS;TZ,40.00"}),
        });
    }
}

// Grid, fret scale and guitar neck: how each special function is made.
void MsgHelp::S_GrpSpez()
{
    // Ends on the position S90,5 with no text of its own, so callers append "T,[...]" and the
    // function name lands under the Off button.
    const QString funktion = "S0,25;T," + Paar("Funktionen", "Functions") + ";S80,15;CC;RR60,15;S+30,+8;CS;TZ,"
                             + Paar("Aus", "Off") + ";S90,5;";
    // Four 60-wide buttons at x 0, 65, 140 and 205 on y 50; the trailing ";" lets funktion be
    // appended directly.
    const QString knoepfe = "S0,50;CC;RR60,15;S+30,+8;CS;TZ," + Paar("Datei", "File")
                            + ";S65,50;CC;RR60,15;S+30,+8;CS;TZ," + Paar("Neu (Leer)", "New (Empty)")
                            + ";S140,50;CC;RR60,15;S+30,+8;CS;TZ," + Paar("Bearbeiten", "Edit")
                            + ";S205,50;CC;RR60,15;S+30,+8;CS;TZ," + Paar("Gruppe", "Group") + ";";
    // Kept in one variable so the heading over the grid and the bracketed function name show the
    // same word.
    const QString raster = Paar("Raster", "Grid");
    Ausfuehren({
        Ursprung(30, 310),
        Befehl({"CS;S70,70;TZ,", raster, ";CB;P2"}),
    });
    // Nine equally spaced lines, j = 0 to 8 at x 0, 15, ..., 120, unlike the shrinking fret
    // spacing below.
    for (int32_t j = 0; j <= 8; ++j)
        Ausfuehren({Befehl({"S", QString::number(15 * j), ",0;L,+50"})});
    Ausfuehren({
        Ursprung(180, 310),
        Befehl({knoepfe, funktion, "T,[", raster, "]"}),
        Ursprung(30, 200),
        Befehl({"S0,90;G;CS;S70,70;TZ,Mensur;CB;P2"}),
    });
    // Fret spacing shrinks by 0.8, cut to whole units each time.
    int32_t w = 150;
    // Eight lines at x = 150 - w: w = 150, 120, 96, ... gives x 0, 30, 54, ..., so each gap is 0.8
    // times the one before.
    for (int32_t i = 0; i <= 7; ++i) {
        Ausfuehren({Befehl({"S", QString::number(150 - w), ",0;L,+50"})});
        w = ZuInt32(w * 0.8);
    }
    // Both neck profiles are drawn from S70,0 and are symmetric about it: the larger has sides at
    // ±60 and arcs at ±35, the smaller has sides at ±45 and arcs at ±30. The right column lists
    // the steps in order: import, Edit, choose the tool, Group, then the function [Guitar neck].
    Ausfuehren({
        Ursprung(180, 200),
        Befehl({knoepfe, funktion, "T,[Mensur]"}),
        Ursprung(30, 30),
        Befehl({"S0,150;G;CS;S70,90;TZ,", Paar("Gitarrenhals", "Guitar neck")}),
        Befehl({"CB;P2;S70,0;U"}),
        Befehl({"O;S-60,;L,+25;O;S+60,;L,+25;O;S-35,+50;L+70,"}),
        Befehl({"O;S-35,+25;B25,3;O;S+36,+25;B25,0"}),
        Befehl({"O;S-45,;L,+15;O;S+45,;L,+15;O;S-30,+30;L+60,"}),
        Befehl({"O;S-30,+15;B15,3;O;S+31,+15;B15,0"}),
        Ursprung(180, 30),
        Befehl({"CS;S0,135;T,",
                Paar("Zeichne und importiere die beiden Querschnitte",
                     "Draw and import the two cross-sections")}),
        Befehl({"S0,100;CC;RR60,15;S+30,+8;CS;TZ,", Paar("Bearbeiten", "Edit")}),
        Befehl({"CS;S0,80;T,", Paar("Werkzeug auswählen (Radius-Fräser)", "Select tool (Radius cutter)")}),
        Befehl({"S0,45;CC;RR60,15;S+30,+8;CS;TZ,", Paar("Gruppe", "Group")}),
        Befehl({funktion, "T,", Paar("[Gitarrenhals]", "[Guitar neck]")}),
    });
}

// Copying the machining data of one path to another.
void MsgHelp::S_DatKopie()
{
    // The source at x 20 holds 2 Frs 2.00, 3.00 and 1.00, the target at x 120 holds 4 Sti 0.30,
    // 0.50 and 0.00, then come the dialog at x 260 and the result at x 420. The third dialog field
    // is drawn in a different colour from the first two, and the result keeps 4 Sti 0.30 and 0.50
    // while only the last value becomes 1.00.
    Ausfuehren({
        Ursprung(20, 40),
        Befehl({"CG;P3;S80,180;B20;P1"}),
        Befehl({"S0,90;I35,0"}),
        Befehl({"S40,95;CU;RR60,15;S+30,+8;CS;TZ,2 Frs 2.00"}),
        Befehl({"S0,60;I36,0"}),
        Befehl({"S60,65;CS;R40,15;S+20,+8;CS;TZ,3.00"}),
        Befehl({"S0,30;I37,0"}),
        Befehl({"S60,35;CS;R40,15;S+20,+8;CS;TZ,1.00"}),
        Ursprung(120, 40),
        Befehl({"CB;P3;S40,160;R60,40;P1"}),
        Befehl({"S50,160;", MausPfeil}),
        Befehl({"CS;S,-12;", MausKlick}),
        Befehl({"S40,95;CU;RR60,15;S+30,+8;CS;TZ,4 Sti 0.30"}),
        Befehl({"S60,65;CS;R40,15;S+20,+8;CS;TZ,0.50"}),
        Befehl({"S60,35;CS;R40,15;S+20,+8;CS;TZ,0.00"}),
        Befehl({"S20,0;CC;RR90,15;S+45,+8;CS;TZ,", TxtKopiereDaten}),
        Befehl({"CD;P2;S130,0;D;L,+200;P1"}),
        Ursprung(260, 40),
        Befehl({"CG;P3;S80,180;B20;P1"}),
        Befehl({"S85,160;", MausPfeil}),
        Befehl({"S20,90;CG;RR120,30;S+60,+23;CS;TZ,", Eintrag(TxtKopierFelder, 0)}),
        Befehl({"S80,-15;TZ,>;S48,;TZ,4 Sti 0.30"}),
        Befehl({"S112,;CR;TZ,2 Frs 2.00"}),
        Befehl({"S20,60;CG;RR120,30;S+60,+23;CS;TZ,", TxtTiefe}),
        Befehl({"S80,-15;TZ,>;S48,;TZ,0.50"}),
        Befehl({"S112,;CR;TZ,3.00"}),
        Befehl({"S20,30;CU;RR120,30;S+60,+23;CS;TZ,", Eintrag(TxtKopierFelder, 2)}),
        Befehl({"S35,0;CC;RR90,15;S+45,+8;CS;TZ,", Paar("Klick", "Click")}),
        Befehl({"CD;P2;S170,0;D;L,+200;P1"}),
        Ursprung(420, 40),
        Befehl({"CB;P3;S80,180;B20;P1"}),
        Befehl({"S85,160;", MausPfeil}),
        Befehl({"CS;S,-12;", MausKlick}),
        Befehl({"S40,95;CU;RR60,15;S+30,+8;CS;TZ,4 Sti 0.30"}),
        Befehl({"S60,65;CS;R40,15;S+20,+8;CS;TZ,0.50"}),
        Befehl({"S60,35;CS;R40,15;S+20,+8;CS;TZ,1.00"}),
    });
}

// The material sheet with project area, border and one copy.
void MsgHelp::S_NutzenMat()
{
    // The material (130 by 110 at 50,50) surrounds the project area (90 by 70 at 70,70) with 20 on
    // each side: 70 - 50 = 20 and 50 + 130 - (70 + 90) = 20. The arrows AH+90, AH+130 and AH+20
    // repeat these widths, so resizing a rectangle means resizing its arrow too.
    Ausfuehren({
        Ursprung(30, 40),
        Befehl({"CB;S50,50;RF130,110"}),
        Befehl({"CS;S70,70;P2;D;R90,70;P0"}),
        Befehl({"S85,85;CC;RF10,40;S+10,;RF40,10;S+40,;RF10,25"}),
        NutzenHotspot(115, 105),
        Befehl({"CS;S115,153;P2;AV+15,4"}),
        Befehl({"S115,175;TZ,", Paar("Mat.Größe Y", "Mat.-size Y")}),
        Befehl({"CS;S170,105;P2;AH+17,4;P0"}),
        Befehl({"S190,105;T,", Paar("Mat.Größe X", "Mat.-size X")}),
        Befehl({"CR;S70,145;U;L,+55;O;S+90,;L,+55;O;S,+50;AH+90,5"}),
        Befehl({"CS;S,+8;TZ,", Paar("Projekt-Größe", "Project size")}),
        Befehl({"CR;S50,165;U;L,+55;O;S+130,;L,+55;O;S,+50;AH+130,5"}),
        Befehl({"CS;S,+8;TZ,", Paar("Material-Größe", "Material size")}),
        Befehl({"CR;S50,20;U;L,+25;O;S+20,;L,+45;O;S,+5;AH+20,5"}),
        Befehl({"CS;O;S+25,+6;T,", Paar("Rand", "Border")}),
        Befehl({"CR;S40,110;U;L+50,-10;O;CS;S-20,+5;TZ,", Paar("Nutzen", "Part")}),
    });
}
