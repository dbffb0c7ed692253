// What the run's tests and bench ask of the controller simulator beyond the
// driver's: the wire's byte rate, and the spindle's inputs after a spin-up.

#include "platform/SerialLinkQt.h"
#include "support/ControllerSimulator.h"

#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

namespace {

// Reads from the link until text arrived or ms passed.
QByteArray LesenBis(SerialLink &l, const QByteArray &text, int ms)
{
    QByteArray r;
    QElapsedTimer t;
    t.start();
    while (!r.contains(text) && t.elapsed() < ms) {
        l.WarteAufDaten(5);
        r += l.AllesLesen();
    }
    return r;
}

TEST(SimulatorLeitung, AReplyComesOnlyAfterTheBytesCrossedTheWire)
{
    ControllerSimulator::Optionen o;
    o.Baud = 9600; // 11 bits a byte: 1.146 ms
    o.KeepAliveMs = 0;
    ControllerSimulator sim(o);
    ASSERT_TRUE(sim.Starten());
    SerialLinkQt l;
    ASSERT_TRUE(l.Oeffnen(sim.PtyPfad()));
    const QByteArray zeile = "%X123.45Y67.89Z-1.5F20.5\r"; // 25 bytes out, "&\r\n" 3 back
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(l.Schreiben(zeile));
    EXPECT_TRUE(LesenBis(l, "&\r\n", 2000).contains("&\r\n"));
    EXPECT_GE(t.nsecsElapsed(), int64_t(25 + 3) * 11 * 1000000000LL / 9600);
    l.Schliessen();
    sim.Stoppen();
}

TEST(SimulatorLeitung, SpindleInputsFollowTheSpindleAndResetSwitchesItOff)
{
    ControllerSimulator::Optionen o;
    o.KeepAliveMs = 0;
    o.SpindelEingaenge = true;
    o.HochlaufMs = 60;
    ControllerSimulator sim(o);
    ASSERT_TRUE(sim.Starten());
    SerialLinkQt l;
    ASSERT_TRUE(l.Oeffnen(sim.PtyPfad()));
    // Timed from before the write: the simulator may take the line and start
    // the spin-up before this thread runs again.
    QElapsedTimer t;
    t.start();
    ASSERT_TRUE(l.Schreiben(">P40\r>K2\r"));
    const QByteArray an = LesenBis(l, "<D1", 2000);
    EXPECT_GE(t.elapsed(), 60);
    // Running at once, at speed after the spin-up.
    EXPECT_LT(an.indexOf("<F1"), an.indexOf("<D1"));
    EXPECT_EQ(sim.Spindel(), 40);
    EXPECT_EQ(sim.Kuehlung(), 2);
    // The reset code switches both off.
    ASSERT_TRUE(l.Schreiben(QByteArray(1, char(133))));
    EXPECT_TRUE(LesenBis(l, "<F0,D0", 2000).contains("<F0,D0"));
    EXPECT_EQ(sim.Spindel(), 0);
    EXPECT_EQ(sim.Kuehlung(), 0);
    // On a new terminal the controller keeps its state and answers again. The
    // system may hand out the old terminal's number again: the path proves nothing.
    ASSERT_TRUE(l.Schreiben(">K1\r"));
    ASSERT_TRUE(LesenBis(l, "&", 2000).contains("&"));
    l.Schliessen();
    ASSERT_TRUE(sim.NeuOeffnen());
    ASSERT_TRUE(l.Oeffnen(sim.PtyPfad()));
    ASSERT_TRUE(l.Schreiben("?\r"));
    EXPECT_TRUE(LesenBis(l, "&", 2000).contains("&"));
    EXPECT_EQ(sim.Kuehlung(), 1);
    l.Schliessen();
    sim.Stoppen();
}

} // namespace
