// The managers' chat lines as they render, and what the managers' input sends.
#include "chat/chat_lines.h"
#include "chat/managers_chat.h"
#include "chat/styled_text.h"
#include "core/wire.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace
{

const QString host = QStringLiteral("web.test");
const QString ff = QStringLiteral("\u00FF");

QString pic(int n)
{
    return chat::ifadeResmi(n, host);
}

// Icon 7 for "ali", and what the user table gives for a nick it does not hold.
QString ikon(const QString& nick)
{
    return nick == u"ali" ? QStringLiteral("7") : QStringLiteral("0");
}

QString head(const QString& ikonNo, const QString& nick)
{
    return QStringLiteral("<strong><img src=\"http://web.test/nicons/") + ikonNo +
           QStringLiteral(".gif\"><font size=2 face=tahoma color=\"#000000\">") + nick +
           QStringLiteral(": </font></strong>");
}

QString tail(const QString& colour, const QString& text)
{
    return QStringLiteral("<font size=2 face=tahoma color=") + colour + u'>' + text +
           QStringLiteral("<br></font>");
}

QString admin(const QString& flagAndNick, const QString& colour, const QString& text)
{
    return flagAndNick + QStringLiteral(" Tahoma") + ff + u'9' + ff + colour + ff + text;
}

} // namespace

TEST(ManagersLines, AdminLinesRender)
{
    struct Row {
        QString body;
        QString html;
    };
    const Row rows[] = {
        // The flag 1 makes the text bold; the first character always goes.
        {admin(QStringLiteral("1ali"), QStringLiteral("255"), QStringLiteral("selam /001")),
         head(QStringLiteral("7"), QStringLiteral("ali")) +
             tail(QStringLiteral("#FF0000"),
                  QStringLiteral("<strong>selam ") + pic(1) + QStringLiteral(" </strong>"))},
        {admin(QStringLiteral("0ali"), QStringLiteral("192"), QStringLiteral("selam")),
         head(QStringLiteral("7"), QStringLiteral("ali")) +
             tail(QStringLiteral("#c00000"), QStringLiteral("selam "))},
        {admin(QStringLiteral("2ali"), QStringLiteral("0"), QStringLiteral("a")),
         head(QStringLiteral("7"), QStringLiteral("ali")) +
             tail(QStringLiteral("#000000"), QStringLiteral("a "))},
        {admin(QStringLiteral("xveli"), QStringLiteral("5"), QStringLiteral("a")),
         head(QStringLiteral("0"), QStringLiteral("veli")) +
             tail(QStringLiteral("5"), QStringLiteral("a "))},
        // Six animated codes: all six are pictures here (the hall shows five).
        {admin(QStringLiteral("0ali"), QStringLiteral("0"),
               QStringLiteral("/161/162/163/164/165/166")),
         head(QStringLiteral("7"), QStringLiteral("ali")) +
             tail(QStringLiteral("#000000"),
                  pic(161) + pic(162) + pic(163) + pic(164) + pic(165) + pic(166) + u' ')},
        // Codes out of range or short stay text.
        {admin(QStringLiteral("0ali"), QStringLiteral("0"), QStringLiteral("/000 /361 /01")),
         head(QStringLiteral("7"), QStringLiteral("ali")) +
             tail(QStringLiteral("#000000"), QStringLiteral("/000 /361 /01 "))},
        // Markup in nick and text is shown, not obeyed.
        {admin(QStringLiteral("1<b>x"), QStringLiteral("0"), QStringLiteral("<i>/002</i> & \"")),
         head(QStringLiteral("0"), QStringLiteral("&lt;b&gt;x")) +
             tail(QStringLiteral("#000000"),
                  QStringLiteral("<strong>&lt;i&gt;") + pic(2) +
                      QStringLiteral("&lt;/i&gt; &amp; &quot; </strong>"))},
        // No separator at all: the whole body after the flag is the text, in black.
        {QStringLiteral("1ali hello"),
         head(QStringLiteral("7"), QStringLiteral("ali")) +
             tail(QStringLiteral("#000000"), QStringLiteral("<strong>ali hello </strong>"))},
        // A colour that does not read leaves the line black.
        {admin(QStringLiteral("0ali"), QStringLiteral("kırmızı"), QStringLiteral("a")),
         head(QStringLiteral("7"), QStringLiteral("ali")) +
             tail(QStringLiteral("#000000"), QStringLiteral("a "))},
    };
    for (const Row& r : rows)
        EXPECT_EQ(chat::yonetimSatiri(r.body, host, ikon), r.html) << r.body.toStdString();
    EXPECT_ANY_THROW(chat::yonetimSatiri(u"", host, ikon));
}

TEST(ManagersLines, UpperManagementLinesArePlainTextInBlack)
{
    EXPECT_EQ(chat::ustYonetimSatiri(u"1ali toplantı <b>/048", host, ikon),
              head(QStringLiteral("7"), QStringLiteral("ali")) +
                  tail(QStringLiteral("#000000"), QStringLiteral("<strong>toplantı &lt;b&gt;") +
                                                      pic(48) + QStringLiteral(" </strong>")));
    // A styled body here is text: its separators stay in it.
    EXPECT_EQ(
        chat::ustYonetimSatiri(
            admin(QStringLiteral("0ali"), QStringLiteral("255"), QStringLiteral("a")), host, ikon),
        head(QStringLiteral("7"), QStringLiteral("ali")) +
            tail(QStringLiteral("#000000"), QStringLiteral("Tahoma") + ff + u'9' + ff +
                                                QStringLiteral("255") + ff + QStringLiteral("a ")));
}

TEST(ManagersLines, LongNicksAndWordsBreakWithoutLoss)
{
    // A nick of 40 characters leaves the first word no room (45 - 44 - 1 = 0): it
    // stays whole instead of failing, later words break at 45.
    const QString nick(40, u'n');
    const QString word(50, u'w');
    const QString html = chat::yonetimSatiri(
        admin(u'0' + nick, QStringLiteral("0"), word + u' ' + word), host, ikon);
    EXPECT_EQ(html, head(QStringLiteral("0"), nick) +
                        tail(QStringLiteral("#000000"),
                             word + u' ' + QString(45, u'w') + u' ' + QString(5, u'w') + u' '));

    // Bold wraps the broken text: a last word of 40 letters no longer cuts "</strong>".
    const QString bold = chat::yonetimSatiri(admin(QStringLiteral("1ali"), QStringLiteral("0"),
                                                   QStringLiteral("x ") + QString(40, u'z')),
                                             host, ikon);
    EXPECT_TRUE(bold.endsWith(QString(40, u'z') + QStringLiteral(" </strong><br></font>")));

    // 402 pictures and more (codes up to 160 have no limit) show whole in every pane.
    QString many;
    for (int i = 0; i < 402; ++i)
        many += QStringLiteral("/001");
    const QString manager =
        chat::yonetimSatiri(admin(QStringLiteral("0ali"), QStringLiteral("0"), many), host, ikon);
    EXPECT_EQ(manager.count(pic(1)), 402);
    const QString hall = chat::salonSatiri(
        QStringLiteral("ali Tahoma") + ff + u'9' + ff + u'0' + ff + many + u'0', host, ikon);
    EXPECT_EQ(hall.count(pic(1)), 402);
}

TEST(ManagersInput, WhatEnterSends)
{
    struct Row {
        QString typed;
        QString rol;
        std::optional<QString> sent;
        QString left; // the input afterwards
    };
    const QString t = QStringLiteral("Tahoma") + ff + u'9' + ff + QStringLiteral("255") + ff;
    const Row rows[] = {
        {QStringLiteral("selam"),
         QStringLiteral("1"),
         QStringLiteral("ADMINMSG 0 ") + t + QStringLiteral("selam"),
         {}},
        {QStringLiteral("selam"), QStringLiteral("2"), QStringLiteral("UDMINMSG  selam"), {}},
        // Smileys become codes; gold codes pass, whatever the membership.
        {QStringLiteral(":))) :((( /200"),
         QStringLiteral("1"),
         QStringLiteral("ADMINMSG 0 ") + t + QStringLiteral("/005 /025 /200"),
         {}},
        // Terminator and separators never travel inside the text.
        {QStringLiteral("a\u00FAb\u00FFc"),
         QStringLiteral("1"),
         QStringLiteral("ADMINMSG 0 ") + t + QStringLiteral("abc"),
         {}},
        {QStringLiteral("a\u00FAb\u00FFc"),
         QStringLiteral("2"),
         QStringLiteral("UDMINMSG  ab\u00FFc"),
         {}},
        {QStringLiteral("abc\r"), QStringLiteral("2"), QStringLiteral("UDMINMSG  abc"), {}},
        // Nothing goes out, and the text stays, when empty or edged by a line feed.
        {QString(), QStringLiteral("1"), std::nullopt, {}},
        {QStringLiteral("\nabc"), QStringLiteral("1"), std::nullopt, QStringLiteral("\nabc")},
        {QStringLiteral("abc:)\n"), QStringLiteral("2"), std::nullopt, QStringLiteral("abc/003\n")},
        // Another role sends nothing but empties the input all the same.
        {QStringLiteral("abc"), QStringLiteral("3"), std::nullopt, {}},
    };
    for (const Row& r : rows) {
        const chat::YonetimGonderimi g = chat::yonetimGonderimi(
            r.typed, r.rol, QStringLiteral("Tahoma"), QStringLiteral("9"), 255);
        EXPECT_EQ(g.mesaj, r.sent) << r.typed.toStdString();
        EXPECT_EQ(g.girdi, r.left) << r.typed.toStdString();
    }
    // Byte for byte on the wire.
    EXPECT_EQ(
        wire::frame(*chat::yonetimGonderimi(QStringLiteral("selam"), u"1", QStringLiteral("Tahoma"),
                                            QStringLiteral("9"), 255)
                         .mesaj),
        QByteArray("ADMINMSG 0 Tahoma\xFF"
                   "9\xFF"
                   "255\xFFselam\xFA"));
    EXPECT_EQ(wire::frame(*chat::yonetimGonderimi(QStringLiteral("şü"), u"2", {}, {}, 0).mesaj),
              QByteArray("UDMINMSG  \xFE\xFC\xFA"));
}
