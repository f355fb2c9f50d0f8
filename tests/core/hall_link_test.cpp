// The link: sending offline and online, and the real socket against the fake hall
// over loopback: framing both ways, link loss, reconnect, and the three link events.
#include "core/dispatcher.h"
#include "core/hall_link.h"
#include "core/wire.h"
#include "support/fake_hall.h"
#include "support/qt_printers.h"
#include "support/recording_actions.h"
#include "support/spin_until.h"

#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace {

// A link whose dispatched messages and events are written down.
struct Client {
    QStringList got;
    int connects = 0, closes = 0, failures = 0;
    HallLink link{[this](const QString& m) { got.append(m); }};

    Client()
    {
        QObject::connect(&link, &HallLink::connected, [this] { ++connects; });
        QObject::connect(&link, &HallLink::closedByServer, [this] { ++closes; });
        QObject::connect(&link, &HallLink::failed, [this] { ++failures; });
    }
    bool waitFor(qsizetype messages)
    {
        return spinUntil([&] { return got.size() >= messages; });
    }
};

TEST(HallLinkOffline, AnswersQuitAndLeaveLocallyAndDropsTheRest)
{
    struct Case {
        const char16_t* sent;
        QStringList dispatched;
    };
    const QList<Case> cases = {
        {u":363", {":364"}},
        {u":361 7", {"ROOMCL 7"}},
        {u":361 123", {"ROOMCL 123"}},
        {u":361", {"ROOMCL "}},
        {u":361x7", {"ROOMCL 7"}},
        {u":363 ", {}},
        {u" :363", {}},
        {u":36", {}},
        {u"SECNMSG Tahoma\u00FF8\u00FF0\u00FFmerhaba", {}},
        {u":PING -", {}},
        {u"", {}},
    };
    for (const Case& c : cases) {
        Client client;
        client.link.sending(QString::fromUtf16(c.sent));
        EXPECT_EQ(client.got, c.dispatched) << QString::fromUtf16(c.sent).toStdString();
    }
}

// Through the real dispatcher: the quit request ends the program, the leave request
// closes the table's window; the same while the link is still connecting.
TEST(HallLinkOffline, LocalAnswersReachTheDispatcher)
{
    RecordingActions actions;
    Module1::ConnectionState state;
    Module1::Dispatcher dispatcher(actions, state);
    HallLink link([&](const QString& m) { dispatcher.mesajisle(m); });
    Module1::installLink(&link);
    Module1::gonder(QStringLiteral(":361 7"));
    Module1::gonder(QStringLiteral("JOIN x"));
    Module1::gonder(QStringLiteral(":363"));
    EXPECT_EQ(actions.take(), (QStringList{"masapenceresikapat(7)", "acikmasaguncelle(3,7)",
                                           "programiBitir()"}));

    FakeHall hall;
    link.cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
    EXPECT_FALSE(link.isConnected());
    Module1::gonder(QStringLiteral(":363"));
    EXPECT_EQ(actions.take(), QStringList{"programiBitir()"});
    Module1::installLink(nullptr);
    Module1::gonder(QStringLiteral(":363")); // no link: nothing at all
    EXPECT_TRUE(actions.calls.isEmpty());
}

class HallLinkLoopback : public ::testing::Test {
protected:
    FakeHall hall;
    Client client;

    void connectClient()
    {
        client.link.cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
        ASSERT_TRUE(hall.waitForClient());
        ASSERT_TRUE(spinUntil([&] { return client.link.isConnected(); }));
    }
};

TEST_F(HallLinkLoopback, FramedMessagesBothWays)
{
    const int connectsBefore = client.connects;
    connectClient();
    EXPECT_EQ(client.connects, connectsBefore + 1);

    // Client to server: the terminator byte never leaves inside a text.
    client.link.sending(QStringLiteral("SECNMSG Tahoma\u00FF8\u00FF0\u00FFkúl ğış"));
    client.link.sending(QStringLiteral("ú"));
    client.link.sending(QStringLiteral(":PING -"));
    EXPECT_EQ(hall.next(), QStringLiteral("SECNMSG Tahoma\u00FF8\u00FF0\u00FFkl ğış"));
    EXPECT_EQ(hall.next(), QString());
    EXPECT_EQ(hall.next(), QStringLiteral(":PING -"));

    // Server to client: whole frames, then frames cut across several writes.
    hall.send(QStringLiteral(":701 abc"));
    hall.send(QStringLiteral("JOIN 160 1 0 0 0 9 45 1 ayşe"));
    ASSERT_TRUE(client.waitFor(2));
    const QByteArray split = wire::frame(u"SECNMSG ayşe Tahoma\u00FF8\u00FF0\u00FFselam1") +
                             wire::frame(u":161 12 3") + wire::frame(u"ADDGAME 12 @ali - - -");
    hall.sendSplit(split, {1, 9, 30, 31, 41, 42, 60});
    ASSERT_TRUE(client.waitFor(5));
    EXPECT_EQ(client.got, (QStringList{":701 abc", "JOIN 160 1 0 0 0 9 45 1 ayşe",
                                       "SECNMSG ayşe Tahoma\u00FF8\u00FF0\u00FFselam1",
                                       ":161 12 3", "ADDGAME 12 @ali - - -"}));
    EXPECT_EQ(client.closes + client.failures, 0);
}

// A burst far larger than one read arrives whole and in order.
TEST_F(HallLinkLoopback, BurstArrivesInOrder)
{
    connectClient();
    QByteArray burst;
    QStringList sent;
    for (int i = 0; i < 20000; ++i) {
        sent.append(QStringLiteral("SECNMSG ayşe%1 Tahoma\u00FF8\u00FF0\u00FFsatır %1 ").arg(i) +
                    QString(i % 50, u'x'));
        burst += wire::frame(sent.last());
    }
    hall.sendRaw(burst);
    ASSERT_TRUE(spinUntil([&] { return client.got.size() >= sent.size(); }));
    EXPECT_EQ(client.got, sent);
}

// The server drops the link in the middle of a message: the close event comes once,
// and nothing of the half message reaches the first message of the next link.
TEST_F(HallLinkLoopback, HalfMessageOfALostLinkNeverSurvives)
{
    connectClient();
    hall.sendRaw("JOIN a\xFA" "SECNMSG hal");
    ASSERT_TRUE(client.waitFor(1));
    hall.drop();
    ASSERT_TRUE(spinUntil([&] { return client.closes == 1; }));
    EXPECT_FALSE(client.link.isConnected());
    EXPECT_EQ(client.link.framer().pending(), 0);

    connectClient();
    EXPECT_EQ(client.connects, 2);
    hall.sendRaw("lo\xFA" ":701 x\xFA");
    ASSERT_TRUE(client.waitFor(3));
    EXPECT_EQ(client.got, (QStringList{"JOIN a", "lo", ":701 x"}));
    EXPECT_EQ(client.closes, 1);
    EXPECT_EQ(client.failures, 0);
}

// Our own reconnect while a half message waits: the new link starts clean, and the
// close of our own making raises no close event.
TEST_F(HallLinkLoopback, ReconnectOfOurOwnStartsClean)
{
    connectClient();
    hall.sendRaw(":105 a\xFA" ":105 hal");
    ASSERT_TRUE(client.waitFor(1));
    ASSERT_TRUE(spinUntil([&] { return client.link.framer().pending() == 8; }));
    // A half message waiting for the rest of itself leaves nothing to hand on.
    EXPECT_FALSE(client.link.busy());
    connectClient();
    hall.sendRaw("f\xFA" "OPEN 3\xFA");
    ASSERT_TRUE(client.waitFor(3));
    EXPECT_EQ(client.got, (QStringList{":105 a", "f", "OPEN 3"}));
    spinFor(50);
    EXPECT_EQ(client.connects, 2);
    EXPECT_EQ(client.closes, 0);
    EXPECT_EQ(client.failures, 0);
}

TEST_F(HallLinkLoopback, OwnCloseRaisesNoEvent)
{
    connectClient();
    client.link.cncserver(QString(), 0, 2);
    EXPECT_FALSE(client.link.isConnected());
    ASSERT_TRUE(hall.waitForDisconnect());
    spinFor(50);
    EXPECT_EQ(client.closes, 0);
    EXPECT_EQ(client.failures, 0);
    // Closed now: sending answers locally again.
    client.link.sending(QStringLiteral(":363"));
    EXPECT_EQ(client.got, QStringList{":364"});
    // Other modes do nothing.
    connectClient();
    client.link.cncserver(QStringLiteral("127.0.0.1"), hall.port(), 3);
    spinFor(20);
    EXPECT_TRUE(client.link.isConnected());
}

// What the server sent right before it closed is still handled, before the close.
TEST_F(HallLinkLoopback, LastMessageBeforeTheServerClosesArrives)
{
    connectClient();
    QStringList order;
    QObject::connect(&client.link, &HallLink::closedByServer, [&] { order.append("close"); });
    hall.sendRaw("BNSURE sebep\xFA");
    hall.drop();
    ASSERT_TRUE(spinUntil([&] { return client.closes == 1; }));
    EXPECT_EQ(client.got, QStringList{"BNSURE sebep"});
    EXPECT_EQ(order, QStringList{"close"});
}

// A burst is handed on in slices: other events run between them, the messages keep
// their order, and the server's close that came last is reported after all of them.
TEST(HallLinkSlices, BurstIsHandedOnInSlicesAndTheCloseComesAfterIt)
{
    FakeHall hall;
    QStringList got;
    qsizetype handedOnWhenTheLoopTurned = -1;
    HallLink link([&](QString&& m) {
        got.append(m);
        if (got.size() == 1) // an event that arrives while the burst is handled
            QTimer::singleShot(0, [&] { handedOnWhenTheLoopTurned = got.size(); });
    });
    link.setSliceBudget(std::chrono::microseconds(0)); // one message a turn
    QObject::connect(&link, &HallLink::closedByServer,
                     [&] { got.append(QStringLiteral("close")); });
    // The backlog is reported when the first slice leaves messages behind, and its
    // end once all of them are handed on (before the close).
    QList<std::pair<bool, qsizetype>> backlog;
    QObject::connect(&link, &HallLink::backlogChanged,
                     [&](bool waiting) { backlog.append({waiting, got.size()}); });
    link.cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
    ASSERT_TRUE(hall.waitForClient());
    ASSERT_TRUE(spinUntil([&] { return link.isConnected(); }));

    QStringList sent;
    QByteArray burst;
    for (int i = 0; i < 300; ++i) {
        sent.append(QStringLiteral(":161 %1 %2").arg(i % 50).arg(i));
        burst += wire::frame(sent.last());
    }
    hall.sendRaw(burst);
    hall.drop();
    ASSERT_TRUE(spinUntil([&] { return got.contains(QStringLiteral("close")); }));
    EXPECT_EQ(got, sent + QStringList{QStringLiteral("close")});
    ASSERT_GE(backlog.size(), 2); // more if the bytes came in parts
    for (qsizetype i = 0; i < backlog.size(); ++i)
        EXPECT_EQ(backlog[i].first, i % 2 == 0) << i;
    EXPECT_LT(backlog.front().second, sent.size());
    EXPECT_FALSE(backlog.back().first);
    EXPECT_EQ(backlog.back().second, sent.size());
    EXPECT_GT(handedOnWhenTheLoopTurned, 0);
    EXPECT_LT(handedOnWhenTheLoopTurned, sent.size());
}

TEST(HallLinkErrors, ConnectingToAClosedPortFails)
{
    quint16 port = 0;
    {
        QTcpServer probe;
        ASSERT_TRUE(probe.listen(QHostAddress::LocalHost));
        port = probe.serverPort();
    }
    Client client;
    client.link.cncserver(QStringLiteral("127.0.0.1"), port, 1);
    ASSERT_TRUE(spinUntil([&] { return client.failures == 1; }));
    spinFor(50);
    EXPECT_EQ(client.failures, 1);
    EXPECT_EQ(client.closes, 0);
    EXPECT_EQ(client.connects, 0);
    EXPECT_FALSE(client.link.isConnected());
}

// A port that cannot exist fails like a refused connection, after the call returned.
TEST(HallLinkErrors, PortOutOfRangeFails)
{
    for (int port : {0, -1, 65536, 70000}) {
        Client client;
        client.link.cncserver(QStringLiteral("127.0.0.1"), port, 1);
        EXPECT_EQ(client.failures, 0);
        ASSERT_TRUE(spinUntil([&] { return client.failures == 1; })) << port;
        EXPECT_EQ(client.link.socket()->state(), QAbstractSocket::UnconnectedState);
    }
    // A new connection made before the failure was reported does not get it.
    FakeHall hall;
    Client client;
    client.link.cncserver(QStringLiteral("127.0.0.1"), 70000, 1);
    client.link.cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
    ASSERT_TRUE(spinUntil([&] { return client.connects == 1; }));
    spinFor(20);
    EXPECT_EQ(client.failures, 0);
    EXPECT_TRUE(client.link.isConnected());
}

} // namespace

namespace {

// A handler that waits for the user (a modal prompt) runs the event loop inside the
// dispatch. The socket does not announce data again while its announcement is being
// handled, so what arrives meanwhile must still be read when the handler returns,
// and a close meanwhile must not lose the messages that came before it.
class HallLinkPrompt : public ::testing::Test {
protected:
    FakeHall hall;
    std::function<void()> whilePrompting;
    HallLink link{[this](const QString& m) {
        got.append(m);
        if (m == QLatin1String(":460 soru") && whilePrompting)
            whilePrompting();
    }};
    QStringList got;

    void SetUp() override
    {
        QObject::connect(&link, &HallLink::closedByServer, [this] { got.append("close"); });
        link.cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
        ASSERT_TRUE(hall.waitForClient());
        ASSERT_TRUE(spinUntil([&] { return link.isConnected(); }));
    }
};

TEST_F(HallLinkPrompt, DataArrivingDuringAPromptIsHandledAfterIt)
{
    whilePrompting = [&] {
        hall.sendRaw("JOIN a\xFA" ":161 1 2\xFA");
        spinFor(100);
    };
    hall.sendRaw(":460 soru\xFA");
    ASSERT_TRUE(spinUntil([&] { return got.size() >= 3; }));
    EXPECT_EQ(got, (QStringList{":460 soru", "JOIN a", ":161 1 2"}));
}

TEST_F(HallLinkPrompt, CloseDuringAPromptKeepsWhatCameBefore)
{
    whilePrompting = [&] {
        hall.sendRaw("JOIN a\xFA" "JOIN b");
        hall.drop();
        spinFor(100);
    };
    hall.sendRaw(":460 soru\xFA");
    ASSERT_TRUE(spinUntil([&] { return got.contains("close"); }));
    spinFor(20);
    EXPECT_EQ(got, (QStringList{":460 soru", "JOIN a", "close"}));
}

} // namespace

namespace {

// A flood while a handler waits for the user stays bounded in the socket, and every
// message of it is handled afterwards.
TEST_F(HallLinkPrompt, FloodDuringAPromptStaysBoundedAndArrivesAfter)
{
    QByteArray flood;
    for (int i = 0; i < 60000; ++i)
        flood += wire::frame(QStringLiteral(":161 %1 %2 ").arg(i % 500).arg(i) + QString(20, u'y'));
    qint64 heldDuringPrompt = -1;
    whilePrompting = [&] {
        hall.sendRaw(flood);
        // Once the flood has begun to arrive, more of it comes in for a while.
        spinUntil([&] { return link.socket()->bytesAvailable() > 0; });
        spinFor(300);
        heldDuringPrompt = link.socket()->bytesAvailable();
    };
    hall.sendRaw(":460 soru\xFA");
    ASSERT_TRUE(spinUntil([&] { return got.size() >= 60001; })) << got.size();
    EXPECT_GT(heldDuringPrompt, 0);
    EXPECT_LE(heldDuringPrompt, 256 * 1024);
    EXPECT_EQ(got.last(), QStringLiteral(":161 499 59999 ") + QString(20, u'y'));
}

} // namespace
