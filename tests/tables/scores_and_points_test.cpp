// Score rows, totals and their labels; points updates, credits, the fixer and icons.
#include "core/step_failure.h"
#include "support/qt_printers.h"
#include "tables/points_update.h"
#include "tables/scoreboard.h"

#include <gtest/gtest.h>

using namespace tables;

// A score row reads as a table number, a label and four cell slots. The row here has eight fields
// after the number and is accepted, taking only the first four cells. The double space yields the
// empty third cell.
TEST(Scoreboard, RowsAndFields)
{
    PuanSatiri s = puanSatiri(u"12 1.El 10 -5  x 7 8 9");
    EXPECT_EQ(s.masa, 12);
    EXPECT_EQ(s.etiket, QStringLiteral("1.El"));
    EXPECT_EQ(s.hucreler, (std::array<QString, 4>{"10", "-5", "", "x"}));
    // A row with only a label leaves all four cells empty.
    s = puanSatiri(u"0 Sonuclar");
    EXPECT_EQ(s.hucreler, (std::array<QString, 4>{}));
    // Each of these rows must throw StepFailure: a bare number, table 501, a table that does not
    // read, and one with nine fields after the number. The streamed text names the row that
    // failed.
    for (const char16_t* bad : {u"12", u"501 1.El", u"x 1.El", u"12 a b c d e f g h i"})
        EXPECT_THROW(puanSatiri(QStringView(bad)), StepFailure)
            << QString::fromUtf16(bad).toStdString();

    // Sonuclar is never a hand row, and Ceza is not one even with the flag set. Gosterge counts
    // only when the flag is false. Names match with letter case, so the lowercase form is taken as
    // a hand row.
    EXPECT_FALSE(elSatiri(u"Sonuclar", false));
    EXPECT_FALSE(elSatiri(u"Ceza", true));
    EXPECT_TRUE(elSatiri(u"Gosterge", false));
    EXPECT_FALSE(elSatiri(u"Gosterge", true));
    EXPECT_TRUE(elSatiri(u"sonuclar", false)); // letter case counts
}

TEST(Scoreboard, HandLabelMovesOnUntilTheLastHand)
{
    // Each hand label "n.El" from 1 to 10 gives "n+1. El", with a space before El. The last hand
    // is read from "11 El".
    for (int n = 1; n <= 10; ++n)
        EXPECT_EQ(sonrakiEl(QString::number(n) + QStringLiteral(".El"), u"11 El"),
                  QString::number(n + 1) + QStringLiteral(". El"));
    EXPECT_EQ(sonrakiEl(u"11.El", u"11 El"), std::nullopt);
    // A limit text without "El" still reads as 11, and a label that already has the space is read
    // too.
    EXPECT_EQ(sonrakiEl(u"4. El", u"11"), QStringLiteral("5. El"));
    EXPECT_THROW(sonrakiEl(u"Gosterge", u"11 El"), StepFailure);
}

TEST(Scoreboard, TotalsAndTheirLabels)
{
    // Text that does not read, such as "x" or an empty cell, counts as zero. The halves land on 30
    // and 42 rather than 31 and 42, so 0.5 and 1.5 do not both round up.
    const std::vector<std::array<QString, 4>> rows = {
        {"4", "5", "10", "20"}, {"6", "15", "20", "20"}, {"x", "", "0.5", "1.5"}};
    const auto t = toplamlar(rows);
    EXPECT_EQ(t, (std::array<int32_t, 4>{10, 20, 30, 42}));
    // Sums clamp to the int32 range. 2147483647 + 5 stays at the maximum, -2147483648 - 5 stays at
    // the minimum, and 9e99 saturates to the maximum.
    EXPECT_EQ(toplamlar({{"2147483647", "-2147483648", "9e99", "0"}, {"5", "-5", "1", "0"}}),
              (std::array<int32_t, 4>{2147483647, -2147483648, 2147483647, 0}));

    const std::array<int32_t, 4> t4{10, 20, 30, 40};
    const auto esli = puanYazilari(u"Eşli", t4);
    ASSERT_TRUE(esli);
    // In the pairs game each total shows the seat's own points, a backslash, then its team's sum.
    // Seats 0 and 2 give 10 + 30 = 40, and seats 1 and 3 give 20 + 40 = 60.
    EXPECT_EQ(esli->toplam, (std::array<QString, 4>{"10\\40", "20\\60", "30\\40", "40\\60"}));
    // The seat texts at indices 0 and 3 break the line after "Puan:", while index 2 keeps it on
    // one line.
    EXPECT_EQ(esli->koltuk[0], QStringLiteral("Puan:\n10\\40"));
    EXPECT_EQ(esli->koltuk[2], QStringLiteral("Puan:30\\40"));
    const auto tek = puanYazilari(u"Herkes Kendine", t4);
    EXPECT_EQ(tek->toplam, (std::array<QString, 4>{"10", "20", "30", "40"}));
    EXPECT_EQ(tek->koltuk[3], QStringLiteral("Puan:\n40"));
    EXPECT_EQ(tek->koltuk[2], QStringLiteral("Puan:30"));
    // A label that names neither game gives no texts.
    EXPECT_FALSE(puanYazilari(u"1. El", t4));

    // Leading zeros are dropped, and points that do not read become "0".
    EXPECT_EQ(uyePuani(u"01500"), QStringLiteral("1500"));
    EXPECT_EQ(uyePuani(u"abc"), QStringLiteral("0"));
}

TEST(PointsUpdate, BodyCreditFixerAndIcon)
{
    auto p = puanBildirimi(u"7 Ali 1620");
    ASSERT_TRUE(p);
    EXPECT_EQ(p->masa, 7);
    EXPECT_EQ(p->nick, QStringLiteral("Ali"));
    EXPECT_EQ(p->puan, QStringLiteral("1620"));
    // When the table does not read it becomes 0, and everything after the nick is kept whole as
    // the points.
    EXPECT_EQ(puanBildirimi(u"x Ali 1 2")->masa, 0); // a table that does not read is 0
    EXPECT_EQ(puanBildirimi(u"x Ali 1 2")->puan, QStringLiteral("1 2"));
    EXPECT_FALSE(puanBildirimi(u"7 Ali"));

    // A credit is given only for a rise that fits in int16, here 1620 - 1500 = 120. A fall, no
    // change, unreadable points or a rise of 40000 give nothing.
    EXPECT_EQ(krediArtisi(u"1500", u"1620"), int16_t(120));
    EXPECT_EQ(krediArtisi(u"1620", u"1580"), std::nullopt);
    EXPECT_EQ(krediArtisi(u"1500", u"1500"), std::nullopt);
    EXPECT_EQ(krediArtisi(u"x", u"1620"), std::nullopt);
    EXPECT_EQ(krediArtisi(u"0", u"40000"), std::nullopt); // the rise is beyond 16 bits

    // A reset is needed only below 1500 points with a nonzero id. Points that do not read never
    // trigger it.
    EXPECT_TRUE(sifirlamaGerekir(u"1499", 88));
    EXPECT_FALSE(sifirlamaGerekir(u"1500", 88));
    EXPECT_FALSE(sifirlamaGerekir(u"14x", 88));
    EXPECT_FALSE(sifirlamaGerekir(u"100", 0)); // not online: no reset for id 0

    struct Case {
        int ikon;
        const char16_t* puan;
        int icon;
    };
    // Each case pairs the current icon and the points with the expected icon. For example, icon 20
    // at 100 points keeps 20, and icon 0 at 5000 points gets 4.
    for (const Case& c : {Case{3, u"4500", 5},
                          {40, u"3001", 4},
                          {56, u"2999", 2},
                          {1, u"6000", 7},
                          {1, u"3000", 1},
                          {2, u"4499", 4},
                          {0, u"5000", 4},
                          {20, u"100", 20}})
        EXPECT_EQ(puanIkonu(c.ikon, QStringView(c.puan)), c.icon) << c.ikon << " " << c.icon;
}
