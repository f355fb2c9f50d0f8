// Whole hands through the card rules as the table router calls them: every message the
// client sends, byte for byte.
#include "card_fixture.h"
#include "cards/bidding.h"
#include "cards/kitty.h"
#include "cards/pelvat_melds.h"
#include "cards/table_snapshot.h"
#include "cards/trick_play.h"
#include "cards/turn_clock.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace cards;
using namespace cardtest;

namespace
{

QString stones(const std::vector<int>& el, int teklif, int sira, int koz, int asama,
               const QString& ihaleci, std::array<int, 4> masa = {-1, -1, -1, -1}, int acilan = -1)
{
    QStringList f;
    for (size_t i = 0; i < 25; ++i)
        f << QString::number(i < el.size() ? el[i] : 0);
    f << QString::number(teklif) << QStringLiteral("0 0 0 0");
    for (int k : masa)
        f << QString::number(k);
    f << QString::number(sira) << QString::number(koz) << QString::number(asama) << ihaleci
      << QString::number(acilan);
    return f.join(u' ');
}

TEST(WholeHand, PelvatWithKittyFromTheDealToTheFirstTrick)
{
    Masa t(4);
    t.m.oyundevam = false;
    t.m.sirabende = false;
    t.m.asama = 0;
    const std::vector<int> el{11, 12, 13, 14, 15, 12, 13, 7,  1,  5,  10, 20, 2,
                              3,  4,  6,  8,  9,  16, 17, 18, 19, 16, 17, 4};
    // The deal.
    oyunkartkontrol(t.m, t.b, stones(el, 0, 3, 0, 1, QStringLiteral("-")), t.o);
    EXPECT_TRUE(t.m.oyundevam);
    EXPECT_EQ(t.m.asama, Teklif);

    // The user bids 400 when asked; the others pass.
    teklifkontrol(t.m, t.b, u"3 -1 1 350", t.o);
    EXPECT_EQ(t.gorunur(Kontrol::Frame1, 0), true);
    EXPECT_EQ(Command4_Click(t.m, t.b, 0, t.o, u"400"), TeklifSonucu::Gonderildi);
    teklifkontrol(t.m, t.b, u"1 400 2 350", t.o);
    teklifkontrol(t.m, t.b, u"2 0 3 350", t.o);
    teklifkontrol(t.m, t.b, u"3 0 0 350", t.o);
    EXPECT_FALSE(t.m.saatler.Timer12);

    // The kitty, the trump panel, Kupa confirmed.
    gomukartlarial(t.m, t.b, u"19 18 9 6 4", t.o);
    EXPECT_EQ(t.m.elimdekikagitlar().split(u' ').size(), 30);
    cntvisiblekontrol(t.m, t.b, 2, t.o);
    Option1_Click(t.m, 2, t.o);
    Command4_Click(t.m, t.b, 3, t.o);
    EXPECT_EQ(t.m.asama, Gomme);

    // The result of the auction, then the bury of the three 4s and two 6s.
    oyunelkartciz(t.m, t.b, {}, t.o);
    kozbelirle(t.m, t.b, u"3 ali 400 1 3", t.o);
    EXPECT_EQ(t.m.koz, 3);
    for (int slot : {4, 5, 6, 8, 9})
        Image1_MouseDown(t.m, t.b, slot, true, t.o);
    EXPECT_TRUE(t.m.gomebutonu);
    Arbutton1_Click(t.m, t.b, t.o);

    // ":439": the melds of the 25 cards kept; ":436": play, the user leads.
    oyunelpuanhesap(t.m, t.b, t.o);
    oyunoyunabasla(t.m, t.b, t.o);
    EXPECT_TRUE(t.m.sirabende);
    EXPECT_TRUE(t.m.saatler.Timer7);
    Image1_MouseDown(t.m, t.b, t.slot(15), true, t.o);

    EXPECT_EQ(t.gonderilen(),
              (QStringList{
                  QStringLiteral(":430 400"),
                  QStringLiteral(":431 3"),
                  QStringLiteral(":456 4 4 4 6 6"),
                  QStringLiteral(":433 550 1 7{}11 12 13 14 15{}2 3{} 7 8{} 17 18{} 17 "
                                 "18{}12 13{} 12 13{}5 10 15 20{}3 8 13 18{}2 7 12 17{}"),
                  QStringLiteral(":434 15 21"),
              }));

    // The server's echo paints the card and empties its slot.
    t.o.clear();
    sirakontrol(t.m, t.b, u"1 2 15", t.o);
    kartsil(t.m, 21, t.o);
    EXPECT_EQ(t.olaylar(Olay::Tur::KartCiz).size(), 1u);
    EXPECT_EQ(t.m.yerdekikartlar[1], 15);
    EXPECT_EQ(t.slot(15), 0);
}

TEST(WholeHand, BatakTrickFromASnapshot)
{
    Masa t(3);
    t.m.oyundevam = true;
    t.m.sirabende = false;
    // Seat 4 led the Maça 5; the user (seat 1) is next, Sinek trump.
    oyunkartkontrol(t.m, t.b,
                    stones({c("M3"), c("MK"), c("K2"), c("SA")}, 5, 1, 4, 5, QStringLiteral("-"),
                           {-1, -1, -1, c("M5")}, c("M5")),
                    t.o);
    Timer11_Timer(t.m, t.b, t.o);
    ASSERT_TRUE(t.m.sirabende);

    // An illegal card: the notice, nothing sent; then a legal one, once.
    t.o.clear();
    Image1_MouseDown(t.m, t.b, t.slot(c("K2")), true, t.o);
    EXPECT_EQ(t.o.sonUyari(), QStringLiteral("Elinizde Maça Var"));
    Image1_MouseDown(t.m, t.b, t.slot(c("M3")), true, t.o);
    EXPECT_EQ(t.o.sonUyari(), QStringLiteral("Elinizde Daha Büyük Kart Var"));
    EXPECT_TRUE(t.gonderilen().isEmpty());
    const int mk = t.slot(c("MK"));
    Image1_MouseDown(t.m, t.b, mk, true, t.o);
    Image1_MouseDown(t.m, t.b, mk, true, t.o);
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":434 %1 3").arg(c("MK"))});

    // The trick completes and the last-trick box shows it.
    t.o.clear();
    sirakontrol(t.m, t.b, QStringLiteral("1 2 %1").arg(c("MK")), t.o);
    kartsil(t.m, mk, t.o);
    sirakontrol(t.m, t.b, QStringLiteral("2 3 %1").arg(c("M9")), t.o);
    oyuneldondu(t.m, t.b, QStringLiteral("3 %1 1 1").arg(c("M2")), 1, t.o);
    Timer8_Timer(t.m, t.b, t.o);
    const auto kutu = t.olaylar(Olay::Tur::KucukKartCiz);
    ASSERT_EQ(kutu.size(), 1u);
    EXPECT_EQ((std::vector<int>{kutu[0].kartlar[1], kutu[0].kartlar[2], kutu[0].kartlar[3],
                                kutu[0].kartlar[4]}),
              (std::vector<int>{c("MK"), c("M9"), c("M2"), c("M5")}));
    EXPECT_EQ(t.yazi(Kontrol::Label9, 1), QStringLiteral("1 Aldı"));
    EXPECT_TRUE(t.m.sirabende); // the user took it and leads
}

} // namespace
