// The staff tools' rules without a window: the authority and its menus, the direct
// commands, the operation dialog's codes, the ban command and its guard, the hall
// settings and details.
#include "core/connection_state.h"
#include "moderation/authority.h"
#include "moderation/ban_rules.h"
#include "moderation/hall_settings.h"
#include "moderation/operation_codes.h"
#include "moderation/staff_commands.h"
#include "support/qt_printers.h"

#include <QSet>
#include <gtest/gtest.h>

namespace
{

// The field separator that banemri puts between the ban command's reason, flag and hours; the
// expectations below build the same bytes with it.
const QChar ff(0xFF);

// Ids of the users in the hall; anybody else reads "0", as the lobby answers.
QString id(const QString& nick)
{
    // The match ignores case, so "veli", "Veli" and "VELI" all give 101; the message expectations
    // below rely on this to show that the id slot comes from this lookup and not from the typed
    // nick.
    if (nick.compare(QStringLiteral("veli"), Qt::CaseInsensitive) == 0)
        return QStringLiteral("101");
    // Only the exact text "42" maps to itself; operation code 12 uses it to show that ":813 42 42"
    // carries the looked-up id while "17" gets "0".
    if (nick == u"42") return QStringLiteral("42");
    return QStringLiteral("0");
}

} // namespace

// Each case feeds a list of codes into a fresh state and menu set, then checks the two state
// fields and which probe items are reachable.
TEST(Authority, RepliesOpenTheMenusAndNeverCloseThem)
{
    // The elements that tell the menus' states apart.
    const QStringList probes{"sistemdenat",     "adminkomutlari",    "operata",
                             "Denetmenmenu",    "sistembanned",      "sahtecopykont",
                             "seviyecezasiver", "showallsistembans", "webmastermenu",
                             "denetmenatama_0"};
    // One row per sequence: the codes in the order they arrive, the two state fields expected
    // afterwards and the probes expected to be reachable.
    struct Case {
        QList<int> replies; // codes below 100 go to yetkibelirle, the rest are replies
        int yetkidurumu;
        int yoneticibayragi;
        QStringList reachable;
    } cases[] = {
        {{}, 0, 0, {}},
        {{4}, 1, 0, {"sistemdenat"}},
        {{3}, 1, 1, {"sistemdenat", "adminkomutlari", "operata"}},
        // ":997" alone shows items inside a submenu that is still hidden.
        {{4, 997}, 1, 0, {"sistemdenat"}},
        {{4, 997, 996},
         1,
         0,
         {"sistemdenat", "Denetmenmenu", "sistembanned", "sahtecopykont", "seviyecezasiver"}},
        {{4, 998, 996},
         1,
         0,
         {"sistemdenat", "Denetmenmenu", "sistembanned", "sahtecopykont", "showallsistembans"}},
        {{4, 999}, 1, 0, {"sistemdenat", "webmastermenu", "denetmenatama_0"}},
        // ":993" takes the popup away; ":994" brings it back with "Admin" still shown.
        {{3, 0}, 0, 1, {}},
        {{3, 0, 4}, 1, 1, {"sistemdenat", "adminkomutlari", "operata"}},
        // ":990": staff without the popup.
        {{5}, 0, 1, {}},
        {{1},
         1,
         1,
         {"sistemdenat", "adminkomutlari", "operata", "Denetmenmenu", "sahtecopykont",
          "webmastermenu", "denetmenatama_0"}},
    };
    // A new ConnectionState and YetkiMenuleri for every case, so no reply carries over from one
    // case to the next.
    for (const Case& c : cases) {
        Module1::ConnectionState s;
        moderation::YetkiMenuleri y;
        for (int r : c.replies)
            r < 100 ? y.yetkibelirle(r, s) : y.yanit(r);
        // The list is filled in probe order, so each expected list must also follow the probes'
        // order for EXPECT_EQ to match.
        QStringList reachable;
        for (const QString& p : probes)
            if (y.erisilebilir(p, s)) reachable << p;
        // The streamed reply count only labels a failure.
        EXPECT_EQ(s.yetkidurumu, c.yetkidurumu) << c.replies.size();
        EXPECT_EQ(s.yoneticibayragi, c.yoneticibayragi);
        EXPECT_EQ(reachable, c.reachable) << reachable.join(u',').toStdString();
    }
}

// Walks menuAgaci in order. The set starts with the root "ymanu", so an item passes only if its
// parent was seen before it, and only if its own name has not been seen yet.
TEST(Authority, TreeHoldsEveryCaptionOnceUnderAKnownMenu)
{
    QSet<QString> names{QStringLiteral("ymanu")};
    int items = 0;
    for (const moderation::MenuOgesi& o : moderation::menuAgaci()) {
        EXPECT_TRUE(names.contains(QLatin1String(o.ust))) << o.ad; // parents come first
        EXPECT_FALSE(names.contains(QLatin1String(o.ad))) << o.ad;
        names.insert(QLatin1String(o.ad));
        // Items that open a submenu are not counted, so the 80 counts leaves only.
        items += o.altMenu ? 0 : 1;
    }
    EXPECT_EQ(items, 80);
    // Every hidden element listed by Gizli, up to Sayi, must name an item that menuOgesi finds in
    // the tree.
    for (size_t g = 0; g < size_t(moderation::Gizli::Sayi); ++g)
        EXPECT_TRUE(
            moderation::menuOgesi(QString::fromLatin1(moderation::gizliAdi(moderation::Gizli(g)))));
}

// seviyeOku trims spaces and reads " 8 " as 8. Zero, empty text, letters, 10, negatives and large
// numbers all read as 9.
TEST(Authority, UnknownLevelsReadAsAPlayer)
{
    EXPECT_EQ(moderation::seviyeOku(u"5"), 5);
    EXPECT_EQ(moderation::seviyeOku(u" 8 "), 8);
    for (const char16_t* t : {u"0", u"", u"x", u"10", u"-1", u"99999"})
        EXPECT_EQ(moderation::seviyeOku(t), 9) << QString::fromUtf16(t).toStdString();
}

// Each row gives a menu item, the answer to its question, the target nick and the expected
// messages and warning. An absent answer (nullopt) sends nothing. Only "sistemdenat" also warns,
// and it treats its own default "Sebep yazınız" like an empty reason. Blank-only text to all
// tables sends nothing, while spaces around real text are kept, so "  selam  " gives ":103   selam
// ". "12abc" passes as a table number, but "abc", "0" and "-3" are refused. "orjinalrenk" sends
// three messages with fixed colours.
TEST(DirectCommands, MessagesForTheTarget)
{
    using std::nullopt;
    struct Case {
        const char* menu;
        std::optional<QString> cevap;
        QString nick;
        QStringList mesajlar;
        QString uyari;
    } cases[] = {
        {"sustur", "", "veli", {"VOICE+ 101 veli"}, {}},
        {"sustur", "", "Gitti", {"VOICE+ 0 Gitti"}, {}},
        {"ipogren", "", "Veli", {"IPOGRE 101 Veli"}, {}},
        {"ipdetay", "", "Veli", {"IPOGRU 101 Veli"}, {}},
        {"bansayisi", "", "Veli", {":816 101 Veli"}, {}},
        {"cafegold", "", "Veli", {":489 101"}, {}},
        {"puanisifirla", "", "Veli", {"ZEROLA 101 Veli"}, {}},
        {"yoneticiseviyesi", "", "Veli", {":820 101 Veli"}, {}},
        {"genelsohbetackapat", "", "Veli", {"CSALON 0 -"}, {}},
        {"genelsohbetsil", "", "Veli", {"SCLEAR 0 -"}, {}},
        {"tekiloyuncu", "", "", {":141"}, {}},
        {"salonbonusu", "", "", {":142"}, {}},
        {"nickgizle", "", "Veli", {":851 0 0"}, {}},
        {"showallban", "", "Veli", {}, {}},
        {"sistemdenat", "küfür etti", "Veli", {"KICK 101 Veli küfür etti"}, {}},
        {"sistemdenat", "Sebep yazınız", "Veli", {}, "Lütfen bir sebep belirtiniz."},
        {"sistemdenat", "", "Veli", {}, "Lütfen bir sebep belirtiniz."},
        {"sistemdenat", nullopt, "Veli", {}, "Lütfen bir sebep belirtiniz."},
        {"yoneticiliktenayril", "1", "", {":817 0 0"}, {}},
        {"yoneticiliktenayril", nullopt, "", {}, {}},
        {"butunmasalaramesaj", "  selam  ", "", {":103   selam  "}, {}},
        {"butunmasalaramesaj", "   ", "", {}, {}},
        {"butunmasalaramesaj", QStringLiteral("a\u00FAb"), "", {":103 ab"}, {}},
        {"masadevam", "12abc", "", {":611 12abc"}, {}},
        {"masadevam", "abc", "", {}, "Lütfen masa numarasını giriniz"},
        {"masadevam", "0", "", {}, "Lütfen masa numarasını giriniz"},
        {"masadevam", "-3", "", {}, "Lütfen masa numarasını giriniz"},
        {"zemindeseni", "5", "", {":108 0 5"}, {}},
        {"zemindeseni", "", "", {":108 0 "}, {}},
        {"zemindeseni", nullopt, "", {}, {}},
        {"masarengi", "255", "", {":112 0 255"}, {}},
        {"salonzeminrengi", "0", "", {":106 0 0"}, {}},
        {"salonyazirengi", "16777215", "", {":107 0 16777215"}, {}},
        {"salonyazirengi", nullopt, "", {}, {}},
        {"orjinalrenk", "1", "", {":106 0 15780518", ":107 0 0", ":112 0 11432539"}, {}},
        {"orjinalrenk", nullopt, "", {}, {}},
        {"asilinickisistemdenkurtar", "VELI", "Başka", {":815 101 VELI"}, {}},
        {"asilinickisistemdenkurtar", "Yok", "Veli", {":815 0 Yok"}, {}},
        {"asilinickisistemdenkurtar", nullopt, "Veli", {}, {}},
        {"showallsistembans", "3", "", {":821 0 3"}, {}},
        {"showallsistembans", nullopt, "", {}, {}},
    };
    // Every menu in the table must first have a question; only then is its command built from the
    // answer.
    for (const Case& c : cases) {
        const QString menu = QLatin1String(c.menu);
        ASSERT_TRUE(moderation::dogrudanSoru(menu, c.nick)) << c.menu;
        const moderation::Sonuc s = moderation::dogrudanKomut(menu, c.cevap, c.nick, id);
        EXPECT_EQ(s.mesajlar, c.mesajlar) << c.menu;
        EXPECT_EQ(s.uyari, c.uyari) << c.menu;
    }
    // "operata" has no direct question, so it is not a direct command.
    EXPECT_FALSE(moderation::dogrudanSoru(u"operata", QString()));
}

// Checks the question's kind, title, text and default for the kick, the leave-staff prompt and the
// two colour and number prompts.
TEST(DirectCommands, QuestionsAsked)
{
    const auto kick = *moderation::dogrudanSoru(u"sistemdenat", QStringLiteral("Veli"));
    EXPECT_EQ(kick.tur, moderation::Soru::Girdi);
    EXPECT_EQ(kick.baslik, QStringLiteral("Sistemden at"));
    EXPECT_EQ(kick.metin, QStringLiteral("Dikkat! Veli sistemden atılacaktır.\r\n\r\nSistemden "
                                         "atma sebebini belirtiniz."));
    EXPECT_EQ(kick.varsayilan, QStringLiteral("Sebep yazınız"));
    const auto ayril = *moderation::dogrudanSoru(u"yoneticiliktenayril", QString());
    EXPECT_EQ(ayril.tur, moderation::Soru::EvetHayir);
    EXPECT_TRUE(ayril.dur);
    EXPECT_TRUE(ayril.baslik.isEmpty()); // the program's title
    EXPECT_EQ(moderation::dogrudanSoru(u"masarengi", QString())->tur, moderation::Soru::Renk);
    EXPECT_EQ(moderation::dogrudanSoru(u"zemindeseni", QString())->varsayilan, QStringLiteral("0"));
}

// Each row gives a code as text, the first field, a value and a duration; islemMesaji builds one
// message from them, using id for the nick's slot where the code needs it.
TEST(OperationCodes, EveryCodeGivesItsMessage)
{
    struct Case {
        const char* kod;
        QString ilk, deger, sure;
        // For code 27 the value, when given, takes the id slot (":837 30 Veli") and otherwise "0"
        // does. Code 28 ignores its value of 99, and code 36 appends the duration.
        QString mesaj;
    } cases[] = {
        {"1", "veli", "", "", "ADDOPER 101 veli"},
        {"2", "Gitti", "", "", "RMVOPER 0 Gitti"},
        {"3", "Veli", "7", "", "ADDGRND 101 Veli 7"},
        {"4", "Veli", "", "", "RMVGRND 101 Veli 0"},
        {"6", "Veli", "uzun sebep", "", "ASKAL 101 Veli uzun sebep"},
        {"12", "42", "", "", ":813 42 42"},
        {"12", "17", "", "", ":813 0 17"},
        {"13", "17", "", "", ":814 0 17"},
        {"19", "http://x.com/a b", "", "", ":152 0 http://x.com/a b"},
        {"20", "Hoş geldiniz", "", "", "YNTMSG 0 Hoş geldiniz"},
        {"21", "", "", "", "SLNMSG 0 "},
        {"22", "Veli", "", "", ":113 101 Veli"},
        {"24", "Veli", "", "", ":834 101 Veli"},
        {"25", "Veli", "", "", ":835 101 Veli"},
        {"26", "Veli", "", "", ":836 101 Veli"},
        {"27", "Veli", "30", "", ":837 30 Veli"},
        {"27", "Veli", "", "", ":837 0 Veli"},
        {"28", "Veli", "99", "", ":838 101 Veli"},
        {"29", "Veli", "", "", ":839 101 Veli"},
        {"30", "Veli", "", "", ":840 101 Veli"},
        {"32", "Veli", "", "", ":819 101 Veli"},
        {"33", "Veli", "", "", ":841 101 Veli"},
        {"35", "Veli", "", "", ":843 101 Veli"},
        {"36", "Veli", "", "12", ":844 101 Veli 12"},
        {"37", "Sponsor", "", "", ":109 0 Sponsor"},
        {"38", "http://r:8000", "", "", "YENRADYO 0 http://r:8000"},
        {"40", "Veli", "s3cr", "", ":847 101 Veli s3cr"},
        {"41", "Veli", "", "", ":848 101 Veli"},
        {"42", " Veli ", "500", "", ":849 0  Veli  500"},
        {"43", "herkese selam", "", "", ":850 0 herkese selam"},
        {"44", "Veli", "", "", ":852 101 Veli"},
        {"45", "Veli", "15", "", ":853 15 Veli"},
        {"46", "Veli", "", "", ":854 101 Veli"},
        {"47", "http://istek", "", "", "ISTEKHAT 0 http://istek"},
    };
    for (const Case& c : cases) {
        const auto m =
            moderation::islemMesaji(QString::fromLatin1(c.kod), c.ilk, c.deger, c.sure, id);
        ASSERT_TRUE(m) << c.kod;
        EXPECT_EQ(*m, c.mesaj) << c.kod;
    }
    // Codes are matched as exact text: a leading zero, a leading space, an unlisted number or
    // letters all give no message.
    for (const char16_t* nokod : {u"", u"5", u"01", u" 1", u"48", u"x"})
        EXPECT_FALSE(moderation::islemMesaji(nokod, QStringLiteral("Veli"), {}, {}, id));
}

// islemAcicilari holds 39 openers but only 30 distinct codes, so some codes are opened from more
// than one menu item.
TEST(OperationCodes, OpenersOfEveryMenuItem)
{
    // 41 items open the dialog, with 32 codes between them; the two radio items (codes
    // 38 and 47) are the lobby's own openers.
    QSet<int> codes;
    // Every opener's menu name must also be an item in the tree.
    for (const moderation::IslemAcici& a : moderation::islemAcicilari()) {
        ASSERT_TRUE(moderation::menuOgesi(QString::fromLatin1(a.menu))) << a.menu;
        codes.insert(a.kod);
    }
    EXPECT_EQ(moderation::islemAcicilari().size(), 39u);
    EXPECT_EQ(codes.size(), 30);
    // Openers carry their own defaults: a duration for the ban items, a value limit and a password
    // flag.
    const auto* rs = moderation::islemAcici(u"rsbaniat");
    ASSERT_TRUE(rs);
    EXPECT_EQ(rs->sure, QStringLiteral("24"));
    EXPECT_EQ(moderation::islemAcici(u"superbansaat_2")->sure, QStringLiteral("12"));
    EXPECT_EQ(moderation::islemAcici(u"sistembanned")->degerSiniri, 250);
    EXPECT_TRUE(moderation::islemAcici(u"yoneticisifresidegis")->sifre);
}

// Checks the ban reasons' texts and hours, the command built from them, the offline ring lookup
// and the guard on own level.
TEST(BanRules, ReasonsCommandAndGuard)
{
    // The list is indexed like the ban dialog's combo, so entry 2 holds the text and hours shown
    // for that pick.
    const auto& s = moderation::banSebepleri();
    EXPECT_EQ(moderation::sebepMetni(s[2].sebep), QStringLiteral("Yasadisi Islemler"));
    EXPECT_EQ(s[2].saat, 6);
    EXPECT_EQ(moderation::sebepMetni(s[3].sebep), QStringLiteral("Üyelere Rahatsizlik Verme"));
    EXPECT_EQ(s[3].saat, 96);
    EXPECT_EQ(moderation::sebepMetni(s[1].sebep), QStringLiteral("Küfür"));

    // With kind "2" the command is BANLA. The fields after the id and nick are the reason, "1" or
    // "0" for the flag, and the hours, joined by ff.
    EXPECT_EQ(*moderation::banemri(u"2", "101", u"Veli", u"Hakaret", false, u"6"),
              QStringLiteral("BANLA 101 Veli") + ff + "Hakaret" + ff + "0" + ff + "6");
    // Typed separators and terminators cannot add fields or messages.
    EXPECT_EQ(*moderation::banemri(u"1", "0", QStringLiteral("Ka\u00FAn"),
                                   QStringLiteral("a") + ff + "1", true, u"48"),
              QStringLiteral("OANLA 0 Kan") + ff + "a1" + ff + "1" + ff + "48");
    // Kind "3" gives no command; "1" gives OANLA and "2" gives BANLA.
    EXPECT_FALSE(moderation::banemri(u"3", "0", u"x", u"y", false, u"6"));

    // Four nicks with one empty entry; the lookup ignores case, including the Turkish letters in
    // "Çağrı".
    const std::array<QString, 4> ring{"Ali", "", "Çağrı", "veli"};
    EXPECT_TRUE(moderation::offlinebanoyuncu(ring, u"VELI"));
    EXPECT_TRUE(moderation::offlinebanoyuncu(ring, u"çağrı"));
    EXPECT_FALSE(moderation::offlinebanoyuncu(ring, u"Mert"));
    EXPECT_FALSE(moderation::offlinebanoyuncu(ring, u"")); // an empty entry is nobody

    // Levels 8, 7, 0 and empty text block an offline ban unless girdi is true; levels 6 and 1 are
    // never blocked.
    struct Guard {
        const char16_t* seviye;
        bool girdi;
        bool engel;
    } guards[] = {{u"8", false, true},  {u"7", false, true}, {u"6", false, false},
                  {u"1", false, false}, {u"8", true, false}, {u"0", false, true},
                  {u"", false, true}};
    for (const Guard& g : guards)
        EXPECT_EQ(moderation::offlineBanEngeli(g.seviye, g.girdi), g.engel)
            << QString::fromUtf16(g.seviye).toStdString() << g.girdi;

    // The nick is HTML-escaped inside the warning, so "<b>" reaches the chat as text.
    EXPECT_EQ(moderation::offlineBanUyarisi(u"<b>x</b>"),
              QStringLiteral("ZLERT 0 1&lt;b&gt;x&lt;/b&gt; oyuncusu siz girmeden önce sistemden "
                             "çıktığı için Off-line ban atamazsınız.</font></strong>"));
}

// banKaldir trims the row's text once. Mode "0" sends RMVBAN with the id looked up for the trimmed
// nick, while mode "1" sends ":206" with the trimmed ban id alone.
TEST(StaffListCommands, RowsToMessages)
{
    EXPECT_EQ(moderation::yoneticiIptal(QStringLiteral("Veli"), id),
              QStringLiteral("RMVOPER 101 Veli"));
    EXPECT_EQ(moderation::banKaldir(u"0", QStringLiteral(" veli "), id),
              QStringLiteral("RMVBAN 101 veli"));
    EXPECT_EQ(moderation::banKaldir(u"1", QStringLiteral(" 17 "), id), QStringLiteral(":206 17"));
    // listeDugmesi(mode, button, ...) follows the table here: mode 1 sends ":605" for button 0 and
    // nothing for button 1, mode 2 sends ":735" or ":737", and mode 0 sends nothing.
    EXPECT_EQ(*moderation::listeDugmesi(1, 0, "a", "b"), QStringLiteral(":605"));
    EXPECT_FALSE(moderation::listeDugmesi(1, 1, "a", "b"));
    EXPECT_EQ(*moderation::listeDugmesi(2, 0, "ali", "a@b"), QStringLiteral(":735 ali a@b"));
    EXPECT_EQ(*moderation::listeDugmesi(2, 1, "ali", "a@b"), QStringLiteral(":737 ali"));
    EXPECT_FALSE(moderation::listeDugmesi(0, 0, "a", "b"));
}

TEST(HallSettings, ReadAndSendBack)
{
    // 21 comma fields: 19 flags for indices 0 to 18, then the entry limit and the talk limit.
    const QString text = QStringLiteral("1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,500,1000");
    const moderation::SalonAyarlari a = moderation::salonAyarlariOku(text);
    EXPECT_FALSE(a.izin[2]);
    EXPECT_FALSE(a.izin[17]);
    EXPECT_TRUE(a.izin[18]);
    EXPECT_EQ(a.girisSiniri, QStringLiteral("500"));
    EXPECT_EQ(a.konusmaSiniri, QStringLiteral("1000"));
    EXPECT_EQ(moderation::salonAyarMesaji(a.izin, a.girisSiniri, a.konusmaSiniri),
              QStringLiteral(":114 0 ") + text);
    // When the message is rebuilt, an empty limit becomes "0" and "250xyz" keeps only its leading
    // number, 250.
    EXPECT_EQ(moderation::salonAyarMesaji(a.izin, u"", u"250xyz"),
              QStringLiteral(":114 0 1,1,0,1,1,1,1,1,1,1,1,1,1,1,1,1,1,0,1,0,250"));

    // Before the first ":114", or short and broken: nothing allowed, limits 0.
    for (const char16_t* t : {u"", u"1,x,1", u"2,0"}) {
        // Empty, non-numeric or too-short text leaves every flag off and the limit at "0".
        const auto b = moderation::salonAyarlariOku(t);
        EXPECT_FALSE(b.izin[1]);
        EXPECT_FALSE(b.izin[18]);
        EXPECT_EQ(b.girisSiniri, QStringLiteral("0"));
    }
}

TEST(HallSettings, DetailsText)
{
    const QChar fe(0x015F); // the byte 0xFE
    // Each part split at 0xFE ends with two CRLF pairs, so "a", 0xFE, "b" gives
    // "a\r\n\r\nb\r\n\r\n"; empty input gives an empty string.
    EXPECT_EQ(moderation::salonDetayMetni(QStringLiteral("a") + fe + "b"),
              QStringLiteral("a\r\n\r\nb\r\n\r\n"));
    EXPECT_EQ(moderation::salonDetayMetni(u"c"), QStringLiteral("c\r\n\r\n"));
    EXPECT_EQ(moderation::salonDetayMetni(u""), QString());
}
