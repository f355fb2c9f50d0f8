// The demo hall's list and script, seen through the client's own link.
#include "demo_hall/demo_hall.h"

#include "core/hall_link.h"
#include "core/wire.h"
#include "support/spin_until.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

// Each line after the header must split on "{}" into four fields, the third the hall port and the
// fourth the host. At least four lines means the header and at least three halls.
TEST(DemoHall, ListsItsHallsOnItsOwnPort)
{
    DemoHall demo(0, 0);
    ASSERT_TRUE(demo.listening());
    // The list is read through the client's own decoding before it is split, as the client would
    // read it.
    const QStringList lines = wire::decode(demo.hallList()).split(u'\n');
    ASSERT_GE(lines.size(), 4);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("slnlist")));
    for (const QString& line : lines.mid(1)) {
        const QStringList parts = line.split(QStringLiteral("{}"));
        ASSERT_EQ(parts.size(), 4) << line.toStdString();
        EXPECT_EQ(parts[2], QString::number(demo.hallPort()));
        EXPECT_EQ(parts[3], QStringLiteral("127.0.0.1"));
    }
    EXPECT_TRUE(lines.contains(
        QStringLiteral("4-Çaylaklar Salonu{}33/100{}%1{}127.0.0.1").arg(demo.hallPort())));
}

TEST(DemoHall, LetsANickInFillsTheHallEchoesChatAndEnds)
{
    // Both ports are 0, so the system picks free ones; the link is pointed at whatever hallPort()
    // reports.
    DemoHall demo(0, 0);
    QStringList got;
    HallLink link([&](const QString& m) { got.append(m); });
    link.cncserver(QStringLiteral("127.0.0.1"), demo.hallPort(), 1);
    ASSERT_TRUE(spinUntil([&] { return !got.isEmpty(); }));
    // The hall speaks first: its opening message starts with ":701 ".
    EXPECT_TRUE(got[0].startsWith(QStringLiteral(":701 ")));

    // The login reply's fields are separated by '\r', and its last field carries the nick before a
    // '|'.
    link.sending(QStringLiteral(":701 2.04\r123\rA\rB\rŞener|gizli"));
    // The test waits for ":152", then expects "XROOMOK" as the second message received, right
    // after the opening.
    ASSERT_TRUE(spinUntil([&] { return got.contains(QStringLiteral(":152")); }));
    EXPECT_EQ(got[1], QStringLiteral("XROOMOK"));
    const auto users = std::find_if(got.begin(), got.end(), [](const QString& m) {
        return m.startsWith(QStringLiteral(":105 "));
    });
    ASSERT_NE(users, got.end());
    // The hall chat opens before the user list, whose count lets the player talk.
    const qsizetype opened = got.indexOf(QStringLiteral(":989"));
    EXPECT_GE(opened, 0);
    EXPECT_LT(opened, users - got.begin());
    // mid(5) drops the ":105 " prefix. A token count that is a multiple of fourteen means only
    // whole user lines, one of which is the logged-in nick.
    const QStringList tokens = users->mid(5).split(u' ');
    EXPECT_EQ(tokens.size() % 14, 0); // whole user lines only
    EXPECT_TRUE(tokens.contains(QStringLiteral("960Şener")));
    // At least three "OPEN" messages mean the lobby was filled with tables.
    EXPECT_GE(got.filter(QRegularExpression(QStringLiteral("^OPEN \\d+ "))).size(), 3);

    got.clear();
    // The styled line's fields are separated by U+00FF. The echo puts the sender's nick before the
    // line and '0' after it.
    const QString styled = QStringLiteral("Tahoma\u00FF10\u00FF0\u00FFmerhaba");
    link.sending(QStringLiteral("SECNMSG ") + styled);
    ASSERT_TRUE(spinUntil([&] { return !got.isEmpty(); }));
    EXPECT_EQ(got[0], QStringLiteral("SECNMSG Şener ") + styled + u'0');

    got.clear();
    link.sending(QStringLiteral(":363"));
    ASSERT_TRUE(spinUntil([&] { return !got.isEmpty(); }));
    // A ":363" is answered with ":364".
    EXPECT_EQ(got[0], QStringLiteral(":364"));
}

TEST(DemoHall, SeatsAUserAtACardAndATileTableAndLetsHimLeave)
{
    DemoHall demo(0, 0);
    QStringList got;
    HallLink link([&](const QString& m) { got.append(m); });
    link.cncserver(QStringLiteral("127.0.0.1"), demo.hallPort(), 1);
    ASSERT_TRUE(spinUntil([&] { return !got.isEmpty(); }));
    link.sending(QStringLiteral(":701 2.04\r123\rA\rB\rDeniz|gizli"));
    ASSERT_TRUE(spinUntil([&] { return got.contains(QStringLiteral(":152")); }));

    got.clear();
    link.sending(QStringLiteral("JOIN 4 3")); // the free seat of the Batak table
    // A seat at this table is confirmed with "GAMER3 4", and the table's player list shows Deniz
    // in the fourth place.
    ASSERT_TRUE(spinUntil([&] { return got.contains(QStringLiteral("GAMER3 4")); }));
    EXPECT_TRUE(got.contains(QStringLiteral("ADDGAME 3 @Ayşe Mehmet İlknur Deniz")));
    got.clear();
    link.sending(QStringLiteral("JOIN 4 5")); // the Okey table
    // The Okey table confirms with "OAMER" where the Batak table sent "GAMER".
    ASSERT_TRUE(spinUntil([&] { return got.contains(QStringLiteral("OAMER5 4")); }));
    got.clear();
    link.sending(QStringLiteral("WATCH 9"));
    ASSERT_TRUE(spinUntil([&] { return got.contains(QStringLiteral("WATCH9")); }));
    got.clear();
    link.sending(QStringLiteral(":361 3"));
    ASSERT_TRUE(spinUntil([&] { return got.contains(QStringLiteral("ROOMCL 3")); }));
    // After ":361 3" the table is closed for the user, and his seat reads "-" again.
    EXPECT_TRUE(got.contains(QStringLiteral("ADDGAME 3 @Ayşe Mehmet İlknur -")));
}
