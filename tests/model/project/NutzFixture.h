#pragma once
// A project with the copies hooks installed and the copies record, grid and
// order reset, for the tests of the copies layout and its edits.

#include "PrjFixture.h"

#include "common/Meldung.h"
#include "common/Zahl.h"
#include "drawing/Grafik.h"
#include "model/project/NutzEinteil.h"
#include "model/project/NutzPanels.h"
#include "model/project/NutzenBogen.h"

class NutzTest : public PrjTest
{
protected:
    void SetUp() override
    {
        PrjTest::SetUp();
        NutzenAnbinden();
    }
    // What GlobaleZuruecksetzen does to the copies, for a fresh start inside a test.
    static void NutzGlobaleLeeren()
    {
        NutzEinteil = {};
        NutzReihenfolge = 0;
        NutzBogen = {};
        NutzPanels = {};
    }

    // The 100 x 50 mm project of the examples on a sheet with margins, laid out.
    void Bogen(std::array<int32_t, 2> gesMat, std::array<int32_t, 2> rand, std::array<int32_t, 2> abstand,
               std::array<int32_t, 2> paarOfs, int32_t drehen = 0, int32_t paar = 0,
               std::array<int32_t, 2> groesse = {100000, 50000})
    {
        P().GroesseX(groesse[0]);
        P().GroesseY(groesse[1]);
        P().GesMat = gesMat;
        P().EckePos = rand;
        NutzEinteil.NutzAbstand = abstand;
        NutzEinteil.PaarOfs = paarOfs;
        NutzEinteil.EckeDrehen = drehen;
        NutzEinteil.PaarGedreht = paar;
        NutzenDatenAnzeigen();
    }

    ClassNutzen &N(size_t i) { return *NutzBogen.ClsNutzen.at(i); }

    // Grid indexes of the project's copies in milling order.
    std::vector<int32_t> Ordnung() const
    {
        std::vector<int32_t> r;
        for (const auto &k : AktPrj->ClsNutz)
            for (size_t i = 0; i < NutzBogen.ClsNutzen.size(); ++i)
                if (NutzBogen.ClsNutzen[i] == k)
                    r.push_back(static_cast<int32_t>(i));
        return r;
    }
};
