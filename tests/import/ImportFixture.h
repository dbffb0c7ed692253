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

class ImportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Einst = EinstStruct{};
        Einst.Spr = 0;
        SprachTexteSetzen();
        WkzListe = WkzListeNeu();
        AktMasch = std::make_shared<ClassMaschine>(0);
        PrjPanels = {};
        ImportPanels = {};
        ImpFarbTab.clear();
        WkzTab.clear();
        CPfad.reset();
        Nu4WkzTab.clear();
        PrjGeaendert(false);
        WkzGeaendert(false);
        AktPrj = std::make_shared<ClassPrj>();
        AktText = std::make_shared<ClassText>();
        if (ScriptDialoge::Aktiv())
            ScriptDialoge::Aktiv()->Leeren();
    }
    void TearDown() override
    {
        PrjPanels = {};
        ImportPanels = {};
        AktPrj.reset();
        AktGrp.reset();
        AktPfad.reset();
        AktText.reset();
        CPfad.reset();
        ImpFarbTab.clear();
        WkzTab.clear();
        Einst = EinstStruct{};
        PrjGeaendert(false);
        WkzGeaendert(false);
    }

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
