/*
 * Maps the data panel's value numbers to a path's in-force and own fields, and decides what a
 * typed entry or an own/preset toggle stores. PfadDatEingabe drops entries equal to the value in
 * force (through PfadDatInKraft). It also drops results equal to the stored own field (through
 * PfadDatEigen). PfadDatUmschalten writes through the setter overload of PfadDatEigen.
 */
#include "model/PfadDatenEingabe.h"

#include "common/Zahl.h"
#include "model/ClassPfad.h"
#include "model/tools/ClassWkz.h"

#include <algorithm>

int32_t PfadDatInKraft(const ClassPfad &p, int32_t nr)
{
    switch (nr) {
    case 1: return p.WkzTiefe();
    case 2: return p.WkzAbstechen();
    // Rapid depth has no own/preset split: the stored field is also the one in force.
    case 3: return p.WkzEilTiefe;
    case 4: return p.WkzSchlichtXY();
    case 5: return p.WkzSchlichtZ();
    case 11: return p.WkzNachBearb();
    case 12: return p.WkzGanzSchlichtXY();
    // Numbers without a row, 6 to 10 included, read as 0.
    default: return 0;
    }
}

int32_t PfadDatEigen(const ClassPfad &p, int32_t nr)
{
    switch (nr) {
    case 1: return p.mWkzTiefe;
    case 2: return p.mWkzAbstechen;
    case 3: return p.WkzEilTiefe;
    case 4: return p.mWkzSchlichtXY;
    case 5: return p.mWkzSchlichtZ;
    case 11: return p.mWkzNachBearb;
    case 12: return p.mWkzGanzSchlichtXY;
    default: return 0;
    }
}

void PfadDatEigen(ClassPfad &p, int32_t nr, int32_t v)
{
    switch (nr) {
    case 1: p.mWkzTiefe = v; break;
    case 2: p.mWkzAbstechen = v; break;
    case 3: p.WkzEilTiefe = v; break;
    case 4: p.mWkzSchlichtXY = v; break;
    case 5: p.mWkzSchlichtZ = v; break;
    case 11: p.mWkzNachBearb = v; break;
    case 12: p.mWkzGanzSchlichtXY = v; break;
    // Numbers without a field are ignored.
    default: break;
    }
}

// The radius is multiplied in 64 bits, so a large radius times 19 cannot overflow before it is
// limited to int32.
int32_t SchlichtXYGrenze(int32_t radius)
{
    // 1.9 x 1500 is 2849.999... in binary floating point; the limit is 2850.
    return Int32Begrenzt(int64_t{radius} * 19 / 10);
}

std::optional<int32_t> PfadDatEingabe(const ClassPfad &p, int32_t nr, bool leer, int32_t v)
{
    if (nr < 1 || nr > 5)
        return std::nullopt;
    const bool schlicht = nr == 4 || nr == 5;
    int32_t neu;
    // An empty finishing field stores -1, the tool's preset. An empty depth field goes on with v
    // as ZahlEingabe read it.
    if (leer && schlicht) {
        neu = -1;
    } else {
        if (v == KeinWert)
            return std::nullopt;
        // Without a tool the upper bound is 0, so any XY entry becomes 0. For example, radius 1000
        // and entry 2500 give 1900.
        if (nr == 4)
            v = std::clamp(v, 0, std::max(0, SchlichtXYGrenze(p.CWkz ? p.CWkz->Radius : 0)));
        else if (nr == 5)
            v = std::max(v, 0);
        // The number the path already uses, own or the tool's, stores nothing.
        if (v == PfadDatInKraft(p, nr))
            return std::nullopt;
        neu = v;
        // For example, a depth entry of 0 differs from an in-force 5000, so it passes the check
        // above and is stored as -1, the tool's preset.
        if ((nr == 1 || nr == 2) && neu <= 0)
            neu = -1;
        else if (nr == 3 && neu <= 0)
            neu = 0;
    }
    // An entry that maps onto the stored own value still stores nothing; for example, depth 0 on a
    // path whose own depth is already -1.
    if (neu == PfadDatEigen(p, nr))
        return std::nullopt;
    return neu;
}

int32_t PfadDatUmschalten(ClassPfad &p, int32_t nr)
{
    const int32_t alt = PfadDatEigen(p, nr);
    int32_t vorgabe = 0;
    // Without a tool the switch is not reached and the preset taken is 0.
    if (p.CWkz) {
        const ClassWkz &w = *p.CWkz;
        switch (nr) {
        case 1: vorgabe = w.VorgTiefe; break;
        case 2: vorgabe = w.VorgAbstechen; break;
        case 4: vorgabe = w.VorgSchlichtXY; break;
        case 5: vorgabe = w.VorgSchlichtZ; break;
        case 11: vorgabe = w.VorgNachBearb; break;
        case 12: vorgabe = w.VorgGanzSchlichtXY; break;
        // With a tool, row 3 and unknown numbers change nothing.
        default: return alt;
        }
    }
    // For example, own 4000 becomes -1, and own -1 with a tool preset of 3000 becomes 3000.
    PfadDatEigen(p, nr, alt == -1 ? vorgabe : -1);
    return alt;
}
