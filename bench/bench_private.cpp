// A private window receiving a long talk (1,000 lines through the incoming renderer),
// beside a bare HtmlPane append of the same lines' HTML in the same run.
#include "app/lobby_window.h"
#include "bench_main.h"
#include "chat/private_messages.h"
#include "chat/ui/private_registry.h"
#include "chat/ui/private_window.h"
#include "core/connection_state.h"
#include "core/dispatcher.h"
#include "widgets/html_pane.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <vector>

namespace
{

// Lines per talk, and the item count each iteration reports, so items per second means lines per
// second.
constexpr int satirSayisi = 1000;

// The peer's lines as the server relays them: emoticons, bold flags, a long word.
std::vector<QString> govdeler()
{
    // Each body joins its fields with U+00FF: sender and font, a size, a number that switches
    // between two values with the parity of i, then the text, which ends in 0 or 1 by the same
    // parity.
    const QChar ff(u'\u00FF');
    std::vector<QString> out;
    for (int i = 0; i < satirSayisi; ++i)
        out.push_back(
            QStringLiteral("ali Tahoma") + ff + u'9' + ff + QString::number(i % 2 ? 255 : 8388608) +
            ff +
            QStringLiteral("selam %1. satır /003 /048 /170 nasılsın çoookuzuuunbiiirkeliiimeee %2")
                .arg(i)
                .arg(i % 2));
    return out;
}

void BM_PrivateWindowTalk(benchmark::State& state)
{
    Form1 lobi;
    Module1::mesajisle(QStringLiteral("JOIN 860ali 0 1600 10 1 3 0 100 0 0 0 0 0 0"));
    OzelPencereler* r = ozelpencereler();
    const std::vector<QString> bodies = govdeler();
    for (auto _ : state) {
        // If no window for the peer is loaded yet, as can happen on the first iteration, this is
        // skipped. Later iterations call paneliYukle on the window the previous 1,000 lines left,
        // before the next talk arrives.
        if (Form10* w = r->yukluPencere(QStringLiteral("ali"))) w->paneliYukle();
        for (const QString& body : bodies)
            r->ozelmesaj(body, 1);
        // Events queued by the messages run inside the timed loop, so their cost is counted.
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(r->yukluPencere(QStringLiteral("ali"))->chatweb->bodyHtml().size());
    state.SetItemsProcessed(state.iterations() * satirSayisi);
}
BENCHMARK(BM_PrivateWindowTalk)->Unit(benchmark::kMillisecond);

void BM_BareHtmlPaneTalk(benchmark::State& state)
{
    std::vector<QString> lines;
    // The bare side renders the lines once, before timing, through the same split and
    // incoming-line functions, so its loop times only the pane.
    for (const QString& body : govdeler())
        lines.push_back(
            ozel::gelenSatiri(*ozel::gelenAyir(body, 1), 11, QStringLiteral("web.bench")));
    HtmlPane pane;
    pane.resize(296, 272);
    for (auto _ : state) {
        // Emptied each iteration so every pass appends 1,000 lines to an empty body.
        pane.clearBody();
        for (const QString& line : lines) {
            pane.appendHtml(line);
            pane.scrollToBottom();
        }
        QCoreApplication::processEvents();
    }
    benchmark::DoNotOptimize(pane.bodyHtml().size());
    state.SetItemsProcessed(state.iterations() * satirSayisi);
}
BENCHMARK(BM_BareHtmlPaneTalk)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
