// The hall list: one hall line, the two text forms, the rebuild, the first free hall,
// the source addresses and the handling of an arrived page.
#include "core/hall_list.h"

#include <gtest/gtest.h>

using namespace halllist;

namespace {

struct Entry {
    int n;
    QString name, users;
    int32_t port;
    QString host;
};

void expectEntry(const HallTable& t, const Entry& e)
{
    const auto n = size_t(e.n);
    EXPECT_EQ(t.salonadlari[n], e.name) << e.n;
    EXPECT_EQ(t.salondoluluk[n], e.users) << e.n;
    EXPECT_EQ(t.salonportlari[n], e.port) << e.n;
    EXPECT_EQ(t.salonsunuculari[n], e.host) << e.n;
}

bool empty(const HallTable& t)
{
    for (int i = 0; i <= enBuyukSalon; ++i)
        if (!t.salonadlari[size_t(i)].isEmpty() || !t.salonsunuculari[size_t(i)].isEmpty() ||
            t.salonportlari[size_t(i)] != 0 || !t.salondoluluk[size_t(i)].isEmpty())
            return false;
    return true;
}

} // namespace

TEST(HallListLine, FieldsAreCutAtTheFirstDashAndTheBraces)
{
    struct Case {
        QString line;
        Entry expected;
    };
    const Case cases[] = {
        {"7-Sohbet{}12/50{}7000{}oyun.example.net", {7, "Sohbet", "12/50", 7000, "oyun.example.net"}},
        // The name may hold dashes; only the first one ends the number.
        {"12-Okey - Gece{}3/40{}7001{}10.0.0.2", {12, "Okey - Gece", "3/40", 7001, "10.0.0.2"}},
        // A CR before the line's end and trailing blanks leave host and port.
        {"3-Üç{}1/9{} 7003 {}h.example \r", {3, "Üç", "1/9", 7003, "h.example"}},
        // A port that is no number leaves the port alone; the rest is stored.
        {"4-Dört{}0/9{}yedi{}h4", {4, "Dört", "0/9", 0, "h4"}},
        // No dash: hall 0, the name is all before the first braces.
        {"Bedava{}5/30{}7010{}h0", {0, "Bedava", "5/30", 7010, "h0"}},
        // Text before the dash that is no number: hall 0 as well.
        {"x-İsim{}1/2{}7011{}h", {0, "İsim", "1/2", 7011, "h"}},
        // Too few braces: only what can be cut out is stored.
        {"9-Yarım{}4/10", {9, "Yarım", "", 0, ""}},
    };
    for (const Case& c : cases) {
        HallTable t;
        liste(t, c.line);
        expectEntry(t, c.expected);
    }
}

TEST(HallListLine, LinesThatNameNoHallChangeNothing)
{
    for (const QString& line : {QStringLiteral("250-Uzak{}1/2{}7000{}h"), QStringLiteral(""),
                               QStringLiteral("5-yok")}) {
        HallTable t;
        liste(t, line);
        EXPECT_TRUE(empty(t)) << line.toStdString();
    }
}

TEST(HallListText, BothFormsSkipTheirHeader)
{
    const QChar ff(0xFF), fa(0xFA);
    // Lines: LF and the terminator both end a line; the first line is no hall.
    EXPECT_EQ(halls(QStringLiteral("slnlist\n1-A{}1/2{}3{}h") + fa + QStringLiteral("2-B{}1/2{}3{}h")),
              (QStringList{"1-A{}1/2{}3{}h", "2-B{}1/2{}3{}h"}));
    // One line: records between 0xFF separators, the tail after the last dropped.
    EXPECT_EQ(halls(QStringLiteral("slnlist") + ff + QStringLiteral("1-A{}1/2{}3{}h") + ff +
                    QStringLiteral("2-B{}1/2{}3{}h") + ff + QStringLiteral("3-C{}tail")),
              (QStringList{"1-A{}1/2{}3{}h", "2-B{}1/2{}3{}h"}));
    EXPECT_TRUE(halls(QStringLiteral("slnlist without records")).isEmpty());
    EXPECT_TRUE(halls(QString()).isEmpty());
}

TEST(HallListText, RebuildEmptiesEveryHallUpTo200)
{
    HallTable t;
    rebuild(t, QStringLiteral("slnlist\n5-Beş{}1/2{}7005{}h5\n150-Yüzelli{}1/2{}7150{}h150"));
    expectEntry(t, {150, "Yüzelli", "1/2", 7150, "h150"});
    rebuild(t, QStringLiteral("slnlist\n6-Altı{}1/2{}7006{}h6"));
    expectEntry(t, {5, "", "", 0, ""});
    expectEntry(t, {150, "", "", 0, ""});
    expectEntry(t, {6, "Altı", "1/2", 7006, "h6"});
}

TEST(HallListChoice, FirstListedHallWithFewerThan30Users)
{
    struct Case {
        QString list;
        std::optional<int> hall;
    };
    const Case cases[] = {
        {"h\n0-A{}35/50{}1{}h\n1-B{}29/50{}1{}h\n2-C{}10/50{}1{}h", 1},
        {"h\n0-A{}30/50{}1{}h\n2-C{}10/50{}1{}h", 2},
        // No hall 0: numbers without a hall are skipped.
        {"h\n3-D{}31/50{}1{}h\n4-E{}0/50{}1{}h", 4},
        // A user text without digits reads as no users.
        {"h\n5-F{}dolu{}1{}h", 5},
        {"h\n1-G{}99/99{}1{}h", std::nullopt},
        {"h\n120-H{}1/99{}1{}h", std::nullopt}, // only 0..99 count
    };
    for (const Case& c : cases) {
        HallTable t;
        rebuild(t, c.list);
        EXPECT_EQ(firstFreeHall(t), c.hall) << c.list.toStdString();
    }
    EXPECT_EQ(userCount(QStringLiteral("29/30")), 29);
    EXPECT_EQ(userCount(QStringLiteral(" 29/30")), 0);
}

TEST(HallListSource, AddressesOfTheThreeSources)
{
    const QString web = QStringLiteral("www.example.com");
    const QString islem = QStringLiteral("islem.example.com:8080/dizizozi/");
    const QString stamp = QStringLiteral("13.12.2026 18:40:00");
    EXPECT_EQ(sourceUrl(1, web, islem, stamp).toString(),
              QStringLiteral("http://www.example.com/salonlar/salonlar2.txt"));
    EXPECT_EQ(sourceUrl(2, web, islem, stamp).toString(QUrl::FullyEncoded),
              QStringLiteral("http://islem.example.com:8080/dizizozi//salonlar.txt?t=13.12.2026%2018:40:00"));
    EXPECT_EQ(sourceUrl(3, web, islem, stamp).toString(QUrl::FullyEncoded),
              QStringLiteral("http://www.example.com/salonlar.txt?t=13.12.2026%2018:40:00"));
    EXPECT_FALSE(sourceUrl(4, web, islem, stamp).isValid());
    // An outside value cannot add query items of its own.
    EXPECT_EQ(sourceUrl(3, web, islem, QStringLiteral("a&b=c#d")).query(QUrl::FullyEncoded),
              QStringLiteral("t=a%26b%3Dc%23d"));
}

TEST(HallListPage, WhatAnArrivedPageDoes)
{
    const QString one = QStringLiteral("slnlist") + QChar(0xFF) + QStringLiteral("1-A{}1/2{}3{}h") + QChar(0xFF);
    struct Case {
        const char* what;
        QString text;
        bool refreshStarted;
        bool ignored, rebuildFirst, requestNext, rebuildAfter, startRefresh;
        int sourceAfter;
    };
    const Case cases[] = {
        {"multi-line, first page", "slnlist\n1-A", false, false, true, false, false, true, 1},
        {"multi-line list, refresh running", "slnlist\n1-A", true, false, true, false, true, false, 1},
        {"multi-line without the word", "x\n1-A", true, false, true, true, true, false, 2},
        {"one-line list", one, false, false, false, false, true, false, 1},
        {"no list, first page", "Not Found", false, false, false, true, false, true, 2},
        {"no list, refresh running", "Not Found", true, false, false, true, true, false, 2},
        {"unreachable", "", true, false, false, true, false, false, 2},
    };
    for (const Case& c : cases) {
        FetchState s;
        s.listebekleniyor = true;
        s.yenilemebasladi = c.refreshStarted;
        const PageOutcome o = onPage(s, c.text);
        EXPECT_EQ(o.ignored, c.ignored) << c.what;
        EXPECT_EQ(o.rebuildFirst, c.rebuildFirst) << c.what;
        EXPECT_EQ(o.requestNext, c.requestNext) << c.what;
        EXPECT_EQ(o.rebuildAfter, c.rebuildAfter) << c.what;
        EXPECT_EQ(o.startRefresh, c.startRefresh) << c.what;
        EXPECT_EQ(s.listekaynagi, c.sourceAfter) << c.what;
        EXPECT_FALSE(s.listebekleniyor) << c.what;
        EXPECT_EQ(s.yenilemebasladi, c.refreshStarted || c.startRefresh) << c.what;
    }
    FetchState idle;
    EXPECT_TRUE(onPage(idle, QStringLiteral("slnlist\n1-A")).ignored);
}
