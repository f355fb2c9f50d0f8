// demo_hall: a local web host and hall server for trying the client out.
#include "demo_hall.h"

#include <QCommandLineParser>
#include <QGuiApplication>
#include <cstdio>

// Reads both ports (18080 and 17000 by default) and exits with 2 if either is bad, or with 1 if
// the hall cannot listen. Otherwise it prints the two addresses and runs the event loop until the
// process is killed.
int main(int argc, char** argv)
{
    // The pictures are drawn off screen; no display is needed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Local demo hall: web host and hall server on 127.0.0.1."));
    parser.addHelpOption();
    const QCommandLineOption webPort(QStringLiteral("web-port"), QStringLiteral("Web host port."),
                                     QStringLiteral("port"), QStringLiteral("18080"));
    const QCommandLineOption hallPort(QStringLiteral("hall-port"),
                                      QStringLiteral("Hall server port."), QStringLiteral("port"),
                                      QStringLiteral("17000"));
    parser.addOption(webPort);
    parser.addOption(hallPort);
    parser.process(app);

    bool webOk = false, hallOk = false;
    const uint web = parser.value(webPort).toUInt(&webOk);
    const uint hall = parser.value(hallPort).toUInt(&hallOk);
    // toUInt accepts values past 16 bits, so the upper bound is checked before the narrowing to
    // quint16: 70000 would otherwise wrap to port 4464.
    if (!webOk || !hallOk || web == 0 || hall == 0 || web > 65535 || hall > 65535) {
        std::fprintf(stderr, "demo_hall: ports must be numbers from 1 to 65535\n");
        return 2;
    }
    DemoHall demo{quint16(web), quint16(hall)};
    if (!demo.listening()) {
        std::fprintf(stderr, "demo_hall: cannot listen on 127.0.0.1:%u and :%u (in use?)\n", web,
                     hall);
        return 1;
    }
    std::printf("demo_hall: web host 127.0.0.1:%u, hall server 127.0.0.1:%u\n", web, hall);
    // The flush makes the address line visible at once to a program reading stdout through a pipe,
    // while app.exec() runs.
    std::fflush(stdout);
    return app.exec();
}
