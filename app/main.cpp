// hallclient: the game hall client.
#include "app/fonts.h"
#include "app/lobby_window.h"
#include "app/web_engine_setup.h"
#include "core/service_hosts.h"
#include "widgets/drawn_icons.h"

#include <QApplication>
#include <QCommandLineParser>

int main(int argc, char** argv)
{
    prepareWebEngine();
    QApplication app(argc, argv);
    registerFonts();
    QApplication::setApplicationName(QStringLiteral("hallclient"));
    QApplication::setOrganizationName(QStringLiteral("hallclient"));
    QApplication::setWindowIcon(drawn::programIcon());
    // The program ends only on the server's ":364" (or its local stand-in) and by the
    // splash and login windows' own roads, never because its windows are hidden.
    QApplication::setQuitOnLastWindowClosed(false);

    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Oyun salonu istemcisi"));
    parser.addHelpOption();
    const QCommandLineOption webHost(
        QStringLiteral("web-host"),
        QStringLiteral("The service's web host (host[:port], or https://host[:port])."),
        QStringLiteral("host"));
    const QCommandLineOption transactionHost(
        QStringLiteral("transaction-host"),
        QStringLiteral("The service's transaction host (host[:port], or https://host[:port])."),
        QStringLiteral("host"));
    parser.addOption(webHost);
    parser.addOption(transactionHost);
    parser.process(app);
    Module1::overrideServiceHosts(parser.value(webHost), parser.value(transactionHost));

    Form1 lobby; // starts hidden; the splash and the login window come first
    return app.exec();
}
