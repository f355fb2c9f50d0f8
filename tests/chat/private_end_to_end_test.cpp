// Private talks end to end: the fake hall relays a peer's line, the user types a reply
// into the window that opened, the peer leaves, and a second peer gets his own window.
#include "chat/private_messages.h"
#include "core/wire.h"
#include "private_fixture.h"
#include "support/type_keys.h"

namespace
{

using PrivateEndToEnd = PrivateTest;

TEST_F(PrivateEndToEnd, TalkReplyDepartureAndASecondPeer)
{
    Line ali{QStringLiteral("860ali")};
    ali.id = QStringLiteral("4711");
    Line veli{QStringLiteral("860veli")};
    veli.id = QStringLiteral("4712");
    hall.send(QStringLiteral("JOIN ") + ali.text() + u' ' + veli.text());
    hall.send(QStringLiteral("PRIVMSG ali ") +
              bicimli(QStringLiteral("255"), QStringLiteral("selam, naber? :)1")));
    waitFor([&] { return w(QStringLiteral("ali")) != nullptr; });
    Form10* p = w(QStringLiteral("ali"));
    ASSERT_TRUE(p);
    EXPECT_TRUE(p->isMinimized());
    EXPECT_TRUE(govde(p).contains(QStringLiteral("<strong>selam, naber? :)</strong>")));
    // Filling the header asked for the peer's picture.
    EXPECT_TRUE(hall.expect(QStringLiteral(":827 4711")));

    typeLine(p->Text1, QStringLiteral("iyiyim :) ya sen"));
    const QString reply = QStringLiteral("PRIVMSG 4711 ali Tahoma") + ff() + u'9' + ff() + u'0' +
                          ff() + QStringLiteral("iyiyim /003 ya sen");
    EXPECT_TRUE(hall.expect(reply));
    EXPECT_EQ(wire::frame(reply).right(2), QByteArray("n\xFA"));
    EXPECT_EQ(p->Text1->text(), QString());
    EXPECT_TRUE(govde(p).contains(QStringLiteral("Ben: </font></strong>")));

    hall.send(QStringLiteral("PART ali"));
    waitFor([&] { return !p->Text1->isEnabled(); });
    EXPECT_TRUE(govde(p).endsWith(ozel::ayrilmaSatiri(QStringLiteral("ali"), 0)));
    EXPECT_EQ(p->Text1->text(), ozel::kapandiMetni);

    hall.send(QStringLiteral("PRIVMSG veli ") +
              bicimli(QStringLiteral("0"), QStringLiteral("ben de buradayım0")));
    waitFor([&] { return w(QStringLiteral("veli")) != nullptr; });
    Form10* q = w(QStringLiteral("veli"));
    ASSERT_TRUE(q);
    EXPECT_NE(q, p);
    EXPECT_TRUE(govde(q).contains(QStringLiteral(">ben de buradayım<br>")));
    EXPECT_FALSE(govde(p).contains(QStringLiteral("buradayım")));
    EXPECT_EQ(r().pencereler().size(), 2);
}

} // namespace
