// Pausing a running job: park, continue or cancel, and the start, pause and
// continue controls of the two run sub-panels.

#include "machine/run/Container_Fraesen.h"

#include "common/ClassOval.h"
#include "common/Meldung.h"
#include "common/Sprache.h"
#include "machine/ClassCncNorlu.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/FrsPanels.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "platform/SerialLink.h"

// Turns the tool, start input, run phase and machine status into the captions and enables of the
// start, pause and continue controls. It reads no member state; CapStartPauseWeiter hands its
// result to the panel.
StartPauseWeiterWerte StartPauseWeiterBerechnen(const ClassWkz *wkz, int32_t startMit, int64_t phase,
                                                 int32_t maschStatus, bool wartetAufDrehzahl)
{
    StartPauseWeiterWerte w;
    // The speed wait is only shown while the run waits for the operator's start.
    if (wartetAufDrehzahl && phase == FrsPhaseWarteStart)
        w.WartetAuf = SprachText("Warte auf;Drehzahl", "Waiting for;spindle speed");
    const bool pausiert = phase == FrsPhasePause;
    // A laser is always started on the screen.
    w.EingangStart = !(wkz && wkz->WkzTyp() == 6) && startMit != 0;
    if (!w.EingangStart) {
        // When started on the screen, the continue button works only while the run is paused.
        w.ButFrsWeiterEnabled = pausiert;
    } else {
        // startMit 1 names the Cycle Start input; any other non-zero value names the external
        // start.
        const QString eingang = startMit == 1 ? QStringLiteral("[Cycle Start]") : QStringLiteral("[Extern Start]");
        w.InfoWkzStartCaption = TxtFrsStart + SprachText(" mit;", " with;") + eingang;
        // The start info is enabled only for a tool whose Korrektur() is above 0.
        w.InfoWkzStartEnabled = wkz && wkz->Korrektur() > 0;
        w.InfoFrsWeiterCaption = SprachText("Weiter mit;", "Continue with;") + eingang;
    }
    // While paused, the pause button becomes the cancel button.
    w.ButFrsPauseCaption = pausiert ? TxtAbbrechen : QStringLiteral("Pause");
    if (pausiert) {
        w.InfoFrsPauseVisible = true;
        w.InfoFrsPauseCaption = SprachText("PAUSIERT", "PAUSED");
    } else if (maschStatus == MaschStatusSonder) {
        w.InfoFrsPauseVisible = true;
        w.InfoFrsPauseCaption = QStringLiteral("CYCLE HOLD");
    }
    return w;
}

void Container_Fraesen::CapStartPauseWeiter()
{
    if (!FrsWkz || !AktMasch)
        return;
    UiRuf(FrsPanels.StartPauseWeiter,
          StartPauseWeiterBerechnen(FrsWkz.get(), AktMasch->StartMit(), FrsPhase, MaschStatus(), m_WartetAufDrehzahl));
    NeuZeichnen();
}

void Container_Fraesen::ParkenStarten()
{
    // A cycle hold is released first, or the controller would not park.
    if (MaschStatus() == MaschStatusSonder && Seriell && Seriell->IstOffen())
        Seriell->Schreiben(ClassCncNorlu::EchtzeitCode(132));
    // The mode becomes Geparkt even without a driver, and the position display then follows that
    // mode.
    if (Drv)
        Drv->ParkenStart();
    FrsModus(enFrsMod::Geparkt);
    PosAnzeigen();
}

void Container_Fraesen::ParkenWeiter()
{
    // Continuing is only possible from the pause phase.
    if (FrsPhase != FrsPhasePause)
        return;
    bool weiter = false;
    // startMit 2 continues once the spindle motor reports on, 1 once Cycle Start is held, and 0
    // after the operator confirms the question. Without a machine the value is -1, and the run
    // does not continue.
    switch (AktMasch ? AktMasch->StartMit() : -1) {
    case 2:
        weiter = MaschEing && MaschEing->FrsMotIstEin() == 1;
        break;
    case 1:
        weiter = MaschEing && MaschEing->CycleStart() == 1;
        break;
    case 0:
        weiter = MeldungAnzeigen(FrsWkz && FrsWkz->MotNr == 2 ? TxtLaserEingeschaltet : TxtSpindelEingeschaltet,
                                 QString(), 5);
        break;
    default:
        break;
    }
    // The run may have ended while the question was open.
    if (weiter && FrsPhase == FrsPhasePause && Drv && Drv->ParkenWeiter())
        FrsModus(enFrsMod::Laeuft);
    CapStartPauseWeiter();
}

void Container_Fraesen::ParkenGanzAbbrechen()
{
    // When the operator declines, the run stays paused; only the captions are refreshed.
    if (!MeldungAnzeigen(SprachText("Bearbeitung Abbrechen ?", "Milling cancel ?"), QString(), 2)) {
        CapStartPauseWeiter();
        return;
    }
    // The run's thread is stopped before the driver's cancel and the end of the run.
    ThreadFraesen.Stop();
    if (Drv)
        Drv->ParkenGanzAbbrechen();
    F_Beenden(0);
    // F_Beenden leaves the mode at Aus; it is set to Abgebrochen afterwards, so the cancel stays
    // visible.
    FrsModus(enFrsMod::Abgebrochen);
    // The three position markers move far off to the left and keep their height.
    for (ClassOval *o : {OvalTeil, OvalNutz, OvalTeach})
        if (o)
            o->move(-20000, o->y());
    CapStartPauseWeiter();
}
