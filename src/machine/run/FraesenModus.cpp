// The milling mode: which sub-panel, which views and which keyboard timers the
// milling page shows.

#include "machine/run/Container_Fraesen.h"

#include "common/ClassCanvas.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/TeachInPanels.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassWkz.h"

#include <QStackedWidget>

// Each switch clears Freigabe and PosSollOderMasch and turns both key timers off; each case turns
// back on the timer it needs. Only Nullpunkt shows the teach canvas, and it hides the other three
// canvases.
void Container_Fraesen::FrsModus(int32_t modus)
{
    mFrsModus = modus;
    Freigabe = false;
    PosSollOderMasch = 0;
    UiRuf(TeachInPanels.TimerKeyFrsEnabled, false);
    UiRuf(TeachInPanels.TimerKeyTeachEnabled, false);

    const bool teach = modus == enFrsMod::Nullpunkt;
    CanvTeach->setHidden(!teach);
    CanvNutz->setHidden(teach);
    CanvTeil->setHidden(teach);
    CanvTrenner->setHidden(teach);

    switch (modus) {
    case enFrsMod::Aus:
    case enFrsMod::Referenz:
    case enFrsMod::Abgebrochen:
        // Menu page 0 here. The milling modes use page 4, Nullpunkt 2, Laeuft 3 and WkzWechsel 1,
        // while Geparkt keeps the page already shown.
        PageFrsMenu->setCurrentIndex(0);
        FensterAnordnen(FrsAnsicht, FrsAnsAuft);
        // The hand position was not kept during the run; a machine that
        // reports nothing more would go on showing where it stood before.
        if (modus == enFrsMod::Aus)
            PosAnzeigen();
        break;
    case enFrsMod::Alles:
    case enFrsMod::AbPfad:
    case enFrsMod::NurPfad:
    case enFrsMod::NurBereich:
        UiRuf(FrsPanels.FrsBereich, modus);
        FensterAnordnen(FrsAnsicht, FrsAnsAuft);
        PageFrsMenu->setCurrentIndex(4);
        UiRuf(TeachInPanels.TimerKeyFrsEnabled, true);
        break;
    case enFrsMod::Nullpunkt: {
        PageFrsMenu->setCurrentIndex(2);
        PosWerteAnzeigen();
        // Freigabe ends true in this mode only.
        Freigabe = true;
        if (AktPrj)
            UiRuf(TeachInPanels.TeachMatPosSetzen, PosStruct{AktPrj->MatPos[0], AktPrj->MatPos[1]});
        if (FrsWkz)
            UiRuf(FrsPanels.LabTeachWkz, FrsWkz->Name());
        UiRuf(TeachInPanels.TeachBereichBerechnen, true);
        UiRuf(TeachInPanels.TeachPosTesten);
        // The Z label is coloured rather than black when the tool's Korrektur is below 1.
        UiRuf(FrsPanels.LabTeachPosZFarbe, FrsWkz && FrsWkz->Korrektur() < 1 ? 0xF81818u : 0x000000u);
        PosAnzeigen();
        // The teach view uses arrangement 0, 0 instead of the saved FrsAnsicht and FrsAnsAuft.
        FensterAnordnen(0, 0);
        ZoomVollTeach();
        UiRuf(TeachInPanels.TimerKeyTeachEnabled, true);
        break;
    }
    case enFrsMod::Laeuft:
        PageFrsMenu->setCurrentIndex(3);
        FensterAnordnen(FrsAnsicht, FrsAnsAuft);
        DatenAnzeigen();
        PosWerteAnzeigen();
        UiRuf(TeachInPanels.TimerKeyFrsEnabled, true);
        break;
    case enFrsMod::Geparkt:
        FensterAnordnen(FrsAnsicht, FrsAnsAuft);
        UiRuf(TeachInPanels.TimerKeyFrsEnabled, true);
        break;
    case enFrsMod::WkzWechsel:
        PageFrsMenu->setCurrentIndex(1);
        FensterAnordnen(FrsAnsicht, FrsAnsAuft);
        UiRuf(TeachInPanels.TimerKeyFrsEnabled, true);
        break;
    default:
        break;
    }
}
