#pragma once
// Fresh globals of the tool and machine models for every test, with the data
// folder in a temporary directory.

#include "app/Pfade.h"
#include "common/Dict.h"
#include "common/Sprache.h"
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
        altDat = PfadDat;
        ASSERT_TRUE(tmp.isValid());
        PfadDat = tmp.path() + "/";
        Einst.Spr = 0;
        SprachTexteSetzen();
        WkzListe = WkzListeNeu();
        WkzWechsler = std::make_shared<ClassWkzWechsler>();
        AktMasch = std::make_shared<ClassMaschine>(0);
        WkzWahl.reset();
        FrsWkz.reset();
        LetzterMotor = 0;
        LetztesWkz = 0;
        MaschNamen = {};
        FlagsLoeschen();
        PanelsLoeschen();
    }
    void TearDown() override
    {
        PanelsLoeschen();
        FlagsLoeschen();
        PfadDat = altDat;
        Einst.Spr = 0;
        SprachTexteSetzen();
    }

    static void FlagsLoeschen()
    {
        WkzGeaendert(false);
        WkzKorGeaendert(false);
        MaschGeaendert(false);
    }
    static void PanelsLoeschen()
    {
        EingPanels = {};
        MaschPanels = {};
        MotorPanels = {};
        WwPanels = {};
        WkzPanels = {};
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
    QString altDat;
};
