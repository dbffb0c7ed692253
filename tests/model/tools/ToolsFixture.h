#pragma once
// A fresh machine for every test, with the data folder in a temporary directory.

#include "app/Pfade.h"
#include "common/Dict.h"
#include "common/Sprache.h"
#include "machine/InterfaceDRV.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "storage/DatenDicts.h"
#include "storage/EinstStruct.h"
#include "storage/Einstellungen.h"
#include "storage/Geaendert.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

class ToolsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(tmp.isValid());
        PfadDat = tmp.path() + "/";
        AktMasch = std::make_shared<ClassMaschine>(0);
    }
    static void Englisch()
    {
        Einst.Spr = 1;
        SprachTexteSetzen();
    }

    ClassWkz &Wkz(int32_t nr) { return *WkzListe[static_cast<size_t>(nr)]; }

    // Whether a file of the data folder exists; removes it, so the next write shows.
    bool Geschrieben(const QString &name)
    {
        return QFile::remove(PfadDat + name);
    }

    QTemporaryDir tmp;
};
