// The turn of the tile games: the discard check's refusals and messages, the 101 and
// 51 finish, the turn display, the server's ":771" to ":774", the indicator click and
// the finished hands drawn from ":739" and ":776".
#include "support/qt_printers.h"
#include "tile_fixture.h"
#include "tiles/tile_laying.h"
#include "tiles/tile_turn.h"

#include <functional>

using namespace tiles;
using tiletest::diz;
using tiletest::tas;

namespace
{

// The okey for every table that masa builds. The discard cases throw it from slot 5, and the
// finish cases expect it as the last number of ":776" when it is the tile thrown.
constexpr int okey = tas(2, 2);

// The user in seat 2 of table 7, on his turn, with the pile tile drawn.
TasMasasi masa(int oyunturu)
{
    TasMasasi m;
    m.oyunturu = int16_t(oyunturu);
    m.okeykodu = okey;
    m.benimkoltuk = 2;
    m.masanumarasi = QStringLiteral("7");
    // The pile count goes into the ":771" throw message exactly as this copy holds it. That is why
    // it appears as the fourth number after ":771" in atis below.
    m.ortasayisikopya = QStringLiteral("40");
    m.sirabende = true;
    m.oyundevam = true;
    m.saatcalisiyor = true;
    m.yerdencekti = true;
    // diz fills from slot 1, so slot 4 holds tas(3, 11) and slot 5 the okey. Slots 1 to 6 are the
    // only nonzero entries below the pile slot.
    diz(m.iskarta, 1, {tas(0, 1), tas(0, 2), tas(1, 9), tas(3, 11), okey, tas(1, 3)});
    // Slot 43 holds the pile tile. While it is nonzero, throwing without having drawn is refused.
    // The second case empties it to show the throw is then accepted.
    m.iskarta[43] = tas(3, 3);
    m.secilislot = 4; // the 11 of colour 3
    return m;
}

QStringList mesajlar(std::initializer_list<const char*> l)
{
    // Builds a list from literals so that the expected messages in the table can start with ":778"
    // penalties and append the shared throw and rack messages.
    QStringList out;
    for (const char* s : l)
        out << QString::fromUtf8(s);
    return out;
}

} // namespace

TEST(Discard, RefusalsAndMessages)
{
    struct Durum {
        const char* ad;
        int oyunturu;
        std::function<void(TasMasasi&)> hazirla;
        const char* uyari;
        QStringList mesajlar;
        bool tasinir;
    };
    // The rack sent after the throw has 40 entries: six slots with slot 4 now 0, then 34 zeros. In
    // the okey case below, slot 4 is back and slot 5 reads 0 instead.
    const QString rafSonra = QStringLiteral("1-2-22-0-28-16") + QStringLiteral("-0").repeated(34);
    // The throw of slot 4 at table 7 from seat 2, with the pile count "40" taken from
    // ortasayisikopya.
    const QString atis = QStringLiteral(":771 7 2 3 40 50 15 1 0");
    const QString raf = QStringLiteral(":792 7 ") + rafSonra;
    // Each row is a setup on top of masa and the outcome expected from oyunyanatasat: the warning
    // text, or none; the messages sent in order; and whether the tile may move.
    const Durum durumlar[] = {
        {"no draw while the pile has a tile",
         8,
         [](TasMasasi& m) { m.yerdencekti = false; },
         "Yerden Taş Çekmediniz",
         {},
         false},
        {"no draw and nothing to draw",
         8,
         [](TasMasasi& m) {
             m.yerdencekti = false;
             // With the pile slot empty, the missing draw is no longer a refusal. The usual throw
             // and rack messages go out.
             m.iskarta[43] = 0;
         },
         nullptr,
         {atis, raf},
         true},
        {"side tile taken, nothing laid",
         8,
         [](TasMasasi& m) {
             m.yerdencekti = false;
             m.yandanaldi = true;
             m.yandantas = tas(1, 9);
             m.yandantassayisi = 1;
         },
         "Yandan Taş Çektiyseniz Açmak Zorundasınız",
         {},
         false},
        {"side tile taken, laid others but not it",
         8,
         [](TasMasasi& m) {
             m.yerdencekti = false;
             m.yandanaldi = true;
             m.yandantas = tas(1, 9);
             m.yandantassayisi = 1;
             m.acmaturu = 1;
             m.acildi = true;
             // A three-tile run laid in the user's own row. It is enough to count as laid, but the
             // side tile tas(1, 9) is not among it.
             for (int c = 4; c < 7; ++c)
                 m.serialanim[0][size_t(c)] = tas(0, c + 1);
         },
         "Yandan Aldığınız Taşı Kullanmak Zorundasınız",
         {},
         false},
        {"a row of two tiles on the table",
         8,
         [](TasMasasi& m) {
             // Two tiles alone in row 3 form a group too short to be valid, so the layout check
             // refuses.
             m.serialani[3][0] = 1;
             m.serialani[3][1] = 2;
         },
         "Taş Diziliminde Hata Var",
         {},
         false},
        {"laid below the opening",
         8,
         [](TasMasasi& m) {
             // Opening type 1 with only this three-tile run does not reach the opening, so the
             // user is told to collect the tiles back.
             m.acmaturu = 1;
             for (int c = 4; c < 7; ++c)
                 m.serialanim[0][size_t(c)] = tas(0, c + 1);
         },
         "Eliniz Açmıyor Taşları Geri Toplayın",
         {},
         false},
        {"an işlek tile", 8,
         [](TasMasasi& m) {
             // A run of colour 3 from 8 to 10 on the table, which the thrown 11 of colour 3 would
             // extend. The throw is accepted, but one ":778" penalty goes out before it.
             for (int c = 7; c < 10; ++c)
                 m.serialani[0][size_t(c)] = tas(3, c + 1);
         },
         "Yere İşlek Taş Attınız", mesajlar({":778"}) << atis << raf, true},
        {"collected back and işlek: two penalties", 10,
         [](TasMasasi& m) {
             // A pending collect-back penalty adds a second ":778" ahead of the işlek one. The
             // flag is cleared once the throw is accepted.
             m.toplamacezasi = true;
             for (int c = 7; c < 10; ++c)
                 m.serialani[0][size_t(c)] = tas(3, c + 1);
         },
         "Yere İşlek Taş Attınız", mesajlar({":778", ":778"}) << atis << raf, true},
        {"Okey: the side tile just taken",
         9,
         [](TasMasasi& m) {
             m.yandanaldi = true;
             // In the Okey game, the selected tile equals the side tile just taken, so the throw
             // is refused.
             m.yandantas = tas(3, 11);
         },
         "Yandan Aldığınız Taşı Atamazsınız",
         {},
         false},
        {"Okey: the okey thrown", 9, [](TasMasasi& m) { m.secilislot = 5; }, "Yere Okey Attınız",
         mesajlar({":778", ":771 7 2 3 40 28 26 0 0"})
             << QStringLiteral(":792 7 1-2-22-50-0-16") + QStringLiteral("-0").repeated(34),
         true},
        {"a pile count that reads like a placeholder goes out as it is",
         8,
         [](TasMasasi& m) { m.ortasayisikopya = QStringLiteral("%0"); },
         nullptr,
         {QStringLiteral(":771 7 2 3 %0 50 15 1 0"), raf},
         true},
        {"Banko: the penalty follows", 11, [](TasMasasi&) {}, nullptr,
         QStringList{atis, raf} << QStringLiteral(":777 12"), true},
        {"Okey: the last tile sends nothing",
         9,
         [](TasMasasi& m) {
             // The selected 11 of colour 3 is the only tile left. Throwing it is accepted and may
             // move, but sends no message.
             m.iskarta.fill(0);
             m.iskarta[4] = tas(3, 11);
         },
         nullptr,
         {},
         true},
    };
    for (const Durum& d : durumlar) {
        TasMasasi m = masa(d.oyunturu);
        d.hazirla(m);
        // A snapshot taken before the call, so that a refusal can be checked to leave the rack as
        // it was.
        const TasMasasi once = m;
        const AtisSonucu s = oyunyanatasat(m);
        SCOPED_TRACE(d.ad);
        EXPECT_EQ(s.uyari, d.uyari ? QString::fromUtf8(d.uyari) : QString());
        EXPECT_EQ(s.mesajlar, d.mesajlar);
        EXPECT_EQ(s.tasinir, d.tasinir);
        // Acceptance is expected exactly when messages go out or the tile may move; a refusal has
        // neither.
        EXPECT_EQ(s.kabul, d.mesajlar.size() > 0 || d.tasinir);
        if (!s.kabul) {
            // A refusal changes nothing but the blink.
            EXPECT_EQ(m.iskarta, once.iskarta);
            EXPECT_TRUE(m.sirabende && m.saatcalisiyor);
            // Of the refusals, only the missing draw makes the pile blink.
            EXPECT_EQ(s.yanipsonme, QString::fromUtf8(d.uyari) == u"Yerden Taş Çekmediniz");
        } else {
            // An accepted throw ends the turn, stops the clock and clears any collect-back
            // penalty.
            EXPECT_FALSE(m.sirabende || m.saatcalisiyor || m.toplamacezasi);
            if (!s.mesajlar.isEmpty()) {
                // When messages were sent, the draw and side-take flags are reset for the next
                // turn.
                EXPECT_FALSE(m.yerdencekti || m.yandanaldi);
            }
            EXPECT_EQ(m.sonacilanturu, -1);
        }
    }
}

TEST(Discard, BankoShowsThePenaltyAndTheTurnEndsTheLays)
{
    TasMasasi m = masa(11);
    // With the points line equal to the turn-start total, the line is hidden after the throw.
    m.puansatiri = QStringLiteral("Seri Toplam : 0");
    m.turbasitoplam = m.puansatiri;
    // This marker is expected to be cleared by the Banko throw.
    m.alinanokeyler[1][17] = -1;
    // Saves a backup rack under 2. The throw is expected to empty that backup.
    m.iskratkayit(2);
    const AtisSonucu s = oyunyanatasat(m);
    // The same 12 that the ":777 12" message carries in the Banko row of the discard table.
    EXPECT_EQ(s.cezaYazisi, QStringLiteral("Ceza: 12"));
    EXPECT_FALSE(m.puansatirigorunur); // unchanged points line: hidden
    EXPECT_EQ(m.alinanokeyler[1][17], 0);
    EXPECT_TRUE(m.iskartayedek2.isEmpty());
}

TEST(Discard, FinishScoresOf101And51)
{
    struct Durum {
        int oyunturu, acmaturu;
        bool okeyAtildi, kimseAcmadi;
        int laid;
        int puan;
    };
    // Each row gives game type, opening type, whether the okey is the tile thrown, whether nobody
    // else opened, the laid count, and the expected score. In the 101 game a plain finish is -101.
    // Throwing the okey or nobody else having opened each double it: -202 alone and -404 together.
    // The 51 game starts from -51 and follows the same table, and opening type 2 doubles again.
    // With okey and nobody opened under type 2, 21 laid tiles give -808 where 20 give -404.
    const Durum durumlar[] = {
        {8, 1, false, false, 21, -101}, {8, 1, true, false, 21, -202},
        {8, 1, false, true, 21, -202},  {8, 1, true, true, 21, -404},
        {8, 2, false, false, 3, -202},  {8, 2, true, true, 21, -808},
        {8, 2, true, true, 20, -404},   {10, 1, false, false, 3, -51},
        {10, 1, true, true, 21, -204},  {10, 2, false, false, 3, -102},
        {10, 2, true, true, 21, -408},
    };
    for (const Durum& d : durumlar) {
        TasMasasi m = masa(d.oyunturu);
        // Only slot 9 holds a tile, so throwing it ends the hand.
        m.iskarta.fill(0);
        const int atilan = d.okeyAtildi ? okey : tas(3, 11);
        m.iskarta[9] = int16_t(atilan);
        m.secilislot = 9;
        m.acmaturu = int16_t(d.acmaturu);
        m.acildi = true;
        // Only the last entry varies between rows: 0 stands for nobody else having opened, 2 for
        // someone who did.
        m.acmaturleri = {1, 0, 0, int16_t(d.kimseAcmadi ? 0 : 2)};
        for (int i = 0; i < d.laid; ++i)
            m.ciftalanim[size_t(i / 2)][size_t(i % 2)] = 5;
        const AtisSonucu s = oyunyanatasat(m);
        EXPECT_EQ(s.mesajlar, QStringList{QStringLiteral(":776 %1 %2").arg(d.puan).arg(atilan)})
            << d.oyunturu << " " << d.acmaturu << " " << d.laid;
        EXPECT_FALSE(s.tasinir);
        // After the finish the user holds no tile of his own.
        EXPECT_FALSE(kendiTasiVar(m));
    }
}

TEST(Turn, TheMoverAndTheClock)
{
    struct Durum {
        int seviye, oyunturu, sure;
    };
    // Each row gives the auto-play level, the game type and the expected clock. Level 1 gives 50
    // in game 8 and 30 in game 13. Level 2 gives 20, level 3 gives 10, and level 4 keeps the 33
    // seconds already left.
    for (const Durum& d : {Durum{1, 8, 50}, {1, 13, 30}, {2, 9, 20}, {3, 13, 10}, {4, 8, 33}}) {
        TasMasasi m = masa(d.oyunturu);
        m.sirabende = false;
        m.saatcalisiyor = false;
        m.otooynaseviyesi = int16_t(d.seviye);
        // Set to 33 so that the level 4 row shows the remaining time left untouched.
        m.kalanhamlesuresi = 33;
        m.puansatiri = QStringLiteral("Seri Toplam : 12");
        const SiraGosterimi g = sirabelirt(m, 2);
        // The user's own seat is highlighted as label 0, with the turn banner, a glow and the two
        // sounds.
        EXPECT_EQ(g.vurgulanan, 0);
        EXPECT_TRUE(g.sirasizde && g.parlat);
        EXPECT_EQ(g.sesler, (std::vector<int>{102, 104}));
        EXPECT_TRUE(m.sirabende && m.saatcalisiyor);
        EXPECT_EQ(m.kalanhamlesuresi, d.sure);
        // The points line is snapshotted at turn start, so a later throw can tell whether it
        // changed.
        EXPECT_EQ(m.turbasitoplam, m.puansatiri);
    }
    TasMasasi m = masa(8);
    const SiraGosterimi sag = sirabelirt(m, 3);
    // Seat 3, the next one from the user in seat 2, maps to label 1 and does not hand the user the
    // turn.
    EXPECT_EQ(sag.vurgulanan, 1);
    EXPECT_FALSE(sag.sirasizde);
    EXPECT_FALSE(m.sirabende || m.saatcalisiyor);
    m.sirabende = true;
    const SiraGosterimi kimse = sirabelirt(m, 0);
    EXPECT_EQ(kimse.vurgulanan, -1);
    EXPECT_TRUE(kimse.sesler.empty());
    EXPECT_TRUE(m.sirabende); // seat 0 only resets the labels
    m.seyirci = true;
    m.benimkoltuk = 1;
    // A spectator in seat 1 sees his own seat as label 0 but is never given the turn or the
    // banner.
    const SiraGosterimi izleyen = sirabelirt(m, 1);
    EXPECT_EQ(izleyen.vurgulanan, 0);
    EXPECT_FALSE(izleyen.sirasizde || m.sirabende);
}

TEST(Turn, DiscardReported)
{
    TasMasasi m = masa(8);
    m.sirabende = false;
    // Seat 1 (left of the user in seat 2) discarded; the user is next.
    AtisBildirimi b = sirakontrol(m, u"1 2 17 38 44 1");
    // The fourth field is the pile count, kept both in ortasayisi and in the copy that the next
    // throw message sends.
    EXPECT_EQ(m.ortasayisi, QStringLiteral("38"));
    EXPECT_EQ(m.ortasayisikopya, QStringLiteral("38"));
    ASSERT_TRUE(b.yigin);
    // Seat 1's thrown tile, the third field, moves to pile position 4. It becomes the user's side
    // tile in slot 41. The fifth field fills pile slot 43 because the user moves next.
    EXPECT_EQ(b.yigin->konum, 4);
    EXPECT_EQ(m.yandantas, 17);
    EXPECT_EQ(m.iskarta[41], 17);
    EXPECT_EQ(m.iskarta[43], 44);
    // The sixth field is the thrower's opening type, stored under index 3 for seat 1.
    EXPECT_EQ(m.acmaturleri[3], 1);
    ASSERT_TRUE(b.sira);
    EXPECT_TRUE(b.sira->sirasizde);
    EXPECT_TRUE(m.saatcalisiyor);

    // The user's own throw goes to position 1 for seat 3, since the user is not next. Slot 43
    // empties, the clock stops, and index 0 takes the opening type 2.
    b = sirakontrol(m, u"2 3 5 37 9 2");
    EXPECT_EQ(b.yigin->konum, 1);
    EXPECT_EQ(m.iskarta[43], 0);
    EXPECT_FALSE(m.saatcalisiyor);
    EXPECT_EQ(m.acmaturleri[0], 2);

    // With fewer than six fields, the pile count is still read, but no pile moves and no turn
    // display is made.
    b = sirakontrol(m, u"9 3 5 36"); // too short: only the pile count
    EXPECT_EQ(m.ortasayisi, QStringLiteral("36"));
    EXPECT_FALSE(b.yigin || b.sira);
    b = sirakontrol(m, u"9 3 5 35 1 7"); // a seat off the board moves no pile
    EXPECT_FALSE(b.yigin);
    EXPECT_TRUE(b.sira);
    // Tile codes 300 and -4 are read as no tile, so both the side tile and the pile slot end up 0.
    b = sirakontrol(m, u"1 2 300 34 -4 0"); // codes without a picture are no tiles
    EXPECT_EQ(b.yigin->tas, 0);
    EXPECT_EQ(m.yandantas, 0);
    EXPECT_EQ(m.iskarta[43], 0);
}

TEST(Turn, SeatEvents)
{
    TasMasasi m = masa(8);
    // Event kind 1 only updates the pile count and moves no pile.
    EXPECT_FALSE(oyuntasislemleri(m, u"3 31", 1).yigin);
    EXPECT_EQ(m.ortasayisi, QStringLiteral("31"));
    // Kind 2 for the user's own seat moves pile 4 with no tile shown and plays sound 111.
    TasIslemi s = oyuntasislemleri(m, u"2 0", 2); // the user took his side tile
    EXPECT_EQ(s.yigin->konum, 4);
    EXPECT_EQ(s.yigin->tas, 0);
    EXPECT_TRUE(s.ses111);
    s = oyuntasislemleri(m, u"3 12", 3);
    EXPECT_EQ(s.yigin->konum, 1);
    EXPECT_EQ(s.yigin->tas, 12);
    // A take by seat 3 moves a pile only for a tile code in range: 0 and 77 move nothing.
    EXPECT_FALSE(oyuntasislemleri(m, u"3 0", 3).yigin);
    EXPECT_FALSE(oyuntasislemleri(m, u"3 77", 3).yigin);
    oyuntasislemleri(m, u"4 2", 4);
    EXPECT_EQ(m.acmaturleri[2], 2);
    // Kind 4 records seat 4's opening type under index 2. A second, different type 7 leaves the
    // recorded 2 unchanged.
    oyuntasislemleri(m, u"4 7", 4);
    EXPECT_EQ(m.acmaturleri[2], 2);
    // Seat 8 is off the board, so a take from it moves no pile.
    EXPECT_FALSE(oyuntasislemleri(m, u"8 1", 2).yigin);
}

TEST(Indicator, ShowFinishAndShortcut)
{
    // Okey: the okey is the 5 of colour 1, so the indicator is its 4.
    TasMasasi m = masa(9);
    m.okeykodu = tas(1, 5);
    m.iskarta.fill(0);
    // Pairs with blank slots between groups, and the indicator tas(1, 4) selected in slot 17.
    // Clicking then sends only ":775" with the slot number.
    diz(m.iskarta, 1, {5, 5, 0, 18, 18, 30, 30, 44, 44, 0, 1, 1, 13, 13, 26, 26, tas(1, 4)});
    m.secilislot = 17;
    GostergeSonucu s = gostergeyeTikla(m);
    EXPECT_EQ(s.mesajlar, QStringList{QStringLiteral(":775 17")});
    EXPECT_FALSE(m.bitirdi);

    // Once slot 17 holds a tile that pairs nothing, the click finishes the hand. It sends the rack
    // under ":739", then the score and the thrown code under ":776", and stops the clock.
    m.iskarta[17] = 9;
    s = gostergeyeTikla(m);
    ASSERT_EQ(s.mesajlar.size(), 2);
    EXPECT_TRUE(s.mesajlar[0].startsWith(QLatin1String(":739  5 5 0 18")));
    EXPECT_TRUE(s.mesajlar[0].endsWith(QLatin1String(" 0 9")));
    EXPECT_EQ(s.mesajlar[1], QStringLiteral(":776 2 9"));
    EXPECT_TRUE(m.bitirdi);
    EXPECT_FALSE(m.saatcalisiyor);
    // bitirdi blocks a second finish in the same hand, so a repeat click sends nothing.
    EXPECT_TRUE(gostergeyeTikla(m).mesajlar.isEmpty()); // one finish a hand

    m.bitirdi = false;
    m.oyunturu = 11;
    // Under game type 11 the same pair finish scores -100 instead of 2.
    EXPECT_EQ(gostergeyeTikla(m).mesajlar.value(1), QStringLiteral(":776 -100 9"));

    m.bitirdi = false;
    // Slot 2 held the second 5 of the first pair. Turning it into a 6 breaks the pair, so the
    // finish is refused with a warning to lay the pairs spaced and in order.
    m.iskarta[2] = 6;
    s = gostergeyeTikla(m);
    EXPECT_TRUE(s.mesajlar.isEmpty());
    EXPECT_EQ(s.uyari, QStringLiteral("Perleri Aralıklı ve Düzgün Dizin"));

    m.sirabende = false;
    EXPECT_EQ(gostergeyeTikla(m).uyari, QStringLiteral("Sira Sizde Değil"));

    TasMasasi y = masa(8);
    // In game 8 a click with a tile selected throws it to the table instead. With no slot
    // selected, it does not.
    EXPECT_TRUE(gostergeyeTikla(y).yereAt);
    y.secilislot = 0;
    EXPECT_FALSE(gostergeyeTikla(y).yereAt);
}

TEST(FinishedHands, DrawnFromTheServer)
{
    const Tepki b = biteneltas(u" 0 0 12 13 1 0 0 7 -3 99 ");
    // The finished hand clears area 2 and draws only the tile codes in range, with one sound for
    // each drawn tile. Zeros, -3 and 99 draw nothing.
    EXPECT_EQ(b.temizle, std::vector<int>{2});
    EXPECT_EQ(b.cizimler,
              (std::vector<KucukTas>{{2, 0, 0, 12}, {2, 1, 0, 13}, {2, 2, 0, 1}, {2, 4, 0, 7}}));
    EXPECT_EQ(b.sesler.size(), 4u);

    const Tepki k = kazananiskarta(u"5 6 0 x 7 ");
    EXPECT_TRUE(k.temizle.empty() && k.sesler.empty());
    // The winner's rack draws without clearing or sound. The 0 is skipped, and nothing from the x
    // onward is drawn.
    EXPECT_EQ(k.cizimler, (std::vector<KucukTas>{{2, 1, 0, 5}, {2, 2, 0, 6}}));
    EXPECT_EQ(kazananiskarta(u"5 6").cizimler.size(),
              1u); // the part after the last blank is not read
}
