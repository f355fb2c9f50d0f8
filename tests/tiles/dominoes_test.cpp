// Dominoes: the penalty, the pass and the automatic move, laying at either end with the
// snake's geometry, the others' moves (":779") and the line rebuilt from ":783".
#include "support/qt_printers.h"
#include "tile_fixture.h"
#include "tiles/dominoes.h"

using namespace tiles;
using tiletest::diz;

namespace
{

TasMasasi dominoMasasi()
{
    TasMasasi m;
    m.oyunturu = dominoTuru;
    m.benimkoltuk = 2;
    m.masanumarasi = QStringLiteral("5");
    m.sirabende = true;
    m.oyundevam = true;
    return m;
}

} // namespace

TEST(Dominoes, Penalty)
{
    std::array<int16_t, 51> raf{};
    diz(raf, 1, {1, 0, 28, 15}); // 0-0, 6-6, 2-3
    raf[30] = 5;                 // beyond the 24 slots
    const DominoCezasi c = dominoelpuan(raf);
    EXPECT_EQ(c.metin(), QStringLiteral("37 3"));
    EXPECT_EQ(c.yazi(), QStringLiteral("Ceza: 37"));
}

TEST(Dominoes, FirstDominoAndEnds)
{
    TasMasasi m = dominoMasasi();
    m.solucyon = m.sagucyon = 3; // the last hand's stretches
    diz(m.iskarta, 1, {17, 13}); // 2-5, 1-6
    m.secilislot = 1;
    DominoSonucu s = dominoalankontrol(m, 7000, 100, 17, true);
    EXPECT_EQ(s.mesajlar, QStringList{QStringLiteral(":779 5 2 3 17 30 7 1")});
    EXPECT_EQ(s.dominolar, (std::vector<DominoCizimi>{{17, 2, 3800, 280, false}}));
    EXPECT_EQ(s.bosaltilanSlot, 1);
    EXPECT_EQ(m.iskarta[1], 0);
    EXPECT_EQ(m.dominozinciri[30], 17);
    EXPECT_EQ(m.solucsayi, 2);
    EXPECT_EQ(m.sagucsayi, 5);
    EXPECT_EQ(m.sagucyon, 1);
    EXPECT_FALSE(m.sirabende || m.saatcalisiyor);

    m.sirabende = true;
    EXPECT_TRUE(dominoalankontrol(m, 3000, 400, 12, false).dominolar.empty()); // 1-5 on the 2
    s = dominoalankontrol(m, 3801, 400, 12, false);
    EXPECT_EQ(s.dominolar, (std::vector<DominoCizimi>{{12, 2, 4520, 280, true}}));
    EXPECT_EQ(m.dominozinciri[31], 12);
    EXPECT_EQ(m.sagucsayi, 1);
    EXPECT_TRUE(dominoalankontrol(m, 0, 400, 2, false).dominolar.empty());
    EXPECT_EQ(dominoYeri({26, 1, 3800, 280, false}), QRect(3800, 100, 360, 720));
    EXPECT_EQ(dominoKaynagi({26, 1, 3800, 280, false}), QRect(25 * 360, 0, 360, 720));
    EXPECT_EQ(dominoKaynagi({17, 2, 0, 0, false}), QRect(16 * 720, 0, 720, 360));

    m.sirabende = false;
    EXPECT_EQ(dominoalankontrol(m, 3000, 400, 14, true).uyari, QStringLiteral("Sira sizde değil"));
}

TEST(Dominoes, TheLeftEndTurnsDownTheSide)
{
    TasMasasi m = dominoMasasi();
    dominoalankontrol(m, 3000, 400, 7, false); // 0-6: left 0
    // 0-1, 1-2, 2-3, 3-4 to the left: each lying 720 further.
    const int zincir[] = {2, 9, 15, 20};
    int x = 3800;
    for (const int kod : zincir) {
        const DominoSonucu s = dominoalankontrol(m, 3000, 400, kod, false);
        x -= 720;
        ASSERT_EQ(s.dominolar.size(), 1u);
        EXPECT_EQ(s.dominolar[0].x, x);
        EXPECT_EQ(s.dominolar[0].tur, 2);
        EXPECT_EQ(m.solucyon, 1);
    }
    EXPECT_EQ(m.solucx, 920);
    EXPECT_EQ(m.solucsayi, 4);
    DominoSonucu s = dominoalankontrol(m, 3000, 400, 24, false); // 4-5: still the top row
    EXPECT_EQ(m.solucx, 200);
    s = dominoalankontrol(m, 3000, 400, 27, false); // 5-6: down the side, standing
    EXPECT_EQ(s.dominolar, (std::vector<DominoCizimi>{{27, 3, 200, 640, false}}));
    EXPECT_EQ(m.solucyon, 2);
    s = dominoalankontrol(m, 3000, 400, 28, false); // 6-6 lies across the column
    EXPECT_EQ(s.dominolar[0].tur, 4);
    EXPECT_EQ(s.dominolar[0].y, 1360);
    EXPECT_EQ(dominoYeri(s.dominolar[0]), QRect(20, 1360, 720, 360));
    EXPECT_EQ(m.dominozinciri[23], 28);
}

TEST(Dominoes, PassAndAutomaticMove)
{
    TasMasasi m = dominoMasasi();
    diz(m.iskarta, 1, {2, 22});
    DominoSonucu s = dominooyunkontrol(m, 1); // empty board: every domino fits
    EXPECT_EQ(s.uyari, QStringLiteral("Elinizde oynyacak taş var"));
    m.iskarta.fill(0);
    s = dominooyunkontrol(m, 1);
    EXPECT_TRUE(s.mesajlar.isEmpty()); // never a pass on an empty board
    EXPECT_TRUE(m.sirabende);

    diz(m.iskarta, 1, {2, 22});
    m.solucsayi = m.sagucsayi = 4; // the last hand's ends
    s = dominooyunkontrol(m, 2);
    EXPECT_EQ(s.mesajlar, QStringList{QStringLiteral(":779 5 2 3 2 30 9 1")});

    m.sirabende = true;
    m.dominozinciri.fill(0);
    m.dominozinciri[30] = 28;
    m.solucsayi = m.sagucsayi = 6;
    m.iskarta.fill(0);
    diz(m.iskarta, 1, {2, 9});
    s = dominooyunkontrol(m, 1);
    EXPECT_EQ(s.mesajlar, QStringList{QStringLiteral(":779 5 2 3 0 0 4 2")});
    EXPECT_FALSE(m.sirabende);
    EXPECT_EQ(dominooyunkontrol(m, 1).uyari, QStringLiteral("Sira sizde değil"));

    m.sirabende = true;
    m.sagucsayi = 1;
    s = dominooyunkontrol(m, 2); // the first that fits, 0-1, goes to the right end
    EXPECT_EQ(s.mesajlar, QStringList{QStringLiteral(":779 5 2 3 2 31 3 1")});
    EXPECT_EQ(m.sagucsayi, 0);
}

TEST(Dominoes, OthersMovesAndTheRebuild)
{
    TasMasasi m = dominoMasasi();
    DominoBildirimi b = dominosirakontrol(m, u"1 2 28 30 0 6");
    EXPECT_EQ(b.kayit, QStringLiteral("1 2 28 30 0 6"));
    EXPECT_EQ(b.arkaKonumu, 0); // the user is next: no backs change
    EXPECT_EQ(m.dominozinciri[30], 28);
    ASSERT_TRUE(b.sira);
    EXPECT_TRUE(b.sira->sirasizde);

    b = dominosirakontrol(m, u"3 1 22 12 0 5"); // the next seat sits on the left
    EXPECT_EQ(b.arkaKonumu, 4);
    EXPECT_EQ(b.arkaSayisi, 5);
    EXPECT_EQ(m.dominozinciri[29], 22);
    b = dominosirakontrol(m, u"4 1 27 40 0 9");
    EXPECT_EQ(m.dominozinciri[31], 27);
    EXPECT_EQ(b.arkaSayisi, 7);
    b = dominosirakontrol(m, u"1 3 0 0 0 2"); // a pass
    EXPECT_TRUE(b.dominolar.empty());
    EXPECT_EQ(b.arkaKonumu, 2);
    b = dominosirakontrol(m, u"2 3 26 40"); // the user's own move is not laid twice
    EXPECT_TRUE(b.dominolar.empty());

    const DominoSonucu r = dominosirakontrol2(m, u"31 27 30 28 29 22 99 5 x");
    EXPECT_EQ(r.temizle, (std::vector<int>{2, 3}));
    EXPECT_EQ(m.dominozinciri[30], 28);
    EXPECT_EQ(m.dominozinciri[29], 22);
    EXPECT_EQ(m.dominozinciri[31], 27);
    EXPECT_EQ(m.solucsayi, 3);
    EXPECT_EQ(m.sagucsayi, 5);
    EXPECT_EQ(r.dominolar.size(), 3u);
    dominosirakontrol2(m, u"");
    for (const int16_t k : m.dominozinciri)
        EXPECT_EQ(k, 0);
}

TEST(Dominoes, TheLineNeverRunsOffItsCells)
{
    TasMasasi m = dominoMasasi();
    for (int i = 0; i <= 60; ++i)
        m.dominozinciri[size_t(i)] = 1;
    m.solucsayi = m.sagucsayi = 0;
    EXPECT_TRUE(dominoalankontrol(m, 3000, 400, 1, false).dominolar.empty());
    EXPECT_TRUE(dominoalankontrol(m, 5000, 400, 1, false).dominolar.empty());
}

TEST(Dominoes, TheSnakeAroundTheBoard)
{
    // Each domino laid at one end: where it is drawn, how, and the end's open count.
    struct Adim {
        int kod;
        int x, y, tur;
        bool yuksekOnce;
        int uc;
    };
    struct Hat {
        const char* ad;
        int ilk;
        bool sol;
        std::vector<Adim> adimlar;
    };
    const Hat hatlar[] = {
        {"the right end along the top, down the side and back along the bottom",
         7, // 0-6 lying, 6 open on the right
         false,
         {
             {27, 4520, 280, 2, true, 5},   // 5-6
             {24, 5240, 280, 2, true, 4},   // 4-5
             {20, 5960, 280, 2, true, 3},   // 3-4
             {15, 6680, 280, 2, true, 2},   // 2-3 reaches the corner
             {9, 7040, 640, 3, true, 1},    // 1-2 stands under its right half
             {8, 7040, 1360, 4, true, 1},   // 1-1 lies across the column
             {2, 7040, 1720, 3, true, 0},   // 0-1, half a domino after the double
             {4, 7040, 2440, 3, false, 3},  // 0-3, its low half against the line
             {19, 7040, 3160, 4, true, 3},  // 3-3
             {21, 7040, 3520, 3, false, 5}, // 3-5
             {26, 7040, 4240, 4, true, 5},  // 5-5 ends the side
             {17, 6140, 4240, 2, false, 2}, // 2-5 turns onto the bottom after a double
             {14, 5780, 4240, 6, true, 2},  // 2-2 stands on the bottom row
             {16, 5060, 4240, 2, true, 4},  // 2-4
         }},
        {"the left end along the top, down the side and back along the bottom",
         28, // 6-6 standing
         true,
         {
             {27, 3080, 280, 2, false, 5}, // 5-6, its 6 against the line on the right
             {24, 2360, 280, 2, false, 4},
             {20, 1640, 280, 2, false, 3},
             {15, 920, 280, 2, false, 2},
             {9, 200, 280, 2, false, 1},   // still on the top row: x was above 849
             {2, 200, 640, 3, true, 0},     // 0-1 turns down the side
             {1, 200, 1360, 4, true, 0},   // 0-0 lies across the column
             {7, 200, 1720, 3, false, 6},  // 0-6
             {25, 200, 2440, 3, true, 4},  // 4-6
             {23, 200, 3160, 4, true, 4},  // 4-4
             {16, 200, 3520, 3, true, 2},  // 2-4
             {14, 200, 4240, 4, true, 2},  // 2-2 ends the side
             {3, 740, 4240, 2, true, 0},   // 0-2 turns onto the bottom after a double
             {6, 1460, 4240, 2, false, 5}, // 0-5 goes on to the right
         }},
    };
    for (const Hat& h : hatlar) {
        SCOPED_TRACE(h.ad);
        TasMasasi m = dominoMasasi();
        dominoalankontrol(m, 3000, 400, h.ilk, false);
        for (const Adim& a : h.adimlar) {
            const DominoSonucu s = dominoalankontrol(m, h.sol ? 3000 : 4000, 400, a.kod, false);
            ASSERT_EQ(s.dominolar.size(), 1u) << a.kod;
            EXPECT_EQ(s.dominolar[0], (DominoCizimi{a.kod, a.tur, a.x, a.y, a.yuksekOnce}))
                << a.kod;
            EXPECT_EQ(h.sol ? m.solucsayi : m.sagucsayi, a.uc) << a.kod;
        }
        // The board drawn again from the line gives the same pictures.
        std::vector<DominoCizimi> hepsi = dominoCizimleri(m);
        EXPECT_EQ(hepsi.size(), h.adimlar.size() + 1);
        EXPECT_EQ(hepsi.back().x, h.adimlar.back().x);
        EXPECT_EQ(hepsi.back().y, h.adimlar.back().y);
    }
}
