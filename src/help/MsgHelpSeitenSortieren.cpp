// Help pages of the milling order: one step, to the start or end, before or
// after another path, a freely clicked order, and tool ranges.

#include "help/HilfeSchritt.h"
#include "help/MsgHelp.h"

#include <vector>

namespace {

// The order "123456" with a click under the fourth path.
std::vector<HilfeSchritt> Ausgangsreihe(const QString &mausPfeil, const QString &mausKlick)
{
    // Callers draw their result rows below this one, at y 90 and y 40, under this origin at y 160;
    // the pointer and click strings come in as arguments.
    return {
        Ursprung(20, 160),
        Befehl({"CS;S80,60;T,", TxtReihenfolge}),
        Befehl({"CB;S60,40"}),
        SortText("123456", ""),
        Befehl({"S140,25;", mausPfeil}),
        Befehl({"CS;S,-12;", mausKlick}),
    };
}

} // namespace

// One place back or forward.
void MsgHelp::S_SortVorWeit()
{
    // The clicked 4 moves one place back in the first result (124356) and one place forward in the
    // second (123546).
    Ausfuehren(Ausgangsreihe(MausPfeil, MausKlick));
    Ausfuehren({
        Ursprung(20, 90),
        Befehl({"I0,0"}),
        Befehl({"CB;S60,20"}),
        SortText("124356", ""),
        Ursprung(20, 40),
        Befehl({"I1,0"}),
        Befehl({"CB;S60,20"}),
        SortText("123546", ""),
    });
}

// To the start, and unless ohneEnde is set, to the end.
void MsgHelp::S_SortAnfEnd(int32_t ohneEnde)
{
    // The first result row puts the clicked 4 first, giving 412356.
    Ausfuehren(Ausgangsreihe(MausPfeil, MausKlick));
    Ausfuehren({
        Ursprung(20, 90),
        Befehl({"I2,0"}),
        Befehl({"CB;S60,20"}),
        SortText("412356", ""),
    });
    // Any nonzero ohneEnde leaves the lower row empty; zero adds 123564, with the 4 last.
    if (ohneEnde == 0)
        Ausfuehren({
            Ursprung(20, 40),
            Befehl({"I3,0"}),
            Befehl({"CB;S60,20"}),
            SortText("123564", ""),
        });
}

// Path 5 before (left half) or after (right half) path 2.
void MsgHelp::S_SortVorNachPf()
{
    // i = 0 draws at x 20 and i = 1 at x 230, and the icon index 4 + i picks 4 or 5. The first
    // click falls under 5 (x 140) and the second under 2 (x 80), so 5 lands before 2 (152346) or
    // after it (125346).
    for (int32_t i = 0; i <= 1; ++i)
        Ausfuehren({
            Ursprung(210 * i + 20, 30),
            Befehl({"CS;S60,180;T,", TxtReihenfolge}),
            Befehl({"CB;S40,160"}),
            SortText("123456", ""),
            Befehl({"S140,145;", MausPfeil}),
            Befehl({"CS;S,-12;", MausKlick, ";S-30,;T,1.;"}),
            Befehl({"CB;S40,90"}),
            SortText("123456", ""),
            Befehl({"S80,75;", MausPfeil}),
            Befehl({"CS;S,-12;", MausKlick, ";S-30,;T,2.;"}),
            Befehl({"S0,0;I", QString::number(4 + i), ",0"}),
            Befehl({"CB;S40,20"}),
            SortText(i == 0 ? "152346" : "125346", ""),
        });
    // A vertical line at x 210 separates the two halves.
    Ausfuehren({
        Ursprung(210, 0),
        Befehl({"CU;P2;S0,0;L0,250"}),
    });
}

// Clicks fix the order step by step (fixed paths light grey).
void MsgHelp::S_SortBelieb()
{
    // Each click moves one path from the second SortText argument to the end of the first:
    // "123"+"4567", then "1236"+"457", then "12367"+"45". The bottom row joins the last pair into
    // 1236745 and shows one more click.
    Ausfuehren({
        Ursprung(20, 290),
        Befehl({"I6,0"}),
        Befehl({"CS;S60,60;T,", TxtReihenfolge}),
        Befehl({"CB;S40,40"}),
        SortText("1234567", ""),
        Befehl({"S120,25;", MausPfeil}),
        Befehl({"CS;S+40,;", MausKlick, ";S-30,;T,1.;"}),
        Ursprung(20, 220),
        Befehl({"CB;S40,40"}),
        SortText("123", "4567"),
        Befehl({"S160,25;", MausPfeil}),
        Befehl({"CS;S+40,;", MausKlick, ";S-30,;T,2.;"}),
        Ursprung(20, 150),
        Befehl({"CB;S40,40"}),
        SortText("1236", "457"),
        Befehl({"S180,25;", MausPfeil}),
        Befehl({"CS;S+40,;", MausKlick, ";S-30,;T,3.;"}),
        Ursprung(20, 80),
        Befehl({"CB;S40,40"}),
        SortText("12367", "45"),
        Ursprung(20, 40),
        Befehl({"I6,0"}),
        Befehl({"CB;S40,20"}),
        SortText("1236745", ""),
        Befehl({"S18,10;", MausPfeil}),
        Befehl({"CS;S,-12;", MausKlick}),
    });
}

// The tool-range list before and after moving "TEXT" up.
void MsgHelp::S_SortWkzBer()
{
    // Index 0 is the entry that moves, 1 is the one it swaps with, and 2 is the one that stays.
    const QStringList bereich = {
        QStringLiteral("TZ,4 Sti 0,30") + ";S,+13;TZ,TEXT",
        QStringLiteral("TZ,6 Frs 2,00") + ";S,+13;TZ," + Paar("Schalter", "Switch"),
        QStringLiteral("TZ,6 Frs 2,00") + ";S,+13;TZ," + Paar("Lampe", "Lamp"),
    };
    Ausfuehren({
        Ursprung(30, 250),
        Befehl({"CS;S0,0;T,", Paar("Werkzeug Reihenfolge", "Tool sequence")}),
    });
    // i = 0 is the before column at x 20 and i = 1 the after column at x 220; the highlight rises
    // 30, from y 90 to 120, along with the moved entry.
    for (int32_t i = 0; i <= 1; ++i) {
        Ausfuehren({
            Ursprung(200 * i + 20, 30),
            Befehl({"S0,30;CD;L,+120;S60,30;L,+120"}),
            Befehl({"CU;S1,", QString::number(90 + 30 * i), ";RF59,29"}),
        });
        // Only the before column shows the clicks on the entry and on Up.
        if (i == 0)
            Ausfuehren({
                Befehl({"S55,95;", MausPfeil}),
                Befehl({"CS;S+10,-12;", MausKlick}),
                Befehl({"CU;S90,30;U;RR36,15;CS;O;S+18,+8;TZ,", Paar("Auf", "Up")}),
                Befehl({"CU;S130,30;U;RR36,15;CS;O;S+18,+8;TZ,", Paar("Ab", "Down")}),
                Befehl({"S105,33;", MausPfeil}),
                Befehl({"CS;S+10,-12;", MausKlick}),
                Befehl({"CS;S30,170;TZ,", Paar("Vorher", "Before")}),
            });
        else
            Ausfuehren({Befehl({"CS;S30,170;TZ,", Paar("Nachher", "Afterwards")})});
        // Rows sit at y 30, 60, ..., 150. Rows 3 and 4 swap entries 0 and 1 between the columns,
        // row 2 always shows entry 2, and rows 0 and 1 get an empty QString.
        for (int32_t j = 0; j <= 4; ++j) {
            // Text goes 21 below the row's line, so row 3 (line at 120) writes at 99, inside the
            // before highlight from 91 to 120.
            const QString zeile = "P1;S0," + QString::number(30 + 30 * j) + ";U;CD;L+60,;O;S+30,-21;CS;";
            QString eintrag;
            if (j == 4)
                eintrag = Eintrag(bereich, 1 - i);
            else if (j == 3)
                eintrag = Eintrag(bereich, i);
            else if (j == 2)
                eintrag = Eintrag(bereich, 2);
            Ausfuehren({Befehl({zeile, eintrag})});
        }
    }
}
