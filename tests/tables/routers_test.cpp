// The three table routers: every keyword's code reaches its member with its
// arguments on the window of the table named, created only when a member is called.
#include "core/step_failure.h"
#include "lobby/table_records.h"
#include "support/qt_printers.h"
#include "tables/table_routers.h"

#include <QStringList>
#include <gtest/gtest.h>
#include <map>

using namespace tables;

namespace
{

// A window that writes down every member call as "member(args)".
struct Kayit : KartMasasiHedefi, TasMasasiHedefi {
    // Bound to the fixture's log. Fixture declares log before w, so the list exists when w binds
    // to it, and every member call writes into the list the tests read.
    QStringList& log;
    explicit Kayit(QStringList& l) : log(l) {}
    void r(const QString& s) { log << s; }
    // Quotes a text argument so that an empty rest still shows as two quotes in the expected
    // lists.
    static QString q(const QString& s) { return u'"' + s + u'"'; }
    void oyunkartkontrol(const QString& m) override { r("oyunkartkontrol(" + q(m) + ")"); }
    void teklifkontrol(const QString& m) override { r("teklifkontrol(" + q(m) + ")"); }
    void oyunelkartciz(const QString& m) override { r("oyunelkartciz(" + q(m) + ")"); }
    void kozbelirle(const QString& m) override { r("kozbelirle(" + q(m) + ")"); }
    void oyuneldondu(const QString& m, int k) override
    {
        r(QStringLiteral("oyuneldondu(%1,%2)").arg(q(m)).arg(k));
    }
    void sirakontrol(const QString& m) override { r("sirakontrol(" + q(m) + ")"); }
    void cntvisiblekontrol(int p) override { r(QStringLiteral("cntvisiblekontrol(%1)").arg(p)); }
    void oyunoyunabasla() override { r("oyunoyunabasla()"); }
    void oyunherkesineli(const QString& m) override { r("oyunherkesineli(" + q(m) + ")"); }
    void gomukartlarial(const QString& m) override { r("gomukartlarial(" + q(m) + ")"); }
    void oyunelpuanhesap() override { r("oyunelpuanhesap()"); }
    // Recorded under the names the expected lists use, Timer13 here and Label14 for potYazisi, not
    // under the member's own name.
    void timer13Baslat() override { r("Timer13()"); }
    void kingoyunturu(const QString& m) override { r("kingoyunturu(" + q(m) + ")"); }
    void kingoyunturleri(const QString& m) override { r("kingoyunturleri(" + q(m) + ")"); }
    void kartsil(int16_t s) override { r(QStringLiteral("kartsil(%1)").arg(s)); }
    void kozbilgileri(const QString& m) override { r("kozbilgileri(" + q(m) + ")"); }
    void eslikagitlari(const QString& m, int k) override
    {
        r(QStringLiteral("eslikagitlari(%1,%2)").arg(q(m)).arg(k));
    }
    void taslaridiz(const QString& m) override { r("taslaridiz(" + q(m) + ")"); }
    void zarbelirle(const QString& m) override { r("zarbelirle(" + q(m) + ")"); }
    void tavlapuan(const QString& m) override { r("tavlapuan(" + q(m) + ")"); }
    void oyuntasdiz(const QString& m) override { r("oyuntasdiz(" + q(m) + ")"); }
    void oyuntasislemleri(const QString& m, int k) override
    {
        r(QStringLiteral("oyuntasislemleri(%1,%2)").arg(q(m)).arg(k));
    }
    void kazananiskarta(const QString& m) override { r("kazananiskarta(" + q(m) + ")"); }
    void yereacilantaslar(const QString& m, int k) override
    {
        r(QStringLiteral("yereacilantaslar(%1,%2)").arg(q(m)).arg(k));
    }
    void okeyyerleri(const QString& m) override { r("okeyyerleri(" + q(m) + ")"); }
    void biteneltas(const QString& m) override { r("biteneltas(" + q(m) + ")"); }
    void iskartataslaridiz(const QString& m) override { r("iskartataslaridiz(" + q(m) + ")"); }
    void taslarigeriduzenle() override { r("taslarigeriduzenle()"); }
    void dominosirakontrol(const QString& m) override { r("dominosirakontrol(" + q(m) + ")"); }
    void dominosirakontrol2(const QString& m) override { r("dominosirakontrol2(" + q(m) + ")"); }
    void potYazisi(const QString& m) override { r("Label14(" + q(m) + ")"); }
};

// Picks whether route sends the body to kartmasamesaji, tasmasamesaji or tavlamesaji.
enum Router { Kart, Tas, Tavla };

struct Fixture : ::testing::Test {
    QStringList log;
    Kayit w{log};
    // Filled by the getter each time a router asks for a table's window; an empty list shows that
    // no window was asked for.
    QStringList created; // tables whose window was asked for

    void route(Router r, const QString& body, int code)
    {
        // Checks the range before recording, so a table outside 0 to 500 throws StepFailure and
        // leaves created empty. Every table in range gets the same Kayit.
        auto get = [this](int16_t masa) -> Kayit& {
            if (masa < 0 || masa > 500) throw StepFailure("table out of range");
            created << QString::number(masa);
            return w;
        };
        try {
            // tavlamesaji takes the same getter type as kartmasamesaji, so the Tavla branch also
            // hands it a KartMasasiHedefi.
            if (r == Kart)
                kartmasamesaji(body, code, [&](int16_t m) -> KartMasasiHedefi& { return get(m); });
            else if (r == Tas)
                tasmasamesaji(body, code, [&](int16_t m) -> TasMasasiHedefi& { return get(m); });
            else
                tavlamesaji(body, code, [&](int16_t m) -> KartMasasiHedefi& { return get(m); });
        } catch (const StepFailure&) {
            // A StepFailure from the router or the getter shows up as the word failed in the log,
            // so the expected call lists can show it in order.
            log << QStringLiteral("failed");
        }
    }
};

} // namespace

TEST_F(Fixture, EveryCodeReachesItsMember)
{
    // Table 12's record carries game type 3 in its eighth field, which code 12 reads. That type
    // makes code 12 start play, as ScoringOrPlayByGameType shows.
    lobby::tableRecords().masaayar(12, QStringLiteral("A,5,1,1,0,0,1,3,0,0,0,"));
    struct Case {
        Router r;
        int code;
        QStringList calls;
    };
    const QString rest = QStringLiteral("3 4 17");
    // The body is the table number, one blank, then the rest. Every member that takes text
    // receives "3 4 17" with the table number cut off.
    const QString body = QStringLiteral("12 ") + rest;
    const Case cases[] = {
        {Kart, 1, {"oyunkartkontrol(\"3 4 17\")"}},
        {Kart, 2, {"teklifkontrol(\"3 4 17\")"}},
        {Kart, 3, {"oyunelkartciz(\"\")", "kozbelirle(\"3 4 17\")"}},
        {Kart, 4, {"oyuneldondu(\"3 4 17\",1)"}},
        {Kart, 5, {"sirakontrol(\"3 4 17\")"}},
        {Kart, 6, {"cntvisiblekontrol(4)"}},
        {Kart, 7, {"oyunoyunabasla()"}},
        {Kart, 10, {"oyunherkesineli(\"3 4 17\")"}},
        {Kart, 11, {"gomukartlarial(\"3 4 17\")"}},
        {Kart, 12, {"oyunoyunabasla()"}}, // Batak
        {Kart, 13, {"Timer13()"}},
        {Kart, 14, {"kingoyunturu(\"3 4 17\")"}},
        {Kart, 15, {"kingoyunturleri(\"3 4 17\")"}},
        {Kart, 16, {"kartsil(3417)"}}, // the leading number, blanks inside skipped
        {Kart, 17, {"kozbilgileri(\"3 4 17\")"}},
        {Kart, 18, {"eslikagitlari(\"3 4 17\",1)"}},
        {Kart, 19, {"eslikagitlari(\"3 4 17\",2)"}},
        {Tas, 1, {"oyuntasdiz(\"3 4 17\")"}},
        {Tas, 2, {"oyuntasislemleri(\"3 4 17\",1)"}},
        {Tas, 3, {"oyuntasislemleri(\"3 4 17\",2)"}},
        {Tas, 4, {"oyuntasislemleri(\"3 4 17\",3)"}},
        {Tas, 5, {"sirakontrol(\"3 4 17\")"}},
        {Tas, 6, {"kazananiskarta(\"3 4 17\")"}},
        {Tas, 7, {"yereacilantaslar(\"3 4 17\",1)"}},
        {Tas, 8, {"yereacilantaslar(\"3 4 17\",2)"}},
        {Tas, 9, {"yereacilantaslar(\"3 4 17\",3)"}},
        {Tas, 10, {"yereacilantaslar(\"3 4 17\",4)"}},
        {Tas, 12, {"okeyyerleri(\"3 4 17\")"}},
        {Tas, 13, {"biteneltas(\"3 4 17\")"}},
        {Tas, 14, {"iskartataslaridiz(\"3 4 17\")"}},
        {Tas, 15, {"taslarigeriduzenle()"}},
        {Tas, 16, {"dominosirakontrol(\"3 4 17\")"}},
        {Tas, 17, {"dominosirakontrol2(\"3 4 17\")"}},
        {Tas, 18, {"Label14(\"3 4 17\")"}},
        {Tavla, 1, {"taslaridiz(\"3 4 17\")"}},
        {Tavla, 2, {"zarbelirle(\"3 4 17\")"}},
        {Tavla, 3, {"tavlapuan(\"3 4 17\")"}},
    };
    // Both lists start empty for each case, and created must hold exactly one "12". Each code asks
    // for its table's window once, even code 3, which calls two members.
    for (const Case& c : cases) {
        log.clear();
        created.clear();
        route(c.r, body, c.code);
        EXPECT_EQ(log, c.calls) << int(c.r) << " code " << c.code;
        EXPECT_EQ(created, QStringList{"12"}) << int(c.r) << " code " << c.code;
    }
}

// Codes with no member, among them 0, 8, 9 and 20, neither call anything nor ask the getter, so no
// window comes into being.
TEST_F(Fixture, CodesWithoutActionCreateNoWindow)
{
    for (const auto& [r, code] :
         {std::pair{Kart, 8}, {Kart, 9}, {Kart, 0}, {Kart, 20}, {Tas, 11}, {Tas, 19}, {Tavla, 4}}) {
        // This body has both a table and a rest, so only the code decides that nothing happens.
        route(r, QStringLiteral("12 x"), code);
        EXPECT_TRUE(log.isEmpty()) << code;
        EXPECT_TRUE(created.isEmpty()) << code;
    }
}

// Every case uses card code 5, which hands the rest on unchanged. So the recorded text shows where
// the table number was cut off, and created shows the number that was read.
TEST_F(Fixture, BodiesAndTableNumbers)
{
    struct Case {
        const char16_t* body;
        QStringList calls;
        QStringList created;
    };
    const Case cases[] = {
        {u"12", {"failed"}, {}},                 // no blank: nothing at all
        {u"12 ", {"sirakontrol(\"\")"}, {"12"}}, // an empty rest
        {u"501 1", {"failed"}, {}},              // out of range
        {u"-1 1", {"failed"}, {}},
        {u"99999 1", {"failed"}, {}},                 // beyond 16 bits
        {u"x 1", {"sirakontrol(\"1\")"}, {"0"}},      // no number reads 0
        {u"7.5 1", {"sirakontrol(\"1\")"}, {"8"}},    // rounded, halves to even
        {u"  4 5", {"sirakontrol(\" 4 5\")"}, {"0"}}, // the first blank cuts
    };
    for (const Case& c : cases) {
        log.clear();
        created.clear();
        route(Kart, QString::fromUtf16(c.body), 5);
        EXPECT_EQ(log, c.calls) << QString::fromUtf16(c.body).toStdString();
        EXPECT_EQ(created, c.created) << QString::fromUtf16(c.body).toStdString();
    }
    // Codes that do not use the rest still need the blank.
    log.clear();
    // Codes 6 and 13 take no text from the rest, yet a body without a blank fails for them too.
    route(Kart, QStringLiteral("12"), 6);
    route(Kart, QStringLiteral("12"), 13);
    EXPECT_EQ(log, (QStringList{"failed", "failed"}));
}

// Code 12 looks up the table's game type in its record. Types 1, 2 and 4 score the hand, 3 and 5
// start play, and 6, 9 and 12 do nothing.
TEST_F(Fixture, ScoringOrPlayByGameType)
{
    const std::map<QString, QStringList> byType = {{"1", {"oyunelpuanhesap()"}},
                                                   {"2", {"oyunelpuanhesap()"}},
                                                   {"4", {"oyunelpuanhesap()"}},
                                                   {"3", {"oyunoyunabasla()"}},
                                                   {"5", {"oyunoyunabasla()"}},
                                                   {"6", {}},
                                                   {"12", {}},
                                                   {"9", {}}};
    for (const auto& [type, calls] : byType) {
        // Rewrites table 40's record each round with only the type field changed, so one table
        // serves every type.
        lobby::tableRecords().masaayar(40, QStringLiteral("A,5,1,1,0,0,1,%1,0,0,0,").arg(type));
        log.clear();
        created.clear();
        // Code 12 passes no text on, so the rest "-" is only there to supply the blank.
        route(Kart, QStringLiteral("40 -"), 12);
        EXPECT_EQ(log, calls) << type.toStdString();
        EXPECT_EQ(created, QStringList{"40"}); // the window object exists all the same
    }
    // Passing an empty record clears what the rounds above left on table 40.
    lobby::tableRecords().masaayar(40, QString());
    log.clear();
    route(Kart, QStringLiteral("40 -"), 12);
    EXPECT_TRUE(log.isEmpty()); // no record: type "0"
}
