// Help pages of the tool types, tool setting, borders and centring,
// mirroring and rotating, and the material on the machine table.

#include "common/ClassSkizze.h"
#include "help/HilfeSchritt.h"
#include "help/MsgHelp.h"

// Five tool kinds with what their diameter (the saw: width) means.
void MsgHelp::S_WkzTyp()
{
    // Five panels in two rows, three with their origins at y 300 and two at y 120. Each panel
    // draws the tool outline first, then a dimension arrow at local y 5 with its caption, then the
    // kind's name at local y 90. Entries 1, 4, 2 and 5 of TxtWkzTyp label four of the panels, and
    // the radius cutter's name is a German/English pair. Only the saw panel captions its arrow
    // "Width" instead of TxtDurchmesser.
    Ausfuehren({
        Ursprung(20, 300),
        Befehl({"S40,20;CS;W15,50"}),
        Befehl({"S25,5;AH+30,4;S,-16;TZ,", TxtDurchmesser}),
        Befehl({"S40,90;TZ,", Eintrag(TxtWkzTyp, 1)}),
        Ursprung(120, 300),
        Befehl({"S40,35;CS;W15,35"}),
        Befehl({"S25,35;CW;L+30,"}),
        Befehl({"CS;S40,35;L-9,-9;S55,35;L-12,-12"}),
        Befehl({"S40,35;CS;B15,1;B15,2"}),
        Befehl({"S25,5;AH+30,4;S,-16;TZ,", TxtDurchmesser}),
        Befehl({"S40,90;TZ,", Paar("Radiusfräser", "Radius cutter")}),
        Ursprung(220, 300),
        Befehl({"S25,70;CS;L,-40;L+30,;L,+40"}),
        Befehl({"S25,30;L+15,-10;L+15,+10"}),
        Befehl({"S45,30;L+8,+40"}),
        Befehl({"S25,35;L+7,+35"}),
        Befehl({"S25,5;AH+30,4;S,-16;TZ,", TxtDurchmesser}),
        Befehl({"S40,90;TZ,", Eintrag(TxtWkzTyp, 4)}),
        Ursprung(20, 120),
        Befehl({"S25,70;CS;L,-20;L+30,;L,+20"}),
        Befehl({"S25,50;L,-5;L+12,-25;L+6,;L+12,+25;L,+5"}),
        Befehl({"S50,35;U;L+4,-5;O;L+6,+2;O;L+13,-4;S+4,+6;T,", Paar("Spitzen\rwinkel", "Tip\rangle")}),
        Befehl({"S35,5;AH+10,3;S,-16;TZ,", TxtDurchmesser}),
        Befehl({"S40,90;TZ,", Eintrag(TxtWkzTyp, 2)}),
        Ursprung(160, 120),
        Befehl({"S15,70;CS;L,-50;L+10,;L,+50"}),
        Befehl({"S15,24;L+10,;S15,30;L+10,;S15,38;L+10,"}),
        Befehl({"S15,48;L+10,;S15,60;L+10,"}),
        Befehl({"S90,70;B5;B50,1;B50,2"}),
        Befehl({"S15,5;AH+10,3;S,-16;TZ,", Paar("Breite", "Width")}),
        Befehl({"S40,90;TZ,", Eintrag(TxtWkzTyp, 5)}),
    });
}

// The machine table, the tool-length sensor and the tool above it.
void MsgHelp::S_WkzKor()
{
    // The origin stays in force for the loop below. Each profile starts at x = i * 50, so i = 3
    // gives "S150,0", and the seven 50-wide profiles join into one table 350 wide and 20 high.
    Ausfuehren({Ursprung(20, 20)});
    // Seven table profiles, each with its T-slot.
    for (int32_t i = 0; i <= 6; ++i)
        Ausfuehren({
            Befehl({"CU;S", QString::number(i * 50), ",0;U;RF50,20"}),
            Befehl({"O;CW;S+20,14;RF10,6"}),
            Befehl({"O;CW;S+15,8;RF20,6"}),
        });
    // The sensor and tool come at x 100, a second origin at x 30 carries the height label, and the
    // material sits at x 220. Each arrow and block starts at local y 20, the top of the 20-high
    // profiles. The tool-setting arrow rises 100 from there. The material block is 30 high, and
    // its height arrow's +30 repeats that.
    Ausfuehren({
        Ursprung(100, 20),
        Befehl({"CS;P2;S10,21;R50,17"}),
        Befehl({"S10,40;L+19,+7;U;L+10,;L+19,-7"}),
        Befehl({"O;L,+7;L+10,;L,-7"}),
        Befehl({"P1;S30,120;W10,40"}),
        Befehl({"S+20,;L+40,;"}),
        Befehl({"S80,20;AV+100,5;S+5,+20;T,", Paar("Wkz. Korrektur", "Tool setting")}),
        Ursprung(30, 20),
        Befehl({"S65,20;AV+35,5;S-68,+20;T,", Paar("Höhe", "Height"), "\r",
                Paar("Wkz.längen\r"
                     "Sensor",
                     "Tool length\r"
                     "sensor")}),
        Ursprung(220, 20),
        Befehl({"CB;S0,20;RF50,30"}),
        Befehl({"CS;S+60,;AV+30,4;S+6,+8;T,Material\r", Paar("Höhe", "height")}),
    });
}

// Borders of the project on the material, centring, and fitted borders.
void MsgHelp::S_PrjZentr()
{
    // The sample figure: a lopsided U of three light-cyan bars.
    const QString figur = QStringLiteral("CC;RF10,30;S+10,;RF30,10;S+30,;RF10,20");
    // Three panels side by side, at x 30, 180 and 370. The figure is 50 wide (bars of 10, 30 and
    // 10) and 30 high. In the first panel it sits 10 above and 10 right of the 100 by 70 block's
    // corner at (30,50), and the arrows mark those two gaps as borders. The centred panel puts it
    // at (55,70): 30 + (100 − 50) / 2 = 55 and 50 + (70 − 30) / 2 = 70. The fitted panel shrinks
    // the block to 70 by 50, the figure plus 10 on each side. The path from (30,100) outlines the
    // part of the first block it gives up.
    Ausfuehren({
        Ursprung(30, 40),
        Befehl({"CB;S30,50;RF100,70"}),
        Befehl({"CC;S45,130;RR70,16;CS;S+35,+9;TZ,", TxtZentrieren}),
        Befehl({"S40,60;", figur}),
        Befehl({"CS;S27,51;U;L-25,;O;S,+10;L-25,"}),
        Befehl({"O;S-20,-10;L,+10;>4;O;S-20,+20;L,-10;>4"}),
        Befehl({"O;S-20,+30;TZ,", Paar("Unten", "Bottom")}),
        Befehl({"O;S-20,+45;TZ,", Paar("Rand", "Border")}),
        Befehl({"S30,48;U;L,-25;O;S+10,;L,-25"}),
        Befehl({"O;S-10,-20;L+10,;>4;O;S+20,-20;L-10,;>4"}),
        Befehl({"O;S+25,-20;T,", Paar("Rand Links", "Border left")}),
        Ursprung(180, 40),
        Befehl({"CB;S30,50;RF100,70"}),
        Befehl({"CS;S80,140;TZ,", TxtPrjZentrieren}),
        Befehl({"S55,70;", figur}),
        Ursprung(370, 40),
        Befehl({"CB;S30,50;RF70,50"}),
        Befehl({"CS;S30,100;D;L,+20;D;L+100,;D;L,-70;D;L-30,"}),
        Befehl({"CS;S80,140;TZ,", TxtRaenderAnpassen}),
        Befehl({"S40,60;", figur}),
    });
}

// The sample figure mirrored and turned.
void MsgHelp::S_PrjSpieg()
{
    // Six panels: the upper row at y 200 shows the figure and its two mirrorings, and the lower
    // row at y 20 shows the three turns. The 90° turns use a 50 by 70 block. Mirroring
    // horizontally reverses the bar order to heights 20, 10, 30. Mirroring vertically keeps the
    // order but starts at y 40 with negative heights, so the bars hang from the top. The 180° turn
    // does both.
    Ausfuehren({
        Ursprung(10, 200),
        Befehl({"CB;S15,0;RF70,50"}),
        Befehl({"CC;S0,80;RR100,16;CS;S+50,+9;TZ,", TxtDrehenSpiegeln}),
        Befehl({"S25,10;CC;RF10,30;S+10,;RF30,10;S+30,;RF10,20"}),
        Ursprung(130, 200),
        Befehl({"CB;S15,0;RF70,50"}),
        Befehl({"CS;S15,90;T,", Paar("Spiegeln\rHorizontal", "Mirror\rhorizontally")}),
        Befehl({"CC;S25,10;RF10,20;S+10,;RF30,10;S+30,;RF10,30"}),
        Ursprung(250, 200),
        Befehl({"CB;S15,0;RF70,50"}),
        Befehl({"CS;S15,90;T,", Paar("Spiegeln\rVertikal", "Mirror\rvertically")}),
        Befehl({"CC;S25,40;RF10,-30;S+10,;RF30,-10;S+30,;RF10,-20"}),
        Ursprung(10, 20),
        Befehl({"CB;S25,0;RF50,70"}),
        Befehl({"CS;S20,100;T,", Paar("Drehen\r90° Links", "Rotate\r90° to Left")}),
        Befehl({"CC;S65,10;RF-30,10;S,+10;RF-10,30;S,+30;RF-20,10"}),
        Ursprung(130, 20),
        Befehl({"CB;S25,0;RF50,70"}),
        Befehl({"CS;S20,100;T,", Paar("Drehen\r90° Rechts", "Rotate\r90° to Right")}),
        Befehl({"CC;S35,60;RF30,-10;S,-10;RF10,-30;S,-30;RF20,-10"}),
        Ursprung(250, 20),
        Befehl({"CB;S15,0;RF70,50"}),
        Befehl({"CS;S15,100;T,", Paar("Drehen 180°", "Rotate 180°")}),
        Befehl({"CC;S25,40;RF10,-20;S+10,;RF30,-10;S+30,;RF10,-30"}),
    });
}

// The traverse range on the machine table and the material's position in it.
void MsgHelp::S_Material()
{
    // Places the traverse drawing; every position on this page is local to (40,120).
    Ausfuehren({Ursprung(40, 120)});
    // The table is lighter than any colour letter; it holds against whatever
    // colour the page before left.
    Skizze->SetDrawingColor(0xE0E0E0);
    // The table is 250 by 250. It has no colour letter, so it takes the grey set just above.
    Ausfuehren({Befehl({"S0,0;U;RF250,250"})});
    // Five slots at x = 18 + i * 50, that is 18, 68, 118, 168 and 218. The last one, 14 wide, ends
    // at 232, inside the 250-wide table.
    for (int32_t i = 0; i <= 4; ++i)
        Ausfuehren({Befehl({"CU;S", QString::number(18 + i * 50), ",0;U;RF14,250"})});
    // The traverse range is 210 by 210 from (20,20), and both +210 arrows repeat that size. The
    // material block lies at (80,80), 80 by 50, with the figure 15 right and 10 up inside it. Both
    // position arrows end at the block's corner: the Y arrow rises 60 from y 20 to 80, and the X
    // arrow runs 58 from x 22 to 80.
    Ausfuehren({
        Befehl({"CS;P2;S20,20;D;R210,210;P1"}),
        Befehl({"S265,20;AV+210,4;S+4,;T,", Paar("Verfahrweg", "Traverse"), " Y"}),
        Befehl({"S20,265;AH+210,4;S,+10;TZ,", Paar("Verfahrweg", "Traverse"), " X"}),
        Befehl({"CS;S20,15;L,-35;S+5,+3;T,0   >>   +"}),
        Befehl({"CS;S15,20;L-35,;S+2,+80;T,+\r \r^\r^\r \r0"}),
        Befehl({"CB;S80,80;U;RF80,50"}),
        Befehl({"O;S+15,+10;CC;RF10,30;S+10,;RF30,10;S+30,;RF10,20"}),
        Befehl({"CS;S90,20;AV+60,4;S+4,;T,Mat. Position Y"}),
        Befehl({"CS;S22,120;AH+58,4;S25,140;T,Mat. Position X"}),
    });
}
