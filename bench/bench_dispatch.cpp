// Framing and dispatch of a busy hall's stream, beside a bare split of the same bytes
// and beside a bare split that also decodes each message and looks its keyword up.
//
// The stream is made here, the same on every run: users arriving (":105", "JOIN") and
// leaving ("PART"), tables opening and filling ("OPEN", "ADDGAME", ":161"), hall chat
// ("SECNMSG" with styled text), and game traffic (cards, tiles, points). It is cut
// into chunks of a given size, as the socket would deliver it, framed and dispatched
// to actions that do nothing. The baseline finds the same terminators with memchr.
#include "bench_main.h"
#include "core/connection_state.h"
#include "core/dispatcher.h"
#include "core/framer.h"
#include "core/wire.h"
#include "support/null_actions.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>
#include <cstring>
#include <random>
#include <string_view>
#include <unordered_map>

namespace {

constexpr int kMessages = 50000;

const char* const kNicks[] = {"ayşe", "mehmet", "Çağrı", "gülşen", "İbrahim", "oğuz",
                              "selin", "Kaan_34", "tavlaci", "ŞEBNEM", "umut", "zeynep"};

QByteArray hallStream()
{
    std::mt19937 rng(1254);
    auto pick = [&](int n) { return int(rng() % unsigned(n)); };
    auto nick = [&] { return QString::fromUtf8(kNicks[pick(12)]) + QString::number(pick(200)); };
    auto userLine = [&] {
        // The 14 tokens of one user.
        return QStringLiteral("%1 %2 %3 %4 %5 %6 %7 %8 %9 0 0 0 %10 1")
            .arg(160 + 10 * pick(82)).arg(pick(5000)).arg(pick(900)).arg(pick(900))
            .arg(pick(50)).arg(9).arg(pick(100000)).arg(1 + pick(60)).arg(nick()).arg(pick(2));
    };
    const QString sep{QChar(wire::alanayraci)};
    QByteArray out;
    for (int i = 0; i < kMessages; ++i) {
        const int table = 1 + pick(120);
        QString m;
        switch (pick(20)) {
        case 0: m = QStringLiteral(":105 ") + userLine() + u' ' + userLine(); break;
        case 1: m = QStringLiteral("JOIN ") + userLine(); break;
        case 2: m = QStringLiteral("PART ") + nick(); break;
        case 3:
            m = QStringLiteral("OPEN %1 Masa %1,%2,1,1,0,0,0,%3,0,0,0")
                    .arg(table).arg(1 + pick(11)).arg(1 + pick(13));
            break;
        case 4:
            m = QStringLiteral("ADDGAME %1 @%2 %3 - -").arg(table).arg(nick(), nick());
            break;
        case 5: m = QStringLiteral(":161 %1 %2").arg(table).arg(pick(30)); break;
        case 6: case 7: case 8: case 9: case 10:
            m = QStringLiteral("SECNMSG ") + nick() + QStringLiteral(" Tahoma") + sep + u'8' +
                sep + QString::number(pick(16777216)) + sep +
                QStringLiteral("selam millet, bugün kim okey oynuyor? /0%1 hadi gelin").arg(10 + pick(90)) +
                u'0';
            break;
        case 11: case 12: m = QStringLiteral(":434 %1 %2 %3").arg(table).arg(1 + pick(4)).arg(pick(52)); break;
        case 13: m = QStringLiteral(":771 %1 %2 %3").arg(table).arg(1 + pick(4)).arg(pick(106)); break;
        case 14: m = QStringLiteral(":772 %1 %2").arg(table).arg(pick(106)); break;
        case 15: m = QStringLiteral("MAPUAN %1 %2 %3").arg(table).arg(nick()).arg(pick(9000)); break;
        case 16: m = QStringLiteral("TABLEMSG %1 %2 Arial%38%30%3iyi oyunlar0").arg(table).arg(nick(), sep); break;
        case 17: m = QStringLiteral(":880 %1 %2").arg(table).arg(QStringLiteral("3-5 8-12")); break;
        case 18: m = QStringLiteral("GAPUAN %1 12 0 4 8 0").arg(table); break;
        default: m = QStringLiteral("XART %1 %2").arg(table).arg(nick()); break;
        }
        out += wire::frame(m);
    }
    return out;
}

const QByteArray& stream()
{
    static const QByteArray s = hallStream();
    return s;
}

// Baseline: the same bytes split at each terminator with memchr, nothing else.
int64_t bareSplit(const QByteArray& bytes)
{
    int64_t messages = 0;
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    while (const void* hit = std::memchr(p, wire::mesajsonuByte, size_t(end - p))) {
        const char* stop = static_cast<const char*>(hit);
        QByteArrayView piece(p, stop - p);
        benchmark::DoNotOptimize(piece);
        ++messages;
        p = stop + 1;
    }
    return messages;
}

// Baseline: the split, each message decoded into a text of its own through the code
// page's table, and its first word looked up among the keywords in a hash table.
int64_t bareSplitDecodeLookup(const QByteArray& bytes)
{
    static const std::unordered_map<std::u16string_view, int> keywords = [] {
        std::unordered_map<std::u16string_view, int> m;
        for (int i = 0; i < Module1::keywordCount(); ++i)
            m.emplace(Module1::keywordTable()[i].keyword, i);
        return m;
    }();
    const auto& table = wire::decodeTable();
    int64_t found = 0;
    const char* p = bytes.constData();
    const char* const end = p + bytes.size();
    while (const void* hit = std::memchr(p, wire::mesajsonuByte, size_t(end - p))) {
        const char* stop = static_cast<const char*>(hit);
        QString m(stop - p, Qt::Uninitialized);
        char16_t* d = reinterpret_cast<char16_t*>(m.data());
        for (const char* c = p; c < stop; ++c)
            *d++ = table[static_cast<unsigned char>(*c)];
        const qsizetype blank = m.indexOf(u' ');
        const std::u16string_view word(reinterpret_cast<const char16_t*>(m.constData()),
                                       size_t(blank < 0 ? m.size() : blank));
        found += keywords.count(word);
        benchmark::DoNotOptimize(m);
        p = stop + 1;
    }
    return found;
}

// Framing plus dispatch, the stream delivered in chunks of state.range(0) bytes
// (0: the whole stream at once).
void BM_FramingAndDispatch(benchmark::State& state)
{
    const QByteArray& bytes = stream();
    const qsizetype chunk = state.range(0) > 0 ? state.range(0) : bytes.size();
    NullActions actions;
    Module1::ConnectionState hall;
    Module1::Dispatcher dispatcher(actions, hall);
    int64_t messages = 0;
    Stopwatch measured;
    for (auto _ : state) {
        measured.time([&] {
            Framer framer;
            for (qsizetype at = 0; at < bytes.size(); at += chunk) {
                framer.append(QByteArrayView(bytes).sliced(at, std::min(chunk, bytes.size() - at)));
                while (auto message = framer.takeNext()) {
                    dispatcher.mesajisle(std::move(*message));
                    ++messages;
                }
            }
        });
    }
    state.counters["messages/s"] = benchmark::Counter(double(messages), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
    // The targets: at least a fifth of the bare split's speed (x_memchr_split at most
    // 5), at most 1.2 times a bare split with decoding and the keyword look-up.
    ratioCounter(state, "x_memchr_split", measured.perRun(),
                 baselinePerRun(20, [&] { benchmark::DoNotOptimize(bareSplit(bytes)); }));
    ratioCounter(state, "x_split_decode_lookup", measured.perRun(),
                 baselinePerRun(5, [&] { benchmark::DoNotOptimize(bareSplitDecodeLookup(bytes)); }));
}
BENCHMARK(BM_FramingAndDispatch)->ArgName("chunk")->Arg(1460)->Arg(16)->Arg(1)->Arg(0)
    ->Unit(benchmark::kMillisecond);

// The dispatcher's look-up alone, on messages already framed.
void BM_DispatchOnly(benchmark::State& state)
{
    QStringList messages;
    Framer framer;
    framer.feed(stream(), [&](const QString& m) { messages.append(m); });
    NullActions actions;
    Module1::ConnectionState hall;
    Module1::Dispatcher dispatcher(actions, hall);
    for (auto _ : state)
        for (const QString& m : messages)
            dispatcher.mesajisle(m);
    state.counters["messages/s"] =
        benchmark::Counter(double(state.iterations()) * messages.size(), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_DispatchOnly)->Unit(benchmark::kMillisecond);

void BM_BareMemchrSplit(benchmark::State& state)
{
    const QByteArray& bytes = stream();
    int64_t messages = 0;
    for (auto _ : state)
        messages += bareSplit(bytes);
    state.counters["messages/s"] = benchmark::Counter(double(messages), benchmark::Counter::kIsRate);
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_BareMemchrSplit)->Unit(benchmark::kMillisecond);

void BM_BareSplitDecodeLookup(benchmark::State& state)
{
    const QByteArray& bytes = stream();
    for (auto _ : state)
        benchmark::DoNotOptimize(bareSplitDecodeLookup(bytes));
    state.SetBytesProcessed(int64_t(state.iterations()) * bytes.size());
}
BENCHMARK(BM_BareSplitDecodeLookup)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) { return runBenchmarks<QCoreApplication>(argc, argv); }
