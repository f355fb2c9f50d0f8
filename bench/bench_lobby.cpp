// A hall's state into the real lobby lists, through the dispatcher, beside bare rows
// added to plain lists in the same run.
//
// One lobby window (offscreen, never shown) serves every case. A hall is made here,
// the same on every run: users in one ":105", tables with their seats ("OPEN") and
// watcher counts (":161"), then a stream of single changes: a user leaves ("PART") and
// comes back ("JOIN"), a seat changes ("ADDGAME"), a watcher count changes (":161").
// The normal hall has 200 users and 500 tables; the large one ten times as many, past
// the 200 user records: the extra users are listed and counted but get no record.
#include "bench_main.h"
#include "core/connection_state.h"
#include "core/program_end.h"
#include "core/ui/lobby_window.h"
#include "core/ui/splash_window.h"
#include "lobby/ui/image_list.h"

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QTreeWidget>
#include <benchmark/benchmark.h>
#include <array>
#include <map>

namespace {

const char* const kNames[] = {"ayşe", "mehmet", "Çağrı", "gülşen", "İbrahim", "oğuz",
                              "selin", "Kaan_", "tavlaci", "ŞEBNEM", "umut", "zeynep"};
// Rank codes: mostly players (860, 870, 960, 970, 861), some staff (660, 760, 160).
const int kCodes[] = {860, 870, 960, 970, 660, 860, 861, 970, 760, 870, 960, 160};
constexpr int kChanges = 1000;

QString nickOf(int i) { return QString::fromUtf8(kNames[i % 12]) + QString::number(i); }

bool isStaff(int i) { return kCodes[i % 12] < 800; }

// The 14 tokens of user i; no avatar, so the icon list does not grow run after run.
QString userLine(int i)
{
    return QStringLiteral("%1%2 %3 %4 10 1 3 %5 %6 0 %7 0 0 0 0")
        .arg(kCodes[i % 12])
        .arg(nickOf(i))
        .arg(i % 3 == 0 ? 1 + i % 500 : 0)
        .arg(1000 + (i * 37) % 3000)
        .arg((i * 2654435761u) & 0xFFFFFF)
        .arg(1000 + i)
        .arg(i % 5 == 0 ? 1 : 0);
}

struct Hall {
    int users = 0;
    int tables = 0;
    QStringList state;   // ":105", then "OPEN" and ":161" for every table
    // Single changes on the full state, reversible in pairs: all kinds mixed, then
    // each kind alone (users leaving and coming back, seats, watcher counts).
    std::array<QStringList, 4> changes;
    QStringList joins;   // one "JOIN" per user
    QStringList parts;   // one "PART" per user, in a scattered order
};

// The four seat tokens of table t: the owner in seat 1, players or free seats after.
QStringList seatsOf(int t, int users)
{
    auto seat = [&](int k) {
        return (t + k) % 4 == 0 ? QStringLiteral("-") : nickOf((t * 7 + k * 131) % users);
    };
    return {u'@' + nickOf((t * 3) % users), seat(1), seat(2), seat(3)};
}

Hall makeHall(int users, int tables)
{
    Hall h;
    h.users = users;
    h.tables = tables;
    QStringList lines;
    for (int i = 0; i < users; ++i)
        lines << userLine(i);
    h.state << QStringLiteral(":105 ") + lines.join(u' ');
    for (int t = 1; t <= tables; ++t) {
        // Type 1..13, partners on odd numbers, an invitation on every seventh table.
        h.state << QStringLiteral("OPEN %1 Masa %1,%2,1,1,%3,%4,1,%5,%6,0,0 %1 %7")
                       .arg(t)
                       .arg(5 + 2 * (t % 4))
                       .arg(t % 2)
                       .arg(t % 7 == 0 ? 1 : 0)
                       .arg(1 + t % 13)
                       .arg(t % 3 == 0 ? 1 : 0)
                       .arg(seatsOf(t, users).join(u' '));
        h.state << QStringLiteral(":161 %1 %2").arg(t).arg(t % 9);
    }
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

// The program's lobby window, hidden; the splash it shows at start-up is closed for
// good, so no timer of it runs, and ending the program does nothing here.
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
        return w;
    }();
    return *f;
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

// The whole burst of a hall's state into empty lists.
void BM_LobbyFullState(benchmark::State& state)
{
    Form1& f = lobby();
    const Hall& h = hallOf(int(state.range(0)), int(state.range(1)));
    for (auto _ : state) {
        state.PauseTiming();
        emptyLobby(f);
        state.ResumeTiming();
        feed(f, h.state);
    }
    if (checkFullState(f, h, state)) {
        state.counters["messages"] = double(h.state.size());
        perItemCounter(state, "per_message", h.state.size());
        perItemCounter(state, "per_row", h.users + h.tables);
    }
}

// Single changes on a full lobby; the third argument picks the kind (0 mixed, 1
// users leaving and coming back, 2 seats, 3 watcher counts).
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

// Baseline: the same number of bare rows, with the same texts, into plain lists.
void BM_BareRows(benchmark::State& state)
{
    const int users = int(state.range(0));
    const int tables = int(state.range(1));
    QTreeWidget userList, tableList;
    userList.setColumnCount(4);
    tableList.setColumnCount(8);
    for (auto _ : state) {
        state.PauseTiming();
        userList.clear();
        tableList.clear();
        state.ResumeTiming();
        for (int i = 0; i < users; ++i)
            userList.addTopLevelItem(new QTreeWidgetItem(
                QStringList{nickOf(i), QString::number(1000 + (i * 37) % 3000),
                            QStringLiteral("-"), QStringLiteral("9")}));
        for (int t = 1; t <= tables; ++t) {
            const QString no = QString::number(t);
            QStringList row{QStringLiteral("Masa ") + no, QStringLiteral("5 EL,Eşli"), no};
            row << seatsOf(t, users) << QString::number(t % 9);
            tableList.addTopLevelItem(new QTreeWidgetItem(row));
        }
    }
    perItemCounter(state, "per_row", users + tables);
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
BENCHMARK(BM_BareRows)->Apply(hallSizes);
BENCHMARK(BM_LobbyChanges)
    ->ArgNames({"users", "tables", "kind"})
    ->Args({200, 500, 0})
    ->Args({2000, 5000, 0})
    ->Args({2000, 5000, 1})
    ->Args({2000, 5000, 2})
    ->Args({2000, 5000, 3})
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_UserArrivalsAndDepartures)->ArgName("users")->Arg(200)->Arg(2000)->Unit(
    benchmark::kMillisecond);
BENCHMARK(BM_BareRowsAppendAndRemove)->ArgName("users")->Arg(200)->Arg(2000)->Unit(
    benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runBenchmarks<QApplication>(argc, argv); }
