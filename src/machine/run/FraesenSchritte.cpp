// The command interpreter of a run and its steps: copies, paths, move lists,
// the end of a tool block, the wait for the operator's start after a tool
// change, and the end of a run.

#include "machine/run/Container_Fraesen.h"

#include "common/Meldung.h"
#include "common/Protokoll.h"
#include "common/Sprache.h"
#include "common/Zahl.h"
#include "machine/ClassFrsCode.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "machine/WkzWechselSequenzen.h"
#include "machine/run/FrsPanels.h"
#include "model/ClassPfad.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "common/ClassCanvas.h"
#include "platform/SerialLink.h"
#include "storage/Zurueck.h"

void Container_Fraesen::NeuZeichnen()
{
    // Stands for "process pending events once": the page shows what a blocking
    // step has just changed.
    if (isVisible())
        repaint();
}

bool Container_Fraesen::F_VerarbeiteBef()
{
    for (;;) {
        if (FrsBefIdx > FrsBefehle.size() - 1) {
            FrsPhase = FrsPhaseAus;
            return false;
        }
        const QString zeile = FrsBefehle.at(FrsBefIdx);
        ++FrsBefIdx;
        const QStringList felder = zeile.split(',');
        const QString buchstabe = felder.value(0);
        const QString argText = felder.value(1);
        const int32_t arg = TextZuInt(argText);

        if (buchstabe == "F") {
            UiRuf(MaschUI.HauptMenuEnable, false);
            F_BefPosSenden(arg);
            ProtokollZeile("Fräsen Start");
            return true;
        }
        if (buchstabe == "N") {
            F_BefNutzen(arg);
            ProtokollZeile("Nutzen " + argText);
        } else if (buchstabe == "P") {
            F_BefPfad(arg);
            ProtokollZeile("Pfad " + argText);
        } else if (buchstabe == "E") {
            NeueOverrideDrehzProz = DrehzProz;
            const bool ok = F_MotAusZurWkzPos();
            if (Gestoppt())
                return true;
            if (!ok) {
                ProtokollZeile("PfadEnde, ZurWkzWch Err");
                FrsPhase = FrsPhaseFehler;
                return false;
            }
            ProtokollZeile("PfadEnde");
            WkzDatenGeandert();
            if (Gestoppt())
                return true;
        } else if (buchstabe == "W") {
            FrsWkz = WkzAusListe(arg);
            if (!FrsWkz) {
                FrsPhase = FrsPhaseFehler;
                return false;
            }
            FrsModus(enFrsMod::WkzWechsel);
            ProtokollZeile("WkzWech " + argText);
            const bool ok = F_WkzWechsel();
            if (Gestoppt())
                return true;
            if (!ok) {
                FrsPhase = FrsPhaseFehler;
                return false;
            }
            ProtokollZeile("WarteAufStart");
            LetztWkzNr = FrsWkz->WkzNr;
            FrsPhase = FrsPhaseWarteStart;
            return true;
        } else if (buchstabe == "L") {
            ProtokollZeile("Fräsen Fertig");
            return true;
        }
    }
}

void Container_Fraesen::F_BefNutzen(int32_t nr)
{
    if (nr == FrsNutzNr)
        return;
    FrsNutzNr = nr;
    // A copy that no longer exists gives no place on the sheet: its positions are refused.
    FrsNutzen = AktPrj && nr >= 0 && nr <= AktPrj->LastNutz() ? AktPrj->ClsNutz[static_cast<size_t>(nr)] : nullptr;
    const int32_t anzahl = AktPrj ? AktPrj->LastNutz() + 1 : 0;
    UiRuf(FrsPanels.LabNutzPfad, 1, QString::number(int64_t(nr) + 1) + TxtVon + QString::number(anzahl));
    if (CanvNutz && !CanvNutz->isHidden()) {
        AnzeigenNutzen(Auswahl[0]);
        ZeigeReihenfolge(FrsNutzNr);
        CanvNutz->Invalidate();
    }
}

void Container_Fraesen::F_BefPfad(int32_t k)
{
    FrsPfad = k >= 0 && k < static_cast<int32_t>(ClsFrsPfad.size()) ? ClsFrsPfad[static_cast<size_t>(k)] : nullptr;
    if (!FrsPfad)
        return;
    FrsPfad->AbstechTabBerechnen();
    FrsWkz = FrsPfad->CWkz;
    if (FrsWkz) {
        FrsWkz->WkzAktivieren();
        // The path's feed share replaces the tool's own feeds; the share is
        // held in single precision, so 70 % of 1000 gives 699.
        const float f = static_cast<float>(FrsPfad->WkzVorschubProz * 0.01);
        const int32_t xy = ZuInt32(static_cast<double>(FrsWkz->VorschXY) * static_cast<double>(f));
        const int32_t z = ZuInt32(static_cast<double>(FrsWkz->VorschZ()) * static_cast<double>(f));
        if (Drv)
            Drv->Vorschub(xy, z);
    }
    // Counted in the job's own paths: a path milled on several copies stands
    // there once per copy.
    UiRuf(FrsPanels.LabNutzPfad, 3,
          QString::number(int64_t(k) + 1) + TxtVon + QString::number(ClsFrsPfad.size()));
}

void Container_Fraesen::F_BefPosSenden(int32_t liste)
{
    if (!FrsPfad) {
        FrsCode.reset();
    } else if (liste == 0) {
        FrsCode = FrsPfad->ClsFrsBahnTasche;
    } else if (liste == 1) {
        FrsCode = FrsPfad->ClsFrsBahnSchrupp;
    } else if (liste == 2) {
        FrsCode = FrsPfad->ClsFrsBahnSchlicht;
    }
    if (FrsCode)
        FrsCode->PosIdx = 0;
    MaschBeschaeftigt = true;
    FrsPhase = FrsPhasePos;
    // An error reply from here on answers one of this list's positions.
    LetzterFehler.clear();
    m_RuheSeit = -1;
}

bool Container_Fraesen::F_MotAusZurWkzPos()
{
    if (!Drv || !Drv->Drehzahl(0, -1) || Gestoppt())
        return false;
    if (!Drv || !Drv->Kuehlung(0) || Gestoppt())
        return false;
    if (!WkzWechsler || WkzWechsler->Typ < 1)
        return WkzWechselPosAnfahren();
    return true;
}

bool Container_Fraesen::F_WarteAufStart()
{
    if (!FrsWkz || !AktMasch)
        return false;
    const int32_t startMit = AktMasch->StartMit();
    bool gefragt = false;
    if (startMit == 1) {
        // A held input is one request, not one per step.
        const bool ein = MaschEing && MaschEing->CycleStart() == 1;
        gefragt = ein && !m_StartGehalten;
        m_StartGehalten = ein;
    } else if (startMit == 0 && PerMausStarten) {
        const QString frage = FrsWkz->MotNr == 2 ? TxtLaserEingeschaltet : TxtSpindelEingeschaltet;
        const bool ok = MeldungAnzeigen(frage, QString(), 5);
        PerMausStarten = false;
        if (Gestoppt())
            return true;
        gefragt = ok;
    }
    if (gefragt) {
        m_KorGemeldet = false;
        const bool korOk = WkzKorTesten(FrsWkz->WkzNr);
        if (Gestoppt())
            return true;
        if (!korOk) {
            m_KorGemeldet = true;
            return true;
        }
        const bool ein = DrehzKuehlEinAus(1);
        if (Gestoppt())
            return true;
        if (!ein)
            return false;
        m_SpindelGestartet = true;
    }
    if (MaschEing && MaschEing->FrsMotIstEin() == 1 && WkzKorFehler(*FrsWkz, true) != 0) {
        if (!m_KorGemeldet)
            WkzKorTesten(FrsWkz->WkzNr);
        if (Gestoppt())
            return true;
        m_SpindelGestartet = false;
        DrehzKuehlEinAus(0);
        return false;
    }
    // A spindle that never reports its speed would leave the operator before
    // a page that seems to do nothing.
    const bool drehzOk = MaschEing && MaschEing->DrehzOk() == 1;
    if ((m_SpindelGestartet && !drehzOk) != m_WartetAufDrehzahl) {
        m_WartetAufDrehzahl = !m_WartetAufDrehzahl;
        CapStartPauseWeiter();
    }
    if (!drehzOk)
        return true;
    if (WkzKorFehler(*FrsWkz, true) != 0) {
        // Reported and switched off once per request; the run waits for the next.
        if (!m_KorGemeldet) {
            m_KorGemeldet = true;
            WkzKorTesten(FrsWkz->WkzNr);
            if (Gestoppt())
                return true;
            m_SpindelGestartet = false;
            DrehzKuehlEinAus(0);
        }
        return true;
    }
    FrsModus(enFrsMod::Laeuft);
    FrsPhase = FrsPhaseBef;
    CapStartPauseWeiter();
    return true;
}

void Container_Fraesen::WkzSchrittAbbrechen()
{
    if (!LaufAktiv()) {
        FrsModus(enFrsMod::Aus);
        ThreadFraesen.Stop();
        return;
    }
    if (!MeldungAnzeigen(SprachText("Bearbeitung Abbrechen ?", "Processing abort ?"), QString(), 2))
        return;
    // The run may have ended while the question was open.
    if (LaufAktiv())
        F_Beenden(0);
    FrsModus(enFrsMod::Aus);
}

void Container_Fraesen::F_Beenden(int32_t art)
{
    ThreadFraesen.Stop();
    // Ended again while ending (the connection was lost during its waits):
    // the outer end finishes the work.
    if (m_ImBeenden)
        return;
    m_ImBeenden = true;
    FrsPhase = FrsPhaseAus;
    MaschBeschaeftigt = false;
    FrsNutzNr = -1;
    FrsBefIdx = 0;
    OffeneAntworten = 0;
    // Nothing of this run may go out later, whatever arrives.
    FrsCode.reset();
    FrsPfad.reset();
    PerMausStarten = false;
    m_StartGehalten = false;
    m_KorGemeldet = false;
    m_SpindelGestartet = false;
    m_WartetAufDrehzahl = false;
    m_ParkSpindelAus = false;
    m_ParkHochlauf = false;
    CapStartPauseWeiter();
    UiRuf(FrsPanels.ButFrsPauseEnabled, false);
    UiRuf(MaschUI.BalkenInit, -1);
    // The page shows the ended run at once, not after the machine's last
    // moves: no wait below repaints it.
    FrsModus(enFrsMod::Aus);
    NeuZeichnen();
    if (Verbunden && Drv && Seriell && Seriell->IstOffen()) {
        // The laser line that ends a pass may never have gone out, or a cancel
        // dropped it from the controller's queue: the beam goes off here.
        if (FrsWkz && FrsWkz->WkzTyp() == 6)
            Drv->SendenWarte(">A", 500, false);
        if (Drv)
            Drv->Kuehlung(0);
        if (Drv)
            Drv->Drehzahl(0, -1);
        if (art == 0 && Verbunden) {
            if (!WkzWechsler || WkzWechsler->Typ < 1)
                WkzWechselPosAnfahren();
            else if (!WkzWechsler->MaxWegFehlt()) // no way to the stations; the refused change said why
                WkzAblegen();
        }
    }
    UiRuf(MaschUI.HauptMenuEnable, true);
    ZurueckButtonSetzen();
    m_ImBeenden = false;
}
