// The hall chat end to end: the lobby window on a fake hall and a fake web host.
#include "app/lobby_window.h"
#include "chat/chat_hooks.h"
#include "chat/styled_text.h"
#include "chat/ui/hall_chat.h"
#include "core/service_hosts.h"
#include "support/fake_hall.h"
#include "support/fake_web_host.h"
#include "support/qt_printers.h"
#include "support/spin_until.h"
#include "widgets/html_pane.h"
#include "widgets/remote_pictures.h"
#include "widgets/web_pane.h"

#include <QLineEdit>
#include <QTextDocument>
#include <gtest/gtest.h>
#include <memory>

namespace
{

// A 1 x 1 GIF with two frames that loops: an emoticon that moves.
QByteArray movingGif()
{
    // SetUp serves these bytes as emoticon 170, the one picture the tests expect
    // `pane->movingPictures()` to count.
    return QByteArray::fromHex("47494638396101000100800000000000ffffff"
                               "21ff0b4e45545343415045322e300301000000"
                               "21f90400050000002c00000000010001000002024401"
                               "00"
                               "21f90400050000002c0000000001000100000202"
                               "4c01"
                               "00"
                               "3b");
}

// Served as emoticon 3 and as nick icon 0. The relayed-line test passes only once the pixel at (0,
// 0) shown in the pane is black.
QByteArray stillGif()
{
    return QByteArray::fromHex("47494638396101000100800000000000ffffff"
                               "2c00000000010001000002024401003b");
}

// Each test gets a fresh connection state, fresh chat hooks and an emptied picture cache. It also
// gets a fake web host serving three pictures and a lobby connected to a fake hall, with both
// fakes reached over real sockets.
class ChatEndToEnd : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The previous test's globals are wiped first. The web host is written into the state
        // after this reset, because the reset would otherwise erase it.
        Module1::state() = Module1::ConnectionState{};
        chathooks::hooks() = chathooks::Hooks{};
        RemotePictures::instance().clear();
        Module1::state().websunucusu = web.hostAndPort();
        // Only these three paths exist on the fake web host. `requestCount` later checks that each
        // picture is fetched exactly once.
        web.serve(QStringLiteral("/zicons/3.gif"), stillGif(), "image/gif");
        web.serve(QStringLiteral("/zicons/170.gif"), movingGif(), "image/gif");
        web.serve(QStringLiteral("/nicons/0.gif"), stillGif(), "image/gif");
        // The lobby's start-up takes its web host from the run's host overrides.
        Module1::overrideServiceHosts(web.hostAndPort(), web.hostAndPort());
        // The lobby is built only after the host overrides are set, because its start-up reads
        // them.
        lobby = std::make_unique<Form1>();
        lobby->cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
        ASSERT_TRUE(hall.waitForClient());
        // The test waits until the lobby's own link reports the connection, not just until the
        // hall has accepted a client.
        ASSERT_TRUE(spinUntil([&] { return lobby->link().isConnected(); }));
    }
    void TearDown() override
    {
        // The lobby is destroyed while the overrides it was built with still stand. Only then is
        // the process-wide state put back to defaults for the next test.
        lobby.reset();
        Module1::overrideServiceHosts(QString(), QString());
        Module1::state() = Module1::ConnectionState{};
    }

    // The fakes are declared before `lobby`, so even without TearDown the lobby would be destroyed
    // before the servers it talks to.
    FakeHall hall;
    FakeWebHost web;
    std::unique_ptr<Form1> lobby;
};

TEST_F(ChatEndToEnd, TypedLineLeavesAndRelayedLineShowsWithPictures)
{
    Module1::state().konusmaizni = true;
    lobby->sohbet->Timer2_Timer();
    lobby->sohbet->Text1->setText(QStringLiteral("selam :) /170"));
    lobby->sohbet->Text1_KeyDown(Qt::Key_Return);
    const QString ff = QStringLiteral("\u00FF");
    // The outgoing body is the font, size, colour and text, separated by U+00FF. The typed ":)"
    // leaves as "/003", while the typed "/170" is not in the text sent.
    EXPECT_TRUE(hall.expect(QStringLiteral("SECNMSG Tahoma") + ff + u'9' + ff + u'0' + ff +
                            QStringLiteral("selam /003 ")));

    // Colour 255 with a trailing "1" flag makes the relayed text bold. The "<b>" in it must arrive
    // escaped, just before the closing strong tag.
    hall.send(QStringLiteral("SECNMSG ali Tahoma") + ff + u'9' + ff + QStringLiteral("255") + ff +
              QStringLiteral("selam /003 /170<b>1"));
    HtmlPane* pane = lobby->sohbet->chatpanel;
    ASSERT_TRUE(spinUntil([&] { return pane->bodyHtml().contains(QStringLiteral("selam")); }));
    EXPECT_TRUE(pane->bodyHtml().contains(chat::ifadeResmi(3, web.hostAndPort())));
    EXPECT_TRUE(pane->bodyHtml().contains(QStringLiteral("&lt;b&gt;</strong>")));

    // The pictures come from the web host, once each; the moving one moves.
    EXPECT_TRUE(spinUntil([&] {
        return web.requestCount(QStringLiteral("/zicons/3.gif")) == 1 &&
               web.requestCount(QStringLiteral("/zicons/170.gif")) == 1 &&
               pane->movingPictures() == 1;
    }));
    // This is the key under which the pane's document holds the fetched image.
    const QUrl still(QStringLiteral("http://%1/zicons/3.gif").arg(web.hostAndPort()));
    // The picture itself, an opaque black pixel, in place of the clear stand-in.
    EXPECT_TRUE(spinUntil([&] {
        const QImage shown =
            pane->document()->resource(QTextDocument::ImageResource, still).value<QImage>();
        return !shown.isNull() && shown.pixel(0, 0) == qRgb(0, 0, 0);
    }));

    // Once its lines are cut away the moving picture rests; a new line wakes it.
    for (int i = 0; i < 300; ++i)
        Module1::mesajisle(QStringLiteral("SECNMSG veli Tahoma") + ff + u'9' + ff + u'0' + ff +
                           QStringLiteral("satır %1 0").arg(i));
    // Three hundred further lines push the old ones past the pane's size limit. With the line
    // holding emoticon 170 gone, no picture is moving any more.
    EXPECT_EQ(pane->movingPictures(), 0);
    // `mesajisle` runs on this thread, so the count changes without spinning the event loop.
    Module1::mesajisle(QStringLiteral("SECNMSG veli Tahoma") + ff + u'9' + ff + u'0' + ff +
                       QStringLiteral("/170 0"));
    EXPECT_EQ(pane->movingPictures(), 1);
}

// A ":734" body goes straight into the first pane. A ":730" body only reaches the marquee pane on
// the next Timer4 tick, with "[a]" drawn as the letter picture from the web host.
TEST_F(ChatEndToEnd, AnnouncementReachesTheTopPane)
{
    hall.send(QStringLiteral(":730 Turnuva [a] başlıyor"));
    hall.send(QStringLiteral(":734 Yeni salon açıldı"));
    ASSERT_TRUE(spinUntil([&] { return !lobby->sohbet->WebBrowser1[0]->bodyHtml().isEmpty(); }));
    EXPECT_TRUE(
        lobby->sohbet->WebBrowser1[0]->bodyHtml().contains(QStringLiteral("Yeni salon açıldı")));
    lobby->sohbet->Timer4_Timer();
    EXPECT_EQ(lobby->sohbet->WebBrowser1[1]->bodyHtml(),
              QStringLiteral("<marquee><font color=black size=5> Turnuva <img src=http://") +
                  web.hostAndPort() +
                  QStringLiteral("/harf/a.gif height=30 width=30> başlıyor</font></marquee>"));
}

} // namespace
