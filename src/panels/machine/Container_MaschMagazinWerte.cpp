/*
 * Works out, with no widgets involved, what the magazine page shows from the tool changer and how
 * the page's inputs change it. The page calls MagAnzeigeBerechnen from DatenAnzeigen, then draws
 * one sketch with MagSkizzeVonOben or MagSkizzeEinschieben, and both of these reuse
 * MagSkizzeWkzAufnahme. A teach runs MagTeachTexteBerechnen, then MagTeachPruefen, then
 * MagTeachSpeichern, and the same position array goes to the check and to the store.
 * MagAnzeigeBerechnen also writes to the model, because for every type other than 0 it runs
 * MagLenOk before it reads the colours.
 */
#include "panels/machine/Container_MaschMagazinWerte.h"

#include "common/Arithmetik.h"
#include "common/ClassSkizze.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "model/tools/ClassWkzWechsler.h"

#include <cstdlib>

// Example: type 1 with Richtung -2 gives sketch 1, turns the tool panel button on, disables the
// approach field and sets the labels X2 and X3. Type 7 gives no caption and no sketch, leaves the
// tool panel untouched and still runs MagLenOk.
MagAnzeigeWerte MagAnzeigeBerechnen(ClassWkzWechsler &ww)
{
    MagAnzeigeWerte w;
    w.AnzStat = QString::number(ww.AnzStationen);
    switch (ww.Typ) {
    case 0:
        w.Typ = TxtAusEin.value(0);
        break;
    case 1:
        w.Typ = SprachText("Von oben;ablegen", "Deposit;from above");
        break;
    case 2:
        w.Typ = SprachText("Seitlich;einschieben", "Slide in;sideways");
        break;
    default: // a stored type the page does not know: no caption
        break;
    }
    w.PosStatEcke = {MmText2(ww.PosStationEcke.X), MmText2(ww.PosStationEcke.Y), MmText2(ww.PosAblageZ)};
    w.PosAnfahren = {MmText2(ww.PosAnfahrenXY), MmText2(ww.PosAnfahrenZ)};
    w.PosMotor = MmText2(ww.PosMaxWegXY);
    w.StatAbstand = MmText2(ww.StatAbstand);
    w.Format = ww.Format;
    w.Skizze = ww.Typ == 1 || ww.Typ == 2 ? ww.Typ : 0;
    w.WkzMenu = ww.Typ == 0 ? 0 : (ww.Typ == 1 || ww.Typ == 2) ? 1 : -1;
    w.AnfahrenEnabled = ww.Typ != 1;
    // Only the size of Richtung picks the axis labels. Its sign matters only for the corner
    // station number.
    const int32_t r = std::abs(ww.Richtung);
    if (r == 1 || r == 2) {
        w.AchsTexte = true;
        w.LabAnfahren = r == 1 ? "Y2" : "X2";
        w.LabMaxWeg = r == 1 ? "Y3" : "X3";
    }
    w.Aus = ww.Typ == 0;
    if (!w.Aus) {
        // MagLenOk runs before the colours are read, because it is the step that sets them.
        ww.MagLenOk();
        w.FarbeStatAbstand = ww.FarbeStatAbstand;
        w.FarbeAnzStat = ww.FarbeAnzStat;
    }
    w.StationEckeNr = "Station " + MagEckNummer(ww.Richtung, ww.AnzStationen);
    return w;
}

// Plus or minus 1 gives Y; every other value, 0 included, gives X.
QString MagAchse(int32_t richtung)
{
    return std::abs(richtung) == 1 ? QStringLiteral("Y") : QStringLiteral("X");
}

// Example: with 12 stations, directions 1 and -2 give "1", and -1, 2 or any other value gives
// "12".
QString MagEckNummer(int32_t richtung, int32_t anzStationen)
{
    return richtung == 1 || richtung == -2 ? QStringLiteral("1") : QString::number(anzStationen);
}

// The caller places the holder with OriginPos first. inSpindel only chooses which of two endings
// follows the common start.
void MagSkizzeWkzAufnahme(ClassSkizze &s, bool inSpindel)
{
    QString b = "CS;P1;S37,0;R6,19;S29,20;R22,13;S33,34;R14,12;S25,47;R30,10;";
    if (inSpindel)
        b += "S30,58;L+1,+3;S50,58;L-1,+3;S20,62;R40,70;";
    else
        b += "S30,58;L+5,+25;S50,58;L-6,+25;S35,83;R10,10;";
    s.Zeichne(b);
}

void MagSkizzeEinschieben(ClassSkizze &s, int32_t richtung, int32_t anzStationen)
{
    const QString a = MagAchse(richtung);
    const QString n = MagEckNummer(richtung, anzStationen);
    // Each OriginPos moves the reference for the commands after it. The holder is drawn once in
    // the spindle and twice outside, and a and n are inserted into the text commands.
    s.OriginPos(25, 10);
    s.Zeichne("CU;S0,10;RF220,10;CS;S40,180;L,+10;S29,185;L+10,;>4;S-3,+15;TZ," + a + " 3;CD;S80,20;D;L,+170;");
    s.Zeichne("CC;S100,20;RF105,10;S100,20;RF2,+60;");
    s.OriginPos(25, 50);
    MagSkizzeWkzAufnahme(s, true);
    s.OriginPos(105, 55);
    MagSkizzeWkzAufnahme(s, false);
    s.Zeichne("CR;P2;S39,110;L,-45;>4;CS;P1;S39,115;L,+10;S28,120;L+10,;>4;S-3,+15;TZ," + a +
              " 2;S10,59;L+10,;S15,70;U;L,-10;>4;S,+20;TZ,Z 2;O;D;L,+25;");
    s.OriginPos(150, 50);
    s.Zeichne("CC;S20,40;RF60,10;S70,;RF10,-50;");
    MagSkizzeWkzAufnahme(s, false);
    s.Zeichne("CR;P2;S39,65;L,-12;>4;CS;P1;S39,100;L,+40;S28,135;L+10,;>4;S,+15;TZ," + a + " 1;S,+15;TZ,Station " +
              n + ";S60,59;L+10,;S65,70;L,-10;>4;S,+20;TZ,Z 1;");
    s.OriginPos(105, 65);
    s.Zeichne("CR;P2;S43,52;L+37,;>4;");
}

void MagSkizzeVonOben(ClassSkizze &s, int32_t richtung, int32_t anzStationen)
{
    const QString a = MagAchse(richtung);
    const QString n = MagEckNummer(richtung, anzStationen);
    // This builds the same parts as the slide-in sketch at its own origins, with one holder in the
    // spindle and one outside.
    s.OriginPos(25, 10);
    s.Zeichne("CU;S0,10;RF200,10;CS;S50,180;L,+10;S39,185;L+10,;>4;S-3,+15;TZ," + a + " 3;");
    s.OriginPos(35, 50);
    MagSkizzeWkzAufnahme(s, true);
    s.OriginPos(100, 50);
    s.Zeichne("CC;S15,40;RF65,10;S70,;RF10,-50;S15,50;RF2,-60;S15,0;S,-10;RF65,-10;");
    MagSkizzeWkzAufnahme(s, false);
    s.Zeichne("CR;P2;S39,125;L,-37;>4;S,-5;D;L,65;S39,60;L,-10;>4;CS;P1;S39,130;L,+10;S28,135;L+10,;>4;S,+15;TZ," +
              a + " 1/2;S,+15;TZ,Station " + n +
              ";S60,95;L+10,;S65,106;U;L,-10;>4;S+8,;T,Z 2;O;D;L,+25;S60,59;L+10,;S65,70;L,-10;>4;S+8,;T,Z 1;");
}

void MagFormatWaehlen(ClassWkzWechsler &ww, int32_t format)
{
    // The format and then the corner are set before BerechnePositionen, so the derived values use
    // the new corner. The approach coordinate is taken last from that corner: Y for slide-in axis
    // 1, X otherwise.
    ww.Format = format;
    ww.PosStationEcke = ww.EckeVonFormat(format);
    ww.BerechnePositionen();
    ww.PosAnfahrenXY = ww.AchseEinfahren == 1 ? ww.PosStationEcke.Y : ww.PosStationEcke.X;
}

// Example: with 12000 stored, typing 12000 stores nothing, 250000 stores 200000, and a negative
// value or KeinWert stores 0.
MagAbstand MagAbstandWerten(int32_t gespeichert, const QString &text, int32_t getippt)
{
    MagAbstand a;
    // The shown text is rounded to 0.01 mm; read back it would overwrite a finer value.
    if (text.trimmed() == MmText2(gespeichert) || getippt == gespeichert)
        return a;
    a.Speichern = true;
    a.Wert = Begrenze(getippt == KeinWert ? 0 : getippt, 0, 200000);
    return a;
}

MagTeachTexte MagTeachTexteBerechnen(int32_t satz, const QString &stationEckeNr)
{
    MagTeachTexte t;
    // Any satz other than the corner station or the approach gets the farthest position's texts.
    switch (satz) {
    case MagStatEcke:
        t.Position = "Position XYZ " + SprachText("von ", "from ") + stationEckeNr + " ";
        t.Frage = t.Position + TxtUebernehmen + " ?";
        break;
    case MagAnfahren:
        t.Position = "Position XYZ " + SprachText("vor der Station ", "in front of the station ");
        t.Frage = t.Position + SprachText(QString::fromUtf8("Übernehmen ?"), "apply ?");
        break;
    default:
        t.Position = SprachText("Max. Verfahrweg vor dem Magazin ", "Max. Travel distance in front of\nthe magazine ");
        t.Frage = t.Position + TxtUebernehmen + " ?";
        break;
    }
    t.Titel = "Position " + TxtUebernehmen.toUpper() + " ?";
    t.Verboten = "Position " + SprachText("nicht erlaubt !", "not allowed !");
    return t;
}

bool MagTeachPruefen(ClassWkzWechsler &ww, int32_t satz, const std::array<int32_t, 3> &pos)
{
    const Pos3dStruct p{pos[0], pos[1], pos[2]};
    // Red marks show this check's verdict, not what an earlier teach left.
    ww.TesteInit();
    switch (satz) {
    case MagStatEcke:
        return ww.TestePosStatEcke(p);
    case MagAnfahren:
        return ww.TestePosAnfahren(p);
    default:
        return ww.TestePosMaxWeg(p);
    }
}

void MagTeachSpeichern(ClassWkzWechsler &ww, int32_t satz, const std::array<int32_t, 3> &pos)
{
    // The slide-in coordinate is Y when AchseEinfahren is not 0, and X otherwise. The farthest
    // position keeps only this coordinate.
    const int32_t einfahr = ww.AchseEinfahren != 0 ? pos[1] : pos[0];
    switch (satz) {
    case MagStatEcke:
        ww.PosStationEcke.X = pos[0];
        ww.PosStationEcke.Y = pos[1];
        ww.PosAblageZ = pos[2];
        ww.PosAnfahrenXY = pos[0];
        break;
    case MagAnfahren:
        ww.PosAnfahrenXY = einfahr;
        ww.PosAnfahrenZ = pos[2];
        break;
    default:
        ww.PosMaxWegXY = einfahr;
        break;
    }
}
