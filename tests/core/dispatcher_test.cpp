// The dispatcher against a recording stand-in of the program's actions: which
// handler each message reaches, with which arguments, and what the failures leave.
#include "core/dispatcher.h"
#include "support/recording_actions.h"

#include <QHash>
#include <gtest/gtest.h>

namespace {

using Module1::ConnectionState;
using Module1::Dispatcher;
using Module1::KeywordTest;

// The shared values a message can set directly, written as "name=value" when they
// changed, so a row lists them beside the calls.
QStringList stateChanges(const ConnectionState& before, const ConnectionState& after)
{
    QStringList out;
    // Records a text field only when it changed, written as name=new value.
    auto text = [&](const char* name, const QString& a, const QString& b) {
        if (a != b)
            out.append(QLatin1String(name) + u'=' + b);
    };
    // Records a numeric field the same way, its new value written in decimal.
    auto number = [&](const char* name, long a, long b) {
        if (a != b)
            out.append(QLatin1String(name) + u'=' + QString::number(b));
    };
    // The fields are checked in this fixed order, so a row that changes several lists them in this
    // order, after all of its calls.
    number("desenno", before.desenno, after.desenno);
    text("masarengi", before.masarengi, after.masarengi);
    text("salonayarlari", before.salonayarlari, after.salonayarlari);
    text("aktifradyo", before.aktifradyo, after.aktifradyo);
    text("istekhattiadresi", before.istekhattiadresi, after.istekhattiadresi);
    number("botbayragi", before.botbayragi, after.botbayragi);
    number("sadminyetkisi", before.sadminyetkisi, after.sadminyetkisi);
    return out;
}

// Each test gets a fresh recorder, state and dispatcher; the dispatcher is declared last because
// it is built from the two members above, which declaration order constructs first.
class DispatcherTest : public ::testing::Test {
protected:
    RecordingActions actions;
    ConnectionState state;
    Dispatcher dispatcher{actions, state};

    // The calls and state changes one message makes.
    QStringList run(const QString& message)
    {
        // Calls left over from an earlier message are dropped, so the result holds only this
        // message's calls.
        actions.calls.clear();
        // A copy of the state taken before the message lets the changes be found afterwards.
        const ConnectionState before = state;
        dispatcher.mesajisle(message);
        // Calls come first, then state changes, so an expected list names the changed fields last,
        // as in the :108 row ending with desenno=7.
        return actions.take() + stateChanges(before, state);
    }
};

// One expectation: the message as UTF-16 text and the exact calls and changes it must make, in
// order.
struct Row {
    const char16_t* message;
    QStringList expected;
};

// Turns a row's UTF-16 literal into a QString.
QString str(const char16_t* s) { return QString::fromUtf16(s); }

// One row per keyword, in test order: the message and everything it makes happen.
// Prefix keywords carry the body "12 ab" unless a row needs another one.
const QList<Row>& everyKeyword()
{
    // Built once and shared by the tests; its order must follow the dispatcher's keyword table,
    // which a later test checks. Some rows show the body reshaped on the way: :154 and :155 pass
    // it with " 1" or " 0" appended and kind 4, :714 sends :712 whatever the body, :MDGS hands on
    // only the leading number 12 as text, and :410 to :413 and :790 read 12 from "12 ab".
    static const QList<Row> rows = {
        {u"access", {"ozelmesajlarikapat()", "compate(true)"}},
        {u"allready", {"icerde()"}},
        {u"denied", {"compate(false)"}},
        {u"XROOMFULL", {"Xcompate(false)"}},
        {u"XROOMOK", {"Xcompate(true)"}},
        {u":988", {"mesajlaritemizle(3)"}},
        {u":989", {"mesajlaritemizle(4)"}},
        {u":990", {"yetkibelirle(5)"}},
        {u":993", {"yetkibelirle(0)"}},
        {u":994", {"yetkibelirle(4)"}},
        {u":995", {"yetkibelirle(3)"}},
        {u":996", {"yetkiMenuleri(996)", "mesajlaritemizle(2)", "sadminyetkisi=1"}},
        {u":997", {"yetkiMenuleri(997)", "mesajlaritemizle(2)"}},
        {u":998", {"yetkiMenuleri(998)", "mesajlaritemizle(2)"}},
        {u":999", {"yetkiMenuleri(999)", "mesajlaritemizle(2)"}},
        {u"BNLIST 12 ab", {"yonetimlistesi(\"12 ab\",0)"}},
        {u"SSLIST 12 ab", {"yonetimlistesi(\"12 ab\",0)", "sistemBanlariPenceresi()"}},
        {u":202 12 ab", {"yonetimlistesi(\"12 ab\",1)"}},
        {u":203 12 ab", {"yonetimlistesi(\"12 ab\",3)"}},
        {u":205 12 ab", {"yonetimlistesi(\"12 ab\",4)"}},
        {u":245 12 ab", {"yonetimlistesi(\"12 ab\",5)"}},
        {u":736 12 ab", {"yonetimlistesi(\"12 ab\",6)"}},
        {u":301 12 ab", {"arknerde(\"12 ab\")"}},
        {u":302 12 ab", {"sifreCevabi(\"12 ab\")"}},
        {u":150 12 ab", {"onlineusercolor(\"12 ab\",0)"}},
        {u":151 12 ab", {"ayarkontrol(\"12 ab\")"}},
        {u":152 12 ab", {"canliTutBaslat()"}},
        {u":153 12 ab", {"onlineusercolor(\"12 ab\",2)"}},
        {u":154 12 ab", {"onlineusercolor(\"12 ab 1\",4)"}},
        {u":155 12 ab", {"onlineusercolor(\"12 ab 0\",4)"}},
        {u":156 12 ab", {"avatargoldayar(\"12 ab\")"}},
        {u":157 12 ab", {"goldkalangun(\"12 ab\")"}},
        {u":158 12 ab", {"onlineusercolor(\"12 ab\",5)"}},
        {u":108 7", {"resimciz(1,7)", "desenDugmesi(\"Desen (7)\")", "ayaryolla()", "desenno=7"}},
        {u":335 12 ab", {"onlineusercolor(\"12 ab\",4)"}},
        {u":180 12 ab", {"radyoislem(1)"}},
        {u":181 12 ab", {"radyoislem(2)"}},
        {u":705 12 ab", {"giris()"}},
        {u"IPBILGI 10.0.0.1", {"ipBilgisi(\"10.0.0.1\")"}},
        {u"OAMER12 3", {"oamer(\"12 3\")"}},
        {u"OATCH12", {"oatch(\"12\")"}},
        {u"GAMER12 3", {"gamer(\"12 3\")"}},
        {u"WATCH7", {"watch(\"7\")"}},
        {u":105 12 ab", {"kullanicilariekle(\"12 ab\")"}},
        {u":106 12 ab", {"arkaplanrengi(\"12 ab\")"}},
        {u":107 255", {"tuslariboya(2,255)"}},
        {u":112 12 ab", {"masarengi=12 ab"}},
        {u":114 12 ab", {"salonayarlari=12 ab"}},
        {u"RADYO 12 ab", {"radyocal(\"12 ab\")", "aktifradyo=12 ab"}},
        {u"ISTEKHAT 12 ab", {"istekhattiadresi=12 ab"}},
        {u"ADMINMSG 12 ab", {"yonetimMesaji(1,\"12 ab\")"}},
        {u"UDMINMSG 12 ab", {"yonetimMesaji(2,\"12 ab\")"}},
        {u"PART 12 ab", {"kullanicicikti(\"12 ab\")"}},
        {u"XART 12 ab", {"masadanayrildi(\"12 ab\")"}},
        {u"OPEN 12 ab", {"masaac(\"12 ab\",0)"}},
        {u"MOPEN 12 ab", {"masaac(\"12 ab\",1)"}},
        {u":161 12 ab", {"izleyicisayisi(\"12 ab\")"}},
        {u"BNSURE 12 ab", {"banSuresi(\"12 ab\")"}},
        {u"UYEIPT 12 ab", {"uyelikAskida()"}},
        {u"BILIPT 12 ab", {"bilgisayarAskida()"}},
        {u":701 12 ab", {"kimlikbildir(\"12 ab\")"}},
        {u":712 12 ab", {"girisReddi(\"12 ab\")"}},
        {u":714 12 ab", {"gonder(\":712\")"}},
        {u"PRIVMSG 12 ab", {"ozelmesajilet(\"12 ab\",1)"}},
        {u"SRIVMSG 12 ab", {"ozelmesajilet(\"12 ab\",3)"}},
        {u":826 12 ab", {"ozelmesajilet(\"12 ab\",2)"}},
        {u":827 12 ab", {"ozelmesajilet(\"12 ab\",4)"}},
        {u"TABLEMSG 12 ab", {"masamesaji(\"12 ab\")"}},
        {u":791 12 ab", {"titresimDugmesiAc(12)"}},
        {u"SECNMSG 12 ab", {"kanalamesaj(\"12 ab\")"}},
        {u"INVITE 12 ab", {"davetgeldi(\"12 ab\")"}},
        {u"JOIN 12 ab", {"kullanicilariekle(\"12 ab\")"}},
        {u"SCLEAR 12 ab", {"mesajlaritemizle(1)"}},
        {u"MAPUAN 12 ab", {"oyuncupuani(\"12 ab\",1)"}},
        {u"ZAPUAN 12 ab", {"oyuncupuani(\"12 ab\",2)"}},
        {u"ADDGAME 12 ab", {"masaoyunculari(\"12 ab\",1)"}},
        {u"DEVAM 12 ab", {"masaoyunislemleri(\"12 ab\",7)"}},
        {u"STPGAME 12 ab", {"masaoyunislemleri(\"12 ab\",8)"}},
        {u"STONES 12 ab", {"kartmasamesaji(\"12 ab\",1)"}},
        {u"GAPUAN 12 ab", {"puantablosu(\"12 ab\")"}},
        {u":410 12 ab", {"oyunyonetimi(12,1)"}},
        {u":411 12 ab", {"oyunyonetimi(12,2)"}},
        {u":412 12 ab", {"oyunyonetimi(12,3)"}},
        {u":413 12 ab", {"oyunyonetimi(12,4)"}},
        {u":430 12 ab", {"kartmasamesaji(\"12 ab\",2)"}},
        {u":431 12 ab", {"kozSecimPaneli(12)"}},
        {u":432 12 ab", {"kartmasamesaji(\"12 ab\",3)"}},
        {u":433 12 ab", {"kartmasamesaji(\"12 ab\",4)"}},
        {u":434 12 ab", {"kartmasamesaji(\"12 ab\",5)"}},
        {u":435 12 ab", {"kartmasamesaji(\"12 ab\",6)"}},
        {u":436 12 ab", {"kartmasamesaji(\"12 ab\",7)"}},
        {u":437 12 ab", {"kartmasamesaji(\"12 ab\",9)"}},
        {u":438 12 ab", {"kartmasamesaji(\"12 ab\",10)"}},
        {u":439 12 ab", {"kartmasamesaji(\"12 ab\",12)"}},
        {u":456 12 ab", {"kartmasamesaji(\"12 ab\",11)"}},
        {u":480 12 ab", {"kartmasamesaji(\"12 ab\",8)"}},
        {u":481 12 ab", {"kartmasamesaji(\"12 ab\",13)"}},
        {u":441 12 ab", {"kartmasamesaji(\"12 ab\",14)"}},
        {u":442 12 ab", {"kartmasamesaji(\"12 ab\",15)"}},
        {u":443 12 ab", {"kartmasamesaji(\"12 ab\",16)"}},
        {u":444 12 ab", {"kartmasamesaji(\"12 ab\",17)"}},
        {u":445 12 ab", {"kartmasamesaji(\"12 ab\",18)"}},
        {u":446 12 ab", {"kartmasamesaji(\"12 ab\",19)"}},
        {u":790 12 ab", {"titresimislem(12,1)"}},
        {u":796 12 ab", {"titresimislem(12,2)"}},
        {u":797 12 ab", {"titresimislem(12,3)"}},
        {u":813 12 ab", {"salonDetayi(\"12 ab\")"}},
        {u":794 12 ab", {"elimigonder(12)"}},
        {u":793 12 ab", {"esinelinigoster(\"12 ab\")"}},
        {u":490 5 3 120", {"kredibilgisi(\"5 3 120\")"}},
        {u":440 12 ab", {"masaoyunislemleri(\"12 ab\",3)"}},
        {u":450 12 ab", {"masaoyunislemleri(\"12 ab\",4)"}},
        {u":451 12 ab", {"masaoyunislemleri(\"12 ab\",11)"}},
        {u":460 12 ab", {"evethayirsor(\"12 ab\")"}},
        {u":461 12 ab", {"masaoyunislemleri(\"12 ab\",5)"}},
        {u":581 12 ab", {"masaoyunislemleri(\"12 ab\",9)"}},
        {u":582 12 ab", {"masaoyunislemleri(\"12 ab\",10)"}},
        {u":926 12 ab", {"masaoyunislemleri(\"12 ab\",12)"}},
        {u":362 12 ab", {"dikkatSor(\"12 ab\")"}},
        {u":364 12 ab", {"programiBitir()"}},
        {u":367 12 ab", {"yenidenbaglan()"}},
        {u":365 12 ab", {"cikisEngeli()"}},
        {u"ALERT 12 ab", {"salonuyari(\"12 ab\")"}},
        {u"ZLERT 12 ab", {"salonnotu(\"12 ab\")"}},
        {u"MALERT 12 ab", {"masauyari(\"12 ab\")"}},
        {u"ZALERT 12 ab", {"masanotu(\"12 ab\")"}},
        {u"TOPTEN 12 ab", {"enlerlistesi(\"12 ab\",1)"}},
        {u"TOPSURE 12 ab", {"enlerlistesi(\"12 ab\",2)"}},
        {u"ROOMCL 12", {"masapenceresikapat(12)", "acikmasaguncelle(3,12)"}},
        {u"DLIST 12 ab", {"aktifoyuncular(\"12 ab\")"}},
        {u":MDGS 12 ab", {"masaayardegisti(\"12\",1)"}},
        {u":BOT 12 ab", {"botbayragi=1"}},
        {u"OTONES 12 ab", {"tasmasamesaji(\"12 ab\",1)"}},
        {u":772 12 ab", {"tasmasamesaji(\"12 ab\",2)"}},
        {u":773 12 ab", {"tasmasamesaji(\"12 ab\",3)"}},
        {u":774 12 ab", {"tasmasamesaji(\"12 ab\",4)"}},
        {u":771 12 ab", {"tasmasamesaji(\"12 ab\",5)"}},
        {u":776 12 ab", {"tasmasamesaji(\"12 ab\",6)"}},
        {u":780 12 ab", {"tasmasamesaji(\"12 ab\",7)"}},
        {u":781 12 ab", {"tasmasamesaji(\"12 ab\",8)"}},
        {u":785 12 ab", {"tasmasamesaji(\"12 ab\",9)"}},
        {u":786 12 ab", {"tasmasamesaji(\"12 ab\",10)"}},
        {u":795 12 ab", {"tasmasamesaji(\"12 ab\",12)"}},
        {u":739 12 ab", {"tasmasamesaji(\"12 ab\",13)"}},
        {u":792 12 ab", {"tasmasamesaji(\"12 ab\",14)"}},
        {u":782 12 ab", {"tasmasamesaji(\"12 ab\",15)"}},
        {u":779 12 ab", {"tasmasamesaji(\"12 ab\",16)"}},
        {u":783 12 ab", {"tasmasamesaji(\"12 ab\",17)"}},
        {u":784 12 ab", {"tasmasamesaji(\"12 ab\",18)"}},
        {u":740 12 ab", {"sescal(105)"}},
        {u":210 12 ab", {"ozelpencereac(\"12 ab\",1)"}},
        {u":211 12 ab", {"ozelpencereac(\"12 ab\",2)"}},
        {u":212 12 ab", {"ozelpencereac(\"12 ab\",3)"}},
        {u":220 12 ab", {"uyariCubugu(\"12 ab\")"}},
        {u":730 12 ab", {"duyuruislem(\"12 ab\",1)"}},
        {u":731 12 ab", {"duyuruislem(\"12 ab\",2)"}},
        {u":732 12 ab", {"duyuruislem(\"12 ab\",3)"}},
        {u":733 12 ab", {"duyuruislem(\"12 ab\",4)"}},
        {u":734 12 ab", {"duyuruislem(\"12 ab\",5)"}},
        {u":880 12 ab", {"tavlamesaji(\"12 ab\",1)"}},
        {u":883 12 ab", {"tavlamesaji(\"12 ab\",2)"}},
        {u":885 12 ab", {"tavlamesaji(\"12 ab\",3)"}},
    };
    return rows;
}

// The row count must match the table, so a keyword added to the table without a row fails here
// before any row runs.
TEST_F(DispatcherTest, EveryKeywordReachesItsHandlerWithItsArguments)
{
    ASSERT_EQ(everyKeyword().size(), Module1::keywordCount());
    for (const Row& row : everyKeyword()) {
        // State is reset for each row, so a flag set by one row, such as sadminyetkisi from :996,
        // cannot add calls to a later row.
        state = ConnectionState{};
        EXPECT_EQ(run(str(row.message)), row.expected) << str(row.message).toStdString();
    }
}

// The rows above stand in test order, one per keyword: each row's message begins
// with the keyword of the same place in the table.
TEST_F(DispatcherTest, KeywordsStandInTheirTestOrder)
{
    // The table's keywords by position, written out once so that a change of order shows up as a
    // named keyword at a numbered place.
    const QString order = QStringLiteral(
        "access allready denied XROOMFULL XROOMOK :988 :989 :990 :993 :994 :995 :996 :997 "
        ":998 :999 BNLIST SSLIST :202 :203 :205 :245 :736 :301 :302 :150 :151 :152 :153 "
        ":154 :155 :156 :157 :158 :108 :335 :180 :181 :705 IPBILGI OAMER OATCH GAMER WATCH "
        ":105 :106 :107 :112 :114 RADYO ISTEKHAT ADMINMSG UDMINMSG PART XART OPEN MOPEN :161 "
        "BNSURE UYEIPT BILIPT :701 :712 :714 PRIVMSG SRIVMSG :826 :827 TABLEMSG :791 SECNMSG "
        "INVITE JOIN SCLEAR MAPUAN ZAPUAN ADDGAME DEVAM STPGAME STONES GAPUAN :410 :411 :412 "
        ":413 :430 :431 :432 :433 :434 :435 :436 :437 :438 :439 :456 :480 :481 :441 :442 "
        ":443 :444 :445 :446 :790 :796 :797 :813 :794 :793 :490 :440 :450 :451 :460 :461 "
        ":581 :582 :926 :362 :364 :367 :365 ALERT ZLERT MALERT ZALERT TOPTEN TOPSURE ROOMCL "
        "DLIST :MDGS :BOT OTONES :772 :773 :774 :771 :776 :780 :781 :785 :786 :795 :739 :792 "
        ":782 :779 :783 :784 :740 :210 :211 :212 :220 :730 :731 :732 :733 :734 :880 :883 :885");
    const QStringList expected = order.split(u' ');
    ASSERT_EQ(expected.size(), Module1::keywordCount());
    for (int i = 0; i < Module1::keywordCount(); ++i) {
        const QString kw = QString::fromUtf16(Module1::keywordTable()[i].keyword);
        // Positions are reported counting from one.
        EXPECT_EQ(kw, expected[i]) << "test " << i + 1;
        // Ties each row of the list above to the table entry at the same place.
        EXPECT_TRUE(str(everyKeyword()[i].message).startsWith(kw)) << kw.toStdString();
        const KeywordTest test = Module1::keywordTable()[i].test;
        // The first 15 entries, access to :999, must be whole-message keywords, and entries 39 to
        // 42, OAMER, OATCH, GAMER and WATCH, the direct kind; no other entry may be of either
        // kind.
        EXPECT_EQ(test == KeywordTest::Whole, i < 15) << kw.toStdString();
        EXPECT_EQ(test == KeywordTest::Direct, i >= 39 && i <= 42) << kw.toStdString();
    }
}

// A bare prefix keyword runs only the steps that do not take the body.
TEST_F(DispatcherTest, BareKeywordsRunOnlyTheStepsWithoutABody)
{
    // Keywords whose bare form still does something, with what it does; any prefix keyword not
    // listed must do nothing. The expectations tell none apart from an empty quoted string: bare
    // OAMER hands on an empty body, while bare IPBILGI's argument is recorded as none.
    const QHash<QString, QStringList> acting = {
        {"SSLIST", {"sistemBanlariPenceresi()"}},
        {":152", {"canliTutBaslat()"}},
        {":108", {"ayaryolla()"}},
        {":180", {"radyoislem(1)"}},
        {":181", {"radyoislem(2)"}},
        {":705", {"giris()"}},
        {"IPBILGI", {"ipBilgisi(none)"}},
        {"OAMER", {"oamer(\"\")"}},
        {"OATCH", {"oatch(\"\")"}},
        {"GAMER", {"gamer(\"\")"}},
        {"WATCH", {"watch(\"\")"}},
        {"ADMINMSG", {"yonetimMesaji(1,none)"}},
        {"UDMINMSG", {"yonetimMesaji(2,none)"}},
        {"BNSURE", {"banSuresi(none)"}},
        {"UYEIPT", {"uyelikAskida()"}},
        {"BILIPT", {"bilgisayarAskida()"}},
        {":712", {"girisReddi(none)"}},
        {":714", {"gonder(\":712\")"}},
        {":302", {"sifreCevabi(none)"}},
        {":813", {"salonDetayi(none)"}},
        {":220", {"uyariCubugu(none)"}},
        {"SCLEAR", {"mesajlaritemizle(1)"}},
        {":362", {"dikkatSor(\"\")"}},
        {":364", {"programiBitir()"}},
        {":367", {"yenidenbaglan()"}},
        {":365", {"cikisEngeli()"}},
        {":BOT", {"botbayragi=1"}},
        {":740", {"sescal(105)"}},
    };
    for (int i = 0; i < Module1::keywordCount(); ++i) {
        // Whole keywords are skipped: alone they already form a full message, which the rows
        // check.
        if (Module1::keywordTable()[i].test == KeywordTest::Whole)
            continue;
        const QString kw = QString::fromUtf16(Module1::keywordTable()[i].keyword);
        state = ConnectionState{};
        // QHash::value gives an empty list for a keyword absent from the map, meaning no calls and
        // no changes.
        EXPECT_EQ(run(kw), acting.value(kw)) << kw.toStdString();
    }
}

// The character after a prefix keyword is not examined; for the four seat and watch
// keywords it is part of the body.
TEST_F(DispatcherTest, AnySeparatorCharacterAfterAPrefixKeyword)
{
    const QList<QChar> separators = {u' ', u'x', u'\t', u'\r', u'0', u'-', QChar(0x0130), QChar(0xFF)};
    for (int i = 0; i < Module1::keywordCount(); ++i) {
        const Module1::KeywordInfo& info = Module1::keywordTable()[i];
        // Only prefix keywords: whole ones take no body, and for the direct ones the next
        // character belongs to the body.
        if (info.test != KeywordTest::Prefix)
            continue;
        const QString kw = QString::fromUtf16(info.keyword);
        state = ConnectionState{};
        // The reference uses the usual blank, so with separator x the message JOINx7 abc must give
        // the same as JOIN 7 abc.
        const QStringList reference = run(kw + QStringLiteral(" 7 abc"));
        for (QChar sep : separators) {
            state = ConnectionState{};
            EXPECT_EQ(run(kw + sep + QStringLiteral("7 abc")), reference)
                << kw.toStdString() << " separator " << int(sep.unicode());
        }
    }
    // A keyword and its blank alone still reach the handler, with an empty body.
    EXPECT_EQ(run(QStringLiteral("JOIN ")), QStringList{"kullanicilariekle(\"\")"});
    // The # is skipped as the separator, leaving abc.
    EXPECT_EQ(run(QStringLiteral("JOIN#abc")), QStringList{"kullanicilariekle(\"abc\")"});
    // For a direct keyword nothing is skipped, so the blank stays at the front of the body.
    EXPECT_EQ(run(QStringLiteral("GAMER 12 3")), QStringList{"gamer(\" 12 3\")"});
    EXPECT_EQ(run(QStringLiteral("WATCH 7")), QStringList{"watch(\" 7\")"});
}

// Letter case counts; a whole keyword must be the whole message; nothing may stand
// before any keyword. None of these reach a handler, and the next message still does.
TEST_F(DispatcherTest, NearMissesChangeNothing)
{
    for (int i = 0; i < Module1::keywordCount(); ++i) {
        const Module1::KeywordInfo& info = Module1::keywordTable()[i];
        const QString kw = QString::fromUtf16(info.keyword);
        // Misses built from every keyword: a blank or a letter in front, and the keyword short of
        // its last character, alone or followed by a blank.
        QStringList misses = {u' ' + kw, u'x' + kw + u' ', kw.left(kw.size() - 1),
                              kw.left(kw.size() - 1) + u' '};
        // Swaps the letter case; for keywords without letters, such as :988, the swap changes
        // nothing and is left out.
        QString flipped = kw;
        for (QChar& c : flipped)
            c = c.isUpper() ? c.toLower() : c.toUpper();
        if (flipped != kw)
            misses << flipped << flipped + QStringLiteral(" abc");
        // A whole keyword followed by anything, even a blank, a carriage return or itself, is no
        // longer that keyword.
        if (info.test == KeywordTest::Whole)
            misses << kw + u' ' << kw + u'\r' << kw + QStringLiteral("x") << kw + kw;
        for (const QString& m : misses)
            EXPECT_EQ(run(m), QStringList{}) << m.toStdString();
    }
    // Fixed misses: an empty message, :36 which is only the start of :364, ACCESS and Access in
    // another case, lower-case join, and JOIN after ú or after a carriage return.
    for (const QString m : {"", "x", ":36", "ACCESS", "Access", "join abc", "úJOIN a", "\rJOIN a"})
        EXPECT_EQ(run(m), QStringList{}) << m.toStdString();
    // A valid message after all the misses still reaches its handler.
    EXPECT_EQ(run(QStringLiteral("JOIN a")), QStringList{"kullanicilariekle(\"a\")"});
}

// The number readings and table numbers, and the steps they leave running.
TEST_F(DispatcherTest, ReadingsAndTableNumbers)
{
    // Two readings appear: a leading one that stops at the first non-digit, giving 7 from "7x" and
    // 0 from "abc", and a whole one that fails on any trailing letter, as for :107 abc or ROOMCL
    // 12 x. Fractions are rounded: 1.5 gives 2 and 2.5 gives 2. The 16-bit limit fails 99999 and
    // 40000, and the 0..500 check fails 501 and -1 only in steps that take a registry index, so
    // ROOMCL 501 still runs its second step.
    const QList<Row> rows = {
        // The leading reading skips blanks anywhere and gives 0 without digits.
        {u":790 12", {"titresimislem(12,1)"}},
        {u":790 1 2", {"titresimislem(12,1)"}},
        {u":790 abc", {"titresimislem(0,1)"}},
        {u":790  7x", {"titresimislem(7,1)"}},
        {u":794 2.5", {"elimigonder(2)"}},
        {u":410 99999", {}},                    // outside 16 bits
        {u":410 600", {"oyunyonetimi(600,1)"}}, // not a registry index here
        // Registry indexes are checked: 0..500.
        {u":790 501", {}},
        {u":790 -1", {}},
        {u":790 500", {"titresimislem(500,1)"}},
        {u":431 501", {}},
        {u":791 0", {"titresimDugmesiAc(0)"}},
        {u":794 501", {}},
        // ROOMCL: two steps, each failing on its own.
        {u"ROOMCL 12", {"masapenceresikapat(12)", "acikmasaguncelle(3,12)"}},
        {u"ROOMCL  12 ", {"masapenceresikapat(12)", "acikmasaguncelle(3,12)"}},
        {u"ROOMCL x", {}},
        {u"ROOMCL 12 x", {}},
        {u"ROOMCL ", {}},
        {u"ROOMCL 501", {"acikmasaguncelle(3,501)"}},
        {u"ROOMCL -1", {"acikmasaguncelle(3,-1)"}},
        {u"ROOMCL 40000", {}},
        // :108: a body that is not a number fails the first two steps only.
        {u":108 abc", {"desenDugmesi(\"Desen (0)\")", "ayaryolla()"}},
        {u":108 7x", {"desenDugmesi(\"Desen (7)\")", "ayaryolla()"}},
        {u":108 17",
         {"resimciz(1,17)", "desenDugmesi(\"Desen (17)\")", "ayaryolla()", "desenno=17"}},
        {u":108 1e999", {"ayaryolla()"}}, // no "Desen (inf)"
        {u":108 1.5",
         {"resimciz(1,2)", "desenDugmesi(\"Desen (1.5)\")", "ayaryolla()", "desenno=2"}},
        {u":790 1.5", {"titresimislem(2,1)"}},
        {u":MDGS 1e20", {}},
        // Whole readings elsewhere.
        {u":107 abc", {}},
        {u":107 16777215", {"tuslariboya(2,16777215)"}},
        {u":107 2147483648", {}},
        // Leading reading written back as text.
        {u":MDGS 1 2x", {"masaayardegisti(\"12\",1)"}},
        {u":MDGS x", {"masaayardegisti(\"0\",1)"}},
        // The prompt's 0xFF bytes become line breaks.
        {u":362 a\u00FFb\u00FFc", {"dikkatSor(\"a\r\nb\r\nc\")"}},
        // :490 hands its three numbers on as they came.
        {u":490 5 3", {"kredibilgisi(\"5 3\")"}},
        {u":364", {"programiBitir()"}},
    };
    for (const Row& row : rows) {
        // Reset for each row, so each desenno change is measured from a fresh state.
        state = ConnectionState{};
        EXPECT_EQ(run(str(row.message)), row.expected) << str(row.message).toStdString();
    }
}

TEST_F(DispatcherTest, SadminEchoOnlyWithTheFlag)
{
    // Before any :996 the flag is clear, so :990 makes no echo.
    EXPECT_EQ(run(QStringLiteral(":990")), QStringList{"yetkibelirle(5)"});
    // State is kept between these runs, so the sadminyetkisi flag set here lasts.
    run(QStringLiteral(":996"));
    EXPECT_EQ(run(QStringLiteral(":990")), (QStringList{"yetkibelirle(5)", "sadminYankisi()"}));
    // The flag stays set, so every later :990 echoes again.
    EXPECT_EQ(run(QStringLiteral(":990")), (QStringList{"yetkibelirle(5)", "sadminYankisi()"}));
}

// A failing step is abandoned and the next one runs; the next message is unaffected.
TEST_F(DispatcherTest, AFailingHandlerStopsOnlyItsStep)
{
    // Each handler named here is recorded and then made to fail; the expectations show the failed
    // call still listed and every later step of the same message run, as ROOMCL still updates the
    // open table and :108 still sets desenno=3.
    actions.failOn = {"masapenceresikapat", "ozelmesajlarikapat", "resimciz", "radyocal"};
    EXPECT_EQ(run(QStringLiteral("ROOMCL 12")),
              (QStringList{"masapenceresikapat(12)", "acikmasaguncelle(3,12)"}));
    EXPECT_EQ(run(QStringLiteral("access")), (QStringList{"ozelmesajlarikapat()", "compate(true)"}));
    EXPECT_EQ(run(QStringLiteral(":108 3")), (QStringList{"resimciz(1,3)", "desenDugmesi(\"Desen (3)\")",
                                                          "ayaryolla()", "desenno=3"}));
    // radyocal fails but aktifradyo is still set, so storing the station is a step of its own.
    EXPECT_EQ(run(QStringLiteral("RADYO r")), (QStringList{"radyocal(\"r\")", "aktifradyo=r"}));
    // The failures leave nothing behind for the next message.
    EXPECT_EQ(run(QStringLiteral("JOIN a")), QStringList{"kullanicilariekle(\"a\")"});
}

// ":367" feeds its local notice back in while the outer call is still running; the
// inner call runs on its own line and the outer one ends normally.
TEST_F(DispatcherTest, AnActionMayEnterTheDispatcherAgain)
{
    // The notice is a ZLERT line, so its body after the six characters "ZLERT " is what reaches
    // salonnotu.
    const QString notice = QStringLiteral(
        "ZLERT 99 3<strong>Sistem : 10 Saniye İçinde Salona Bağlanacaksınız, Eğer "
        "Bağlanamazsanız Programı  Kapatıp Yeniden Açın</strong>");
    // The hook runs when the named handler is called, so the inner message is handled while :367
    // is still inside the dispatcher.
    actions.onCall = [&](const QString& member) {
        if (member == QLatin1String("yenidenbaglan"))
            dispatcher.mesajisle(notice);
    };
    // Both land in the shared recording, the inner call between the outer ones, and the outer
    // message ends without losing a step.
    EXPECT_EQ(run(QStringLiteral(":367")),
              (QStringList{"yenidenbaglan()", "salonnotu(\"" + notice.mid(6) + "\")"}));

    // An inner call from a step that then fails: the outer message's later steps
    // still run.
    actions.onCall = [&](const QString& member) {
        if (member == QLatin1String("ozelmesajlarikapat"))
            dispatcher.mesajisle(QStringLiteral("ZLERT 0 1x"));
    };
    // Here the re-entering handler also fails after its inner call; the inner salonnotu is still
    // recorded, and the outer access message goes on to compate(true).
    actions.failOn = {"ozelmesajlarikapat"};
    EXPECT_EQ(run(QStringLiteral("access")),
              (QStringList{"ozelmesajlarikapat()", "salonnotu(\"0 1x\")", "compate(true)"}));
}

// ":364" and a managers' line for a window without a page end the dispatcher early;
// it keeps nothing, so the next message is handled as ever.
TEST_F(DispatcherTest, EarlyEnds)
{
    // :364 stops after programiBitir, whatever body follows it.
    EXPECT_EQ(run(QStringLiteral(":364 bye")), QStringList{"programiBitir()"});
    // The recorder now ends the dispatcher after a managers' line, as for a window without a page.
    actions.endManagersLine = true;
    EXPECT_EQ(run(QStringLiteral("ADMINMSG x")), QStringList{"yonetimMesaji(1,\"x\")"});
    // Bare UDMINMSG ends the same way, its body recorded as none.
    EXPECT_EQ(run(QStringLiteral("UDMINMSG")), QStringList{"yonetimMesaji(2,none)"});
    // Nothing is kept from an early end, so the next message runs as usual.
    EXPECT_EQ(run(QStringLiteral("JOIN a")), QStringList{"kullanicilariekle(\"a\")"});
}

// The free mesajisle hands a line to whichever dispatcher is installed, and drops it when none is.
TEST(DispatcherInstalled, LocalLinesReachTheInstalledDispatcher)
{
    RecordingActions actions;
    ConnectionState state;
    Dispatcher dispatcher(actions, state);
    Module1::mesajisle(QStringLiteral("JOIN a")); // nothing installed: dropped
    Module1::installDispatcher(&dispatcher);
    Module1::mesajisle(QStringLiteral("ZLERT 0 1a"));
    // Uninstalled before the local dispatcher goes out of scope, so no later line can reach it.
    Module1::installDispatcher(nullptr);
    // Only the line sent while the dispatcher was installed appears in the recording.
    EXPECT_EQ(actions.calls, QStringList{"salonnotu(\"0 1a\")"});
}

} // namespace
