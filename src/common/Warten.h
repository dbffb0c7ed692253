#pragma once
// The wait pump. Everything runs on the user-interface thread: a wait of the
// system is a loop that polls the serial link (which hands every complete line
// to the driver's receiver), runs due turns of the cooperative threads, and
// checks its own reply, deadline and the closing flag. It never runs the Qt
// event loop, so no timer, click or key reaches other code during a wait.

#include <cstdint>
#include <functional>

// The program is closing: every wait loop and the milling run end at their next test.
inline bool Beenden = false;

// Time source of every wait, in microseconds since an arbitrary start. Tests
// install a simulated clock.
class WartenUhr
{
public:
    virtual ~WartenUhr() = default;
    virtual int64_t Mikros() = 0;
    // Called once per idle pass; a simulated clock advances itself here.
    virtual void Leerlauf() {}
};

WartenUhr &Uhr();
// Installs a clock (tests); null restores the real one. Returns the previous one.
WartenUhr *UhrSetzen(WartenUhr *uhr);

// Polls the serial link; set by whoever owns the open link (the driver).
inline std::function<void()> WartenSeriellPoll;
void KoopThreadsPoll(); // platform/KoopThread.h
// Runs due turns of the cooperative threads.
inline std::function<void()> WartenThreadsPoll = KoopThreadsPoll;

// One pass of the pump: serial poll, then cooperative turns, then the clock's idle step.
void WartenPass();

// Returns after at least ms milliseconds, pumping meanwhile, or as soon as
// Beenden is set. 0 or less returns at once without a pass.
void Warten(int32_t ms);

// Pumps until bedingung() is true (true), or until timeoutMs passed or Beenden
// is set (false). The condition is tested before every pass.
bool WartenBis(const std::function<bool()> &bedingung, int32_t timeoutMs);
