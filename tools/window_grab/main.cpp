// window_grab: starts the client's windows as the program does and saves pictures of
// the splash, the login window, the lobby and its extras, a card table, a backgammon
// table in the middle of a turn, a dealt Okey table, a 101 table with every player's
// laid melds, a dominoes table with a long line and the partner's-hand viewer (PNG),
// to check layout and lettering. Each table is grabbed while the user sits at it.
#include "app/fonts.h"
#include "app/lobby_window.h"
#include "app/login_window.h"
#include "app/splash_window.h"
#include "app/table_windows.h"
#include "app/web_engine_setup.h"
#include "backgammon/backgammon_panel.h"
#include "core/dispatcher.h"
#include "core/service_hosts.h"
#include "lobby/ui/friend_window.h"
#include "lobby/ui/nick_window.h"
#include "lobby/ui/personal_menu_window.h"
#include "lobby/ui/song_player.h"
#include "tiles/ui/partner_hand_window.h"
#include "widgets/game_pictures.h"
#include "widgets/notice_box.h"
#include "widgets/picture_canvas.h"

#include <QApplication>
#include <QCommandLineParser>
#include <QDir>
#include <QElapsedTimer>
#include <QLabel>
#include <QLineEdit>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <cstdio>
#include <type_traits>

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

// The hall's messages, one after another, as the link hands them on.
void hall(const QStringList& messages)
{
    for (const QString& m : messages)
        Module1::mesajisle(m);
}

// The built window of a table of the window's kind, or null.
template <class Window> Window* tableWindow(int table)
{
    return static_cast<Window*>(Module1::yukluPencere(table, std::is_same_v<Window, Form20>));
}

// A tile window as it stands a moment after the deal: its silent start over and its
// move clock ticked once (the card tables' clocks are ticked by hand the same way).
void tileWindowRunning(Form20& w)
{
    w.Timer10_Timer();
    w.Timer7_Timer();
}

// One table of the tour: the hall's messages seat the user and deal, `play` does what
// he does there, the picture is taken, and the hall closes the table. The picture is
// refused (and the tool fails) unless the window is the one of the table where he
// sits as a player: the router drops the deal of a table he has left, and a picture
// taken there would show a table without it.
template <class Window, class Play>
bool atTable(int table, const QStringList& messages, Play play, const QDir& dir, const char* name)
{
    hall(messages);
    Window* w = tableWindow<Window>(table);
    if (w) play(*w);
    settle(500);
    bool ok = false;
    if (w && Module1::oturulanPencere(table) == w)
        ok = save(w, dir, name);
    else
        std::printf("FAILED %s: the user does not sit at table %d\n",
                    qPrintable(dir.filePath(QLatin1String(name))), table);
    hall({QStringLiteral("ROOMCL ") + QString::number(table)});
    settle(100);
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
    if (!dir.mkpath(QStringLiteral("."))) {
        std::printf("FAILED to make %s\n", qPrintable(dir.path()));
        return 1;
    }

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
        ok = save(&menu, dir, qPrintable(QStringLiteral("personal_menu_%1.png").arg(tab))) && ok;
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

    // The tables, one after another as a user goes round them: the hall seats him,
    // deals and plays, he does what a player does, the picture is taken, and the hall
    // closes the table before he sits at the next. The card router drops the messages
    // of a table he has left, so each table is dealt and grabbed while he sits at it.
    const QString nick =
        Module1::state().benimnick.isEmpty() ? QStringLiteral("Deniz") : Module1::state().benimnick;
    Module1::state().benimnick = nick;
    hall({
        QStringLiteral(":112 11432539"),
        QStringLiteral("OPEN 31 Keyifli Masa,11,1,1,1,0,3,3,0,0,0 31 @Ayşe Mehmet İlknur -"),
        QStringLiteral("OPEN 32 Okey Keyfi,11,1,1,0,0,2,9,1,0,0 32 @Gökhan Çağla Şükrü -"),
        QStringLiteral("OPEN 33 Tavla Keyfi,5,1,1,0,0,1,12,0,0,0 33 - - - @Şükrü"),
        QStringLiteral("OPEN 34 Yüzbir Salonu,11,1,1,0,0,3,8,1,0,0 34 @Mehmet Ayşe - -"),
        QStringLiteral("OPEN 35 Kralın Masası,11,1,1,0,0,2,6,0,0,0 35 - - - -"),
        QStringLiteral("OPEN 36 Pelvat Keyfi,11,1,1,0,0,1,1,0,0,0 36 - - - -"),
        QStringLiteral("OPEN 37 Domino Keyfi,11,1,1,0,0,2,13,0,0,0 37 - - - -"),
    });
    const QChar ff(0xFF);

    // Batak in play: a new game with a welcome and scores, the deal resynchronised in
    // trick play, a trick taken, the next one half played, and the user's turn with its
    // clock running.
    ok = atTable<Form24>(
             31,
             {
                 QStringLiteral("ADDGAME 31 @Ayşe Mehmet İlknur ") + nick,
                 QStringLiteral("GAMER31 4"),
                 QStringLiteral(":450 31 -"),
                 QStringLiteral("TABLEMSG 31 Ayşe Tahoma") + ff + "10" + ff + "128" + ff +
                     QStringLiteral("Hoş geldin, şansın bol olsun! /001 /010/010/010/0101"),
                 QStringLiteral("GAPUAN 31 1.El 120 -40 80 30"),
                 QStringLiteral("STONES 31 1 5 9 13 15 20 24 27 31 36 40 44 52 0 0 0 0 0 0 0 0 0 "
                                "0 0 0 7 1 0 2 0 -1 -1 -1 -1 1 2 5 Ayşe -1"),
                 QStringLiteral("DEVAM 31 -"),
                 QStringLiteral(":434 31 1 2 17"),
                 QStringLiteral(":434 31 2 3 19"),
                 QStringLiteral(":434 31 3 4 25"),
                 QStringLiteral(":433 31 4 20 3 3"),
                 QStringLiteral(":443 31 6"),
             },
             [](Form24& w) {
                 w.Command6_Click(); // the score frame stays in the list's place
                 w.Timer8_Timer();
                 Module1::mesajisle(QStringLiteral(":434 31 3 4 26"));
                 w.Timer11_Timer();
                 w.Timer7_Timer();
             },
             dir, "form24.png") &&
         ok;

    // King's contracts offered to the user, and a Pelvat points bid waiting for his.
    const auto kontratlar = [](Form24& w) {
        w.Command6_Click();
        w.Timer11_Timer();
        w.Timer12_Timer();
    };
    ok = atTable<Form24>(
             35,
             {
                 QStringLiteral("ADDGAME 35 ") + nick + QStringLiteral(" Ayşe @Mehmet İlknur"),
                 QStringLiteral("GAMER35 1"),
                 QStringLiteral("STONES 35 2 7 11 15 19 23 28 32 36 39 44 48 52 0 0 0 0 "
                                "0 0 0 0 0 0 0 0 0 0 0 0 0 -1 -1 -1 -1 1 0 1 - -1"),
                 QStringLiteral(":430 35 4 -1 1 2 1 0 0 0 1 0 0 0 0 1 0"),
             },
             kontratlar, dir, "form24_king.png") &&
         ok;
    ok = atTable<Form24>(
             36,
             {
                 QStringLiteral("ADDGAME 36 ") + nick + QStringLiteral(" Gökhan @Çağla Şükrü"),
                 QStringLiteral("GAMER36 1"),
                 QStringLiteral("STONES 36 1 3 4 5 5 7 8 9 10 11 12 13 14 16 17 18 19 20 "
                                "20 2 0 0 0 0 0 0 0 0 0 0 -1 -1 -1 -1 1 0 1 - -1"),
                 QStringLiteral(":430 36 2 360 3 350"),
                 QStringLiteral(":430 36 3 0 4 350"),
                 QStringLiteral(":430 36 4 400 1 350"),
             },
             kontratlar, dir, "form24_pelvat.png") &&
         ok;

    // Backgammon: the dice rolled and a checker picked up, its targets marked.
    ok = atTable<Form24>(
             33,
             {
                 QStringLiteral("ADDGAME 33 - ") + nick + QStringLiteral(" - @Şükrü"),
                 QStringLiteral("GAMER33 2"),
                 QStringLiteral(":880 33 1 2 1-12 4 1-18 8 1-28 1 1-6 5 2-8 3 2-13 2 2-24 4 2-27 1 "
                                "2-1-2"),
                 QStringLiteral(":885 33 3 1"),
                 QStringLiteral(":883 33 5 3 0 0 0 0 2 1"),
             },
             [](Form24& w) {
                 backgammon::BackgammonPanel& panel = w.tavlaPaneli();
                 panel.ARButton2_Click(1);
                 for (int i = 0; i < 11; ++i)
                     panel.Timer16_Timer();
                 panel.Timer14_Timer();
                 panel.MouseMove(2, 1, 0, 5, 5);
             },
             dir, "form24_tavla.png") &&
         ok;

    // Okey, the user (seat 4) to move: fifteen tiles, the side tile 19, the okey 26 of
    // indicator 25, and tiles put back on the two top piles; he chooses a tile and turns
    // another over. His partner's hand comes to the viewer.
    ok = atTable<Form20>(
             32,
             {
                 QStringLiteral("ADDGAME 32 @Gökhan Çağla Şükrü ") + nick,
                 QStringLiteral("OAMER32 4"),
                 QStringLiteral("TABLEMSG 32 Çağla Tahoma") + ff + "10" + ff + "16711680" + ff +
                     QStringLiteral("Iğdır'dan selamlar, Işık ve Ülkü geliyor0"),
                 QStringLiteral(":793 32 1 15 29 43 53 7 20 33 46 12 0 25 38 51 0 0 0 0 0 0 "
                                "2 3 4 5 6 0 18 19 20 21 0 0 44 45 46 47 48 49 50 54"),
                 QStringLiteral("OTONES 32 1 2 3 16 17 18 26 30 31 32 45 46 47 53 10 0 0 0 0 0 0 "
                                "0 0 0 19 0 0 0 0 4 25 33 47 1 0"),
                 QStringLiteral(":774 32 2 22"),
                 QStringLiteral(":774 32 3 8"),
             },
             [&](Form20& w) {
                 w.Image1_MouseDown(9, Qt::LeftButton);
                 w.Image1_MouseDown(3, Qt::RightButton);
                 tileWindowRunning(w);
                 settle(300);
                 ok = save(&form21(), dir, "form21.png") && ok;
             },
             dir, "form20_okey.png") &&
         ok;

    // 101, the user in seat 3 on his turn with a tile drawn; the others' melds: the top
    // player's run and set, the left player's pairs (one with the okey face), the right
    // player's runs in the right half, one with an okey face, and a tile added to the
    // top player's run. The user lays a long run and a short one by hand, then a run in
    // the right half, which opens his hand; the cursor rests on a cell.
    ok = atTable<Form20>(
             34,
             {
                 QStringLiteral("ADDGAME 34 @Mehmet Ayşe ") + nick + QStringLiteral(" İlknur"),
                 QStringLiteral("OAMER34 3"),
                 QStringLiteral("OTONES 34 5 6 7 8 20 21 22 35 36 37 41 42 43 44 9 10 11 12 24 50 "
                                "52 0 1 0 13 1 2 0 0 3 38 0 42 1 0"),
                 QStringLiteral(":780 34 1 1 1 8 0 48 9 0 49 10 0 50 11 0 51 6 1 7 5 1 20 4 1 33"),
                 QStringLiteral(":780 34 2 2 2 0 0 5 1 0 5 0 1 18 1 1 18 0 2 31 1 2 54 0 3 44 1 "
                                "3 44 0 4 12 1 4 12"),
                 QStringLiteral(":780 34 4 1 1 0 13 1 1 13 2 2 13 3 3 13 4 8 14 22 9 14 23 10 14 "
                                "24 11 14 54 12 0 52"),
             },
             [](Form20& w) {
                 auto koy = [&w](int slot, int x, int y) {
                     w.Image1_MouseDown(slot, Qt::LeftButton);
                     w.Picture2_MouseDown(Qt::LeftButton, x, y);
                 };
                 for (int slot = 1; slot <= 8; ++slot)
                     koy(slot, 100, 3 * 420 + 100);
                 for (int slot = 9; slot <= 11; ++slot)
                     koy(slot, 100, 4 * 420 + 100);
                 for (int slot = 22; slot <= 24; ++slot)
                     koy(slot, 4300, 3 * 420 + 100);
                 w.Picture2_MouseMove(6 * 315 + 100, 6 * 420 + 100);
                 tileWindowRunning(w);
             },
             dir, "form20_101.png") &&
         ok;

    // Dominoes, the user in seat 2: a long line that runs down both sides and along the
    // bottom, the others' dominoes face down, the user's turn; he chooses a domino.
    ok = atTable<Form20>(
             37,
             {
                 QStringLiteral("ADDGAME 37 @Gökhan ") + nick + QStringLiteral(" Çağla Şükrü"),
                 QStringLiteral("OAMER37 2"),
                 QStringLiteral("OTONES 37 6 21 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                                "0 0 1 0 0 0 1 0"),
                 QStringLiteral(":783 37 30 28 29 27 28 24 27 20 26 15 25 9 24 2 23 1 22 7 21 25 "
                                "20 23 19 16 18 14 31 22 32 19 33 10 34 8 35 12 36 26 37 17 38 18 "
                                "39 13 40 11 41 5 42 4"),
                 QStringLiteral(":779 37 2 3 0 0 0 5"),
                 QStringLiteral(":779 37 3 4 0 0 0 6"),
                 QStringLiteral(":779 37 4 1 0 0 0 3"),
                 QStringLiteral(":779 37 1 2 3 17 0 4"),
             },
             [](Form20& w) {
                 w.Image1_MouseDown(2, Qt::LeftButton);
                 tileWindowRunning(w);
             },
             dir, "form20_domino.png") &&
         ok;
    return ok ? 0 : 1;
}
