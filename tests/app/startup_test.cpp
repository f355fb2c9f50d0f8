// The lobby's start-up, its recolouring, the splash and the service hosts.
#include "app/login_window.h"
#include "app/splash_window.h"
#include "chat/ui/hall_chat.h"
#include "core/service_hosts.h"
#include "startup_fixture.h"
#include "support/hand_clocks.h"
#include "widgets/html_pane.h"
#include "widgets/win_colour.h"

#include <QAction>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeWidget>
#include <gtest/gtest.h>

namespace
{

// Adds nothing to LobbyTest. Each test here gets fresh connection and table state, a newly built
// Form1, a recording player and a counter for program ends.
class StartupTest : public LobbyTest
{
};

} // namespace

TEST_F(StartupTest, LeavesTheLobbyHiddenWithItsMenusHiddenAndTheSplashShown)
{
    const auto& s = Module1::state();
    EXPECT_FALSE(lobby->isVisible());
    // desenno starts at 1 and koltuksatiri at 19. A later test shows that :108 changes desenno.
    EXPECT_EQ(s.desenno, 1);
    EXPECT_EQ(s.koltuksatiri, 19);
    // Building the lobby does not connect its link.
    EXPECT_FALSE(lobby->link().isConnected());
    // ASSERT first, because a null splash would stop the visibility check.
    ASSERT_TRUE(splashWindow());
    EXPECT_TRUE(splashWindow()->isVisible());

    // Each menu exists as a child of the lobby, but its menu action is hidden, so it stays out of
    // the menu bar.
    for (const char* name : {"menu", "ymanu", "adminkomutlari", "Denetmenmenu", "webmastermenu",
                             "OpenClose", "Mesajbolumu", "radyos", "desenlerim"}) {
        auto* m = lobby->findChild<QMenu*>(QLatin1String(name));
        // ASSERT for each name, so a missing menu stops the test before a null pointer is used.
        ASSERT_TRUE(m) << name;
        EXPECT_FALSE(m->menuAction()->isVisible()) << name;
    }
    // The same holds for these single actions: they exist but are hidden.
    for (const char* name :
         {"zozozorad_salonadi", "asilinickisistemdenkurtar", "sistembanned", "adminiptal",
          "openhalfgames", "seviyecezasiver", "offlineadminata", "golduyedencikar",
          "offlineadminsil", "showallsistembans", "showallban"}) {
        auto* a = lobby->findChild<QAction*>(QLatin1String(name));
        ASSERT_TRUE(a) << name;
        EXPECT_FALSE(a->isVisible()) << name;
    }
    // The tray menu's items stay usable for the pop-up.
    EXPECT_EQ(lobby->MenuGoster->text(), QStringLiteral("Aç"));
    EXPECT_EQ(lobby->MenuKapat->text(), QStringLiteral("Kapat"));
    EXPECT_EQ(lobby->OpenClose->defaultAction(), lobby->MenuGoster);
    // desenlerim holds 17 actions. desenler1 is indexed from 0, so index 16 is the seventeenth,
    // Desen17.
    EXPECT_EQ(lobby->desenlerim->actions().size(), 17);
    EXPECT_EQ(lobby->desenler1[16]->text(), QStringLiteral("Desen17"));
}

TEST_F(StartupTest, CreatesTheSeatButtonsHiddenAndTheFrameInItsPlaces)
{
    // Indices 0 to 94 give 95 seat buttons, all hidden. The check that follows proves there is no
    // 96th.
    for (int i = 0; i < 95; ++i) {
        auto* b = lobby->findChild<QPushButton*>(QStringLiteral("Command5_%1").arg(i));
        ASSERT_TRUE(b) << i;
        EXPECT_TRUE(b->isHidden()) << i;
    }
    EXPECT_FALSE(lobby->findChild<QPushButton*>(QStringLiteral("Command5_95")));

    // Toolbar indices 3, 4 and 7 have empty text.
    const QString toolbar[8] = {QStringLiteral("Kanallar"),
                                QStringLiteral("Yeni Masa Aç"),
                                QStringLiteral("Ayarlar"),
                                QString(),
                                QString(),
                                QStringLiteral("İstek Hattı"),
                                QStringLiteral("Desen"),
                                QString()};
    for (int i = 0; i < 8; ++i) {
        auto* b = lobby->findChild<QPushButton*>(QStringLiteral("Flatbutton1_%1").arg(i));
        ASSERT_TRUE(b) << i;
        EXPECT_EQ(b->text(), toolbar[i]);
    }
    const QString links[8] = {QStringLiteral("[Salon Kiralama]"),
                              QStringLiteral("[Gold Üyelik]"),
                              QStringLiteral("[Üye Resim Ekle]"),
                              QStringLiteral("[Arkadaşım Nerede]"),
                              QStringLiteral("[Şifre Değiştirme]"),
                              QStringLiteral("[Menü(Özel)]"),
                              QStringLiteral("[Çıkış]"),
                              QStringLiteral("[Nick Değiştir]")};
    // Each link label is a child of Frame2, so its x is measured within the frame.
    for (int i = 0; i < 8; ++i) {
        auto* l = lobby->findChild<QLabel*>(QStringLiteral("Label5_%1").arg(i));
        ASSERT_TRUE(l) << i;
        EXPECT_EQ(l->text(), links[i]);
        EXPECT_EQ(l->parentWidget(), lobby->Frame2);
    }
    // Left to right: 0 to 4, then 7, 5, 6.
    EXPECT_LT(lobby->Label5[4]->x(), lobby->Label5[7]->x());
    EXPECT_LT(lobby->Label5[7]->x(), lobby->Label5[5]->x());
    EXPECT_LT(lobby->Label5[5]->x(), lobby->Label5[6]->x());
    // Index i of ARButton3 reads (i+1).Kat, from 1.Kat to 4.Kat.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(lobby->ARButton3[size_t(i)]->text(), QStringLiteral("%1.Kat").arg(i + 1));
    EXPECT_TRUE(lobby->Frame3->isHidden());
    EXPECT_EQ(lobby->Label2->text(), QStringLiteral("? Oyuncu-? Op"));
    EXPECT_EQ(lobby->ProgressBar1->value(), 50);
    EXPECT_EQ(lobby->ProgressBar1->orientation(), Qt::Vertical);
    // Each value is divided by 15 with integer division: 9950/15 is 663, 14175/15 is 945 and
    // 290/15 is 19. Frame2 therefore sits at y 663 and is 945 wide and 19 high.
    EXPECT_EQ(lobby->Frame2->geometry(), QRect(0, 9950 / 15, 14175 / 15, 290 / 15));
    // Everything the layout places lies inside the window.
    EXPECT_TRUE(lobby->rect().contains(lobby->Frame2->geometry()));
    EXPECT_TRUE(lobby->rect().contains(lobby->ListView4->geometry()));
    // Timer9 is set to one minute but not started. The tray tests show that a :152 message starts
    // it.
    EXPECT_EQ(lobby->Timer9->interval(), 60000);
    EXPECT_FALSE(lobby->Timer9->isActive());
}

TEST_F(StartupTest, TheHallChatHoldsOnlyTheBannerOnPattern1)
{
    // Written once: the games and the version, then the credit line ending in the year.
    const QString body = lobby->sohbet->chatpanel->bodyHtml();
    // The banner line is counted rather than merely searched for, which proves it is written only
    // once.
    EXPECT_EQ(body.count(QStringLiteral(
                  "Pelvat, Batak, King Oyunu, 101, Okey, 51, Banko, Tavla v1.31<br>")),
              1)
        << body.toStdString();
    // The body opens with the centred banner, closes center only once and ends in a horizontal
    // rule.
    EXPECT_TRUE(body.startsWith(QStringLiteral("<center><strong>")));
    EXPECT_TRUE(
        body.contains(QString::number(QDate::currentDate().year()) + QStringLiteral("</font>")));
    EXPECT_EQ(body.count(QStringLiteral("</center>")), 1);
    EXPECT_TRUE(body.endsWith(QStringLiteral("<HR color=blue size=1>"), Qt::CaseInsensitive));
    // The chat pane's background is back1.jpg while desenno is 1.
    EXPECT_TRUE(lobby->sohbet->chatpanel->background().toString().endsWith(
        QStringLiteral("/backpic/back1.jpg")));
}

// ---- Recolouring ----------------------------------------------------------------------

TEST_F(StartupTest, RecolourMode1GivesTheBarsTheColourAndTheToolbarTheWindowColour)
{
    // Colours are 0x00BBGGRR values, so 0x0000FF is red. The next check confirms that winColour
    // turns it into #ff0000.
    const int32_t red = 0x0000FF, white = 0xFFFFFF;
    // BackColor is set first. In mode 1 the toolbar takes this white, while the bars, floor-button
    // hovers and volume chunk take the given red.
    lobby->setBackColor(white);
    lobby->tuslariboya(1, red);
    const QString redName = winColour(red).name(), whiteName = winColour(white).name();
    EXPECT_EQ(redName, QStringLiteral("#ff0000"));
    for (QPushButton* b : lobby->Flatbutton1) {
        EXPECT_TRUE(b->styleSheet().contains(QStringLiteral("background-color:") + whiteName));
        EXPECT_TRUE(b->styleSheet().contains(QStringLiteral("border:1px solid ") + whiteName));
        // No toolbar sheet mentions red.
        EXPECT_FALSE(b->styleSheet().contains(redName));
    }
    for (QFrame* bar : {lobby->Frame2, lobby->Frame3})
        EXPECT_TRUE(bar->styleSheet().contains(QStringLiteral("background-color:") + redName));
    for (QPushButton* b : lobby->ARButton3)
        EXPECT_TRUE(b->styleSheet().contains(QStringLiteral("QPushButton:hover{background-color:") +
                                             redName));
    const QString volume = lobby->ProgressBar1->styleSheet();
    // The volume bar's background is black and its chunk takes the given colour.
    EXPECT_TRUE(volume.contains(QStringLiteral("QProgressBar{background-color:#000000")));
    EXPECT_TRUE(volume.contains(QStringLiteral("::chunk{background-color:#ff0000")));
}

TEST_F(StartupTest, RecolourMode2ColoursTheToolbarAndLinkTextsOnly)
{
    // Mode 1 sets the frames first, so the test can show that mode 2 leaves Frame2's sheet as it
    // was.
    lobby->tuslariboya(1, 0x00FF00);
    const QString frameBefore = lobby->Frame2->styleSheet();
    // In BBGGRR order, 0x800000 puts 0x80 in blue, which gives #000080.
    lobby->tuslariboya(2, 0x800000); // navy
    for (QPushButton* b : lobby->Flatbutton1) {
        EXPECT_TRUE(b->styleSheet().contains(QStringLiteral("color:#000080;}")));
        // The hover background is the window colour, BackColor, while the text stays navy.
        EXPECT_TRUE(b->styleSheet().contains(
            QStringLiteral("QPushButton:hover{background-color:%1;color:#000080;}")
                .arg(winColour(lobby->BackColor).name())));
    }
    for (QLabel* l : lobby->Label5)
        EXPECT_TRUE(l->styleSheet().contains(QStringLiteral("color:#000080;")));
    EXPECT_EQ(lobby->Frame2->styleSheet(), frameBefore);

    const QString before = lobby->Flatbutton1[0]->styleSheet();
    // Modes 3 and 0 change neither the toolbar nor Frame2.
    lobby->tuslariboya(3, 0x0000FF);
    lobby->tuslariboya(0, 0x0000FF);
    EXPECT_EQ(lobby->Flatbutton1[0]->styleSheet(), before);
    EXPECT_EQ(lobby->Frame2->styleSheet(), frameBefore);
}

TEST_F(StartupTest, HallColourMessagesRecolourThroughTheDispatcher)
{
    // :106 takes a decimal colour, and 16777215 is 0xFFFFFF. It sets BackColor and the window
    // palette, then recolours the bars and toolbar.
    Module1::mesajisle(QStringLiteral(":106 16777215")); // white
    EXPECT_EQ(lobby->BackColor, 0xFFFFFF);
    EXPECT_EQ(lobby->palette().color(QPalette::Window), QColor(Qt::white));
    EXPECT_TRUE(lobby->Frame2->styleSheet().contains(QStringLiteral("#ffffff")));
    EXPECT_TRUE(
        lobby->Flatbutton1[1]->styleSheet().contains(QStringLiteral("background-color:#ffffff")));

    Module1::mesajisle(QStringLiteral(":106 mavi")); // not a number: nothing changes
    EXPECT_EQ(lobby->BackColor, 0xFFFFFF);

    // 255 is 0x0000FF, which is red in BBGGRR order. The link labels take it as their text colour.
    Module1::mesajisle(QStringLiteral(":107 255"));
    EXPECT_TRUE(lobby->Label5[0]->styleSheet().contains(QStringLiteral("color:#ff0000")));

    // :108 sets desenno and shows the number on the Desen button as Desen (7).
    Module1::mesajisle(QStringLiteral(":108 7"));
    EXPECT_EQ(lobby->Flatbutton1[6]->text(), QStringLiteral("Desen (7)"));
    EXPECT_EQ(Module1::state().desenno, 7);
}

TEST_F(StartupTest, RepaintReappliesMode1WithTheWindowColour)
{
    // 0x00FFFF in BBGGRR order sets green and red to full, which is #ffff00.
    lobby->setBackColor(0x00FFFF); // yellow
    // Form_Paint applies mode 1 again with BackColor, so both the bars and the toolbar turn
    // yellow.
    lobby->Form_Paint();
    EXPECT_TRUE(lobby->Frame2->styleSheet().contains(QStringLiteral("#ffff00")));
    EXPECT_TRUE(
        lobby->Flatbutton1[0]->styleSheet().contains(QStringLiteral("background-color:#ffff00")));
    // A second repaint changes nothing, so it asks for no further repaint.
    const QString sheet = lobby->Frame2->styleSheet();
    lobby->Form_Paint();
    EXPECT_EQ(lobby->Frame2->styleSheet(), sheet);
}

// ---- The splash -----------------------------------------------------------------------

TEST_F(StartupTest, SplashOpensTheLoginWindowOnItsSixthTickAndNotBefore)
{
    // The login window is hidden first, so the test can see it appear only on the sixth tick.
    Form13* splash = splashWindow();
    ASSERT_TRUE(splash);
    loginWindow()->hide();
    // Timer2 can be found by its object name as a child of the splash.
    EXPECT_EQ(splash->findChild<QTimer*>(QStringLiteral("Timer2")), splash->Timer2);
    EXPECT_TRUE(splash->Timer2->isActive());
    EXPECT_EQ(splash->Timer2->interval(), 300);
    const QString texts[6] = {
        QStringLiteral("Oyun yükleniyor."),   QStringLiteral("Oyun yükleniyor.."),
        QStringLiteral("Oyun yükleniyor..."), QStringLiteral("Oyun yükleniyor."),
        QStringLiteral("Oyun yükleniyor.."),  QStringLiteral("Oyun yükleniyor...")};
    // Each tick adds a dot, up to three, then starts over, and adds 5 to the bar. The sixth tick
    // shows three dots and a value of 30.
    for (int tick = 1; tick <= 6; ++tick) {
        splash->Timer2_Timer();
        EXPECT_EQ(splash->Label1->text(), texts[tick - 1]) << tick;
        EXPECT_EQ(splash->ProgressBar1->value(), tick * 5);
        EXPECT_EQ(loginWindow()->isVisible(), tick == 6) << tick;
    }
    // After the sixth tick the timer has stopped, but the splash stays visible. adimSayaci has
    // counted all six ticks.
    EXPECT_FALSE(splash->Timer2->isActive());
    EXPECT_TRUE(splash->isVisible());
    EXPECT_EQ(splash->adimSayaci(), 6);
    // Opening the login window does not call the program end.
    EXPECT_EQ(ends, 0);
    // The login window is hidden again, as the test found it.
    loginWindow()->hide();
}

TEST_F(StartupTest, SplashTicksRunOnTheirTimer)
{
    loginWindow()->hide();
    Form13* splash = splashWindow();
    // Held far off, the timer ticks when the test ticks it, through its own signal.
    splash->Timer2->setInterval(3600 * 1000);
    for (int tick = 1; tick <= 6; ++tick) {
        EXPECT_FALSE(loginWindow()->isVisible()) << tick;
        // tickTimer fires the timer's own signal, so the test covers the connection from Timer2 to
        // its handler and not just the handler.
        tickTimer(splash->Timer2);
    }
    EXPECT_TRUE(loginWindow()->isVisible());
    EXPECT_EQ(splash->adimSayaci(), 6);
    EXPECT_FALSE(splash->Timer2->isActive());
    loginWindow()->hide();
}

TEST_F(StartupTest, ClosingTheSplashByHandEndsTheProgram)
{
    // The fixture's program end counts its calls in ends, and closing the splash by hand calls it
    // once.
    splashWindow()->close();
    EXPECT_EQ(ends, 1);
}

TEST_F(StartupTest, TheHallListClosesTheSplashWithoutEndingTheProgramEvenTwice)
{
    Form13* splash = splashWindow();
    // benikapat hides the splash and marks the close as deliberate, which bilerekkapat reports.
    // That is why the program end is not called.
    splash->benikapat();
    EXPECT_FALSE(splash->isVisible());
    EXPECT_TRUE(splash->bilerekkapat());
    splash->benikapat(); // a later hall-list refresh
    EXPECT_EQ(ends, 0);
}

// ---- Service hosts ---------------------------------------------------------------------

TEST(ServiceHosts, SettingsThenCommandLineThenDefaults)
{
    // A new INI file in a temporary directory starts with no stored hosts, so the defaults apply.
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.ini")), QSettings::IniFormat);
    // Empty overrides leave the choice to the settings and then the defaults.
    Module1::overrideServiceHosts({}, {});
    auto h = Module1::serviceHosts(settings);
    EXPECT_EQ(h.webHost, Module1::defaultServiceHosts().webHost);
    // islemsunucusuFrom appends /dizizozi/ to the transaction host.
    EXPECT_EQ(Module1::islemsunucusuFrom(h),
              Module1::defaultServiceHosts().transactionHost + QStringLiteral("/dizizozi/"));

    settings.setValue(QStringLiteral("Service/WebHost"), QStringLiteral("web.example.test"));
    settings.setValue(QStringLiteral("Service/TransactionHost"),
                      QStringLiteral("http://islem.example.test/"));
    h = Module1::serviceHosts(settings);
    EXPECT_EQ(Module1::websunucusuFrom(h), QStringLiteral("web.example.test"));
    EXPECT_EQ(Module1::islemsunucusuFrom(h), QStringLiteral("islem.example.test/dizizozi/"));

    // A web-host override beats the settings. An empty transaction override leaves the settings'
    // value, already stripped.
    Module1::overrideServiceHosts(QStringLiteral("127.0.0.1:18080"), QString());
    h = Module1::serviceHosts(settings);
    EXPECT_EQ(h.webHost, QStringLiteral("127.0.0.1:18080"));
    EXPECT_EQ(h.transactionHost, QStringLiteral("islem.example.test"));
    // The overrides are cleared so that they do not carry into other tests.
    Module1::overrideServiceHosts({}, {});
}

TEST_F(StartupTest, StartUpWritesTheHostsIntoTheConnectionState)
{
    Module1::overrideServiceHosts(QStringLiteral("10.0.0.9:81"), QStringLiteral("10.0.0.8"));
    lobby.reset();
    // Form1 reads the hosts when it is built, so the lobby is rebuilt after the overrides are set.
    lobby = std::make_unique<Form1>();
    EXPECT_EQ(Module1::state().websunucusu, QStringLiteral("10.0.0.9:81"));
    // The transaction host gets /dizizozi/ in the connection state too.
    EXPECT_EQ(Module1::state().islemsunucusu, QStringLiteral("10.0.0.8/dizizozi/"));
    Module1::overrideServiceHosts({}, {});
}
