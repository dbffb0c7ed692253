// Help pages of the machining values: relative input, depth, rapid infeed,
// finishing allowances, the full finishing pass and the data-source symbol.

#include "help/HilfeSchritt.h"
#include "help/MsgHelp.h"

// The band across the page bottom: most fields take relative values.
void MsgHelp::S_EingabeFeld()
{
    // Help runs this band first on the pages for codes 1, 2, 3, 5, 15, 18, 28, 33, 37, 40 and 45,
    // and then a second builder adds its figures to the same page. The Paar texts are chosen when
    // this list is built, which happens on each request. A language change therefore shows the
    // next time a page is asked for, with no rebuild needed.
    Ausfuehren({
        Befehl({"Z0,0;S0,75;G"}),
        Befehl({"S20,60;"}),
        Befehl({"T,",
                Paar("In den meisten Eingabefeldern\r"
                     "können auch relative Werte\r"
                     "eingegeben werden.",
                     "Relative values can also be\r"
                     "entered in most input fields.")}),
        Befehl({"S220,50;U;CC;RR50,16;CS;S+25,+8;TZ,10.00;O;S+65,+9;T,", Paar("Markieren", "Marking")}),
        Befehl({"S220,30;U;CW;RR50,16;CS;S+25,+8;TZ,-1.3;O;S+65,+9;T,Offset (+/- ...)"}),
        Befehl({"S220,10;U;CW;RR50,16;CS;S+25,+8;TZ,8.70"}),
    });
}

// Depth and cut-off step in side views.
void MsgHelp::S_Tiefe()
{
    // Two icon rows sit at x 10, and three figures at x 150 go from y 210 down to 90. Help uses
    // this for code 1 with Init(400, 270) and for code 28 with Init(400, 360), where
    // S_TextWkzDat(270) adds more on top. Eintrag gives an empty label when TxtKopierFelder has
    // fewer than i + 1 entries; with two entries, for example, index 2 gives "".
    Ausfuehren({
        Ursprung(10, 160),
        Befehl({"I36,0"}),
        Befehl({"S0,40;T,", Eintrag(TxtKopierFelder, 1)}),
        Ursprung(10, 90),
        Befehl({"I37,0"}),
        Befehl({"S0,40;T,", Eintrag(TxtKopierFelder, 2)}),
        Ursprung(150, 210),
        Befehl({"CB;RF80,40"}),
        Befehl({"S15,40;CS;D;L,-30;D;L+50,;D;L,+30"}),
        Befehl({"S90,30;CR;T,", TxtSeitenansicht}),
        Ursprung(150, 150),
        Befehl({"CB;RF80,40;S+15,+25;CW;RF50,15"}),
        Befehl({"S15,25;CS;D;L,-15;D;L+50,;D;L,+15"}),
        Befehl({"S90,26;CS;AV+14,3;S+7,+2;T,", Eintrag(TxtKopierFelder, 2)}),
        Befehl({"S90,9;CS;AV+14,3;S+7,;T,", Eintrag(TxtKopierFelder, 2)}),
        Ursprung(150, 90),
        Befehl({"CB;RF80,40;S15,10;CW;RF50,30"}),
        Befehl({"S90,10;CS;AV+30,4;S+7,+3;T,", Eintrag(TxtKopierFelder, 1)}),
    });
}

// Rapid infeed down to the last cut.
void MsgHelp::S_EilTiefe()
{
    // Four figures at x 150 go from y 270 down to 90, beside icons for entries 1 and 3 of
    // TxtKopierFelder. Help sizes it Init(400, 350) for code 2 and Init(400, 420) for code 37,
    // where S_TextWkzDat(330) is added. The highest origin must stay below the page height passed
    // to Init.
    Ausfuehren({
        Ursprung(10, 160),
        Befehl({"I36,0"}),
        Befehl({"S0,40;T,", Eintrag(TxtKopierFelder, 1)}),
        Ursprung(10, 90),
        Befehl({"I38,0"}),
        Befehl({"S0,40;T,", Eintrag(TxtKopierFelder, 3)}),
        Ursprung(150, 270),
        Befehl({"CB;RF80,40;S+10,+25;CW;RF60,15"}),
        Befehl({"S+10,;CS;D;L,-15;D;L+40,;D;L,+15"}),
        Befehl({"S90,30;CR;T,", TxtSeitenansicht}),
        Ursprung(150, 210),
        Befehl({"CB;RF80,40;S+10,+25;CW;RF60,15"}),
        Befehl({"S90,25;CS;AV+15,4;S+7,+3;T,", Eintrag(TxtKopierFelder, 3)}),
        Befehl({"S20,25;CS;D;L,-15;D;L+40,;D;L,+15"}),
        Befehl({"S27,28;CR;W7,25"}),
        Ursprung(150, 150),
        Befehl({"CB;RF80,40;S+10,25;CW;RF60,15;S+10,-15;RF15,15"}),
        Befehl({"S27,10;CS;W7,30"}),
        Befehl({"S20,25;CS;D;L,-15;D;L+40,;D;L,+15"}),
        Befehl({"S90,10;CS;AV+30,3;S+7,+3;T,", Eintrag(TxtKopierFelder, 1)}),
        Ursprung(150, 90),
        Befehl({"CB;RF80,40;S+10,25;CW;RF60,15"}),
        Befehl({"S20,10;CW;RF40,15"}),
    });
}

// Finishing allowance XY in top view, Z in side view.
void MsgHelp::S_Schlicht()
{
    // Two groups share the page. Top-view figures run from y 400 to 280, then side-view figures
    // from 190 to 90, with the icons for entries 4 and 5 at x 10. Code 3 gives this Init(400,
    // 470), which leaves room above the 400 origin.
    Ausfuehren({
        Ursprung(10, 345),
        Befehl({"I39,0"}),
        Befehl({"S0,40;T,", Eintrag(TxtKopierFelder, 4)}),
        Ursprung(10, 135),
        Befehl({"I40,0"}),
        Befehl({"S0,40;T,", Eintrag(TxtKopierFelder, 5)}),
        Ursprung(150, 400),
        Befehl({"CB;RF80,50;S10,5;CS;D;R60,40"}),
        Befehl({"S90,40;CR;T,", TxtAnsichtOben}),
        Ursprung(150, 340),
        Befehl({"CB;RF80,50;S10,5;CS;D;R60,40;S+10,+10;CW;RF40,20"}),
        Befehl({"CS;S27,22;B7"}),
        Befehl({"S90,35;CS;AV+10,3;S+7,+3;T,", Eintrag(TxtKopierFelder, 4)}),
        Ursprung(150, 280),
        Befehl({"CB;RF80,50;S+10,+5;CW;RF60,40"}),
        Befehl({"CS;S17,12;B7"}),
        Befehl({"Z0,260;G"}),
        Ursprung(150, 190),
        Befehl({"CB;RF80,40"}),
        Befehl({"S15,40;CS;D;L,-30;D;L+50,;D;L,+30"}),
        Befehl({"S90,30;CR;T,", TxtSeitenansicht}),
        Ursprung(150, 140),
        Befehl({"CB;RF80,40;S15,20;CW;RF50,20"}),
        Befehl({"S15,20;CS;D;L,-10;D;L+50,;D;L,+10"}),
        Befehl({"S90,20;CS;AV-10,3;S+7,+3;T,", Eintrag(TxtKopierFelder, 5)}),
        Ursprung(150, 90),
        Befehl({"CB;RF80,40;S15,10;CW;RF50,30"}),
        Befehl({"S90,10;CS;AV+30,4;S+7,+2;T,", Eintrag(TxtKopierFelder, 1)}),
    });
}

// The XY finishing pass at each cut-off step or over the full depth.
void MsgHelp::S_GanzSchl()
{
    // Two columns, at x 100 and x 300, repeat the same sequence: the left one takes
    // TxtAbstechTiefe entry 0 and the right one entry 1. The step at Ursprung(260, 90) sits
    // between them. Both columns number their steps "1." and "2." in the same places, so an edit
    // to one column usually needs the same change in the other.
    Ausfuehren({
        Ursprung(10, 240),
        Befehl({"I36,0"}),
        Befehl({"S0,40;T,", Eintrag(TxtKopierFelder, 1)}),
        Ursprung(10, 170),
        Befehl({"I37,0"}),
        Befehl({"S0,40;T,", Eintrag(TxtKopierFelder, 2)}),
        Ursprung(10, 100),
        Befehl({"I39,0"}),
        Befehl({"S0,40;T,", Eintrag(TxtKopierFelder, 4)}),
        Ursprung(100, 350),
        Befehl({"CB;RF60,40"}),
        Befehl({"CS;S10,40;D;L,-30;D;L+48,"}),
        Befehl({"S70,30;CR;T,", TxtSeitenansicht}),
        Befehl({"S45,85;CS;TZ,", Paar("Beim ", "When "), Eintrag(TxtKopierFelder, 4)}),
        Befehl({"S0,60;CC;RR90,15;S+45,+8;CS;TZ,", Eintrag(TxtAbstechTiefe, 0)}),
        Ursprung(100, 290),
        Befehl({"CB;RF60,40;S25,25;CW;RF35,15"}),
        Befehl({"CS;S9,40;D;L,-30;D;L+48,"}),
        Befehl({"S70,25;CS;AV15,3;S+7,+3;T,1. ", Eintrag(TxtKopierFelder, 2)}),
        Ursprung(100, 220),
        Befehl({"CB;RF60,40;S10,25;CW;RF50,15"}),
        Befehl({"CS;S9,25;D;L,-15;D;L+48,"}),
        Befehl({"S10,45;CS;AH15,3;S30,48;T,1. ", Eintrag(TxtKopierFelder, 4)}),
        Ursprung(100, 160),
        Befehl({"CB;RF60,40;S10,25;CW;RF50,15"}),
        Befehl({"S70,10;CS;AV15,3;S+7,+3;T,2. ", Eintrag(TxtKopierFelder, 2)}),
        Befehl({"S25,10;CW;RF35,15"}),
        Befehl({"CS;S9,25;D;L,-15;D;L+15,"}),
        Ursprung(100, 90),
        Befehl({"CB;RF60,40;S10,10;CW;RF60,30"}),
        Befehl({"S70,10;CS;AV30,3;S+7,+3;T,", Eintrag(TxtKopierFelder, 1)}),
        Befehl({"S10,45;CS;AH15,3;S30,48;T,2. ", Eintrag(TxtKopierFelder, 4)}),
        Ursprung(260, 90),
        Befehl({"CU;P2;D;L0,350;P1"}),
        Ursprung(300, 350),
        Befehl({"CB;RF60,40"}),
        Befehl({"CS;S10,40;D;L,-30;D;L+48,"}),
        Befehl({"S70,30;CR;T,", TxtSeitenansicht}),
        Befehl({"S45,85;CS;TZ,", Paar("Beim ", "When "), Eintrag(TxtKopierFelder, 4)}),
        Befehl({"S0,60;CC;RR90,15;S+45,+8;CS;TZ,", Eintrag(TxtAbstechTiefe, 1)}),
        Ursprung(300, 290),
        Befehl({"CB;RF60,40;S25,25;CW;RF35,15"}),
        Befehl({"CS;S9,40;D;L,-30;D;L+48,"}),
        Befehl({"S70,25;CS;AV15,3;S+7,+3;T,1. ", Eintrag(TxtKopierFelder, 2)}),
        Ursprung(300, 220),
        Befehl({"CB;RF60,40;S25,10;CW;RF35,30"}),
        Befehl({"S70,10;CS;AV15,3;S+7,+3;T,2. ", Eintrag(TxtKopierFelder, 2)}),
        Befehl({"CS;S10,40;D;L,-30;D;L+15,"}),
        Ursprung(300, 150),
        Befehl({"CB;RF60,40;S10,10;CW;RF60,30"}),
        Befehl({"S70,10;CS;AV30,3;S+7,+3;T,", Eintrag(TxtKopierFelder, 1)}),
        Befehl({"S10,45;CS;AH15,3;S30,48;T,", Eintrag(TxtKopierFelder, 4)}),
    });
}

// Where a value comes from: the mouse, the keyboard or the tool settings.
void MsgHelp::S_WkzEing()
{
    // Help's case for code 7 does not call Init, so this builder sizes the page and shows the
    // window itself. It must come before Ausfuehren so that the steps draw on a sketch of this
    // page's size.
    Init(400, 250);
    // Three rows at y 70, 130 and 190 each pair an icon with its explanation. Ursprung(0, 0) is
    // set before the bottom band and its toggle hint.
    Ausfuehren({
        Ursprung(10, 70),
        Befehl({"I8,6"}),
        Befehl({"CS;S40,22;T,",
                Paar("Die Daten wurden mit der Maus eingestellt.\r"
                     "(Nur bei 'Bündig')",
                     "The data was set with the mouse.\r"
                     "(Only for 'Ends aligned')")}),
        Ursprung(10, 130),
        Befehl({"I9,6"}),
        Befehl({"CS;S40,22;T,",
                Paar("Die Daten wurden mit der Tastatur eingegeben.\r"
                     "Werden hier die Daten geändert, erscheint dieses Symbol.",
                     "The data was entered using the keyboard.\r"
                     "If the data is changed here, this icon appears.")}),
        Ursprung(10, 190),
        Befehl({"I0,0"}),
        Befehl({"S40,28;T,",
                Paar("Die Daten stammen aus den Werkzeugeinstellungen.\r"
                     "Bei einer Änderung der Daten in den Werkzeugeinstellungen,\r"
                     "ändern sich die Daten auch hier.",
                     "The data comes from the tool settings.\r"
                     "If the data in the tool settings is changed,\r"
                     "the data also changes here.")}),
        Ursprung(0, 0),
        Befehl({"S0,50;G"}),
        Befehl({"S50,25;T,", Paar("Zum umschalten anklicken.", "Click to toggle.")}),
    });
}
