// The fake hall and fake web host work against the real link and Qt's HTTP client.
#include "core/hall_link.h"
#include "support/fake_hall.h"
#include "support/fake_web_host.h"
#include "support/spin_until.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <gtest/gtest.h>

TEST(FakePeers, HallExchangesFramedMessagesWithTheLink)
{
    FakeHall hall;
    QStringList got;
    // The link passes each message it receives to this callback, which collects them in got for
    // the checks below.
    HallLink link([&](const QString& m) { got.append(m); });
    link.cncserver(QStringLiteral("127.0.0.1"), hall.port(), 1);
    // Stops the test if the hall never sees the link connect, so later sends are not made to
    // nobody.
    ASSERT_TRUE(hall.waitForClient());
    link.sending(QStringLiteral("SECNMSG merhaba"));
    EXPECT_EQ(hall.next(), QStringLiteral("SECNMSG merhaba"));
    hall.send(QStringLiteral(":701 abc"));
    // Messages reach the link asynchronously, so the event loop is spun until the callback has
    // fired.
    ASSERT_TRUE(spinUntil([&] { return !got.isEmpty(); }));
    EXPECT_EQ(got, QStringList{QStringLiteral(":701 abc")});
}

TEST(FakePeers, WebHostServesCannedAnswers)
{
    FakeWebHost web;
    web.serve(QStringLiteral("/liste.txt"), "x\n1-Salon{}5/30{}7000{}127.0.0.1");
    QNetworkAccessManager nam;
    QNetworkReply* reply =
        nam.get(QNetworkRequest(QUrl(QStringLiteral("http://%1/liste.txt?a=1").arg(web.hostAndPort()))));
    QEventLoop loop;
    // Connecting before exec ensures the finished signal quits the loop rather than being missed.
    QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
    loop.exec();
    EXPECT_EQ(reply->readAll(), QByteArray("x\n1-Salon{}5/30{}7000{}127.0.0.1"));
    // The host records the path together with its query string.
    EXPECT_EQ(web.requests(), QStringList{QStringLiteral("/liste.txt?a=1")});
    // The caller owns replies from QNetworkAccessManager::get, so the reply is released here.
    reply->deleteLater();
}
