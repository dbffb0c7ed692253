#pragma once
// A bounded poll of the event loop for tests against the simulator over a real
// pseudo-terminal: the timers, the port's data events and the posted work run
// until the condition holds.

#include <QCoreApplication>
#include <QElapsedTimer>

#include <functional>

// True as soon as bis() holds; false after ms.
inline bool Pumpen(const std::function<bool()> &bis, int ms = 5000)
{
    QElapsedTimer t;
    t.start();
    while (!bis()) {
        if (t.elapsed() > ms)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    }
    return true;
}
