// window_grab: starts the client's windows as the program does and saves pictures of
// the splash, the login window and the lobby (PNG), to check layout and lettering;
// with --backgammon, a picture of the backgammon panel in the middle of a turn.
#include "backgammon/backgammon_panel.h"
#include "backgammon/ui/backgammon_frame.h"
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

// A table window's part as the backgammon panel sees it, for a picture of the panel
// alone: seat 2, the turn, a running game, nothing sent.
class StillTable final : public backgammon::PanelHost
{
public:
    bool sirabende() const override { return sira_; }
    void setSirabende(bool on) override { sira_ = on; }
    bool oyunbasladi() const override { return oyun_; }
    void setOyunbasladi(bool on) override { oyun_ = on; }
    bool izleyicibayragi() const override { return false; }
    int benimkoltuk() const override { return 2; }
    int masaNumarasi() const override { return 1; }
    bool sesKapali() const override { return true; }
    void gonder(const QString&) override {}
    void sescal(int) override {}
    void mesajisle(const QString&) override {}
    bool evetHayir(const QString&) override { return false; }
    void bannerGizle() override {}
    void rakipSirasi(bool) override {}
    void rakipPuani(const QString&) override {}

private:
    bool sira_ = false, oyun_ = false;
};

// The backgammon panel with a board in play: dice rolled, one move made, a checker
// picked up with its targets marked.
bool saveBackgammon(const QDir& dir)
{
    StillTable table;
    backgammon::BackgammonPanel panel(table);
    panel.taslaridiz(
        QStringLiteral("1 2 1-12 4 1-18 8 1-28 1 1-6 5 2-8 3 2-13 2 2-24 4 2-27 1 2-1-2"));
    panel.tavlapuan(QStringLiteral("3 1"));
    panel.zarbelirle(QStringLiteral("5 3 0 0 0 0 2 1"));
    panel.ARButton2_Click(1);
    for (int i = 0; i < 11; ++i)
        panel.Timer16_Timer();
    panel.Timer14_Timer();
    panel.MouseMove(2, 1, 0, 5, 5);
    backgammon::BackgammonFrame frame(panel);
    frame.setStyleSheet(QStringLiteral("QFrame#Frame8{background-color:#5b72ae;}"));
    frame.show();
    settle(300);
    return save(&frame, dir, "backgammon.png");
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
    const QCommandLineOption backgammonOnly(
        QStringLiteral("backgammon"),
        QStringLiteral("Save only a picture of the backgammon panel in play."));
    parser.addOption(backgammonOnly);
    parser.addOption(loginAs);
    parser.addOption(out);
    parser.addOption(webHost);
    parser.process(app);
    Module1::overrideServiceHosts(parser.value(webHost), parser.value(webHost));
    const QDir dir(parser.value(out));
    if (parser.isSet(backgammonOnly)) return saveBackgammon(dir) ? 0 : 1;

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
