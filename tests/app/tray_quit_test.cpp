// Closing the lobby to the tray, the tray menu, the keep-alive and the quit road.
#include "startup_fixture.h"
#include "support/fake_hall.h"
#include "support/hand_clocks.h"

#include <QCloseEvent>
#include <QMenu>
#include <QSystemTrayIcon>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

class TrayTest : public LobbyTest {
protected:
    // Connects the lobby's link to the fake hall.
    void connectTo(FakeHall& hall)
    {
        lobby->cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
        ASSERT_TRUE(hall.waitForClient());
        ASSERT_TRUE(spinUntil([&] { return lobby->link().isConnected(); }));
    }
    // Lets the link deliver what the hall sent and the hall collect what it got, for
    // a check that nothing more comes.
    void settle() { spinFor(100); }
};

} // namespace

TEST_F(TrayTest, ClosingTheLobbyHidesItToOneTrayIconAndKeepsTheLink)
{
    FakeHall hall;
    connectTo(hall);
    lobby->tepsiVar = true;
    lobby->show();
    EXPECT_FALSE(lobby->close()); // the close is refused
    EXPECT_FALSE(lobby->isVisible());
    ASSERT_TRUE(lobby->tepsisimgesi);
    EXPECT_TRUE(lobby->tepsisimgesi->isVisible());
    EXPECT_EQ(lobby->tepsisimgesi->toolTip(), QStringLiteral("Pelvat Oyunu"));
    EXPECT_EQ(lobby->tepsisimgesi->contextMenu(), lobby->OpenClose);
    EXPECT_TRUE(lobby->link().isConnected());
    EXPECT_EQ(ends, 0);

    // Shown again by another road and closed again: still one icon.
    lobby->show();
    lobby->close();
    EXPECT_EQ(lobby->findChildren<QSystemTrayIcon*>().size(), 1);
}

TEST_F(TrayTest, TrayActionsRestoreTheLobbyOnlyOnDoubleClickOrAc)
{
    lobby->tepsiVar = true;
    lobby->show();
    lobby->close();
    QSystemTrayIcon* icon = lobby->tepsisimgesi;
    ASSERT_TRUE(icon);
    emit icon->activated(QSystemTrayIcon::Trigger); // a single click
    EXPECT_FALSE(lobby->isVisible());
    emit icon->activated(QSystemTrayIcon::DoubleClick);
    EXPECT_TRUE(lobby->isVisible());
    EXPECT_FALSE(icon->isVisible());

    lobby->close();
    EXPECT_TRUE(icon->isVisible());
    lobby->MenuGoster->trigger(); // "Aç"
    EXPECT_TRUE(lobby->isVisible());
    EXPECT_FALSE(icon->isVisible());
}

TEST_F(TrayTest, WithoutATrayClosingMinimisesInstead)
{
    lobby->tepsiVar = false;
    lobby->show();
    lobby->close();
    EXPECT_TRUE(lobby->isVisible());
    EXPECT_TRUE(lobby->isMinimized());
    EXPECT_FALSE(lobby->tepsisimgesi);
    EXPECT_EQ(ends, 0);
}

TEST_F(TrayTest, KeepAliveStartsOnlyWith152AndSendsOnlyWhileConnected)
{
    FakeHall hall;
    connectTo(hall);
    EXPECT_FALSE(lobby->Timer9->isActive()); // no keep-alive before ":152"
    Module1::mesajisle(QStringLiteral(":152"));
    Module1::mesajisle(QStringLiteral(":152 x")); // twice: still the one timer
    EXPECT_TRUE(lobby->Timer9->isActive());
    EXPECT_EQ(lobby->Timer9->interval(), 60000);
    hall.clearPending();
    lobby->Timer9_Timer();
    EXPECT_EQ(hall.next(), QStringLiteral(":PING -"));

    hall.drop();
    ASSERT_TRUE(spinUntil([&] { return !lobby->link().isConnected(); }));
    lobby->Timer9_Timer(); // disconnected: nothing goes out, nothing fails
    EXPECT_TRUE(lobby->Timer9->isActive()); // never stopped

    connectTo(hall); // a new connection: pings again without another ":152"
    hall.clearPending();
    lobby->Timer9_Timer();
    EXPECT_EQ(hall.next(), QStringLiteral(":PING -"));
    settle();
    EXPECT_EQ(hall.received().count(QStringLiteral(":PING -")), 2);
}

TEST_F(TrayTest, TheTimerTickItselfSendsThePing)
{
    FakeHall hall;
    connectTo(hall);
    Module1::mesajisle(QStringLiteral(":152"));
    hall.clearPending();
    tickTimer(lobby->Timer9); // the timer's own signal, not the handler called by hand
    EXPECT_EQ(hall.next(), QStringLiteral(":PING -"));
}

TEST_F(TrayTest, KapatWhileConnectedEndsOnlyWhenTheServerAnswers364)
{
    FakeHall hall;
    connectTo(hall);
    lobby->MenuKapat->trigger();
    EXPECT_EQ(hall.next(), QStringLiteral(":363"));
    settle();
    EXPECT_EQ(ends, 0);
    hall.send(QStringLiteral(":364"));
    EXPECT_TRUE(spinUntil([&] { return ends == 1; }));
}

TEST_F(TrayTest, KapatWhileDisconnectedEndsAtOnce)
{
    lobby->MenuKapat_Click();
    EXPECT_EQ(ends, 1);
    Module1::mesajisle(QStringLiteral(":364 whatever follows"));
    EXPECT_EQ(ends, 2);
    Module1::mesajisle(QStringLiteral(":36"));
    EXPECT_EQ(ends, 2);
}
