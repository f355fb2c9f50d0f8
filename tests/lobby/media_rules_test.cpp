// The radio, song, credit and account rules as plain units: addresses byte for byte,
// the volume bar's reading, the balance texts, the conversion checks, the nick checks
// and the web host's answers.
#include "core/step_failure.h"
#include "lobby/account.h"
#include "lobby/media.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

namespace
{

QString text(const QUrl& url)
{
    // Fully encoded form keeps every percent escape, so expected addresses compare byte for byte.
    return url.toString(QUrl::FullyEncoded);
}

} // namespace

TEST(MediaRules, RadioPageCarriesTheStreamAndTheHallEncoded)
{
    // Every stream value loads the service's own page: the stream, whatever its form,
    // is only a value of the query.
    const std::pair<const char16_t*, const char16_t*> cases[] = {
        {u"", u"http://w:81/rd2.php?salon=7%20A%26B"},
        {u"1.2.3.4:8000", u"http://w:81/rd2.php?radyo=1.2.3.4%3A8000&salon=7%20A%26B"},
        {u"r.example:8000/canli",
         u"http://w:81/rd2.php?radyo=r.example%3A8000%2Fcanli&salon=7%20A%26B"},
        {u"http://r.example:8000/canli",
         u"http://w:81/rd2.php?radyo=http%3A%2F%2Fr.example%3A8000%2Fcanli&salon=7%20A%26B"},
        {u"https://r.example/a b?x=1&y=2#z",
         u"http://w:81/"
         u"rd2.php?radyo=https%3A%2F%2Fr.example%2Fa%20b%3Fx%3D1%26y%3D2%23z&salon=7%20A%26B"},
        {u"http://ş.example/İ",
         u"http://w:81/rd2.php?radyo=http%3A%2F%2F%C5%9F.example%2F%C4%B0&salon=7%20A%26B"},
        {u"ftp://r.example/x",
         u"http://w:81/rd2.php?radyo=ftp%3A%2F%2Fr.example%2Fx&salon=7%20A%26B"},
        {u"javascript:alert(1)",
         u"http://w:81/rd2.php?radyo=javascript%3Aalert%281%29&salon=7%20A%26B"},
    };
    // An empty stream leaves out the radyo value altogether; every other case, including ftp and
    // javascript forms, ends up escaped inside it, and salon always comes last with its space and
    // ampersand escaped.
    for (const auto& [stream, address] : cases) {
        SCOPED_TRACE(QString::fromUtf16(stream).toStdString());
        EXPECT_EQ(text(medya::radyoSayfasi(QStringLiteral("w:81"), QString::fromUtf16(stream),
                                           QStringLiteral("7 A&B"))),
                  QString::fromUtf16(address));
    }
}

TEST(MediaRules, VolumeBarReadsEightTwipsAPoint)
{
    // Each 8 units of y take one point off 100, whole steps only: 7 still reads 100, 400 reads 50,
    // 799 reads 1, and 800 or more floors at 0.1 rather than 0.
    const std::pair<double, double> cases[] = {{0, 100},   {7, 100},   {8, 99},   {799, 1},
                                               {800, 0.1}, {855, 0.1}, {-7, 100}, {400, 50}};
    for (const auto& [y, value] : cases) {
        SCOPED_TRACE(y);
        const auto v = medya::sesSeviyesi(y);
        ASSERT_TRUE(v);
        EXPECT_DOUBLE_EQ(*v, value);
    }
    // Small negative offsets down to -7 still read 100, but -8 and below give no reading at all.
    EXPECT_FALSE(medya::sesSeviyesi(-8));
    EXPECT_FALSE(medya::sesSeviyesi(-100));
    // The fractional floor prints with its decimal, whole values print without one.
    EXPECT_EQ(medya::sesMetni(0.1), QStringLiteral("0.1"));
    EXPECT_EQ(medya::sesMetni(99), QStringLiteral("99"));
}

TEST(MediaRules, BalanceTexts)
{
    // Minutes split into days, hours and minutes: 4385 is 3 × 1440 + 65, giving 3 days, 1 hour and
    // 5 minutes.
    const std::pair<int, const char16_t*> times[] = {{0, u"0 Gün , 0 Saat , 0 Dakika"},
                                                     {59, u"0 Gün , 0 Saat , 59 Dakika"},
                                                     {1440, u"1 Gün , 0 Saat , 0 Dakika"},
                                                     {1500, u"1 Gün , 1 Saat , 0 Dakika"},
                                                     {4385, u"3 Gün , 1 Saat , 5 Dakika"}};
    for (const auto& [minutes, shown] : times)
        EXPECT_EQ(medya::kalmaSuresi(minutes), QString::fromUtf16(shown));

    // Points are whole tens of the amount: 25 gives 2 and 9 gives 0, while an empty or non-numeric
    // amount gives no text.
    EXPECT_EQ(medya::kazanilacakPuan(QStringLiteral("25")), QStringLiteral("Kazanılacak Puan : 2"));
    EXPECT_EQ(medya::kazanilacakPuan(QStringLiteral("9")), QStringLiteral("Kazanılacak Puan : 0"));
    EXPECT_FALSE(medya::kazanilacakPuan(QString()));
    EXPECT_FALSE(medya::kazanilacakPuan(QStringLiteral("ab")));

    Module1::ConnectionState s;
    // Three blank-separated numbers fill the game credit, the pending credit and the minutes, in
    // that order.
    medya::krediBilgisi(s, QStringLiteral("5 3 120"));
    EXPECT_EQ(std::tuple(s.oyunkredisi, s.bekleyenkredi, s.kredidakika), std::tuple(5, 3, 120));
    // Without its second blank: the first value is stored, the rest keep theirs.
    EXPECT_THROW(medya::krediBilgisi(s, QStringLiteral("9 8")), StepFailure);
    EXPECT_EQ(std::tuple(s.oyunkredisi, s.bekleyenkredi, s.kredidakika), std::tuple(9, 3, 120));
    // A non-numeric first value throws before anything is stored, so the credit from the previous
    // call stays 9.
    EXPECT_THROW(medya::krediBilgisi(s, QStringLiteral("x 1 2")), StepFailure);
    EXPECT_EQ(s.oyunkredisi, 9);
}

TEST(MediaRules, CreditConversionSendsOnlyWhatTheBalanceCovers)
{
    struct Case {
        const char16_t* box;
        const char16_t* shown;
        const char16_t* newBox;
        const char16_t* sent;    // empty: refused
        const char16_t* refusal; // empty: sent
    };
    // The refusal quotes the shown balance, 30 here.
    const QString most = QStringLiteral("Kullanabileceğiniz En Fazla Kredi Sayısı 30 Kredidir");
    // Leading digits are taken as the amount, so "12abc" sends 12 and rewrites the box to "12". An
    // amount over the balance, including "9e99", is refused and the box is left alone. Empty,
    // non-numeric or zero input resets the box to "0" and asks for at least one credit, while
    // "-999" gets the same refusal but keeps its text. What is sent is the prefix, a blank and the
    // amount.
    const Case cases[] = {
        {u"25", u"30", u"25", u":734 25", u""},    {u"30", u"30", u"30", u":734 30", u""},
        {u"12abc", u"30", u"12", u":734 12", u""}, {u"31", u"30", u"31", u"", u"most"},
        {u"9e99", u"30", u"9e99", u"", u"most"},   {u"", u"30", u"0", u"", u"none"},
        {u"abc", u"30", u"0", u"", u"none"},       {u"0", u"30", u"0", u"", u"none"},
        {u"-999", u"30", u"-999", u"", u"none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.box).toStdString());
        const medya::KrediCevirme r = medya::krediCevir(
            QString::fromUtf16(c.box), QString::fromUtf16(c.shown), QStringLiteral(":734"));
        EXPECT_EQ(r.kutu, QString::fromUtf16(c.newBox));
        EXPECT_EQ(r.gonderilecek, QString::fromUtf16(c.sent));
        const QString refusal = QString::fromUtf16(c.refusal);
        // The markers in the table stand for the two refusal texts, and an empty marker means no
        // refusal.
        EXPECT_EQ(r.ret, refusal == u"most"   ? most
                         : refusal == u"none" ? medya::enAzBirKredi
                                              : QString());
    }
}

TEST(MediaRules, SongListChoicesAndThePlayerAddress)
{
    const QString artist = QStringLiteral("Sanatçı : Mavi Gece");
    struct Case {
        const char* address;
        const char16_t* artist;
        const char16_t* song;
    };
    // op=2 takes the artist from id and clears the song; op=3 keeps the current artist and takes
    // the song from id, with escapes such as %2F decoded to a slash. An address with no query
    // clears both labels.
    const Case cases[] = {
        {"http://w/mp3list.php?x=1&op=2&id=Mavi%20Gece&s=1", u"Sanatçı : Mavi Gece", u""},
        {"http://w/mp3list.php?x=1&op=3&id=Son%20Yaz&s=1", u"Sanatçı : Mavi Gece",
         u"Parça : Son Yaz"},
        {"http://w/mp3list.php?x=1&op=3&id=G%C3%BCl%2FPembe", u"Sanatçı : Mavi Gece",
         u"Parça : Gül/Pembe"},
        // Both spellings of a name: UTF-8, and the hall's code page where the bytes are
        // not UTF-8.
        {"http://w/mp3list.php?x=1&op=2&id=G%C3%BCl&s=1", u"Sanatçı : Gül", u""},
        {"http://w/mp3list.php?x=1&op=2&id=G%FCl&s=1", u"Sanatçı : Gül", u""},
        {"http://w/mp3list.php?x=1&op=3&id=G%FCl%20%DE%FEk%FDr", u"Sanatçı : Mavi Gece",
         u"Parça : Gül Şşkır"},
        {"http://w/mp3list.php?x=1&op=3&id=G%C3%BCl%20%C5%9E%C5%9Fk%C4%B1r", u"Sanatçı : Mavi Gece",
         u"Parça : Gül Şşkır"},
        {"http://w/mp3list.php", u"", u""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.address);
        const medya::ListeEtiketleri e =
            medya::listeSecimi(QUrl(QString::fromLatin1(c.address)), artist);
        EXPECT_EQ(e.sanatci, QString::fromUtf16(c.artist));
        EXPECT_EQ(e.parca, QString::fromUtf16(c.song));
    }

    // Artist and song each encoded apart: nothing in either reaches past its part.
    struct Song {
        const char16_t* artist;
        const char16_t* song;
        const char* address;
    };
    // Because the artist and the song are each escaped, slashes, ampersands and hashes inside them
    // stay escaped. Only the separating slash and the ".mp3" suffix are literal, so empty parts
    // give "/.mp3".
    const Song songs[] = {
        {u"Mavi Gece", u"Son Yaz", "http://w:81/judgebox.php?radyo=Mavi%20Gece/Son%20Yaz.mp3"},
        {u"AC/DC", u"Back & Forth #1",
         "http://w:81/judgebox.php?radyo=AC%2FDC/Back%20%26%20Forth%20%231.mp3"},
        {u"../../admin", u"x", "http://w:81/judgebox.php?radyo=..%2F..%2Fadmin/x.mp3"},
        {u"Barış Manço", u"Gülpembe",
         "http://w:81/judgebox.php?radyo=Bar%C4%B1%C5%9F%20Man%C3%A7o/G%C3%BClpembe.mp3"},
        {u"", u"", "http://w:81/judgebox.php?radyo=/.mp3"},
    };
    for (const Song& s : songs)
        EXPECT_EQ(text(medya::sarkiAdresi(QStringLiteral("w:81"), QString::fromUtf16(s.artist),
                                          QString::fromUtf16(s.song))),
                  QString::fromLatin1(s.address));

    // The searched text is the last value and is escaped, so its &, = and # cannot add or cut
    // query fields.
    EXPECT_EQ(text(medya::adresSorgusu(QStringLiteral("1.2.3.4&x=#"))),
              QStringLiteral("https://www.ripe.net/perl/whois?form_type=simple&full_query_string=&"
                             "searchtext=1.2.3.4%26x%3D%23"));
    EXPECT_EQ(medya::istekAlani(QStringLiteral("Mavi Gece")), QStringLiteral("Mavi%20Gece"));
}

TEST(MediaRules, WebWindowsBrowserSizes)
{
    // The TV browser is 100 smaller each way, and the web browser 200 narrower and 500 shorter. A
    // window too small for the margin gives no size.
    EXPECT_EQ(medya::tvTarayicisi(QSize(1000, 800)), QSize(900, 700));
    EXPECT_FALSE(medya::tvTarayicisi(QSize(90, 800)));
    EXPECT_EQ(medya::webTarayicisi(QSize(12000, 9000)), QSize(11800, 8500));
    EXPECT_FALSE(medya::webTarayicisi(QSize(12000, 400)));
}

TEST(AccountRules, NewNickChecks)
{
    struct Case {
        const char16_t* nick;
        const char16_t* refusal; // empty: accepted
    };
    // Lengths 3 to 20 are accepted. The refusal names the rejected character, which is why the
    // space case starts with a blank. ö, Ö, ü, Ü and the listed punctuation pass, while ş, Ş, İ
    // and & are refused. An empty result means the nick is accepted.
    const Case cases[] = {
        {u"ab", u"Nick 3 karakterden az olamaz"},
        {u"abc", u""},
        {u"abcdefghijklmnopqrst", u""},
        {u"abcdefghijklmnopqrstu", u"Nick 20 karakterden fazla olamaz"},
        {u"ali veli", u"  karakterini kullanamazsınız"},
        {u"Şükrü", u"Ş karakterini kullanamazsınız"},
        {u"öÖüÜ_-.*(){}$!^=", u""},
        {u"ayşe", u"ş karakterini kullanamazsınız"},
        {u"İlker", u"İ karakterini kullanamazsınız"},
        {u"a&b", u"& karakterini kullanamazsınız"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.nick).toStdString());
        const auto r = hesap::nickDenetle(QString::fromUtf16(c.nick));
        // value_or turns "no refusal" into an empty text, matching the table's empty marker.
        EXPECT_EQ(r.value_or(QString()), QString::fromUtf16(c.refusal));
    }
}

TEST(AccountRules, RequestsEncodeEveryCharacterAsItsCodePageByte)
{
    // Each character becomes its code-page byte in decimal, joined by hyphens, and empty input
    // gives empty output.
    EXPECT_EQ(hesap::charyap(QStringLiteral("abc")), QStringLiteral("97-98-99"));
    EXPECT_EQ(hesap::charyap(QStringLiteral("ş")), QStringLiteral("254"));
    EXPECT_EQ(hesap::charyap(QString()), QString());
    EXPECT_EQ(hesap::charyap(QStringLiteral("a&#")), QStringLiteral("97-38-35"));
    // Each field is encoded this way on its own: "ş1" becomes 254-49 and "Yeni" becomes
    // 89-101-110-105, so the URL carries only digits and hyphens.
    EXPECT_EQ(
        text(hesap::nickAdresi(QStringLiteral("w:81"), QStringLiteral("abc"), QStringLiteral("ş1"),
                               QStringLiteral("Yeni"))),
        QStringLiteral("http://w:81/chgnick.php?usr=97-98-99&ps1=254-49&usr2=89-101-110-105"));
    EXPECT_EQ(text(hesap::sifreAdresi(QStringLiteral("w:81"), QStringLiteral("ab"),
                                      QStringLiteral("x"), QStringLiteral("y z"))),
              QStringLiteral("http://w:81/chgpass.php?usr=97-98&ps1=120&ps2=121-32-122"));
}

TEST(AccountRules, WebHostAnswers)
{
    using N = hesap::NickCevabi;
    // Surrounding spaces and letter case are ignored, but a trailing newline, an extra word or an
    // empty body all give Bilinmiyor. Codes 2, 3, 1 and 4 map to Tamam, Kullanimda, Uyusmuyor and
    // YenidenGir.
    const std::pair<const char*, N> nicks[] = {
        {"request:2", N::Tamam},        {"  Request:2  ", N::Tamam},
        {"request:3", N::Kullanimda},   {"request:1", N::Uyusmuyor},
        {"REQUEST:4", N::YenidenGir},   {"request:2 ok", N::Bilinmiyor},
        {"request:2\n", N::Bilinmiyor}, {"", N::Bilinmiyor},
    };
    for (const auto& [body, answer] : nicks)
        EXPECT_EQ(hesap::nickCevabi(QString::fromLatin1(body)), answer) << body;

    using S = hesap::SifreCevabi;
    // The marker is matched case-sensitively anywhere in the body. When both markers appear the
    // answer is Uyusmuyor, and a lowercase or empty body gives Degistirilemiyor.
    const std::pair<const char*, S> passwords[] = {
        {"Request:2", S::Tamam},
        {"\r\nRequest:2\r\n", S::Tamam},
        {"ok Request:2 ok", S::Tamam},
        {"request:2", S::Degistirilemiyor},
        {"Request:2 Request:1", S::Uyusmuyor},
        {"Request:1", S::Uyusmuyor},
        {"", S::Degistirilemiyor},
    };
    for (const auto& [body, answer] : passwords)
        EXPECT_EQ(hesap::sifreCevabi(QString::fromLatin1(body)), answer) << body;

    // The answer is the nick, a fixed word, then the second argument, separated by blanks.
    EXPECT_EQ(hesap::arkadasCevabi(QStringLiteral("ali"), QStringLiteral("X")),
              QStringLiteral("ali Oyuncusu X"));
}
