// window_grab: starts the client's windows as the program does and saves pictures of
// the splash, the login window and the lobby (PNG), to check layout and lettering.
#include "core/dispatcher.h"
#include "core/service_hosts.h"
#include "core/ui/fonts.h"
#include "core/ui/lobby_window.h"
#include "core/ui/login_window.h"
#include "core/ui/splash_window.h"
#include "core/ui/web_engine_setup.h"
#include "lobby/ui/friend_window.h"
#include "lobby/ui/nick_window.h"
#include "lobby/ui/song_player.h"
#include "lobby/ui/special_menu_window.h"
#include "widgets/notice_box.h"

#include <QTabBar>

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <cstdio>

namespace
{

void settle(int ms)
{
    QElapsedTimer t;
    t.start();
    while (t.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
}

bool save(QWidget* w, const QDir& dir, const char* name)
{
    const QString file = dir.filePath(QLatin1String(name));
    const bool ok = w && w->grab().save(file, "PNG");
    std::printf("%s %s\n", ok ? "saved" : "FAILED", qPrintable(file));
    return ok;
}

} // namespace

int main(int argc, char** argv)
{
    prepareWebEngine();
    QApplication app(argc, argv);
    registerFonts();
    QApplication::setApplicationName(QStringLiteral("hallclient"));
    QApplication::setOrganizationName(QStringLiteral("hallclient"));
    QApplication::setQuitOnLastWindowClosed(false);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Folder for the pictures."),
                                 QStringLiteral("dir"), QStringLiteral("."));
    const QCommandLineOption webHost(QStringLiteral("web-host"), QStringLiteral("Web host."),
                                     QStringLiteral("host"));
    const QCommandLineOption loginAs(
        QStringLiteral("login"),
        QStringLiteral("Log in with this nick before the lobby's picture."),
        QStringLiteral("nick"));
    parser.addOption(loginAs);
    parser.addOption(out);
    parser.addOption(webHost);
    parser.process(app);
    Module1::overrideServiceHosts(parser.value(webHost), parser.value(webHost));
    const QDir dir(parser.value(out));

    Form1 lobby;
    settle(400);
    bool ok = save(splashWindow(), dir, "splash.png");

    // The sixth tick of the splash opens the login window.
    settle(2000);
    settle(1500); // the hall list and the login window's pages
    ok = save(loginWindow(), dir, "login.png") && ok;

    if (parser.isSet(loginAs)) {
        // Log in to the hall the login window chose, as a user would.
        Form7* login = loginWindow();
        login->Text1[0]->setText(parser.value(loginAs));
        login->Text1[1]->setText(QStringLiteral("demo"));
        login->Command1->click();
        QElapsedTimer t;
        t.start();
        while (!lobby.isVisible() && t.elapsed() < 10000)
            settle(100);
        settle(1500);
    } else {
        // The lobby as the hall's first messages leave it.
        for (const char* m : {":106 15780518", ":107 8388608"})
            Module1::mesajisle(QString::fromLatin1(m));
        lobby.show();
        settle(1500);
    }
    ok = save(&lobby, dir, "lobby.png") && ok;

    // The lobby's extras: the special menu on each tab, the nick change, the friend
    // finder, the password change, a song window and the notice box.
    Form8& menu = form8();
    menu.show();
    Module1::mesajisle(QStringLiteral(":490 5 3 1500"));
    for (int tab = 0; tab < 4; ++tab) {
        menu.TabStrip1->setCurrentIndex(tab);
        menu.TabStrip1_Click(tab);
        settle(800);
        ok = save(&menu, dir, qPrintable(QStringLiteral("special_menu_%1.png").arg(tab))) && ok;
    }
    menu.hide();
    ok = save(Form5::goster(), dir, "nick_change.png") && ok;
    ok = save(Form23::goster(false), dir, "friend_finder.png") && ok;
    ok = save(Form23::goster(true), dir, "password_change.png") && ok;
    ok = save(Form12::istekAc(QStringLiteral("Ayşe"), QStringLiteral("Barış%20Manço"),
                              QStringLiteral("Gülpembe")),
              dir, "song_window.png") &&
         ok;
    ok = save(uyarilarform::goster(QStringLiteral("Sohbet kaydınız masaüstüne kaydedildi.")), dir,
              "notice_box.png") &&
         ok;
    return ok ? 0 : 1;
}
