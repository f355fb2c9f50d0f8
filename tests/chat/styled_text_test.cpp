#include "chat/styled_text.h"
#include "core/step_failure.h"
#include "support/qt_printers.h"

#include <QLocale>
#include <gtest/gtest.h>

namespace {

const QString host = QStringLiteral("web.test");
const QChar ff(u'\u00FF');

QString pic(int n) { return chat::ifadeResmi(n, host); }

struct Case {
    const char16_t* in;
    const char16_t* out;
};

TEST(Smileys, TableInOrderCaseSensitive)
{
    const Case cases[] = {
        {u":(((", u"/025"},         {u":((((", u"/025("},     {u":)))))", u"/005))"},
        {u":)", u"/003"},           {u":))", u"/004"},         {u":s :k :O", u":s :k :O"},
        {u":S :K :o", u"/016 /006 /035"}, {u":D:d", u"/048/048"}, {u":p :P", u"/002 /002"},
        {u":'(", u"/010"},          {u":(", u"/006"},          {u"a:)b", u"a/003b"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chat::ifadeleriKodla(QString::fromUtf16(c.in)), QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();
    EXPECT_EQ(chat::ifadeleriKodla(QStringLiteral(":) :))"), true), QStringLiteral("/011 /004"));
}

TEST(GoldFilter, RemovesGoldCodesOnlyWithoutGold)
{
    EXPECT_EQ(chat::goldFiltre(QStringLiteral("/116 /115 /360"), false), QStringLiteral(" /115 "));
    EXPECT_EQ(chat::goldFiltre(QStringLiteral("/116 /115 /360"), true),
              QStringLiteral("/116 /115 /360"));
    EXPECT_EQ(chat::goldFiltre(QStringLiteral("/200"), false), QString());
}

TEST(Escaping, EveryMarkupCharacter)
{
    EXPECT_EQ(chat::htmlKacis(u"<b>&amp;\"x\""),
              QStringLiteral("&lt;b&gt;&amp;amp;&quot;x&quot;"));
}

TEST(Emoticons, LowCodesAlwaysAnimatedLimitedToFive)
{
    // Codes 1..160 always; of 161..360 the five lowest distinct ones, at all places.
    EXPECT_EQ(chat::ifadeleriCiz(u"/300 /170 /170 /200 /250 /180 /190", host, true),
              QStringLiteral("/300 ") + pic(170) + u' ' + pic(170) + u' ' + pic(200) + u' ' +
                  pic(250) + u' ' + pic(180) + u' ' + pic(190));
    EXPECT_EQ(chat::ifadeleriCiz(u"/161/162/163/164/165/166", host, true),
              pic(161) + pic(162) + pic(163) + pic(164) + pic(165) + QStringLiteral("/166"));
    EXPECT_EQ(chat::ifadeleriCiz(u"/161/162/163/164/165/166", host, false),
              pic(161) + pic(162) + pic(163) + pic(164) + pic(165) + pic(166));
    // Fewer than three digits stay; a fourth digit follows the picture; 000 and 361+
    // are no codes.
    EXPECT_EQ(chat::ifadeleriCiz(u"/01 /0012 /000 /361 /048", host, true),
              QStringLiteral("/01 ") + pic(1) + QStringLiteral("2 /000 /361 ") + pic(48));
}

TEST(Emoticons, HostWithDigitsIsNotReadAgain)
{
    // A picture's own address ("http://127...") never becomes a picture in turn.
    const QString local = QStringLiteral("127.0.0.1:8080");
    EXPECT_EQ(chat::ifadeleriCiz(u"/001 /127", local, true),
              chat::ifadeResmi(1, local) + u' ' + chat::ifadeResmi(127, local));
}

TEST(LineBreaker, WordPieces)
{
    const QString a200(200, u'a');
    // Width 82, room 10: first word pieces 71, 70, 59; later word 82, 81, 37.
    EXPECT_EQ(chat::mesajayarla(a200, 10, 82),
              QString(71, u'a') + u' ' + QString(70, u'a') + u' ' + QString(59, u'a') + u' ');
    EXPECT_EQ(chat::mesajayarla(QStringLiteral("x ") + a200, 10, 82),
              QStringLiteral("x ") + QString(82, u'a') + u' ' + QString(81, u'a') + u' ' +
                  QString(37, u'a') + u' ');
    // A first word of exactly the first width gets one more blank behind it.
    EXPECT_EQ(chat::mesajayarla(QString(71, u'a'), 10, 82), QString(71, u'a') + QStringLiteral("  "));
    // Ten letters at width 3: 3, 2, 2, 3.
    EXPECT_EQ(chat::mesajayarla(u"x abcdefghij", 0, 3), QStringLiteral("x abc de fg hij "));
    // Table notices: 70 letters at width 30, room 0: 29, 28, 13.
    EXPECT_EQ(chat::mesajayarla(QString(70, u'b'), 0, 30),
              QString(29, u'b') + u' ' + QString(28, u'b') + u' ' + QString(13, u'b') + u' ');
    // Width 1: every cut falls right behind the blank of the one before, so the
    // blanks gather after the first letter: "abc" becomes "a", three blanks, "bc".
    EXPECT_EQ(chat::mesajayarla(u"abc", 1, 3), QStringLiteral("a   bc "));
    EXPECT_EQ(chat::mesajayarla(u"ab", 0, 2), QStringLiteral("a  b "));
    EXPECT_EQ(chat::mesajayarla(u"x abcd", 0, 1), QStringLiteral("x a    bcd "));
    // Short words pass; two blanks keep their empty word.
    EXPECT_EQ(chat::mesajayarla(u"a  b", 0, 82), QStringLiteral("a  b "));
}

TEST(LineBreaker, FirstWordWidthZeroOrLessStaysWhole)
{
    // A nick of width - 5 characters left the breaker dividing by zero: the line was
    // lost. The first word now stays whole; later words break at the full width.
    const QString word(100, u'c');
    EXPECT_EQ(chat::mesajayarla(word + u' ' + word, 81, 82),
              word + u' ' + QString(82, u'c') + u' ' + QString(18, u'c') + u' ');
    EXPECT_EQ(chat::mesajayarla(word, 90, 82), word + u' ');
}

TEST(LineBreaker, PicturesAndReferencesAreOneCharacterNeverCut)
{
    const QString p = pic(5);
    // "ab", a picture, "cd": five characters with a first width of 2: 2, 1, 2.
    EXPECT_EQ(chat::mesajayarla(QStringLiteral("ab") + p + QStringLiteral("cd"), 0, 3),
              QStringLiteral("ab ") + p + QStringLiteral(" cd "));
    EXPECT_EQ(chat::mesajayarla(u"&lt;&lt;&lt;&lt;", 0, 3),
              QStringLiteral("&lt;&lt; &lt; &lt; "));
    // The letter ÿ (0xFF) in a text with pictures stays where it was.
    EXPECT_EQ(chat::mesajayarla(QString(ff) + p + QString(ff), 0, 82),
              QString(ff) + p + QString(ff) + u' ');
    // An unclosed tag is plain text.
    EXPECT_EQ(chat::mesajayarla(u"<img src", 0, 82), QStringLiteral("<img src "));
}

TEST(LineBreaker, AnyNumberOfPicturesStaysWhole)
{
    // The breaker kept at most 401 pictures and failed on the next, losing the line.
    for (int count : {401, 402, 1000}) {
        QString many;
        for (int i = 0; i < count; ++i)
            many += pic(1 + i % 160);
        QString broken;
        ASSERT_NO_THROW(broken = chat::mesajayarla(many, 0, 82)) << count;
        EXPECT_EQ(broken.count(QStringLiteral("<img src")), count);
        // Only blanks between whole pictures were added.
        EXPECT_EQ(QString(broken).remove(u' '), QString(many).remove(u' '));
    }
}

TEST(BoldFlag, LastCharacter)
{
    EXPECT_EQ(chat::kalinUygula(u"merhaba1"), QStringLiteral("<strong>merhaba</strong>"));
    EXPECT_EQ(chat::kalinUygula(u"merhaba0"), QStringLiteral("merhaba"));
    EXPECT_EQ(chat::kalinUygula(u"merhaba7"), QStringLiteral("merhaba7"));
    EXPECT_EQ(chat::kalinUygula(u"merhaba"), QStringLiteral("merhaba"));
}

TEST(Colours, PaletteAndOthers)
{
    EXPECT_EQ(chat::htmlrengi(255), QStringLiteral("#FF0000"));
    EXPECT_EQ(chat::htmlrengi(192), QStringLiteral("#c00000"));
    EXPECT_EQ(chat::htmlrengi(0), QStringLiteral("#000000"));
    EXPECT_EQ(chat::htmlrengi(-1), QStringLiteral("-1"));
    EXPECT_EQ(chat::htmlrengi(16777215), QStringLiteral("16777215"));
    EXPECT_EQ(chat::nickrengi(QStringLiteral("ali")), QStringLiteral("#000000"));
    const QList<int32_t> allowed{128, 32768, 32896, 8388608, 8388736, 8421376,
                                 255, 12632256, 33023, 16711935, 8421504, 0};
    for (int i = 0; i < 200; ++i)
        EXPECT_TRUE(allowed.contains(Module4::rastgelerenk()));
}

TEST(StyledText, ParseAndBuild)
{
    const chat::SohbetSatiri s = chat::sohbetSatiriniAyir(
        QStringLiteral("ali Tahoma") + ff + u'9' + ff + QStringLiteral("255") + ff +
        QStringLiteral("a") + ff + QStringLiteral("b 1"));
    EXPECT_EQ(s.nick, QStringLiteral("ali"));
    EXPECT_EQ(s.font, QStringLiteral("Tahoma"));
    EXPECT_EQ(s.size, QStringLiteral("9"));
    EXPECT_EQ(s.colour, QStringLiteral("255"));
    EXPECT_EQ(s.text, QStringLiteral("a") + ff + QStringLiteral("b 1"));
    EXPECT_THROW(chat::sohbetSatiriniAyir(u"ali"), StepFailure);
    EXPECT_THROW(chat::sohbetSatiriniAyir(QStringLiteral("ali a") + ff + u'b'), StepFailure);

    // Typed terminators and separators never reach the wire.
    EXPECT_EQ(chat::bicimlimetin(QStringLiteral("Tahoma"), QStringLiteral("9"), 255,
                                 QStringLiteral("a\u00FAb\u00FFc")),
              QStringLiteral("Tahoma") + ff + u'9' + ff + QStringLiteral("255") + ff +
                  QStringLiteral("abc"));
    QLocale::setDefault(QLocale(QLocale::Turkish, QLocale::Turkey));
    EXPECT_EQ(chat::yaziBoyutu(9), QStringLiteral("9"));
    EXPECT_EQ(chat::yaziBoyutu(9.75), QStringLiteral("9,75"));
    QLocale::setDefault(QLocale::c());
}

} // namespace
