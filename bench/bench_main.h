#pragma once

// The one main of the benchmark programs: the application object the measured code
// needs (a QApplication, offscreen unless a display is asked for, for code with
// widgets), then Google Benchmark's own run.

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

template <typename App> int runBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
