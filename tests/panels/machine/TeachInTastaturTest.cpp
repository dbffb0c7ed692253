// The two key polls: keys, machine status, the enable flag and the wait clock
// go in, the commands they give come out.

#include "panels/machine/TeachInTastatur.h"

#include "common/ClassKey.h"
#include "common/Meldung.h"
#include "machine/MaschZustand.h"
#include "machine/run/FrsZustand.h"
#include "model/tools/ClassMaschine.h"
#include "platform/Tastatur.h"
#include "support/PrintTo.h"
#include "support/SeamWechsel.h"
#include "support/SimUhr.h"

#include <gtest/gtest.h>

namespace {

// Key codes as TasteSetzen takes them. The names stand for the keys the tests mean.
constexpr int32_t Links = 123;
constexpr int32_t Rechts = 124;
constexpr int32_t KP1 = 83;
constexpr int32_t KPPlus = 69;
constexpr int32_t Minus = 27;

// Records what a poll gives; a step takes StepDauer of wait-clock time.
class Befehle final : public TeachInBefehle
{
public:
    // Holds the simulated clock so that a step can use up wait time.
    explicit Befehle(SimUhr &uhr) : mUhr(uhr) {}
    QStringList Log;
    // The step choice SchrittWahl reports: 2 is 1 mm, 0 is smaller, and 3 does not repeat.
    int32_t Schritt = 2;
    // The clock counts in microseconds, so 20000 is a step of 20 ms.
    int64_t StepDauer = 20000;
    int32_t SollOderMasch = 0;
    int32_t Anzeigen = 0;

    // Advancing the clock by the step's duration makes repeat delays count from the end of a step,
    // not its start.
    void PosTippen(const QString &b) override
    {
        Log << "Tippen " + b;
        mUhr.Zeit += StepDauer;
    }
    void PosMove(const QString &b) override
    {
        Log << "Move " + b;
        // The driver puts an idle machine to running when it sends.
        if (MaschStatus() == MaschStatusRuht)
            MaschStatusSetzen(MaschStatusLaeuft);
    }
    void KeyTeach(const QString &b) override { Log << "KeyTeach " + b; }
    void KeyFrs(const QString &b) override { Log << "KeyFrs " + b; }
    void SetNumLock() override {}
    int32_t SchrittWahl() const override { return Schritt; }
    void PosSollOderMasch() override { ++SollOderMasch; }
    void PosAnzeigen() override { ++Anzeigen; }
    void ParkenWeiter() override { Log << "ParkenWeiter"; }
    void Echtzeit(int code) override { Log << "Byte " + QString::number(code); }
    void Warten(int32_t ms) override { Log << "Warten " + QString::number(ms); }

private:
    SimUhr &mUhr;
};

class TeachInTasten : public ::testing::Test
{
protected:
    // Each test starts at keypad setting 0, enabled and idle.
    void SetUp() override
    {
        Tastatur.KeyInit(0);
        Freigabe = true;
        MaschStatusSetzen(MaschStatusRuht);
    }

    // One tick of the jog timer at the given clock (ms).
    void Teach(int64_t ms)
    {
        // Converts ms to the clock's microseconds before the tick reads it.
        Uhr.Zeit = ms * 1000;
        Tastatur.TeachTick(B);
    }

    SimUhr Uhr{0, 100};
    // Declared after Uhr, so the clock is swapped in after Uhr exists and swapped back before Uhr
    // is destroyed.
    UhrWechsel Wechsel{&Uhr};
    TeachInTastatur Tastatur;
    // Declared after Uhr, which it refers to.
    Befehle B{Uhr};
};

TEST_F(TeachInTasten, HeldStepKeyRepeatsByStepWidth)
{
    struct Fall
    {
        int32_t Schritt;
        QList<int64_t> Schritte; // tick times (ms) that step
    };
    // Ticks every 30 ms; a step takes 20 ms. First repeat 500 ms after the
    // first step ended, then 100 ms (1 mm) or 50 ms (smaller) after each.
    const Fall faelle[] = {
        {2, {0, 540, 690, 840}},
        {0, {0, 540, 630, 720, 810}},
        {3, {0}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Schritt);
        Tastatur.KeyInit(0);
        Tastatur.MoveModus = 0;
        B.Log.clear();
        B.Schritt = f.Schritt;
        TasteSetzen(Rechts, true);
        QList<int64_t> gesehen;
        for (int64_t t = 0; t <= 840; t += 30) {
            const qsizetype vorher = B.Log.size();
            Teach(t);
            if (B.Log.size() > vorher)
                gesehen << t;
        }
        EXPECT_EQ(gesehen, f.Schritte);
        EXPECT_EQ(QSet<QString>(B.Log.begin(), B.Log.end()), QSet<QString>{"Tippen M+00"});
        TasteSetzen(Rechts, false);
        // Letting go leaves neither a jog mode nor a current key.
        Teach(900);
        EXPECT_EQ(Tastatur.MoveModus, 0);
        EXPECT_EQ(AktTasteNr, -1);
    }
}

TEST_F(TeachInTasten, ZeroKeyJogsContinuouslyUntilAKeyIsLetGo)
{
    // The 0 key alone only switches to continuous mode 2.
    TasteSetzen(TasteNullKP, true);
    Teach(0);
    EXPECT_TRUE(B.Log.isEmpty()) << "the 0 key alone moves nothing";
    EXPECT_EQ(Tastatur.MoveModus, 2);
    TasteSetzen(KP1, true);
    Teach(30);
    Teach(60);
    Teach(90);
    // Each tick with the direction key down sends one increment.
    EXPECT_EQ(B.Log, QStringList({"Move M--0", "Move M--0", "Move M--0"}));
    TasteSetzen(KP1, false);
    Teach(120);
    Teach(150);
    EXPECT_EQ(B.Log.size(), 3);
    EXPECT_EQ(AktTasteNr, -1);

    // Letting go of the 0 key ends it too; the machine stopped meanwhile.
    B.Log.clear();
    // With the machine idle and the 0 key let go, the jog ends after the one increment.
    MaschStatusSetzen(MaschStatusRuht);
    TasteSetzen(KP1, true);
    Teach(180);
    TasteSetzen(TasteNullKP, false);
    Teach(210);
    Teach(240);
    EXPECT_EQ(B.Log, QStringList({"Move M--0"}));
    EXPECT_EQ(Tastatur.MoveModus, 0);
}

TEST_F(TeachInTasten, IdleWhileKeysStillHeldEndsTheContinuousJog)
{
    TasteSetzen(TasteNull, true);
    TasteSetzen(Links, true);
    Teach(0);
    Teach(30);
    // Going idle while both keys are still held ends the jog. No increment follows at 60 or 90.
    MaschStatusSetzen(MaschStatusRuht); // the increments ran out
    Teach(60);
    Teach(90);
    EXPECT_EQ(B.Log, QStringList({"Move M-00", "Move M-00"}));
}

TEST_F(TeachInTasten, FocusLossEndsTheJogAndKeysMustBeLetGoFirst)
{
    TasteSetzen(TasteNullKP, true);
    TasteSetzen(Links, true);
    Teach(0);
    Teach(30);
    ASSERT_EQ(B.Log.size(), 2);
    // Losing focus ends the jog and clears the current key.
    ProgrammAktivSetzen(0);
    Teach(60);
    Teach(90);
    EXPECT_EQ(B.Log.size(), 2);
    EXPECT_EQ(Tastatur.MoveModus, 0);
    EXPECT_EQ(AktTasteNr, -1);
    // Back with both keys still down: nothing until the arrow is pressed anew.
    ProgrammAktivSetzen(1);
    MaschStatusSetzen(MaschStatusRuht);
    Teach(120);
    Teach(150);
    EXPECT_EQ(B.Log.size(), 2);
    // Only a fresh press of the arrow moves again.
    TasteSetzen(Links, false);
    Teach(180);
    TasteSetzen(Links, true);
    Teach(210);
    EXPECT_EQ(B.Log.last(), "Move M-00");
    EXPECT_EQ(B.Log.size(), 3);
}

TEST_F(TeachInTasten, ShiftedMoveKeyGivesTheEmptyCommand)
{
    TasteSetzen(TasteShift, true);
    TasteSetzen(Rechts, true);
    Teach(0);
    // A shifted move key gives KeyTeach with an empty code and never repeats, not even at 600 ms.
    Teach(600);
    EXPECT_EQ(B.Log, QStringList({"KeyTeach "}));
}

TEST_F(TeachInTasten, OfTwoKeysPressedTogetherTheEarlierInTheTableActs)
{
    B.Schritt = 3;
    TasteSetzen(Rechts, true); // row 31
    TasteSetzen(KP1, true);    // row 1
    // Step 3 keeps repeats out of the way. The table row of KP1 comes before that of Rechts.
    Teach(0);
    EXPECT_EQ(B.Log, QStringList({"Tippen M--0"}));
    // The other is a new press at the next scan that reaches it.
    Teach(30);
    EXPECT_EQ(B.Log.last(), "Tippen M+00");
}

TEST_F(TeachInTasten, PanelCommandsActOncePerPress)
{
    TasteSetzen(KPPlus, true);
    for (int64_t t = 0; t <= 900; t += 30)
        Teach(t);
    // Panel commands give one command for a press held 900 ms.
    EXPECT_EQ(B.Log, QStringList({"KeyTeach S+"}));
}

TEST_F(TeachInTasten, DisabledMachineIgnoresKeysUntilEnabledThenTheyArePresses)
{
    Freigabe = false;
    B.Schritt = 3;
    TasteSetzen(Links, true);
    Teach(0);
    Teach(30);
    EXPECT_TRUE(B.Log.isEmpty());
    Freigabe = true;
    // A key held through the disabled time counts as a new press once enabled.
    Teach(60);
    EXPECT_EQ(B.Log, QStringList({"Tippen M-00"}));
}

TEST_F(TeachInTasten, OpenMessageStopsBothPolls)
{
    MeldungOffen = true;
    TasteSetzen(Links, true);
    Teach(0);
    MaschStatusSetzen(MaschStatusLaeuft);
    TasteSetzen(TasteCycHold, true);
    // An open message also stops the run-key poll and the position update.
    Tastatur.FrsTick(B);
    EXPECT_TRUE(B.Log.isEmpty());
    EXPECT_EQ(B.SollOderMasch, 0);
    // A key that went down meanwhile is a new press once the dialog is gone.
    MeldungOffen = false;
    MaschStatusSetzen(MaschStatusRuht);
    B.Schritt = 3;
    Teach(30);
    // Links went down before the message closed, so it counts as a new press once the message is
    // gone.
    EXPECT_EQ(B.Log, QStringList({"Tippen M-00"}));
}

TEST_F(TeachInTasten, PositionDisplayEveryEleventhTickWhenXOrYChanged)
{
    PosAnzZaehler = 0;
    LetztPosX = LetztPosY = 0;
    PosMasch = {5000, 0, 0};
    for (int i = 0; i < 10; ++i)
        Teach(30 * i);
    EXPECT_EQ(B.Anzeigen, 0);
    Teach(300);
    // Ten ticks pass without a redraw; the eleventh redraws because X changed.
    EXPECT_EQ(B.Anzeigen, 1);
    PosMasch[2] = 7000; // Z alone redraws nothing
    for (int i = 0; i < 11; ++i)
        Teach(330 + 30 * i);
    EXPECT_EQ(B.Anzeigen, 1);
    // The position is refreshed on every tick: 22 ticks in all.
    EXPECT_EQ(B.SollOderMasch, 22);
}

TEST_F(TeachInTasten, RunKeysWhileRunning)
{
    MaschStatusSetzen(MaschStatusLaeuft);
    struct Fall
    {
        std::vector<int32_t> Tasten;
        QStringList Log;
    };
    const Fall faelle[] = {
        {{TasteCycHold}, {"Byte 131"}},
        {{KPPlus}, {"KeyFrs V+"}},
        {{Minus}, {"KeyFrs V-"}},
        {{TasteShift, Minus}, {"KeyFrs D-"}},
        {{TasteReturn}, {"KeyFrs EN"}},
        {{TasteEsc}, {"KeyFrs ES"}},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(qPrintable(f.Log.join("|")));
        Tastatur.KeyInit(0);
        B.Log.clear();
        for (int32_t t : f.Tasten)
            TasteSetzen(t, true);
        Tastatur.FrsTick(B);
        Tastatur.FrsTick(B);
        EXPECT_EQ(B.Log, f.Log);
        for (int32_t t : f.Tasten)
            TasteSetzen(t, false);
    }
}

TEST_F(TeachInTasten, ShiftLetGoWhileTheKeyStaysDownKeepsItsCommand)
{
    MaschStatusSetzen(MaschStatusLaeuft);
    TasteSetzen(TasteShift, true);
    TasteSetzen(Minus, true);
    Tastatur.FrsTick(B);
    TasteSetzen(TasteShift, false);
    // Entry 7 keeps D-, the name it had when pressed, after Shift is let go.
    EXPECT_EQ(Tastatur.CKeyFrs[7]->Name(), "D-");
}

TEST_F(TeachInTasten, AReleaseEndsTheRunKeyScanOfItsTick)
{
    MaschStatusSetzen(MaschStatusLaeuft);
    TasteSetzen(KPPlus, true);
    Tastatur.FrsTick(B);
    TasteSetzen(KPPlus, false);
    // Return comes later in the table than KPPlus, so KPPlus's release ends the scan of that tick
    // and Return is heard only on the next.
    TasteSetzen(TasteReturn, true); // later in the table
    Tastatur.FrsTick(B);
    EXPECT_EQ(B.Log, QStringList({"KeyFrs V+"}));
    Tastatur.FrsTick(B);
    EXPECT_EQ(B.Log, QStringList({"KeyFrs V+", "KeyFrs EN"}));
}

TEST_F(TeachInTasten, RunKeysInCycleHold)
{
    MaschStatusSetzen(MaschStatusSonder);
    struct Fall
    {
        int32_t Taste;
        QStringList Log;
    };
    const Fall faelle[] = {
        {TasteEsc, {"Byte 132", "KeyFrs ES"}},
        {TasteReturn, {"Byte 132", "Warten 40", "Byte 131"}},
        {TasteEnterKP, {"Byte 132", "Warten 40", "Byte 131"}},
        {TasteCycStart, {"Byte 132"}},
        {KPPlus, {}}, // the other run keys are not polled
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(f.Taste);
        Tastatur.KeyInit(0);
        B.Log.clear();
        TasteSetzen(f.Taste, true);
        Tastatur.FrsTick(B);
        EXPECT_EQ(B.Log, f.Log);
        TasteSetzen(f.Taste, false);
    }
}

// The override keys are polled every 30 ms; a tap shorter than that is one step.
TEST_F(TeachInTasten, RunKeyTappedBetweenTwoTicksActsOnce)
{
    MaschStatusSetzen(MaschStatusLaeuft);
    Tastatur.FrsTick(B);
    TasteSetzen(KPPlus, true);
    TasteSetzen(KPPlus, false);
    for (int i = 0; i < 3; ++i)
        Tastatur.FrsTick(B);
    // A tap between two ticks still gives one command.
    EXPECT_EQ(B.Log, QStringList({"KeyFrs V+"}));

    // Tapped while a message was open: the message had it.
    B.Log.clear();
    MeldungOffen = true;
    Tastatur.FrsTick(B);
    TasteSetzen(KPPlus, true);
    TasteSetzen(KPPlus, false);
    Tastatur.FrsTick(B);
    MeldungOffen = false;
    Tastatur.FrsTick(B);
    // A tap made while a message was open is lost, even after the message closes.
    EXPECT_TRUE(B.Log.isEmpty());
}

// The tool step may wait for an input that never comes: Escape is heard there.
TEST_F(TeachInTasten, EscapeIsHeardWhileTheRunWaitsForItsStart)
{
    FrsPhase = FrsPhaseWarteStart;
    MaschStatusSetzen(MaschStatusRuht);
    TasteSetzen(KPPlus, true);
    Tastatur.FrsTick(B);
    // While waiting for the start, KPPlus is ignored but Escape is heard, once over two ticks.
    EXPECT_TRUE(B.Log.isEmpty());
    TasteSetzen(TasteEsc, true);
    Tastatur.FrsTick(B);
    Tastatur.FrsTick(B);
    EXPECT_EQ(B.Log, QStringList({"KeyFrs ES"}));
}

TEST_F(TeachInTasten, PausedRunGoesOnByAnInputOnEveryTick)
{
    AktMasch = std::make_shared<ClassMaschine>(0);
    FrsPhase = FrsPhasePause;
    struct Fall
    {
        int32_t StartMit;
        int32_t Status;
        int32_t Weiter; // ParkenWeiter calls in two ticks
    };
    const Fall faelle[] = {
        {1, MaschStatusRuht, 2},
        {2, MaschStatusRuht, 2},
        {0, MaschStatusRuht, 0},
        {1, MaschStatusSonder, 0},
    };
    for (const Fall &f : faelle) {
        SCOPED_TRACE(testing::Message() << f.StartMit << " status " << f.Status);
        B.Log.clear();
        AktMasch->StartFrsMit = f.StartMit;
        MaschStatusSetzen(f.Status);
        Tastatur.FrsTick(B);
        Tastatur.FrsTick(B);
        EXPECT_EQ(B.Log.count("ParkenWeiter"), f.Weiter);
    }
}

} // namespace
