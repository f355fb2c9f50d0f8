// What the card-table window shows of its table's settings.
#include "cards/card_settings.h"
#include "support/qt_printers.h"
#include "tiles/tile_settings.h"

#include <gtest/gtest.h>

TEST(CardSettings, LabelsAndControlsByGameType)
{
    // The eighth field, 3, is the game type: it yields the "Batak" label, the partner's-hand flag
    // and the bid label, while the seventh field, 3, becomes the current hand "3.El".
    auto a = cards::kartMasaAyari(12, u"Keyifli,11,1,0,1,0,3,3,0,0,0");
    ASSERT_TRUE(a);
    EXPECT_EQ(a->label5[5], QStringLiteral("Keyifli"));
    EXPECT_EQ(a->label5[1], QStringLiteral("11 El"));
    EXPECT_EQ(a->label5[2], QStringLiteral("3.El"));
    EXPECT_EQ(a->label5[3], QStringLiteral("İzleyici Açık"));
    EXPECT_EQ(a->label5[4], QStringLiteral("Sohbet Kapalı"));
    EXPECT_EQ(a->label5[0], QStringLiteral("Eşli"));
    EXPECT_EQ(a->label5[6], QStringLiteral("Batak"));
    EXPECT_TRUE(a->esimEli);
    EXPECT_TRUE(a->teklifEtiketi);
    EXPECT_FALSE(a->gomeButonu);

    // Game type 12 turns the same window into the "Tavla" layout: no partners, the backgammon
    // panel, and neither the bid label nor the button.
    a = cards::kartMasaAyari(12, u"T,3,1,1,0,0,1,12,0,0,0");
    EXPECT_EQ(a->label5[6], QStringLiteral("Tavla"));
    EXPECT_EQ(a->label5[0], QStringLiteral("Herkes Kendine"));
    EXPECT_TRUE(a->tavlaPaneli);
    EXPECT_EQ(a->gomeButonu, false);
    EXPECT_FALSE(a->teklifEtiketi);
    // Of the shown types, only type 4 sets gomeButonu.
    EXPECT_EQ(cards::kartMasaAyari(12, u"P,3,1,1,0,0,1,4,0,0,0")->gomeButonu, true);
    // Game type 9 gets no game label on a card table.
    EXPECT_FALSE(cards::kartMasaAyari(12, u"X,3,1,1,0,0,1,9,0,0,0")->label5[6]);
    // Table number 0 yields no settings, and so does an empty body.
    EXPECT_FALSE(cards::kartMasaAyari(0, u"A,3,1,1,0,0,1,3,0,0,0"));
    EXPECT_FALSE(cards::kartMasaAyari(12, u""));
}

TEST(TileSettings, LabelsTitleAndGameType)
{
    // The title joins name, table number and player as "[name][table][player]". Type 8 reads "101
    // Oyunu" with layout 1, and the hands field 11 reads "11 El".
    auto a = tiles::tasMasaAyari(12, u"Yeni Masa,11,1,1,0,0,1,8,1,0,0,", QStringLiteral("oyuncu1"));
    ASSERT_TRUE(a);
    EXPECT_EQ(a->baslik, QStringLiteral("[Yeni Masa][12][oyuncu1]"));
    EXPECT_EQ(a->label5[6], QStringLiteral("101 Oyunu"));
    EXPECT_EQ(a->label5[7], QStringLiteral("Cezalı"));
    EXPECT_EQ(a->label5[1], QStringLiteral("11 El"));
    EXPECT_EQ(a->label5[2], QStringLiteral("1.El"));
    EXPECT_TRUE(a->puanHesapla);
    EXPECT_EQ(a->duzen, 1);
    EXPECT_FALSE(a->esimEli);
    EXPECT_EQ(a->oyunturu, 8);

    // The hands field reads "5 Puan" for this type. The current hand 7 lies beyond 5 hands, so it
    // shows 0. The eleventh field, 1, marks a tournament table.
    a = tiles::tasMasaAyari(3, u"O,5,1,1,1,0,7,9,1,1,1,", QStringLiteral("x"));
    EXPECT_EQ(a->label5[6], QStringLiteral("Okey (Çanak)"));
    EXPECT_EQ(a->label5[1], QStringLiteral("5 Puan"));
    EXPECT_EQ(a->label5[7], QStringLiteral("Renkli"));
    EXPECT_EQ(a->label5[2], QStringLiteral("0.El")); // the current hand beyond the hands
    EXPECT_EQ(a->label5[9], QStringLiteral("Turnuva Masası"));
    EXPECT_TRUE(a->pot);
    EXPECT_TRUE(a->esimEli);
    EXPECT_EQ(a->duzen, 2);

    // Type 13 is dominoes: no partner's hand, and label5[8] reads "Ceza: 0".
    a = tiles::tasMasaAyari(3, u"D,5,1,1,1,0,1,13,0,0,0,", QStringLiteral("x"));
    EXPECT_TRUE(a->domino);
    EXPECT_FALSE(a->esimEli);
    EXPECT_EQ(a->label5[8], QStringLiteral("Ceza: 0"));
    EXPECT_EQ(a->label5[7], QString()); // 51, Banko and dominoes have no option

    // Fields 2 or 7 that are no numbers skip only the hand check.
    a = tiles::tasMasaAyari(3, u"D,x,1,1,1,0,9,10,0,0,1,", QStringLiteral("x"));
    // Because the hands field is "x", current hand 9 is shown as it stands; type 10 reads "51
    // Oyunu".
    EXPECT_EQ(a->label5[6], QStringLiteral("51 Oyunu"));
    EXPECT_EQ(a->label5[2], QStringLiteral("9.El"));
    EXPECT_EQ(a->label5[9], QStringLiteral("Turnuva Masası"));
    EXPECT_EQ(a->oyunturu, 10);
    EXPECT_FALSE(tiles::tasMasaAyari(3, u"", QStringLiteral("x")));
    // Ten fields with the lobby's comma are a field short.
    EXPECT_FALSE(tiles::tasMasaAyari(3, u"D,5,1,1,1,0,1,10,0,0,", QStringLiteral("x")));
    // Table number 0 is rejected even with a full body.
    EXPECT_FALSE(tiles::tasMasaAyari(0, u"A,5,1,1,1,0,1,9,0,0,0,", QStringLiteral("x")));
}
