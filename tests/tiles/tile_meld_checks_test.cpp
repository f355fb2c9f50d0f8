// Where a tile goes in a runs row or a pair, the opening's points and thresholds, which
// area the user may use, and the checks of the layout, the işlek discard and the okey
// take.
#include "support/qt_printers.h"
#include "tile_fixture.h"

using namespace tiles;
using tiletest::tas;

namespace
{

constexpr int okey = tas(2, 2);

struct Masa : TasMasasi {
    Masa()
    {
        okeykodu = okey;
        oyunturu = 8;
    }
    // Cells of a runs row of the table's copy (`kendi`: the user's copy), by number.
    void seri(int satir, std::initializer_list<int> kodlar, bool kendi = false)
    {
        for (const int k : kodlar)
            (kendi ? serialanim[size_t(satir)]
                   : serialani[size_t(satir)])[size_t(tasNumarasi(k) - 1)] = int16_t(k);
    }
};

} // namespace

TEST(RunsPlacement, Cases)
{
    struct Durum {
        const char* ad;
        std::vector<std::pair<int, int>> hucreler; // cell, code in the table's copy of row 0
        int tiklanan;
        int tas;
        int beklenen;
    };
    const int O = okey;
    const Durum durumlar[] = {
        {"an empty row takes a 7 at cell 6", {}, 2, tas(1, 7), 6},
        {"the okey never starts a row", {}, 2, O, -1},
        {"the false joker starts at the okey's number", {}, 9, sahteOkey, 1},
        {"a run takes the tile below", {{4, tas(0, 5)}, {5, tas(0, 6)}}, 0, tas(0, 4), 3},
        {"and the one above", {{4, tas(0, 5)}, {5, tas(0, 6)}}, 0, tas(0, 7), 6},
        {"but not one that does not touch", {{4, tas(0, 5)}, {5, tas(0, 6)}}, 0, tas(0, 8), -1},
        {"nor another colour", {{4, tas(0, 5)}, {5, tas(0, 6)}}, 0, tas(1, 7), -1},
        {"nor a code already there", {{4, tas(0, 5)}, {5, tas(0, 6)}}, 0, tas(0, 5), -1},
        {"a second 7 makes a set growing left", {{6, tas(0, 7)}}, 0, tas(1, 7), 5},
        {"a second 3 makes a set growing right", {{2, tas(0, 3)}}, 0, tas(1, 3), 3},
        {"a full set takes no fifth",
         {{2, tas(0, 3)}, {3, tas(1, 3)}, {4, tas(2, 3)}, {5, O}},
         0,
         tas(3, 3),
         -1},
        {"the okey left of a run", {{4, tas(0, 5)}, {5, tas(0, 6)}}, 1, O, 3},
        {"the okey right of a run", {{4, tas(0, 5)}, {5, tas(0, 6)}}, 12, O, 6},
        {"nothing left of a 1", {{0, tas(0, 1)}, {1, tas(0, 2)}, {2, tas(0, 3)}}, 0, O, -1},
        {"the okey inside a run is its own tile",
         {{2, tas(2, 3)}, {3, tas(2, 4)}, {4, tas(2, 5)}},
         3,
         O,
         1},
        {"and refused where that tile does not fit",
         {{2, tas(0, 3)}, {3, tas(0, 4)}, {4, tas(0, 5)}},
         3,
         O,
         -1},
        {"a row of only okey faces takes nothing", {{3, okeyYuzu}}, 3, tas(0, 1), -1},
        {"cell 13 already holding an okey takes no second",
         {{10, tas(0, 11)}, {11, tas(0, 12)}, {12, tas(0, 13)}, {13, okeyYuzu}},
         12,
         O,
         -1},
    };
    for (const Durum& d : durumlar) {
        Masa m;
        for (const auto& [c, k] : d.hucreler)
            m.serialani[0][size_t(c)] = int16_t(k);
        EXPECT_EQ(tasuyumkontrol(m, 0, d.tiklanan, d.tas), d.beklenen) << d.ad;
    }
}

TEST(PairsPlacement, Cases)
{
    Masa m;
    EXPECT_EQ(casuyumkontrol(m, 0, tas(1, 7)), 0);
    m.ciftalanim[0][0] = tas(1, 7);
    EXPECT_EQ(casuyumkontrol(m, 0, tas(1, 7)), 1);
    EXPECT_EQ(casuyumkontrol(m, 0, tas(3, 7)), -1);
    EXPECT_EQ(casuyumkontrol(m, 0, okey), 1);
    m.ciftalanim[1][0] = okeyYuzu;
    EXPECT_EQ(casuyumkontrol(m, 1, tas(3, 9)), 1);
    m.ciftalanim[2][1] = sahteOkey; // the left half was taken back
    EXPECT_EQ(casuyumkontrol(m, 2, sahteOkey), 0);
    EXPECT_EQ(casuyumkontrol(m, 2, tas(2, 2) + 1), -1);
    m.ciftalani[3] = {5, 5};
    EXPECT_EQ(casuyumkontrol(m, 3, 5), -1); // the table's pair is complete
    m.ciftalani[4][1] = 9;
    m.ciftalanim[4][0] = 9;
    EXPECT_EQ(casuyumkontrol(m, 4, 9), -1); // never into a cell the table holds
    EXPECT_EQ(casuyumkontrol(m, 41, 9), -1);
}

TEST(OpeningPoints, ThresholdsAndLines)
{
    struct Durum {
        int oyunturu;
        int acmaturu;
        std::vector<std::vector<int>> satirlar; // runs: numbers of colour 0 per own row
        int ciftler;                            // pairs: complete own pairs
        bool acildi;
        const char* satir;
    };
    const std::vector<int> ust = {10, 11, 12, 13}; // 46 points
    const Durum durumlar[] = {
        {8, 1, {ust, ust, {1, 2, 5}}, 0, false, "Seri Toplam : 100"},
        {8, 1, {ust, ust, {1, 2, 6}}, 0, true, "Seri Toplam : 101"},
        {10, 1, {ust, {1, 3}}, 0, false, "Seri Toplam : 50"},
        {10, 1, {ust, {1, 4}}, 0, true, "Seri Toplam : 51"},
        {8, 2, {}, 4, false, "Çift Toplam : 4"},
        {8, 2, {}, 5, true, "Çift Toplam : 5"},
    };
    for (const Durum& d : durumlar) {
        Masa m;
        m.oyunturu = int16_t(d.oyunturu);
        m.acmaturu = int16_t(d.acmaturu);
        for (size_t r = 0; r < d.satirlar.size(); ++r)
            for (const int n : d.satirlar[r])
                m.serialanim[r][size_t(n - 1)] = tas(0, n);
        for (int r = 0; r < d.ciftler; ++r)
            m.ciftalanim[size_t(r)] = {int16_t(tas(1, r + 1)), int16_t(tas(1, r + 1))};
        m.ciftalanim[10] = {okeyYuzu, 0}; // half a pair does not count
        elpuanhesaplakontrol(m, 0);
        EXPECT_EQ(m.acildi, d.acildi) << d.satir;
        EXPECT_EQ(m.puansatiri, QString::fromUtf8(d.satir));
        m.oncekiacildi = true; // frozen after a discard with the hand open
        m.acildi = !d.acildi;
        elpuanhesaplakontrol(m, 0);
        EXPECT_EQ(m.acildi, !d.acildi);
    }
}

TEST(OpeningPoints, RowPoints)
{
    Masa m;
    m.seri(0, {tas(0, 4), tas(0, 5)}, false);
    m.seri(0, {tas(0, 6)}, true);
    m.serialanim[0][6] = okeyYuzu; // an okey counts the number of its cell
    EXPECT_EQ(satirpuanhesap(m, 0, 0), 6 + 7);
    m.seri(1, {tas(0, 9)}, false);
    m.serialanim[1][7] = tas(1, 9);
    m.serialanim[1][6] = tas(2, 9);
    EXPECT_EQ(satirpuanhesap(m, 1, 0), 18);
    m.serialanim[2][3] = okeyYuzu; // okey faces alone: no kind, no points
    EXPECT_EQ(satirpuanhesap(m, 2, 0), 0);
    EXPECT_EQ(catirpuanhesap(m, 0), 0);
    m.ciftalanim[0] = {okeyYuzu, tas(3, 3)};
    EXPECT_EQ(catirpuanhesap(m, 0), 1);
}

TEST(OpeningKind, FollowsTheTurnsTiles)
{
    Masa m;
    for (int i = 1; i <= 14; ++i)
        m.iskarta[size_t(i)] = int16_t(i);
    tatirnokontrol(m);
    EXPECT_EQ(m.acmaturu, 0);
    m.ciftalanim[0][0] = 5;
    tatirnokontrol(m);
    EXPECT_EQ(m.acmaturu, 2);
    m.serialanim[0][4] = 5; // pairs first: runs do not change it
    tatirnokontrol(m);
    EXPECT_EQ(m.acmaturu, 2);
    m.ciftalanim[0][0] = 0; // no pairs left and a large rack: not opened
    tatirnokontrol(m);
    EXPECT_EQ(m.acmaturu, 0);
    tatirnokontrol(m); // now the runs tile decides
    EXPECT_EQ(m.acmaturu, 1);
    m.serialanim[0][4] = 0;
    tatirnokontrol(m); // nothing laid and a large rack: back to 0
    EXPECT_EQ(m.acmaturu, 0);
    m.acmaturu = 1;
    for (int i = 1; i <= 2; ++i)
        m.iskarta[size_t(i)] = 0;
    tatirnokontrol(m); // an earlier opening with 12 tiles left stays
    EXPECT_EQ(m.acmaturu, 1);
}

TEST(AreaPermission, Table)
{
    struct Durum {
        int acmaturu;
        bool acildi;
        int alan;
        bool satirdaTas;
        bool kendiTasi;
        int tamCift;
        const char* uyari; // nullptr: allowed
    };
    const Durum durumlar[] = {
        {2, false, 1, true, false, 0, "Elinizi Açmadan İşlek Yapamazsınız"},
        {2, true, 1, false, false, 0, "Çift Açmışken Seri Açamazsınız"},
        {2, true, 1, true, false, 0, nullptr},
        {0, false, 1, true, false, 0, "Elinizi Açmadan İşlek Yapamazsınız"},
        {0, false, 1, false, false, 0, nullptr},
        {1, false, 2, false, false, 5, "Seri Açmışken Çift Açamazsınız"},
        {1, true, 2, false, false, 2, "Çift Açan Olmadığından İşlek Yapamazsınız"},
        {1, true, 2, false, false, 3, nullptr},
        {1, false, 1, true, false, 0, "Elinizi Açmadan İşlek Yapamazsınız"},
        {1, false, 1, true, true, 0, nullptr},
        {0, false, 2, false, false, 0, nullptr},
    };
    for (const Durum& d : durumlar) {
        Masa m;
        m.acmaturu = int16_t(d.acmaturu);
        m.acildi = d.acildi;
        if (d.satirdaTas) m.serialani[4][2] = tas(0, 3);
        if (d.kendiTasi) m.serialanim[4][3] = tas(0, 4);
        for (int r = 0; r < d.tamCift; ++r)
            m.ciftalani[size_t(r)] = {9, 9};
        m.ciftalani[20] = {okeyYuzu, 9}; // pairs with an okey face do not count
        const Izin izin = sericiftkontrol(m, d.alan, 4);
        EXPECT_EQ(izin.verildi, d.uyari == nullptr) << d.acmaturu << d.alan;
        EXPECT_EQ(izin.uyari, d.uyari ? QString::fromUtf8(d.uyari) : QString());
    }
}

TEST(LayoutCheck, RowsAndPairs)
{
    for (int n = 0; n <= 4; ++n) {
        Masa m;
        for (int c = 0; c < n; ++c)
            (c % 2 ? m.serialanim[5] : m.serialani[5])[size_t(2 * c)] = 1;
        EXPECT_EQ(oyuntashatakontrol(m), n == 1 || n == 2) << n;
    }
    Masa m;
    m.ciftalani[3][0] = 7;
    EXPECT_TRUE(oyuntashatakontrol(m));
    m.ciftalanim[3] = {7, okeyYuzu}; // the user completed it with an okey face
    EXPECT_FALSE(oyuntashatakontrol(m));
    Masa b;
    b.ciftalanim[3][0] = 7; // a half pair in the user's copy alone passes
    EXPECT_FALSE(oyuntashatakontrol(b));
}

TEST(IslekCheck, Cases)
{
    Masa m;
    m.seri(0, {tas(0, 4), tas(0, 5), tas(0, 6)});
    m.seri(1, {tas(0, 7), tas(1, 7), tas(2, 7)});
    m.seri(2, {tas(2, 3), tas(2, 4), tas(2, 5)});
    m.ciftalani[0] = {okeyYuzu, tas(1, 5)};
    struct Durum {
        int tas;
        bool islek;
    };
    for (const Durum& d : {Durum{tas(0, 7), true},
                           {tas(0, 3), true},
                           {tas(0, 8), false},
                           {tas(1, 8), false},
                           {tas(0, 5), false},
                           {tas(3, 7), true},
                           {tas(1, 5), true},
                           {okey, true},
                           {sahteOkey, true}, // the 2 of colour 2 extends row 2
                           {tas(3, 11), false}})
        EXPECT_EQ(tasislekkontrol(m, d.tas), d.islek) << d.tas;
    m.seri(1, {tas(3, 7)});
    EXPECT_FALSE(tasislekkontrol(m, tas(3, 7))); // the set is full
}

TEST(OkeyTake, Cases)
{
    Masa m;
    m.seri(0, {tas(0, 4), tas(0, 6)});
    m.serialani[0][4] = okeyYuzu;
    EXPECT_EQ(oyunokeyalkontrol(m, 4, 0, 1, tas(0, 5)).hucre, 4);
    EXPECT_EQ(oyunokeyalkontrol(m, 4, 0, 1, tas(1, 5)).hucre, -1);
    m.serialani[1][6] = tas(0, 7);
    m.serialani[1][5] = tas(1, 7);
    m.serialani[1][4] = okeyYuzu;
    EXPECT_EQ(oyunokeyalkontrol(m, 4, 1, 1, tas(2, 7)).hucre, -1); // a set of three
    m.serialani[1][3] = tas(3, 7);
    EXPECT_EQ(oyunokeyalkontrol(m, 4, 1, 1, tas(2, 7)).hucre, 4);
    EXPECT_EQ(oyunokeyalkontrol(m, 4, 1, 1, tas(3, 7)).hucre, -1); // already in the row
    m.ciftalani[2] = {tas(3, 9), okeyYuzu};
    EXPECT_EQ(oyunokeyalkontrol(m, 1, 2, 2, tas(3, 9)).hucre, 1);
    EXPECT_EQ(oyunokeyalkontrol(m, 1, 2, 2, tas(2, 9)).hucre, -1);
    m.serialani[9][0] = 1; // a row of one tile: the layout is faulty
    const OkeyAlma hata = oyunokeyalkontrol(m, 4, 0, 1, tas(0, 5));
    EXPECT_EQ(hata.hucre, -1);
    EXPECT_EQ(hata.uyari, QStringLiteral("Taş Diziliminde Hata Var "));
}
