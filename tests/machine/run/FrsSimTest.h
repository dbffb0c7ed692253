#pragma once
// The milling run against the controller simulator over a real
// pseudo-terminal: a machine without a magazine (or with one), tool 3 in the
// spindle's motor, a project with one path of tool 3, the page entered and the
// driver connected. Every wait is a bounded poll of the event loop.

#include "FrsTestProjekt.h"

#include "app/Pfade.h"
#include "machine/MaschUI.h"
#include "machine/PositionierSequenzen.h"
#include "machine/SimTestHilfe.h"
#include "model/tools/ClassWkzWechsler.h"
#include "support/Pumpen.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

class FrsSimTest : public SimTestBasis
{
protected:
    FrsSimTest() : SimTestBasis(Optionen()) {}

    static ControllerSimulator::Optionen Optionen() { return LaufSimOptionen(); }

    void SetUp() override
    {
        SequenzenAnmelden();
        PfadDat = m_Tmp.path() + "/";
        FrsMaschineUndWerkzeug();
        AktPrj = std::make_shared<ClassPrj>();
        AktPrj->GroesseZ = 10000;
        Pfad = PfadAnhaengen(3, 0, 6, 5);
        AktPrj->WkzBereichErmitteln();

        ASSERT_TRUE(SimStarten());
        ASSERT_TRUE(Verbinden());
        ContFraesen = &F;
        F.HakenInstallieren();
        F.SpracheEinstellen();
        MaschUI.BalkenInit = [this](int32_t n) { Balken.push_back(n); };
        MaschUI.BalkenValue = [this](int32_t n) { BalkenWert = n; };
        MaschUI.HauptMenuEnable = [this](bool an) { MenuAn = an; };
        F.Init();
        ASSERT_EQ(F.LastBereich(), 0);
        Sim.ProtokollLeeren();
        ProtokollListe.clear();
    }

    void TearDown() override
    {
        F.ThreadFraesen.Stop();
        SimTestBasis::TearDown();
    }

    // Lets the event loop run until bis() holds; false after ms.
    static bool Pumpen(const std::function<bool()> &bis, int ms = 5000) { return ::Pumpen(bis, ms); }

    static void Laufen(int ms)
    {
        Pumpen([] { return false; }, ms);
    }

    // The job of every tool range on every copy.
    void AllesFraesen()
    {
        F.FrsModus(enFrsMod::Alles);
        F.Auswahl[0].CwbVon = 0;
        F.Auswahl[0].CwbBis = F.LastBereich();
        ASSERT_TRUE(F.FraesenWkzBereich());
        F.FrsModus(enFrsMod::WkzWechsel);
    }

    // Moves the run streamed: those before the end switches spindle and
    // coolant off (a park stops the spindle alone).
    int Positionen() const
    {
        const QStringList zeilen = Sim.Zeilen();
        int n = 0;
        for (qsizetype i = 0; i < zeilen.size(); ++i) {
            const QString &z = zeilen[i];
            const auto paar = [&](qsizetype j) { return j >= 0 && j < zeilen.size() && zeilen[j] == ">K0"; };
            if (z == ">P0" && (paar(i - 1) || paar(i + 1)))
                break;
            if (z.startsWith('%') && !z.startsWith("%R") && !z.startsWith("%K"))
                ++n;
        }
        return n;
    }

    bool Beendet() const { return !F.LaufAktiv(); }

    // Spindle and coolant off in the controller.
    bool AllesAus() const { return Sim.Spindel() == 0 && Sim.Kuehlung() == 0; }

    QTemporaryDir m_Tmp;
    Container_Fraesen F;
    std::shared_ptr<ClassPfad> Pfad;
    std::vector<int32_t> Balken;
    int32_t BalkenWert = -1;
    bool MenuAn = false;
};
