// The trick: cards the server reports, the trick end, emptied slots, face-up cards.
#include "card_fixture.h"
#include "cards/button_column.h"
#include "cards/trick_play.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace cards;
using namespace cardtest;

namespace
{

// Slot 0 holds -1 so that indexes 1 to 4 line up with seats or screen places.
std::array<int16_t, 5> dizi(int a, int b, int c, int d)
{
    return {-1, int16_t(a), int16_t(b), int16_t(c), int16_t(d)};
}

// A card's screen place is (seat − own seat) mod 4 + 1. With own seat 2, seat 3 draws at place 2,
// seat 4 at 3, seat 1 at 4 and seat 2 at 1.
TEST(Trick, FourCardsThenTheTrickEnd)
{
    Masa t(3);
    t.m.benimkoltuk = 2; // seat 2 at the bottom, 3 right, 4 top, 1 left
    // A body reads "playing seat, next seat, card".
    sirakontrol(t.m, t.b, u"3 4 25", t.o);
    sirakontrol(t.m, t.b, u"4 1 30", t.o);
    sirakontrol(t.m, t.b, u"1 2 20", t.o);
    EXPECT_EQ(t.m.siradakikoltuk, 2);
    EXPECT_TRUE(t.m.saatler.Timer11);
    // The end body reads "seat, card, taker, points": seat 2 lays 33, and seat 3 takes the trick
    // for 2 points.
    oyuneldondu(t.m, t.b, u"2 33 3 2", 1, t.o);

    const auto ciz = t.olaylar(Olay::Tur::KartCiz);
    ASSERT_EQ(ciz.size(), 4u);
    EXPECT_EQ(std::pair(ciz[0].deger, ciz[0].kart), std::pair(2, 25));
    EXPECT_EQ(std::pair(ciz[1].deger, ciz[1].kart), std::pair(3, 30));
    EXPECT_EQ(std::pair(ciz[2].deger, ciz[2].kart), std::pair(4, 20));
    EXPECT_EQ(std::pair(ciz[3].deger, ciz[3].kart), std::pair(1, 33));
    EXPECT_EQ(t.m.yerdekikartlar, dizi(25, 30, 20, 33));
    // sonel is indexed by screen place rather than by play order, so the own card 33 sits at place
    // 1.
    EXPECT_EQ(t.m.sonel, dizi(33, 25, 30, 20));
    EXPECT_EQ(t.m.siradakikoltuk, 0); // nobody's turn until the trick ends
    EXPECT_TRUE(t.m.saatler.Timer8);
    // The trick end waits as "taker points" until Timer8 fires.
    EXPECT_EQ(t.m.bekleyenelsonu, QStringLiteral("3 2"));

    t.o.clear();
    // The tick shows the last trick small in screen-place order, clears the table and hands the
    // turn to the taker, seat 3.
    Timer8_Timer(t.m, t.b, t.o);
    EXPECT_FALSE(t.m.saatler.Timer8);
    ASSERT_GE(t.o.size(), 3u);
    EXPECT_EQ(t.o[0].tur, Olay::Tur::KucukKartCiz);
    EXPECT_EQ((std::array<int16_t, 4>{t.o[0].kartlar[1], t.o[0].kartlar[2], t.o[0].kartlar[3],
                                      t.o[0].kartlar[4]}),
              (std::array<int16_t, 4>{33, 25, 30, 20}));
    EXPECT_EQ(t.o[1].tur, Olay::Tur::MasaTemizle);
    EXPECT_EQ(t.m.yerdekikartlar, dizi(-1, -1, -1, -1));
    EXPECT_EQ(t.m.sonel, dizi(-1, -1, -1, -1));
    EXPECT_EQ(t.m.siradakikoltuk, 3);
    const auto sira = t.olaylar(Olay::Tur::SiraGoster);
    ASSERT_EQ(sira.size(), 1u);
    EXPECT_EQ(sira[0].deger, 1); // the taker sits on the right
    // The points go to Label9 at the taker's screen place, 2.
    EXPECT_EQ(t.yazi(Kontrol::Label9, 2), QStringLiteral("2 Aldı"));
}

TEST(Trick, NoPointsLeaveTheCountAndALateCardFinishesTheTrickFirst)
{
    Masa t(3);
    sirakontrol(t.m, t.b, u"1 2 5", t.o);
    // Seat 1 takes this trick for 0 points, so no count is written.
    oyuneldondu(t.m, t.b, u"2 7 1 0", 1, t.o);
    t.o.clear();
    // The next trick's first card within the 100 ms.
    sirakontrol(t.m, t.b, u"1 2 40", t.o);
    // The pending trick end runs before the new card is drawn, and the clock is stopped.
    ASSERT_GE(t.o.size(), 3u);
    EXPECT_EQ(t.o[0].tur, Olay::Tur::KucukKartCiz);
    EXPECT_EQ(t.o[1].tur, Olay::Tur::MasaTemizle);
    EXPECT_EQ(t.o.back().tur, Olay::Tur::KartCiz);
    EXPECT_TRUE(t.olaylar(Olay::Tur::Yaz).empty()); // points 0: no "Aldı"
    EXPECT_FALSE(t.m.saatler.Timer8);
    EXPECT_EQ(t.m.yerdekikartlar, dizi(40, -1, -1, -1));
}

TEST(Trick, BadBodiesStayQuiet)
{
    Masa t(3);
    // Bodies with fewer than three fields, or a card of -1, 0 or 99999, are dropped without
    // effect.
    for (QStringView govde : {u"", u"   ", u"x y z", u"1 2", u"1 2 -1", u"1 2 0", u"1 2 99999"})
        sirakontrol(t.m, t.b, govde, t.o);
    EXPECT_EQ(t.m.yerdekikartlar, dizi(-1, -1, -1, -1));
    EXPECT_TRUE(t.olaylar(Olay::Tur::KartCiz).empty());

    // A seat off the table: the card joins the trick but has no place to be painted.
    sirakontrol(t.m, t.b, u"9 1 12", t.o);
    // Seat 9 has no screen place.
    EXPECT_EQ(t.m.yerdekikartlar, dizi(12, -1, -1, -1));
    EXPECT_TRUE(t.olaylar(Olay::Tur::KartCiz).empty());
    // A fifth card finds no free entry.
    for (int i = 0; i < 4; ++i)
        sirakontrol(t.m, t.b, u"2 3 13", t.o);
    // Of the four cards, only three fit after card 12.
    EXPECT_EQ(t.m.yerdekikartlar, dizi(12, 13, 13, 13));
    // These malformed ends, and an end with a third argument of 2 or 7, only have to return;
    // nothing is checked after them.
    oyuneldondu(t.m, t.b, u"", 2, t.o);
    oyuneldondu(t.m, t.b, u"garbage", 1, t.o);
    oyuneldondu(t.m, t.b, u"1 2 3 4", 7, t.o);
}

TEST(Trick, KingOpensTheForbiddenSuit)
{
    struct Durum {
        int kontrat, kart;
        bool kirildi;
    };
    // On a King table (type 7), contracts 7, 8 and 10 set the flag with any card, and contracts 2,
    // 6 and 9 set it with a U card. A K card under contract 2 does not set it, and neither do
    // contracts 1 and 3.
    for (const Durum& d :
         {Durum{2, c("U5"), true}, Durum{6, c("UA"), true}, Durum{9, c("U2"), true},
          Durum{7, c("K9"), true}, Durum{8, c("MJ"), true}, Durum{10, c("S3"), true},
          Durum{2, c("K5"), false}, Durum{1, c("U5"), false}, Durum{3, c("U5"), false}}) {
        Masa t(7);
        t.m.kingoyunu = int16_t(d.kontrat);
        sirakontrol(t.m, t.b, QStringLiteral("2 3 %1").arg(d.kart), t.o);
        EXPECT_EQ(t.m.kupakirildi, d.kirildi) << d.kontrat << " " << d.kart;
    }
    // Outside King the flag is never touched.
    Masa b(3);
    b.m.kingoyunu = 2;
    sirakontrol(b.m, b.b, QStringLiteral("2 3 %1").arg(c("U5")), b.o);
    EXPECT_FALSE(b.m.kupakirildi);
}

TEST(Trick, SlotsEmptiedAndCountsTaken)
{
    Masa t(3);
    t.el({1, 2, 3, 4, 5});
    // Slot 5 is emptied and hidden. Slots 0 and 31 lie outside the hand, so the three calls
    // produce just one event.
    kartsil(t.m, 5, t.o);
    kartsil(t.m, 0, t.o);
    kartsil(t.m, 31, t.o);
    EXPECT_EQ(t.m.elkartlari[5], 0);
    EXPECT_EQ(t.m.elkartlari[4], 4);
    EXPECT_EQ(t.gorunur(Kontrol::Image1, 5), false);
    EXPECT_EQ(t.o.size(), 1u);

    t.o.clear();
    t.m.benimkoltuk = 3;
    // Seat 1 seen from seat 3 is at place (1 − 3) mod 4 + 1 = 3, so its count of 3 lands in
    // Label9's third entry.
    oyunkazananelpuan(t.m, 1, 3, t.o); // seat 1 is at the top for seat 3
    oyunkazananelpuan(t.m, 0, 0, t.o);
    oyunkazananelpuan(t.m, 6, 2, t.o);
    EXPECT_EQ(t.yazi(Kontrol::Label9, 3), QStringLiteral("3 Aldı"));
    EXPECT_EQ(t.gorunur(Kontrol::Label3), false);
    EXPECT_EQ(t.o.size(), 2u);
}

TEST(Trick, FaceUpCards)
{
    Masa t(3);
    // On this default table seat 1 is the user's own seat, which shows nothing. Seat 3 lands at
    // place 3.
    eslikagitlari(t.m, u"1 5-3-9", 1, t.o); // the own seat: nothing
    EXPECT_TRUE(t.o.empty());

    eslikagitlari(t.m, u"3 52-1-13-40-2-27-14-3-39-26-12-0-77", 1, t.o);
    ASSERT_EQ(t.o.size(), 1u);
    EXPECT_EQ(t.o[0].tur, Olay::Tur::YuzuAcik);
    EXPECT_EQ(t.o[0].deger, 3); // seat 3 at the top
    // Code 77 is dropped, and the twelve remaining codes are sorted ascending with 0 first. Two 0
    // pads fill the 14 slots, and eslikartlari keeps the same order.
    const std::array<int16_t, 14> sirali{0, 1, 2, 3, 12, 13, 14, 26, 27, 39, 40, 52, 0, 0};
    EXPECT_EQ(t.o[0].kartlar, sirali);
    EXPECT_EQ(t.m.eslikartlari[6], 14);

    t.o.clear();
    // Mode 2 takes card 27 off display at its sorted index 8. Card 8 is not shown, so it yields no
    // event.
    eslikagitlari(t.m, u"3 27", 2, t.o);
    eslikagitlari(t.m, u"3 8", 2, t.o); // not on display
    ASSERT_EQ(t.o.size(), 1u);
    EXPECT_EQ(t.o[0].kontrol, Kontrol::Image8);
    EXPECT_EQ(t.o[0].indeks, 8);
    EXPECT_EQ(t.m.eslikartlari[8], 0);
}

TEST(Trick, ListsOnTheGridTakeTheNextFreeRow)
{
    Masa t(3);
    t.m.yersirasi = 5;
    // startkontrol resets the row counter, so the first list lands on row 0 despite yersirasi 5.
    startkontrol(t.m, t.o);
    t.o.clear();
    ihalecikartciz(t.m, u" 12 40 3 ", t.o);
    ihalecikartciz(t.m, u"1 2 3 4 5 6 7 8 9 10 11 12 13 14", t.o);
    const auto satirlar = t.olaylar(Olay::Tur::IzgaraCiz);
    ASSERT_EQ(satirlar.size(), 3u);
    // Row 0 from column 0; row 1 in two steps, the fourteenth code at column 13.
    EXPECT_EQ(std::tuple(satirlar[0].deger, satirlar[0].kart), std::tuple(0, 0));
    EXPECT_EQ((std::array<int16_t, 4>{satirlar[0].kartlar[0], satirlar[0].kartlar[1],
                                      satirlar[0].kartlar[2], satirlar[0].kartlar[3]}),
              (std::array<int16_t, 4>{12, 40, 3, 0}));
    EXPECT_EQ(std::tuple(satirlar[1].deger, satirlar[1].kart), std::tuple(0, 1));
    EXPECT_EQ(satirlar[1].kartlar[12], 13);
    // Each IzgaraCiz event carries at most 13 codes, with deger as the column and kart as the row.
    // After two lists, yersirasi points at the free row 2.
    EXPECT_EQ(std::tuple(satirlar[2].deger, satirlar[2].kart), std::tuple(13, 1));
    EXPECT_EQ(satirlar[2].kartlar[0], 14);
    EXPECT_EQ(satirlar[2].kartlar[1], 0);
    EXPECT_EQ(t.m.yersirasi, 2);
}

} // namespace

namespace
{

// What each phase panel shows (true) and hides (false); the rest is left alone.
TEST(PhasePanels, ControlsShownAndHidden)
{
    using K = Kontrol;
    // beklenen lists controls with the visibility a panel must give them; dokunulmaz lists
    // controls the panel must not touch.
    struct Durum {
        int panel;
        std::vector<std::tuple<K, int, bool>> beklenen;
        std::vector<std::pair<K, int>> dokunulmaz;
    };
    const Durum durumlar[] = {
        {1,
         {{K::Label6, 7, true},
          {K::Picture4, 0, false},
          {K::Frame1, 1, false},
          {K::Frame3, 0, false},
          {K::Image2, 3, false},
          {K::Label8, 0, false}},
         {{K::Label9, 1}, {K::Label6, 1}}},
        {2,
         {{K::Frame1, 1, true},
          {K::Frame1, 0, false},
          {K::Label6, 7, false},
          {K::Label9, 4, false}},
         {{K::Picture4, 0}, {K::Label6, 2}}},
        {3,
         {{K::Frame1, 1, false}, {K::Label6, 3, false}, {K::Label9, 2, false}},
         {{K::Picture4, 0}}},
        {4,
         {{K::Label2, 3, true}, {K::Label8, 0, true}, {K::Frame3, 0, false}, {K::Label9, 1, false}},
         {{K::Picture4, 0}, {K::Frame1, 1}}},
        {5,
         {{K::Frame3, 0, true},
          {K::Picture4, 0, true},
          {K::Label6, 4, true},
          {K::Label9, 3, true},
          {K::Label2, 1, false}},
         {{K::Image2, 0}, {K::Frame1, 1}}},
    };
    for (const Durum& d : durumlar) {
        Masa t(3);
        // Each panel runs on a fresh table, so any visibility recorded comes from that one call.
        cntvisiblekontrol(t.m, t.b, d.panel, t.o);
        for (const auto& [k, i, gorunur] : d.beklenen)
            EXPECT_EQ(t.gorunur(k, i), gorunur) << d.panel << " " << int(k) << " " << i;
        for (const auto& [k, i] : d.dokunulmaz)
            EXPECT_EQ(t.gorunur(k, i), std::nullopt) << d.panel << " " << int(k) << " " << i;
    }
    // Play: phase 5, an empty trick, every card lowered; 4: the scores phase.
    Masa t(3);
    t.yer({5, 6});
    t.m.sonel[2] = 7;
    t.m.kalkik[4] = true;
    // Panel 5 enters play: it empties the trick and sonel and lowers every raised card.
    cntvisiblekontrol(t.m, t.b, 5, t.o);
    EXPECT_EQ(t.m.asama, Oyun);
    EXPECT_EQ(t.m.yerdekikartlar[1], -1);
    EXPECT_EQ(t.m.sonel[2], -1);
    EXPECT_FALSE(t.m.kalkik[4]);
    cntvisiblekontrol(t.m, t.b, 4, t.o);
    EXPECT_EQ(t.m.asama, Puanlar);
    t.o.clear();
    // Panels 0, 6 and -1 lie outside 1 to 5 and produce no events.
    for (int p : {0, 6, -1})
        cntvisiblekontrol(t.m, t.b, p, t.o);
    EXPECT_TRUE(t.o.empty());
    // A partners' table draws the hand again with the trump panel.
    t.b.esli = true;
    cntvisiblekontrol(t.m, t.b, 2, t.o);
    EXPECT_EQ(t.olaylar(Olay::Tur::ElCiz).size(), 1u);
}

} // namespace
