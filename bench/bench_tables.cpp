// A recorded table stream (seats, members, chat, notices, scores, points, cards)
// through the dispatcher and the table routers into an open table window, beside the
// same lines' HTML appended to a bare text browser, in the same run; and the memory
// that four open table windows take, beside four bare windows with the same panes
// and lists.
#include "app/table_windows.h"
#include "bench_main.h"
#include "chat/chat_hooks.h"
#include "chat/chat_lines.h"
#include "chat/chat_notices.h"
#include "core/connection_state.h"
#include "core/dispatcher.h"
#include "lobby/table_records.h"
#include "support/recording_actions.h"
#include "tables/table_state.h"

#include <QFile>
#include <QLineEdit>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <benchmark/benchmark.h>
#include <memory>
#include <unistd.h>

namespace
{

// The dispatcher's table entry points carried out by the table management, as the
// program's own actions do; the rest is written down and ignored.
class TableActions : public RecordingActions
{
public:
    void masamesaji(const QString& b) override { Module1::masamesaji(b); }
    void masanotu(const QString& b) override { Module1::masanotu(b); }
    void masauyari(const QString& b) override { Module1::masauyari(b); }
    void gamer(const QString& d) override { Module1::gamer(d); }
    void oamer(const QString& d) override { Module1::oamer(d); }
    void masaoyunislemleri(const QString& b, int c) override { Module1::masaoyunislemleri(b, c); }
    void puantablosu(const QString& b) override { Module1::puantablosu(b); }
    void oyuncupuani(const QString& b, int k) override { Module1::oyuncupuani(b, k); }
    void kartmasamesaji(const QString& b, int c) override { Module1::kartmasamesaji(b, c); }
    void masaayardegisti(const QString& t, int s) override { Module1::masaayardegisti(t, s); }
};

const QChar ff(0xFF);

// One round of a busy card table's messages.
QStringList akis(int i)
{
    const QString nick = QStringLiteral("izleyen%1").arg(i % 7);
    return {
        QStringLiteral(":581 12 ") + nick,
        QStringLiteral("TABLEMSG 12 Ayşe Tahoma") + ff + "10" + ff + "255" + ff +
            QStringLiteral("%1. el bitti, güzel oynadın /003 :)1").arg(i),
        QStringLiteral(":434 12 3 4 %1").arg(i % 52 + 1),
        QStringLiteral("ZALERT 12 1Sıra sizde, %1 saniyeniz var").arg(i % 20),
        QStringLiteral("GAPUAN 12 %1.El 10 -20 30 40").arg(i % 11 + 1),
        QStringLiteral("ZAPUAN 12 Ayşe %1").arg(1500 + i % 400),
        QStringLiteral(":582 12 ") + nick,
    };
}

long rssKb()
{
    QFile f(QStringLiteral("/proc/self/statm"));
    if (!f.open(QIODevice::ReadOnly)) return 0;
    const QList<QByteArray> parts = f.readAll().split(' ');
    return parts.size() > 1 ? parts[1].toLong() * (sysconf(_SC_PAGESIZE) / 1024) : 0;
}

void hazirla()
{
    Module1::state() = {};
    Module1::state().benimnick = QStringLiteral("Ben");
    Module1::state().websunucusu = QStringLiteral("web.bench");
    Module1::tableState() = {};
    lobby::tableRecords().masaayar(12, QStringLiteral("Keyifli,11,1,1,1,0,1,3,0,0,0,"));
    lobby::tableRecords().masaayar(13, QStringLiteral("Batak,11,1,1,0,0,1,3,0,0,0,"));
    lobby::tableRecords().masaayar(14, QStringLiteral("Okey,11,1,1,0,0,1,9,1,0,0,"));
    lobby::tableRecords().masaayar(15, QStringLiteral("101,11,1,1,0,0,1,8,1,0,0,"));
    for (int t : {12, 13, 14, 15})
        Module1::tableState().koltukdizisi[size_t(t)] = QStringLiteral("@Ayşe Mehmet İlknur Ben");
    chathooks::hooks().masaPaneliEkle = [](int16_t masa, const QString& html) {
        Module1::masaPenceresi(masa).sohbetEkle(html);
    };
}

void BM_TableStreamIntoAnOpenWindow(benchmark::State& state)
{
    hazirla();
    TableActions actions;
    Module1::Dispatcher d(actions, Module1::state());
    d.mesajisle(QStringLiteral("GAMER12 4"));
    int i = 0;
    for (auto _ : state) {
        for (const QString& m : akis(i++))
            d.mesajisle(m);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 7);
    Module1::masaPencereleriniBosalt();
}
BENCHMARK(BM_TableStreamIntoAnOpenWindow)->Unit(benchmark::kMicrosecond);

// The same round's three pane lines appended to a bare text browser.
void BM_BarePaneSameLines(benchmark::State& state)
{
    hazirla();
    QTextBrowser pane;
    pane.resize(489, 121);
    pane.show();
    int i = 0;
    for (auto _ : state) {
        const QStringList m = akis(i++);
        const chat::MasaSohbetSatiri s =
            chat::masaSohbetSatiri(m[1].mid(9), QStringLiteral("web.bench"),
                                   [](const QString&) { return QStringLiteral("3"); });
        pane.append(s.nickHtml + s.metinHtml);
        pane.append(chat::masaNotu(m[3].mid(7), QStringLiteral("web.bench")).html);
        QCoreApplication::processEvents();
    }
    state.SetItemsProcessed(state.iterations() * 7);
}
BENCHMARK(BM_BarePaneSameLines)->Unit(benchmark::kMicrosecond);

// Memory: four open table windows (two card, two tile), against four bare windows
// holding a text browser, an input and two lists each. Reported as counters.
void BM_FourBareWindowsMemory(benchmark::State& state)
{
    for (auto _ : state) {
        const long before = rssKb();
        std::vector<std::unique_ptr<QWidget>> windows;
        for (int k = 0; k < 4; ++k) {
            auto w = std::make_unique<QWidget>();
            w->resize(867, 666);
            auto* l = new QVBoxLayout(w.get());
            l->addWidget(new QTextBrowser);
            l->addWidget(new QLineEdit);
            l->addWidget(new QTreeWidget);
            l->addWidget(new QTreeWidget);
            w->show();
            windows.push_back(std::move(w));
        }
        QCoreApplication::processEvents();
        state.counters["rss_kb"] = double(rssKb() - before);
    }
}
BENCHMARK(BM_FourBareWindowsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FourTableWindowsMemory(benchmark::State& state)
{
    hazirla();
    TableActions actions;
    Module1::Dispatcher d(actions, Module1::state());
    for (auto _ : state) {
        const long before = rssKb();
        for (const char* m : {"GAMER12 4", "GAMER13 4", "OAMER14 4", "OAMER15 4"})
            d.mesajisle(QLatin1String(m));
        QCoreApplication::processEvents();
        state.counters["rss_kb"] = double(rssKb() - before);
        Module1::masaPencereleriniBosalt();
    }
}
BENCHMARK(BM_FourTableWindowsMemory)->Iterations(1)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
