/*
 * These tests check the pure HTML builders of the chat. They cover hall lines, hall and table
 * notices, the pane's cut point and the clearing banner, with no window or socket involved. Each
 * builder is handed a web host for its picture URLs, and each is expected to throw StepFailure on
 * a body it cannot parse. The helpers rebuild the expected nick and text parts, so a case only
 * states what differs.
 */
#include "chat/chat_lines.h"
#include "chat/styled_text.h"
#include "core/step_failure.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace {

// `nickPart` writes "web.test" into its URLs directly, so this host must stay the same.
const QString host = QStringLiteral("web.test");
const QString ff = QStringLiteral("\u00FF");

// A hall body is the nick and a blank, then font, size, colour and text separated by U+00FF. The
// text's last character is a flag.
QString body(const QString& nick, const QString& colour, const QString& text)
{
    return nick + QStringLiteral(" Tahoma") + ff + u'9' + ff + colour + ff + text;
}

QString nickPart(const QString& icon, const QString& nick)
{
    return QStringLiteral("<strong><img src=\"http://web.test/nicons/") + icon +
           QStringLiteral(".gif\"><font size=2 face=tahoma color=#000000>") + nick +
           QStringLiteral(" :</font></strong>");
}

QString textPart(const QString& colour, const QString& text)
{
    return QStringLiteral("<font size=2 face=tahoma color=") + colour + u'>' + text +
           QStringLiteral("<br></font>");
}

QString pic(int n) { return chat::ifadeResmi(n, host); }

struct HallLine {
    const char* what;
    QString nick;
    QString colour;
    QString text;
    QString expectedNick; // escaped
    QString expectedColour;
    QString expectedText;
};

TEST(HallChatLine, ExactHtml)
{
    const QString a200(200, u'a');
    // A trailing "1" makes the text bold and a trailing "0" is simply dropped; any other last
    // character stays. Colours 0, 128, 192 and 255 map to fixed hex codes, and any other number
    // passes through as written. Only /003 and /161 to /165 become pictures here. In "/2000" the
    // flag "0" is removed and "/200" stays as text. The 200 letters split as 71, 70 and 59: 71
    // plus the six-letter nick gives 77, and the later pieces hold 70.
    const HallLine cases[] = {
        {"bold", "ali", "255", "merhaba1", "ali", "#FF0000", "<strong>merhaba</strong>"},
        {"plain", "ali", "0", "merhaba0", "ali", "#000000", "merhaba"},
        {"other digit", "ali", "192", "merhaba 7", "ali", "#c00000", "merhaba 7"},
        {"no flag", "ali", "128", "merhaba", "ali", "#800000", "merhaba"},
        {"other colour", "ali", "16777215", "x0", "ali", "16777215", "x"},
        {"markup escaped", "<b>", "0", "<script>&amp;\"0", "&lt;b&gt;", "#000000",
         "&lt;script&gt;&amp;amp;&quot;"},
        {"emoticons", "ali", "0", "/003 /161/162/163/164/165/166 /2000", "ali", "#000000",
         pic(3) + u' ' + pic(161) + pic(162) + pic(163) + pic(164) + pic(165) +
             QStringLiteral("/166 /200")},
        {"long word", "abcdef", "0", a200 + QStringLiteral("0"), "abcdef", "#000000",
         QString(71, u'a') + u' ' + QString(70, u'a') + u' ' + QString(59, u'a')},
        {"blanks trimmed", "ali", "0", "  hey  1", "ali", "#000000", "<strong>hey  </strong>"},
    };
    for (const HallLine& c : cases) {
        SCOPED_TRACE(c.what);
        // The lookup returns "7" for every nick, so every expected nick part uses icon 7.
        const QString html = chat::salonSatiri(body(c.nick, c.colour, c.text), host,
                                               [](const QString&) { return QStringLiteral("7"); });
        EXPECT_EQ(html, nickPart("7", c.expectedNick) + textPart(c.expectedColour, c.expectedText));
    }
}

TEST(HallChatLine, NickOfTheLineWidthKeepsItsLine)
{
    // 77 characters leave the first word no room: it stays whole instead of the line
    // being lost.
    const QString nick(77, u'n');
    // With an empty lookup the nick icon is "0".
    const QString html = chat::salonSatiri(body(nick, "0", "hello1"), host, {});
    EXPECT_EQ(html, nickPart("0", nick) + textPart("#000000", "<strong>hello</strong>"));
}

TEST(HallChatLine, MalformedBodiesShowNothing)
{
    // These bodies fail in order: no blank at all, fields that do not split as expected, a
    // non-numeric colour, and an empty colour.
    for (const QString& bad : {QStringLiteral("nospace"), QStringLiteral("ali a") + ff + u'b',
                               body("ali", "red", "x1"), body("ali", "", "x1")})
        EXPECT_THROW(chat::salonSatiri(bad, host, {}), StepFailure) << bad.toStdString();
}

TEST(Notices, HallAlertAndNotes)
{
    const QString sys = QStringLiteral("<img src=\"http://web.test/nicons/s.gif\">");
    // An alert passes its text through unescaped and leaves "/003" as text. The one character
    // after the colour's blank is dropped even when it is a letter.
    EXPECT_EQ(chat::salonUyarisi(u"255 1Sistem : <b>x</b>", host),
              sys + QStringLiteral("<font size=2 face=tahoma color=#FF0000>Sistem : <b>x</b> "
                                   "</font><br>"));
    // The character after the blank goes whatever it is.
    EXPECT_EQ(chat::salonUyarisi(u"0 Merhaba /003", host),
              sys + QStringLiteral("<font size=2 face=tahoma color=#000000>erhaba /003 </font><br>"));

    struct Note {
        const char16_t* body;
        QString html;
    };
    // The character after the blank picks the style. 0 and unknown characters give plain black,
    // and 1 gives bold blue whatever the colour number. 2 adds a "Sistem:" prefix in maroon and
    // turns codes into pictures, 3 adds the prefix in blue, and 7 returns the text as it stands.
    const Note notes[] = {
        {u"0 0a", "<font size=2 color=#000000 face=tahoma>a </font><br>"},
        {u"99 1a", "<strong><font size=2 color=blue face=tahoma>a </font></strong><br>"},
        {u"0 2a /003",
         "<strong><font size=2 face=tahoma color=#000000>Sistem: </font><font size=2 "
         "color=#800000 face=tahoma>a " + pic(3) + " </font></strong><br>"},
        {u"0 3a", "<strong><font size=2 face=tahoma color=#000000>Sistem: </font><font size=2 "
                  "color=blue face=tahoma>a </font></strong><br>"},
        {u"0 7<i>a</i>", "<i>a</i> <br>"},
        {u"0 xa", "<font size=2 color=#000000 face=tahoma>a </font><br>"},
        {u"0 0/161/162/163/164/165/166",
         "<font size=2 color=#000000 face=tahoma>" + pic(161) + pic(162) + pic(163) + pic(164) +
             pic(165) + pic(166) + " </font><br>"},
    };
    for (const Note& n : notes)
        EXPECT_EQ(chat::salonNotu(n.body, host), n.html) << QString::fromUtf16(n.body).toStdString();

    // All three builders reject a body with no blank, a non-numeric leading field, and nothing
    // after the blank.
    for (const char16_t* bad : {u"nospace", u"abc 1x", u"0 "}) {
        EXPECT_THROW(chat::salonNotu(bad, host), StepFailure);
        EXPECT_THROW(chat::salonUyarisi(bad, host), StepFailure);
        EXPECT_THROW(chat::masaNotu(bad, host), StepFailure);
    }
}

TEST(Notices, TableAlertsAndNotes)
{
    // A table notice starts with the table number. 500 is accepted, while 501, -1 and a non-number
    // throw.
    const chat::MasaSatiri alert = chat::masaUyarisi(u"12 2Sistem : ali çay ikram etti", host);
    EXPECT_EQ(alert.masa, 12);
    EXPECT_EQ(alert.html, QStringLiteral("<strong><img src=\"http://web.test/nicons/s.gif\"><font "
                                         "size=2 face=tahoma color=blue>Sistem : ali çay ikram "
                                         "etti </font><br></strong>"));
    const chat::MasaSatiri note = chat::masaNotu(u"500 3yeni", host);
    EXPECT_EQ(note.masa, 500);
    EXPECT_EQ(note.html, QStringLiteral("<strong><font size=2 face=tahoma>Sistem: </font><font "
                                        "size=2 color=blue face=tahoma>yeni </font></strong><br>"));
    EXPECT_EQ(chat::masaNotu(u"3 2x", host).html,
              QStringLiteral("<strong><font size=2 face=tahoma>Sistem: </font><font size=2 "
                             "color=#800000 face=tahoma>x </font></strong><br>"));
    // 70 letters at width 30.
    EXPECT_EQ(chat::masaNotu(QStringLiteral("1 9") + QString(70, u'b'), host).html,
              QString(29, u'b') + u' ' + QString(28, u'b') + u' ' + QString(13, u'b') +
                  QStringLiteral(" <br>"));
    EXPECT_THROW(chat::masaUyarisi(u"501 1x", host), StepFailure);
    EXPECT_THROW(chat::masaNotu(u"-1 1x", host), StepFailure);
    EXPECT_THROW(chat::masaUyarisi(u"x 1x", host), StepFailure);
}

// Up to 15000 characters nothing is cut. Above that, the search starts where the last 15000
// characters begin and cuts just after the first ">". In the 15001-character case the search
// starts at index 1, finds ">" at index 2 and cuts at 3. In the 20104-character case it starts at
// 5104 and cuts at 20004, leaving 100 characters.
TEST(PaneLimit, CutBehindATagEnd)
{
    EXPECT_EQ(chat::kesimNoktasi(QString(15000, u'a')), 0);
    // 15001 characters: the search starts at the first character.
    QString html = QStringLiteral("<b>") + QString(14998, u'a');
    EXPECT_EQ(chat::kesimNoktasi(html), 3);
    html = QString(20000, u'a') + QStringLiteral("<br>") + QString(100, u'b');
    const qsizetype cut = chat::kesimNoktasi(html);
    EXPECT_EQ(cut, 20004);
    EXPECT_LE(html.size() - cut, 15000);
    EXPECT_EQ(chat::kesimNoktasi(QString(16000, u'a')), 0); // no tag end: kept whole
}

TEST(Banners, ClearingBannerForPlayersAndStaff)
{
    // The staff banner is the player banner with the staff lines added after it.
    const QString player = chat::temizlikAfisi(false);
    EXPECT_TRUE(player.startsWith(QStringLiteral("<br><br><br><br><br><center><strong><font "
                                                 "color=\"blue\" size=2 face=tahoma>Pelvat, Batak, "
                                                 "King, 101, Okey, 51, Banko, Tavla v1.31</center>")));
    EXPECT_TRUE(player.endsWith(QStringLiteral("Oyuna Hoş Geldiniz</font></strong><br>")));
    EXPECT_TRUE(chat::temizlikAfisi(true).startsWith(player));
    EXPECT_TRUE(chat::temizlikAfisi(true).contains(QStringLiteral("Sisteme yönetici olarak")));
}

} // namespace
