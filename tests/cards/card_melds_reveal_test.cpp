// The Pelvat meld score and the hand-end reveal.
#include "card_fixture.h"
#include "cards/hand_reveal.h"
#include "cards/pelvat_melds.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace cards;
using namespace cardtest;

namespace
{

// Seats a hand of type oyunturu with trump koz, scores its melds, and returns the first message
// sent; value(0) yields an empty QString when nothing went out.
QString puanla(std::initializer_list<int> el, int koz, int oyunturu = 1)
{
    Masa t(oyunturu);
    t.el(el);
    t.m.koz = int16_t(koz);
    oyunelpuanhesap(t.m, t.b, t.o);
    return t.gonderilen().value(0);
}

// Scores are sent as ":433 <points> " followed by each meld group closed by "{}".
TEST(PelvatMelds, WorkedExampleAndEdgeCases)
{
    // Maça trump: one bezik, the single Maça sequence with its marriage, a Kupa
    // marriage and four aces.
    EXPECT_EQ(puanla({1, 1, 6, 7, 8, 9, 10, 12, 13, 5, 15, 20}, 2),
              QStringLiteral(":433 310 1 7{}6 7 8 9 10{}12 13{}7 8{}5 10 15 20{}"));

    struct Durum {
        const char* ad;
        std::vector<int> el;
        int koz, oyunturu;
        const char* mesaj;
    };
    // The "nothing" case still sends ":433 0 ", while Batak (type 3), unknown codes and fewer than
    // four aces score 0.
    const Durum durumlar[] = {
        {"nothing", {4, 9, 14}, 1, 1, ":433 0 "},
        {"threeBeziks", {7, 7, 7, 1, 1, 1}, 3, 1, ":433 340 1 7{}1 7{}1 7{}"},
        {"twoOfFour", {7, 7, 1, 1, 1, 1}, 3, 1, ":433 300 1 7{}1 7{}"},
        {"fourBeziks", {7, 7, 7, 7, 1, 1, 1, 1}, 3, 2, ":433 3500 1 7{}1 7{}1 7{}1 7{}"},
        {"doubleSequence",
         {1, 1, 2, 2, 3, 3, 4, 4, 5, 5},
         1,
         1,
         ":433 1500 1 2 3 4 5{}1 2 3 4 5{}2 3{} 2 3{}"},
        {"doubleSequenceKitty",
         {1, 1, 2, 2, 3, 3, 4, 4, 5, 5},
         1,
         4,
         ":433 300 1 2 3 4 5{}1 2 3 4 5{}2 3{} 2 3{}"},
        {"doubleSequenceThirdMarriage",
         {1, 1, 2, 2, 2, 3, 3, 3, 4, 4, 5, 5},
         1,
         2,
         ":433 1540 1 2 3 4 5{}1 2 3 4 5{}2 3{} 2 3{} 2 3{}"},
        {"singleSequenceTwoMarriages",
         {1, 2, 2, 3, 3, 4, 5},
         1,
         1,
         ":433 190 1 2 3 4 5{}2 3{} 2 3{}"},
        {"trumpMarriagesOnly", {2, 3, 2, 3}, 1, 1, ":433 80 2 3{} 2 3{}"},
        {"twoKupaMarriages", {12, 13, 12, 13}, 2, 1, ":433 40 12 13{} 12 13{}"},
        {"eightAces", {5, 10, 15, 20, 5, 10, 15, 20}, 0, 1, ":433 1000 5 10 15 20{}5 10 15 20{}"},
        {"threeAces", {5, 10, 15}, 0, 1, ":433 0 "},
        {"fourKingsQueensJacks",
         {3, 8, 13, 18, 2, 7, 12, 17, 1, 6, 11, 16},
         0,
         1,
         // Bezik 40, four plain marriages 80, four kings 80, queens 60, jacks 40.
         ":433 300 1 7{}2 3{} 7 8{} 12 13{} 17 18{}3 8 13 18{}2 7 12 17{}1 6 11 16{}"},
        {"noTrumpNoSequence", {1, 2, 3, 4, 5}, 0, 1, ":433 20 2 3{}"},
        {"trumpOffRange", {1, 2, 3, 4, 5}, 9, 1, ":433 20 2 3{}"},
        {"fifthCopyIgnored", {5, 5, 5, 5, 5, 10, 15, 20}, 0, 1, ":433 100 5 10 15 20{}"},
        {"codesOffThePack", {21, 0, -3, 40}, 1, 1, ":433 0 "},
        {"batakScoresNothing", {7, 1}, 1, 3, ":433 0 "},
    };
    // Each case gets a fresh table and a zeroed hand, so no copies or cards carry over from the
    // case before.
    for (const Durum& d : durumlar) {
        Masa t(d.oyunturu);
        t.m.elkartlari.fill(0);
        for (size_t i = 0; i < d.el.size(); ++i)
            t.m.elkartlari[i + 1] = int16_t(d.el[i]);
        t.m.koz = int16_t(d.koz);
        oyunelpuanhesap(t.m, t.b, t.o);
        // The case name is streamed, so a failure names the row.
        EXPECT_EQ(t.gonderilen(), QStringList{QString::fromUtf8(d.mesaj)}) << d.ad;
    }
}

// Unlike the "nothing" case, which sends a zero score, a watcher produces no event at all.
TEST(PelvatMelds, WatchersNeverScore)
{
    Masa t(1);
    t.m.seyirci = true;
    t.el({7, 1});
    oyunelpuanhesap(t.m, t.b, t.o);
    EXPECT_TRUE(t.o.empty());
}

// The call rebuilds pelvatkopyalari from the current hand: with two copies of code 5, entry
// [1][5][2] is set and [1][5][3] is not.
TEST(PelvatMelds, CopiesOfTheHandAreRecounted)
{
    Masa t(1);
    t.el({5, 5, 12});
    t.m.pelvatkopyalari[4][4][4] = true; // left from an earlier hand
    oyunelpuanhesap(t.m, t.b, t.o);
    EXPECT_TRUE(t.m.pelvatkopyalari[1][5][2]);
    EXPECT_FALSE(t.m.pelvatkopyalari[1][5][3]);
    EXPECT_FALSE(t.m.pelvatkopyalari[4][4][4]);
}

TEST(Reveal, RecordsGroupsAndPoints)
{
    // 0xFF ends a seat's record; in seat 1's record the 0xFE after "4 5" closes that group.
    const QString ff(QChar(0xFF)), fe(QChar(0xFE));
    // Seat 1: two rows; seat 2: a lone number; seat 3: its last group unended; seat 4:
    // points that are no whole number; then text after the last record.
    const QString govde = QStringLiteral(" 120 1 2 3{}4 5") + fe + ff + QStringLiteral("35") + ff +
                          QStringLiteral("-40 6 7{}8 9") + ff +
                          QStringLiteral("x1 10 11 12 13 14 15 16 17 18 19 20 21 22 23 24{}") + ff +
                          QStringLiteral("99 1{}");
    // Only the four 0xFF-terminated records count; the trailing "99 1{}" has no 0xFF after it and
    // is dropped.
    const std::vector<AcilisKaydi> k = acilisKayitlari(govde);
    ASSERT_EQ(k.size(), 4u);
    EXPECT_EQ(k[0].puan, 120);
    ASSERT_EQ(k[0].gruplar.size(), 2u);
    EXPECT_EQ(k[0].gruplar[0][2], 3);
    // Group arrays are zero past their last code.
    EXPECT_EQ(k[0].gruplar[0][3], 0);
    EXPECT_EQ(k[0].gruplar[1][1], 5);
    // Seat 2's lone "35" reads as 0 points and no groups.
    EXPECT_EQ(k[1].puan, 0);
    EXPECT_TRUE(k[1].gruplar.empty());
    EXPECT_EQ(k[2].puan, -40);
    // Seat 3's "8 9" has no "{}" or 0xFE after it, so only "6 7" is kept.
    EXPECT_EQ(k[2].gruplar.size(), 1u);
    EXPECT_EQ(k[3].puan, 0);
    ASSERT_EQ(k[3].gruplar.size(), 1u);
    // Seat 4 lists codes 10 through 24; the group keeps the first thirteen, so index 12 holds 22.
    EXPECT_EQ(k[3].gruplar[0][12], 22); // thirteen codes at most

    // Text with no 0xFF-terminated record yields no records.
    for (QStringView kotu : {u"", u"no end", u"{}{}{}"})
        EXPECT_TRUE(acilisKayitlari(kotu).empty());
}

TEST(Reveal, BlocksNamesPointsAndTheOwnersGoOn)
{
    const QString ff(QChar(0xFF));
    QString govde;
    // Seat s gets 10*s points, a group of s+1 and s+2, and a second group holding s+20.
    for (int s = 0; s < 4; ++s)
        govde +=
            QStringLiteral("%1 %2 %3{}%4{}").arg(10 * s).arg(s + 1).arg(s + 2).arg(s + 20) + ff;
    Masa t(3);
    // benimnick "ali" matches the row's "@ALI" without regard to letter case, which makes this
    // window start the go-on timer.
    t.b.benimnick = QStringLiteral("ali");
    t.m.asama = Oyun;
    const QList<std::array<QString, 4>> satirlar{{QStringLiteral("veli"), QStringLiteral("@ALI"),
                                                  QStringLiteral("can"), QStringLiteral("-")}};
    oyunherkesineli(t.m, t.b, govde, satirlar, t.o);

    // The table is cleared before anything is drawn, and the stage moves to Puanlar.
    EXPECT_EQ(t.o.front().tur, Olay::Tur::MasaTemizle);
    EXPECT_EQ(t.m.asama, Puanlar);
    const auto izgara = t.olaylar(Olay::Tur::IzgaraCiz);
    // Each seat draws two grid rows: the first with kart 0 and deger 11*k, the second with kart 1
    // and that seat's s+20 code first.
    ASSERT_EQ(izgara.size(), 8u);
    for (int k = 0; k < 4; ++k) {
        EXPECT_EQ(izgara[size_t(2 * k)].deger, 11 * k);
        EXPECT_EQ(izgara[size_t(2 * k)].kart, 0);
        EXPECT_EQ(izgara[size_t(2 * k + 1)].kart, 1);
        EXPECT_EQ(izgara[size_t(2 * k + 1)].kartlar[0], k + 20);
    }
    // The '@' is dropped from the name shown in Label8.
    EXPECT_EQ(t.yazi(Kontrol::Label8, 1), QStringLiteral("ALI"));
    EXPECT_EQ(t.yazi(Kontrol::Label2, 3), QStringLiteral("Puan : 30"));
    EXPECT_EQ(t.yazi(Kontrol::Label9, 2), QStringLiteral("10 Aldı"));
    EXPECT_TRUE(t.m.saatler.Timer5);

    t.o.clear();
    Timer5_Timer(t.m, t.b, t.o);
    // One tick of Timer5 sends the go-on message once and stops the timer.
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":436 7 -")});
    EXPECT_FALSE(t.m.saatler.Timer5);

    // A player who does not own the table, or no row for it: no go-on signal; seats
    // without a record read 0.
    Masa u(3);
    // With benimnick unset and only one record (a lone number), no timer starts, and every seat
    // reads 0 points.
    oyunherkesineli(u.m, u.b, QStringLiteral("5") + ff,
                    {{QStringLiteral("ali"), QStringLiteral("@veli"), QString(), QString()}}, u.o);
    EXPECT_FALSE(u.m.saatler.Timer5);
    EXPECT_EQ(u.yazi(Kontrol::Label2, 0), QStringLiteral("Puan : 0"));
    EXPECT_EQ(u.yazi(Kontrol::Label2, 3), QStringLiteral("Puan : 0"));
    Masa v(3);
    v.b.benimnick = QStringLiteral("veli");
    // With no rows at all, the owner cannot be found, so neither the timer nor any Yaz event
    // appears.
    oyunherkesineli(v.m, v.b, govde, {}, v.o);
    EXPECT_FALSE(v.m.saatler.Timer5);
    EXPECT_TRUE(v.olaylar(Olay::Tur::Yaz).empty());
}

TEST(PartnersHand, TheOwnHandAsText)
{
    // elimdekikagitlar joins the nonzero hand slots in slot order with single spaces; an empty
    // hand gives an empty string.
    KartMasasi m;
    m.elkartlari[1] = 12;
    m.elkartlari[5] = 40;
    m.elkartlari[30] = 3;
    EXPECT_EQ(QStringLiteral(":793 ") + m.elimdekikagitlar(), QStringLiteral(":793 12 40 3"));
    EXPECT_EQ(QStringLiteral(":793 ") + KartMasasi().elimdekikagitlar(), QStringLiteral(":793 "));
}

} // namespace
