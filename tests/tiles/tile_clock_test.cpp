// The move clock's ticks, levels and texts, the automatic play when the time is up, and
// the new-hand reset, stop and resume.
#include "support/qt_printers.h"
#include "tile_fixture.h"
#include "tiles/tile_clock.h"
#include "tiles/tile_laying.h"

#include <functional>

using namespace tiles;
using tiletest::diz;
using tiletest::tas;

namespace
{

// Every test starts here: play running and the turn given to seat 1, which is also the user's
// seat. For game type 8 the clock then stands at 50 seconds and runs; the tests count on that.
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
    // Each tick takes a second off before reporting, so from 50 the first tick shows "00:49". Red
    // covers 10 and below, but the sound 110 only comes below 10. So at 10 the text is red and
    // silent, and time is up only at 0.
    for (int kalan = 49; kalan >= 0; --kalan) {
        ASSERT_TRUE(m.saatcalisiyor);
        const SaatTiki t = saatTiki(m);
        EXPECT_EQ(t.yazi, QStringLiteral("00:%1").arg(kalan, 2, 10, QLatin1Char('0')));
        EXPECT_EQ(t.kirmizi, kalan <= 10) << kalan;
        EXPECT_EQ(t.ses110, kalan < 10) << kalan;
        EXPECT_EQ(t.sureBitti, kalan == 0) << kalan;
    }
    // A longer count is shown as minutes and seconds. The tick takes 180 down to 179, shown as
    // "02:59".
    m.kalanhamlesuresi = 180; // "Mola"
    EXPECT_EQ(saatTiki(m).yazi, QStringLiteral("02:59"));
}

TEST(MoveClock, ATickWithoutAGameOnlyStopsIt)
{
    // Pairs of game type and the starting time sirasi leaves on the clock. With no game running, a
    // tick must give no text and no time-up, stop the clock and leave that time untouched.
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

// The rack text of ":792" from the codes of the first slots, the rest empty.
QString raf(std::initializer_list<int> ilk, std::initializer_list<std::pair<int, int>> diger = {})
{
    // Slot 0 is never filled. The text covers only slots 1..40, so codes put at 41 and above never
    // show in it.
    std::array<int16_t, 51> r{};
    diz(r, 1, ilk);
    for (const auto& [slot, kod] : diger)
        r[size_t(slot)] = int16_t(kod);
    QStringList out;
    for (int i = 1; i <= 40; ++i)
        out << QString::number(r[size_t(i)]);
    // The table number 12 matches the one sirasi sets, so these texts can be compared with what
    // the automatic play sends.
    return QStringLiteral(":792 12 ") + out.join(u'-');
}

TEST(AutomaticPlay, EachGameWhenTheTimeIsUp)
{
    const int okey = tas(2, 2);
    // mesajlar are the exact messages expected in order. A null uyari means the play must give an
    // empty warning.
    struct Durum {
        const char* ad;
        int oyunturu;
        std::function<void(TasMasasi&)> hazirla;
        QStringList mesajlar;
        const char* uyari;
    };
    const Durum durumlar[] = {
        {"Okey: draws into the last gap, throws the last tile", 9, [](TasMasasi&) {},
         QStringList{":772 12 1 39 30", raf({5, 0, 7, 9, 0, 11}, {{40, 30}}),
                     ":771 12 1 2 39 11 25 0 0", raf({5, 0, 7, 9}, {{40, 30}})},
         nullptr},
        {"Okey: drawn already, only the throw", 9, [](TasMasasi& m) { m.yerdencekti = true; },
         QStringList{":771 12 1 2 40 11 21 0 0", raf({5, 0, 7, 9})}, nullptr},
        {"Okey: never the side tile just taken", 9,
         [](TasMasasi& m) {
             // Slot 11 holds code 11, so the side tile is also on the rack. The throw then goes to
             // the 9, never the 11.
             m.yandanaldi = true;
             m.yandantas = 11;
         },
         QStringList{":771 12 1 2 40 9 23 0 0", raf({5, 0, 7, 0, 0, 11})}, nullptr},
        {"Banko: the penalty follows the throw", 11, [](TasMasasi& m) { m.yerdencekti = true; },
         QStringList{":771 12 1 2 40 11 21 0 0", raf({5, 0, 7, 9}), ":777 21"}, nullptr},
        {"51: the side tile without an opening goes back, then the draw", 10,
         [](TasMasasi& m) {
             m.yandanaldi = true;
             m.yandantas = 11;
         },
         QStringList{":774 12 1 4 11", raf({5, 0, 7, 9}), ":772 12 1 39 30",
                     raf({5, 0, 7, 9}, {{40, 30}}), ":771 12 1 2 39 9 16 0 0",
                     raf({5, 0, 7}, {{40, 30}})},
         nullptr},
        {"101: opened before, the side tile taken and nothing laid: it goes back", 8,
         [](TasMasasi& m) {
             // This case has an earlier opening and the side tile 7 taken with nothing laid. The 7
             // leaves slot 3 first (":774 ... 7"), then come the draw and the throw.
             m.acildi = m.oncekiacildi = true;
             m.acmaturu = 1;
             m.yandanaldi = true;
             m.yandantas = 7;
         },
         QStringList{":774 12 1 4 7", raf({5, 0, 0, 9, 0, 11}), ":772 12 1 39 30",
                     raf({5, 0, 0, 9, 0, 11}, {{40, 30}}), ":771 12 1 2 39 11 18 0 1",
                     raf({5, 0, 0, 9}, {{40, 30}})},
         nullptr},
        {"101: opened before, the side tile taken but another tile laid: back, then "
         "the side tile back",
         8,
         [](TasMasasi& m) {
             m.acildi = m.oncekiacildi = true;
             m.acmaturu = 1;
             m.yandanaldi = true;
             m.yandantas = 9;
             m.yandantassayisi = 1;
             // Three tiles of another seat's row fill cells 7..9 of row 0. The user's tile from
             // slot 21 is then laid with slot 21 selected. That puts a tile of the user's on the
             // table, and it must be taken back (":781") before the side tile goes back.
             for (int c = 7; c <= 9; ++c)
                 m.serialani[0][size_t(c)] = tas(3, c + 1);
             m.iskarta[21] = tas(3, 11);
             m.iskarta[25] = tas(1, 5);
             m.secilislot = 21;
             serialankontrol(m, 0, 0);
             m.secilislot = 0;
         },
         QStringList{QStringLiteral(":781 1 1 10 0 %1 ").arg(tas(3, 11)), ":781 1 2  ",
                     ":774 12 1 4 9", raf({5, 0, 7, 0, 0, 11}, {{21, tas(3, 11)}, {25, tas(1, 5)}}),
                     ":772 12 1 39 30",
                     raf({5, 0, 7, 0, 0, 11}, {{21, tas(3, 11)}, {25, tas(1, 5)}, {40, 30}}),
                     QStringLiteral(":771 12 1 2 39 %1 38 0 1").arg(tas(1, 5)),
                     raf({5, 0, 7, 0, 0, 11}, {{21, tas(3, 11)}, {40, 30}})},
         nullptr},
        {"101: a short opening is taken back, the collecting costs a penalty", 8,
         [](TasMasasi& m) {
             m.yerdencekti = true;
             m.iskarta = {};
             diz(m.iskarta, 1, {tas(0, 3), tas(0, 4), tas(0, 5), 0, tas(1, 9)});
             // Twelve tiles of colour 3, numbered 1..12, fill slots 21..32. The three colour-0
             // tiles in slots 1..3 are laid into a row one by one, giving the short opening the
             // play must take back.
             for (int i = 21; i <= 32; ++i)
                 m.iskarta[size_t(i)] = int16_t(tas(3, i - 20));
             for (int s : {1, 2, 3}) {
                 m.secilislot = int16_t(s);
                 serialankontrol(m, 0, 0);
             }
             m.secilislot = 0;
             // Someone else's incomplete row: it stays, and so does the refusal.
             m.serialani[5][0] = 1;
             m.serialani[5][1] = 2;
         },
         QStringList{QStringLiteral(":781 0 1 2 0 %1 3 0 %2 4 0 %3 ")
                         .arg(tas(0, 3))
                         .arg(tas(0, 4))
                         .arg(tas(0, 5)),
                     QStringLiteral(":781 0 2  ")},
         "Taş Diziliminde Hata Var"},
        {"dominoes: the domino that fits", dominoTuru,
         [](TasMasasi& m) {
             m.iskarta = {};
             // With both open ends at 6 and the rack holding codes 2 and 22, only 22 can be
             // played. The expected ":779" names it.
             m.dominozinciri[30] = 28; // 6-6
             m.solucsayi = m.sagucsayi = 6;
             diz(m.iskarta, 1, {2, 22}); // 0-1, 3-6
         },
         QStringList{":779 12 1 2 22 29 1 1"}, nullptr},
        {"dominoes: a pass when none fits", dominoTuru,
         [](TasMasasi& m) {
             m.iskarta = {};
             m.dominozinciri[30] = 28;
             m.solucsayi = m.sagucsayi = 6;
             diz(m.iskarta, 1, {2});
         },
         QStringList{":779 12 1 2 0 0 1 1"}, nullptr},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        TasMasasi m = sirasi(d.oyunturu);
        m.okeykodu = int16_t(okey);
        // The pile count the messages carry: 40 when the user had already drawn, and 39 in every
        // message after the automatic draw.
        m.ortasayisikopya = QStringLiteral("40");
        diz(m.iskarta, 1, {5, 0, 7, 9, 0, 11});
        // Slot 43 is the pile's next tile. An automatic draw puts it into the last rack place,
        // slot 40, as the expected racks with {40, 30} show.
        m.iskarta[43] = 30;
        m.secilislot = 3; // the user's own selection never decides the play
        d.hazirla(m);
        // The user's tiles are taken before the play, so a take-back can be checked to put each
        // one back where it came from.
        const auto basta = tiletest::kendiTaslari(m);
        const OtomatikOyun o = otomatikOyun(m);
        EXPECT_EQ(o.mesajlar, d.mesajlar);
        EXPECT_EQ(o.uyari, d.uyari ? QString::fromUtf8(d.uyari) : QString());
        EXPECT_TRUE(o.hamleVar);
        EXPECT_FALSE(m.saatcalisiyor);
        // After any play the clock is stopped and reloaded: 30 seconds at dominoes, 50 for the
        // other games. The level goes up by one, here from the level sirasi leaves to 2.
        EXPECT_EQ(m.kalanhamlesuresi, d.oyunturu == dominoTuru ? 30 : 50);
        EXPECT_EQ(m.otooynaseviyesi, 2);
        // A take-back that ends the turn without a throw leaves every tile of the
        // user's in one place.
        if (!d.mesajlar.isEmpty() && d.mesajlar[0].startsWith(u":781") &&
            !d.mesajlar.join(u' ').contains(u":771")) {
            EXPECT_FALSE(kendiTasiVar(m));
            tiletest::yerlesimiDenetle(m, basta, "taken back");
        }
    }
}

TEST(AutomaticPlay, LevelsRiseToThreeAndNothingPlayedSaysNothing)
{
    TasMasasi m = sirasi(9);
    diz(m.iskarta, 1, {5, 0, 7, 9, 0, 11});
    // Successive plays reload the clock with 50, 20, 10, 10 seconds, while the level after each
    // play reads 2, 3, 3, 3. The reload follows the level from before the rise, and the level
    // stops at 3.
    for (int seviye = 1; seviye <= 4; ++seviye) {
        // The play stops the turn and the clock each time, so both are set again before the next
        // call. With yerdencekti set, only a throw is left to make.
        m.sirabende = m.saatcalisiyor = true;
        m.yerdencekti = true;
        otomatikOyun(m);
        EXPECT_EQ(m.kalanhamlesuresi, seviye == 1 ? 50 : seviye == 2 ? 20 : 10);
        EXPECT_EQ(m.otooynaseviyesi, std::min(3, seviye + 1));
    }
    // An empty rack and an empty pile: no play, so no notice either.
    m.iskarta = {};
    m.sirabende = true;
    m.yerdencekti = false;
    EXPECT_FALSE(otomatikOyun(m).hamleVar);
    // The notice names the table from masanumarasi. It does not depend on whether a play happened.
    EXPECT_EQ(zamanAsimiNotu(m.masanumarasi),
              QStringLiteral("ZALERT 12 1 Size verilen süre içinde oynamadığınız için bilgisayar "
                             "yerinize oynadı"));
}

TEST(AutomaticPlay, TakingBackEndsWhenATakeBackBringsNothing)
{
    // A "Geri Topla" that takes nothing back (a window whose take-back is not there)
    // with someone else's faulty row on the table: one try, then the throw.
    TasMasasi m = sirasi(8);
    diz(m.iskarta, 1, {5, 6, 7, 0, 30});
    m.yerdencekti = true;
    // The user's own cell on the table holds a tile and row 4 holds another seat's tile. Each
    // take-back finds nothing to bring home, so the loop must stop after the first.
    m.serialanim[0][0] = 1;
    m.serialani[4][0] = 1;
    int geriTopla = 0;
    std::vector<std::pair<int, int>> tasimalar;
    // The four hooks are called in place of the window's actions. The first counts take-backs, and
    // the third records each move as (from slot, to slot).
    const bool oynadi = otomatikOyun(m, {[&] { ++geriTopla; }, [] {},
                                         [&](int s, int t) { tasimalar.emplace_back(s, t); },
                                         [] {}});
    EXPECT_EQ(geriTopla, 1);
    // The only move is the throw from slot 5, holding the 30, to slot 42.
    EXPECT_EQ(tasimalar, (std::vector<std::pair<int, int>>{{5, 42}}));
    EXPECT_FALSE(oynadi); // nothing changed on the rack, the table or the turn
}

TEST(AutomaticPlay, In101AFullRackEndsTheTakeBack)
{
    // A rack restored full while a lone tile of the user's lies on the table: nothing
    // can come back, the discard is refused while it lies there, and the play still
    // ends, with the tile where it lies and the rack as it was.
    TasMasasi m = sirasi(8);
    // Every rack slot gets a colour-3 tile. With 1 + i % 13 the numbers run 2..13, 1, 2, ... so no
    // slot is free for the tile lying on the table.
    for (int i = 1; i <= rafSlotu; ++i)
        m.iskarta[size_t(i)] = int16_t(tas(3, 1 + i % 13));
    m.serialanim[0][0] = tas(0, 1);
    m.acmaturu = 1;
    const auto raf = m.iskarta;
    const auto basta = tiletest::kendiTaslari(m);
    const OtomatikOyun o = otomatikOyun(m);
    tiletest::yerlesimiDenetle(m, basta, "after the automatic play");
    EXPECT_TRUE(kendiTasiVar(m));
    EXPECT_EQ(m.iskarta, raf);
    EXPECT_FALSE(o.hamleVar);
}

TEST(GameFlow, ResetStopAndResume)
{
    // One pass per game type: 8, 10, 9 and 13. startkontrol returns the areas to clear, {3} for
    // type 9 and {2, 3} for the others. The run rows are emptied only at 8 and 10.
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
        EXPECT_EQ(temizle, (tur == 9 ? std::vector<int>{3} : std::vector<int>{2, 3}));
        EXPECT_EQ(m.serialani[3][3], tur == 8 || tur == 10 ? 0 : 4);
        EXPECT_EQ(m.dominozinciri[30], 0);
        // The left chain end's position always goes back to 3800, while the open count stays.
        EXPECT_EQ(m.solucx, 3800);
        EXPECT_EQ(m.solucsayi, 4); // the open counts stay
        EXPECT_EQ(m.acmaturu, 0);
        EXPECT_FALSE(m.acildi || m.oncekiacildi);
        EXPECT_EQ(m.alinanokeyler[2][17], 0);
        EXPECT_EQ(m.sonacilanturu, -1);
    }
    TasMasasi m = sirasi(8);
    m.kalanhamlesuresi = 7;
    // Stop (1) returns nothing and clears the turn, the clock and play. Resume (2) returns the
    // turn for the user's seat and reloads the 7 seconds left to a fresh 50. Any other code, as 3
    // here, returns nothing.
    EXPECT_FALSE(oyundurdur(m, 1));
    EXPECT_FALSE(m.sirabende || m.saatcalisiyor || m.oyundevam);
    const auto sira = oyundurdur(m, 2);
    ASSERT_TRUE(sira);
    EXPECT_TRUE(sira->sirasizde);
    EXPECT_TRUE(m.sirabende && m.saatcalisiyor && m.oyundevam);
    EXPECT_EQ(m.kalanhamlesuresi, 50); // a fresh count
    EXPECT_FALSE(oyundurdur(m, 3));
}
