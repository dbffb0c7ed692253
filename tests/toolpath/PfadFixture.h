#pragma once
// Paths and tools for the contour tests.

#include "model/ClassPfad.h"
#include "model/ClassBogen.h"
#include "model/ClassKontKreis.h"
#include "model/ClassLinie.h"
#include "model/ClassVector.h"
#include "toolpath/PosGCodeStruct.h"
#include "model/tools/ClassWkz.h"
#include "toolpath/ListenZugriff.h"

#include <initializer_list>
#include <memory>
#include <vector>

// Tool 7 of the tool list, reset to a plain cutter of radius r without presets.
inline ClassWkz &TestWkz(int32_t r, int32_t typ = 1, int32_t nr = 7)
{
    ClassWkz &w = *WkzListe[static_cast<size_t>(nr)];
    w.mWkzTyp = typ;
    w.Radius = r;
    w.SpitzenWinkel = 0;
    w.VorgTiefe = 0;
    w.VorgAbstechen = 0;
    w.VorgSchlichtXY = 0;
    w.VorgSchlichtZ = 0;
    w.VorgEckeAbrunden = 0;
    w.VorgEckeInnen = 0;
    w.VorgBuendig = 0;
    return w;
}

inline void VecSetzen(ClassPfad &p, const std::vector<PosStruct> &punkte)
{
    p.CVec.clear();
    for (const auto &q : punkte) {
        auto &v = Anhaengen(p.CVec);
        v.X = q.X;
        v.Y = q.Y;
    }
}

// The vertices of a path.
inline std::vector<PosStruct> VecPunkte(const ClassPfad &p)
{
    std::vector<PosStruct> r;
    for (const auto &v : p.CVec)
        r.push_back({Obj(v).X, Obj(v).Y});
    return r;
}

// A path on tool 7 (radius r) with its own values for every machining setting.
inline std::shared_ptr<ClassPfad> TestPfad(const std::vector<PosStruct> &punkte, int32_t r,
                                           int32_t seite, int32_t typ = 1)
{
    TestWkz(r, typ);
    auto p = std::make_shared<ClassPfad>();
    p->WkzNr(7);
    p->WkzFrsPos = seite;
    p->mWkzTiefe = 3000;
    p->mWkzAbstechen = 0;
    p->mWkzSchlichtXY = 0;
    p->mWkzSchlichtZ = 0;
    p->mWkzEckeAbrunden = 0;
    p->mWkzEckeInnen = 0;
    p->mWkzBuendig = 0;
    VecSetzen(*p, punkte);
    return p;
}

template <class V> const auto &Lin(const V &liste, size_t i)
{
    return Obj(liste.at(i));
}

inline std::vector<PosStruct> Quadrat(int32_t a, bool ccw = true)
{
    if (ccw)
        return {{0, 0}, {a, 0}, {a, a}, {0, a}, {0, 0}};
    return {{0, 0}, {0, a}, {a, a}, {a, 0}, {0, 0}};
}
