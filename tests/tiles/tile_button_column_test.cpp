// The tile table's button column for players and watchers, the kick guard, the owner
// test, the start and continue handshakes and the meeting mode.
#include "tiles/tile_button_column.h"

#include <gtest/gtest.h>

using namespace tiles;

namespace
{

// Tests the tile table's button column, the kick guard, the owner-row check, the meeting layout
// and the start and continue handshakes. Each button row is a Durum: the button index, the
// watcher, hand-running and turn flags, and the expected action, outgoing messages and buttons to
// close. Each row is run through Flatbutton2_Click on a fresh table. The handshake functions
// return an Akis describing the timers, messages, buttons and sounds, and the test checks those
// fields rather than any window.
struct Durum {
    int index;
    bool seyirci, oyundevam, sirabende;
    DugmeIsi is;
    QStringList mesajlar;
    std::vector<int> kapat;
};

// The table number is "7", which is why the expected messages ":794 7" and ":790 7" end in 7;
// every other field keeps its default.
TasMasasi masa(const Durum& d)
{
    TasMasasi m;
    m.masanumarasi = QStringLiteral("7");
    m.seyirci = d.seyirci;
    m.oyundevam = d.oyundevam;
    m.sirabende = d.sirabende;
    return m;
}

} // namespace

TEST(TileButtons, EachButtonForPlayersAndWatchers)
{
    using I = DugmeIsi;
    // The same index can give different results: button 2 gives Davet between hands but Yok while
    // a hand runs, and button 16 gives Pas only on the user's turn.
    const Durum durumlar[] = {
        // What a watcher may use.
        {4, true, true, false, I::Yardim, {}, {}},
        {5, true, true, false, I::PuanTablosu, {}, {}},
        {6, true, true, false, I::Cik, {}, {}},
        {9, true, true, false, I::At, {}, {}},
        {12, true, true, false, I::Renk, {}, {}},
        // ... and what he may not.
        {0, true, false, false, I::Yok, {}, {}},
        {1, true, false, false, I::Yok, {}, {}},
        {2, true, false, false, I::Yok, {}, {}},
        {3, true, true, true, I::Yok, {}, {}},
        {14, true, false, false, I::Yok, {}, {}},
        {15, true, false, false, I::Yok, {}, {}},
        {10, true, true, true, I::Yok, {}, {}},
        // A player.
        {0, false, false, false, I::Yok, {"START"}, {0}},
        {1, false, false, false, I::Yok, {"RESUME"}, {1}},
        {2, false, false, false, I::Davet, {}, {}},
        {2, false, true, false, I::Yok, {}, {}}, // not while a hand runs
        {15, false, true, false, I::Yok, {":794 7"}, {}},
        {14, false, false, false, I::Yok, {":790 7"}, {14}},
        {14, false, true, true, I::Yok, {}, {}},
        {3, false, true, true, I::Yok, {"MOLA"}, {}},
        {3, false, true, false, I::Yok, {}, {}}, // not on another's turn
        {3, false, false, true, I::Yok, {}, {}},
        {11, false, true, true, I::GeriTopla, {}, {}},
        {10, false, true, true, I::GeriAl, {}, {}},
        {7, false, true, true, I::OtoSeri, {}, {}},
        {8, false, true, true, I::OtoCift, {}, {}},
        {16, false, true, true, I::Pas, {}, {}},
        {16, false, true, false, I::Yok, {}, {}},
        {7, false, false, true, I::Yok, {}, {}},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(testing::Message() << d.index << (d.seyirci ? " watcher" : " player")
                                        << d.oyundevam << d.sirabende);
        TasMasasi m = masa(d);
        // The third argument says the button is enabled and the fourth that the user holds the
        // owner's row; both are true here, so only role, hand and turn decide each row.
        const Dugme b = Flatbutton2_Click(m, d.index, true, true);
        EXPECT_EQ(b.is, d.is);
        EXPECT_EQ(b.mesajlar, d.mesajlar);
        EXPECT_EQ(b.kapat, d.kapat);
        // No row uses index 13, so the meeting toggle must stay off throughout the table.
        EXPECT_FALSE(b.toplanti);
    }

    // The meeting mode toggles for everyone, then the press goes on.
    TasMasasi m;
    m.seyirci = true;
    // A watcher without the owner's row still toggles the meeting mode with button 13.
    EXPECT_TRUE(Flatbutton2_Click(m, 13, true, false).toplanti);
    // A disabled button does nothing at all.
    m.seyirci = false;
    const Dugme kapali = Flatbutton2_Click(m, 0, false, true);
    EXPECT_TRUE(kapali.mesajlar.isEmpty());
    EXPECT_FALSE(Flatbutton2_Click(m, 13, false, true).toplanti);
    // "Davet" needs the owner's row.
    EXPECT_EQ(Flatbutton2_Click(m, 2, true, false).is, DugmeIsi::Yok);

    // "Mola" once per window: 180 seconds, then nothing.
    m.oyundevam = m.sirabende = true;
    // With 12 seconds left, Mola resets the move time to 180 and sets molakullanildi. The later
    // press with 90 left sends nothing and leaves 90 unchanged.
    m.kalanhamlesuresi = 12;
    EXPECT_EQ(Flatbutton2_Click(m, 3, true, false).mesajlar, QStringList{"MOLA"});
    EXPECT_EQ(m.kalanhamlesuresi, 180);
    EXPECT_TRUE(m.molakullanildi);
    m.kalanhamlesuresi = 90;
    EXPECT_TRUE(Flatbutton2_Click(m, 3, true, false).mesajlar.isEmpty());
    EXPECT_EQ(m.kalanhamlesuresi, 90);
}

TEST(TileButtons, KickGuardOwnerTestAndMeetingMode)
{
    // While a hand runs the card tables' guard holds; between hands nobody is refused.
    EXPECT_FALSE(masadanAtilabilir(12, true, true));
    // The third argument marks a running hand. Within a hand, 12 is refused only when the second
    // flag is true, 31 passes and 39 is refused. Between hands, both 12 and 39 pass.
    EXPECT_TRUE(masadanAtilabilir(12, false, true));
    EXPECT_TRUE(masadanAtilabilir(31, true, true));
    EXPECT_FALSE(masadanAtilabilir(39, true, true));
    EXPECT_TRUE(masadanAtilabilir(12, true, false));
    EXPECT_TRUE(masadanAtilabilir(39, true, false));

    // Only the "@" line counts as the owner's, compared without its "@". "Ali" fails because its
    // line lacks the mark.
    const QStringList satirlar{"Ali", "@Ayşe", "Veli"};
    EXPECT_TRUE(sahipSatiri(satirlar, QStringLiteral("Ayşe"), Qt::CaseSensitive));
    EXPECT_FALSE(sahipSatiri(satirlar, QStringLiteral("ayşe"), Qt::CaseSensitive));
    EXPECT_TRUE(sahipSatiri(satirlar, QStringLiteral("AYŞE"), Qt::CaseInsensitive));
    EXPECT_FALSE(sahipSatiri(satirlar, QStringLiteral("Ali"), Qt::CaseInsensitive));

    // The argument is the current picture height. Giving 146 returns the open layout with height
    // 610, and passing 610 back returns the closed layout with 146, so repeated calls alternate
    // between the two.
    const cards::ToplantiDuzeni& acik = tasToplantiModu(146);
    EXPECT_EQ(acik.picture3Ust, 72);
    EXPECT_EQ(acik.picture3Yukseklik, 610);
    EXPECT_EQ(acik.chatwebYukseklik, 8775);
    EXPECT_EQ(acik.text2Ust, 8760);
    const cards::ToplantiDuzeni& geri = tasToplantiModu(acik.picture3Yukseklik);
    EXPECT_EQ(geri.picture3Ust, 537);
    EXPECT_EQ(geri.picture3Yukseklik, 146);
    EXPECT_EQ(geri.command5Ust, 1800);
}

TEST(TileButtons, StartAndContinueHandshakes)
{
    // Codes 1 and 3 start timer2 and timer4; only code 1 also sends ":450". Codes 2 and 4 stop
    // them and close button 0 or 1, and code 5 changes nothing.
    Akis a = oyunyonetimkontrol(1);
    EXPECT_EQ(a.mesajlar, QStringList{":450"});
    EXPECT_EQ(a.timer2, true);
    a = oyunyonetimkontrol(2);
    EXPECT_EQ(a.timer2, false);
    EXPECT_EQ(a.kapat, std::vector<int>{0});
    EXPECT_TRUE(a.mesajlar.isEmpty());
    EXPECT_EQ(oyunyonetimkontrol(3).timer4, true);
    a = oyunyonetimkontrol(4);
    EXPECT_EQ(a.timer4, false);
    EXPECT_EQ(a.kapat, std::vector<int>{1});
    a = oyunyonetimkontrol(5);
    EXPECT_TRUE(a.mesajlar.isEmpty() && !a.timer2 && !a.timer4 && a.kapat.empty());

    // When timer2 fires it reopens button 0, sends ":796", plays sound 104 and stops itself. bas
    // is -1 for false and 0 for true.
    a = Timer2_Timer(false);
    EXPECT_EQ(a.ac, std::vector<int>{0});
    EXPECT_EQ(a.mesajlar, QStringList{":796"});
    EXPECT_EQ(a.sesler, std::vector<int>{104});
    EXPECT_EQ(a.timer2, false);
    EXPECT_EQ(a.bas, -1);
    EXPECT_EQ(Timer2_Timer(true).bas, 0);

    // The end of the wait ":412" started sends ":796"; one Enter started sends nothing.
    a = Timer4_Timer(false, true);
    EXPECT_EQ(a.ac, std::vector<int>{1});
    EXPECT_EQ(a.mesajlar, QStringList{":796"});
    EXPECT_EQ(a.timer4, false);
    EXPECT_EQ(a.bas, -1);
    a = Timer4_Timer(false, false);
    EXPECT_EQ(a.ac, std::vector<int>{1});
    EXPECT_TRUE(a.mesajlar.isEmpty());
    EXPECT_EQ(Timer4_Timer(true, true).bas, 1);
}
