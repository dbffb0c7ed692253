#include "platform/KoopThread.h"

#include "common/Warten.h"
#include "support/SeamWechsel.h"
#include "support/SimUhr.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <gtest/gtest.h>

namespace {

class KoopThreadTest : public ::testing::Test
{
protected:
    // Runs the event loop until cond holds (at most 2 s).
    static bool Schleife(const std::function<bool()> &cond)
    {
        QElapsedTimer t;
        t.start();
        while (!cond() && t.elapsed() < 2000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        return cond();
    }
    // Simulated time for the pump: one millisecond per idle pass.
    SimUhr uhr{0, 1000};
    UhrWechsel m_Uhr{&uhr};
};

} // namespace

TEST_F(KoopThreadTest, TurnsRunFromTheEventLoopUntilPaused)
{
    KoopThread t;
    int turns = 0;
    t.Schritt = [&] {
        if (++turns == 5)
            t.Pause();
    };
    t.Run();
    EXPECT_EQ(turns, 0); // nothing runs before the event loop
    ASSERT_TRUE(Schleife([&] { return turns == 5; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(turns, 5);
    EXPECT_TRUE(t.Laeuft());
    EXPECT_TRUE(t.Pausiert());
    t.Resume();
    ASSERT_TRUE(Schleife([&] { return turns >= 8; }));
    t.Stop();
    const int bisher = turns;
    QCoreApplication::processEvents();
    EXPECT_EQ(turns, bisher);
}

TEST_F(KoopThreadTest, AStaleScheduledTurnDoesNothing)
{
    KoopThread t;
    int turns = 0;
    uint32_t gesehen = 0;
    t.Schritt = [&] {
        ++turns;
        gesehen = t.Generation();
        t.Pause(); // one turn per resume, as the milling run paces itself
    };
    t.Run();
    t.Stop();
    QCoreApplication::processEvents();
    EXPECT_EQ(turns, 0);

    t.Run();
    t.Stop();
    t.Run(); // restarted before the old turn came due: one turn, of the new generation
    ASSERT_TRUE(Schleife([&] { return turns == 1; }));
    QCoreApplication::processEvents();
    EXPECT_EQ(turns, 1);
    EXPECT_EQ(gesehen, t.Generation());
}

TEST_F(KoopThreadTest, AStepThatRestartsItsThreadIsNotScheduledTwice)
{
    KoopThread t;
    int turns = 0;
    t.Schritt = [&] {
        ++turns;
        if (turns == 1) {
            t.Stop();
            t.Run();
        } else {
            t.Pause();
        }
    };
    t.Run();
    for (int i = 0; i < 20; ++i)
        KoopThreadsPoll();
    EXPECT_EQ(turns, 2);
}

TEST_F(KoopThreadTest, WaitsRunDueTurnsAndSleepsInSimulatedTime)
{
    KoopThread blinker;
    std::vector<int64_t> zeiten;
    blinker.Schritt = [&] {
        zeiten.push_back(uhr.Zeit / 1000);
        blinker.Sleep(150);
    };
    blinker.Run();
    Warten(1000);
    EXPECT_EQ(zeiten, (std::vector<int64_t>{0, 150, 300, 450, 600, 750, 900}));
    blinker.Pause();
    Warten(500);
    EXPECT_EQ(zeiten.size(), 7u);
}

TEST_F(KoopThreadTest, HigherPriorityFirstAndNoTurnInsideItsOwnStep)
{
    KoopThread niedrig(5), hoch(10);
    std::vector<QString> reihe;
    int innen = 0;
    niedrig.Schritt = [&] {
        reihe.push_back("niedrig");
        niedrig.Pause();
    };
    hoch.Schritt = [&] {
        reihe.push_back("hoch");
        if (++innen == 1)
            Warten(3); // the pump runs the other thread, not this one again
        hoch.Pause();
    };
    niedrig.Run();
    hoch.Run();
    KoopThreadsPoll();
    EXPECT_EQ(reihe, (std::vector<QString>{"hoch", "niedrig"}));
    EXPECT_TRUE(hoch.Pausiert());
    EXPECT_FALSE(hoch.ImSchritt());
}

TEST_F(KoopThreadTest, AThreadDestroyedByAnotherStepIsSkipped)
{
    auto opfer = std::make_unique<KoopThread>(1);
    int opferTurns = 0;
    opfer->Schritt = [&] { ++opferTurns; };
    KoopThread taeter(9);
    taeter.Schritt = [&] {
        opfer.reset();
        taeter.Stop();
    };
    opfer->Run();
    taeter.Run();
    KoopThreadsPoll();
    EXPECT_EQ(opferTurns, 0);
    EXPECT_FALSE(taeter.Laeuft());
}

TEST_F(KoopThreadTest, UpdatesArriveInOrderFromTheEventLoopNotInsideAWait)
{
    // The pacing of the milling run: post, pause; the handler does the step and resumes.
    KoopThread t(10);
    int schritte = 0;
    std::vector<QString> erhalten;
    t.Schritt = [&] {
        Dict d;
        d.Set("Phase", int32_t{schritte});
        t.AddUserInterfaceUpdate(d);
        Dict e;
        e.Set("Nachher", "x");
        t.AddUserInterfaceUpdate(e);
        t.Pause();
    };
    t.UserInterfaceUpdate = [&](const std::vector<Dict> &liste) {
        for (const Dict &d : liste)
            erhalten.push_back(d.Keys().join(","));
        if (++schritte == 3)
            t.Stop();
        else
            t.Resume();
    };
    t.Run();
    Warten(20); // turns run in the wait, their updates wait for the event loop
    EXPECT_TRUE(erhalten.empty());
    ASSERT_TRUE(Schleife([&] { return !t.Laeuft(); }));
    EXPECT_EQ(schritte, 3);
    EXPECT_EQ(erhalten, (std::vector<QString>{"Phase", "Nachher", "Phase", "Nachher", "Phase", "Nachher"}));
}
