// The turn display and the move clock, driven tick by tick.
#include "card_fixture.h"
#include "cards/turn_clock.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace cards;
using namespace cardtest;

namespace
{

const QString otoNot = QStringLiteral(
    "ZALERT 7 1 Size verilen süre içinde oynamadığınız için bilgisayar yerinize oynadı");

// The clock's texts of `n` ticks.
QStringList tikla(Masa& t, int n)
{
    QStringList out;
    for (int i = 0; i < n && t.m.saatler.Timer7; ++i) {
        t.o.clear();
        Timer7_Timer(t.m, t.b, t.o);
        out << t.yazi(Kontrol::Label6, 7);
    }
    return out;
}

TEST(MoveClock, TextsEveryTickAndTheAutomaticPlayAtZero)
{
    Masa t(3);
    t.el({c("K2"), c("M3"), c("M9")});
    t.yer({c("M7")});
    t.m.sirabende = false;
    sirabelirt(t.m, t.b, 1, t.o);
    ASSERT_TRUE(t.m.saatler.Timer7);
    EXPECT_TRUE(t.m.sirabende);
    EXPECT_EQ(t.m.kalanhamlesuresi, 20);

    QStringList beklenen;
    for (int s = 19; s >= 0; --s)
        beklenen << QStringLiteral("00:%1").arg(s, 2, 10, QChar(u'0'));
    EXPECT_EQ(tikla(t, 25), beklenen);
    EXPECT_FALSE(t.m.saatler.Timer7);
    // The first card the rules allow, with no follow-suit or overtake notice: the Karo
    // 2 must follow suit, the Maça 3 must overtake, the Maça 9 goes.
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":434 %1 3").arg(c("M9"))});
    EXPECT_TRUE(t.olaylar(Olay::Tur::Uyari).empty());
    const auto yerel = t.olaylar(Olay::Tur::YerelMesaj);
    ASSERT_EQ(yerel.size(), 1u);
    EXPECT_EQ(yerel[0].metin, otoNot);
    EXPECT_EQ(t.m.otohamlesayisi, 1);
    EXPECT_EQ(t.m.kalanhamlesuresi, 20);
}

TEST(MoveClock, TheThirdTimeOutComesAfterAQuarter)
{
    Masa t(3);
    std::vector<int> sureler;
    for (int tur = 0; tur < 3; ++tur) {
        t.el({c("K2"), c("K3"), c("K4")});
        t.yer({});
        sirabelirt(t.m, t.b, 1, t.o);
        sureler.push_back(int(tikla(t, 30).size()));
        sirabelirt(t.m, t.b, 2, t.o); // the turn passes on
    }
    EXPECT_EQ(sureler, (std::vector<int>{20, 20, 5}));
    EXPECT_EQ(t.m.otohamlesayisi, 3);
}

TEST(MoveClock, NothingSentIsNeitherCountedNorAnnounced)
{
    Masa t(3);
    t.el({c("K2")});
    sirabelirt(t.m, t.b, 1, t.o);
    t.m.kartgonderildi = true; // the user's own card went out a moment ago
    tikla(t, 30);
    EXPECT_TRUE(t.gonderilen().isEmpty());
    EXPECT_TRUE(t.olaylar(Olay::Tur::YerelMesaj).empty());
    EXPECT_EQ(t.m.otohamlesayisi, 0);
    EXPECT_EQ(t.m.kalanhamlesuresi, 20);

    // An empty hand likewise.
    Masa bos(3);
    bos.el({});
    sirabelirt(bos.m, bos.b, 1, bos.o);
    tikla(bos, 30);
    EXPECT_TRUE(bos.olaylar(Olay::Tur::YerelMesaj).empty());
    EXPECT_EQ(bos.m.otohamlesayisi, 0);
}

TEST(MoveClock, KingNoticesStillShowInTheAutomaticPlay)
{
    Masa t(6);
    t.m.kingoyunu = 2;
    t.el({c("U5"), c("S3")});
    sirabelirt(t.m, t.b, 1, t.o);
    tikla(t, 30);
    EXPECT_EQ(t.o.sonUyari(), QStringLiteral("Elden Kupa Oynayamazsınız"));
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":434 %1 2").arg(c("S3"))});
}

TEST(MoveClock, StopsOutsidePlayAndWhenTheGameStops)
{
    Masa t(3);
    t.el({c("K2")});
    sirabelirt(t.m, t.b, 1, t.o);
    t.m.oyundevam = false;
    EXPECT_EQ(tikla(t, 5), QStringList{QStringLiteral("00:19")});
    EXPECT_FALSE(t.m.saatler.Timer7);
    EXPECT_TRUE(t.gonderilen().isEmpty());

    Masa u(3);
    u.el({c("K2")});
    sirabelirt(u.m, u.b, 1, u.o);
    u.m.asama = Puanlar;
    EXPECT_EQ(tikla(u, 5), QStringList{QString()});
    EXPECT_FALSE(u.m.saatler.Timer7);
    EXPECT_EQ(u.m.kalanhamlesuresi, 20);
}

TEST(MoveClock, OtoOynaAndBot)
{
    Masa t(3);
    Check4_Click(t.m, true);
    t.el({c("K2"), c("K3")});
    sirabelirt(t.m, t.b, 1, t.o);
    EXPECT_EQ(tikla(t, 5), QStringList{QStringLiteral("00:00")});
    EXPECT_EQ(t.gonderilen().size(), 1);

    // Cleared: five seconds until two automatic plays are counted again.
    Check4_Click(t.m, false);
    EXPECT_EQ(t.m.otohamlesayisi, 0);
    EXPECT_EQ(yeniSaatSuresi(t.m), 5);
    t.m.otohamlesayisi = 2;
    EXPECT_EQ(yeniSaatSuresi(t.m), 1);

    Masa b(3);
    Option2_Click(b.m, 1);
    EXPECT_EQ(b.m.hamlesuresi, 1);
    EXPECT_EQ(b.m.teklifsuresi, 3);
    EXPECT_TRUE(b.m.bot);
    b.m.otohamlesayisi = 2; // a quarter of one second is none: it plays at the first tick
    b.el({c("K2")});
    sirabelirt(b.m, b.b, 1, b.o);
    EXPECT_EQ(b.m.kalanhamlesuresi, 0);
    EXPECT_EQ(tikla(b, 3), QStringList{QStringLiteral("00:00")});
    EXPECT_EQ(b.gonderilen().size(), 1);
    Option2_Click(b.m, 0);
    EXPECT_EQ(b.m.hamlesuresi, 20);
    EXPECT_EQ(b.m.teklifsuresi, 59);
    EXPECT_FALSE(b.m.bot);
}

TEST(TurnDisplay, PlacesWatchersNobodyAndTheTrumpPanel)
{
    Masa t(3);
    t.m.benimkoltuk = 3;
    t.m.gonderilenkart = 9;
    sirabelirt(t.m, t.b, 4, t.o); // on the right
    auto sira = t.olaylar(Olay::Tur::SiraGoster);
    ASSERT_EQ(sira.size(), 1u);
    EXPECT_EQ(sira[0].deger, 1);
    EXPECT_FALSE(sira[0].kendi);
    EXPECT_FALSE(t.m.sirabende);
    EXPECT_EQ(t.m.gonderilenkart, 0);
    EXPECT_FALSE(t.m.saatler.Timer7);

    // Seat 0: nobody; -1: nothing at all.
    t.o.clear();
    t.m.sirabende = true;
    sirabelirt(t.m, t.b, 0, t.o);
    sirabelirt(t.m, t.b, -1, t.o);
    sirabelirt(t.m, t.b, 9, t.o);
    ASSERT_EQ(t.o.size(), 2u);
    EXPECT_EQ(t.o[0].deger, -1);
    EXPECT_TRUE(t.m.sirabende);

    // A watcher sees the arrow at the bottom but never its own turn or clock.
    Masa w(3);
    w.m.seyirci = true;
    sirabelirt(w.m, w.b, 1, w.o);
    EXPECT_EQ(w.o.at(0).deger, 0);
    EXPECT_FALSE(w.o.at(0).kendi);
    EXPECT_FALSE(w.m.saatler.Timer7);
    EXPECT_FALSE(w.m.sirabende);

    // The own turn in the trump phase opens the trump panel; no clock runs.
    Masa k(3);
    k.m.asama = KozSecimi;
    sirabelirt(k.m, k.b, 1, k.o);
    ASSERT_EQ(k.olaylar(Olay::Tur::Panel).size(), 1u);
    EXPECT_EQ(k.olaylar(Olay::Tur::Panel)[0].deger, 2);
    EXPECT_FALSE(k.m.saatler.Timer7);

    // Timer11 shows the seat to move, once.
    Masa z(3);
    z.m.siradakikoltuk = 2;
    z.m.saatler.Timer11 = true;
    Timer11_Timer(z.m, z.b, z.o);
    EXPECT_FALSE(z.m.saatler.Timer11);
    EXPECT_EQ(z.o.at(0).deger, 1);
}

TEST(MoveClock, Texts)
{
    EXPECT_EQ(sureYazisi(19), QStringLiteral("00:19"));
    EXPECT_EQ(sureYazisi(65), QStringLiteral("01:05"));
    EXPECT_EQ(sureYazisi(180), QStringLiteral("03:00"));
    EXPECT_EQ(sureYazisi(-1), QStringLiteral("00:00"));
}

} // namespace
