// The settings records, the table messages' parsing and the table list's rules.
#include "lobby/table_list_rules.h"
#include "lobby/table_records.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace lobby;

// Numbers 0 to 5000 are accepted. masaayar returns false outside that range and stores nothing,
// and masaayaral then reads empty. An in-range number never written, such as 17, reads empty too.
TEST(TableRecords, StoresWholeRangeAndRefusesOutside)
{
    TableRecords store;
    EXPECT_TRUE(store.masaayar(0, QStringLiteral("a,")));
    EXPECT_TRUE(store.masaayar(5000, QStringLiteral("b,")));
    EXPECT_EQ(store.masaayaral(5000), QStringLiteral("b,"));
    EXPECT_FALSE(store.masaayar(5001, QStringLiteral("c,")));
    EXPECT_FALSE(store.masaayar(-1, QStringLiteral("c,")));
    EXPECT_EQ(store.masaayaral(5001), QString());
    EXPECT_EQ(store.masaayaral(-1), QString());
    EXPECT_EQ(store.masaayaral(17), QString());
}

// masaayaralani(table, k) returns the k-th comma field counted from 1. Field 1 is the name and
// field 11 the last; 0 and 12 read empty, despite the trailing comma.
TEST(TableRecords, FieldsReadThroughMasaayaralani)
{
    tableRecords().masaayar(7, QStringLiteral("Masa 1,5,1,1,0,0,1,3,0,0,0,"));
    const QStringList expected = {"Masa 1", "5", "1", "1", "0", "0", "1", "3", "0", "0", "0"};
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(Module4::masaayaralani(7, n), expected[n - 1]) << n;
    EXPECT_EQ(Module4::masaayaralani(7, 12), QString());
    EXPECT_EQ(Module4::masaayaralani(7, 0), QString());

    // A table that never got a record reads "0" everywhere: its game type sends its
    // messages to the card-table window.
    for (int n = 1; n <= 11; ++n)
        EXPECT_EQ(Module4::masaayaralani(4999, n), QStringLiteral("0"));
    // Field 8 is the game type. A table never written reads "0" in every field, and type 0 is not
    // a tile game, unlike a number outside the range, which reads empty.
    EXPECT_FALSE(isTileGame(fieldNumber(Module4::masaayaralani(4999, 8))));
    // A number that no table can have reads empty.
    EXPECT_EQ(Module4::masaayaralani(5001, 1), QString());
}

// Of the types checked, 8, 9, 10, 11 and 13 are tile games. davetOyunAdi names types 1 to 12 and
// returns empty for 0 and 13.
TEST(TableRecords, GameTypesAndInvitationNames)
{
    for (int t : {8, 9, 10, 11, 13})
        EXPECT_TRUE(isTileGame(t)) << t;
    for (int t : {0, 1, 7, 12, 14})
        EXPECT_FALSE(isTileGame(t)) << t;
    EXPECT_EQ(davetOyunAdi(1), QStringLiteral("Pelvat"));
    EXPECT_EQ(davetOyunAdi(7), QStringLiteral("King(Kanlı)"));
    EXPECT_EQ(davetOyunAdi(11), QStringLiteral("Banko (KDVli)"));
    EXPECT_EQ(davetOyunAdi(12), QStringLiteral("Tavla"));
    EXPECT_EQ(davetOyunAdi(13), QString());
    EXPECT_EQ(davetOyunAdi(0), QString());
}

// Traced summaries: type 6 with field 5 set gives "7 EL,Eşli". Type 8 with fields 5 and 9 set
// gives ",Cezalı,5 EL,,Eşli". Types 10 and 11 give ",Cezasız" even with field 9 at 2. Type 9 gives
// just the hand count. A name-only record gives " EL".
TEST(TableListRules, SettingsSummary)
{
    struct Case {
        const char* record;
        const char* summary;
    } cases[] = {
        {"K,7,1,1,1,0,1,6,0,0,0", "7 EL,Eşli"},
        {"A,5,1,1,1,0,1,8,1,0,0", ",Cezalı,5 EL,,Eşli"},
        {"A,9,1,1,0,0,1,10,0,0,0", ",Cezasız,9 EL,"},
        {"A,11,1,1,0,0,1,11,2,0,0", ",Cezasız,11 EL,"},
        {"O,20,1,1,0,0,1,9,1,0,0", "20 EL"},
        {"T,3,1,1,0,0,1,12,0,0,0", "3 EL"},
        {"x,5,1,1,abc,0,1,3,0,0,0", "5 EL"},
        {"y", " EL"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ayarOzeti(QString::fromUtf8(c.record)), QString::fromUtf8(c.summary)) << c.record;
}

// Icons 1, 9 and 55 map to 33; 2 and 56 to 34; 11 and 13 to 35; 12 and 14 to 36; 0 to 13. Other
// icons such as 15 and 60 pass through. "(Gömü)" gives 17 and "(Tavla)" gives 16 in any letter
// case and with any user icon.
TEST(TableListRules, SeatAndRowIcons)
{
    struct Case {
        const char* nick;
        int userIcon;
        int icon;
    } cases[] = {
        {"a", 1, 33},  {"a", 9, 33},  {"a", 55, 33},     {"a", 2, 34},      {"a", 56, 34},
        {"a", 11, 35}, {"a", 13, 35}, {"a", 12, 36},     {"a", 14, 36},     {"a", 0, 13},
        {"a", 15, 15}, {"a", 60, 60}, {"(Gömü)", 0, 17}, {"(gömü)", 5, 17}, {"(TAVLA)", 0, 16},
    };
    for (const Case& c : cases)
        EXPECT_EQ(koltukIkonu(QString::fromUtf8(c.nick), c.userIcon), c.icon)
            << c.nick << c.userIcon;

    // Types 1 to 13 index these two tables, one for plain rows and one for gold. Types 0 and 14
    // give 0.
    const int plain[] = {21, 22, 23, 24, 25, 26, 27, 28, 29, 30, 37, 38, 57};
    const int gold[] = {43, 44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54, 58};
    for (int t = 1; t <= 13; ++t) {
        EXPECT_EQ(satirIkonu(t, false), plain[t - 1]);
        EXPECT_EQ(satirIkonu(t, true), gold[t - 1]);
    }
    EXPECT_EQ(satirIkonu(0, false), 0);
    EXPECT_EQ(satirIkonu(14, true), 0);
}

// The record keeps the blank inside "Akşam Masası", and the seat part starts with the repeated
// number. A bare number yields no result.
TEST(TableListRules, MessageBodies)
{
    auto open = masaAcCoz(u"12 Akşam Masası,5,1,1,0,0,1,3,0,0,0 12 @ali - veli -");
    ASSERT_TRUE(open);
    EXPECT_EQ(open->masaNo, QStringLiteral("12"));
    EXPECT_EQ(open->kayit, QStringLiteral("Akşam Masası,5,1,1,0,0,1,3,0,0,0"));
    EXPECT_EQ(open->koltuklar, QStringLiteral("12 @ali - veli -"));
    EXPECT_FALSE(masaAcCoz(u"12"));

    // The fourth seat takes everything after the fourth blank. jetonlar holds optionals: in "12
    // @ali -" the second is present and the third is not, so tam() is false.
    const KoltukBildirimi seats = koltukCoz(u"12 @ali - veli a b");
    EXPECT_EQ(seats.masaNo, QStringLiteral("12"));
    EXPECT_TRUE(seats.tam());
    EXPECT_EQ(*seats.jetonlar[3], QStringLiteral("a b")); // everything after the fourth blank
    EXPECT_EQ(seats.koltukdizisi(), QStringLiteral("@ali - veli a b"));
    const KoltukBildirimi shortBody = koltukCoz(u"12 @ali -");
    EXPECT_FALSE(shortBody.tam());
    EXPECT_TRUE(shortBody.jetonlar[1]);
    EXPECT_FALSE(shortBody.jetonlar[2]);

    // The nick is split off, and the rest stays a seat report. A body with no report after the
    // nick yields nothing.
    auto left = ayrilmaCoz(u"12 veli 12 @ali - - -");
    ASSERT_TRUE(left);
    EXPECT_EQ(left->nick, QStringLiteral("veli"));
    EXPECT_EQ(left->kalan, QStringLiteral("12 @ali - - -"));
    EXPECT_FALSE(ayrilmaCoz(u"12 veli"));

    // Only the empty text and the exact placeholders count as free. "davetli" in lower case and
    // "-" do not.
    for (const char* free : {"", "Davet", "Davetli", "(Gömü)", "(Tavla)"})
        EXPECT_TRUE(bosKoltuk(QString::fromUtf8(free))) << free;
    for (const char* taken : {"ali", "davetli", "-"})
        EXPECT_FALSE(bosKoltuk(QString::fromUtf8(taken))) << taken;
}
