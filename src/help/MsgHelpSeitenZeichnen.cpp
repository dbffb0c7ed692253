// Help pages of the drawing functions and of dividing a contour's lines.

#include "help/HilfeSchritt.h"
#include "help/MsgHelp.h"

// Dividing a path's lines gives many more places for perforations.
void MsgHelp::S_LinTeilen()
{
    // Prepended to both panels' rectangle commands, so the same arrow shows at local (9,11) in
    // each panel.
    const QString pfeil = QStringLiteral("CS;P4;S9,11;L,+15;U;L-6,-6;O;L+6,-6;");
    // A perforation mark centred on the start point, and the same without colour and pen.
    const QString raute = QStringLiteral("CS;P1;S,+5;L-5,-5;L+5,-5;L+5,+5;L-5,+5");
    // Sets neither colour nor pen, so it draws with whatever the command before left. Each panel
    // therefore puts "CS;P1;" before its first mark, and the later marks follow it.
    const QString raute2 = QStringLiteral("S,+5;L-5,-5;L+5,-5;L+5,+5;L-5,+5");
    // The upper rectangle, with corners (10,10) and (130,60), gets marks at only three places near
    // its corners. The lower one, after dividing, gets six: the middles of both short sides at y
    // 35, and x 35 and 105 on the top and bottom edges. The bottom row shows the button and its
    // value field.
    Ausfuehren({
        Ursprung(30, 210),
        Befehl({pfeil, "CB;P2;S10,10;R120,50"}),
        Befehl({"CS;P1;S11,61;", raute}),
        Befehl({"S128,61;", raute}),
        Befehl({"S128,10;", raute}),
        Befehl({"S5,85;T,",
                Paar("Perforationen nur an drei Stellen möglich",
                     "Perforation only possible in three places")}),
        Ursprung(30, 50),
        Befehl({pfeil, "CB;P2;S10,10;R120,50"}),
        Befehl({"CS;P1;S11,35;", raute2}),
        Befehl({"S128,35;", raute2}),
        Befehl({"S35,10;", raute2, ";S105,10;", raute2}),
        Befehl({"S35,61;", raute2, ";S105,61;", raute2}),
        Befehl({"S5,85;T,", Paar("Perforationen an vielen Stellen möglich", "Perforations possible in many places")}),
        Ursprung(10, 20),
        Befehl({"S20,0;U;CU;RR90,16;CS;S+45,+9;TZ,", Paar("Linien Teilen", "Divide lines")}),
        Befehl({"S120,0;U;CS;R50,16;CS;S+25,+9;TZ,10.0"}),
    });
}

// Drawing a line by two clicks, with [Shift], and closing a path with [Strg].
void MsgHelp::S_ZeichLin()
{
    // Four panels, two per row, parted by a 340-long line at y 170. Two plain clicks at (10,60)
    // and (90,45) give that slanted line. With [Shift], the same clicks give a line from (10,60)
    // to (90,60), level with the first point. Below, the open path runs (60,10), (10,10), (10,60),
    // (70,60). With [Strg], the click adds the segment from (70,60) back to (60,10), closing the
    // path.
    Ausfuehren({
        Ursprung(30, 200),
        Befehl({"S10,60;", MausPfeil}),
        Befehl({"CS;S,-12;", MausKlick}),
        Befehl({"S90,45;", MausPfeil}),
        Befehl({"CS;S,-12;", MausKlick}),
        Befehl({"CB;P2;S10,60;L90,45"}),
        Ursprung(150, 200),
        Befehl({"S10,60;", MausPfeil}),
        Befehl({"CS;S,-12;", MausKlick}),
        Befehl({"S90,45;", MausPfeil}),
        Befehl({"CS;S,-12;TZ,[Shift]"}),
        Befehl({"S,-14;", MausKlick}),
        Befehl({"CB;P2;S10,60;L90,60"}),
        Ursprung(0, 170),
        Befehl({"CU;P2;S0,0;L340,0"}),
        Ursprung(30, 60),
        Befehl({"CB;P2;S60,10;L-50,;L,+50;L+60,;"}),
        Befehl({"S80,60;", MausPfeil}),
        Befehl({"CS;S,-12;", MausStrg}),
        Befehl({"S,-14;", MausKlick}),
        Ursprung(150, 60),
        Befehl({"CB;P2;S60,10;L-50,;L,+50;L+60,;"}),
        Befehl({"S70,10;", MausPfeil}),
        Befehl({"CS;S,-12;", MausStrg}),
        Befehl({"S,-14;", MausKlick}),
        Befehl({"CB;P2;S70,60;L60,10"}),
    });
}

// Joining two lines by clicking their ends.
void MsgHelp::S_Verbind()
{
    // The first line ends at (50,30), and the second, in another colour, starts at (60,50).
    // Clicking those two ends gives the single path on the right: (0,30), (60,30), (60,90). The
    // horizontal line grows to x 60 and the vertical one to y 30, so they meet in a corner.
    Ausfuehren({
        Ursprung(20, 40),
        Befehl({"CB;P2;S0,30;L+50,"}),
        Befehl({"CG;S60,50;L,+40"}),
        Befehl({"S50,20;", MausPfeil}),
        Befehl({"CS;S,-12;", MausKlick}),
        Befehl({"S75,50;", MausPfeil}),
        Befehl({"CS;S,-12;", MausKlick}),
        Ursprung(150, 40),
        Befehl({"CB;P2;S0,30;L+60,;L,+60"}),
    });
}

// Dragging a point of a path, freely or with [Shift].
void MsgHelp::S_SchiebEndp()
{
    // The pointer is drawn at (+10, −10) from the point it grips, so pressing at (70,20) grips
    // (60,30). Releasing at (100,40) leaves the point at (90,50), with the same offset. With
    // [Shift], releasing at (100,20) gives (90,30): the point moves along x only and keeps y 30.
    Ausfuehren({
        Ursprung(20, 180),
        Befehl({"CB;P2;S0,30;L60,30;L60,90"}),
        Befehl({"S70,20;", MausPfeil}),
        Befehl({"CS;S,-12;TZ,", Paar("Drücken", "Press")}),
        Ursprung(180, 180),
        Befehl({"CB;P2;S0,30;L90,50;L60,90"}),
        Befehl({"S100,40;", MausPfeil}),
        Befehl({"CS;S,-12;TZ,", Paar("Loslassen", "Release")}),
        Ursprung(180, 60),
        Befehl({"CB;P2;S0,30;L90,30;L60,90"}),
        Befehl({"S100,20;", MausPfeil}),
        Befehl({"CS;S,-12;TZ,[Shift]"}),
        Befehl({"CS;S,-14;TZ,", Paar("Loslassen", "Release")}),
    });
}

// Dragging a whole path, freely or with [Shift].
void MsgHelp::S_SchiebPfad()
{
    // The path moves by the difference between the panel origins. Moved freely, it goes from
    // (30,200) to (110,230), 80 right and 30 up. With [Shift], it goes from (30,60) to (110,60),
    // 80 along x only. The line at y 160 parts the two rows.
    Ausfuehren({
        Ursprung(30, 200),
        Befehl({"CB;P2;S0,30;R60,40"}),
        Befehl({"S70,20;", MausPfeil}),
        Befehl({"CS;S,-12;TZ,", Paar("Drücken", "Press")}),
        Ursprung(110, 230),
        Befehl({"CS;P1;S0,30;R60,40"}),
        Befehl({"S70,20;", MausPfeil}),
        Befehl({"CS;S,-12;TZ,", Paar("Loslassen", "Release")}),
        Ursprung(0, 160),
        Befehl({"CU;P2;S0,0;L340,0"}),
        Ursprung(30, 60),
        Befehl({"CB;P2;S0,30;R60,40"}),
        Befehl({"S70,20;", MausPfeil}),
        Befehl({"CS;S,-12;TZ,", Paar("Drücken", "Press")}),
        Ursprung(110, 60),
        Befehl({"CS;P1;S0,30;R60,40"}),
        Befehl({"S70,20;", MausPfeil}),
        Befehl({"CS;S,-12;TZ,[Shift]"}),
        Befehl({"CS;S,-14;TZ,", Paar("Loslassen", "Release")}),
    });
}

// Deleting a point of a path by a click.
void MsgHelp::S_LoeschEndp()
{
    // With the pointer at (70,20), the gripped point is the rectangle's corner (60,30). After the
    // click, the path joins the remaining corners (0,30), (0,70) and (60,70) and closes back to
    // (0,30).
    Ausfuehren({
        Ursprung(30, 60),
        Befehl({"CB;P2;S0,30;R60,40"}),
        Befehl({"S70,20;", MausPfeil}),
        Befehl({"CS;S,-12;", MausKlick}),
        Ursprung(160, 60),
        Befehl({"CB;P2;S0,30;L0,70;L60,70;L0,30"}),
    });
}
