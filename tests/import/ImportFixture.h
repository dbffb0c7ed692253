#pragma once
// A fresh project, tool list, machine and import settings for every import
// test, with no panels; helpers to build paths and to read them back.

#include "common/Sprache.h"
#include "import/FarbTab.h"
#include "import/ImportPanels.h"
#include "import/ImportZustand.h"
#include "import/NU4Import.h"
#include "model/ClassPfad.h"
#include "model/ClassVector.h"
#include "model/project/ClassGruppe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/text/ClassText.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassWkz.h"
#include "storage/DatenDicts.h"
#include "storage/EinstStruct.h"
#include "storage/Geaendert.h"
#include "support/GlobaleZuruecksetzen.h"
#include "support/ScriptDialoge.h"
#include "support/TestDateien.h"

#include <QString>
#include <gtest/gtest.h>
#include <vector>

using Punkte = std::vector<PosStruct>;

inline std::ostream &operator<<(std::ostream &os, const PosStruct &p)
{
    return os << "(" << p.X << ", " << p.Y << ")";
}

// A fresh project and machine with the default settings; the shared reset
// puts every global back after each test, and the table tests call
// TearDown and SetUp between their rows.
class ImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        AktMasch = std::make_shared<ClassMaschine>(0);
        AktPrj = std::make_shared<ClassPrj>();
        AktText = std::make_shared<ClassText>();
    }
    void TearDown() override { GlobaleZuruecksetzen(); }

    ClassPrj &P() { return *AktPrj; }
    int32_t Anzahl() const { return AktPrj->LastPfad() + 1; }

    // An imported path as a reader leaves it: open, marked with its colour.
    std::shared_ptr<ClassPfad> Pfad(const Punkte &punkte, int32_t farbe = 0)
    {
        auto p = AktPrj->AddPfad();
        p->ImpFarbNr = farbe;
        for (const auto &q : punkte) {
            auto v = std::make_shared<ClassVector>();
            v->X = q.X;
            v->Y = q.Y;
            p->CVec.push_back(v);
        }
        return p;
    }

    static Punkte Ecken(const ClassPfad &p)
    {
        Punkte r;
        for (const auto &v : p.CVec)
            r.push_back({v->X, v->Y});
        return r;
    }
    Punkte Ecken(int32_t i) const { return Ecken(*AktPrj->ClsPfad[static_cast<size_t>(i)]); }
    const ClassPfad &Nr(int32_t i) const { return *AktPrj->ClsPfad[static_cast<size_t>(i)]; }

    static QString Daten(const QString &name) { return QStringLiteral(NORLU_TEST_DATA_DIR) + "/import/" + name; }
};
