// The user's settings as a plain unit: ":150" out, ":151" in, swatches.
#include "lobby/user_settings.h"

#include <gtest/gtest.h>

using namespace lobby;

TEST(UserSettings, SettingsMessage)
{
    UserSettings s;
    // The first two fields read 1 when Check1 and Check2 are 0. The fields after them are Check3,
    // Check4, Check5, Check6, the nick colour and the text colour, so the defaults read 0 0 0 1 0
    // 1 0 0.
    EXPECT_EQ(s.kullaniciayari(), QStringLiteral(":150 0 0 0 1 0 1 0 0"));
    s.Check1 = 0;
    s.Check2 = 0;
    EXPECT_EQ(s.kullaniciayari(), QStringLiteral(":150 1 1 0 1 0 1 0 0"));
    s.Check3 = 1;
    s.Check4 = 0;
    s.Check5 = 1;
    s.Check6 = 0;
    s.nickRengi = 255;
    s.yaziRengi = 16777215;
    EXPECT_EQ(s.kullaniciayari(), QStringLiteral(":150 1 1 1 0 1 0 255 16777215"));
}

// ayarkontrol reads the nick colour, the text colour, Check6, Check4 and Check5, in that order,
// and stops at the first token that is not a number. For example, "255 32768 x 0 0" keeps Check6
// at 1 and Check5 at 0. The empty token from a double space also stops it, but leading and
// trailing spaces do not. 40000 stops it because it does not fit a 16-bit switch, and tokens after
// the fifth are ignored.
TEST(UserSettings, ServerSettingsStopAtTheFirstTokenThatIsNotANumber)
{
    struct Case {
        const char16_t* body;
        int32_t nick, yazi;
        int16_t c6, c4, c5;
    };
    // Start: nick 1, text 2, Check6 1, Check4 1, Check5 0.
    const Case cases[] = {
        {u"255 32768 0 1 1", 255, 32768, 0, 1, 1},
        {u"255", 255, 2, 1, 1, 0},
        {u"255  32768", 255, 2, 1, 1, 0},
        {u"  255 32768 0 ", 255, 32768, 0, 1, 0},
        {u"255 32768 x 0 0", 255, 32768, 1, 1, 0},
        {u"x 32768", 1, 2, 1, 1, 0},
        {u"", 1, 2, 1, 1, 0},
        {u"7 8 0 0 1 99 99", 7, 8, 0, 0, 1},
        {u"7 8 40000 0", 7, 8, 1, 1, 0}, // beyond a switch's 16 bits
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.body).toStdString());
        UserSettings s;
        // Every start value differs from what the table expects a parsed token to write, so a
        // field that was left untouched shows its start value.
        s.nickRengi = 1;
        s.yaziRengi = 2;
        s.Check1 = 0;
        s.Check3 = 1;
        s.ayarkontrol(c.body);
        EXPECT_EQ(s.nickRengi, c.nick);
        EXPECT_EQ(s.yaziRengi, c.yazi);
        EXPECT_EQ(s.Check6, c.c6);
        EXPECT_EQ(s.Check4, c.c4);
        EXPECT_EQ(s.Check5, c.c5);
        // Never restored from the server.
        EXPECT_EQ(s.Check1, 0);
        EXPECT_EQ(s.Check2, 1);
        EXPECT_EQ(s.Check3, 1);
    }
}

TEST(UserSettings, OwnLineSetsTheClosedSwitches)
{
    UserSettings s;
    // kendiSatiri sets Check1 and Check2 inverted from its arguments. The pair 1, 1 clears both
    // and gives the same message as clearing them by hand. The pair 0, 1 then sets Check1 back to
    // 1 and keeps Check2 at 0.
    s.kendiSatiri(1, 1);
    EXPECT_EQ(s.kullaniciayari(), QStringLiteral(":150 1 1 0 1 0 1 0 0"));
    s.kendiSatiri(0, 1);
    EXPECT_EQ(s.Check1, 1);
    EXPECT_EQ(s.Check2, 0);
}

TEST(UserSettings, Swatches)
{
    EXPECT_EQ(renkOrnegi(0), 128);
    EXPECT_EQ(renkOrnegi(6), 255);
    EXPECT_EQ(renkOrnegi(28), 255);
    EXPECT_EQ(renkOrnegi(21), 0);
    EXPECT_EQ(renkOrnegi(43), 0);
    EXPECT_EQ(renkOrnegi(19), 8438015);
    // The swatch table has 22 entries, and indices 22 to 43 repeat indices 0 to 21.
    for (int k = 0; k < 22; ++k)
        EXPECT_EQ(renkOrnegi(k), renkOrnegi(k + 22));

    UserSettings s;
    // With true, index 28 sets the nick colour and index 6 sets the text colour, each to its
    // swatch value of 255. With false the pick is refused, and the nick colour keeps 255.
    EXPECT_EQ(renkSec(s, 28, true), RenkSecimi::Nick);
    EXPECT_EQ(s.nickRengi, 255);
    EXPECT_EQ(renkSec(s, 6, true), RenkSecimi::Yazi);
    EXPECT_EQ(s.yaziRengi, 255);
    EXPECT_EQ(renkSec(s, 30, false), RenkSecimi::Reddedildi);
    EXPECT_EQ(s.yaziRengi, 0);
    EXPECT_EQ(s.nickRengi, 255);
    EXPECT_EQ(avatarMesaji(5), QStringLiteral(":156 5"));
}
