// The phase machine of a run: each turn of ThreadFraesen posts its phase and
// pauses; the update handler runs that one step on the user-interface thread
// and resumes the thread. Also the start of a run and the sending of positions.

#include "machine/run/Container_Fraesen.h"

#include "common/Protokoll.h"
#include "common/Warten.h"
#include "machine/ClassFrsCode.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/run/FrsPanels.h"
#include "platform/SerialLink.h"
#include "storage/Zurueck.h"

namespace {

const QString KeyAus = QStringLiteral("Aus");
const QString KeyBef = QStringLiteral("Bef");
const QString KeyPos = QStringLiteral("Pos");
const QString KeyWarteStart = QStringLiteral("WarteStart");
const QString KeyPause = QStringLiteral("Pause");
const QString KeyFehler = QStringLiteral("Fehler");
const QString KeyWarteIdle = QStringLiteral("WarteIdle");

const QString &PhasenKey(int64_t phase)
{
    switch (phase) {
    case FrsPhaseAus: return KeyAus;
    case FrsPhaseBef: return KeyBef;
    case FrsPhasePos: return KeyPos;
    case FrsPhaseWarteStart: return KeyWarteStart;
    case FrsPhaseFehler: return KeyFehler;
    case FrsPhaseWarteIdle: return KeyWarteIdle;
    default: return KeyPause; // nothing to do; the thread keeps turning
    }
}

// An idle controller answers at once: a reply missing this long after it
// reported idle was lost.
constexpr int64_t AntwortRuheMikros = 2000000;

// How long one sending step may last before the event loop runs again, and
// how long it waits for a reply at a time.
constexpr int64_t SchrittMikros = 10000;
constexpr int32_t WarteAufAntwortMs = 2;

// Between turns that only wait for a person, the thread need not spin.
constexpr int32_t WarteTurnMs = 5;

} // namespace

bool Container_Fraesen::Gestoppt() const
{
    return ThreadFraesen.Generation() != m_SchrittGen || !ThreadFraesen.Laeuft();
}

void Container_Fraesen::UpdatePosten(const QString &key)
{
    // The generation goes with the update, so an update of an earlier run, or
    // one posted before the run was stopped, finds nothing to do.
    Dict d;
    d.Set(key, static_cast<int64_t>(ThreadFraesen.Generation()));
    ThreadFraesen.AddUserInterfaceUpdate(d);
}

void Container_Fraesen::F_Starten()
{
    UiRuf(MaschUI.BalkenInit, FrsPosZaehler);
    FrsPosZaehler = 0;
    LetztWkzNr = -1;
    FrsNutzNr = -1;
    FrsBefIdx = 0;
    FrsPhase = FrsPhaseBef;
    m_RuheSeit = -1;
    m_ParkSpindelAus = false;
    m_ParkHochlauf = false;
    // A fresh generation: nothing still queued from an earlier run acts on this one.
    ThreadFraesen.Stop();
    ThreadFraesen.Run();
    CapStartPauseWeiter();
    UiRuf(FrsPanels.ButFrsPauseEnabled, true);
    // No restore may replace the project this run reads.
    ZurueckButtonSetzen();
}

bool Container_Fraesen::LaufAktiv() const
{
    return ThreadFraesen.Laeuft() || FrsPhase != FrsPhaseAus;
}

void Container_Fraesen::LaufStoppen()
{
    if (LaufAktiv())
        F_Beenden(0);
    else
        ThreadFraesen.Stop();
}

void Container_Fraesen::ThreadFraesen_Run()
{
    const int64_t phase = FrsPhase;
    const QString &key = PhasenKey(phase);
    if (phase == FrsPhaseAus || phase == FrsPhaseFehler) {
        ThreadFraesen.Stop();
        UpdatePosten(key); // still delivered: its handler ends the run
        return;
    }
    UpdatePosten(key);
    ThreadFraesen.Pause();
}

void Container_Fraesen::ThreadFraesen_UserInterfaceUpdate(const std::vector<Dict> &daten)
{
    for (const Dict &d : daten) {
        if (d.Count() != 1)
            continue;
        const Dict::Eintrag &e = d.Eintraege().front();
        if (e.Value.toLongLong() != static_cast<int64_t>(ThreadFraesen.Generation()))
            continue;
        m_SchrittGen = ThreadFraesen.Generation();
        const QString &key = e.Key;
        if (key == KeyBef) {
            const bool ok = F_VerarbeiteBef();
            if (Gestoppt())
                return;
            if (!ok) {
                F_Beenden(0);
                ThreadFraesen.Stop();
                return;
            }
        } else if (key == KeyPos) {
            const bool ok = F_PosSenden();
            if (Gestoppt())
                return;
            if (!ok)
                FrsPhase = FrsPhaseFehler;
        } else if (key == KeyWarteIdle) {
            if (!F_WarteAufIdle())
                FrsPhase = FrsPhaseFehler;
        } else if (key == KeyWarteStart) {
            const bool ok = F_WarteAufStart();
            if (Gestoppt())
                return;
            if (!ok)
                FrsPhase = FrsPhaseFehler;
            ThreadFraesen.Resume();
            ThreadFraesen.Sleep(WarteTurnMs);
            return;
        } else if (key == KeyFehler) {
            ProtokollZeile("UsInterf Fehler");
            ThreadFraesen.Stop();
            // Whatever failed, spindle and coolant must not keep running.
            F_Beenden(1);
            return;
        } else if (key == KeyAus) {
            ProtokollZeile("UsInterf Aus");
        } else if (key == KeyPause) {
            ParkPause();
            if (Gestoppt())
                return;
            ThreadFraesen.Resume();
            ThreadFraesen.Sleep(WarteTurnMs);
            return;
        }
    }
    ThreadFraesen.Resume();
}

bool Container_Fraesen::F_PosSenden()
{
    const int64_t beginn = Uhr().Mikros();
    for (;;) {
        if (WartenSeriellPoll)
            WartenSeriellPoll();
        // The data event may have ended the run (connection lost).
        if (Gestoppt())
            return true;
        const int32_t status = MaschStatus();
        if (status == MaschStatusAlarm || status == MaschStatusAbbruch)
            return false;
        if (FrsPhase == FrsPhasePause)
            return true;
        if (Beenden) {
            FrsPhase = FrsPhaseAus;
            return true;
        }
        if (!LetzterFehler.isEmpty()) {
            // The controller refused a position: what follows would mill from
            // the wrong place.
            ProtokollZeile("FrsPos Err " + LetzterFehler);
            return false;
        }
        if (OffeneAntworten >= 1) {
            if (status == MaschStatusRuht) {
                const int64_t jetzt = Uhr().Mikros();
                if (m_RuheSeit < 0)
                    m_RuheSeit = jetzt;
                else if (jetzt - m_RuheSeit >= AntwortRuheMikros) {
                    ProtokollZeile("FrsPos Antwort fehlt");
                    // So that switching off does not wait for the lost reply.
                    if (Drv)
                        Drv->AntwortenAbschreiben();
                    return false;
                }
            } else {
                m_RuheSeit = -1;
            }
            // A pair's replies come within a few milliseconds: waiting for them
            // here, for a while, keeps the wire busy without spinning through
            // the event loop, which still runs between steps.
            if (Uhr().Mikros() - beginn < SchrittMikros && Seriell && Seriell->WarteAufDaten(WarteAufAntwortMs))
                continue;
            return true;
        }
        m_RuheSeit = -1;
        for (int n = 0; n < 2; ++n) {
            if (!FrsCode) {
                FrsPhase = FrsPhaseWarteIdle;
                return true;
            }
            const int32_t idx = FrsCode->PosIdx;
            const int32_t r = FrsCode->DrvPos();
            if (Gestoppt())
                return true;
            if (r == 0) {
                FrsPhase = FrsPhaseWarteIdle;
                UiRuf(MaschUI.BalkenValue, FrsPosZaehler);
                return true;
            }
            if (r == -1) {
                FrsPhase = FrsPhaseAus;
                MaschStatusSetzen(MaschStatusAbbruch);
                return false;
            }
            // One step per position after each list's first: the builders' total.
            if (idx >= 1)
                ++FrsPosZaehler;
        }
        UiRuf(MaschUI.BalkenValue, FrsPosZaehler);
    }
}

bool Container_Fraesen::F_WarteAufIdle()
{
    const int32_t status = MaschStatus();
    if (status == MaschStatusRuht) {
        MaschBeschaeftigt = false;
        FrsPhase = FrsPhaseBef;
        return true;
    }
    return status != MaschStatusAlarm && status != MaschStatusAbbruch;
}
