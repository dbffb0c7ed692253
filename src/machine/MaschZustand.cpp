/*
 * Keeps the machine status, the connected and homed state and the panels in step with one another,
 * through the MaschUI hooks called via UiRuf. Connecting and disconnecting run through
 * VerbindungStatus, which switches the panels and, on a real change, notifies VerbindungGeaendert.
 * Each received line re-arms the watchdog with WatchdogNeuStarten. A 20 ms event-loop timer then
 * calls WatchdogPruefen, which applies the disconnected state once the 500 ms deadline has passed.
 * DrvErstellen picks the driver for the current machine type and first registers the panel
 * callbacks.
 */
#include "machine/MaschZustand.h"

#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "common/ZahlText.h"
#include "machine/ClassCncNorlu.h"
#include "machine/MaschUI.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/MaschPanels.h"
#include "platform/SerialLink.h"

#include <QCoreApplication>
#include <QTimer>

namespace {

int32_t g_MaschStatus = 0;
// The value last redrawn, so the panel is redrawn only on a change: setting 1 twice redraws once.
int32_t g_MaschStatusGeaendert = 0;

int64_t g_WatchdogFrist = -1; // clock value in microseconds; -1 disarmed
QTimer *g_WatchdogTimer = nullptr;

// Armed at clock 1,000,000 µs, the deadline is 1,500,000 µs.
constexpr int64_t WatchdogMikros = 500000;

void WatchdogTimerStarten()
{
    // The check runs between events, never inside one (the waits don't run the
    // event loop), as a delayed call would.
    if (!QCoreApplication::instance())
        return;
    if (!g_WatchdogTimer) {
        // Parented to the application object so it is freed with it; it is created once and then
        // only restarted.
        g_WatchdogTimer = new QTimer(QCoreApplication::instance());
        g_WatchdogTimer->setInterval(20);
        QObject::connect(g_WatchdogTimer, &QTimer::timeout, [] { WatchdogPruefen(); });
    }
    if (!g_WatchdogTimer->isActive())
        g_WatchdogTimer->start();
}

} // namespace

int32_t MaschStatus()
{
    return g_MaschStatus;
}

void MaschStatusSetzen(int32_t wert)
{
    g_MaschStatus = wert;
    if (wert != g_MaschStatusGeaendert) {
        g_MaschStatusGeaendert = wert;
        UiRuf(MaschUI.FrsPositNeuZeichnen);
    }
}

bool MaschFreigabe()
{
    return ReferenzOk && Verbunden;
}

void ReferenzRuecksetzen()
{
    AchseReferenziert = {false, false, false};
    ReferenzOk = false;
    UiRuf(MaschUI.IndexButFreigabe, 0);
    UiRuf(MaschUI.FrsMenuEnable, false);
}

void MaschAlarmMelden()
{
    // The serial link is closed before the message box is shown.
    if (Seriell)
        Seriell->Schliessen();
    MeldungAnzeigen(SprachText("Alarm von Maschine gemeldet !", "Alarm reported by machine !") + "\n\n"
                        + LetzterAlarm,
                    "Alarm !", 1);
}

void MaschFehlerMelden(const QString &text)
{
    MeldungAnzeigen(SprachText("Fehler von Maschine gemeldet !", "Machine have problems !") + "\n\n" + text,
                    QString(), 1);
}

static void VerbindungStatusEnde(bool neu)
{
    UiRuf(MaschUI.ButFreigabe1Enabled, neu);
    UiRuf(MaschUI.DeckelBut);
    Verbunden = neu;
}

void VerbindungStatus(bool neu)
{
    // Kept so that VerbindungGeaendert fires only when the connected state really changed.
    const bool vorher = Verbunden;
    if (neu) {
        LetzterAlarm.clear();
        LetzterFehler.clear();
        UiRuf(MaschUI.ButMaschOkFarbe, 0x80FF80u);
        VerbindungStatusEnde(true);
    } else {
        if (Verbunden) {
            // Cleared before the hooks and Trennen run, so a nested call during the teardown skips
            // this block.
            Verbunden = false;
            UiRuf(MaschUI.ThreadFraesenStoppen);
            UiRuf(MaschUI.FrsModus, 0);
            UiRuf(MaschUI.FrsMenuEnable, false);
            UiRuf(MaschUI.BalkenInit, -1);
            UiRuf(MaschUI.ButMaschOkFarbe, 0xFF8040u);
            UiRuf(MaschUI.IndexButFreigabe, 0);
            if (Drv)
                Drv->Trennen();
            // Alarm also stands for "no connection".
            MaschStatusSetzen(MaschStatusAlarm);
        }
        // Runs whether or not the machine was connected, so every disconnect leaves the machine
        // unhomed.
        ReferenzOk = false;
        VerbindungStatusEnde(false);
    }
    if (Verbunden != vorher)
        UiRuf(MaschUI.VerbindungGeaendert);
}

void VerbindungStatusSpaeter()
{
    VerbindungStatus(false);
}

void TreiberVerbinden()
{
    if (!Drv) {
        // No connection test will run: free the main menu as a failed one does,
        // or a first start keeps it locked for the whole session.
        Simulation = true;
        UiRuf(MaschUI.LabSimulationVisible, true);
        UiRuf(MaschUI.HauptMenuEnable, true);
        return;
    }
    UiRuf(MaschUI.ButMaschOkEnabled, false);
    UiRuf(MaschUI.ButComWahlEnabled, false);
    // The connection buttons stay disabled while the test runs.
    Drv->VerbindungTesten();
    UiRuf(MaschUI.ButMaschOkEnabled, true);
    UiRuf(MaschUI.ButComWahlEnabled, true);
}

bool MaschMenuAktiv()
{
    return MaschUI.IndexButMenu && MaschUI.IndexButMenu() == 5;
}

void PosWerteAnzeigen()
{
    if (!MaschUI.IndexButMenu)
        return;
    const int32_t seite = MaschUI.IndexButMenu();
    // Page 3 shows the position on the milling page, page 5 in the jog labels; other pages show
    // nothing.
    if (seite == 3) {
        UiRuf(MaschUI.PosAnzeigen);
    } else if (seite == 5) {
        for (int32_t i = 0; i < 3; ++i)
            UiRuf(MaschUI.LabHandPos, i, MmText2(PosMasch[i]));
    }
}

void WatchdogNeuStarten()
{
    g_WatchdogFrist = Uhr().Mikros() + WatchdogMikros;
    WatchdogTimerStarten();
}

void WatchdogAus()
{
    g_WatchdogFrist = -1;
}

bool WatchdogAktiv()
{
    return g_WatchdogFrist >= 0;
}

bool WatchdogPruefen()
{
    // Returns false while disarmed or before the deadline. It disarms before disconnecting, so one
    // expiry disconnects only once.
    if (g_WatchdogFrist < 0 || Uhr().Mikros() < g_WatchdogFrist)
        return false;
    g_WatchdogFrist = -1;
    VerbindungStatusSpaeter();
    return true;
}

void MaschZustandZuruecksetzen()
{
    OffeneAntworten = 0;
    AntwortStatus = 0;
    LetzterFehler.clear();
    EmpfangsZeile.clear();
    AchseReferenziert = {false, false, false};
    PosGesendet = {0, 0, 0};
    PosMasch = {0, 0, 0};
    AnFesterPos = false;
    Verbunden = false;
    Simulation = false;
    Freigabe = false;
    LetzterAlarm.clear();
    ZSicher = 0;
    MaschBeschaeftigt = false;
    ReferenzOk = false;
    DrehzProz = 0;
    VorschubProz = 0;
    WkzKorErgebnis = 0;
    g_MaschStatus = 0;
    g_MaschStatusGeaendert = 0;
    // Only the deadline is cleared; the timer keeps running and finds nothing to do.
    g_WatchdogFrist = -1;
}

bool MaschBereitPruefen()
{
    if (!MaschEing)
        return false;
    QString alarm;
    // An emergency stop is reported ahead of a drive alarm when both inputs are active.
    if (MaschEing->NotStop() == 1)
        alarm = SprachText("Notstop gedrückt !", "Emergency alarm !");
    else if (MaschEing->DrvAlarm() == 1)
        alarm = SprachText("Störung vom Antrieb !", "Drive alarm !");
    else
        return false;
    const int32_t drvNr = AktMasch ? AktMasch->DrvNr : 0;
    // The stop bytes go out only over an open link and only for driver types 1 and 2.
    if (Seriell && Seriell->IstOffen()) {
        if (drvNr == 1)
            Seriell->Schreiben("~\r");
        else if (drvNr == 2)
            Seriell->Schreiben(QByteArray(1, char(24)));
    }
    MeldungAnzeigen(SprachText("Maschine nicht Bereit !", "Machine is not ready !") + "\n\n" + alarm, "Alarm !", 1);
    ReferenzRuecksetzen();
    return true;
}

void MaschAllesAus()
{
    // Without a connection nothing is sent and the link is left as it is.
    if (!Verbunden)
        return;
    const int32_t drvNr = AktMasch ? AktMasch->DrvNr : 0;
    const bool offen = Seriell && Seriell->IstOffen();
    if (drvNr == 1) {
        if (offen)
            Seriell->Schreiben(QByteArray(1, char(133)));
    } else if (drvNr == 2) {
        if (offen) {
            Seriell->Schreiben(QByteArray(1, char(24)));
            Seriell->Schreiben("M5\r");
            Seriell->Schreiben("M2\r");
        }
    } else if (Drv) {
        Drv->Drehzahl(0, -1);
        Drv->Kuehlung(0);
    }
    if (Seriell)
        Seriell->Schliessen();
}

void MaschZustandAnmelden()
{
    MaschPanels.MaschFreigabe = [] { return MaschFreigabe(); };
    MaschPanels.AchseReferenziert = [](int32_t achse) {
        // Axis numbers outside 0 to 2 read as not homed.
        return achse >= 0 && achse < 3 && AchseReferenziert[size_t(achse)];
    };
    MaschPanels.ZSicherSetzen = [](int32_t z) { ZSicher = z; };
}

void DrvErstellen()
{
    MaschZustandAnmelden();
    // Without a current machine the type is 0, and Drv is cleared.
    const int32_t typ = AktMasch ? AktMasch->DrvNr : 0;
    if (typ == 1)
        Drv = std::make_shared<ClassCncNorlu>();
    else if (typ != 2 && typ != 3)
        Drv.reset();
}
