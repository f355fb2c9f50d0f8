// The online-user table as a plain unit: rank codes, records, getter, setter,
// deleting and clearing, titles, headcount rule, greeting and points corrector.
#include "core/step_failure.h"
#include "core/wire.h"
#include "lobby/online_users.h"

#include <gtest/gtest.h>

using namespace lobby;

namespace {

// Restores the private-window hooks a test installs.
struct HookGuard {
    // Clears the hooks when the guard leaves scope, also when a fatal assertion returns early, so
    // hooks that capture a test's locals are not left installed.
    ~HookGuard() { ozelPencereKancalari() = {}; }
};

} // namespace

// rutbekodu maps each code to an icon and a level, and rozet derives the badge from the icon
// alone. For example 760 gives icon 39, level 8, badge 10, while 761 gives icon 9 at the same
// level with badge 5, so the last digit counts.
TEST(RankCode, GivesIconLevelAndBadge)
{
    struct Case {
        int code, ikon, seviye, rozet;
    };
    const Case cases[] = {
        {160, 1, 1, 1},   {170, 2, 1, 1},   {260, 3, 2, 2},   {270, 4, 2, 2},   {360, 31, 3, 9},
        {370, 32, 3, 9},  {460, 5, 5, 3},   {470, 6, 5, 3},   {560, 41, 6, 6},  {570, 42, 6, 6},
        {660, 7, 7, 4},   {670, 8, 7, 4},   {760, 39, 8, 10}, {770, 40, 8, 10}, {761, 9, 8, 5},
        {771, 10, 8, 5},  {860, 11, 9, 12}, {870, 12, 9, 12}, {861, 55, 9, 11}, {871, 56, 9, 11},
        {960, 13, 9, 13}, {970, 14, 9, 13},
        // Unknown codes keep their own value as the icon, level 0 and no badge.
        {999, 999, 0, 13}, {50, 50, 0, 13},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        const Rutbe r = rutbekodu(c.code);
        EXPECT_EQ(r.ikon, c.ikon);
        EXPECT_EQ(r.seviye, c.seviye);
        EXPECT_EQ(rozet(r.ikon), c.rozet);
    }
}

// Tokens split on runs of blanks, and leading and trailing blanks are dropped. satirBasi reads 660
// as the code and Veli as the nick, and it throws StepFailure for a non-digit start, for a missing
// nick, and for 66.
TEST(UserLine, TokensSkipRepeatedBlanksAndHeadNeedsCodeAndNick)
{
    EXPECT_EQ(kullaniciTokenlari(u"  860ali   0 1500  "),
              (QStringList{QStringLiteral("860ali"), QStringLiteral("0"), QStringLiteral("1500")}));
    EXPECT_TRUE(kullaniciTokenlari(u"   ").isEmpty());

    const SatirBasi b = satirBasi(u"660Veli");
    EXPECT_EQ(b.kod, 660);
    EXPECT_EQ(b.nick, QStringLiteral("Veli"));
    EXPECT_THROW(satirBasi(u"abcVeli"), StepFailure);
    EXPECT_THROW(satirBasi(u"660"), StepFailure);
    EXPECT_THROW(satirBasi(u"66"), StepFailure);
}

// NickKey::of must match nickAnahtari for every input. The loop tries each code unit below 0x800
// alone and between two letters, so a per-character result that differs from folding the whole
// string shows up.
TEST(UserLine, NickKeyIsTheFoldedNickWithoutANewStringEachTime)
{
    NickKey key;
    // Every character below the folding table's end, alone and between others; Turkish
    // nicks; characters beyond the table, which QString folds itself.
    QStringList nicks;
    for (char16_t u = 0; u < 0x800; ++u)
        nicks << QString(QChar(u)) << QStringLiteral("a") + QChar(u) + QStringLiteral("Z");
    nicks << QStringLiteral("İbrahim") << QStringLiteral("ŞEBNEM") << QStringLiteral("Çağrı_9")
          << QStringLiteral("straße") << QStringLiteral("ǅemal") << QStringLiteral("ﬁrat")
          << QStringLiteral("漢字Ab") << QString::fromUtf8("\xF0\x9D\x90\x80x") << QString();
    for (const QString& nick : nicks)
        EXPECT_EQ(key.of(nick).text, nickAnahtari(nick)) << nick.toStdString();

    // Kept as another string's value, the buffer is not written over.
    const QString kept = key.of(u"Ali").text;
    key.of(u"Veli");
    EXPECT_EQ(kept, QStringLiteral("ali"));
}

// Stores attributes through sakla and ayarla, then reads numbers 1..16 with the nick in another
// case. Numbers 0 and 17 give an empty string and an unknown nick gives 0. onlineuserozellik
// returns the record number 1, and bul returns the zero-based index 0.
TEST(OnlineUsers, GetterReadsEveryAttributeIgnoringCase)
{
    OnlineUsers t;
    ASSERT_EQ(t.kaydet(QStringLiteral("Ali"), rutbekodu(660)), 1);
    t.sakla(QStringLiteral("Ali"), Kazandigi, u"10");
    t.sakla(QStringLiteral("Ali"), Yarimbiraktigi, u"2");
    t.sakla(QStringLiteral("Ali"), Kaybettigi, u"3");
    t.sakla(QStringLiteral("Ali"), Kullaniciid, u"70123");
    t.sakla(QStringLiteral("Ali"), Davetkapali, u"1");
    t.sakla(QStringLiteral("Ali"), Gold, u"1");
    t.sakla(QStringLiteral("Ali"), Yetkisalon, u"3Salon");
    t.sakla(QStringLiteral("Ali"), Ozelkapali, u"1");
    t.sakla(QStringLiteral("Ali"), Avatar, u"7");
    t.sakla(QStringLiteral("Ali"), Ekistatistik, u"-4");
    // Mode 0 sets attribute 2, and modes 3, 4 and 6 set attributes 10, 12 and 13, as the setter
    // test below shows.
    t.ayarla(QStringLiteral("Ali"), 0, 16777215);
    t.ayarla(QStringLiteral("Ali"), 3, 1);
    t.ayarla(QStringLiteral("Ali"), 4, 1);
    t.ayarla(QStringLiteral("Ali"), 6, 1);

    // Entry 0 is unused so that expected[sec] lines up with attribute numbers. Attribute 1 is the
    // icon and 3 the level, both 7 for rank code 660, and 15 is the avatar.
    const char* expected[17] = {"",  "7", "16777215", "7", "10", "2", "3", "70123", "1",
                                "1", "1", "1",        "1", "1",  "1", "7", "-4"};
    for (int sec = 1; sec <= 16; ++sec)
        EXPECT_EQ(t.onlineuserozellik2(u"aLI", sec), QString::fromLatin1(expected[sec])) << sec;
    EXPECT_EQ(t.onlineuserozellik2(u"Ali", 0), QString());
    EXPECT_EQ(t.onlineuserozellik2(u"Ali", 17), QString());
    EXPECT_EQ(t.onlineuserozellik2(u"kimse", 3), QStringLiteral("0"));
    EXPECT_EQ(t.onlineuserozellik(u"ALI"), 1);
    EXPECT_EQ(t.bul(u"ALI"), 0);
    EXPECT_EQ(t.kayit(1).yetkisalon, QStringLiteral("3Salon"));
}

// ayarCagrisi splits a body into nick and value for a mode, and each mode writes one attribute: 0
// and 1 write 2, 2 writes 9, 3 writes 10, 4 writes 12, 5 writes 8 and 6 writes 13. Unlike the
// getter, the setter matches the nick case-sensitively, and an unknown mode changes nothing.
TEST(OnlineUsers, SetterModesAndTheirReadings)
{
    struct Case {
        const char16_t* body;
        int mode;
        int attribute;
        const char* expected; // attribute of "Ali" afterwards
    };
    const Case cases[] = {
        {u"Ali 255", 0, 2, "255"},
        {u"860Ali 65280", 1, 2, "65280"}, // mode 1 cuts the rank code off
        {u"Ali 1", 2, 9, "1"},
        {u"Ali 1", 3, 10, "1"},
        {u"Ali 1", 4, 12, "1"},
        {u"Ali 1", 5, 8, "1"},
        {u"Ali 1", 6, 13, "1"},
        {u"ali 255", 0, 2, "0"},   // letter case counts for the setter
        {u"Ali 1", 7, 9, "0"},     // no such mode
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QString::fromUtf16(c.body).toStdString() + " mode " + std::to_string(c.mode));
        OnlineUsers t;
        t.kaydet(QStringLiteral("Ali"), rutbekodu(860));
        const AyarCagrisi a = ayarCagrisi(c.body, c.mode);
        t.ayarla(a.nick, c.mode, a.deger);
        EXPECT_EQ(t.onlineuserozellik2(u"Ali", c.attribute), QString::fromLatin1(c.expected));
    }
    // Calls that change nothing: no blank, no number, too large for 16 bits.
    for (auto [body, mode] : {std::pair{u"Ali", 2}, {u"Ali x", 2}, {u"Ali 40000", 2},
                              {u"Ali 1.5e10", 0}, {u"Ali ", 5}}) {
        // Mode 0 also rejects 1.5e10, and mode 5 rejects a blank with nothing after it.
        EXPECT_THROW(ayarCagrisi(body, mode), StepFailure) << QString::fromUtf16(body).toStdString();
    }
}

// ozelizin is withdrawn only when mode 5 changes ozelkapali. Writing 0 over 0 keeps the permission
// given by mode 4, and writing 1 clears it.
TEST(OnlineUsers, PrivateMessageFlagWithdrawsPermissionOnlyOnChange)
{
    OnlineUsers t;
    t.kaydet(QStringLiteral("Ali"), rutbekodu(860));
    t.ayarla(QStringLiteral("Ali"), 4, 1);
    t.ayarla(QStringLiteral("Ali"), 5, 0); // same value as stored: permission kept
    EXPECT_EQ(t.kayit(1).ozelizin, 1);
    t.ayarla(QStringLiteral("Ali"), 5, 1);
    EXPECT_EQ(t.kayit(1).ozelizin, 0);
    EXPECT_EQ(t.kayit(1).ozelkapali, 1);
    // ":154" then ":155" leaves no permission.
    t.ayarla(QStringLiteral("Ali"), 4, 1);
    t.ayarla(QStringLiteral("Ali"), 4, 0);
    EXPECT_EQ(t.kayit(1).ozelizin, 0);
}

// A second record for the same nick gets number 2. The getter and the setter act on the first
// record, and deleting by nick removes the first, so reads then fall to the second.
TEST(OnlineUsers, SameNickTwiceAndTheTwoHundredLimit)
{
    OnlineUsers t;
    EXPECT_EQ(t.kaydet(QStringLiteral("Ali"), rutbekodu(860)), 1);
    EXPECT_EQ(t.kaydet(QStringLiteral("Ali"), rutbekodu(660)), 2);
    EXPECT_EQ(t.onlineuserozellik2(u"ali", 3), QStringLiteral("9")); // the first record
    t.ayarla(QStringLiteral("Ali"), 2, 1);
    EXPECT_EQ(t.kayit(1).davetkapali, 1);
    EXPECT_EQ(t.kayit(2).davetkapali, 0);
    t.sil(QStringLiteral("Ali"));
    EXPECT_EQ(t.onlineuserozellik2(u"Ali", 3), QStringLiteral("7")); // now the second

    OnlineUsers dolu;
    for (int i = 1; i <= 200; ++i)
        ASSERT_EQ(dolu.kaydet(QStringLiteral("u%1").arg(i), rutbekodu(860)), i);
    // siranosayaci is read before the refused 201st record, which must leave it unchanged.
    const int16_t sira = dolu.siranosayaci;
    EXPECT_EQ(dolu.kaydet(QStringLiteral("fazla"), rutbekodu(860)), 0);
    // The refused nick has no record, so its serial number, attribute 14, reads 0.
    EXPECT_EQ(dolu.onlineuserozellik2(u"fazla", 14), QStringLiteral("0"));
    EXPECT_EQ(dolu.siranosayaci, sira);
    // A freed record is taken again, lowest first.
    dolu.sil(QStringLiteral("u7"));
    EXPECT_EQ(dolu.kaydet(QStringLiteral("yeni"), rutbekodu(860)), 7);
}

// The first record's serial is 1, so 4999 add-and-delete pairs use serials 1..4999 and the 5000th
// record wraps back to 1. The ring then holds son once and one empty slot, and temizle removes the
// record but not its ring entry.
TEST(OnlineUsers, SerialNumbersWrapAndTheRingKeepsTwoThousand)
{
    OnlineUsers t;
    for (int i = 0; i < 4999; ++i) {
        t.kaydet(QStringLiteral("x"), rutbekodu(860));
        t.sil(QStringLiteral("x"));
    }
    t.kaydet(QStringLiteral("son"), rutbekodu(860));
    EXPECT_EQ(t.onlineuserozellik2(u"son", 14), QStringLiteral("1"));

    // The reference is taken once and still sees the ring's contents after temizle.
    const auto& halka = t.girennickler();
    EXPECT_EQ(std::count_if(halka.begin(), halka.end(), [](const QString& s) { return s.isEmpty(); }), 1);
    EXPECT_EQ(std::count(halka.begin(), halka.end(), QStringLiteral("son")), 1);
    t.temizle();
    EXPECT_EQ(t.onlineuserozellik2(u"son", 14), QStringLiteral("0"));
    EXPECT_EQ(std::count(halka.begin(), halka.end(), QStringLiteral("son")), 1);
}

// The first hook is called on deletion or clearing only for nicks flagged by mode 6. The second is
// called on every sil, even with no record. The third is called once per temizle. Because the
// first hook clears mode 6, temizle reports Cem but not the already deleted Ali.
TEST(OnlineUsers, DeletingAndClearingTellThePrivateWindows)
{
    HookGuard guard;
    QStringList ayrilan, silinen;
    int temizlenen = 0;
    OnlineUsers t;
    ozelPencereKancalari() = {
        [&](const QString& n) {
            ayrilan << n;
            t.ayarla(n, 6, 0); // as the private window forgets itself
        },
        [&](const QString& n) { silinen << n; },
        [&] { ++temizlenen; },
    };
    t.kaydet(QStringLiteral("Ali"), rutbekodu(860));
    t.kaydet(QStringLiteral("Can"), rutbekodu(860));
    t.kaydet(QStringLiteral("Cem"), rutbekodu(860));
    t.ayarla(QStringLiteral("Ali"), 6, 1);
    t.ayarla(QStringLiteral("Cem"), 6, 1);

    t.sil(QStringLiteral("Ali"));
    t.sil(QStringLiteral("kimse")); // no record: the private-window list is still told
    EXPECT_EQ(ayrilan, QStringList{QStringLiteral("Ali")});
    EXPECT_EQ(silinen, (QStringList{QStringLiteral("Ali"), QStringLiteral("kimse")}));
    EXPECT_EQ(t.onlineuserozellik(u"Ali"), 0);

    t.temizle();
    EXPECT_EQ(ayrilan, (QStringList{QStringLiteral("Ali"), QStringLiteral("Cem")}));
    EXPECT_EQ(temizlenen, 1);
    EXPECT_EQ(t.onlineuserozellik(u"Can"), 0);
    // After temizle, numbering starts again at 1.
    EXPECT_EQ(t.kaydet(QStringLiteral("Yeni"), rutbekodu(860)), 1);
}

// sakla parses before it stores, so a non-number or a value over 16 bits throws and leaves the
// field at 0. An unknown nick with a valid value is ignored without throwing, but a bad value
// still throws.
TEST(OnlineUsers, TokensThatDoNotReadFailAndStoreNothing)
{
    OnlineUsers t;
    t.kaydet(QStringLiteral("Ali"), rutbekodu(860));
    EXPECT_THROW(t.sakla(QStringLiteral("Ali"), Davetkapali, u"x"), StepFailure);
    EXPECT_THROW(t.sakla(QStringLiteral("Ali"), Avatar, u"70000"), StepFailure);
    EXPECT_THROW(t.sakla(QStringLiteral("Nobody"), Gold, u"?"), StepFailure);
    EXPECT_NO_THROW(t.sakla(QStringLiteral("Nobody"), Gold, u"1"));
    EXPECT_EQ(t.kayit(1).davetkapali, 0);
    EXPECT_EQ(t.kayit(1).avatar, 0);
}

// Levels 1..7 without a role give fixed titles. With a role, the first digit picks the form and
// the rest is the hall: 2 and 3 give hall Yöneticisi, 4 and 5 give hall Admini. Level 8 with 4X
// gives Salon Yöneticisi, and role 1 or no role at level 9 or 4 gives nothing.
TEST(Titles, ByLevelOrHallRole)
{
    struct Case {
        int seviye;
        const char16_t* yetkisalon;
        const char16_t* unvan;
    };
    const Case cases[] = {
        {1, u"", u"Web Master"},       {2, u"", u"Site Yetkilisi"},
        {3, u"", u"Site Koordinatörü"}, {5, u"", u"Site Denetmeni"},
        {6, u"", u"As Admin"},         {7, u"", u"Salon Admini"},
        {8, u"4X", u"Salon Yöneticisi"}, {9, u"3Okey Salonu", u"Okey Salonu Yöneticisi"},
        {9, u"2A", u"A Yöneticisi"},   {9, u"5B", u"B Admini"},
        {4, u"4C", u"C Admini"},       {9, u"1D", u""},
        {9, u"", u""},                 {4, u"", u""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(unvan(c.seviye, c.yetkisalon), QString::fromUtf16(c.unvan)) << c.seviye;
}

// With no operator the chat gate closes. With one, it opens if either the chat flag or the second
// flag is set, and otherwise stays as it is. The label always shows both counts.
TEST(Headcount, LabelAndChatGate)
{
    struct Case {
        int satir, yonetici;
        bool sohbet, bayrak;
        const char* etiket;
        SohbetKapisi kapi;
    };
    const Case cases[] = {
        {0, 0, true, true, "0 Oyuncu-0 Op", SohbetKapisi::Kapat},
        {3, 0, true, false, "3 Oyuncu-0 Op", SohbetKapisi::Kapat},
        {2, 1, true, false, "2 Oyuncu-1 Op", SohbetKapisi::Ac},
        {2, 1, false, true, "2 Oyuncu-1 Op", SohbetKapisi::Ac},
        {2, 1, false, false, "2 Oyuncu-1 Op", SohbetKapisi::Degismez},
    };
    for (const Case& c : cases) {
        const Sayim s = salonSayimi(c.satir, c.yonetici, c.sohbet, c.bayrak);
        EXPECT_EQ(s.etiket, QString::fromLatin1(c.etiket));
        EXPECT_EQ(s.kapi, c.kapi) << c.etiket;
        EXPECT_EQ(s.yoneticiVar, c.yonetici > 0);
    }
    // An empty level and levels 0 and 8 pass, while 9 does not.
    EXPECT_TRUE(yoneticiSeviyesi(u""));
    EXPECT_TRUE(yoneticiSeviyesi(u"0"));
    EXPECT_TRUE(yoneticiSeviyesi(u"8"));
    EXPECT_FALSE(yoneticiSeviyesi(u"9"));
}

// Only uppercase NICK is replaced. salonSatiri joins font, size and the number with the field
// separator after stripping both separator and end characters from the text.
TEST(WelcomeBot, GreetingAndPointsCorrector)
{
    EXPECT_EQ(karsilamaMetni(u"NICK selam NICK, nick", QStringLiteral("Ali")),
              QStringLiteral("Ali selam Ali, nick"));
    const QChar ff(wire::alanayraci);
    EXPECT_EQ(salonSatiri(QStringLiteral("Tahoma"), QStringLiteral("8.25"), 255,
                          QStringLiteral("a") + ff + QStringLiteral("b") + QChar(wire::mesajsonu)),
              QStringLiteral("SECNMSG Tahoma") + ff + QStringLiteral("8.25") + ff
                  + QStringLiteral("255") + ff + QStringLiteral("ab"));
    // The threshold is 1500: 1499 is low, 1500 is not, and a non-number is not low.
    EXPECT_TRUE(puanDusuk(u"1499"));
    EXPECT_FALSE(puanDusuk(u"1500"));
    EXPECT_FALSE(puanDusuk(u"abc"));
    EXPECT_EQ(zerola(101, QStringLiteral("Ali")), QStringLiteral("ZEROLA 101 Ali"));
    // Unset, the bot window's switches read off.
    EXPECT_FALSE(karsilamaBotu().karsilama);
    EXPECT_FALSE(karsilamaBotu().puanDuzeltici);
}
