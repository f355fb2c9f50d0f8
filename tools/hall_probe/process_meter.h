#pragma once

// Readings of this process from /proc: CPU time of all its threads, the main thread's
// voluntary context switches (each one a time it blocked, so a wake-up after it), the
// CPU time of the helper processes it started (the web engine's), and resident memory.

#include <QtGlobal>

struct ProcessSample {
    double cpuMs = 0;        // this process, every thread
    double mainCpuMs = 0;    // its main thread
    double helpersCpuMs = 0; // its descendant processes
    qint64 mainSwitches = 0; // the main thread's voluntary context switches
    qint64 rssKb = 0;

    // With `trim`, the allocator first gives freed memory back to the system, so the
    // resident figure counts what is in use. The CPU of thread `leaveOut` (the probe's
    // own hall) is not counted.
    static ProcessSample now(bool trim = false, qint64 leaveOut = 0);
    // The calling thread's id, for leaveOut.
    static qint64 threadId();
};
