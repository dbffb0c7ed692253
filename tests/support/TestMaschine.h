#pragma once
// The machine of the driver and sequence tests: 600 x 400 x 100.5 mm of
// travel, Z homing at its top, rapid feeds 50/50/20 m/min, homing 10/10/5,
// and a spindle that runs up in 2 s. Tests set what they need beyond it.

#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"

#include <memory>

inline std::shared_ptr<ClassMaschine> TestMaschine()
{
    auto m = std::make_shared<ClassMaschine>(0);
    m->VerfahrWegMax = {600000, 400000, 100500};
    m->Steigung = {5000, 5000, 4000};
    m->StepsUmdr = {400, 400, 800};
    m->DrehRichtung = {0, 1, 0};
    m->RefPosEcke = {0, 0, 1};
    m->VorschStart = {1000, 1000, 500};
    m->VorschEil = {50000, 50000, 20000};
    m->VorschRef = {10000, 10000, 5000};
    m->Beschleunig = {100, 100, 50};
    m->CMotFrs->HochlaufDauer = 2;
    m->CMotFrs->PwmFreq = 500;
    return m;
}

// Fills the tool changer ww: three stations along Y beyond the free-travel
// border X 500, holding the cutters 1..3 of the tool list.
inline void TestMagazin(ClassWkzWechsler &ww)
{
    ww.Typ = 1;
    ww.Format = 8; // stations along Y
    ww.StationenSetzen(3);
    ww.PosStationEcke = {550000, 100000};
    ww.StatAbstand = 50000;
    ww.PosMaxWegXY = 500000;
    ww.PosAnfahrenXY = 530000;
    ww.PosAnfahrenZ = 60000;
    ww.PosAblageZ = 40000;
    for (int32_t s = 1; s <= 3; ++s) {
        WkzListe[size_t(s)]->WkzTyp(1);
        ww.WkzEintragen(s, s);
    }
}
