// The jog panel's commands: step jogs and continuous increments, the step and
// speed choices, the overrides, the key commands and the teach area check.

#include "panels/machine/Container_TeachIn.h"

#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "machine/run/Container_Fraesen.h"
#include "machine/run/FrsPanels.h"
#include "machine/run/FrsZustand.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "platform/NumLock.h"
#include "platform/SerialLink.h"
#include "platform/Tastatur.h"
#include "storage/EinstStruct.h"

#include <QTimer>

#include <algorithm>

namespace {

// How long "ES" in a pause waits for Escape to be let go before it asks.
constexpr int32_t EscLoslassenMs = 3000;

} // namespace

// One step jog: sets the step feed when SchrittVorschub asks for it, builds the targets from the
// last sent position and the chosen step width, then waits until the machine stands before
// returning; a refused move sets the alarm status.
void Container_TeachIn::H_TeachPosTippen(const QString &befehl)
{
    if (!Drv || !AktMasch)
        return;
    const JogVorschub v = SchrittVorschub(H_HandVorschWahl, VorschFaktor, AktMasch->VorschStart);
    if (v.Setzen)
        Drv->Vorschub(v.XY, v.Z);
    // The choice is clamped to 0..5 so it never indexes past the six widths; a choice of 7 would
    // use entry 5.
    const int32_t d = H_HandSchrittw[size_t(std::clamp(H_HandSchrittwWahl, 0, 5))];
    const auto ziel = JogZiele(befehl, d, PosGesendet, AchseReferenziert, AktMasch->VerfahrWegMax);
    if (Drv->Pos(ziel[0], ziel[1], ziel[2], v.Art, false))
        Drv->WarteBisMaschSteht();
    else
        MaschStatusSetzen(MaschStatusAlarm);
}

// Continuous jog: each call sends one increment, whose length and feed InkrementVorschub derives
// from the speed choice and the axes in the command, and does not wait for the machine.
void Container_TeachIn::H_TeachPosMove(const QString &befehl)
{
    // At most four increments are on their way; this one is dropped, not queued.
    if (OffeneAntworten >= 4 || !Drv || !AktMasch)
        return;
    const JogInkrement i = InkrementVorschub(H_HandVorschWahl, JogAchsen(befehl), VorschFaktor, AktMasch->VorschStart);
    const auto ziel = JogZiele(befehl, i.Weg, PosGesendet, AchseReferenziert, AktMasch->VerfahrWegMax);
    // The feed is sent before every increment, while the step jog sends it only when
    // SchrittVorschub asks for it.
    Drv->Vorschub(i.XY, i.Z);
    // A refused increment sets the alarm status; nothing retries it.
    if (!Drv->Pos(ziel[0], ziel[1], ziel[2], 0, true))
        MaschStatusSetzen(MaschStatusAlarm);
}

void Container_TeachIn::H_TeachParameter(const QString &befehl)
{
    // S+ and S- move the step choice one place within 0..5 and stop at the ends without
    // repainting, so S+ at 5 does nothing.
    if (befehl == "S+") {
        if (H_HandSchrittwWahl < int32_t(H_HandSchrittw.size()) - 1) {
            ++H_HandSchrittwWahl;
            DatenAnzeigen();
        }
    } else if (befehl == "S-") {
        if (H_HandSchrittwWahl >= 1) {
            --H_HandSchrittwWahl;
            DatenAnzeigen();
        }
    } else if (befehl == "V1" || befehl == "V2" || befehl == "V3" || befehl == "V4") {
        // The digit picks the speed choice, one lower: V3 gives 2.
        H_HandVorschWahl = befehl.at(1).digitValue() - 1;
        DatenAnzeigen();
    }
}

void Container_TeachIn::H_FraesenVorschub(const QString &befehl)
{
    if (!Drv)
        return;
    // Each V+ or V- changes the driver's feed override by one; any other command is ignored.
    if (befehl == "V+")
        Drv->VorschubOverride(1);
    else if (befehl == "V-")
        Drv->VorschubOverride(-1);
}

void Container_TeachIn::H_FraesenDrehzahl(const QString &befehl)
{
    if (!Drv)
        return;
    if (befehl == "D+")
        Drv->DrehzahlOverride(1);
    else if (befehl == "D-")
        Drv->DrehzahlOverride(-1);
}

void Container_TeachIn::KeyInit()
{
    // The key tables are built from Einst.Key.
    Tastatur.KeyInit(Einst.Key);
}

void Container_TeachIn::KeyTeach(const QString &befehl)
{
    // EN takes over the zero point only when the last teach check found the position inside the
    // area.
    if (befehl == "EN") {
        if (NullpPosOk)
            UiRuf(FrsPanels.NullpUebernehmen);
    } else if (befehl == "HO") {
        // HO offers the takeover only when the checked position differs from the project's
        // material position in X or Y; whether or not the user accepts, it then approaches the
        // tool change position.
        if (NullpPosOk && AktPrj && (TeachMatPos.X != AktPrj->MatPos[0] || TeachMatPos.Y != AktPrj->MatPos[1])
            && MeldungAnzeigen(SprachText(QString::fromUtf8("Neue Position übernehmen ?"), "Apply new position ?"),
                               QString(), 2))
            UiRuf(FrsPanels.NullpUebernehmen);
        WkzWechselPosAnfahren();
    } else if (befehl == "S+" || befehl == "S-" || befehl == "V1" || befehl == "V2" || befehl == "V3"
               || befehl == "V4") {
        H_TeachParameter(befehl);
    }
}

void Container_TeachIn::KeyFrs(const QString &befehl)
{
    // ES parks, or holds at Z 0, while positioning or waiting idle; it aborts in a pause or while
    // waiting to start; in any other phase it does nothing.
    if (befehl == "ES") {
        if (FrsPhase == FrsPhasePos || FrsPhase == FrsPhaseWarteIdle) {
            // At Z 0 the machine holds instead of parking.
            if (PosMasch[2] == 0)
                Echtzeit(131);
            else if (ContFraesen)
                ContFraesen->ParkenStarten();
        } else if (FrsPhase == FrsPhasePause || FrsPhase == FrsPhaseWarteStart) {
            const bool pause = FrsPhase == FrsPhasePause;
            // The question waits until Escape is let go, but not for ever.
            if (!WartenBis([] { return !TasteUnten(TasteEsc); }, EscLoslassenMs) && Beenden)
                return;
            // Reached also when the wait timed out, as long as the program is not ending.
            if (ContFraesen) {
                // The run panel is repainted first; then a pause abandons parking entirely and a
                // wait for start abandons the tool step.
                ContFraesen->repaint();
                if (pause)
                    ContFraesen->ParkenGanzAbbrechen();
                else
                    ContFraesen->WkzSchrittAbbrechen();
            }
        }
        return;
    }
    if (befehl != "V+" && befehl != "V-" && befehl != "D+" && befehl != "D-")
        return;
    // Overrides are ignored during a pause and while the machine is in the special status.
    if (FrsPhase == FrsPhasePause || MaschStatus() == MaschStatusSonder)
        return;
    if (befehl.startsWith(u'V'))
        H_FraesenVorschub(befehl);
    else
        H_FraesenDrehzahl(befehl);
}

void Container_TeachIn::SetNumLock()
{
    // The key is pressed only when NumLock is neither on nor held.
    if (!NumLock().NumLockAnOderGehalten())
        NumLock().NumLockDruecken();
}

void Container_TeachIn::TimerKeyTeach_Action()
{
    // The poll hands the panel to the key tables, which call back through PosTippen, PosMove and
    // the other overrides.
    Tastatur.TeachTick(*this);
}

void Container_TeachIn::TimerKeyFrs_Action()
{
    Tastatur.FrsTick(*this);
}

void Container_TeachIn::PosSollOderMasch()
{
    // Without a run panel the request is dropped.
    if (ContFraesen)
        ContFraesen->PosSollOderMasch = 1;
}

void Container_TeachIn::PosAnzeigen()
{
    if (ContFraesen)
        ContFraesen->PosAnzeigen();
}

void Container_TeachIn::ParkenWeiter()
{
    if (ContFraesen)
        ContFraesen->ParkenWeiter();
}

void Container_TeachIn::Echtzeit(int code)
{
    // The code goes out as one raw byte, and only while the port is open; 131 is sent as byte
    // 0x83.
    if (Seriell && Seriell->IstOffen())
        Seriell->Schreiben(QByteArray(1, char(static_cast<unsigned char>(code))));
}

void Container_TeachIn::Warten(int32_t ms)
{
    ::Warten(ms);
}

void Container_TeachIn::TeachBereichBerechnen(bool testen)
{
    if (!AktPrj || !AktMasch)
        return;
    // The zero point position is kept as TeachMatOfs, the origin that taught positions are
    // measured from.
    const PosStruct p = AktPrj->NullpNutzPos(-1);
    TeachPosRahmen = TeachBereich(p, AktPrj->GesMat, AktMasch->VerfahrWeg(0), AktMasch->VerfahrWeg(1));
    TeachMatOfs = p;
    if (testen) {
        TeachPosTesten();
        return;
    }
    // Without a test both axis results are cleared and the selectors are repainted; NullpPosOk and
    // the zero point button keep their last state.
    TeachPosXok = 0;
    TeachPosYok = 0;
    CanvTeachPosRefresh();
}

void Container_TeachIn::TeachPosTesten()
{
    // Each axis result comes from TeachPosPruefen; only 0 on both axes counts as inside the area.
    TeachPosXok = TeachPosPruefen(PosMasch[0], TeachPosRahmen.XMin, TeachPosRahmen.XMax);
    TeachPosYok = TeachPosPruefen(PosMasch[1], TeachPosRahmen.YMin, TeachPosRahmen.YMax);
    NullpPosOk = TeachPosXok == 0 && TeachPosYok == 0;
    // The taught position is the machine position minus the offset, computed in 64 bits and
    // limited to int32: machine X 120000 with offset X 20000 gives 100000.
    if (NullpPosOk)
        TeachMatPos = PosStruct{Int32Begrenzt(int64_t(PosMasch[0]) - TeachMatOfs.X),
                                Int32Begrenzt(int64_t(PosMasch[1]) - TeachMatOfs.Y)};
    // The zero point button is enabled only while the check passed.
    UiRuf(FrsPanels.ButNullpPosOkEnabled, NullpPosOk);
    CanvTeachPosRefresh();
}
