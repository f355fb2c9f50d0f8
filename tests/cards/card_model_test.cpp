// The card codes, the game types, the seat rotation and the card-table model.
#include "cards/card_codes.h"
#include "cards/card_table_model.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace cards;

TEST(CardCodes, SuitsAndRanksOfBothPacks)
{
    // 52-card pack: suit x 13 + rank; the queens and kings of every suit.
    for (int suit = 0; suit < 4; ++suit) {
        EXPECT_EQ(kartRengi(suit * 13 + 11, Deste::Elliiki), suit);
        EXPECT_EQ(kartDegeri(suit * 13 + 11, Deste::Elliiki), 11);
        EXPECT_EQ(degerYazisi(suit * 13 + 11, Deste::Elliiki), QStringLiteral("Q"));
        EXPECT_EQ(degerYazisi(suit * 13 + 12, Deste::Elliiki), QStringLiteral("K"));
    }
    EXPECT_EQ(degerYazisi(1, Deste::Elliiki), QStringLiteral("2"));
    EXPECT_EQ(degerYazisi(9, Deste::Elliiki), QStringLiteral("10"));
    EXPECT_EQ(degerYazisi(13, Deste::Elliiki), QStringLiteral("A"));
    // Pelvat pack: suit x 5 + rank, J Q K 10 A.
    EXPECT_EQ(kartRengi(20, Deste::Pelvat), 3);
    EXPECT_EQ(kartDegeri(20, Deste::Pelvat), 5);
    EXPECT_EQ(degerYazisi(9, Deste::Pelvat), QStringLiteral("10"));
    EXPECT_EQ(degerYazisi(6, Deste::Pelvat), QStringLiteral("J"));
    // Codes a pack lacks read as no card.
    for (const auto& [kod, d] : {std::pair{0, Deste::Elliiki},
                                 {53, Deste::Elliiki},
                                 {21, Deste::Pelvat},
                                 {-1, Deste::Pelvat},
                                 {5, Deste::Yok}}) {
        EXPECT_FALSE(gecerliKart(kod, d)) << kod;
        EXPECT_EQ(kartRengi(kod, d), -1);
        EXPECT_TRUE(degerYazisi(kod, d).isEmpty());
    }
}

TEST(CardCodes, GameTypesNamesAndTrump)
{
    EXPECT_EQ(kartOyunu(4)->slot, 30);
    EXPECT_EQ(kartOyunu(4)->koltuk, 3);
    EXPECT_EQ(kartOyunu(5)->gomu, 4);
    EXPECT_EQ(kartOyunu(12), nullptr);
    EXPECT_EQ(deste(2), Deste::Pelvat);
    EXPECT_EQ(deste(7), Deste::Elliiki);
    EXPECT_EQ(deste(13), Deste::Yok);
    EXPECT_EQ(oyunAdi(u"7"), QStringLiteral("King(Kanlı)"));
    EXPECT_EQ(oyunAdi(u"12"), QStringLiteral("Tavla"));
    EXPECT_EQ(oyunAdi(u"8"), std::nullopt);
    EXPECT_EQ(oyunAdi(u"01"), std::nullopt);
    EXPECT_EQ(kozYazisi(2), QStringLiteral("Koz : Maça"));
    EXPECT_EQ(kozYazisi(0), QString());
    EXPECT_EQ(kozYazisi(5), QString());
}

TEST(CardCodes, SeatsTurnSoThatTheOwnSeatIsAtTheBottom)
{
    // Own seat 3: seat 1 at the top, 2 at the left, 4 at the right.
    EXPECT_EQ(yer(3, 3), 0);
    EXPECT_EQ(yer(4, 3), 1);
    EXPECT_EQ(yer(1, 3), 2);
    EXPECT_EQ(yer(2, 3), 3);
    for (int own = 1; own <= 4; ++own)
        for (int place = 0; place < 4; ++place)
            EXPECT_EQ(yer(koltuk(place, own), own), place);
    EXPECT_EQ(yer(0, 1), -1);
    EXPECT_EQ(yer(5, 1), -1);
    EXPECT_EQ(koltuk(4, 1), -1);
}

TEST(CardTableModel, HandLayoutByGameType)
{
    EXPECT_EQ(elDuzeni(4).sayi, 30);
    EXPECT_EQ(elDuzeni(4).slotSolu(30), 668);
    EXPECT_EQ(elDuzeni(5).sayi, 16);
    EXPECT_EQ(elDuzeni(5).slotSolu(2), 118);
    EXPECT_EQ(elDuzeni(3).slotSolu(13), 88 + 12 * 40);
    // Backgammon and tables without settings lay out no slot.
    EXPECT_EQ(elDuzeni(12).sayi, 0);
    EXPECT_EQ(elDuzeni(0).slotSolu(7), 88);
    EXPECT_DOUBLE_EQ(ElDuzeni::sagArkaUst(2), 93.16);
    EXPECT_DOUBLE_EQ(ElDuzeni::solArkaUst(13), 328 - 12 * 21.16);
    EXPECT_DOUBLE_EQ(ElDuzeni::ustArkaSol(3), 88 + 2 * 38.8);
}

TEST(CardTableModel, LoadDefaultsAndTheOwnHand)
{
    KartMasasi m;
    EXPECT_EQ(m.hamlesuresi, 20);
    EXPECT_EQ(m.teklifsuresi, 59);
    EXPECT_EQ(m.yerdekikartlar[1], -1);
    EXPECT_EQ(m.sonel[4], -1);
    EXPECT_EQ(m.elimdekikagitlar(), QString());

    m.elkartlari[1] = 5;
    m.elkartlari[3] = 17;
    m.elkartlari[7] = 33;
    m.elkartlari[30] = 2;
    EXPECT_EQ(m.elimdekikagitlar(), QStringLiteral("5 17 33 2"));

    // A reload sets what the load sets and keeps the rest.
    m.kapatmaonayi = true;
    m.molakullanildi = true;
    m.koz = 3;
    m.kalanhamlesuresi = 4;
    m.yuklemeVarsayilanlari();
    EXPECT_FALSE(m.kapatmaonayi);
    EXPECT_FALSE(m.molakullanildi);
    EXPECT_EQ(m.kalanhamlesuresi, 20);
    EXPECT_EQ(m.koz, 3);
    EXPECT_EQ(m.elkartlari[3], 17);
}
