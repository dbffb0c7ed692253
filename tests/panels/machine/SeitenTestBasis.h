#pragma once
// The machine panel made headless with its pages, a recording driver, a data
// folder of its own and the German texts: the fixture of the page tests.

#include "panels/machine/Container_Maschine.h"
#include "panels/machine/Container_MasDat.h"
#include "panels/machine/Container_MaschEA.h"
#include "panels/machine/Container_MaschWahl.h"

#include "app/Pfade.h"
#include "app/Start.h"
#include "common/ClassListe.h"
#include "common/Sprache.h"
#include "machine/MaschZustand.h"
#include "model/tools/ClassEing.h"
#include "model/tools/WkzDatenAnbinden.h"
#include "storage/Geaendert.h"
#include "support/AufnahmeDrv.h"
#include "support/ScriptDialoge.h"
#include "support/TestMaschine.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

class SeitenTestBasis : public ::testing::Test
{
protected:
    void SetUp() override
    {
        PfadDat = Dir.path() + "/";
        PfadEltern = Dir.path() + "/";
        WkzDatenAnbinden();
        AktMasch = TestMaschine();
        MaschEing = std::make_shared<ClassEing>();
        SprachTexteSetzen();
        Panel = std::make_unique<Container_Maschine>();
        ContMaschine = Panel.get();
        Panel->HakenInstallieren();
        Panel->Event_Opening();
        Panel->SpracheEinstellen();
        ContMasDat->SpracheEinstellen();
        ContMaschEA->SpracheEinstellen();
        MaschGeaendert(false);
        EinstGeaendert(false);
    }

    void TearDown() override { Panel.reset(); }

    void MitTreiber() { Drv = Treiber; }

    // Closes the configuration lock as it stands after the start-up.
    void Verriegeln()
    {
        DatenInitFertig = true;
        Panel->SetRiegelEingabe(false);
    }

    ScriptDialoge &Dialoge() { return *ScriptDialoge::Aktiv(); }

    // A point in the middle of a list cell, in the list's own coordinates.
    static QPoint ZellPunkt(ClassListe *l, int32_t zeile, int32_t spalte)
    {
        const QRect r = l->visualRect(l->model()->index(zeile, spalte));
        return l->viewport()->mapTo(l, r.center());
    }

    QTemporaryDir Dir;
    std::unique_ptr<Container_Maschine> Panel;
    std::shared_ptr<AufnahmeDrv> Treiber = std::make_shared<AufnahmeDrv>();
};
