// hall_probe: the client, built from its own classes, against a hall of its own on
// 127.0.0.1 (a hall server and the demo web host on a thread of their own). Run it
// under a real X server (xvfb-run -a). Modes:
//
//   burst   a burst of hall chat lines with ":714" in the middle: the longest time
//           the client's event loop stood still, and how long the ":712" took
//   state   a hall's full state (users, tables, watcher counts) in one burst, the
//           same two figures
//   idle    logged in, the lobby open, nothing arriving: the main thread's wake-ups
//           and the CPU used, beside a bare Qt program that shows the same panes
//   memory  resident memory of the hall pane after 1,000 and after 30,000 lines, and
//           of a pane that keeps every line (private, table, managers') after 1,000
//           and 3,000
//
// Each prints one line of figures per run; --runs N repeats the whole measurement in
// fresh processes and prints the minimum and the median of the ratios.
#include "bare_lobby.h"
#include "probe_hall.h"
#include "process_meter.h"
#include "support/hall_traffic.h"
#include "support/spin_until.h"

#include "app/fonts.h"
#include "app/lobby_window.h"
#include "app/login_window.h"
#include "app/web_engine_setup.h"
#include "chat/chat_lines.h"
#include "chat/ui/hall_chat.h"
#include "core/connection_state.h"
#include "core/dispatcher.h"
#include "core/hall_link.h"
#include "core/program_end.h"
#include "core/service_hosts.h"
#include "widgets/html_pane.h"

#include <QAbstractEventDispatcher>
#include <QApplication>
#include <QCommandLineParser>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QLineEdit>
#include <QProcess>
#include <QStandardPaths>
#include <QTimer>
#include <algorithm>
#include <clocale>
#include <cstdio>
#include <vector>

namespace {

using namespace std::chrono;

// Runs the event loop for `ms` milliseconds.
void settle(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// The longest gap between two ticks of a 1 ms timer on the main thread: how long the
// event loop stood still at most.
class StallWatch : public QObject {
public:
    StallWatch()
    {
        timer_.setTimerType(Qt::PreciseTimer);
        timer_.setInterval(1);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] {
            const auto now = ProbeClock::now();
            longest_ = std::max(longest_, duration_cast<microseconds>(now - last_));
            last_ = now;
        });
    }
    void start()
    {
        longest_ = microseconds(0);
        last_ = ProbeClock::now();
        timer_.start();
    }
    microseconds stop()
    {
        timer_.stop();
        return longest_;
    }

private:
    QTimer timer_;
    ProbeClock::time_point last_;
    microseconds longest_{0};
};

// The application, timing how long each repaint of a window takes (the paint of its
// widgets and the flush to the screen), to tell the windows' drawing from our work.
class ProbeApp : public QApplication {
public:
    using QApplication::QApplication;
    bool notify(QObject* receiver, QEvent* event) override
    {
        if (event->type() != QEvent::UpdateRequest || !receiver->isWidgetType())
            return QApplication::notify(receiver, event);
        const auto start = ProbeClock::now();
        const bool done = QApplication::notify(receiver, event);
        longestRepaint = std::max(longestRepaint, duration_cast<microseconds>(ProbeClock::now() - start));
        return done;
    }
    microseconds longestRepaint{0};
};

ProbeApp* probeApp() { return static_cast<ProbeApp*>(QCoreApplication::instance()); }

// The program's lobby, hidden until the hall lets it in; the program's end does
// nothing here.
struct Client {
    ProbeHall& hall;
    std::unique_ptr<Form1> lobby;

    explicit Client(ProbeHall& h) : hall(h)
    {
        const QString web = QStringLiteral("127.0.0.1:%1").arg(hall.webPort());
        Module1::overrideServiceHosts(web, web);
        Module1::setProgramEnd([] {});
        lobby = std::make_unique<Form1>();
    }

    // Connects once the login window shows, as a user would, and lets the hall show
    // the lobby.
    bool logIn()
    {
        if (!spinUntil([] { return loginWindow()->isVisible(); }, 10000))
            return false;
        Module1::state().benimnick = QStringLiteral("probe");
        loginWindow()->Text1[0]->setText(QStringLiteral("probe"));
        lobby->cncserver(QStringLiteral("127.0.0.1"), hall.hallPort(), 1);
        if (!spinUntil([&] { return hall.clientConnected() && lobby->link().isConnected(); },
                         10000))
            return false;
        hall.sendBurst(halltraffic::framed({QStringLiteral("XROOMOK")}));
        return spinUntil([&] { return lobby->isVisible(); }, 10000);
    }

    // Sends the burst and waits for every ":712" it asks for and for the link to have
    // handed everything on.
    bool burst(const QStringList& messages, int questions)
    {
        return burst(halltraffic::framed(messages), questions);
    }
    bool burst(const QByteArray& bytes, int questions)
    {
        hall.sendBurst(bytes);
        return spinUntil(
            [&] { return hall.answers() >= questions && !lobby->link().busy(); }, 120000);
    }
};

QStringList withQuestion(QStringList messages)
{
    messages.insert(messages.size() / 2, QStringLiteral(":714"));
    messages.append(QStringLiteral(":714"));
    return messages;
}

double ms(microseconds t) { return double(t.count()) / 1000.0; }

int runBurst(bool state, int lines, int users, int tables)
{
    ProbeHall hall;
    if (!hall.start())
        return 1;
    Client client(hall);
    if (!client.logIn()) {
        std::fprintf(stderr, "hall_probe: the client did not log in\n");
        return 1;
    }
    QStringList messages;
    if (state) {
        messages = halltraffic::userMessages(users) + halltraffic::tableMessages(tables, users);
    } else {
        // A hall in its usual state first, then the chat.
        client.burst(withQuestion(halltraffic::userMessages(200) + halltraffic::tableMessages(500, 200)), 2);
        settle(1000);
        for (int i = 0; i < lines; ++i)
            messages << halltraffic::chatLine(i, (i * 7) % 200);
    }
    // The lobby's own start-up (its web panes come up once it shows) is over before
    // the burst, so the figures are the burst's.
    settle(3000);
    // Framed before the watch starts: the figures are the client's alone.
    const QByteArray bytes = halltraffic::framed(withQuestion(messages));
    StallWatch watch;
    probeApp()->longestRepaint = microseconds(0);
    watch.start();
    const bool done = client.burst(bytes, 2);
    settle(100); // the last paint
    const microseconds stall = watch.stop();
    const microseconds repaint = probeApp()->longestRepaint;
    if (!done) {
        std::fprintf(stderr, "hall_probe: the burst was not handled within two minutes\n");
        return 1;
    }
    std::printf("%s messages=%lld longest_stall_ms=%.1f longest_repaint_ms=%.1f answer_ms=%.1f "
                "all_ms=%.1f stall_ratio=%.3f answer_ratio=%.3f\n",
                state ? "state" : "burst", qlonglong(messages.size()), ms(stall), ms(repaint),
                ms(hall.answerTime(0)), ms(hall.answerTime(1)), ms(stall) / 50.0,
                ms(hall.answerTime(0)) / 100.0);
    return 0;
}

// Counts the wake-ups of the main thread's event loop and the firings of the
// windows' own timers (objects named "Timer…").
struct WakeCounter {
    int wakes = 0;
    int partTimers = 0;
    std::vector<QMetaObject::Connection> connections;

    void start()
    {
        wakes = partTimers = 0;
        connections.push_back(QObject::connect(QAbstractEventDispatcher::instance(),
                                               &QAbstractEventDispatcher::aboutToBlock,
                                               [this] { ++wakes; }));
        for (QWidget* top : QApplication::topLevelWidgets())
            for (QTimer* t : top->findChildren<QTimer*>())
                if (t->objectName().startsWith(QLatin1String("Timer")))
                    connections.push_back(
                        QObject::connect(t, &QTimer::timeout, [this] { ++partTimers; }));
    }
    void stop()
    {
        for (const auto& c : connections)
            QObject::disconnect(c);
        connections.clear();
    }
};

int runIdle(int seconds, bool bare, quint16 webPort)
{
    std::unique_ptr<ProbeHall> hall;
    std::unique_ptr<Client> client;
    std::unique_ptr<BareLobby> bareLobby;
    if (bare) {
        bareLobby = std::make_unique<BareLobby>(webPort);
        bareLobby->show();
    } else {
        hall = std::make_unique<ProbeHall>();
        if (!hall->start())
            return 1;
        client = std::make_unique<Client>(*hall);
        if (!client->logIn())
            return 1;
        client->burst(withQuestion(halltraffic::userMessages(200) + halltraffic::tableMessages(500, 200)), 2);
        QStringList chat;
        for (int i = 0; i < 40; ++i)
            chat << halltraffic::chatLine(i, (i * 7) % 200);
        client->burst(withQuestion(chat), 2);
        client->lobby->sohbet->Text1->setFocus();
    }
    settle(5000); // pages loaded, pictures arrived
    WakeCounter counter;
    const qint64 hallThread = hall ? hall->threadId() : 0;
    const ProcessSample before = ProcessSample::now(false, hallThread);
    counter.start();
    settle(seconds * 1000);
    counter.stop();
    const ProcessSample after = ProcessSample::now(false, hallThread);
    const double s = double(seconds);
    std::printf("%s seconds=%d wakeups_per_s=%.2f part_timer_firings_per_s=%.2f "
                "thread_switches_per_s=%.2f cpu_ms=%.1f main_thread_cpu_ms=%.1f helpers_cpu_ms=%.1f\n",
                bare ? "bare" : "client", seconds, counter.wakes / s, counter.partTimers / s,
                (after.mainSwitches - before.mainSwitches) / s,
                after.cpuMs - before.cpuMs, after.mainCpuMs - before.mainCpuMs,
                after.helpersCpuMs - before.helpersCpuMs);
    std::fflush(stdout);
    if (!bare) {
        // The bare program in a process of its own, on the same web host.
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("idle"), QStringLiteral("--bare"),
                     QStringLiteral("--seconds"), QString::number(seconds),
                     QStringLiteral("--web-port"), QString::number(hall->webPort())});
        // The client keeps running meanwhile, as a user's would; its own figures are
        // already taken.
        spinUntil([&] { return child.state() == QProcess::NotRunning; }, (seconds + 60) * 1000);
        const QString bareLine = QString::fromUtf8(child.readAllStandardOutput());
        std::fputs(qPrintable(bareLine), stdout);
        auto figure = [&](const char* name) {
            const qsizetype at = bareLine.indexOf(u' ' + QLatin1String(name) + u'=');
            return at < 0 ? 0.0
                          : bareLine.mid(at + qsizetype(qstrlen(name)) + 2).section(u' ', 0, 0).toDouble();
        };
        const double clientCpu = after.cpuMs - before.cpuMs;
        const double wakes = counter.wakes / s, timers = counter.partTimers / s;
        std::printf("idle cpu_ratio=%.3f wakeups_beyond_timers_per_s=%.2f "
                    "wakeups_beyond_timers_and_bare_per_s=%.2f\n",
                    clientCpu / std::max(1.0, figure("cpu_ms")), wakes - timers,
                    wakes - timers - figure("wakeups_per_s"));
    }
    return 0;
}

int runMemory(const QString& pane, int first, int total, int keptTotal)
{
    if (pane.isEmpty()) {
        // Each pane in a process of its own, so that one's memory does not hide
        // another's.
        // The panes that keep every line grow with it by design, and their rendering
        // slows as they grow: a few thousand lines show how much a line costs.
        for (const char* p : {"hall", "kept"}) {
            const int upTo = qstrcmp(p, "hall") == 0 ? total : std::min(total, keptTotal);
            QProcess child;
            child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
            child.start(QCoreApplication::applicationFilePath(),
                        {QStringLiteral("memory"), QStringLiteral("--pane"), QLatin1String(p),
                         QStringLiteral("--lines"), QString::number(first),
                         QStringLiteral("--total"), QString::number(upTo)});
            child.waitForFinished(-1);
            std::fputs(child.readAllStandardOutput().constData(), stdout);
            std::fflush(stdout);
        }
        return 0;
    }
    Module1::setProgramEnd([] {});
    // The demo web host serves the pictures the lines show, as the service's would.
    ProbeHall hall;
    if (!hall.start())
        return 1;
    std::unique_ptr<Form1> lobby;
    std::unique_ptr<QWidget> window;
    HtmlPane* target = nullptr;
    std::function<void(int)> line;
    const QString host = QStringLiteral("127.0.0.1:%1").arg(hall.webPort());
    Module1::overrideServiceHosts(host, host);
    if (pane == u"hall") {
        // The lobby's own pane, through the dispatcher as the server's lines come.
        lobby = std::make_unique<Form1>();
        lobby->show();
        target = lobby->sohbet->chatpanel;
        line = [](int i) { Module1::mesajisle(halltraffic::chatLine(i, i % 37)); };
    } else {
        // "kept": the private, table and managers' windows append every line and keep
        // it, as the system has them: the same pane, the same kind of line, no cut.
        window = std::make_unique<QWidget>();
        window->resize(480, 360);
        target = new HtmlPane(window.get());
        target->resize(480, 360);
        window->show();
        line = [target, host](int i) {
            target->appendHtml(chat::salonSatiri(halltraffic::chatBody(i, i % 37), host,
                                                 [](const QString&) { return QStringLiteral("5"); }));
            target->scrollToBottom();
        };
    }
    settle(300);
    auto feed = [&](int from, int to) {
        for (int i = from; i < to; ++i) {
            line(i);
            if (i % 50 == 49)
                QCoreApplication::processEvents();
        }
        settle(200);
    };
    feed(0, first);
    const ProcessSample a = ProcessSample::now(true);
    feed(first, total);
    const ProcessSample b = ProcessSample::now(true);
    std::printf("memory pane=%s lines_a=%d rss_a_kb=%lld lines_b=%d rss_b_kb=%lld ratio=%.3f "
                "kb_per_line=%.2f body_chars=%lld formats=%d\n",
                qPrintable(pane), first, a.rssKb, total, b.rssKb, double(b.rssKb) / double(a.rssKb),
                double(b.rssKb - a.rssKb) / double(std::max(1, total - first)),
                qlonglong(target->bodyHtml().size()), target->formatCount());
    return 0;
}

// Runs this program's own measurement `runs` times in fresh processes and prints the
// minimum and the median of one figure.
int repeat(const QStringList& args, int runs, const QStringList& figures)
{
    std::vector<std::vector<double>> values(size_t(figures.size()));
    for (int r = 0; r < runs; ++r) {
        QProcess child;
        child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        child.start(QCoreApplication::applicationFilePath(), args);
        child.waitForFinished(-1);
        const QString out = QString::fromUtf8(child.readAllStandardOutput());
        std::fputs(qPrintable(out), stdout);
        for (qsizetype f = 0; f < figures.size(); ++f) {
            const qsizetype at = out.indexOf(u' ' + figures[f] + u'=');
            if (at >= 0)
                values[size_t(f)].push_back(
                    out.mid(at + figures[f].size() + 2).section(u' ', 0, 0).trimmed().toDouble());
        }
    }
    for (qsizetype f = 0; f < figures.size(); ++f) {
        auto v = values[size_t(f)];
        if (v.empty())
            continue;
        std::sort(v.begin(), v.end());
        std::printf("%s over %zu runs: min=%.3f median=%.3f\n", qPrintable(figures[f]), v.size(),
                    v.front(), v[v.size() / 2]);
    }
    return 0;
}

} // namespace

int main(int argc, char** argv)
{
    prepareWebEngine();
    ProbeApp app(argc, argv);
    std::setlocale(LC_NUMERIC, "C"); // figures with a decimal point, whatever the locale
    registerFonts();
    // Settings of a test's own, never the user's.
    QStandardPaths::setTestModeEnabled(true);
    QApplication::setApplicationName(QStringLiteral("hallprobe"));
    QApplication::setOrganizationName(QStringLiteral("hallprobe"));
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Measures the client against a hall of its own on 127.0.0.1."));
    parser.addHelpOption();
    parser.addPositionalArgument(QStringLiteral("mode"),
                                 QStringLiteral("burst, state, idle or memory"));
    const QCommandLineOption lines(QStringLiteral("lines"), QStringLiteral("Chat lines."),
                                   QStringLiteral("n"), QStringLiteral("1000"));
    const QCommandLineOption total(QStringLiteral("total"),
                                   QStringLiteral("Lines for the second memory reading."),
                                   QStringLiteral("n"), QStringLiteral("30000"));
    const QCommandLineOption keptTotal(
        QStringLiteral("kept-total"),
        QStringLiteral("Lines for the second reading of the panes that keep every line."),
        QStringLiteral("n"), QStringLiteral("3000"));
    const QCommandLineOption users(QStringLiteral("users"), QStringLiteral("Users."),
                                   QStringLiteral("n"), QStringLiteral("2000"));
    const QCommandLineOption tables(QStringLiteral("tables"), QStringLiteral("Tables."),
                                    QStringLiteral("n"), QStringLiteral("5000"));
    const QCommandLineOption seconds(QStringLiteral("seconds"), QStringLiteral("Idle seconds."),
                                     QStringLiteral("n"), QStringLiteral("60"));
    const QCommandLineOption runs(QStringLiteral("runs"),
                                  QStringLiteral("Repeat in fresh processes; print min and median."),
                                  QStringLiteral("n"), QStringLiteral("1"));
    const QCommandLineOption pane(QStringLiteral("pane"),
                                  QStringLiteral("hall, or kept (a pane that keeps every line)."),
                                  QStringLiteral("name"));
    const QCommandLineOption bare(QStringLiteral("bare"), QStringLiteral("The bare program."));
    const QCommandLineOption webPort(QStringLiteral("web-port"), QStringLiteral("Web host port."),
                                     QStringLiteral("port"), QStringLiteral("0"));
    for (const auto& o : {lines, total, keptTotal, users, tables, seconds, runs, pane, bare, webPort})
        parser.addOption(o);
    parser.process(app);
    const QString mode = parser.positionalArguments().value(0);

    if (const int n = parser.value(runs).toInt(); n > 1) {
        QStringList args = QCoreApplication::arguments().mid(1);
        const qsizetype at = args.indexOf(QStringLiteral("--runs"));
        if (at >= 0)
            args.remove(at, 2);
        const QStringList figures =
            mode == u"idle"     ? QStringList{QStringLiteral("cpu_ratio"),
                                              QStringLiteral("wakeups_beyond_timers_per_s")}
            : mode == u"memory" ? QStringList{QStringLiteral("ratio")}
                                : QStringList{QStringLiteral("longest_stall_ms"),
                                              QStringLiteral("answer_ms")};
        return repeat(args, n, figures);
    }
    if (mode == u"burst" || mode == u"state")
        return runBurst(mode == u"state", parser.value(lines).toInt(), parser.value(users).toInt(),
                        parser.value(tables).toInt());
    if (mode == u"idle")
        return runIdle(parser.value(seconds).toInt(), parser.isSet(bare),
                       quint16(parser.value(webPort).toUInt()));
    if (mode == u"memory")
        return runMemory(parser.value(pane), parser.value(lines).toInt(),
                         parser.value(total).toInt(), parser.value(keptTotal).toInt());
    parser.showHelp(2);
}
