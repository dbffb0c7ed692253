/*
 * Builds the composite positioning moves from a few shared steps. SeqPos sends one move through
 * the driver, SeqEreignisse lets pending work run and reports whether closing began, and
 * MaschWarteBisSteht waits until the machine stands. Every approach first lifts Z to ZSicher, then
 * moves X and Y with Z passed as KeinWert, and waits again. Each function returns false at its
 * first failed step without sending more moves.
 */
#include "machine/PositionierSequenzen.h"

#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschUI.h"
#include "machine/MaschZustand.h"
#include "machine/SequenzHilfe.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/WwPanels.h"

#include <QChar>

bool SeqEreignisse(int32_t ms)
{
    // ms of zero or less runs a single pass and a positive ms waits; either way the result turns
    // false once Beenden is set, so sequences stop between steps when the program closes.
    if (ms <= 0)
        WartenPass();
    else
        Warten(ms);
    return !Beenden;
}

bool SeqPos(int32_t x, int32_t y, int32_t z, int32_t art)
{
    if (Beenden || !Drv)
        return false;
    return Drv->Pos(x, y, z, art, false);
}

bool SeqSpindelImMagazin()
{
    // Without input states nobody can tell; assume the worst.
    return !MaschEing || MaschEing->Input(3) == 1;
}

bool SeqMagazinVorhanden()
{
    return WkzWechsler && WkzWechsler->Vorhanden();
}

bool SeqMagazinGrenzeOk()
{
    // Without a tool changer, or with its border taught, nothing is guarded; otherwise the message
    // is shown here and the caller must not start.
    if (!WkzWechsler || !WkzWechsler->MaxWegFehlt())
        return true;
    MeldungAnzeigen(ClassWkzWechsler::TxtMaxWegFehlt());
    return false;
}

bool MaschWarteBisSteht()
{
    // One event pass before the driver's wait and a 20 ms pass after it, so user-interface work
    // and a closing request are seen on both sides.
    if (!SeqEreignisse(0) || !Drv)
        return false;
    if (!Drv->WarteBisMaschSteht())
        return false;
    return SeqEreignisse(20);
}

bool ZSicherAnfahren()
{
    if (!MaschWarteBisSteht())
        return false;
    if (!SeqEreignisse(50))
        return false;
    if (!SeqPos(KeinWert, KeinWert, ZSicher, 1))
        return false;
    return MaschWarteBisSteht();
}

namespace {

// The last leg of an approach, from the safe height straight to the target.
bool ZielAnfahren(const PosStruct &ziel, bool festePos)
{
    if (!SeqEreignisse(50))
        return false;
    if (!SeqPos(ziel.X, ziel.Y, KeinWert, 1))
        return false;
    if (!MaschWarteBisSteht())
        return false;
    // Only raised here: a false festePos leaves AnFesterPos as it was.
    if (festePos)
        AnFesterPos = true;
    return true;
}

bool XYAnfahren(const PosStruct &ziel, bool festePos)
{
    if (!ZSicherAnfahren())
        return false;
    return ZielAnfahren(ziel, festePos);
}

// Approach that keeps out of the magazine: with a magazine the target Y is
// taken at the free-travel border (or, from inside the magazine zone, by
// leaving along Y) before X goes to the target.
bool MagazinSicherAnfahren(bool wkzKor)
{
    if (!SeqMagazinGrenzeOk() || !ZSicherAnfahren())
        return false;
    if (!AktMasch)
        return false;
    const ClassMaschine &m = *AktMasch;
    PosStruct ziel;
    if (wkzKor) {
        ziel = {m.WkzKorPos[0], m.WkzKorPos[1]};
    } else {
        ziel.X = MulWrap(m.VerfahrWeg(0), m.RefPosEcke[0]);
        ziel.Y = MulWrap(m.VerfahrWeg(1), m.RefPosEcke[1]);
    }
    if (SeqMagazinVorhanden()) {
        // The X travel limit serves as the magazine's free-travel border; an X beyond it lies in
        // the magazine zone.
        const int32_t grenze = m.VerfahrWeg(0);
        // Example with travel 800000: from X 812000 the machine is inside the zone, so it refuses
        // while input 3 is set and otherwise only moves Y out; from X 500000 it first goes to X
        // 800000 at the target Y.
        if (grenze < PosMasch[0]) {
            if (SeqSpindelImMagazin())
                return false;
            if (!SeqPos(KeinWert, ziel.Y, KeinWert, 1))
                return false;
        } else if (!SeqPos(grenze, ziel.Y, KeinWert, 1)) {
            return false;
        }
    }
    return ZielAnfahren(ziel, true);
}

} // namespace

bool WkzWechselPosAnfahren()
{
    if (!AktMasch)
        return false;
    return XYAnfahren({AktMasch->WkzWechselPos[0], AktMasch->WkzWechselPos[1]}, true);
}

bool ParkPosAnfahren()
{
    if (!AktMasch)
        return false;
    return XYAnfahren({AktMasch->ParkPos[0], AktMasch->ParkPos[1]}, false);
}

bool WkzKorPosAnfahren()
{
    return MagazinSicherAnfahren(true);
}

bool ZurPositionFahren()
{
    return MagazinSicherAnfahren(false);
}

bool NullpunktAnfahren(const PosStruct &p)
{
    if (!AktMasch)
        return false;
    // Teach positions outside 0..travel on either axis are refused before anything moves, e.g. X
    // -1 or X travel + 1.
    if (p.X < 0 || p.X > AktMasch->VerfahrWeg(0) || p.Y < 0 || p.Y > AktMasch->VerfahrWeg(1))
        return false;
    if (!ZSicherAnfahren())
        return false;
    if (!SeqEreignisse(50))
        return false;
    if (!SeqPos(p.X, p.Y, KeinWert, 1))
        return false;
    return MaschWarteBisSteht();
}

bool NullpunktAnfahren()
{
    if (!AktPrj)
        return false;
    return NullpunktAnfahren(AktPrj->NullpunktTeachPos());
}

bool ReferenzfahrtStarten(int32_t achsen)
{
    if (!Verbunden || !Drv)
        return false;
    // Input 3 is read directly rather than through SeqSpindelImMagazin, so missing input states do
    // not block homing; only a magazine together with a set input does.
    if (SeqMagazinVorhanden() && MaschEing && MaschEing->Input(3) == 1) {
        MeldungAnzeigen(SprachText("Maschine steht vermutlich im Magazin.", "Machine is probably in the magazine.")
                            + QChar(10)
                            + SprachText("Zuerst im Handbetrieb herausfahren !", "First extend in manual mode !"));
        return false;
    }
    const bool r = Drv->Referenzfahrt(achsen);
    UiRuf(WwPanels.WkzMagazinAnzeigen);
    return r;
}

void SequenzenAnmelden()
{
    // The driver reaches the tool-measuring approach through this argument-free hook, which
    // returns the sequence's success.
    MaschUI.WkzKorPosAnfahren = [] { return WkzKorPosAnfahren(); };
}
