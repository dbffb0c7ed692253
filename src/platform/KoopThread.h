#pragma once
// A cooperative thread. Everything runs on the user-interface thread: a
// thread is a step function run one turn at a time. A turn is scheduled by a
// zero-interval single-shot timer (or after a sleep), so between turns the
// event loop runs; inside a wait (common/Warten.h) the pump runs due turns
// itself through KoopThreadsPoll, since waits never run the event loop.
//
// Pause stops the scheduling; Resume takes it up again. Stop ends the thread:
// its generation changes, so a turn scheduled before the stop does nothing,
// even when the thread is started again at once. A step ends its thread with
// Stop. Do not destroy a thread from inside its own step.
//
// A step hands work to the user interface by posting updates (key-value
// entries). They reach UserInterfaceUpdate as a list in the order posted, from
// the event loop, never inside a wait.

#include "common/Dict.h"

#include <QTimer>
#include <cstdint>
#include <functional>
#include <vector>

class KoopThread
{
public:
    explicit KoopThread(int32_t prioritaet = 5);
    KoopThread(const KoopThread &) = delete;
    KoopThread &operator=(const KoopThread &) = delete;
    ~KoopThread();

    // One turn. After it the next turn is scheduled at once unless the step
    // paused, stopped or put the thread to sleep.
    std::function<void()> Schritt;
    // Threads of higher priority take their turn first within one pump pass.
    int32_t Prioritaet;
    // Receives the posted updates.
    std::function<void(const std::vector<Dict> &)> UserInterfaceUpdate;

    void AddUserInterfaceUpdate(const Dict &eintrag);

    // Starts the thread (again): the first turn is due at once. Does nothing
    // while it runs.
    void Run();
    void Pause();
    void Resume();
    void Stop();
    // The next turn is due after ms milliseconds (0: at once). Also works from
    // inside a step.
    void Sleep(int32_t ms);

    bool Laeuft() const { return m_Laeuft; } // started and not stopped; paused counts
    bool Pausiert() const { return m_Pausiert; }
    bool ImSchritt() const { return m_ImSchritt; }
    uint32_t Generation() const { return m_Generation; }

    // Runs the turn when one is due now. Used by the pump.
    bool TurnWennFaellig();

private:
    void Planen(int32_t ms);
    void Turn(uint32_t generation);

    void UpdatesAusliefern();

    QTimer m_Timer;
    QTimer m_UpdateTimer;
    std::vector<Dict> m_Updates;
    bool m_Laeuft = false;
    bool m_Pausiert = false;
    bool m_Geplant = false;
    bool m_ImSchritt = false;
    uint32_t m_Generation = 0;
    uint32_t m_GeplantGeneration = 0;
    int64_t m_FaelligMikros = 0; // on the wait clock
};

// Runs the due turns of every thread, higher priority first, each thread at
// most once. The wait pump calls it on every pass.
void KoopThreadsPoll();
