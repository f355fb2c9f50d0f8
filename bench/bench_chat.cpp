// A hall chat line into a full hall pane (15,000 characters, cut after every line),
// beside a bare QTextBrowser append of the same HTML in the same run; both shown, so
// that both lay out and paint.
#include "bench_main.h"
#include "chat/chat_lines.h"
#include "widgets/html_pane.h"

#include <QApplication>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <benchmark/benchmark.h>

namespace
{

const QString host = QStringLiteral("web.bench");

// Styled lines with emoticons and the bold flag, as the server relays them.
QString body(int i)
{
    const QChar ff(u'\u00FF');
    return QStringLiteral("oyuncu%1 Tahoma").arg(i % 37) + ff + u'9' + ff +
           QString::number(i % 2 ? 255 : 8388608) + ff +
           QStringLiteral("merhaba arkadaşlar :) bugün %1. el /003 /048 /170 oynuyoruz %2")
               .arg(i)
               .arg(i % 2);
}

QString html(int i)
{
    return chat::salonSatiri(body(i), host, [](const QString&) { return QStringLiteral("5"); });
}

// The baseline: a shown QTextBrowser holding as many of the same lines as the full
// pane, appending one and dropping its first; seconds per line.
double bareAppendPerLine()
{
    QTextBrowser browser;
    browser.resize(732, 189);
    browser.show();
    std::vector<QString> lines;
    for (int k = 0; k < 64; ++k)
        lines.push_back(html(k));
    int held = 0;
    for (qsizetype size = 0; size < chat::panelSiniri; size += lines[size_t(held % 64)].size())
        browser.append(lines[size_t(held++ % 64)]);
    QCoreApplication::processEvents();
    int i = 0;
    return baselinePerRun(500, [&] {
        browser.append(lines[size_t(i++ % 64)]);
        QTextCursor c(browser.document()->firstBlock());
        c.select(QTextCursor::BlockUnderCursor);
        c.movePosition(QTextCursor::NextBlock, QTextCursor::KeepAnchor);
        c.removeSelectedText();
        QCoreApplication::processEvents();
    });
}

void BM_HallPaneLine(benchmark::State& state)
{
    HtmlPane pane;
    pane.resize(732, 189);
    pane.show();
    int i = 0;
    while (pane.bodyHtml().size() < chat::panelSiniri) {
        pane.appendHtml(html(i++));
        pane.cut();
    }
    QCoreApplication::processEvents();
    Stopwatch measured;
    for (auto _ : state) {
        // Render, append, scroll and cut: what a "SECNMSG" costs the hall pane.
        measured.time([&] {
            pane.appendHtml(html(i++), chat::panelSiniri);
            pane.scrollToBottom();
            QCoreApplication::processEvents();
        });
    }
    benchmark::DoNotOptimize(pane.bodyHtml().size());
    ratioCounter(state, "x_bare_append", measured.perRun(), bareAppendPerLine());
}
BENCHMARK(BM_HallPaneLine)->Unit(benchmark::kMicrosecond);

void BM_BareTextBrowserAppend(benchmark::State& state)
{
    for (auto _ : state)
        state.counters["us_per_line"] = bareAppendPerLine() * 1e6;
}
BENCHMARK(BM_BareTextBrowserAppend)->Iterations(1)->Unit(benchmark::kMillisecond);

// The line's HTML alone: parsing, escaping, emoticons, breaking.
void BM_HallLineHtml(benchmark::State& state)
{
    int i = 0;
    for (auto _ : state)
        benchmark::DoNotOptimize(html(i++));
}
BENCHMARK(BM_HallLineHtml)->Unit(benchmark::kMicrosecond);

} // namespace

int main(int argc, char** argv)
{
    return runBenchmarks<QApplication>(argc, argv);
}
