#pragma once

// One tick of a window's timer, now: the timer's own signal goes out, so the tick runs
// through what the window connected to it, and no test waits for real time to pass.

#include <QMetaObject>
#include <QTimer>
#include <gtest/gtest.h>

inline void tickTimer(QTimer* timer)
{
    ASSERT_TRUE(timer);
    EXPECT_TRUE(QMetaObject::invokeMethod(timer, "timeout", Qt::DirectConnection))
        << timer->objectName().toStdString();
}
