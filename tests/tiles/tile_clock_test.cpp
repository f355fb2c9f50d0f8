// The move clock's ticks, levels and texts, the automatic play when the time is up, and
// the new-hand reset, stop and resume.
#include "support/qt_printers.h"
#include "tile_fixture.h"
#include "tiles/tile_clock.h"
#include "tiles/tile_laying.h"

using namespace tiles;
using tiletest::diz;
using tiletest::tas;

namespace
{

TasMasasi sirasi(int oyunturu)
{
    TasMasasi m;
    m.oyunturu = int16_t(oyunturu);
    m.okeykodu = tas(2, 2);
    m.benimkoltuk = 1;
    m.masanumarasi = QStringLiteral("12");
    m.oyundevam = true;
    sirabelirt(m, 1);
    return m;
}

} // namespace

TEST(MoveClock, TicksCountDownTurnRedAndWarn)
{
    TasMasasi m = sirasi(8);
    ASSERT_EQ(m.kalanhamlesuresi, 50);
    for (int kalan = 49; kalan >= 0; --kalan) {
        ASSERT_TRUE(m.saatcalisiyor);
        const SaatTiki t = saatTiki(m);
        EXPECT_EQ(t.yazi, QStringLiteral("00:%1").arg(kalan, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(t.kirmizi, kalan <= 10) << kalan;
        EXPECT_EQ(t.ses110, kalan < 10) << kalan;
        EXPECT_EQ(t.sureBitti, kalan == 0) << kalan;
    }
    m.kalanhamlesuresi = 180; // "Mola"
    EXPECT_EQ(saatTiki(m).yazi, QStringLiteral("02:59"));
}

TEST(MoveClock, ATickWithoutAGameOnlyStopsIt)
{
    for (const auto& [tur, sure] : {std::pair{8, 50}, std::pair{13, 30}}) {
        TasMasasi m = sirasi(tur);
        m.oyundevam = false;
        const SaatTiki t = saatTiki(m);
        EXPECT_TRUE(t.yazi.isEmpty());
        EXPECT_FALSE(t.sureBitti);
        EXPECT_FALSE(m.saatcalisiyor);
        EXPECT_EQ(m.kalanhamlesuresi, sure);
    }
}

TEST(AutomaticPlay, OkeyDrawsDiscardsAndRaisesTheLevel)
{
    TasMasasi m = sirasi(9);
    diz(m.iskarta, 1, {5, 0, 7, 9, 0, 11});
    m.iskarta[43] = 30;
    for (int seviye = 1; seviye <= 4; ++seviye) {
        const OtomatikOyun o = otomatikOyun(m);
        EXPECT_TRUE(o.hamleVar);
        EXPECT_FALSE(o.geriBirak);
        EXPECT_EQ(o.cekilecekSlot, 40);
        EXPECT_EQ(o.atilacakSlot, 6);
        EXPECT_FALSE(m.saatcalisiyor);
        EXPECT_EQ(m.kalanhamlesuresi, seviye == 1 ? 50 : seviye == 2 ? 20 : 10);
        EXPECT_EQ(m.otooynaseviyesi, std::min(3, seviye + 1));
    }
    m.yerdencekti = true; // drawn already: only the discard
    EXPECT_EQ(otomatikOyun(m).cekilecekSlot, 0);
    EXPECT_EQ(zamanAsimiNotu(m.masanumarasi),
              QStringLiteral("ZALERT 12 1 Size verilen süre içinde oynamadığınız için bilgisayar "
                             "yerinize oynadı"));
}

TEST(AutomaticPlay, In101TakesAShortOpeningBackThenDrawsAndDiscards)
{
    TasMasasi m = sirasi(8);
    diz(m.iskarta, 1, {tas(0, 3), tas(0, 4), tas(0, 5), 0, tas(1, 9)});
    for (int i = 21; i <= 32; ++i)
        m.iskarta[size_t(i)] = int16_t(tas(3, i - 20));
    m.iskarta[43] = 30;
    m.yerdencekti = true;
    const auto basta = tiletest::kendiTaslari(m);
    m.secilislot = 1;
    serialankontrol(m, 0, 0);
    m.secilislot = 2;
    serialankontrol(m, 0, 0);
    ASSERT_EQ(m.acmaturu, 1);
    ASSERT_FALSE(m.acildi);
    m.serialani[5][0] = 1; // an incomplete row of someone else's never ends
    m.serialani[5][1] = 2;
    const OtomatikOyun o = otomatikOyun(m);
    tiletest::yerlesimiDenetle(m, basta, "after the automatic take-back");
    EXPECT_FALSE(kendiTasiVar(m));
    EXPECT_EQ(o.mesajlar.first(),
              QStringLiteral(":781 0 1 2 0 %1 3 0 %2 ").arg(tas(0, 3)).arg(tas(0, 4)));
    EXPECT_TRUE(m.toplamacezasi);
    EXPECT_EQ(m.iskarta[1], tas(0, 3));
    EXPECT_EQ(o.atilacakSlot, 32);
    EXPECT_EQ(o.cekilecekSlot, 0);
}

TEST(AutomaticPlay, In101AFullRackEndsTheTakeBack)
{
    // A rack restored full while a lone tile of the user's lies on the table: nothing
    // can come back, and the play still ends, with the tile where it lies.
    TasMasasi m = sirasi(8);
    for (int i = 1; i <= rafSlotu; ++i)
        m.iskarta[size_t(i)] = int16_t(tas(3, 1 + i % 13));
    m.serialanim[0][0] = tas(0, 1);
    m.acmaturu = 1;
    const auto basta = tiletest::kendiTaslari(m);
    const OtomatikOyun o = otomatikOyun(m);
    tiletest::yerlesimiDenetle(m, basta, "after the automatic play");
    EXPECT_TRUE(kendiTasiVar(m));
    EXPECT_EQ(o.atilacakSlot, rafSlotu);
}

TEST(AutomaticPlay, In101PutsTheSideTileBackFirst)
{
    TasMasasi m = sirasi(10);
    diz(m.iskarta, 1, {tas(0, 3), tas(0, 4), 0, 0, tas(1, 9), 0, tas(2, 9)});
    m.iskarta[43] = 30;
    m.yandanaldi = true;
    m.yandantas = tas(2, 9);
    const OtomatikOyun o = otomatikOyun(m);
    EXPECT_TRUE(o.geriBirak);
    EXPECT_EQ(o.cekilecekSlot, 40);
    EXPECT_EQ(o.atilacakSlot, 5); // slot 7 is emptied by "Geri Bırak"
}

TEST(AutomaticPlay, DominoesPlayOrPassAndNothingOutsideTheTurn)
{
    TasMasasi m = sirasi(dominoTuru);
    m.dominozinciri[30] = 28; // 6-6
    m.solucsayi = m.sagucsayi = 6;
    diz(m.iskarta, 1, {2, 22}); // 0-1, 3-6
    OtomatikOyun o = otomatikOyun(m);
    ASSERT_TRUE(o.domino);
    EXPECT_TRUE(o.hamleVar);
    EXPECT_EQ(o.domino->mesajlar, QStringList{QStringLiteral(":779 12 1 2 22 29 1 1")});
    EXPECT_EQ(m.otooynaseviyesi, 2);

    m.sirabende = true;
    o = otomatikOyun(m); // 0-1 fits neither 3 nor 6: a pass
    EXPECT_EQ(o.domino->mesajlar, QStringList{QStringLiteral(":779 12 1 2 0 0 1 1")});

    o = otomatikOyun(m); // the turn is over: no move and no notice
    EXPECT_FALSE(o.hamleVar);
    EXPECT_TRUE(o.domino->mesajlar.isEmpty());
}

TEST(GameFlow, ResetStopAndResume)
{
    for (const int tur : {8, 10, 9, 13}) {
        TasMasasi m = sirasi(tur);
        m.serialani[3][3] = 4;
        m.ciftalani[2][0] = 4;
        m.dominozinciri[30] = 5;
        m.solucx = 100;
        m.solucsayi = 4;
        m.acmaturu = 2;
        m.acildi = m.oncekiacildi = true;
        m.alinanokeyler[2][17] = -1;
        m.sonacilanturu = 1;
        const auto temizle = startkontrol(m);
        EXPECT_EQ(temizle, (tur == 8 || tur == 13 ? std::vector<int>{2, 3} : std::vector<int>{3}));
        EXPECT_EQ(m.serialani[3][3], tur == 8 || tur == 10 ? 0 : 4);
        EXPECT_EQ(m.dominozinciri[30], 0);
        EXPECT_EQ(m.solucx, 3800);
        EXPECT_EQ(m.solucsayi, 4); // the open counts stay
        EXPECT_EQ(m.acmaturu, 0);
        EXPECT_FALSE(m.acildi || m.oncekiacildi);
        EXPECT_EQ(m.alinanokeyler[2][17], 0);
        EXPECT_EQ(m.sonacilanturu, -1);
    }
    TasMasasi m = sirasi(8);
    m.kalanhamlesuresi = 7;
    EXPECT_FALSE(oyundurdur(m, 1));
    EXPECT_FALSE(m.sirabende || m.saatcalisiyor || m.oyundevam);
    const auto sira = oyundurdur(m, 2);
    ASSERT_TRUE(sira);
    EXPECT_TRUE(sira->sirasizde);
    EXPECT_TRUE(m.sirabende && m.saatcalisiyor && m.oyundevam);
    EXPECT_EQ(m.kalanhamlesuresi, 50); // a fresh count
    EXPECT_FALSE(oyundurdur(m, 3));
}
