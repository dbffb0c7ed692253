/*
 * Keeps the replaceable clock behind every wait and runs the polling pass that Warten and
 * WartenBis repeat until their end condition is met.
 */
#include "common/Warten.h"

#include "common/UiRuf.h"

#include <QElapsedTimer>
#include <QThread>

namespace {

class EchteUhr final : public WartenUhr
{
public:
    EchteUhr() { m_Timer.start(); }
    int64_t Mikros() override { return m_Timer.nsecsElapsed() / 1000; }
    void Leerlauf() override { QThread::usleep(200); } // don't spin a core at 100 %

private:
    QElapsedTimer m_Timer;
};

EchteUhr g_EchteUhr;
WartenUhr *g_Uhr = &g_EchteUhr;

} // namespace

WartenUhr &Uhr()
{
    return *g_Uhr;
}

WartenUhr *UhrSetzen(WartenUhr *uhr)
{
    WartenUhr *alt = g_Uhr;
    // Null falls back to the built-in clock, so g_Uhr is never null.
    g_Uhr = uhr ? uhr : &g_EchteUhr;
    return alt;
}

void WartenPass()
{
    UiRuf(WartenSeriellPoll);
    UiRuf(WartenThreadsPoll);
    g_Uhr->Leerlauf();
}

void Warten(int32_t ms)
{
    if (ms <= 0)
        return;
    // The deadline is computed in int64 microseconds, so for example 5000 ms gives 5,000,000 µs
    // past now without Int32 overflow.
    const int64_t ende = g_Uhr->Mikros() + static_cast<int64_t>(ms) * 1000;
    while (g_Uhr->Mikros() < ende && !Beenden)
        WartenPass();
}

bool WartenBis(const std::function<bool()> &bedingung, int32_t timeoutMs)
{
    const int64_t ende = g_Uhr->Mikros() + static_cast<int64_t>(timeoutMs) * 1000;
    for (;;) {
        if (bedingung())
            return true;
        // The condition is tested before the deadline, so a zero or negative timeout still gives
        // it one test.
        if (Beenden || g_Uhr->Mikros() >= ende)
            return false;
        WartenPass();
    }
}
