// A full hall's users into the lobby's user list, one "JOIN" each, and out again one
// "PART" each, beside bare rows appended to a plain list.
#include "core/ui/lobby_window.h"
#include "lobby/ui/image_list.h"

#include <QApplication>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <memory>

namespace {

constexpr int kUsers = 2000;
// The eight values are cycled by i % 8, so consecutive users get different first fields in their
// JOIN lines.
const int kCodes[] = {860, 870, 960, 970, 660, 760, 861, 160};

QString joinLine(int i)
{
    // Builds user i's JOIN line with the cycled code directly before "u" and the index, and 1000 +
    // i in a later field. For example, i = 9 gives "JOIN 870u9 0 1600 10 1 3 255 1009 0 1 0 0 0
    // 0".
    return QStringLiteral("JOIN %1u%2 0 1600 10 1 3 255 %3 0 1 0 0 0 0")
        .arg(kCodes[i % 8])
        .arg(i)
        .arg(1000 + i);
}

void BM_UserListJoinAndPart(benchmark::State& state)
{
    QStringList joins, parts;
    for (int i = 0; i < kUsers; ++i) {
        joins << joinLine(i);
        // 7919 shares no factor with 2000 (2^4·5^3), so (i * 7919) % 2000 visits every index
        // 0..1999 exactly once, in scattered rather than rising order.
        parts << QStringLiteral("PART u%1").arg((i * 7919) % kUsers);
    }
    for (auto _ : state) {
        // Building and destroying the window are left out of the timing, so only the dispatch of
        // the messages is measured.
        state.PauseTiming();
        auto f = std::make_unique<Form1>();
        state.ResumeTiming();
        for (const QString& m : joins)
            f->dispatcher().mesajisle(m);
        for (const QString& m : parts)
            f->dispatcher().mesajisle(m);
        // Reading the row count through DoNotOptimize keeps the list's final state observable, so
        // the dispatch work cannot be dropped.
        benchmark::DoNotOptimize(f->ListView2->topLevelItemCount());
        state.PauseTiming();
        f.reset();
        state.ResumeTiming();
    }
    // Each iteration handles 2000 JOIN and 2000 PART lines, so 4000 items.
    state.SetItemsProcessed(state.iterations() * kUsers * 2);
}
BENCHMARK(BM_UserListJoinAndPart)->Unit(benchmark::kMillisecond);

void BM_BareRowsAppendAndRemove(benchmark::State& state)
{
    for (auto _ : state) {
        QTreeWidget list;
        list.setColumnCount(4);
        for (int i = 0; i < kUsers; ++i) {
            auto* row = new QTreeWidgetItem(&list);
            row->setText(0, QStringLiteral("u%1").arg(i));
            row->setText(1, QStringLiteral("1600"));
            row->setText(2, QStringLiteral("-"));
            row->setText(3, QStringLiteral("9"));
            // Each row also gets an icon, so the bare case pays for the same icon work as a user
            // row.
            row->setIcon(0, imageList2().icon(11));
        }
        // Always deletes the middle row. With 2000 rows it starts at index 1000 and then 999, so
        // each removal has rows on both sides until the list is empty.
        while (list.topLevelItemCount() > 0)
            delete list.topLevelItem(list.topLevelItemCount() / 2);
        benchmark::DoNotOptimize(list.topLevelItemCount());
    }
    state.SetItemsProcessed(state.iterations() * kUsers * 2);
}
BENCHMARK(BM_BareRowsAppendAndRemove)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // An offscreen platform is forced only when none is set, so the widgets can be built without a
    // display. QApplication must exist before any widget.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication runs first, so Qt takes its own arguments out of argc/argv before the benchmark
    // library parses the rest.
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
