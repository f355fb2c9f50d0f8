// The tile and domino codes, the okey, the seat positions and the tile-table model.
#include "support/qt_printers.h"
#include "tiles/tile_codes.h"
#include "tiles/tile_table_model.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tiles;

// The expectations fix the code layout as four colours of 13 over 1..52, so 14 is colour 1 number
// 1, 52 is number 13, and 53 has no colour.
TEST(TileCodes, ColoursNumbersAndTheOkey)
{
    EXPECT_EQ(tasRengi(14), 1);
    EXPECT_EQ(tasNumarasi(14), 1);
    EXPECT_EQ(tasNumarasi(52), 13);
    EXPECT_EQ(tasRengi(53), -1);
    // A 13 indicator makes the 1 of its colour the okey; a 12 the 13.
    for (const auto& [gosterge, okey] :
         {std::pair{13, 1}, {26, 14}, {39, 27}, {52, 40}, {12, 13}, {1, 2}, {40, 41}}) {
        // Each indicator gives the next number of its colour, wrapping 13 to 1; 52 gives 40, the 1
        // of colour 3.
        EXPECT_EQ(okeyKodu(gosterge), okey) << gosterge;
    }
    // Indicator codes outside 1..52 give okey 0.
    EXPECT_EQ(okeyKodu(0), 0);
    EXPECT_EQ(okeyKodu(53), 0);
    // The false joker counts as the okey; the okey face and the blank count 0.
    EXPECT_EQ(tasindegeri(sahteOkey, 27), 1);
    // With okey 13 the false joker is worth 13, the okey's own number.
    EXPECT_EQ(tasindegeri(sahteOkey, 13), 13);
    EXPECT_EQ(tasindegeri(okeyYuzu, 27), 0);
    EXPECT_EQ(tasindegeri(bosHucre, 27), 0);
    // Code 30 is number 4 of colour 2, so it is worth 4; 0 counts 0 and a negative code comes back
    // unchanged.
    EXPECT_EQ(tasindegeri(30, 27), 4);
    EXPECT_EQ(tasindegeri(0, 27), 0);
    EXPECT_EQ(tasindegeri(-3, 27), -3);
}

// Codes 1..28 list the pairs row by row with sol never above sag: 1..7 are 0-0 to 0-6, 8..13 are
// 1-1 to 1-6, and so on to 28 for 6-6.
TEST(TileCodes, Dominoes)
{
    struct Case {
        int kod, sol, sag;
    };
    for (const Case& c : {Case{1, 0, 0},
                          {2, 0, 1},
                          {7, 0, 6},
                          {8, 1, 1},
                          {13, 1, 6},
                          {14, 2, 2},
                          {19, 3, 3},
                          {22, 3, 6},
                          {23, 4, 4},
                          {26, 5, 5},
                          {27, 5, 6},
                          {28, 6, 6}}) {
        const auto d = domino(c.kod);
        ASSERT_TRUE(d) << c.kod;
        EXPECT_EQ(d->sol, c.sol) << c.kod;
        EXPECT_EQ(d->sag, c.sag) << c.kod;
    }
    // Neither 0 nor the domino back decodes to a domino.
    EXPECT_FALSE(domino(0));
    EXPECT_FALSE(domino(dominoArkasi));
}

TEST(TileCodes, SeatPositions)
{
    // Row own-1 gives where each seat shows for a user in seat own; from seat 2, seat 1 shows as 4
    // and seat 2 as 1.
    const int table[4][4] = {{1, 2, 3, 4}, {4, 1, 2, 3}, {3, 4, 1, 2}, {2, 3, 4, 1}};
    for (int own = 1; own <= 4; ++own)
        for (int seat = 1; seat <= 4; ++seat)
            EXPECT_EQ(oyuncusirasi(seat, own), table[own - 1][seat - 1]) << own << seat;
    EXPECT_EQ(oyuncusirasi(7, 1), 7); // own seat 1 passes any argument through
    // With any other own seat, an out-of-range seat or own seat gives 0.
    EXPECT_EQ(oyuncusirasi(7, 2), 0);
    EXPECT_EQ(oyuncusirasi(2, 5), 0);
    // The previous seat wraps from 1 to 4.
    EXPECT_EQ(oncekiKoltuk(1), 4);
    EXPECT_EQ(oncekiKoltuk(3), 2);
}

TEST(TileTableModel, RackAsTextAndLoadDefaults)
{
    TasMasasi m;
    EXPECT_EQ(m.kalanhamlesuresi, 50);
    const QString empty = m.elimdekitaslar();
    // An empty rack prints 40 zeros joined by single spaces, with no trailing space.
    EXPECT_EQ(empty.split(u' ').size(), 40);
    EXPECT_TRUE(empty.startsWith(QLatin1String("0 0")));
    EXPECT_FALSE(empty.endsWith(u' '));

    m.iskarta[1] = 12;
    m.iskarta[21] = 53;
    m.iskarta[40] = 7;
    m.iskarta[41] = 9; // the side tile is not part of the rack text
    const QStringList codes = m.elimdekitaslar().split(u' ');
    ASSERT_EQ(codes.size(), 40);
    // Slot 1 lands at index 0 and slot 40 at index 39.
    EXPECT_EQ(codes[0], QStringLiteral("12"));
    EXPECT_EQ(codes[20], QStringLiteral("53"));
    EXPECT_EQ(codes[39], QStringLiteral("7"));

    m.oyunturu = dominoTuru;
    m.kapatmaonayi = true;
    m.otooynaseviyesi = 3;
    // For dominoes, loading resets the move time to 30, the auto-play level to 1 and the
    // confirmation flag, and leaves the rack as it is.
    m.yuklemeVarsayilanlari();
    EXPECT_EQ(m.kalanhamlesuresi, 30);
    EXPECT_EQ(m.otooynaseviyesi, 1);
    EXPECT_FALSE(m.kapatmaonayi);
    EXPECT_EQ(m.iskarta[21], 53);
}
