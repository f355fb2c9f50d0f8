// The legality of the user's card: game types, King contracts, notices, the card sent.
#include "card_fixture.h"
#include "cards/kitty.h"
#include "cards/trick_play.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>
#include <ostream>

using namespace cards;
using namespace cardtest;

namespace
{

// One table case: the game type given to Masa, the King contract, the trump, the hand from slot 1,
// the cards on the table, the card clicked, and the notice expected after the play.
struct Durum {
    const char* ad;
    int oyunturu;
    int kingoyunu;
    int koz;
    std::vector<int> el;
    std::vector<int> yer;
    int kart;          // the card played
    // A non-null value means the play is refused and sonUyari() must equal it, so "" means refused
    // with an empty last notice; nullptr means the card went out.
    const char* uyari; // the notice; nullptr: sent
    // Passed as the fourth argument of oyunyerekartat; with 2 the Batak cases are refused with an
    // empty notice, while King's kupaLeadShownInAutoPlay still gets its text.
    int bildirim = 1;
    bool kupakirildi = false;
};

// gtest calls this to print a parameter, so a failing case shows its name instead of a byte dump
// of the struct.
void PrintTo(const Durum& d, std::ostream* os)
{
    *os << d.ad;
}

class Legality : public ::testing::TestWithParam<Durum>
{
};

TEST_P(Legality, VerdictNoticeAndMessage)
{
    const Durum& d = GetParam();
    Masa t(d.oyunturu);
    t.m.kingoyunu = int16_t(d.kingoyunu);
    t.m.koz = int16_t(d.koz);
    t.m.kupakirildi = d.kupakirildi;
    // The fixture may hold a hand already; zeroing first leaves only the case's cards, written
    // from slot 1 onward because slot 0 is never used.
    t.m.elkartlari.fill(0);
    for (size_t i = 0; i < d.el.size(); ++i)
        t.m.elkartlari[i + 1] = int16_t(d.el[i]);
    // -1 marks an empty place on the table, so a case with an empty yer is a lead.
    t.m.yerdekikartlar.fill(-1);
    for (size_t i = 0; i < d.yer.size(); ++i)
        t.m.yerdekikartlar[i + 1] = int16_t(d.yer[i]);
    // The hand is copied before the play, because both a refused and an accepted card must leave
    // it unchanged.
    const auto el = t.m.elkartlari;
    // The slot is looked up from the card code; the ASSERT stops a case whose card is not in its
    // hand, since slot 0 would only hit the silent refusal tested below.
    const int slot = t.slot(d.kart);
    ASSERT_GT(slot, 0);

    const bool gonderildi = oyunyerekartat(t.m, t.b, slot, d.bildirim, t.o);

    // A refusal must send nothing and leave kartgonderildi clear and gonderilenkart at 0, so the
    // user can pick another card in the same turn.
    if (d.uyari) {
        EXPECT_FALSE(gonderildi);
        EXPECT_EQ(t.o.sonUyari(), QString::fromUtf8(d.uyari));
        EXPECT_TRUE(t.gonderilen().isEmpty());
        // A refused card stays in the hand and the turn stays open.
        EXPECT_EQ(t.m.elkartlari, el);
        EXPECT_FALSE(t.m.kartgonderildi);
        EXPECT_EQ(t.m.gonderilenkart, 0);
    } else {
        EXPECT_TRUE(gonderildi);
        // An accepted card goes out as ":434 <code> <slot>", e.g. MK in slot 2 gives ":434 <MK's
        // code> 2".
        EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":434 %1 %2").arg(d.kart).arg(slot)});
        EXPECT_EQ(t.o.sonUyari(), QString());
        // Only the server's echo paints the card and empties its slot.
        EXPECT_EQ(t.m.elkartlari, el);
        // gonderilenkart records the card while it is still in the hand; the guards test relies on
        // this value to block a second send.
        EXPECT_EQ(t.m.gonderilenkart, d.kart);
    }
}

// Suits: Karo 1, Maça 2, Kupa 3, Sinek 4 as koz.
INSTANTIATE_TEST_SUITE_P(
    Batak, Legality,
    ::testing::Values(
        Durum{"overtake",
              3,
              0,
              4,
              {c("M5"), c("MK")},
              {c("MQ")},
              c("M5"),
              "Elinizde Daha Büyük Kart Var"},
        Durum{"overtakeWithKing", 3, 0, 4, {c("M5"), c("MK")}, {c("MQ")}, c("MK"), nullptr},
        Durum{"overtakeQuiet", 3, 0, 4, {c("M5"), c("MK")}, {c("MQ")}, c("M5"), "", 2},
        Durum{"followSuit", 3, 0, 4, {c("M3"), c("K5")}, {c("M9")}, c("K5"), "Elinizde Maça Var"},
        Durum{"followSuitQuiet", 3, 0, 4, {c("M3"), c("K5")}, {c("M9")}, c("K5"), "", 2},
        Durum{"trumpWhenVoid",
              3,
              0,
              4,
              {c("K3"), c("S4"), c("U2")},
              {c("M7")},
              c("K3"),
              "Elinizde Sinek Var"},
        Durum{"trumpWhenVoidTakes", 3, 0, 4, {c("K3"), c("S4")}, {c("M7")}, c("S4"), nullptr},
        Durum{"higherTrumpLed",
              3,
              0,
              4,
              {c("S4"), c("SQ")},
              {c("S10")},
              c("S4"),
              "Elinizde Daha Büyük Bir Koz Var"},
        Durum{"higherTrumpOverTrump",
              3,
              0,
              4,
              {c("S4"), c("S9"), c("K2")},
              {c("M9"), c("S5")},
              c("S4"),
              "Elinizde Daha Büyük Bir Koz Var"},
        Durum{"higherTrumpOverTrumpTakes",
              3,
              0,
              4,
              {c("S4"), c("S9")},
              {c("M9"), c("S5")},
              c("S9"),
              nullptr},
        Durum{"trumpedTrickNoNeedToOvertakeInSuit",
              3,
              0,
              4,
              {c("M3"), c("MA")},
              {c("M9"), c("S5")},
              c("M3"),
              nullptr},
        Durum{"voidNoTrumpAnything",
              3,
              0,
              4,
              {c("K2"), c("U3")},
              {c("M9"), c("MA")},
              c("K2"),
              nullptr},
        Durum{"noTrumpChosen", 3, 0, 0, {c("K2"), c("S3")}, {c("M9")}, c("K2"), nullptr},
        Durum{"cannotBeat", 3, 0, 4, {c("M3"), c("M4")}, {c("MQ")}, c("M3"), nullptr},
        Durum{"lead", 3, 0, 4, {c("M3"), c("SA")}, {}, c("M3"), nullptr}),
    [](const auto& i) { return std::string(i.param.ad); });

// The Pelvat pack is coded with p() and uses game types 1, 2 and 4; a copy equal to the card on
// the table does not count as higher.
INSTANTIATE_TEST_SUITE_P(
    Pelvat, Legality,
    ::testing::Values(
        // Karo trump led; four copies of a code exist, so an equal card does not beat.
        Durum{"trumpLed",
              1,
              0,
              1,
              {p("KJ"), p("KA")},
              {p("KK")},
              p("KJ"),
              "Elinizde Daha Büyük Bir Koz Var"},
        Durum{"tenBeatsKing", 1, 0, 1, {p("KJ"), p("K10")}, {p("KK")}, p("K10"), nullptr},
        Durum{"equalCopyDoesNotBeat",
              4,
              0,
              2,
              {p("UK"), p("UA")},
              {p("UK")},
              p("UK"),
              "Elinizde Daha Büyük Kart Var"},
        Durum{"followSuit", 2, 0, 3, {p("SQ"), p("MJ")}, {p("SK")}, p("MJ"), "Elinizde Sinek Var"}),
    [](const auto& i) { return std::string(i.param.ad); });

// King cases use game types 6 and 7 with kingoyunu as the contract; koz stays 0 except in
// contracts 8 and 10, where it is Karo and Sinek.
INSTANTIATE_TEST_SUITE_P(
    King, Legality,
    ::testing::Values(
        Durum{"kupaLead", 6, 2, 0, {c("U5"), c("K3")}, {}, c("U5"), "Elden Kupa Oynayamazsınız"},
        Durum{"kupaLeadShownInAutoPlay",
              6,
              2,
              0,
              {c("U5"), c("K3")},
              {},
              c("U5"),
              "Elden Kupa Oynayamazsınız",
              2},
        Durum{"kupaLeadOnlyKupa", 6, 2, 0, {c("U5"), c("U9")}, {}, c("U5"), nullptr},
        Durum{"kupaLeadOpened", 6, 2, 0, {c("U5"), c("K3")}, {}, c("U5"), nullptr, 1, true},
        Durum{"kupaDiscard",
              7,
              2,
              0,
              {c("U5"), c("K3")},
              {c("M4")},
              c("K3"),
              "Kupa Atmak Zorundasınız"},
        Durum{"rifkiOtherKupa",
              6,
              6,
              0,
              {c("UK"), c("U5"), c("K3"), c("S4")},
              {c("M4")},
              c("U5"),
              "Kupa Papazını Atın"},
        Durum{"rifkiKaro",
              6,
              6,
              0,
              {c("UK"), c("U5"), c("K3"), c("S4")},
              {c("M4")},
              c("K3"),
              "Kupa Atmak Zorundasınız"},
        Durum{"rifkiKing",
              6,
              6,
              0,
              {c("UK"), c("U5"), c("K3"), c("S4")},
              {c("M4")},
              c("UK"),
              nullptr},
        Durum{
            "rifkiUnderAce", 6, 6, 0, {c("UK"), c("U5")}, {c("UA")}, c("U5"), "Kupa Papazını Atın"},
        Durum{"rifkiLead", 6, 6, 0, {c("UK"), c("K3")}, {}, c("UK"), "Elden Kupa Oynayamazsınız"},
        Durum{"elAlmazNoOvertake", 6, 1, 0, {c("M3"), c("MA")}, {c("M9")}, c("M3"), nullptr},
        Durum{"sonIkiFollowSuit",
              6,
              5,
              0,
              {c("M3"), c("K5")},
              {c("M9")},
              c("K5"),
              "Elinizde Maça Var"},
        Durum{"erkekUnderAce",
              6,
              4,
              0,
              {c("MJ"), c("M3")},
              {c("MA")},
              c("M3"),
              "Erkek Atmanız Gerekiyor"},
        Durum{"erkekUnderAceJack", 6, 4, 0, {c("MJ"), c("M3")}, {c("MA")}, c("MJ"), nullptr},
        Durum{"erkekUnderAceQueen",
              6,
              4,
              0,
              {c("MK"), c("MQ")},
              {c("MA")},
              c("MQ"),
              "Erkek Atmanız Gerekiyor"},
        Durum{"erkekWhenVoid",
              6,
              4,
              0,
              {c("KK"), c("U3")},
              {c("M5")},
              c("U3"),
              "Erkek Atmanız Gerekiyor"},
        Durum{"erkekLeadIsFree", 6, 4, 0, {c("MJ"), c("K3")}, {}, c("K3"), nullptr},
        Durum{"kizUnderKing",
              6,
              3,
              0,
              {c("MQ"), c("M2")},
              {c("MK")},
              c("M2"),
              "Kız Atmanız Gerekiyor"},
        Durum{"kizWhenVoid",
              6,
              3,
              0,
              {c("UQ"), c("K2")},
              {c("M5")},
              c("K2"),
              "Kız Atmanız Gerekiyor"},
        Durum{"kizUnderLowCard", 6, 3, 0, {c("MQ"), c("M2")}, {c("M5")}, c("M2"), nullptr},
        Durum{"trumpContractOvertakes",
              6,
              8,
              2,
              {c("K3"), c("KA")},
              {c("K9")},
              c("K3"),
              "Elinizde Daha Büyük Kart Var"},
        Durum{"trumpContractTrumps",
              7,
              10,
              4,
              {c("S3"), c("U3")},
              {c("K9")},
              c("U3"),
              "Elinizde Sinek Var"}),
    [](const auto& i) { return std::string(i.param.ad); });

TEST(LegalityGuards, QuietRefusalsAndOneSendPerTurn)
{
    // A Batak table with two cards, so slot 3 is inside the array but holds no card.
    Masa t(3);
    t.el({c("M3"), c("M9")});
    // A stopped game, an empty slot, a slot off the hand: refused without a word.
    t.m.oyundevam = false;
    // When oyundevam is false the card is refused, and the check at 300 shows no notice was shown
    // for it.
    EXPECT_FALSE(oyunyerekartat(t.m, t.b, 1, 1, t.o));
    t.m.oyundevam = true;
    // The slots cover 0, an empty slot past the hand, one past the hand size, and a negative
    // value; each one must be refused.
    for (int slot : {0, 3, 31, -5})
        EXPECT_FALSE(oyunyerekartat(t.m, t.b, slot, 1, t.o)) << slot;
    // No event of any kind, so neither a notice nor a message came from these refusals.
    EXPECT_TRUE(t.o.empty());

    // Two quick plays: only the first goes out.
    EXPECT_TRUE(oyunyerekartat(t.m, t.b, 1, 1, t.o));
    // The first send set kartgonderildi, so a second click in the same turn is refused without a
    // notice.
    EXPECT_FALSE(oyunyerekartat(t.m, t.b, 2, 1, t.o));
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":434 %1 1").arg(c("M3"))});
    EXPECT_EQ(t.o.sonUyari(), QString());

    // A card sent this turn (gonderilenkart) blocks another even with the flag cleared.
    t.m.kartgonderildi = false;
    // With the flag cleared, the nonzero gonderilenkart still refuses slot 2, and the message
    // count stays at one.
    EXPECT_FALSE(oyunyerekartat(t.m, t.b, 2, 1, t.o));
    EXPECT_EQ(t.gonderilen().size(), 1);

    // No card game at the table: nothing is sent.
    Masa tavla(12);
    tavla.el({5});
    EXPECT_FALSE(oyunyerekartat(tavla.m, tavla.b, 1, 1, tavla.o));
}

TEST(LegalityGuards, SendingStopsTheClockAndSetsTheNextLength)
{
    Masa t(3);
    t.el({c("M3")});
    // Timer7 is set by hand so the test can see that the send turns it off.
    t.m.saatler.Timer7 = true;
    t.m.hamlesuresi = 20;
    t.m.otohamlesayisi = 2;
    ASSERT_TRUE(oyunyerekartat(t.m, t.b, 1, 1, t.o));
    EXPECT_FALSE(t.m.saatler.Timer7);
    // For hamlesuresi 20 and otohamlesayisi 2, the next move length after a send is 5.
    EXPECT_EQ(t.m.kalanhamlesuresi, 5);
}

TEST(HandClick, WhoMayPlayAndWhere)
{
    Masa t(3);
    t.el({c("M3"), c("M9")});
    // A right click, a watcher's click: nothing.
    Image1_MouseDown(t.m, t.b, 1, false, t.o);
    t.m.seyirci = true;
    Image1_MouseDown(t.m, t.b, 1, true, t.o);
    EXPECT_TRUE(t.o.empty());
    t.m.seyirci = false;

    // Outside one's turn, or with the game stopped: the notice, nothing sent.
    t.m.sirabende = false;
    // Out of turn and with the game stopped, each click adds one Uyari event, so two are counted
    // at 348.
    Image1_MouseDown(t.m, t.b, 1, true, t.o);
    t.m.sirabende = true;
    t.m.oyundevam = false;
    Image1_MouseDown(t.m, t.b, 1, true, t.o);
    EXPECT_EQ(t.olaylar(Olay::Tur::Uyari).size(), 2u);
    EXPECT_EQ(t.o.sonUyari(), QStringLiteral("Sıra Sizde Değil"));
    EXPECT_TRUE(t.gonderilen().isEmpty());

    // On the turn: checked and sent.
    t.m.oyundevam = true;
    // Slot 2 holds M9, so the message carries that code and slot 2.
    Image1_MouseDown(t.m, t.b, 2, true, t.o);
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":434 %1 2").arg(c("M9"))});

    // Outside trick play a click raises the card for the bury instead.
    Masa g(5);
    g.el({c("M3"), c("M9")});
    g.m.asama = Gomme;
    Image1_MouseDown(g.m, g.b, 2, true, g.o);
    EXPECT_TRUE(g.m.kalkik[2]);
    EXPECT_TRUE(g.gonderilen().isEmpty());
}

} // namespace
