// The Okey and Banko finish check, the finish's rack text, the Banko penalty and the
// rack's numbers that a discard reports.
#include "support/qt_printers.h"
#include "tile_fixture.h"
#include "tiles/tile_rack_rules.h"

#include <QStringList>

using namespace tiles;
using tiletest::diz;
using tiletest::tas;

namespace
{

constexpr int okey = tas(2, 2); // the okey of every case: the 2 of colour 2

// One finish case: its name, the rows laid out from slots 1 and 21 with 0 for a gap, the slot
// chosen to throw and the expected result.
struct BitisDurumu {
    const char* ad;
    std::initializer_list<int> ust; // slots 1.. of the top row
    std::initializer_list<int> alt; // slots 21.. of the bottom row
    int secili;                     // the tile to throw
    // 0 for no finish, 1 for a hand of runs and sets, 2 for seven pairs, as the cases below show.
    int beklenen;
};

} // namespace

TEST(FinishCheck, Cases)
{
    // O and J stand in the rows for the okey and the false joker.
    const int O = okey, J = sahteOkey;
    // In the first case slot 28 holds the 9, the fifteenth tile, and the fourteen left form seven
    // pairs even though gaps split them; in the falling case 1-13-12 of colour 3 runs downward and
    // okeys fill both ends of 5-6.
    const BitisDurumu durumlar[] = {
        {"seven pairs with gaps, fifteenth selected",
         {5, 5, 0, 18, 18, 0, 0, 30, 30, 44, 44},
         {1, 1, 0, 13, 13, 26, 26, 9},
         28,
         2},
        {"seven pairs with an okey in one",
         {5, O, 18, 18, 30, 30, 44, 44, 1, 1, 13, 13, 26, 26, 9},
         {},
         15,
         2},
        {"runs and sets, one colour each run",
         {tas(0, 3), tas(0, 4), tas(0, 5), 0, tas(0, 9), tas(1, 9), tas(2, 9), 0, tas(1, 11),
          tas(1, 12), tas(1, 13), tas(1, 1)},
         {tas(0, 7), tas(1, 7), tas(2, 7), tas(3, 7), 0, 44},
         26,
         1},
        {"a run crossing colours 13, 1, 2 by code",
         {13, 14, 15, 0, tas(0, 9), tas(1, 9), tas(2, 9), 0, tas(1, 11), tas(1, 12), tas(1, 13),
          tas(1, 1)},
         {tas(0, 7), tas(1, 7), tas(2, 7), tas(3, 7), 0, 44},
         26,
         0},
        {"12-13-1 wraps only within one colour",
         {tas(0, 12), tas(0, 13), tas(1, 1), 0, tas(0, 9), tas(1, 9), tas(2, 9), 0, tas(1, 11),
          tas(1, 12), tas(1, 13), tas(1, 1)},
         {tas(0, 7), tas(1, 7), tas(2, 7), tas(3, 7), 0, 44},
         26,
         0},
        {"13-1-2 is no run",
         {tas(0, 13), tas(0, 1), tas(0, 2), 0, tas(0, 9), tas(1, 9), tas(2, 9), 0, tas(1, 11),
          tas(1, 12), tas(1, 13), tas(1, 1)},
         {tas(0, 7), tas(1, 7), tas(2, 7), tas(3, 7), 0, 44},
         26,
         0},
        {"falling 1-13-12 and a run of okeys at both ends",
         {tas(3, 1), tas(3, 13), tas(3, 12), 0, O, tas(0, 5), tas(0, 6), O, 0, tas(1, 4), tas(2, 4),
          tas(3, 4)},
         {tas(0, 10), tas(0, 11), tas(0, 12), tas(0, 13), 0, 44},
         26,
         1},
        {"okey in the middle of a run and in a set; false joker as the okey's tile",
         {tas(0, 1), O, tas(0, 3), tas(0, 4), 0, tas(1, 8), tas(3, 8), O, 0, tas(2, 1), J,
          tas(2, 3)},
         {tas(1, 10), tas(1, 11), tas(1, 12), tas(1, 13), 0, 44},
         26,
         1},
        {"okey standing before a 1 is no run",
         {O, tas(0, 1), tas(0, 2), 0, tas(0, 9), tas(1, 9), tas(2, 9), 0, tas(1, 11), tas(1, 12),
          tas(1, 13), tas(1, 1)},
         {tas(0, 7), tas(1, 7), tas(2, 7), tas(3, 7), 0, 44},
         26,
         0},
        {"the okey before 12-13-1 of one colour and with three 5s",
         {O, tas(1, 12), tas(1, 13), tas(1, 1), 0, tas(0, 5), tas(1, 5), tas(3, 5), O, 0, tas(3, 3),
          tas(3, 4), tas(3, 5)},
         {tas(0, 9), tas(0, 10), tas(0, 11), 0, 44},
         25,
         1},
        {"the okey after 12-13 is the 1",
         {tas(0, 12), tas(0, 13), O, 0, tas(0, 9), tas(1, 9), tas(2, 9), 0, tas(1, 11), tas(1, 12),
          tas(1, 13), tas(1, 1)},
         {tas(0, 7), tas(1, 7), tas(2, 7), tas(3, 7), 0, 44},
         26,
         1},
        {"nothing runs on past the 1 after a 13",
         {tas(0, 12), tas(0, 13), O, tas(0, 2), 0, tas(0, 9), tas(1, 9), tas(2, 9), 0, tas(1, 11),
          tas(1, 12), tas(1, 13)},
         {tas(0, 7), tas(1, 7), tas(2, 7), tas(3, 7), 0, 44},
         26,
         0},
        {"a fourteen-tile stretch is never one group",
         {tas(0, 1), tas(0, 2), tas(0, 3), tas(0, 4), tas(0, 5), tas(0, 6), tas(0, 7), tas(0, 8),
          tas(0, 9), tas(0, 10), tas(0, 11), tas(0, 12), tas(0, 13), O},
         {44},
         21,
         0},
        {"two groups touching are tested as one",
         {tas(0, 3), tas(0, 4), tas(0, 5), tas(0, 9), tas(1, 9), tas(2, 9), 0, tas(1, 11),
          tas(1, 12), tas(1, 13), tas(1, 1)},
         {tas(0, 7), tas(1, 7), tas(2, 7), tas(3, 7), 0, 44},
         26,
         0},
        {"a group ending at slot 20 and one starting at 21",
         {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, tas(0, 3), tas(0, 4), tas(0, 5)},
         {tas(1, 3), tas(1, 4), tas(1, 5), 0, tas(0, 9), tas(1, 9), tas(2, 9), tas(3, 9), 0,
          tas(2, 10), tas(2, 11), tas(2, 12), tas(2, 13), 0, 44},
         35,
         1},
        {"a repeated code stays out of its group",
         {tas(0, 3), tas(0, 4), tas(0, 4), tas(0, 5), 0, tas(0, 9), tas(1, 9), tas(2, 9), 0,
          tas(1, 11), tas(1, 12), tas(1, 13), 0, tas(0, 7), tas(1, 7), tas(2, 7)},
         {44},
         21,
         0},
        {"the selected tile splits a group",
         {tas(0, 3), tas(0, 4), tas(0, 5), 44, tas(0, 6), tas(0, 7), tas(0, 8), 0, tas(1, 11),
          tas(1, 12), tas(1, 13), 0, tas(0, 10), tas(1, 10), tas(2, 10)},
         {},
         4,
         0},
        {"a lone tile between gaps",
         {tas(0, 3), tas(0, 4), tas(0, 5), 0, tas(1, 1), 0, tas(0, 9), tas(1, 9), tas(2, 9), 0,
          tas(1, 11), tas(1, 12), tas(1, 13)},
         {tas(0, 7), tas(1, 7), 0, 44},
         24,
         0},
        {"fewer than fifteen tiles never make seven pairs",
         {5, 5, 18, 18, 30, 30, 44, 44, 1, 1, 13, 13, 9},
         {},
         13,
         0},
    };
    for (const BitisDurumu& d : durumlar) {
        // All 51 entries start at zero, so every slot the case does not name is a gap.
        std::array<int16_t, 51> raf{};
        diz(raf, 1, d.ust);
        diz(raf, 21, d.alt);
        // The copy lets the check be shown to leave the rack untouched, the selected tile
        // included.
        const auto once = raf;
        EXPECT_EQ(oyunelbittikontrol(raf, d.secili, okey), d.beklenen) << d.ad;
        EXPECT_EQ(raf, once) << d.ad;
    }
}

// The rack text lists slots 1..40 with the selected slot left out and its tile appended last: from
// 12, 13, 1 with slot 2 chosen it starts with 12 then 1, and ends with slot 40's 7 and the thrown
// 13.
TEST(FinishCheck, RackTextPutsTheThrownTileLast)
{
    std::array<int16_t, 51> raf{};
    diz(raf, 1, {12, 13, 1});
    raf[40] = 7;
    const QString metin = oyuniskartataslari(raf, 2);
    EXPECT_TRUE(metin.startsWith(QLatin1String(" 12 1 0")));
    EXPECT_TRUE(metin.endsWith(QLatin1String(" 0 7 13")));
    // The text begins with a space, so the split skips empty parts; 39 slots plus the thrown tile
    // give 40 codes.
    EXPECT_EQ(metin.split(u' ', Qt::SkipEmptyParts).size(), 40);
}

TEST(BankoPenalty, Cases)
{
    // ceza is the expected mode-1 penalty, gruplanan the expected mode-2 total of the grouped
    // tiles.
    struct Durum {
        const char* ad;
        std::initializer_list<int> ust;
        int secili;
        int ceza;
        int gruplanan;
    };
    const int O = okey;
    // For the lone-tiles case the penalty is 1+3+5+7+9+11 = 36; for 11-12-13-1 the grouped 37 is
    // 11+12+13+1 and the lone 5 costs 5; with four 7s and a repeated 20 the six grouped 7s make 42
    // and the extra 7 is the penalty.
    const Durum durumlar[] = {
        // The stretch also holds a set of three 5s (5, 18, 44), taken out of the total.
        {"seven pairs cost nothing",
         {5, 5, 18, 18, 30, 30, 44, 44, 1, 1, 13, 13, 26, 26},
         0,
         0,
         15},
        {"no groups and no pairs: the sum of the numbers",
         {tas(0, 1), tas(1, 3), tas(2, 5), tas(3, 7), tas(0, 9), tas(1, 11)},
         0,
         36,
         0},
        {"11-12-13-1 rising",
         {tas(1, 11), tas(1, 12), tas(1, 13), tas(1, 1), 0, tas(0, 5)},
         0,
         5,
         37},
        {"1-13-12 falling", {tas(1, 1), tas(1, 13), tas(1, 12), 0, tas(0, 5)}, 0, 5, 26},
        {"1-2-3 and 3-2-1",
         {tas(0, 1), tas(0, 2), tas(0, 3), 0, tas(3, 3), tas(3, 2), tas(3, 1)},
         0,
         0,
         12},
        {"13 and the 1, 2 of the next colour are no run", {13, 14, 15, 0, tas(0, 5)}, 0, 21, 0},
        {"7-7-7 and four 7s with a repeat", {7, 20, 33, 0, 7, 20, 20, 33}, 0, 7, 42},
        {"5-6-8 fails", {tas(0, 5), tas(0, 6), tas(0, 8)}, 0, 19, 0},
        {"the okey scores the tile it stands for",
         {tas(0, 4), O, tas(0, 6), 0, tas(1, 9), O, tas(3, 9)},
         0,
         0,
         42},
        {"the thrown tile counts nowhere", {tas(0, 4), tas(0, 5), tas(0, 6), tas(3, 13)}, 4, 0, 15},
    };
    for (const Durum& d : durumlar) {
        std::array<int16_t, 51> raf{};
        diz(raf, 1, d.ust);
        raf[41] = tas(3, 12); // the side tile never counts either
        // Mode 1 returns the sum of the numbers no group holds, and its text shows that penalty.
        const BankoSonucu ceza = bankooyunu(raf, d.secili, okey, 1);
        EXPECT_EQ(ceza.sonuc, d.ceza) << d.ad;
        EXPECT_EQ(ceza.yazi(), QStringLiteral("Ceza: ") + QString::number(d.ceza)) << d.ad;
        // Mode 2 returns the grouped total instead while its text still reads Ceza: 0; the okey
        // case scores 4+5+6 and 9+9+9, 42.
        const BankoSonucu puan = bankooyunu(raf, d.secili, okey, 2);
        EXPECT_EQ(puan.sonuc, d.gruplanan) << d.ad;
        EXPECT_EQ(puan.yazi(), QStringLiteral("Ceza: 0")) << d.ad;
    }
}

// A label comes back only when asked; its 33 is 10+11+12, the run, with the lone 4 of colour 1
// left out, and it is hidden once the hand is opened.
TEST(BankoPenalty, PointsLabelBesideTheRack)
{
    TasMasasi m;
    m.okeykodu = okey;
    diz(m.iskarta, 1, {tas(0, 10), tas(0, 11), tas(0, 12), 0, tas(1, 4)});
    // Without the request no label comes back at all.
    EXPECT_FALSE(elsayitoplam(m, false));
    const auto etiket = elsayitoplam(m, true);
    ASSERT_TRUE(etiket);
    EXPECT_TRUE(etiket->goster);
    EXPECT_EQ(etiket->yazi, QStringLiteral("33"));
    m.acildi = true;
    EXPECT_FALSE(elsayitoplam(m, true)->goster);
}

TEST(HandSums, OkeysCountApartAndTheFalseJokerIsTheOkeysTile)
{
    std::array<int16_t, 51> raf{};
    diz(raf, 1, {6, 6, sahteOkey, tas(1, 10), tas(2, 13)});
    // With okey 6 the two 6s count apart as the 2 and the false joker as 6, so 6 + 10 + 13 = 29;
    // selecting slot 4 drops its 10 and gives 19.
    EXPECT_EQ(iskartataspuanlari(raf, 0, 6), QStringLiteral("29 2"));
    EXPECT_EQ(iskartataspuanlari(raf, 4, 6), QStringLiteral("19 2")); // the selected tile
    // Only slots 1..3 are rewritten, so the 10 and 13 in slots 4 and 5 stay and make 24 with the
    // 53's 1, and the single 13 is the one okey.
    diz(raf, 1, {13, 0, sahteOkey});
    EXPECT_EQ(iskartataspuanlari(raf, 0, 13), QStringLiteral("24 1")); // 53 counts as the 1
}

// iskratkayit(n) saves the whole rack into snapshot n and iskartaeldiz(n) writes it back slot by
// slot, empty slots and slot 40 included, then empties that snapshot only.
TEST(RackSnapshots, RestoreEverySlotAndEmptyTheSnapshot)
{
    TasMasasi m;
    diz(m.iskarta, 1, {5, 0, 7});
    m.iskarta[40] = 9;
    m.iskratkayit(1);
    m.iskratkayit(2);
    m.iskarta.fill(0);
    m.iskarta[2] = 3;
    m.iskartaeldiz(1);
    EXPECT_EQ(m.iskarta[1], 5);
    // Slot 2 was 0 when saved, so the restore clears the 3 put there.
    EXPECT_EQ(m.iskarta[2], 0);
    EXPECT_EQ(m.iskarta[40], 9);
    EXPECT_TRUE(m.iskartayedek1.isEmpty());
    EXPECT_FALSE(m.iskartayedek2.isEmpty());
    m.iskarta[1] = 1;
    m.iskartaeldiz(1); // emptied: nothing
    EXPECT_EQ(m.iskarta[1], 1);
    m.iskartayedek2 = QStringLiteral("1 2 x");
    m.iskartaeldiz(2); // a broken snapshot is dropped, the rack stays
    EXPECT_EQ(m.iskarta[1], 1);
    EXPECT_TRUE(m.iskartayedek2.isEmpty());
    // Saving with 3 empties both snapshots instead of filling one.
    m.iskratkayit(1);
    m.iskratkayit(2);
    m.iskratkayit(3);
    EXPECT_TRUE(m.iskartayedek1.isEmpty() && m.iskartayedek2.isEmpty());
    // The rack here is 1, 0, 7; the text for a throw from slot 1 shows that slot empty, 0-0-7,
    // with its codes joined by dashes.
    EXPECT_EQ(m.oyuniskartasonhali(1).section(u'-', 0, 2), QStringLiteral("0-0-7"));
}
