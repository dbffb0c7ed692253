#pragma once
// Shared fixture of the sequence tests: the driver connected to the controller
// simulator over a real pseudo-terminal, a machine with a three-station magazine
// along Y beyond the free-travel border X 500, tools 1..3 in stations 1..3,
// the lid closed and the spindle out of the magazine.

#include "SimTestHilfe.h"

#include "app/Pfade.h"
#include "machine/PositionierSequenzen.h"
#include "machine/SequenzHilfe.h"
#include "machine/WkzWechselSequenzen.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/WwPanels.h"
#include "platform/SerialLinkQt.h"
#include "storage/MaschDateien.h"
#include "support/ControllerSimulator.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <functional>

class SeqTest : public SimTestBasis
{
protected:
    SeqTest() : SimTestBasis(Schnell()) {}

    void SetUp() override
    {
        SequenzenAnmelden();
        PfadDat = m_Tmp.path() + "/";
        AktMasch = TestMaschine();
        ClassMaschine &m = *AktMasch;
        m.DrehRichtung = {0, 0, 0};
        m.RefPosEcke = {0, 1, 1}; // Y homes at its far end, under the magazine
        m.VorschStart[0] = 2000;
        m.WkzWechselPos = {300000, 20000};
        m.ParkPos = {10000, 390000};
        m.WkzKorPos = {450000, 30000, 0};
        ZSicher = 100500;

        TestMagazin(*WkzWechsler);
        MagazinInsSim(Sim, *WkzWechsler);

        ASSERT_TRUE(SimStarten());
        ASSERT_TRUE(Anschliessen());
        ASSERT_TRUE(MaschEing);
        // The lid is closed, the spindle out of the magazine.
        Sim.Eingang('1', 1);
        Sim.Eingang('3', 0);
        ASSERT_TRUE(WartenBis([] { return MaschEing->Input(1) == 1; }, 1000));
        Sim.ProtokollLeeren();
        ProtokollListe.clear();
    }

    static ControllerSimulator::Optionen Schnell()
    {
        ControllerSimulator::Optionen o;
        o.ZeitFaktor = 0.01;
        o.DeckelMs = 100;
        return o;
    }

    // Drives the machine to X, Y below the safe height and waits until it stands there.
    void Dorthin(int32_t x, int32_t y)
    {
        ASSERT_TRUE(Drv->Pos(x, y, 50000, 1, false));
        ASSERT_TRUE(MaschWarteBisSteht());
        ASSERT_TRUE(WartenBis([&] { return PosMasch[0] == x && PosMasch[1] == y; }, 2000));
        Sim.ProtokollLeeren();
    }

    // A sequence that must refuse for the magazine's untaught farthest X:
    // false, nothing sent, and the one message that says why.
    void OhneGrenzeAbgelehnt(const std::function<bool()> &sequenz)
    {
        auto &meldungen = ScriptDialoge::Aktiv()->Meldungen;
        meldungen.clear();
        EXPECT_FALSE(sequenz());
        ASSERT_TRUE(Angekommen());
        EXPECT_EQ(Sim.Zeilen(), QStringList{});
        ASSERT_EQ(meldungen.size(), 1);
        EXPECT_EQ(meldungen[0].Text, "Magazin: Max. Pos. Motor nicht eingelernt");
    }

    QTemporaryDir m_Tmp;
};
