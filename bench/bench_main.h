#pragma once

// The one main of the benchmark programs: the application object the measured code
// needs (a QApplication, offscreen unless a display is asked for, for code with
// widgets), then Google Benchmark's own run.

#include "core/ui/web_engine_setup.h"

#include <QApplication>
#include <QCoreApplication>
#include <benchmark/benchmark.h>

template <typename App> int runBenchmarks(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    prepareWebEngine(); // a shown lobby's web panes start the web engine
    App app(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

#include <chrono>

// A paired figure: the measured code's time against its baseline's, both taken in the
// same run. `Stopwatch` adds up the timed parts of a benchmark's iterations.
class Stopwatch {
public:
    template <typename F> void time(F&& f)
    {
        const auto start = std::chrono::steady_clock::now();
        f();
        total_ += std::chrono::steady_clock::now() - start;
        ++runs_;
    }
    double perRun() const
    {
        return runs_ ? std::chrono::duration<double>(total_).count() / double(runs_) : 0.0;
    }

private:
    std::chrono::steady_clock::duration total_{};
    long runs_ = 0;
};

// Times `run` at least `reps` times and for at least 0.2 s; seconds per run.
template <typename F> double baselinePerRun(int reps, F&& run)
{
    Stopwatch w;
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
    for (int i = 0; i < reps || std::chrono::steady_clock::now() < until; ++i)
        w.time(run);
    return w.perRun();
}

// The counter `name`: how many times the baseline's time the measured code took.
inline void ratioCounter(benchmark::State& state, const char* name, double measured, double bare)
{
    if (bare > 0)
        state.counters[name] = measured / bare;
}
