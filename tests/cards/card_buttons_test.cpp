// The button column and the game-flow signals.
#include "card_fixture.h"
#include "cards/button_column.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace cards;
using namespace cardtest;

namespace
{

// Each row is run twice: once at a player's table and once at a watcher's. Both tables are between
// hands and not on the user's turn.
TEST(ButtonColumn, EachButtonForAPlayerAndAWatcher)
{
    // One row per button index. It holds what Flatbutton1_Click returns for a player, the one
    // message the player's window sends (nullptr means nothing is sent), and what it returns for a
    // watcher.
    struct Durum {
        int index;
        DugmeIsi oyuncu;
        const char* mesaj; // the player's; a watcher sends nothing
        DugmeIsi izleyici;
    };
    const Durum durumlar[] = {
        {0, DugmeIsi::Yok, ":450", DugmeIsi::Yok},
        {1, DugmeIsi::Yok, "RESUME", DugmeIsi::Yok},
        {2, DugmeIsi::Davet, nullptr, DugmeIsi::Yok},
        {3, DugmeIsi::Yok, nullptr, DugmeIsi::Yok}, // not on the turn
        {4, DugmeIsi::Yardim, nullptr, DugmeIsi::Yardim},
        {5, DugmeIsi::PuanTablosu, nullptr, DugmeIsi::PuanTablosu},
        {6, DugmeIsi::Cik, nullptr, DugmeIsi::Cik},
        {7, DugmeIsi::Yok, ":790 7", DugmeIsi::Yok},
        {8, DugmeIsi::Yok, ":794 7", DugmeIsi::Yok},
        {9, DugmeIsi::At, nullptr, DugmeIsi::At},
        {10, DugmeIsi::ToplantiModu, nullptr, DugmeIsi::Yok},
        {11, DugmeIsi::Yok, nullptr, DugmeIsi::Yok},
    };
    // Every row builds new tables, so the enabled flags and timers set by one button cannot affect
    // the next row.
    for (const Durum& d : durumlar) {
        Masa t(3);
        t.m.oyundevam = false; // between hands
        t.m.sirabende = false;
        EXPECT_EQ(Flatbutton1_Click(t.m, t.b, d.index, true, t.o), d.oyuncu) << d.index;
        EXPECT_EQ(t.gonderilen(), d.mesaj ? QStringList{QString::fromUtf8(d.mesaj)} : QStringList())
            << d.index;
        Masa w(3);
        w.m.seyirci = true;
        w.m.oyundevam = false;
        EXPECT_EQ(Flatbutton1_Click(w.m, w.b, d.index, true, w.o), d.izleyici) << d.index;
        // The watcher's window records no step of any kind, not merely no outgoing message.
        EXPECT_TRUE(w.o.empty()) << d.index;
    }
}

// The steps share one table in order. Each block starts from the flags and clocks the previous
// block left behind.
TEST(ButtonColumn, ConditionsAndDisabling)
{
    Masa t(3);
    // With false, button 0 arms Timer2. With true in the first test, the same button sent ":450"
    // alone; with false, its tick later adds "START".
    Flatbutton1_Click(t.m, t.b, 0, false, t.o);
    EXPECT_FALSE(t.m.dugmeler[0]);
    EXPECT_TRUE(t.m.saatler.Timer2);
    Timer2_Timer(t.m, t.o);
    EXPECT_EQ(t.gonderilen(), (QStringList{QStringLiteral(":450"), QStringLiteral("START")}));

    // "Mola" once, on the own turn of a running game: the clock goes on from 180.
    t.o.clear();
    // Two presses send one "MOLA". After the first, molakullanildi is set and button 3 is
    // disabled, so the second press sends nothing.
    Flatbutton1_Click(t.m, t.b, 3, false, t.o);
    Flatbutton1_Click(t.m, t.b, 3, false, t.o);
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral("MOLA")});
    EXPECT_EQ(t.m.kalanhamlesuresi, 180);
    EXPECT_TRUE(t.m.molakullanildi);
    EXPECT_FALSE(t.m.dugmeler[3]);

    // While a game runs: no nudge, no invitation; a non-owner never invites.
    t.o.clear();
    // The fixture starts with oyundevam true. Here button 2 returns Yok, and button 7 emits
    // nothing and stays enabled.
    EXPECT_EQ(Flatbutton1_Click(t.m, t.b, 2, true, t.o), DugmeIsi::Yok);
    Flatbutton1_Click(t.m, t.b, 7, true, t.o);
    EXPECT_TRUE(t.o.empty());
    EXPECT_TRUE(t.m.dugmeler[7]);
    t.m.oyundevam = false;
    // Once the game stops, button 2 with false still returns Yok, where the first test's true gave
    // Davet. Button 7 then disables itself.
    EXPECT_EQ(Flatbutton1_Click(t.m, t.b, 2, false, t.o), DugmeIsi::Yok);
    Flatbutton1_Click(t.m, t.b, 7, true, t.o);
    EXPECT_FALSE(t.m.dugmeler[7]);
}

TEST(ButtonColumn, KickGuardMessageAndOwner)
{
    struct Durum {
        int ikon;
        bool yoneticiVar, atar;
    };
    // Icon 12 can kick only when there is no admin. Icons 31, 42 and 5 can kick with an admin
    // present; 39 and 11 cannot.
    for (const Durum& d : {Durum{12, true, false}, Durum{12, false, true}, Durum{31, true, true},
                           Durum{42, true, true}, Durum{5, true, true}, Durum{39, true, false},
                           Durum{11, true, false}})
        EXPECT_EQ(masadanAtabilir(d.ikon, d.yoneticiVar), d.atar) << d.ikon;

    // The id lookup maps only "veli" to "123"; every other nick gets an empty id.
    auto id = [](const QString& nick) {
        return nick == u"veli" ? QStringLiteral("123") : QString();
    };
    // A leading "@" is dropped before the lookup, so "@veli" and "veli" build the same message.
    EXPECT_EQ(masadanAtMesaji(QStringLiteral("@veli"), 7, id), QStringLiteral("KXMASA 123 veli 7"));
    EXPECT_EQ(masadanAtMesaji(QStringLiteral("veli"), 7, id), QStringLiteral("KXMASA 123 veli 7"));
    // An empty nick, or one that is only "@", yields no message.
    EXPECT_EQ(masadanAtMesaji(QString(), 7, id), std::nullopt);
    EXPECT_EQ(masadanAtMesaji(QStringLiteral("@"), 7, id), std::nullopt);

    // A nick counts only with a leading "@", and the match ignores case: "@ALI" matches "ali".
    EXPECT_TRUE(davetizni({QStringLiteral("veli"), QStringLiteral("@ALI")}, QStringLiteral("ali")));
    EXPECT_FALSE(
        davetizni({QStringLiteral("@veli"), QStringLiteral("ali")}, QStringLiteral("ali")));
    // Empty entries and a bare "@" never match.
    EXPECT_FALSE(davetizni({QString(), QStringLiteral("@")}, QStringLiteral("ali")));
}

TEST(GameFlow, StartAndContinueHandshakes)
{
    Masa t(3);
    t.m.dugmeler[0] = false;
    // Code 1 enables button 0 again.
    oyunyonetimkontrol(t.m, t.b, 1, t.o);
    EXPECT_TRUE(t.m.dugmeler[0]);
    Flatbutton1_Click(t.m, t.b, 0, false, t.o);
    // Code 2 arriving after the press stops Timer2 and disables button 0.
    oyunyonetimkontrol(t.m, t.b, 2, t.o); // ":411" within the ten seconds
    EXPECT_FALSE(t.m.saatler.Timer2);     // "START" never goes out
    EXPECT_FALSE(t.m.dugmeler[0]);
    EXPECT_EQ(t.gonderilen(), QStringList{QStringLiteral(":450")});

    // Code 3 arms Timer4; code 4 stops it and disables button 1.
    oyunyonetimkontrol(t.m, t.b, 3, t.o);
    EXPECT_TRUE(t.m.saatler.Timer4);
    oyunyonetimkontrol(t.m, t.b, 4, t.o);
    EXPECT_FALSE(t.m.saatler.Timer4);
    EXPECT_FALSE(t.m.dugmeler[1]);

    // "Bot" presses both buttons itself.
    Masa b(3);
    // With bot set, the window handles codes 1 and 3 through its own timers. Each tick sends the
    // messages a press would have sent.
    b.m.bot = true;
    oyunyonetimkontrol(b.m, b.b, 1, b.o);
    EXPECT_TRUE(b.m.saatler.Timer2);
    Timer2_Timer(b.m, b.o);
    oyunyonetimkontrol(b.m, b.b, 3, b.o);
    Timer4_Timer(b.m, b.b, b.o);
    EXPECT_EQ(b.gonderilen(), (QStringList{QStringLiteral(":450"), QStringLiteral("START"),
                                           QStringLiteral(":796"), QStringLiteral("RESUME")}));
    EXPECT_FALSE(b.m.dugmeler[0]);
    EXPECT_FALSE(b.m.dugmeler[1]);
    EXPECT_FALSE(b.m.saatler.Timer4);
}

TEST(GameFlow, StopResumeAndNewHand)
{
    Masa t(3);
    t.m.siradakikoltuk = 1;
    t.m.saatler.Timer7 = true;
    // Code 1 clears the running and turn flags, stops the move clock and hides Label3.
    oyundurdur(t.m, t.b, 1, t.o);
    EXPECT_FALSE(t.m.oyundevam);
    EXPECT_FALSE(t.m.sirabende);
    EXPECT_FALSE(t.m.saatler.Timer7);
    EXPECT_EQ(t.gorunur(Kontrol::Label3), false);

    t.m.kalanhamlesuresi = 3;
    // Seat 1 is to move, which is the user's seat, so code 2 gives the turn back and restarts the
    // clock at the full 20.
    oyundurdur(t.m, t.b, 2, t.o);
    EXPECT_TRUE(t.m.oyundevam);
    EXPECT_TRUE(t.m.sirabende);
    EXPECT_TRUE(t.m.saatler.Timer7);
    EXPECT_EQ(t.m.kalanhamlesuresi, 20); // a full turn again
    EXPECT_EQ(t.gorunur(Kontrol::Label6, 7), true);

    // Backgammon: the table owner's go-on timer instead of the card turn.
    Masa tavla(12);
    // Game type 12 arms Timer5 and emits no SiraGoster.
    oyundurdur(tavla.m, tavla.b, 2, tavla.o);
    EXPECT_TRUE(tavla.m.saatler.Timer5);
    EXPECT_TRUE(tavla.olaylar(Olay::Tur::SiraGoster).empty());

    t.m.yersirasi = 4;
    t.o.clear();
    // startkontrol sets yersirasi back to 0, and its first step clears the table.
    startkontrol(t.m, t.o);
    EXPECT_EQ(t.m.yersirasi, 0);
    EXPECT_EQ(t.o.at(0).tur, Olay::Tur::MasaTemizle);

    // The meeting mode, twice, gives back the normal layout.
    const ToplantiDuzeni& acik = toplantiModu(normalDuzen.picture3Ust);
    // toplantiModu switches layouts: fed the normal top it returns the meeting layout, and fed
    // that one's top it returns the normalDuzen object itself.
    EXPECT_EQ(acik.picture3Ust, 88);
    EXPECT_EQ(acik.chatwebYukseklik, 8295);
    EXPECT_EQ(&toplantiModu(acik.picture3Ust), &normalDuzen);
}

} // namespace
