// The display of one tool on the tool page: the tool brought into range, the
// values its kind fixes, and what each control of the tool data editor and of
// the tool panel shows. The steps keep the display's order: the editor-wide
// switch comes before the finer group settings, the chip load is worked out
// before feed and speed are clamped.

#include "model/tools/ClassWkz.h"

#include "common/Arithmetik.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "machine/MaschZustand.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/WkzPanels.h"
#include "model/tools/WkzTexte.h"
#include "storage/Geaendert.h"

#include <algorithm>

namespace {

// The tool number a generator panel mills with; -1 while it has none.
int32_t GeneratorWkz(const std::function<std::shared_ptr<ClassWkz>()> &haken)
{
    const std::shared_ptr<ClassWkz> w = UiRuf(haken);
    return w ? w->WkzNr : -1;
}

} // namespace

VorsSchneideWerte ClassWkz::VorsSchneide() const
{
    VorsSchneideWerte w;
    w.Enabled = VorsSchneideAktiv();
    if (w.Enabled) {
        w.Text = VorsSchneideText();
        w.Schneiden = QString::number(AnzSchneiden);
    }
    return w;
}

WkzAnzeigeWerte ClassWkz::AnzeigeWerte()
{
    WkzAnzeigeWerte w;
    w.WkzNr = WkzNr;
    w.WkzTyp = ListenText(TxtWkzTyp, mWkzTyp);

    // The tool a fret scale, grid or neck is milled with keeps its kind.
    bool typ = true;
    const int32_t spf = AktPrj ? AktPrj->HatSpezFkt : 0;
    if (spf == 1 || spf == 2)
        typ = GeneratorWkz(PrjPanels.MensurWkz) != WkzNr;
    else if (spf == 3)
        typ = GeneratorWkz(PrjPanels.GitHalsWkz) != WkzNr;
    bool durchm = true, farbTab = false, stichel = false, zProz = true;
    bool schlicht = true, eintauch = true, nachbearb = true;
    w.DurchmBreite = SprachText("Durchm.", "Diameter");

    if (WkzNr == 0) {
        Farbe = 25;
        w.CanvWkzDat = false;
        w.GrpTypEnabled = false;
        zProz = typ = eintauch = nachbearb = schlicht = false;
    } else if (mWkzTyp == 0) {
        Farbe = 25;
        eintauch = nachbearb = false;
        VorgNachBearb = 0;
        w.CanvWkzDat = false;
        zProz = false;
        w.GrpTypEnabled = true;
        schlicht = false;
    } else {
        farbTab = true;
        w.CanvWkzDat = true;
        w.GrpTypEnabled = true;
        w.FarbTabNeu = true;
        switch (mWkzTyp) {
        case 5:
            eintauch = nachbearb = schlicht = false;
            VorgNachBearb = 0;
            w.DurchmBreite = SprachText("Breite", "Width");
            break;
        case 4:
            eintauch = nachbearb = schlicht = zProz = false;
            VorschZProz = 100;
            VorgNachBearb = 0;
            break;
        case 2:
            stichel = true;
            break;
        case 6:
            eintauch = nachbearb = zProz = false;
            VorschZProz = 100;
            VorgNachBearb = 0;
            Eintauchen = 0;
            break;
        default:
            break;
        }
    }
    w.VorsSchneide = VorsSchneide();

    if (mWkzTyp == 6) {
        w.DrehzTitel = SprachText("Leistung", "Power");
        Radius = LaserRadius();
    } else {
        w.DrehzTitel = SprachText("Drehzahl", "Speed RPM");
    }
    w.FarbTabEnabled = farbTab;
    w.Kuehlmittel = ListenText(TxtAusEin, Kuehlmittel);

    if (mWkzTyp != 6) {
        // Diameter 0.1 to 20 mm; a clamp here is no change of the user's.
        Begrenzen(Radius, 50, 10000);
    } else if (AktMasch && AktMasch->CMotLaser) {
        const auto &lp = AktMasch->CMotLaser->LaserPoint;
        const int32_t lo = lp[0] / 2, hi = lp[1] / 2;
        if (Radius < std::min(lo, hi)) {
            Radius = std::min(lo, hi);
            WkzGeaendert(true);
        } else if (Radius > std::max(lo, hi)) {
            Radius = std::max(lo, hi);
            WkzGeaendert(true);
        }
    }
    w.Durchm = MmText2(MulWrap(2, Radius));
    Begrenzen(VorschXY, 100, 50000);
    w.VorschXY = MmText1(VorschXY);
    w.VorsZProz = QString::number(VorschZProz) + QStringLiteral(" %");
    w.VorschZ = MmText1(VorschZ());

    const int32_t dMin = CMot ? CMot->DrehzMinUpm : 0;
    const int32_t dMax = CMot ? CMot->DrehzMaxUpm : 0;
    if (CMot)
        Begrenzen(DrehzUpm, dMin, dMax);
    w.Drehz = {QString::number(DrehzUpm), QString::number(dMax), QString::number(dMin),
               ZahlOderStrich(GetDrehzProz())};
    // A motor without a speed range has nothing to map: the knob stands at the top.
    w.SliderWert = dMin == dMax ? 0 : std::clamp(Umrechnen(DrehzUpm, dMin, dMax, 100, 0), 0, 100);

    w.EintauchEnabled = eintauch;
    w.IndexEintauch = eintauch ? Eintauchen : 0;
    w.NachbearbEnabled = nachbearb;
    w.NachBearb = ListenText(TxtFertigAbstech, VorgNachBearb);
    w.StichelWerte = stichel;
    if (stichel) {
        Begrenzen(SpitzenWinkel, 15, 90);
        w.SpitzenWinkel = QString::number(SpitzenWinkel);
        w.Ausspitzen = Ausspitzen != 0;
    }
    if (w.CanvWkzDat) {
        w.VorgTiefe = MmText2(VorgTiefe);
        w.VorgAbstech = MmText2(VorgAbstechen);
        w.VorgSchlichtZ = MmText2(VorgSchlichtZ);
    }
    w.SchlichtEnabled = schlicht;
    if (schlicht) {
        w.VorgSchlichtXY = MmText2(VorgSchlichtXY);
        w.VorgAussenRad = MmText2(VorgEckeAbrunden);
    }
    w.IndexEckeInnen = schlicht ? VorgEckeInnen : -1;
    w.IndexBuendig = schlicht ? VorgBuendig : -1;
    w.GanzSchlichtXY = ListenText(TxtAbstechTiefe, VorgGanzSchlichtXY);

    w.Korrektur = MmText2(Korrektur());
    w.ReferenzEnabled = Verbunden;
    w.KorMachenEnabled = MaschFreigabe();

    // A tool in a magazine station or locked keeps its kind, size and angle.
    if ((WkzWechsler && WkzWechsler->WkzImMagazin(WkzNr) > 0) || Verriegelt)
        typ = durchm = stichel = false;
    w.TypEnabled = typ;
    w.DurchmEnabled = durchm;
    w.StichelEnabled = stichel;
    w.VorsZProzEnabled = zProz;
    return w;
}

void ClassWkz::DatenAnzeigen()
{
    if (!WkzPanels.Anzeigen)
        return;
    WkzPanels.Anzeigen(AnzeigeWerte());
}
