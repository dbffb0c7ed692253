#pragma once
// Fresh globals of the tool and machine models for every test.

#include "common/Dict.h"
#include "common/Sprache.h"
#include "model/tools/ClassEing.h"
#include "model/tools/ClassMaschine.h"
#include "model/tools/ClassMotor.h"
#include "model/tools/ClassWkz.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/DatenMelden.h"
#include "storage/EinstStruct.h"

#include <gtest/gtest.h>

class ToolsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Einst.Spr = 0;
        SprachTexteSetzen();
        WkzListe = WkzListeNeu();
        WkzWechsler = std::make_shared<ClassWkzWechsler>();
        AktMasch = std::make_shared<ClassMaschine>(0);
        WkzWahl.reset();
        FrsWkz.reset();
        LetzterMotor = 0;
        LetztesWkz = 0;
        DatenHaken = {};
        DatenHaken.WkzGeaendert = [this] { ++wkzGeaendert; };
        DatenHaken.WkzKorGeaendert = [this] { ++wkzKorGeaendert; };
        DatenHaken.WkzKorSpeichern = [this] { ++wkzKorGespeichert; };
        DatenHaken.MaschSpeichern = [this] { ++maschGespeichert; };
        EingPanels = {};
        MaschPanels = {};
        MotorPanels = {};
        WwPanels = {};
    }
    void TearDown() override
    {
        DatenHaken = {};
        EingPanels = {};
        MaschPanels = {};
        MotorPanels = {};
        WwPanels = {};
        Einst.Spr = 0;
        SprachTexteSetzen();
    }

    static void Englisch()
    {
        Einst.Spr = 1;
        SprachTexteSetzen();
    }

    ClassWkz &Wkz(int32_t nr) { return *WkzListe[static_cast<size_t>(nr)]; }

    int wkzGeaendert = 0;
    int wkzKorGeaendert = 0;
    int wkzKorGespeichert = 0;
    int maschGespeichert = 0;
};
