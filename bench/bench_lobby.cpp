// A hall's state into the real lobby lists, through the dispatcher, beside the same
// rows (texts, icons, colours, fonts, order) added to plain lists in the same run.
//
// One lobby window (shown offscreen, so its lists lay out and paint) serves every
// case. A hall is made here, the same on every run: users in ":105" messages within
// the wire's limit, tables with their seats ("OPEN") and watcher counts (":161"), then
// a stream of single changes: a user leaves ("PART") and comes back ("JOIN"), a seat
// changes ("ADDGAME"), a watcher count changes (":161"), a player leaves a table
// ("XART").
// The normal hall has 200 users and 500 tables; the large one ten times as many, past
// the 200 user records: the extra users are listed and counted but get no record.
#include "app/lobby_window.h"
#include "app/splash_window.h"
#include "bench_main.h"
#include "core/connection_state.h"
#include "core/program_end.h"
#include "support/hall_traffic.h"
#include "widgets/image_list.h"

#include <QApplication>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <array>
#include <map>

namespace {

using halltraffic::isStaff;
using halltraffic::nickOf;
using halltraffic::seatsOf;
using halltraffic::userLine;

constexpr int kChanges = 1000;

struct Hall {
    int users = 0;
    int tables = 0;
    QStringList state;   // ":105" messages, then "OPEN" and ":161" for every table
    // Single changes on the full state, reversible in pairs: all kinds mixed, then
    // each kind alone (users leaving and coming back, seats, watcher counts).
    std::array<QStringList, 5> changes;
    QStringList joins;   // one "JOIN" per user
    QStringList parts;   // one "PART" per user, in a scattered order
};

Hall makeHall(int users, int tables)
{
    Hall h;
    h.users = users;
    h.tables = tables;
    // Users in ":105" messages within the wire's limit, then each table's "OPEN" and
    // ":161": types 1..13, partners on odd numbers, an invitation on every seventh.
    h.state = halltraffic::userMessages(users) + halltraffic::tableMessages(tables, users);
    for (int k = 0; k < kChanges; ++k) {
        const int who = (k * 53) % users;
        const int t = 1 + (k * 71) % tables;
        QStringList seats = seatsOf(t, users);
        seats[3] = seats[3] == u"-" ? nickOf(who) : QStringLiteral("-");
        const QString seatChange = QStringLiteral("ADDGAME %1 ").arg(t) + seats.join(u' ');
        const QString userChange = k % 2 == 0 ? QStringLiteral("PART ") + nickOf(who)
                                              : QStringLiteral("JOIN ") + userLine((k - 1) * 53 % users);
        const QString watcherChange = QStringLiteral(":161 %1 %2").arg(t).arg(k % 30);
        h.changes[0] << (k % 4 < 2 ? userChange : k % 4 == 2 ? seatChange : watcherChange);
        h.changes[1] << userChange;
        h.changes[2] << seatChange;
        h.changes[3] << watcherChange;
        // A player leaves a table ("XART" with the seats after), then sits down again.
        QStringList left = seatsOf(t, users);
        const QString leaver = seatsOf(t, users)[2];
        if (leaver != u"-") {
            left[2] = QStringLiteral("-");
            h.changes[4] << QStringLiteral("XART %1 %2 %1 ").arg(t).arg(leaver) + left.join(u' ')
                         << QStringLiteral("ADDGAME %1 ").arg(t) + seatsOf(t, users).join(u' ');
        }
    }
    for (int i = 0; i < users; ++i) {
        h.joins << QStringLiteral("JOIN ") + userLine(i);
        h.parts << QStringLiteral("PART ") + nickOf(int((i * 7919LL) % users));
    }
    return h;
}

const Hall& hallOf(int users, int tables)
{
    static std::map<std::pair<int, int>, Hall> halls;
    auto it = halls.find({users, tables});
    if (it == halls.end())
        it = halls.emplace(std::pair{users, tables}, makeHall(users, tables)).first;
    return it->second;
}

// The program's lobby window, shown (offscreen) so that its lists lay out and paint
// as a user's do; the splash it shows at start-up is closed for good, so no timer of
// it runs, and ending the program does nothing here.
Form1& lobby()
{
    static Form1* f = [] {
        Module1::setProgramEnd([] {});
        auto* w = new Form1;
        if (w->Form13_) {
            w->Form13_->Timer2->stop();
            w->Form13_->benikapat();
        }
        w->Timer5->stop();
        w->show();
        return w;
    }();
    return *f;
}

// Plain lists shown in a plain window of the lobby's size, with the lobby lists'
// columns and icon size, and the seat buttons over the table list as the lobby shows
// them once its lists are full: the baseline's rows and buttons lay out and paint as
// the lobby's do.
struct BareLists {
    QWidget window;
    QTreeWidget* users;
    QTreeWidget* tables;

    BareLists()
    {
        window.resize(lobby().size());
        users = copyOf(lobby().ListView2);
        tables = copyOf(lobby().ListView1);
        for (const QPushButton* real : lobby().Command5) {
            auto* b = new QPushButton(real->text(), &window);
            b->setFont(real->font());
            b->setStyleSheet(real->styleSheet());
            b->setGeometry(real->geometry());
            b->setVisible(real->isVisibleTo(&lobby()));
        }
        window.show();
    }
    QTreeWidget* copyOf(const QTreeWidget* real)
    {
        auto* l = new QTreeWidget(&window);
        l->setRootIsDecorated(false);
        l->setUniformRowHeights(true);
        l->setColumnCount(real->columnCount());
        l->setIconSize(real->iconSize());
        l->setGeometry(real->geometry());
        for (int c = 0; c < real->columnCount(); ++c) {
            l->setColumnWidth(c, real->columnWidth(c));
            l->setColumnHidden(c, real->isColumnHidden(c));
        }
        return l;
    }
    void clear()
    {
        users->clear();
        tables->clear();
    }
};

// What a row shows, cell by cell: texts, icons, colours and fonts.
struct BareRow {
    QStringList texts;
    std::vector<std::pair<int, QIcon>> icons;
    std::vector<std::pair<int, QBrush>> colours;
    std::vector<std::pair<int, QFont>> fonts;
};

// The rows of a list, in the list's order.
std::vector<BareRow> rowsOf(const QTreeWidget* list)
{
    std::vector<BareRow> rows;
    for (int r = 0; r < list->topLevelItemCount(); ++r) {
        const QTreeWidgetItem* item = list->topLevelItem(r);
        BareRow row;
        for (int c = 0; c < list->columnCount(); ++c) {
            row.texts << item->text(c);
            if (!item->icon(c).isNull())
                row.icons.emplace_back(c, item->icon(c));
            if (item->data(c, Qt::ForegroundRole).isValid())
                row.colours.emplace_back(c, item->foreground(c));
            if (item->data(c, Qt::FontRole).isValid())
                row.fonts.emplace_back(c, item->font(c));
        }
        rows.push_back(std::move(row));
    }
    return rows;
}

// The bare way: each row built whole, then all added in one go.
void addBareRows(QTreeWidget* list, const std::vector<BareRow>& rows)
{
    QList<QTreeWidgetItem*> items;
    items.reserve(qsizetype(rows.size()));
    for (const BareRow& row : rows) {
        auto* item = new QTreeWidgetItem(row.texts);
        for (const auto& [c, icon] : row.icons)
            item->setIcon(c, icon);
        for (const auto& [c, brush] : row.colours)
            item->setForeground(c, brush);
        for (const auto& [c, font] : row.fonts)
            item->setFont(c, font);
        items << item;
    }
    list->addTopLevelItems(items);
}

// Empties the lobby's lists and records, as the interface reset of a new connection.
void emptyLobby(Form1& f)
{
    f.ListView1->clear();
    f.ListView2->clear();
    f.tumoyuncularitemizle();
    f.siranosayaciSifirla();
}

void feed(Form1& f, const QStringList& messages)
{
    for (const QString& m : messages)
        f.dispatcher().mesajisle(m);
}

int staffCount(int users)
{
    int n = 0;
    for (int i = 0; i < users; ++i)
        n += isStaff(i);
    return n;
}

// What the lists must hold after the full state: every user listed and counted,
// records for the first 200 only, one row per table.
bool checkFullState(Form1& f, const Hall& h, benchmark::State& state)
{
    const QString count =
        QStringLiteral("%1 Oyuncu-%2 Op").arg(h.users).arg(staffCount(h.users));
    const char* fault = nullptr;
    if (f.ListView2->topLevelItemCount() != h.users)
        fault = "user list rows";
    else if (f.Label2->text() != count)
        fault = "headcount";
    else if (f.ListView1->topLevelItemCount() != h.tables)
        fault = "table list rows";
    else if (f.onlineuserozellik(nickOf(0)) != 1 ||
             f.onlineuserozellik(nickOf(std::min(h.users, 200) - 1)) != std::min(h.users, 200))
        fault = "user records";
    else if (h.users > 200 && f.onlineuserozellik(nickOf(200)) != 0)
        fault = "a record beyond the 200th";
    if (fault)
        state.SkipWithError(fault);
    return !fault;
}

// Time per item, as a counter beside the total.
void perItemCounter(benchmark::State& state, const char* name, int64_t perIteration)
{
    state.counters[name] = benchmark::Counter(double(perIteration),
                                              benchmark::Counter::kIsIterationInvariantRate |
                                                  benchmark::Counter::kInvert);
}

// The events the work posted, and those that handling them posted in turn (a list's
// repaint after its rows changed): on both sides all of it is timed.
void settle()
{
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
}

// The whole burst of a hall's state into empty lists, laid out and painted.
void BM_LobbyFullState(benchmark::State& state)
{
    Form1& f = lobby();
    const Hall& h = hallOf(int(state.range(0)), int(state.range(1)));
    // The baseline: the same rows, with the same texts, icons, colours, fonts and
    // order, built whole and added to plain lists, laid out and painted. Its rows are
    // read off the lobby's lists after a first feed.
    emptyLobby(f);
    feed(f, h.state);
    QCoreApplication::processEvents();
    if (!checkFullState(f, h, state))
        return;
    const std::vector<BareRow> users = rowsOf(f.ListView2);
    const std::vector<BareRow> tables = rowsOf(f.ListView1);
    BareLists bare;
    QCoreApplication::processEvents();
    // Each run of the lobby is followed by one of the baseline, and the medians are
    // compared: a busy moment of the shared machine weighs on neither side alone.
    Samples measured, baseline;
    for (auto _ : state) {
        state.PauseTiming();
        emptyLobby(f);
        QCoreApplication::processEvents();
        state.ResumeTiming();
        measured.time([&] {
            feed(f, h.state);
            settle();
        });
        state.PauseTiming();
        bare.clear();
        QCoreApplication::processEvents();
        baseline.time([&] {
            addBareRows(bare.users, users);
            addBareRows(bare.tables, tables);
            settle();
        });
        state.ResumeTiming();
    }
    if (!checkFullState(f, h, state))
        return;
    state.counters["messages"] = double(h.state.size());
    perItemCounter(state, "per_message", h.state.size());
    perItemCounter(state, "per_row", h.users + h.tables);
    ratioCounter(state, "x_bare_rows", measured.median(), baseline.median());
}

// Single changes on a full lobby; the third argument picks the kind (0 mixed, 1
// users leaving and coming back, 2 seats, 3 watcher counts, 4 players leaving tables).
void BM_LobbyChanges(benchmark::State& state)
{
    Form1& f = lobby();
    const Hall& h = hallOf(int(state.range(0)), int(state.range(1)));
    const QStringList& changes = h.changes[size_t(state.range(2))];
    emptyLobby(f);
    feed(f, h.state);
    if (!checkFullState(f, h, state))
        return;
    for (auto _ : state)
        feed(f, changes);
    if (f.ListView2->topLevelItemCount() != h.users || f.ListView1->topLevelItemCount() != h.tables)
        state.SkipWithError("the changes did not leave the lists as they were");
    perItemCounter(state, "per_change", changes.size());
}

// Users arriving one "JOIN" each into an empty list and leaving one "PART" each, in
// a scattered order.
void BM_UserArrivalsAndDepartures(benchmark::State& state)
{
    Form1& f = lobby();
    const Hall& h = hallOf(int(state.range(0)), 500);
    for (auto _ : state) {
        state.PauseTiming();
        emptyLobby(f);
        state.ResumeTiming();
        feed(f, h.joins);
        feed(f, h.parts);
    }
    if (f.ListView2->topLevelItemCount() != 0)
        state.SkipWithError("users left behind");
    perItemCounter(state, "per_message", 2 * h.users);
}

// Baseline: bare rows appended to a plain list and removed from its middle.
void BM_BareRowsAppendAndRemove(benchmark::State& state)
{
    const int users = int(state.range(0));
    for (auto _ : state) {
        QTreeWidget list;
        list.setColumnCount(4);
        for (int i = 0; i < users; ++i) {
            auto* row = new QTreeWidgetItem(QStringList{nickOf(i), QStringLiteral("1600"),
                                                        QStringLiteral("-"), QStringLiteral("9")});
            row->setIcon(0, imageList2().icon(11));
            list.addTopLevelItem(row);
        }
        while (list.topLevelItemCount() > 0)
            delete list.topLevelItem(list.topLevelItemCount() / 2);
    }
    perItemCounter(state, "per_row", 2 * users);
}

void hallSizes(benchmark::internal::Benchmark* b)
{
    b->ArgNames({"users", "tables"})->Args({200, 500})->Args({2000, 5000})->Unit(
        benchmark::kMillisecond);
}

BENCHMARK(BM_LobbyFullState)->Apply(hallSizes);
BENCHMARK(BM_LobbyChanges)
    ->ArgNames({"users", "tables", "kind"})
    ->Args({200, 500, 0})
    ->Args({2000, 5000, 0})
    ->Args({2000, 5000, 1})
    ->Args({2000, 5000, 2})
    ->Args({2000, 5000, 3})
    ->Args({200, 500, 4})
    ->Args({2000, 5000, 4})
    ->Unit(benchmark::kMicrosecond);
// "XART" and the seat update after it on a hall of 200 users and 500 tables, then on
// one of 2,000 and 5,000: the cost per message should not grow with the hall
// (counter x_large_hall: the large hall's time per message over the small one's).
void BM_LeavingScales(benchmark::State& state)
{
    Form1& f = lobby();
    auto perMessage = [&](const Hall& h) {
        emptyLobby(f);
        feed(f, h.state);
        QCoreApplication::processEvents();
        const QStringList& changes = h.changes[4];
        Stopwatch w;
        for (int i = 0; i < 5; ++i)
            w.time([&] {
                feed(f, changes);
                QCoreApplication::processEvents();
            });
        return w.perRun() / double(changes.size());
    };
    double small = 0, large = 0;
    for (auto _ : state) {
        small = perMessage(hallOf(200, 500));
        large = perMessage(hallOf(2000, 5000));
    }
    state.counters["us_per_message_200"] = small * 1e6;
    state.counters["us_per_message_2000"] = large * 1e6;
    ratioCounter(state, "x_large_hall", large, small);
}
BENCHMARK(BM_LeavingScales)->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_UserArrivalsAndDepartures)->ArgName("users")->Arg(200)->Arg(2000)->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_BareRowsAppendAndRemove)->ArgName("users")->Arg(200)->Arg(2000)->Unit(
    benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runBenchmarks<QApplication>(argc, argv); }
