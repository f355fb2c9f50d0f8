#pragma once

// Runs the event loop until a condition holds or the time is up: for tests that wait
// on sockets, timers and child processes.

#include <QCoreApplication>
#include <QElapsedTimer>
#include <functional>

// How long a wait for something that should happen holds out. It returns as soon as
// its condition holds, so the limit costs nothing when all is well; it is generous
// because a sanitizer build on a loaded machine can take seconds for what a quiet
// machine does at once. The test runner's own time-out per test stays above it.
inline constexpr int waitLimitMs = 30000;

inline bool spinUntil(const std::function<bool()>& done, int timeoutMs = waitLimitMs)
{
    QElapsedTimer t;
    t.start();
    while (!done() && t.elapsed() < timeoutMs)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    return done();
}

// Runs the event loop for a fixed while: for checks that something does NOT happen,
// which can only look for so long. Such a check keeps its own short time.
inline void spinFor(int ms)
{
    spinUntil([] { return false; }, ms);
}
