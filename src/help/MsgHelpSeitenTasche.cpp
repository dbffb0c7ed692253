// Help pages of the pocket kinds and the post-processing passes.

#include "help/HilfeSchritt.h"
#include "help/MsgHelp.h"

#include <array>

// One row per pocket kind but the last (the helix has no sample).
void MsgHelp::S_Tasche()
{
    // The list is read again before every row.
    for (int32_t i = 0; i < TxtTaschenArt.size() - 1; ++i) {
        Ausfuehren({
            Ursprung(10, 420 - 90 * i),
            Befehl({"I", QString::number(29 + i), ",0"}),
            Befehl({"S0,40;CS;T,", Eintrag(TxtTaschenArt, i)}),
            Ursprung(100, 390 - 90 * i),
        });
        S_TascheEinzeln(i);
        if (i == 2) {
            // An island marked as no island is cleared with the pocket.
            Ausfuehren({Ursprung(200, 390 - 90 * i)});
            S_TascheEinzeln(7);
            Ausfuehren({
                Befehl({"S50,66;CR;P2;L70,90"}),
                Befehl({"S35,100;U;CU;R13,10"}),
                Befehl({"S+3,+3;CS;L+5,+6"}),
                Befehl({"O;S+8,+3;CS;L-5,+6"}),
                Befehl({"S+14,-3;CS;T,", Paar("Ist keine Insel", "Is no isle")}),
            });
        }
    }
}

// The sample part: a square pocket with two ringed islands joined by a bar,
// coloured by what the kind clears (light cyan) and leaves (blue). Kind 7 is
// the island kind with the islands marked as none.
void MsgHelp::S_TascheEinzeln(int32_t art)
{
    struct Farben
    {
        const char *flaeche, *ring, *kern;
    };
    Farben f{"", "", ""};
    switch (art) {
    case 0: f = {"CB", "CB", "CB"}; break;
    case 1: f = {"CC", "CC", "CC"}; break;
    case 2: f = {"CC", "CB", "CB"}; break;
    case 3: f = {"CC", "CB", "CC"}; break;
    case 4: f = {"CB", "CC", "CB"}; break;
    case 7: f = {"CC", "CC", "CB"}; break;
    default: break;
    }
    Ausfuehren({Befehl({"CB;S-2,-2;RF84,84"})});
    if (art == 0)
        Ausfuehren({
            Befehl({"S75,60;CR;P2;L100,75"}),
            Befehl({"CS;S+5,;T,", Paar("Tasche", "Mill pocket")}),
        });
    Ausfuehren({
        Befehl({f.flaeche, ";S5,5;RF70,70"}),
        Befehl({f.ring, ";S40,54;BF15;S40,26;BF15"}),
        Befehl({f.kern, ";S40,54;BF8;S40,26;BF8"}),
        Befehl({"S5,5;CS;P2;R70,70"}),
        Befehl({"S40,54;B15;S40,26;B15"}),
        Befehl({"S40,54;B8;S40,26;B8"}),
        Befehl({f.ring, ";S36,38;RF8,4"}),
    });
}

// Four columns, one per post-processing choice, each a few side views of a
// groove with the tool's moves as red arrows (dashed: above the material).
void MsgHelp::S_NachBearb()
{
    const QString titel = Paar("Nachbearbeiten", "Postprocessing");
    int32_t c = 0;
    for (int32_t i = 1; i <= 2; ++i)
        for (int32_t j = 0; j <= 1; ++j) {
            Ausfuehren({
                Ursprung(140 * c + 10, 380),
                Befehl({"S60,50;CS;TZ,", titel}),
                Befehl({"S0,23;CC;RR120,16;S60,+9;CS;TZ,", Eintrag(TxtFertigAbstech, i + 2 * j)}),
            });
            for (int32_t k = 0; k <= i + 1; ++k) {
                Ausfuehren({
                    Ursprung(140 * c + 30, 290 - 90 * k),
                    Befehl({"CB;RF80,60"}),
                    Befehl({"CS;S10,60;D;L,-50;D;L+60,;D;L,+50"}),
                    Befehl({"S10,35;D;L+60,"}),
                });
                if (k == 0)
                    Ausfuehren({Befehl({"S17,70;W7,22"})});
            }
            ++c;
        }
    Ausfuehren({
        Ursprung(250, 20),
        Befehl({"S50,60;CS;AV-25,4;S-60,+2;T,", Eintrag(TxtKopierFelder, 2)}),
        Ursprung(40, 40),
        Befehl({"S0,0;CR;T,", TxtSeitenansicht}),
        Befehl({"CR;"}),
    });

    const std::array<const char *, 11> stueck = {
        "",
        "S17,70;L,-35;>",
        "S17,70;L,-60;>",
        "S17,35;L,+35;>",
        "S17,10;L,+60;>",
        "S17,35;L+46,;>",
        "S17,10;L+46,;>",
        "S63,35;L-46,;>",
        "S63,10;L-46,;>",
        "S63,70;D;L-35,;>",
        "S63,70;D;L-46,;>",
    };
    struct Zelle
    {
        int32_t c, k;
        std::vector<int> stuecke;
    };
    // The pieces of a cell are joined without ";": each one's leading move
    // lands in the arrow command before it, where it is ignored, so every
    // line starts where the last one ended.
    const std::vector<Zelle> zellen = {
        {0, 0, {1, 5, 3, 9}}, {0, 1, {2, 6}},       {0, 2, {8, 4}},       {1, 0, {1, 5, 3, 9}},
        {1, 1, {2, 6, 4, 10}}, {1, 2, {2, 6, 4}},   {2, 0, {1, 5}},       {2, 1, {7, 3}},
        {2, 2, {2, 6}},        {2, 3, {8, 4}},      {3, 0, {1, 5, 3, 9}}, {3, 1, {1, 5, 3, 10}},
        {3, 2, {2, 6, 4, 10}}, {3, 3, {2, 6, 4}},
    };
    for (const Zelle &z : zellen) {
        QString pfeile;
        for (int n : z.stuecke)
            pfeile += QString::fromLatin1(stueck[static_cast<size_t>(n)]);
        Ausfuehren({Ursprung(140 * z.c + 30, 290 - 90 * z.k), Befehl({pfeile})});
    }
}
