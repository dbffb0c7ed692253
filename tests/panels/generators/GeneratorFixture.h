#pragma once
// A fresh project, tool list and machine for the generator tests, with the
// generators made and their hooks installed as at start-up, and no panel.

#include "common/Sprache.h"
#include "machine/ClassFrsCode.h"
#include "model/ClassLinie.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "panels/generators/ClassGitarrenhals.h"
#include "panels/generators/ClassMensur.h"
#include "storage/DatenDicts.h"
#include "storage/Geaendert.h"
#include "storage/EinstStruct.h"
#include "support/ScriptDialoge.h"
#include "toolpath/PosGCodeStruct.h"

#include <gtest/gtest.h>

#include <vector>

class GeneratorTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AktMasch = std::make_shared<ClassMaschine>(0);
        AktMasch->WkzRueckzug = 5000;
        AktPrj = std::make_shared<ClassPrj>();
        AktGrp = AktPrj->ClsGrp.front();
        AktText = std::make_shared<ClassText>();
        MensurAnbinden();
        GitHalsAnbinden();
    }

    ClassPrj &P() { return *AktPrj; }
    ClassMensur &M() { return *GenMensur; }
    ClassGitarrenhals &H() { return *GenGitHals; }
    ScriptDialoge &Dialog() { return *ScriptDialoge::Aktiv(); }

    // Tool nr of the given kind and radius.
    ClassWkz &Wkz(int32_t nr, int32_t typ, int32_t radius)
    {
        ClassWkz &w = *WkzListe[size_t(nr)];
        w.WkzTyp(typ);
        w.Radius = radius;
        return w;
    }

    // A path of the project through the points; typ -1 keeps the kind its vertices give.
    std::shared_ptr<ClassPfad> Pfad(std::vector<PosStruct> punkte, int32_t wkz = 0, int32_t typ = -1)
    {
        auto p = P().AddPfad();
        p->WkzNr(wkz);
        for (const PosStruct &q : punkte) {
            auto v = std::make_shared<ClassVector>();
            v->X = q.X;
            v->Y = q.Y;
            p->CVec.push_back(v);
        }
        p->Init();
        if (typ >= 0)
            p->PfadTyp = typ;
        return p;
    }

    static std::vector<int32_t> Positionen(const std::vector<StrucMensur> &l)
    {
        std::vector<int32_t> p;
        for (const StrucMensur &s : l)
            p.push_back(s.Pos);
        return p;
    }
};

// A move for comparisons; U leaves the axis where it is.
inline constexpr int32_t U = INT32_MIN;
struct Zug
{
    int32_t X, Y, Z, Code;
    bool operator==(const Zug &) const = default;
};
inline std::vector<Zug> Zuege(const ClassFrsCode &l)
{
    std::vector<Zug> z;
    for (const PosGCodeStruct &e : l.FrsDat)
        z.push_back({e.X, e.Y, e.Z, e.Code});
    return z;
}
inline void PrintTo(const Zug &z, std::ostream *os)
{
    *os << "(" << z.X << ", " << z.Y << ", " << z.Z << ", " << z.Code << ")";
}
