#pragma once

// A window's clocks driven by the test: held far off so that they never fire by
// themselves while a test waits for the hall, however slow the machine, and ticked
// when the test says, through the timers' own signals.

#include <QMetaObject>
#include <QTimer>
#include <chrono>
#include <gtest/gtest.h>

// Every timer of `owner` itself that counts real time is held an hour off (a running
// one starts its hour now). Timers of no interval are deferred calls, not clocks, and
// are left as they are.
inline void holdClocks(QObject* owner)
{
    for (QTimer* timer : owner->findChildren<QTimer*>(Qt::FindDirectChildrenOnly))
        if (timer->interval() > 0) timer->setInterval(std::chrono::hours(1));
}

// One tick of a timer, now: its own signal goes out, so the tick runs through what the
// window connected to it.
inline void tickTimer(QTimer* timer)
{
    ASSERT_TRUE(timer);
    EXPECT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection))
        << timer->objectName().toStdString();
}
