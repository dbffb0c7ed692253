// The move lists of a path: depth passes over its contours and pocket tracks,
// with straight or ramped plunges, perforation tabs left standing, the
// post-processing run and laser passes.

#include "machine/PfadFrsCode.h"

#include "common/Arithmetik.h"
#include "common/UiRuf.h"
#include "common/Warten.h"
#include "common/Zahl.h"
#include "machine/ClassFrsCode.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassPrj.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "toolpath/ClassTasche.h"
#include "toolpath/ClassTascheFrsBahn.h"
#include "toolpath/PosGCodeStruct.h"

#include <memory>

namespace {

void Setze(int32_t x, int32_t y, int32_t z, int32_t code)
{
    if (FrsCode)
        FrsCode->SetPos(x, y, z, code);
}

void EilZ(int32_t z) { Setze(KeinWert, KeinWert, z, 1); }
void VorschZ(int32_t z) { Setze(KeinWert, KeinWert, z, 0); }

int32_t Strecke(const PosGCodeStruct &p, const PosGCodeStruct &q)
{
    return Abstand(p.X, p.Y, q.X, q.Y);
}

// Lets the cooperative threads have a turn between passes.
void Abgeben()
{
    UiRuf(WartenThreadsPoll);
}

} // namespace

void ClassPfad::FraesenAnfang(int32_t x, int32_t y)
{
    Setze(x, y, KeinWert, 1);
}

void ClassPfad::UI_DrvEintauchen(const std::vector<PosGCodeStruct> &p, int32_t s, int32_t b, int32_t h)
{
    if (p.empty())
        return;
    auto gerade = [&] {
        FraesenAnfang(p[0].X, p[0].Y);
        EilZ(s);
        VorschZ(b);
    };
    if (p.size() == 1 || h < 0 || h >= static_cast<int32_t>(EintFakt.size())) {
        gerade();
        return;
    }
    const double dz = static_cast<double>(b) - s;
    const int32_t l = ZuInt32(dz * EintFakt[static_cast<size_t>(h)]);
    // A plunge that does not go down has no ramp; a negative length would put
    // the ramp's start behind the path.
    if (l <= 0) {
        gerade();
        return;
    }
    const size_t last = p.size() - 1;

    // The ramp ends at distance l along the path from p0.
    int64_t acc = 0;
    for (size_t i = 1; i <= last; ++i) {
        const int32_t seg = Strecke(p[i - 1], p[i]);
        if (l > acc + seg) {
            acc += seg;
            continue;
        }
        ClassLinie lin;
        lin.A = {p[i - 1].X, p[i - 1].Y};
        lin.E = {p[i].X, p[i].Y};
        lin.ErmittleLaenge();
        lin.LinieKuerzen(static_cast<int32_t>(l - acc), 1);
        PosGCodeStruct q{lin.E.X, lin.E.Y, 0, 0};
        FraesenAnfang(q.X, q.Y);
        EilZ(s);
        int64_t weg = 0;
        for (size_t j = i - 1; j >= 1; --j) {
            weg += Strecke(p[j], q);
            const double f = static_cast<float>(static_cast<double>(weg) / l);
            Setze(p[j].X, p[j].Y, ZuInt32(s + dz * f), 0);
            q = p[j];
        }
        Setze(p[0].X, p[0].Y, b, 0);
        return;
    }

    // The path is shorter than the ramp: zig-zag along it. A path without
    // length never gains height that way.
    if (acc <= 0) {
        gerade();
        return;
    }
    std::vector<PosGCodeStruct> r{PosGCodeStruct{p[0].X, p[0].Y, b, 0}};
    int64_t weg = 0;
    size_t idx = 0;
    int richtung = 1;
    for (;;) {
        if (richtung > 0 && idx == last)
            richtung = -1;
        else if (richtung < 0 && idx == 0)
            richtung = 1;
        const size_t neu = richtung > 0 ? idx + 1 : idx - 1;
        weg += Strecke(p[neu], p[idx]);
        idx = neu;
        const double f = static_cast<float>(static_cast<double>(weg) / l);
        const int32_t z = ZuInt32(b - dz * f);
        r.push_back(PosGCodeStruct{p[idx].X, p[idx].Y, z, 0});
        if (z < s)
            break;
    }
    Setze(r.back().X, r.back().Y, KeinWert, 1);
    EilZ(s);
    for (size_t k = r.size() - 1; k-- > 0;)
        Setze(r[k].X, r[k].Y, r[k].Z, 0);
}

void ClassPfad::UI_DrvFrsBahn(const std::vector<PosGCodeStruct> &p, int32_t a, int32_t b)
{
    if (p.empty())
        return;
    int32_t typ = 0;
    bool vorwaerts = false;
    int32_t h = 0;
    if (!CWkz || CWkz->WkzTyp() != 6) {
        typ = WkzNachBearbTyp();
        vorwaerts = WkzNachBearbRicht();
        h = CWkz ? CWkz->Eintauchen : 0;
    }
    const int32_t last = static_cast<int32_t>(p.size()) - 1;
    int32_t schritt = 1;
    int32_t start = 0;
    int32_t ende = last;
    bool gehoben = false;
    bool anfang = true;
    for (;;) {
        if (anfang) {
            // Every pass first goes to its start, also when the ramp then
            // moves on to where it begins.
            FraesenAnfang(p[static_cast<size_t>(start)].X, p[static_cast<size_t>(start)].Y);
            if (h != 0) {
                UI_DrvEintauchen(p, SubWrap(a, 500), b, h);
            } else {
                EilZ(SubWrap(a, 500));
                VorschZ(b);
            }
        }
        for (int32_t i = start + schritt; schritt > 0 ? i <= ende : i >= ende; i += schritt) {
            const PosGCodeStruct &q = p[static_cast<size_t>(i)];
            if (q.Z < b) {
                if (!gehoben) {
                    EilZ(q.Z);
                    gehoben = true;
                } else {
                    Setze(q.X, q.Y, KeinWert, 0);
                }
            } else if (gehoben) {
                VorschZ(b);
                gehoben = false;
            } else {
                Setze(q.X, q.Y, KeinWert, 0);
            }
        }
        if (typ == 0 || (typ == 1 && b != WkzTiefe())) {
            EilZ(WkzRueckzug);
            return;
        }
        // The post-processing run, once, plunging straight when it starts anew.
        typ = 0;
        h = 0;
        if (vorwaerts) {
            EilZ(WkzRueckzug);
            anfang = true;
        } else {
            schritt = -1;
            start = last;
            ende = 0;
            anfang = false;
        }
    }
}

void ClassPfad::UI_DrvLaserBahn(const std::vector<PosGCodeStruct> &p, int32_t, int32_t b)
{
    if (p.empty())
        return;
    Setze(p[0].X, p[0].Y, KeinWert, 1);
    EilZ(b);
    Setze(KeinWert, KeinWert, KeinWert, 3);
    bool aus = false;
    for (const PosGCodeStruct &q : p) {
        if (q.Z < b) {
            if (!aus) {
                Setze(KeinWert, KeinWert, KeinWert, 2);
                aus = true;
            } else {
                Setze(q.X, q.Y, KeinWert, 0);
            }
        } else if (aus) {
            Setze(KeinWert, KeinWert, KeinWert, 3);
            aus = false;
        } else {
            Setze(q.X, q.Y, KeinWert, 0);
        }
    }
    Setze(KeinWert, KeinWert, KeinWert, 2);
}

void ClassPfad::UI_DrvFrsBahnBerechnen()
{
    for (auto *l : {&ClsFrsBahnTasche, &ClsFrsBahnSchrupp, &ClsFrsBahnSchlicht}) {
        if (!*l)
            *l = std::make_shared<ClassFrsCode>();
        (*l)->Init();
    }
    if (WkzNr() == 0 || !CWkz)
        return;
    const int32_t t = CWkz->WkzTyp();
    if (t == 0)
        return;
    // The retract height lies above the material by the machine's retract
    // distance; without a machine there is none to mill on.
    if (t != 6 && !AktMasch)
        return;
    WkzRueckzug = t == 6 ? 0 : SubWrap(0, AktMasch->WkzRueckzug);
    AbstechTabBerechnen();
    FrsBahnRechnen = true;
    if (WkzTiefe() > CWkz->MaxPrjFrsTiefe)
        CWkz->MaxPrjFrsTiefe = WkzTiefe();
    const std::vector<int32_t> tiefen = AbstechTiefen;
    const size_t n = tiefen.size();
    if (n < 2)
        return;

    auto durchgang = [&](const std::vector<PosGCodeStruct> &punkte, int32_t a, int32_t b) {
        if (t == 6)
            UI_DrvLaserBahn(punkte, a, b);
        else
            UI_DrvFrsBahn(punkte, a, b);
        Abgeben();
    };

    if (PfadTyp == 2) {
        FrsCode = ClsFrsBahnSchlicht;
        if (CVec.empty() || !CVec[0])
            return;
        const PosGCodeStruct punkt{CVec[0]->X, CVec[0]->Y, WkzTiefe(), 0};
        if (t == 6) {
            // A laser fires at the point at each depth instead of pecking cold.
            for (size_t k = 0; k + 1 < n; ++k)
                durchgang({punkt}, tiefen[k], tiefen[k + 1]);
            return;
        }
        FraesenAnfang(punkt.X, punkt.Y);
        for (size_t k = 0; k + 1 < n; ++k) {
            EilZ(SubWrap(tiefen[k], 500));
            VorschZ(tiefen[k + 1]);
            EilZ(WkzRueckzug);
        }
        return;
    }

    // Tabs only where the contour cuts the part free, not around a pocket.
    const bool perfor = !CTasche && AktPrj;
    int32_t perforWeg = 0;
    int32_t perforTiefe = 0;
    if (perfor) {
        perforWeg = CWkz->PerforWeg(AktPrj->PerforBreite);
        perforTiefe = AktPrj->PerforTiefe;
    }
    std::vector<PosGCodeStruct> schlicht;
    std::vector<PosGCodeStruct> schrupp;
    KonvFrsb2Pos(1, schlicht, perfor, perforWeg, perforTiefe);
    const bool mitSchrupp = WkzSchlichtXY() >= 1;
    if (mitSchrupp)
        KonvFrsb2Pos(2, schrupp, perfor, perforWeg, perforTiefe);

    // All tracks of the pocket at one depth before the next depth.
    if (CTasche) {
        FrsCode = ClsFrsBahnTasche;
        for (size_t k = 0; k + 1 < n; ++k)
            for (const auto &bahn : CTasche->CFrsBahn)
                if (bahn)
                    durchgang(bahn->PosMM, tiefen[k], tiefen[k + 1]);
    }

    FrsCode = ClsFrsBahnSchrupp;
    if (mitSchrupp) {
        for (size_t k = 0; k + 1 < n; ++k)
            durchgang(schrupp, tiefen[k], tiefen[k + 1]);
        FrsCode = ClsFrsBahnSchlicht;
        if (WkzGanzSchlichtXY() == 1 || n == 2) {
            durchgang(schlicht, tiefen[0], tiefen[n - 1]);
        } else {
            for (size_t k = 0; k + 1 < n; ++k)
                durchgang(schlicht, tiefen[k], tiefen[k + 1]);
        }
    } else {
        FrsCode = ClsFrsBahnSchlicht;
        for (size_t k = 0; k + 1 < n; ++k)
            durchgang(schlicht, tiefen[k], tiefen[k + 1]);
    }
}
