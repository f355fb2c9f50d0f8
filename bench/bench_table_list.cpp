// The table list under a full hall: tables with their seats into ListView1 through
// the dispatcher, beside bare list rows of the same texts; and one seat update in a
// list of 5,000 tables.
#include "core/ui/lobby_window.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>

namespace
{

// Table n's OPEN line: n is the number, the name suffix and part of each seat name. One field is 1
// + n % 13, so it ranges from 1 to 13; for example, n = 14 gives 2.
QString openMessage(int n)
{
    return QStringLiteral("OPEN %1 Masa %1,5,1,1,0,0,1,%2,0,0,0 %1 @a%1 b%1 - c%1")
        .arg(n)
        .arg(1 + n % 13);
}

// One lobby serves all the benchmarks and is built on first use, after main's QApplication exists.
// Its list keeps rows from one benchmark to the next, so each benchmark clears it first.
Form1& lobby()
{
    static Form1 f;
    return f;
}

void BM_TablesIntoList(benchmark::State& state)
{
    Form1& f = lobby();
    const int count = int(state.range(0));
    QStringList messages;
    for (int n = 1; n <= count; ++n)
        messages << openMessage(n);
    for (auto _ : state) {
        // Clearing the previous iteration's rows is left out of the timing, so only the insertions
        // are measured.
        state.PauseTiming();
        f.ListView1->clear();
        state.ResumeTiming();
        for (const QString& m : messages)
            f.dispatcher().mesajisle(m);
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_TablesIntoList)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_BareRows(benchmark::State& state)
{
    QTreeWidget list;
    list.setColumnCount(8);
    const int count = int(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        list.clear();
        state.ResumeTiming();
        for (int n = 1; n <= count; ++n) {
            const QString no = QString::number(n);
            // The list takes ownership of each item and deletes them on clear().
            list.addTopLevelItem(new QTreeWidgetItem(
                QStringList{QStringLiteral("Masa ") + no, QStringLiteral("5 EL"), no,
                            QStringLiteral("a") + no, QStringLiteral("b") + no, QString(),
                            QStringLiteral("c") + no, QStringLiteral("0")}));
        }
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_BareRows)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

void BM_SeatUpdateAmong5000(benchmark::State& state)
{
    Form1& f = lobby();
    f.ListView1->clear();
    // The 5,000 tables are filled in before the loop, so this setup is not timed.
    for (int n = 1; n <= 5000; ++n)
        f.dispatcher().mesajisle(openMessage(n));
    const QString a = QStringLiteral("ADDGAME 4999 @a4999 b4999 x c4999");
    const QString b = QStringLiteral("ADDGAME 4999 @a4999 b4999 - c4999");
    // The two lines differ only in the third seat, x or -. Line b matches what openMessage(4999)
    // set, so the first pass sends no change and later passes alternate.
    bool flip = false;
    for (auto _ : state) {
        f.dispatcher().mesajisle(flip ? a : b);
        flip = !flip;
    }
}
BENCHMARK(BM_SeatUpdateAmong5000)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    // Offscreen unless a platform is already set, so widgets can be created without a display.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
