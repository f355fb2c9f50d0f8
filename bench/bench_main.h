#pragma once

// The one main of the benchmark programs: the application object the measured code
// needs (a QApplication, offscreen unless a display is asked for, for code with
// widgets), then Google Benchmark's own run.

#include "app/web_engine_setup.h"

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

#include <algorithm>
#include <chrono>
#include <vector>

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

// The times of single runs, for figures taken in turns with their baseline's: the
// median stands for them, so a moment when the shared machine was busy with something
// else decides neither side.
class Samples {
public:
    template <typename F> void time(F&& f)
    {
        const auto start = std::chrono::steady_clock::now();
        f();
        times_.push_back(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count());
    }
    double median() const
    {
        if (times_.empty())
            return 0.0;
        std::vector<double> t = times_;
        std::nth_element(t.begin(), t.begin() + std::ptrdiff_t(t.size() / 2), t.end());
        return t[t.size() / 2];
    }

private:
    std::vector<double> times_;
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
