// The table snapshot ("STONES"), the own hand and the backs.
#include "card_fixture.h"
#include "cards/table_snapshot.h"
#include "core/step_failure.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace cards;
using namespace cardtest;

namespace
{

struct Stones {
    std::vector<int> el;
    int teklif = 0;
    std::array<int, 4> alinan{};
    std::array<int, 4> masa{-1, -1, -1, -1};
    int sira = 1;
    int koz = 0;
    int asama = 5;
    QString ihaleci = QStringLiteral("-");
    int acilan = -1;

    QString metin() const
    {
        QStringList f;
        for (size_t i = 0; i < 25; ++i)
            f << QString::number(i < el.size() ? el[i] : 0);
        f << QString::number(teklif);
        for (int a : alinan)
            f << QString::number(a);
        for (int k : masa)
            f << QString::number(k);
        f << QString::number(sira) << QString::number(koz) << QString::number(asama) << ihaleci
          << QString::number(acilan);
        return f.join(u' ');
    }
};

std::array<int16_t, 5> dizi(int a, int b, int c, int d)
{
    return {-1, int16_t(a), int16_t(b), int16_t(c), int16_t(d)};
}

TEST(Snapshot, BatakMidTrickReplaysTheTableCard)
{
    Masa t(3);
    t.m.oyundevam = false;
    Stones s;
    s.el = {c("K2"), c("MA"), c("K5"), c("S3")};
    s.alinan = {1, 0, 2, 0};
    s.masa = {-1, -1, -1, 25};
    s.sira = 1;
    s.koz = 2;
    s.acilan = 25;
    oyunkartkontrol(t.m, t.b, s.metin(), t.o);

    const auto ciz = t.olaylar(Olay::Tur::KartCiz);
    ASSERT_EQ(ciz.size(), 1u);
    EXPECT_EQ(ciz[0].deger, 4); // seat 4 is on the left
    EXPECT_EQ(ciz[0].kart, 25);
    EXPECT_EQ(t.m.yerdekikartlar, dizi(25, -1, -1, -1));
    EXPECT_EQ(t.m.sonel, dizi(-1, -1, -1, 25));
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":45x 0")});
    EXPECT_EQ(t.m.siradakikoltuk, 1);
    EXPECT_TRUE(t.m.saatler.Timer11);
    EXPECT_EQ(t.gorunur(Kontrol::Picture4), true);
    EXPECT_EQ(t.yazi(Kontrol::Label9, 1), QStringLiteral("1 Aldı"));
    EXPECT_EQ(t.yazi(Kontrol::Label9, 3), QStringLiteral("2 Aldı"));
    EXPECT_EQ(t.yazi(Kontrol::Label9, 2), QStringLiteral("0 Aldı"));
    EXPECT_EQ(t.m.koz, 2);
    EXPECT_FALSE(t.m.oyundevam); // only phase 1 and type 2 set the running flag
    // The hand in code order.
    EXPECT_EQ(t.m.elimdekikagitlar(),
              QStringLiteral("%1 %2 %3 %4").arg(c("K2")).arg(c("K5")).arg(c("MA")).arg(c("S3")));
    EXPECT_EQ(t.m.elmetni.count(u' '), 25);
}

TEST(Snapshot, ResyncMidTrickDropsStaleCardsAndLeadsWithTheLedCard)
{
    Masa t(3);
    // Cards of a trick the window never saw end, and a trick end still pending.
    t.yer({c("K2"), c("K3"), c("K4")});
    t.m.saatler.Timer8 = true;
    t.m.bekleyenelsonu = QStringLiteral("2 1");
    Stones s;
    s.el = {c("M2"), c("MA")};
    s.masa = {-1, c("S9"), c("MQ"), -1}; // seat 3 led the Maça queen, seat 2 trumped
    s.sira = 1;
    s.koz = 4;
    s.ihaleci = QStringLiteral("veli"); // the trump display starts play on the way
    s.teklif = 7;
    s.acilan = c("MQ");
    oyunkartkontrol(t.m, t.b, s.metin(), t.o);

    EXPECT_EQ(t.m.yerdekikartlar, dizi(c("MQ"), c("S9"), -1, -1));
    EXPECT_FALSE(t.m.saatler.Timer8);
    EXPECT_TRUE(t.olaylar(Olay::Tur::KucukKartCiz).empty());
    EXPECT_EQ(t.olaylar(Olay::Tur::KartCiz).size(), 2u);
    // The overtake rule now sees the real trick: the Maça ace must take the queen.
    EXPECT_EQ(t.m.asama, Oyun);

    // A bidder's nick that reads like a placeholder reaches the trump display as it is.
    s.ihaleci = QStringLiteral("%1x");
    oyunkartkontrol(t.m, t.b, s.metin(), t.o);
    EXPECT_EQ(t.m.ihaleyazisi, QStringLiteral("Kim : %1x"));
    EXPECT_EQ(t.yazi(Kontrol::Label6, 6), QStringLiteral("Teklif : 7"));
    EXPECT_EQ(t.m.asama, Oyun);
}

TEST(Snapshot, PhasesOneAndTwo)
{
    Masa t(1);
    t.m.oyundevam = false;
    Stones s;
    s.el = {p("K10"), p("MQ")};
    s.asama = 1;
    s.teklif = 0;
    oyunkartkontrol(t.m, t.b, s.metin(), t.o);
    EXPECT_EQ(t.m.asama, Teklif);
    EXPECT_TRUE(t.m.oyundevam);
    EXPECT_EQ(t.olaylar(Olay::Tur::Panel).size(), 1u);
    EXPECT_TRUE(t.gonderilen().isEmpty()); // no acknowledgement in the bidding
    EXPECT_TRUE(t.olaylar(Olay::Tur::KartCiz).empty());

    // "Pelvat(300-200)" has no auction: phase 1 is taken as the trump choice.
    Masa iki(2);
    iki.m.oyundevam = false;
    oyunkartkontrol(iki.m, iki.b, s.metin(), iki.o);
    EXPECT_EQ(iki.m.asama, KozSecimi);
    EXPECT_TRUE(iki.m.oyundevam);
    EXPECT_TRUE(iki.olaylar(Olay::Tur::Panel).empty());
    EXPECT_EQ(iki.gonderilen(), QStringList{QStringLiteral(":45x 0")});
}

TEST(Snapshot, PelvatHandInCodeOrderWithCopies)
{
    Masa t(1);
    Stones s;
    s.el = {5, 5, 12, 1};
    s.asama = 1;
    oyunkartkontrol(t.m, t.b, s.metin(), t.o);
    EXPECT_EQ(t.m.elimdekikagitlar(), QStringLiteral("1 5 5 12"));
    EXPECT_EQ(t.m.elkartlari[2], 5);
    EXPECT_EQ(t.m.elkartlari[3], 5);
    const auto& as = t.m.pelvatkopyalari[1][5]; // Karo ace, code 5
    EXPECT_TRUE(as[1] && as[2]);
    EXPECT_FALSE(as[3]);
}

TEST(Snapshot, WatcherAndEmptySeat)
{
    Masa t(4);
    t.m.seyirci = true;
    Stones s;
    s.el = {1, 2, 3};
    s.asama = 5;
    oyunkartkontrol(t.m, t.b, s.metin(), t.o);
    EXPECT_EQ(t.m.elimdekikagitlar(), QString());
    ASSERT_EQ(t.olaylar(Olay::Tur::YuzuAsagi).size(), 1u);
    EXPECT_EQ(t.olaylar(Olay::Tur::YuzuAsagi)[0].deger, 30);

    // Three seats: the backs of seat 4's place stay hidden.
    for (auto [benim, yer] : {std::pair{1, 3}, {2, 2}, {3, 1}, {4, 0}}) {
        Masa u(4);
        u.m.benimkoltuk = int16_t(benim);
        oyunkartkontrol(u.m, u.b, s.metin(), u.o);
        EXPECT_EQ(u.olaylar(Olay::Tur::Arkalar)[0].deger, yer) << benim;
    }
    Masa dort(3);
    dort.m.benimkoltuk = 2;
    oyunkartkontrol(dort.m, dort.b, s.metin(), dort.o);
    EXPECT_EQ(dort.olaylar(Olay::Tur::Arkalar)[0].deger, 0);
}

TEST(Snapshot, ShortOrMalformedBodiesStopWhereTheyFail)
{
    Masa t(3);
    t.m.elmetni = QStringLiteral(" 1 2");
    t.m.masakartlari = dizi(9, 9, 9, 9);
    Stones s;
    s.el = {3, 4};
    s.teklif = 6;
    s.alinan = {1, 2, 3, 4};
    s.koz = 3;
    const QStringList alanlar = s.metin().split(u' ');

    // 30 fields: the bid and the counts are stored, the table cards and the hand not.
    EXPECT_THROW(oyunkartkontrol(t.m, t.b, alanlar.mid(0, 30).join(u' '), t.o), StepFailure);
    EXPECT_EQ(t.m.enyuksekteklif, 6);
    EXPECT_EQ(t.m.alinanlar[4], 4);
    EXPECT_EQ(t.m.masakartlari[1], 9);
    EXPECT_EQ(t.m.elmetni, QStringLiteral(" 1 2"));
    EXPECT_TRUE(t.gonderilen().isEmpty());

    // Field 39 must be a number.
    QStringList kotu = alanlar;
    kotu[38] = QStringLiteral("x");
    EXPECT_THROW(oyunkartkontrol(t.m, t.b, kotu.join(u' '), t.o), StepFailure);
    EXPECT_EQ(t.m.koz, 3);
    EXPECT_EQ(t.m.elmetni, QStringLiteral(" 1 2"));

    for (QStringView govde : {u"", u"   ", u"1 2 3"})
        EXPECT_THROW(oyunkartkontrol(t.m, t.b, govde, t.o), StepFailure);
    EXPECT_TRUE(t.gonderilen().isEmpty());

    // Blanks around the body are trimmed; numbers that are no numbers read 0.
    Masa u(3);
    QStringList garip = alanlar;
    garip[25] = QStringLiteral("abc");
    oyunkartkontrol(u.m, u.b, QStringLiteral("  ") + garip.join(u' ') + QStringLiteral("  "), u.o);
    EXPECT_EQ(u.m.enyuksekteklif, 0);
    EXPECT_EQ(u.gonderilen(), QStringList{QStringLiteral(":45x 0")});
}

TEST(Snapshot, HandDrawingTakesOnlyTheCodesOfThePack)
{
    Masa t(3);
    t.m.elmetni = QStringLiteral(" 52 0 53 -1 07 x 1 52");
    t.m.kalkik[3] = true;
    oyunelkartciz(t.m, t.b, u" 2 ", t.o);
    EXPECT_EQ(t.m.elimdekikagitlar(), QStringLiteral("1 2 52 52"));
    EXPECT_FALSE(t.m.kalkik[3]);

    // Thirty slots at most, whatever the text holds.
    Masa u(4);
    QString uzun;
    for (int i = 0; i < 40; ++i)
        uzun += QStringLiteral(" 3");
    u.m.elmetni = uzun;
    oyunelkartciz(u.m, u.b, {}, u.o);
    EXPECT_EQ(u.m.elkartlari[30], 3);
    EXPECT_EQ(u.m.elimdekikagitlar().count(u'3'), 30);

    // No card game: no hand.
    Masa tavla(12);
    tavla.m.elmetni = QStringLiteral(" 1 2");
    oyunelkartciz(tavla.m, tavla.b, {}, tavla.o);
    EXPECT_EQ(tavla.m.elimdekikagitlar(), QString());
}

} // namespace
