#include "machine/WkzWechselSequenzen.h"

#include "common/Meldung.h"
#include "common/Sprache.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "machine/PositionierSequenzen.h"
#include "machine/SequenzHilfe.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/WwPanels.h"
#include "storage/MaschDateien.h"

namespace {

int32_t Eingang(int32_t nr)
{
    return MaschEing ? MaschEing->Input(nr) : 0;
}

// Marks the station that gives or takes the tool (2 gives, 1 takes).
void StationenMarkieren(ClassWkzWechsler &ww, int32_t station, int32_t marke)
{
    for (int32_t s = 1; s <= ww.AnzStationen && s < static_cast<int32_t>(ww.Status.size()); ++s) {
        structWwStatus &st = ww.Status[static_cast<size_t>(s)];
        st.Laden = 0;
        st.Motor = s == station ? marke : 0;
    }
    UiRuf(WwPanels.ListenNeuZeichnen);
}

// The tool in the spindle changed: store it at once and show the magazine.
void WechselFertig(ClassWkzWechsler &ww, int32_t wkz)
{
    WkzInSpindelSetzen(wkz);
    MaschSpeichern(true);
    ww.MagazinTesten();
    ww.DatenAnzeigen();
    // The change is complete even when the program closes meanwhile.
    Warten(100);
}

// Out of the magazine zone along X to the free-travel border.
bool ZoneVerlassen(int32_t grenze)
{
    if (grenze < PosMasch[0] && !SeqPos(grenze, KeinWert, KeinWert, 1))
        return false;
    return MaschWarteBisSteht();
}

} // namespace

bool Ausgang3Schalten(int32_t z)
{
    if (Beenden || !Drv || !Drv->Ausgaenge(3, z))
        return false;
    Warten(200);
    return !Beenden;
}

bool DeckelSchalten(int32_t z)
{
    z = z ? 1 : 0;
    if ((z == 1 && Eingang(2) == 1) || (z == 0 && Eingang(1) == 1))
        return true;
    if (Beenden || !Drv || !Drv->Ausgaenge(1, z))
        return false;
    const int64_t frist = Uhr().Mikros() + DeckelFristUs;
    // Leaving the end position it had.
    for (;;) {
        Warten(50);
        if (Beenden)
            return false;
        if ((z == 1 && Eingang(1) == 0) || (z == 0 && Eingang(2) == 0))
            break;
        if (Uhr().Mikros() > frist)
            return false;
    }
    // Reaching the other end.
    for (;;) {
        Warten(50);
        if (Beenden)
            return false;
        if ((z == 1 && Eingang(2) == 1) || (z == 0 && Eingang(1) == 1)) {
            Warten(200);
            return !Beenden;
        }
        if (Uhr().Mikros() > frist)
            return false;
    }
}

bool DeckelBewegen(int32_t z)
{
    if (DeckelSchalten(z))
        return true;
    if (!Beenden)
        MeldungAnzeigen(SprachText("Deckel klemmt !", "Lid jammed !"), "Alarm !", 1);
    return false;
}

void WkzWechselProblemeMelden()
{
    MeldungAnzeigen(SprachText("Probleme beim Werkzeugwechsel !", "Problems when changing tool !"));
}

namespace {

// Down to the put-down height once the approach has ended, the clamp switched
// (1 releases, 0 grips), and back up to the approach height.
bool AmPlatzSchalten(const ClassWkzWechsler &ww, int32_t klemme)
{
    if (!MaschWarteBisSteht())
        return false;
    if (!SeqPos(KeinWert, KeinWert, ww.PosAblageZ, 0) || !MaschWarteBisSteht())
        return false;
    if (!Ausgang3Schalten(klemme))
        return false;
    return SeqPos(KeinWert, KeinWert, ww.PosAnfahrenZ, 0);
}

} // namespace

bool WkzAblegen()
{
    if (WkzInSpindel() != 0 && !SeqMagazinGrenzeOk())
        return false;
    if (!ZSicherAnfahren())
        return false;
    if (!WkzWechsler || !AktMasch)
        return false;
    ClassWkzWechsler &ww = *WkzWechsler;
    const ClassMaschine &m = *AktMasch;
    if (ww.WkzImMotor == 0)
        return true;
    if (SeqSpindelImMagazin())
        return false;
    const int32_t s = ww.WkzImMagazin(ww.WkzImMotor);
    if (s < 1) // no station, or one whose recorded tool no longer matches
        return false;
    StationenMarkieren(ww, s, 1);
    if (!SeqEreignisse(0))
        return false;
    const int32_t x0 = m.VerfahrWeg(0);
    const int32_t ys = ww.WW_PosStat(s);
    if (!ZoneVerlassen(x0))
        return false;
    // The waits before let events run, and the driver may be gone meanwhile.
    if (!DeckelBewegen(1) || !Drv)
        return false;
    // The Z feed takes Y's start feed: the put-down runs at the slower XY pace.
    Drv->Vorschub(m.VorschStart[0], m.VorschStart[1]);
    if (!SeqPos(x0, ys, KeinWert, 1))
        return false;
    if (ww.Typ == 2) {
        if (!SeqPos(ww.PosAnfahrenXY, KeinWert, KeinWert, 1) || !SeqPos(KeinWert, KeinWert, ww.PosAnfahrenZ, 1)
            || !SeqPos(ww.PosStationEcke.X, KeinWert, KeinWert, 0))
            return false;
    } else if (ww.Typ == 1) {
        if (!SeqPos(ww.PosStationEcke.X, KeinWert, KeinWert, 1) || !SeqPos(KeinWert, KeinWert, ww.PosAnfahrenZ, 1))
            return false;
    }
    if (!AmPlatzSchalten(ww, 1))
        return false;
    if (!ZSicherAnfahren() || !MaschWarteBisSteht())
        return false;
    if (!Ausgang3Schalten(0))
        return false;
    if (!SeqPos(m.VerfahrWeg(0), KeinWert, KeinWert, 1) || !MaschWarteBisSteht())
        return false;
    WechselFertig(ww, 0);
    return true;
}

bool WkzHolen(int32_t n)
{
    if (WkzInSpindel() != n && !SeqMagazinGrenzeOk())
        return false;
    if (!ZSicherAnfahren())
        return false;
    if (!WkzWechsler || !AktMasch)
        return false;
    ClassWkzWechsler &ww = *WkzWechsler;
    const ClassMaschine &m = *AktMasch;
    if (SeqSpindelImMagazin())
        return false;
    if (ww.WkzImMotor >= 1) {
        if (ww.WkzImMotor == n)
            return true;
        if (!WkzAblegen())
            return false;
    }
    const int32_t s = ww.WkzImMagazin(n);
    if (s < 1) // no station, or one whose recorded tool no longer matches
        return false;
    const int32_t x0 = m.VerfahrWeg(0);
    const int32_t ys = ww.WW_PosStat(s);
    StationenMarkieren(ww, s, 2);
    if (!SeqEreignisse(0))
        return false;
    if (!ZoneVerlassen(x0) || !Drv)
        return false;
    Drv->Vorschub(m.VorschStart[0], m.VorschStart[1]);
    if (!SeqPos(x0, ys, KeinWert, 1))
        return false;
    if (!DeckelBewegen(1))
        return false;
    if (!Ausgang3Schalten(1))
        return false;
    if (!SeqPos(ww.PosStationEcke.X, KeinWert, KeinWert, 1) || !SeqPos(KeinWert, KeinWert, ww.PosAnfahrenZ, 1))
        return false;
    if (!AmPlatzSchalten(ww, 0))
        return false;
    if (ww.Typ == 2 && !SeqPos(ww.PosAnfahrenXY, KeinWert, KeinWert, 0))
        return false;
    if (!ZSicherAnfahren())
        return false;
    if (!SeqPos(m.VerfahrWeg(0), KeinWert, KeinWert, 1) || !MaschWarteBisSteht())
        return false;
    WechselFertig(ww, n);
    return true;
}
