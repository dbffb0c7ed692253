/*
 * Replaces the global machine, project and text before every test, so each test starts from an
 * empty project. The helpers add paths and texts through the project's own Add methods and return
 * them for checking. P and every helper dereference AktPrj, so a test that resets it must make a
 * new project before calling them again.
 */
#pragma once
// A fresh project, tool list and machine for every test, with no panels.

#include "common/Sprache.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassNutzen.h"
#include "model/project/ClassPrj.h"
#include "model/project/ClassWkzBereich.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "storage/DatenDicts.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/MinMaxBox.h"
#include "support/ScriptDialoge.h"

#include <gtest/gtest.h>

class PrjTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AktMasch = std::make_shared<ClassMaschine>(0);
        AktPrj = std::make_shared<ClassPrj>();
        AktText = std::make_shared<ClassText>();
    }

    ClassPrj &P() { return *AktPrj; }

    // A path of group grp and tool wkz through the given vertices, numbered by the project.
    std::shared_ptr<ClassPfad> Pfad(int32_t grp, int32_t wkz, std::vector<PosStruct> punkte = {{0, 0}, {1000, 0}})
    {
        auto p = P().AddPfad();
        p->GrpNr = grp;
        p->WkzNr(wkz);
        for (const auto &q : punkte) {
            auto v = std::make_shared<ClassVector>();
            v->X = q.X;
            v->Y = q.Y;
            p->CVec.push_back(v);
        }
        // Runs only after all vertices are pushed, so the setup and the box computed next both see
        // the full vertex list.
        p->Init();
        p->MinMaxKonturErmitteln();
        return p;
    }

    std::shared_ptr<ClassText> Text(int32_t wkz, int32_t grp = 0)
    {
        auto t = P().AddText();
        t->WkzNr(wkz);
        t->GrpNr = grp;
        return t;
    }

    static int32_t Leer() { return 2147483647; }

    // There is no bounds or null check, so nr must index a filled entry of the global tool list.
    ClassWkz &Wkz(int32_t nr) { return *WkzListe[static_cast<size_t>(nr)]; }
};
