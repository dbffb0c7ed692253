// The milling page's block of the settings file, and the report of feed and
// speed overrides changed while a tool was cutting.

#include "machine/run/Container_Fraesen.h"

#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "common/ZahlText.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "storage/AllesSpeichern.h"
#include "storage/EinstFraesen.h"
#include "storage/Geaendert.h"

#include <algorithm>
#include <cmath>

// Writes the four page settings; DictAuslesen reads the same four back from the block.
void Container_Fraesen::DictErstellen()
{
    FrsBlockErstellen({FrsDME, PosMaschNutz, FrsAnsicht, FrsAnsAuft});
}

void Container_Fraesen::DictAuslesen()
{
    const FrsBlockWerte w = FrsBlockAuslesen();
    FrsDME = w.FrsDME;
    PosMaschNutz = w.PosMaschNutz;
    FrsAnsicht = w.FrsAnsicht;
    FrsAnsAuft = w.FrsAnsAuft;
}

// Runs only once a run has set a tool and FrsWkz exists. Each override that differs from the
// tool's data is shown as old against new, and is stored only if the message returns true.
void Container_Fraesen::WkzDatenGeandert()
{
    if (LetztWkzNr == -1 || !FrsWkz)
        return;
    ClassWkz &wkz = *FrsWkz;
    const float faktor = static_cast<float>(VorschubProz / 100.0);
    // Example: VorschXY 2000 at VorschubProz 80 gives 1600. The new Z follows from that value and
    // the tool's VorschZProz, and is never below 100.
    const int32_t neuXY = RundeInt32(static_cast<double>(wkz.VorschXY) * static_cast<double>(faktor));
    const int32_t neuZ = std::max(ZuInt32(static_cast<double>(MulWrap(neuXY, wkz.VorschZProz)) / 100.0), 100);

    const QString kopfEnde = SprachText(" wurde verändert !", " rate was changed !");
    const QString von = SprachText("Von", "From") + " : " + ChrCR;
    const QString nach = SprachText("Nach", "To") + " : " + ChrCR;
    const QString frage = SprachText("Im Projekt abspeichern ?", "Save in project ?");

    // At 100 % the feed matches the tool's own, so nothing is asked.
    if (VorschubProz != 100) {
        const QString einheit = SprachText(" mm/Sek", " mm/sec");
        const QString text = von + "100 %   XY " + MmText1(wkz.VorschXY) + "  Z " + MmText1(wkz.VorschZ()) + einheit
                             + ChrCR + nach + QString::number(VorschubProz) + " %   XY " + MmText1(neuXY) + "  Z "
                             + MmText1(neuZ) + einheit + ChrCR + ChrCR + frage;
        if (MeldungAnzeigen(text, SprachText("Vorschub", "Feed") + kopfEnde, 3)) {
            // Only the XY feed is stored; the new Z appears in the message alone.
            wkz.VorschXY = neuXY;
            WkzGeaendert(true);
        }
    }
    const int32_t eigen = wkz.GetDrehzProz();
    if (eigen != NeueOverrideDrehzProz) {
        const QString einheit = SprachText(" 1/min", " RPM");
        // Without a motor the proposed speed is 0.
        const int32_t neuUpm = wkz.CMot ? wkz.CMot->GetProzUpm(NeueOverrideDrehzProz) : 0;
        const QString text = von + QString::number(eigen) + " %   " + QString::number(wkz.DrehzUpm) + einheit + ChrCR
                             + nach + QString::number(NeueOverrideDrehzProz) + " %   " + QString::number(neuUpm)
                             + einheit + ChrCR + ChrCR + frage;
        if (MeldungAnzeigen(text, SprachText("Drehzahl", "Speed") + kopfEnde, 3)) {
            wkz.DrehzUpm = neuUpm;
            WkzGeaendert(true);
        }
    }
    // Also true if the tool was marked changed before this call; then the tool data is shown
    // again, the project is marked changed and everything is saved.
    if (WkzGeaendert()) {
        wkz.DatenAnzeigen();
        PrjGeaendert(true);
        AllesSpeichern(false);
    }
}
