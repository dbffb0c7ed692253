// Help pages of the contour settings: flush ends, outer and inside corners,
// milling position and perforation.

#include "help/HilfeSchritt.h"
#include "help/MsgHelp.h"

// Flush ends off and on, each beside two sample paths with the tool at their
// ends. The offset moves the whole page vertically.
void MsgHelp::S_Buendig(int32_t versatz)
{
    // Index 0 belongs to the upper row (flush off) and index 1 to the lower row (flush on),
    // matching the TxtAusEin index used in the same row.
    const QStringList pfadEnde = {Paar("Pfad-Anfang", "Start of path"), Paar("Pfad-Ende", "End of path")};
    // Every origin adds versatz, so the page moves as a whole. Each sample path is 30 + 60 + 30 =
    // 120 long from x 0; with flush off the tool circles sit at x 0 and 122, and with flush on
    // they move 15 inward, the B15 size, to x 15 and 107.
    Ausfuehren({
        Ursprung(10, 160 + versatz),
        Befehl({"I8,0"}),
        Befehl({"S0,40;T,", Eintrag(TxtAusEin, 0)}),
        Befehl({"S0,55;T,", Eintrag(pfadEnde, 0)}),
        Ursprung(10, 50 + versatz),
        Befehl({"I9,0"}),
        Befehl({"S0,40;T,", Eintrag(TxtAusEin, 1)}),
        Befehl({"S0,55;T,", Eintrag(pfadEnde, 1)}),
        Ursprung(100, 120 + versatz),
        Befehl({"S0,32;", "P3;CB;L+30,;D;L+60,;L+30,;"}),
        Befehl({"S0,30;", "P1;CU;B15;"}),
        Befehl({"S122,30;", "P1;CU;B15;"}),
        Befehl({"S0,70;", "P3;CB;L+30,;D;L+60,;L+30,;"}),
        Befehl({"S0,85;", "P1;CU;B15;"}),
        Befehl({"S122,85;", "P1;CU;B15;"}),
        Ursprung(100, 10 + versatz),
        Befehl({"S0,32;", "P3;CB;L+30,;D;L+60,;L+30,;"}),
        Befehl({"S15,30;", "P1;CU;B15;"}),
        Befehl({"S107,30;", "P1;CU;B15;"}),
        Befehl({"S0,70;", "P3;CB;L+30,;D;L+60,;L+30,;"}),
        Befehl({"S15,85;", "P1;CU;B15;"}),
        Befehl({"S107,85;", "P1;CU;B15;"}),
    });
}

// Outer corners sharp and rounded, with the field showing the radius.
void MsgHelp::S_EckAussen()
{
    // The upper sample (field 0.00, off) is a plain 50 by 50 square. The lower one (field 2.00,
    // on) builds the same outline from two rectangles and a quarter disc of radius 25 at (25,25),
    // so its corner is round.
    Ausfuehren({
        Ursprung(10, 290),
        Befehl({"I23,0"}),
        Befehl({"S35,0;CC;RR40,16;S+20,+9;CS;TZ,0.00"}),
        Befehl({"S35,26;T,", Eintrag(TxtAusEin, 0)}),
        Befehl({"S0,70;T,", TxtEckenAussen}),
        Ursprung(10, 160),
        Befehl({"I24,0"}),
        Befehl({"S35,0;CC;RR40,16;S+20,+9;CS;TZ,2.00"}),
        Befehl({"S35,26;T,", Eintrag(TxtAusEin, 1)}),
        Ursprung(130, 250),
        Befehl({"CB;RF50,50"}),
        Befehl({"S0,65;CU;B15;S67,65;CU;B15;S67,0;CU;B15;"}),
        Befehl({"S0,80;CU;L+67,;S81,0;L,+66"}),
        Befehl({"CS;P2;S0,52;D;L+50,;D;L,-50;P1"}),
        Ursprung(130, 120),
        Befehl({"CB;RF50,25;S0,25;RF25,25;S25,25;BF25"}),
        Befehl({"S0,65;CU;B15;S66,0;CU;B15;"}),
        Befehl({"S0,80;L+28,;S80,0;L,+28"}),
        Befehl({"S25,25;B55,0"}),
        Befehl({"CS;P2;S0,52;D;L+50,;D;L,-50;P1"}),
    });
}

// Inside corners not cleared and cleared.
void MsgHelp::S_EckInnen()
{
    // Both samples cut a white area into the same 80 by 80 block. The uncleared one leaves a BF15
    // rounding at the inner corner (45,45), while the cleared one cuts 60 by 60 and adds BF15 at
    // (52,52), reaching beyond the corner. The tool circles and the contour line are the same in
    // both.
    Ausfuehren({
        Ursprung(10, 210),
        Befehl({"I25,0"}),
        Befehl({"CS;S35,14;T,", Eintrag(TxtAusEin, 0)}),
        Befehl({"S0,70;T,", TxtEckenInnen}),
        Ursprung(10, 80),
        Befehl({"I26,0"}),
        Befehl({"S35,14;T,", Eintrag(TxtAusEin, 1)}),
        Ursprung(130, 170),
        Befehl({"CB;RF80,80"}),
        Befehl({"CW;RF45,60;S45,0;RF15,45"}),
        Befehl({"CW;S45,45;BF15,0"}),
        Befehl({"CU;S0,45;B15;S45,0;B15;S0,31;L+30,;L,-30"}),
        Befehl({"CS;P2;S0,60;D;L+58,;D;L,-58;P1"}),
        Ursprung(130, 40),
        Befehl({"CB;RF80,80"}),
        Befehl({"CW;RF60,60"}),
        Befehl({"CW;S52,52;BF15"}),
        Befehl({"CU;S0,45;B15;S45,0;B15;S0,31;L+30,;L,-30"}),
        Befehl({"CS;P2;S0,60;D;L+58,;D;L,-58;P1"}),
    });
}

// The tool inside, on or outside the contour line.
void MsgHelp::S_FrsPos()
{
    // Labels run top to bottom as inside, on the line and outside, at y 250, 150 and 50, in step
    // with the rows the loop below draws.
    Ausfuehren({
        Ursprung(10, 250),
        Befehl({"I17,0"}),
        Befehl({"S35,14;T,", Paar("Innen", "Inside")}),
        Befehl({"S0,70;T,", TxtFrsPosition}),
        Ursprung(10, 150),
        Befehl({"I16,0"}),
        Befehl({"S35,14;T,", Paar("Auf der Linie", "On the line")}),
        Ursprung(10, 50),
        Befehl({"I18,0"}),
        Befehl({"S35,14;T,", Paar("Aussen", "Outside")}),
    });
    // Bottom to top: outside, on the line, inside.
    const char *schnitt[3][2] = {
        {"CW;S0,40;RF50,20;S40,0;RF20,50;S50,50;BF10", "CU;S0,50;B10"},
        {"CW;S0,30;RF40,20;S30,0;RF20,40;S40,40;BF10", "CU;S0,40;B10"},
        {"CW;S0,20;RF30,20;S20,0;RF20,30;S30,30;BF10", "CU;S0,30;B10"},
    };
    // k = -1, 0, 1 places rows at y 10, 110 and 210 and picks schnitt[0], [1] and [2]. The contour
    // line stays at 40 in every row, while the white cut reaches 50, 40 and 30: outside, on and
    // inside the line.
    for (int32_t k = -1; k <= 1; ++k)
        Ausfuehren({
            Ursprung(130, 110 + 100 * k),
            Befehl({"CB;RF80,80"}),
            Befehl({schnitt[k + 1][0]}),
            Befehl({schnitt[k + 1][1]}),
            Befehl({"CS;P2;S0,40;D;L+40,;D;L,-40;P1"}),
        });
}

// Perforation depth and width, in top and side view.
void MsgHelp::S_Perfor()
{
    // Width and depth each appear twice: as a field value on the left (100%, 3.00) and as an arrow
    // on the right, in the top view at y 120 or the side view at y 240.
    Ausfuehren({
        Ursprung(10, 170),
        Befehl({"I44,0"}),
        Befehl({"S35,0;CC;RR40,16;S+20,+9;CS;TZ,3.00"}),
        Befehl({"S35,25;T,", TxtTiefe}),
        Befehl({"S10,70;T,Perforation"}),
        Ursprung(10, 120),
        Befehl({"I43,0"}),
        Befehl({"S35,0;CC;RR50,16;S+5,+9;CS;T,100%"}),
        Befehl({"S77,11;L,-5;>"}),
        Befehl({"S35,25;T,", TxtBreite}),
        Ursprung(130, 120),
        Befehl({"CB;RF100,60"}),
        Befehl({"CC;S20,30;RF40,20"}),
        Befehl({"CW;S20,40;BF10;S60,;BF10"}),
        Befehl({"S10,0;RF20,40;S60,30;RF40,20"}),
        Befehl({"CS;S30,70;AH+20,4;S,+11;TZ,", TxtBreite}),
        Befehl({"CR;S120,2;T,", TxtAnsichtOben}),
        Ursprung(130, 240),
        Befehl({"CB;RF10,40"}),
        Befehl({"CC;S10,0;RF90,40"}),
        Befehl({"CB;S30,0;RF20,15"}),
        Befehl({"S20,0;D;L,+15;D;L+40,;D;L,-15"}),
        Befehl({"CS;S110,40;AV-25,4;S+6,;T,", TxtTiefe}),
        Befehl({"CR;S120,2;T,", TxtSeitenansicht}),
    });
}
