// The private windows' rules as a plain unit: statistics and titles, the ignore and
// allow buttons, the sending rule, incoming bodies, the lines, the complaint cut, the
// complaint copy's cleaning, pictures, addresses and the scrolling caption.
#include "chat/complaint_html.h"
#include "chat/private_messages.h"
#include "chat/styled_text.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace ozel;

namespace
{

const QString host = QStringLiteral("web.test");
// The field separator U+00FF that splits font, size, colour and text in a styled body.
const QChar ff(u'\u00FF');

// Builds an incoming body as the relayed line carries it: the nick, one blank, then font, size 9,
// colour and text joined by the separator. For example, govde("ali", "255", "selam1") gives "ali
// Tahoma", separator, "9", separator, "255", separator, "selam1".
QString govde(const QString& nick, const QString& renk, const QString& metin)
{
    return nick + QStringLiteral(" Tahoma") + ff + u'9' + ff + renk + ff + metin;
}

} // namespace

// Each case gives won, half and lost counts with the expected total, the percentages and the
// titles on the list side and the incoming side. For 34, 6 and 10 the total is 50 and the shares
// are 68, 20 and 12. For 20, 2 and 9 out of 31 they are 64, 29 and 6, so fractions are cut, not
// rounded.
TEST(PrivateStatistics, RowsAndTitlesOfBothSides)
{
    // liste and gelen hold the expected title for each side, or nullptr where no title is given.
    struct Case {
        int won, half, lost;
        int64_t played, pWon, pLost, pHalf;
        const char16_t* liste;
        const char16_t* gelen;
    };
    // An empty record still counts one game, so every share divides by one and reads 0. The other
    // rows sit on either side of the band edges, and the trailing notes name the edge each one
    // tests.
    const Case cases[] = {
        {0, 0, 0, 1, 0, 0, 0, nullptr, nullptr},
        {26, 4, 10, 40, 65, 25, 10, nullptr, nullptr}, // 65 lies in no band
        {27, 3, 10, 40, 67, 25, 7, nullptr, nullptr},  // 66..89 needs more than 40 games
        {34, 6, 10, 50, 68, 20, 12, u"~Çok İyi Oyuncu~", u"~Çok İyi Oyuncu~"},
        {20, 2, 9, 31, 64, 29, 6, u"~İyi Oyuncu~", u"~İyi Oyuncu~"},
        {16, 2, 12, 30, 53, 40, 6, nullptr, nullptr}, // 30 games are not above 30
        {48, 0, 3, 51, 94, 5, 0, u"~Süper Oyuncu~", u"~Üstad~"},
        {61, 0, 0, 61, 100, 0, 0, u"~Mükemmel Oyuncu~", u"~Eli Öpülür~"},
        {60, 0, 0, 60, 100, 0, 0, nullptr, nullptr},
        {45, 0, 5, 50, 90, 10, 0, nullptr, nullptr}, // 90 lies in no band
    };
    // Both sides share the counts and rows, so the rows are checked on the list side only and the
    // titles on each side. The streamed won count names a failing case.
    for (const Case& c : cases) {
        const Istatistik l = istatistik(c.won, c.half, c.lost, Taraf::Liste);
        const Istatistik g = istatistik(c.won, c.half, c.lost, Taraf::Gelen);
        // toplam is 64-bit. Three counters at INT32_MAX sum to 6442450941 without wrapping, and
        // the won share of a third truncates to 33, as the check after the loop expects.
        EXPECT_EQ(l.toplam, c.played) << c.won;
        EXPECT_EQ(l.kazandiSatiri(), QStringLiteral("Kazandığı : %") + QString::number(c.pWon));
        EXPECT_EQ(l.kaybettiSatiri(), QStringLiteral("Kaybettiği : %") + QString::number(c.pLost));
        EXPECT_EQ(l.yarimSatiri(),
                  QStringLiteral("Yarım Bıraktığı : %") + QString::number(c.pHalf));
        // A missing title and the empty string compare alike here, so nullptr stands for no title.
        EXPECT_EQ(l.unvan.value_or(QString()), c.liste ? QString::fromUtf16(c.liste) : QString())
            << c.won;
        EXPECT_EQ(g.unvan.value_or(QString()), c.gelen ? QString::fromUtf16(c.gelen) : QString())
            << c.won;
    }
    // Counters of the 32-bit table never overflow the total.
    EXPECT_EQ(istatistik(INT32_MAX, INT32_MAX, INT32_MAX, Taraf::Gelen).kazandi, 33);
}

// dugmeKurali takes whether the user's own private messages are open and the peer's gozardi value.
// Open enables only the ignore button and closed enables only the allow button. A gozardi of 0 or
// 1 picks the caption, while other values leave it unset.
TEST(PrivateButtons, OpenerRuleAndActivationRule)
{
    // gozBaslik and izinBaslik are the expected captions, nullptr where the rule sets none.
    struct Case {
        bool acik;
        int gozardi;
        bool gozEtkin;
        const char16_t* gozBaslik;
        bool izinEtkin;
        const char16_t* izinBaslik;
    };
    const Case cases[] = {
        {true, 0, true, u"Gözardı Et", false, nullptr},
        {true, 1, true, u"Gözardı Etme", false, nullptr},
        {true, 5, true, nullptr, false, nullptr},
        {false, 0, false, nullptr, true, u"İzin Ver"},
        {false, 1, false, nullptr, true, u"İzin Verme"},
    };
    // An unset caption reads as "-", which is also what nullptr maps to, so absent and
    // expected-absent compare equal.
    auto baslik = [](const std::optional<QString>& b) { return b.value_or(QStringLiteral("-")); };
    auto beklenen = [](const char16_t* b) {
        return b ? QString::fromUtf16(b) : QStringLiteral("-");
    };
    for (const Case& c : cases) {
        const Dugmeler d = dugmeKurali(c.acik, c.gozardi);
        EXPECT_EQ(d.gozardi.etkin, c.gozEtkin);
        EXPECT_EQ(baslik(d.gozardi.baslik), beklenen(c.gozBaslik));
        EXPECT_EQ(d.izin.etkin, c.izinEtkin);
        EXPECT_EQ(baslik(d.izin.baslik), beklenen(c.izinBaslik));
    }
    // etkinlesmeKurali only flips which button is live. It resets the caption of the button it
    // disables and leaves the live button's caption alone.
    const Dugmeler acik = etkinlesmeKurali(true);
    EXPECT_TRUE(acik.gozardi.etkin);
    EXPECT_FALSE(acik.gozardi.baslik);
    EXPECT_FALSE(acik.izin.etkin);
    EXPECT_EQ(acik.izin.baslik, izinVer);
    const Dugmeler kapali = etkinlesmeKurali(false);
    EXPECT_FALSE(kapali.gozardi.etkin);
    EXPECT_EQ(kapali.gozardi.baslik, gozardiEt);
    EXPECT_TRUE(kapali.izin.etkin);
    EXPECT_FALSE(kapali.izin.baslik);
}

// engelAdimi picks the step from the button index, 0 for ignore and 1 for allow, and that button's
// current caption. Each step carries the notice to send, the next caption, the server command and
// the new gozardi value. In the window, the peer's id follows the command's trailing blank.
TEST(PrivateButtons, IgnoreAndAllowSteps)
{
    const auto a = engelAdimi(0, gozardiEt);
    ASSERT_TRUE(a);
    EXPECT_EQ(a->notMetni,
              QStringLiteral("[Engellendiniz] Bu oyuncu sizden gelen mesajları görmeyecek"));
    EXPECT_EQ(a->yeniBaslik, gozardiEtme);
    EXPECT_EQ(a->komut, QStringLiteral(":335 "));
    EXPECT_EQ(a->gozardi, 1);
    const auto b = engelAdimi(0, gozardiEtme);
    ASSERT_TRUE(b);
    EXPECT_EQ(b->yeniBaslik, gozardiEt);
    EXPECT_EQ(b->komut, QStringLiteral(":336 "));
    EXPECT_EQ(b->gozardi, 0);
    // Allowing sends the same ":335 " as ignoring; only the notice and the caption differ.
    const auto c = engelAdimi(1, izinVer);
    ASSERT_TRUE(c);
    EXPECT_EQ(
        c->notMetni,
        QStringLiteral(
            "[İzin verildi] Bu oyuncunun özel mesajları kapalı ancak siz mesaj yazabilirsiniz"));
    EXPECT_EQ(c->yeniBaslik, izinVerme);
    EXPECT_EQ(c->komut, QStringLiteral(":335 "));
    const auto d = engelAdimi(1, izinVerme);
    ASSERT_TRUE(d);
    EXPECT_EQ(d->notMetni,
              QStringLiteral("[İzin kaldırıldı] Bu oyuncuya özel mesaj gönderemezsiniz."));
    EXPECT_EQ(d->yeniBaslik, izinVer);
    // A caption of the other button, or of none, does nothing.
    EXPECT_FALSE(engelAdimi(0, izinVer));
    EXPECT_FALSE(engelAdimi(1, QStringLiteral("x")));
}

TEST(PrivateSending, TextPreparationAndMessage)
{
    // gonderilecek turns a typed emoticon into its wire code and drops the carriage return; here
    // ":)))" becomes "/005".
    EXPECT_EQ(gonderilecek(QStringLiteral("a :))) b\r"), false), QStringLiteral("a /005 b"));
    // The gold-only codes go for a user without gold.
    EXPECT_EQ(gonderilecek(QStringLiteral("x /200 y"), false).contains(QStringLiteral("/200")),
              false);
    // With gold the same code passes untouched.
    EXPECT_EQ(gonderilecek(QStringLiteral("x /200 y"), true), QStringLiteral("x /200 y"));
    // privmsg puts the id, nick and font on the command line and joins size, colour and text with
    // the separator, the colour written as its decimal number. In the second check the separator
    // and the U+00FA typed into the text are removed, so the body keeps exactly three separators.
    EXPECT_EQ(privmsg(QStringLiteral("42"), QStringLiteral("ali"), QStringLiteral("Tahoma"),
                      QStringLiteral("9"), 255, QStringLiteral("selam")),
              QStringLiteral("PRIVMSG 42 ali Tahoma") + ff + u'9' + ff + QStringLiteral("255") +
                  ff + QStringLiteral("selam"));
    // Separators and terminators typed into the text cannot shift the fields.
    EXPECT_EQ(privmsg(QStringLiteral("1"), QStringLiteral("a"), QStringLiteral("T"),
                      QStringLiteral("9"), 0, QStringLiteral("x") + ff + QStringLiteral("\u00FAy")),
              QStringLiteral("PRIVMSG 1 a T") + ff + u'9' + ff + u'0' + ff + QStringLiteral("xy"));
}

// gelenAyir splits a body of the given kind. For kind 1 it returns the nick, the colour as a
// number and the text, and the text keeps its trailing flag character for the line builder to
// read.
TEST(PrivateSending, IncomingBodies)
{
    const auto g =
        gelenAyir(govde(QStringLiteral("ali"), QStringLiteral("255"), QStringLiteral("selam1")), 1);
    ASSERT_TRUE(g);
    EXPECT_EQ(g->nick, QStringLiteral("ali"));
    EXPECT_EQ(g->renk, 255);
    EXPECT_EQ(g->metin, QStringLiteral("selam1"));
    // Without the fields the colour is black and the whole body is the text.
    const auto plain = gelenAyir(QStringLiteral("ali merhaba"), 1);
    ASSERT_TRUE(plain);
    EXPECT_EQ(plain->renk, 0);
    EXPECT_EQ(plain->metin, QStringLiteral("ali merhaba"));
    // A colour that does not read leaves the line black.
    EXPECT_EQ(
        gelenAyir(govde(QStringLiteral("a"), QStringLiteral("kırmızı"), QStringLiteral("t")), 1)
            ->renk,
        0);
    // A buzz needs only the nick; the other kinds need something behind it.
    EXPECT_EQ(gelenAyir(QStringLiteral("veli"), 2)->nick, QStringLiteral("veli"));
    // For kind 4, whatever follows the nick comes back as kalan.
    EXPECT_EQ(gelenAyir(QStringLiteral("veli 12"), 4)->kalan, QStringLiteral("12"));
    for (int kind : {1, 3, 4})
        EXPECT_FALSE(gelenAyir(QStringLiteral("veli"), kind)) << kind;
    // An empty body fails even for a buzz. A leading blank leaves an empty nick, which fails as
    // well.
    EXPECT_FALSE(gelenAyir(QString(), 2));
    EXPECT_FALSE(gelenAyir(QStringLiteral(" x"), 1));
}

// gelenSatiri writes the nick icon from the host's nicons folder, the nick in black and the text
// in the peer's colour. The colour number keeps red in its low byte, so 255 is written #FF0000 and
// 128 #800000.
TEST(PrivateLines, IncomingLine)
{
    // Fixes colour 255 and icon 7, so only the text and the nick vary.
    auto satir = [](const QString& metin, const QString& nick = QStringLiteral("ali")) {
        Gelen g;
        g.nick = nick;
        g.renk = 255;
        g.metin = metin;
        return gelenSatiri(g, 7, host);
    };
    EXPECT_EQ(
        satir(QStringLiteral("selam1")),
        QStringLiteral("<strong><img src=\"http://web.test/nicons/7.gif\"><font size=2 face=tahoma "
                       "color=#000000>ali: </font></strong><font size=2 face=tahoma "
                       "color=#FF0000><strong>selam</strong><br></font>"));
    // Only "0" and "1" are flags: they go, with the blanks the breaker left; any other
    // last character keeps the text untrimmed, its trailing blank before the line break.
    const std::pair<const char16_t*, const char16_t*> flags[] = {
        {u"selam0", u"#FF0000>selam<br></font>"},     {u" selam 0 ", u"#FF0000>selam <br></font>"},
        {u"selam2", u"#FF0000>selam2 <br></font>"},   {u"selam9", u"#FF0000>selam9 <br></font>"},
        {u" selam2", u"#FF0000> selam2 <br></font>"}, {u"selam", u"#FF0000>selam <br></font>"},
    };
    for (const auto& [text, tail] : flags)
        EXPECT_TRUE(satir(QString::fromUtf16(text)).endsWith(QString::fromUtf16(tail)))
            << satir(QString::fromUtf16(text)).toStdString();
    // Markup of the peer is text, his nick included.
    const QString html = satir(QStringLiteral("<b>x</b>0"), QStringLiteral("<i>"));
    EXPECT_TRUE(html.contains(QStringLiteral("&lt;b&gt;x&lt;/b&gt;")));
    EXPECT_TRUE(html.contains(QStringLiteral(">&lt;i&gt;: </font>")));
    EXPECT_FALSE(html.contains(QStringLiteral("<b>")));
    // At most five distinct animated emoticons; the low codes always.
    const QString six = satir(QStringLiteral("/161 /162 /163 /164 /165 /166 /003 /161 0"));
    for (int k : {161, 162, 163, 164, 165, 3})
        EXPECT_TRUE(six.contains(chat::ifadeResmi(k, host))) << k;
    EXPECT_EQ(six.count(chat::ifadeResmi(161, host)), 2);
    EXPECT_TRUE(six.contains(QStringLiteral("/166")));
    // A nick of 35 characters leaves the breaker no room: the text stays whole.
    const QString uzun = QStringLiteral("a").repeated(60);
    EXPECT_TRUE(satir(uzun + u'0', QString(35, u'n')).contains(uzun));
}

// satirMetni builds the own line in the same shape as an incoming body, with the text unescaped.
// kendiSatiri reads it back with the icon and gold level and writes the text escaped, in the
// line's own font, with ":)" left as text.
TEST(PrivateLines, OwnLineAndSystemLines)
{
    const QString line = satirMetni(QStringLiteral("ben"), QStringLiteral("Tahoma"),
                                    QStringLiteral("9"), 255, QStringLiteral("a<b> :)"));
    EXPECT_EQ(line, QStringLiteral("ben Tahoma") + ff + u'9' + ff + QStringLiteral("255") + ff +
                        QStringLiteral("a<b> :)"));
    // The optional can be dereferenced because this line carries all its fields.
    const QString plain = *kendiSatiri(line, 3, 0, host);
    EXPECT_EQ(plain,
              QStringLiteral("<strong><img src=\"http://web.test/nicons/3.gif\"><font size=2 "
                             "face=tahoma color=#000000>ben: </font></strong><font size=2 "
                             "face=Tahoma color=#FF0000>a&lt;b&gt; :)<br></font>"));
    // Any gold makes the own lines bold; the mark itself never shows.
    for (int gold : {1, 2})
        EXPECT_TRUE(kendiSatiri(line, 3, gold, host)
                        ->contains(QStringLiteral("><strong>a&lt;b&gt; :)</strong><br>")));
    // A line with no blank and no fields gives no result.
    EXPECT_FALSE(kendiSatiri(QStringLiteral("nobody"), 3, 0, host));
    // The user's own nick colour is an HTML colour, the nicks are escaped.
    EXPECT_EQ(
        ayrilmaSatiri(QStringLiteral("<x>"), 255),
        QStringLiteral("<strong><font size=2 face=tahoma color=#FF0000>Sistem : &lt;x&gt; Oyuncusu "
                       "Sistemden Ayrıldı...</font></strong>"));
    // The closing line keeps two blanks after "Sistem :".
    EXPECT_EQ(kapatmaSatiri(0),
              QStringLiteral("<strong><font size=2 face=tahoma color=#000000>Sistem :  "
                             "Konuşma pencereniz sistem tarafından kapatıldı.</font></strong>"));
    // The block line alone uses a quoted size and a style font-family; 128 is written #800000.
    EXPECT_EQ(engelSatiri(QStringLiteral("a&b"), 128),
              QStringLiteral(
                  "<strong><font size=\"2\" style=\"font-family: Tahoma\" color=#800000>Sistem : "
                  "a&amp;b Oyuncusu Mesajlarınızı Engellemiştir...</font></strong>"));
    // The closed notice has no strong tag and ends in a line break, unlike the other system lines.
    EXPECT_EQ(
        kapaliSatiri(0),
        QStringLiteral("<font size=2 face=tahoma color=#000000>: Özel mesajlar kapalı<br></font>"));
}

// sikayetMetni cuts the pane at each line break, upper or lower case, keeps the last eleven pieces
// and ends each one with a lower-case <br>.
TEST(PrivateComplaint, LastElevenPiecesBetweenLineBreaks)
{
    // A short talk reaches the complaint with the empty pieces of the pane's start.
    EXPECT_EQ(sikayetMetni(bosSayfa() + QStringLiteral("a<br>b")),
              QStringLiteral("<br>").repeated(9) + QStringLiteral("a<br>b<br>"));
    // Twenty pieces each closed by <BR> split into 21, the last one empty. The last eleven are s10
    // to s19 plus that empty one, hence the extra <br> at the end.
    QString uzun;
    for (int i = 0; i < 20; ++i)
        uzun += QStringLiteral("s%1<BR>").arg(i);
    QString beklenen;
    for (int i = 10; i < 20; ++i)
        beklenen += QStringLiteral("s%1<br>").arg(i);
    EXPECT_EQ(sikayetMetni(uzun), beklenen + QStringLiteral("<br>"));
}

// sikayetHtmlTemizle keeps only br, b, strong, font and pictures from the host's icon folders. It
// lower-cases tag names, quotes attribute values and keeps only size, face and color on a font; in
// the font case with the backslash, the face is lost and the tag kept.
TEST(PrivateComplaint, CopyKeepsOnlyWhatAChatPaneShows)
{
    // Each case pairs pane markup with the expected copy. A picture from another host, from
    // another folder such as backpic, or with a javascript address is dropped with its tag, while
    // the text after it stays.
    struct Case {
        const char16_t* in;
        const char16_t* out;
    };
    // Scripts go with their content, to the end of the input when unclosed. Links lose their tag
    // but keep their text, while iframes and comments go whole. An existing entity stays, and bare
    // ampersands and angle brackets are escaped.
    const Case cases[] = {
        {u"Ozel Mesaj<br><strong><img src=\"http://web.test/nicons/7.gif\"><font size=2 "
         u"face=tahoma "
         u"color=#000000>ali: </font></strong><font size=2 face=tahoma color=#FF0000>selam "
         u"<img src=\"http://web.test/zicons/3.gif\"><br></font>",
         u"Ozel Mesaj<br><strong><img src=\"http://web.test/nicons/7.gif\"><font size=\"2\" "
         u"face=\"tahoma\" color=\"#000000\">ali: </font></strong><font size=\"2\" face=\"tahoma\" "
         u"color=\"#FF0000\">selam <img src=\"http://web.test/zicons/3.gif\"><br></font>"},
        {u"a<script>alert(1)</script>b", u"ab"},
        {u"a<SCRIPT src=x>alert(1)</SCRIPT >b", u"ab"},
        {u"a<script>never ends", u"a"},
        {u"<img src=\"http://evil.test/zicons/1.gif\"><img src=\"http://web.test/backpic/x.jpg\">x",
         u"x"},
        {u"<img src=\"javascript:alert(1)\" onerror=\"x\">y", u"y"},
        {u"<font color=\"red\" onmouseover=\"x()\" style=\"a\">z</font>",
         u"<font color=\"red\">z</font>"},
        {u"<font face=\"a\\\"><b>b</b>", u"<font><b>b</b>"},
        {u"<a href=\"http://x\">link</a><iframe src=x>in</iframe><!-- c -->&amp; & < >",
         u"link&amp; &amp; &lt; &gt;"},
        {u"<BR><B>x</B><Strong>y</STRONG>", u"<br><b>x</b><strong>y</strong>"},
        // A picture's path stays inside its folder however the web host reads it: the
        // fetch itself drops dot segments, and a host may decode "%2F", "%5C" or "%25"
        // once more or take a segment's ";" parameters off.
        {u"<img src=\"http://web.test/zicons/../../x.gif\">a", u"a"},
        {u"<img src=\"http://web.test/nicons/%2e%2e/%2E%2E/x.gif\">a", u"a"},
        {u"<img src=\"http://web.test/zicons/%2E./x.gif\"><img "
         u"src=\"http://web.test/zicons/.%2e/x\">a",
         u"a"},
        {u"<img src=\"http://web.test/zicons/./3.gif\"><img src=\"http://web.test/zicons/3/.\">a",
         u"a"},
        {u"<img src=\"http://web.test/zicons/..%2f..%2fx.gif\">a", u"a"},
        {u"<img src=\"http://web.test/zicons/..%5c..%5Cx.gif\"><img "
         u"src=\"http://web.test/zicons/..\\x\">a",
         u"a"},
        {u"<img src=\"http://web.test/zicons/%252e%252e/x\"><img "
         u"src=\"http://web.test/zicons/%25252E./x\">a",
         u"a"},
        {u"<img src=\"http://web.test/zicons/..;a/x.gif\"><img "
         u"src=\"http://web.test/zicons/.../x\">a",
         u"a"},
        // Dots inside a name are no segment of their own.
        {u"<img src=\"http://web.test/zicons/3..gif\"><img src=\"http://web.test/nicons/..7\">",
         u"<img src=\"http://web.test/zicons/3..gif\"><img src=\"http://web.test/nicons/..7\">"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(chat::sikayetHtmlTemizle(QString::fromUtf16(c.in), host),
                  QString::fromUtf16(c.out))
            << QString::fromUtf16(c.in).toStdString();
}

// ikonResimleri maps an icon number to a rank picture and a kind picture, 0 meaning none. In this
// table the kind picture is 7 or 8. Icons 11, 14, 55 and 56 get a kind picture but no rank, and 0,
// 15 and -1 get neither.
TEST(PrivatePictures, RankAndKindPictures)
{
    struct Case {
        int ikon, rutbe, tur;
    };
    const Case cases[] = {{1, 1, 7},  {2, 1, 8},  {3, 2, 7},  {6, 3, 8},   {8, 4, 8},  {9, 5, 7},
                          {41, 6, 7}, {42, 6, 8}, {31, 9, 7}, {40, 10, 8}, {11, 0, 7}, {14, 0, 8},
                          {55, 0, 7}, {56, 0, 8}, {0, 0, 0},  {15, 0, 0},  {-1, 0, 0}};
    for (const Case& c : cases) {
        EXPECT_EQ(ikonResimleri(c.ikon).rutbe, c.rutbe) << c.ikon;
        EXPECT_EQ(ikonResimleri(c.ikon).tur, c.tur) << c.ikon;
    }
}

// resimSayfasi percent-encodes each value as a UTF-8 query item, so ":" becomes %3A and "ü"
// becomes %C3%BC. An "&", "=" or "#" inside a value therefore cannot start another item or a
// fragment.
TEST(PrivatePages, AddressesEncodeTheirValues)
{
    EXPECT_EQ(resimSayfasi(host, QStringLiteral("ab12"), QStringLiteral("14:03:22"))
                  .toString(QUrl::FullyEncoded),
              QStringLiteral("http://web.test/uyeler/uyeresim.php?user=ab12&t=14%3A03%3A22"));
    EXPECT_EQ(
        resimSayfasi(host, QStringLiteral("a&b=c#d ü"), QStringLiteral("t"))
            .toString(QUrl::FullyEncoded),
        QStringLiteral("http://web.test/uyeler/uyeresim.php?user=a%26b%3Dc%23d%20%C3%BC&t=t"));
    // profilSayfasi keeps "?user=" inside the path, so the question mark is written %3F and the
    // value's slashes %2F. As a result "x/../y" cannot form path segments.
    EXPECT_EQ(profilSayfasi(host, QStringLiteral("x/../y?z")).toString(QUrl::FullyEncoded),
              QStringLiteral("http://web.test/uyeler/profil.php%3Fuser=x%2F..%2Fy%3Fz"));
}

// kayanBaslik puts ten blanks before the text, twelve characters in all for "ab". kaydir drops one
// leading character per tick, leaving "b" after eleven ticks and nothing after twelve. An empty
// caption restarts from the full text.
TEST(PrivateCaption, ScrollsOneCharacterATick)
{
    const QString kayan = kayanBaslik(QStringLiteral("ab"));
    EXPECT_EQ(kayan, QStringLiteral("          ab"));
    QString shown = kayan;
    for (int i = 0; i < 11; ++i)
        shown = kaydir(shown, kayan);
    EXPECT_EQ(shown, QStringLiteral("b"));
    shown = kaydir(shown, kayan);
    EXPECT_EQ(shown, QString());
    EXPECT_EQ(kaydir(shown, kayan), kayan);
}
