/*
 * Runs every cooperative thread's step on the user-interface thread, one turn at a time. Planen
 * arms a single-shot timer and records the due time and the generation. Turn is reached either
 * from that timer or from KoopThreadsPoll through TurnWennFaellig. Turn runs the step and then
 * schedules the next turn unless the step paused, stopped or slept. Updates posted by a step are
 * gathered and handed over in one batch by a zero-interval timer.
 */
#include "platform/KoopThread.h"

#include "common/Warten.h"

#include <algorithm>
#include <vector>

namespace {
// Every live thread, in construction order; the constructor adds and the destructor removes, so
// the pump never reaches a destroyed thread.
std::vector<KoopThread *> g_Threads;
}

KoopThread::KoopThread(int32_t prioritaet)
    : Prioritaet(prioritaet)
{
    m_Timer.setSingleShot(true);
    // Passes the generation that Planen recorded; Turn ignores it when a Stop has changed
    // m_Generation since then.
    QObject::connect(&m_Timer, &QTimer::timeout, [this] { Turn(m_GeplantGeneration); });
    m_UpdateTimer.setSingleShot(true);
    QObject::connect(&m_UpdateTimer, &QTimer::timeout, [this] { UpdatesAusliefern(); });
    g_Threads.push_back(this);
}

KoopThread::~KoopThread()
{
    g_Threads.erase(std::remove(g_Threads.begin(), g_Threads.end(), this), g_Threads.end());
}

void KoopThread::Run()
{
    if (m_Laeuft)
        return;
    m_Laeuft = true;
    m_Pausiert = false;
    // A zero delay still goes through the timer, so the first turn runs from the event loop or the
    // pump and never inside Run.
    Planen(0);
}

void KoopThread::Pause()
{
    if (!m_Laeuft)
        return;
    m_Pausiert = true;
    // Clearing m_Geplant also keeps TurnWennFaellig from running a turn while paused.
    m_Geplant = false;
    m_Timer.stop();
}

void KoopThread::Resume()
{
    if (!m_Laeuft || !m_Pausiert)
        return;
    m_Pausiert = false;
    Planen(0);
}

void KoopThread::Stop()
{
    // A step that calls Stop and then Run goes from generation 2 to 3. After that step, Turn sees
    // 2 differ from 3 and does not plan again, and the turn Run planned stands.
    ++m_Generation;
    m_Laeuft = false;
    m_Pausiert = false;
    m_Geplant = false;
    m_Timer.stop();
}

void KoopThread::Sleep(int32_t ms)
{
    if (!m_Laeuft || m_Pausiert)
        return;
    Planen(std::max(ms, 0));
}

void KoopThread::Planen(int32_t ms)
{
    m_Geplant = true;
    m_GeplantGeneration = m_Generation;
    // For example, Sleep(50) at 1 000 000 µs gives a due time of 1 050 000; a pump pass before
    // then runs nothing.
    m_FaelligMikros = Uhr().Mikros() + static_cast<int64_t>(ms) * 1000;
    m_Timer.start(ms);
}

void KoopThread::AddUserInterfaceUpdate(const Dict &eintrag)
{
    m_Updates.push_back(eintrag);
    // Many posts within one turn start the timer once and arrive as one list.
    if (!m_UpdateTimer.isActive())
        m_UpdateTimer.start(0);
}

void KoopThread::UpdatesAusliefern()
{
    // Updates posted by the handler itself come with the next delivery.
    std::vector<Dict> liste;
    liste.swap(m_Updates);
    if (UserInterfaceUpdate && !liste.empty())
        UserInterfaceUpdate(liste);
}

bool KoopThread::TurnWennFaellig()
{
    if (!m_Geplant || m_ImSchritt || Uhr().Mikros() < m_FaelligMikros)
        return false;
    // Stopping the timer first keeps it from firing later for the turn that is taken here.
    m_Timer.stop();
    Turn(m_GeplantGeneration);
    return true;
}

void KoopThread::Turn(uint32_t generation)
{
    // m_ImSchritt refuses a nested turn while the step runs a wait or a dialog.
    if (!m_Geplant || m_ImSchritt || generation != m_Generation || !m_Laeuft || m_Pausiert)
        return;
    // Cleared before the step, so a Sleep or Run inside the step shows up as m_Geplant afterwards.
    m_Geplant = false;
    m_ImSchritt = true;
    if (Schritt)
        Schritt();
    m_ImSchritt = false;
    // The step may have stopped (and restarted), paused or put the thread to sleep.
    if (generation == m_Generation && m_Laeuft && !m_Pausiert && !m_Geplant)
        Planen(0);
    else if (m_Geplant && !m_Timer.isActive())
        m_Timer.start(0); // it fired while the step ran a dialog's event loop
}

void KoopThreadsPoll()
{
    // A copy, because a step may construct or destroy threads while the list is walked.
    std::vector<KoopThread *> reihe = g_Threads;
    // stable_sort keeps construction order among threads of equal priority.
    std::stable_sort(reihe.begin(), reihe.end(),
                     [](const KoopThread *a, const KoopThread *b) { return a->Prioritaet > b->Prioritaet; });
    for (KoopThread *t : reihe) {
        // A step may have destroyed another thread.
        if (std::find(g_Threads.begin(), g_Threads.end(), t) != g_Threads.end())
            t->TurnWennFaellig();
    }
}
