// What each staff reply changes, and the S-Admin echo of ":990".
#include "core/wire.h"
#include "moderation/staff_replies.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

TEST(StaffReplies, AuthorityCodes)
{
    struct Row {
        int code;
        int16_t yetkidurumu;
        bool yonetici;
        QStringList menus;
    };
    const Row rows[] = {
        {0, 0, false, {}},
        {4, 1, false, {}},
        {3, 1, true, {QStringLiteral("adminkomutlari")}},
        {5, 0, true, {}},
        {2, 1, true, {QStringLiteral("Denetmenmenu"), QStringLiteral("adminkomutlari")}},
        {1,
         1,
         true,
         {QStringLiteral("Denetmenmenu"), QStringLiteral("adminkomutlari"),
          QStringLiteral("webmastermenu")}},
    };
    for (const Row& r : rows) {
        const yetki::Etki e = yetki::yetkikodu(r.code);
        EXPECT_EQ(e.yetkidurumu, r.yetkidurumu) << r.code;
        EXPECT_EQ(e.yonetici, r.yonetici) << r.code;
        EXPECT_EQ(e.gorunenler, r.menus) << r.code;
    }
}

TEST(StaffReplies, MenuReplies)
{
    const QList<std::pair<int, QStringList>> rows = {
        {996,
         {QStringLiteral("Denetmenmenu"), QStringLiteral("asilinickisistemdenkurtar"),
          QStringLiteral("sistembanned"), QStringLiteral("openhalfgames")}},
        {997,
         {QStringLiteral("seviyecezasiver"), QStringLiteral("offlineadminata"),
          QStringLiteral("adminiptal"), QStringLiteral("golduyedencikar"),
          QStringLiteral("offlineadminsil")}},
        {998, {QStringLiteral("showallsistembans"), QStringLiteral("showallban")}},
        {999, {QStringLiteral("webmastermenu")}},
        {995, {}},
    };
    for (const auto& [reply, menus] : rows) {
        const yetki::Etki e = yetki::yetkiMenusu(reply);
        EXPECT_EQ(e.gorunenler, menus) << reply;
        // The pane mode that follows each of them sets the flags.
        EXPECT_FALSE(e.yetkidurumu);
        EXPECT_FALSE(e.yonetici);
    }
}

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
}
