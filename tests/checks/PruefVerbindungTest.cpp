// The way to milling follows the checks and the connection, over a real
// pseudo-terminal against the controller simulator.

#include "checks/PruefPanels.h"
#include "common/Meldung.h"
#include "machine/SimTestHilfe.h"
#include "model/project/ClassPrj.h"
#include "model/project/PrjPanels.h"
#include "model/tools/ClassWkzWechsler.h"
#include "model/tools/WwPanels.h"

#include <QElapsedTimer>
#include <QTest>

namespace {

class PruefVerbindungTest : public SimTestBasis
{
protected:
    // Runs the controller simulator at a hundredth of its time, so its timeouts fall within the
    // test's waits.
    PruefVerbindungTest() : SimTestBasis(Schnell()) {}

    void SetUp() override
    {
        AktMasch = std::make_shared<ClassMaschine>(0);
        AktMasch->VerfahrWegMax = {600000, 400000, 100000};
        WkzWechsler = std::make_shared<ClassWkzWechsler>();
        AktPrj = std::make_shared<ClassPrj>();
        AktPrj->GroesseZ = 10000;
        AktPrj->GesMat = {100000, 50000};
        // Records each enable state of the milling page in call order.
        PruefPanels.ButMenuFraesen = [this](bool e) { fraesenSeite.push_back(e); };
        PruefungAnmelden();
        // Without a running simulator the test cannot connect, so SetUp stops here.
        ASSERT_TRUE(SimStarten());
    }
    static ControllerSimulator::Optionen Schnell()
    {
        ControllerSimulator::Optionen o;
        o.ZeitFaktor = 0.01;
        return o;
    }

    std::vector<bool> fraesenSeite;
};

TEST_F(PruefVerbindungTest, FraesenSeiteFolgtPruefungUndVerbindung)
{
    AktPrj->TesteProjekt();
    ASSERT_FALSE(fraesenSeite.empty());
    EXPECT_FALSE(fraesenSeite.back()); // passing, but not connected

    TreiberVerbinden();
    AktPrj->TesteProjekt(); // as the delayed connection attempt does
    ASSERT_TRUE(Verbunden) << ProtokollListe.join(" | ").toStdString();
    EXPECT_TRUE(FehlerListe.isEmpty());
    EXPECT_TRUE(fraesenSeite.back());

    // The simulator stops answering. The loop polls every 20 ms, for up to 3000 ms, until the
    // connection drops.
    Sim.Schweigen(true);
    QElapsedTimer t;
    t.start();
    while (Verbunden && t.elapsed() < 3000)
        QTest::qWait(20);
    EXPECT_FALSE(Verbunden);
    // No TesteProjekt call follows the loss, yet the page is disabled again, so the lost
    // connection alone updates it.
    EXPECT_FALSE(fraesenSeite.back());
}

} // namespace
