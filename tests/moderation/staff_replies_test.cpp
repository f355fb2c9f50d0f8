// The S-Admin echo of ":990".
#include "core/wire.h"
#include "moderation/staff_replies.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

TEST(StaffReplies, SAdminEcho)
{
    EXPECT_EQ(wire::frame(yetki::sadminYankisi(QStringLiteral("42"), QStringLiteral("Ben"),
                                               QStringLiteral("son söz"))),
              QByteArray("PRIVMSG 42 Ben Arial\xFF"
                         "8\xFF"
                         "0\xFFson s\xF6z\xFA"));
    EXPECT_EQ(
        wire::frame(yetki::sadminYankisi(QStringLiteral("0"), QStringLiteral("Ben"), QString())),
        QByteArray("PRIVMSG 0 Ben Arial\xFF"
                   "8\xFF"
                   "0\xFF\xFA"));
    // A typed 0xFF or 0xFA in the stored text never reaches the wire: the echo keeps
    // its four fields and its one terminator.
    EXPECT_EQ(wire::frame(yetki::sadminYankisi(QStringLiteral("42"), QStringLiteral("Ben"),
                                               QStringLiteral("a\u00FFb\u00FAc"))),
              QByteArray("PRIVMSG 42 Ben Arial\xFF"
                         "8\xFF"
                         "0\xFF"
                         "abc\xFA"));
}
