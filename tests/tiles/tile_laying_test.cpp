// Laying tiles in the runs and pairs areas, the automatic opening, "Geri Al" and "Geri
// Topla", and the server's laid-tile messages. Every sequence checks after each step
// that each of the user's tiles stands in exactly one place.
#include "support/qt_printers.h"
#include "tile_fixture.h"
#include "tiles/tile_laying.h"

#include <algorithm>

using namespace tiles;
using tiletest::diz;
using tiletest::tas;

namespace
{

// Every session's okey is colour 2, number 2, which tas turns into 2*13+2 = 28. The pairs and
// false-joker cases rely on that number.
constexpr int okey = tas(2, 2);
// With colour 1 the red 4, 5 and 6 get codes 17, 18 and 19. Those codes are the last field of each
// triple in the expected messages.
const int kirmizi = 1; // colour of the red tiles in these cases

// A session puts the user on his own turn, after drawing, in game type 8, and keeps the per-code
// count of his tiles from the start. Each step helper sets up and runs one call, then checks the
// layout against `basta` under the step's name, so a failure shows which step broke.
struct Oturum {
    TasMasasi m;
    std::map<int, int> basta;

    // `ust` fills the rack from slot 1 and `alt` from slot 21. Slots 30..40 then get colour 3
    // numbers 1..11. Any later rack edit must retake `basta`, because the check compares against
    // this snapshot.
    explicit Oturum(std::initializer_list<int> ust, std::initializer_list<int> alt = {})
    {
        m.oyunturu = 8;
        m.okeykodu = okey;
        m.oyundevam = true;
        m.sirabende = true;
        m.yerdencekti = true;
        diz(m.iskarta, 1, ust);
        diz(m.iskarta, 21, alt);
        // A big rack keeps the opening kind from being reset by the rack's size alone.
        for (int i = 30; i <= 40; ++i)
            m.iskarta[size_t(i)] = int16_t(tas(3, i - 29));
        // The snapshot is taken after the filler tiles are written, so they count as the user's
        // tiles from the start.
        basta = tiletest::kendiTaslari(m);
    }
    // `hucre` is the clicked cell, but the tile may land elsewhere: a 4 clicked at cell 0 goes to
    // cell 3, its number less one.
    Tepki seri(int slot, int hucre, int satir, const char* adim)
    {
        m.secilislot = int16_t(slot);
        Tepki t = serialankontrol(m, hucre, satir);
        tiletest::yerlesimiDenetle(m, basta, adim);
        return t;
    }
    // `yarim` picks the half of the pair, 0 for the left and 1 for the right.
    Tepki cift(int slot, int yarim, int satir, const char* adim)
    {
        m.secilislot = int16_t(slot);
        Tepki t = ciftalankontrol(m, yarim, satir);
        tiletest::yerlesimiDenetle(m, basta, adim);
        return t;
    }
    // Runs any whole-table action that needs no click, such as Geri Al, Geri Topla or an automatic
    // opening, and checks the layout afterwards.
    Tepki islem(Tepki (*f)(TasMasasi&), const char* adim)
    {
        Tepki t = f(m);
        tiletest::yerlesimiDenetle(m, basta, adim);
        return t;
    }
};

// One rack for the automatic opening: its top row from slot 1, its bottom row from
// slot 21, optionally lone tiles in every other slot from 12 on (a large rack without a
// meld of their own); the message sent and the slots the search took for the table.
struct RafDurumu {
    const char* ad;
    bool cift;
    std::vector<int> ust;
    std::vector<int> alt;
    // When set, the even slots 12..40 are filled.
    bool dolgu;
    const char* mesaj;
    // The slots expected to be empty afterwards. Every other slot must keep exactly the tile it
    // had before.
    std::vector<int> bosalan;
};

// Builds the rack only from the case, runs the matching automatic search once, and checks both the
// single message sent and which slots were emptied.
Oturum otomatikAcilis(const RafDurumu& d)
{
    SCOPED_TRACE(d.ad);
    Oturum o({});
    // Clears the filler that Oturum's constructor put in slots 30..40, so only the case's tiles
    // and its optional filler remain.
    o.m.iskarta.fill(0);
    for (size_t i = 0; i < d.ust.size(); ++i)
        o.m.iskarta[i + 1] = int16_t(d.ust[i]);
    for (size_t i = 0; i < d.alt.size(); ++i)
        o.m.iskarta[i + 21] = int16_t(d.alt[i]);
    // The filler code is tas(3, i % 13 + 1): slot 12 gets 13, slot 14 gets 2 and slot 16 gets 4.
    // Each filler tile has an empty slot beside it, so no two of them touch.
    if (d.dolgu)
        for (int i = 12; i <= 40; i += 2)
            o.m.iskarta[size_t(i)] = int16_t(tas(3, i % 13 + 1));
    // The rack was rebuilt, so the starting counts must be taken again or the first check would
    // fail.
    o.basta = tiletest::kendiTaslari(o.m);
    // A copy of the rack before the search. Every slot the search should not touch is compared
    // with it.
    const auto once = o.m.iskarta;
    const Tepki t = o.islem(d.cift ? oyunotociftackontrol : oyunotoseriackontrol, d.ad);
    EXPECT_EQ(t.mesajlar, QStringList{QString::fromUtf8(d.mesaj)});
    // Slot by slot, the ones listed in `bosalan` must be 0 and all the others unchanged, which
    // also shows that tiles not laid were not moved.
    for (int i = 1; i <= rafSlotu; ++i) {
        const bool bos = std::find(d.bosalan.begin(), d.bosalan.end(), i) != d.bosalan.end();
        EXPECT_EQ(o.m.iskarta[size_t(i)], bos ? 0 : once[size_t(i)]) << "slot " << i;
    }
    return o;
}

} // namespace

TEST(AreaClicks, CellsRowsAndHalves)
{
    struct Durum {
        int x, y, hucre, satir;
    };
    // Each case is a point in area units with its expected cell and row. x 4094 is still cell 12,
    // while x 4100 at y 0 gives row 13, cell 0. A y of 5470 also adds 13 rows, and both together
    // give row 26.
    for (const Durum& d : {Durum{0, 0, 0, 0},
                           {4094, 5459, 12, 12},
                           {100, 5470, 0, 13},
                           {4100, 0, 0, 13},
                           {4160, 5470, 0, 26},
                           {8200, 100, 13, 13}}) {
        const AlanYeri y = seriAlaniYeri(d.x, d.y);
        EXPECT_EQ(y.hucre, d.hucre) << d.x << "," << d.y;
        EXPECT_EQ(y.satir, d.satir) << d.x << "," << d.y;
    }
    EXPECT_EQ(ciftAlaniYeri(400, 100).hucre, 1);
    EXPECT_EQ(ciftAlaniYeri(400, 4210).satir, 10); // line 0 of the next pair column
    // Both points give row 40, and the pairs test shows that a click on row 40 lays nothing.
    EXPECT_EQ(ciftAlaniYeri(2300, 4210).satir, 40);
    EXPECT_EQ(ciftAlaniYeri(2600, 0).satir, 40);
    EXPECT_EQ(kucukTasYeri(3, 26, 2), QRect(16 * 315 + 120, 5460, 315, 413));
    EXPECT_EQ(kucukTasYeri(1, 14, 2), QRect(14 * 315 + 60, 420, 315, 413));
    EXPECT_EQ(kucukTasYeri(1, 40, 3), QRect(9 * 315 + 40, 0, 315, 413));
    // Small tile images are 315 by 413 units in one strip, so code 55 starts at 54*315.
    EXPECT_EQ(kucukTasKaynagi(55), QRect(54 * 315, 0, 315, 413));
    EXPECT_EQ(seriImleci(4200, 900), QPoint(13 * 315 + 60, 840));
    EXPECT_EQ(ciftImleci(700, 0), QPoint(640, 0));

    Oturum o({tas(0, 7)});
    o.m.sirabende = false;
    // With no slot selected the click is ignored quietly, even though it is not the user's turn.
    EXPECT_TRUE(seriAlaninaTikla(o.m, 10, 10, true).uyari.isEmpty()); // nothing selected
    o.m.secilislot = 1;
    EXPECT_EQ(seriAlaninaTikla(o.m, 10, 10, true).uyari, QStringLiteral("Sira Sizde Değil"));
    o.m.sirabende = true;
    // A right-button click sends nothing, even with a slot selected on the user's turn.
    EXPECT_TRUE(seriAlaninaTikla(o.m, 10, 10, false).mesajlar.isEmpty()); // right button
    o.m.yerdencekti = false;
    // Before drawing, a pairs click is refused with a warning and sets the blink flag.
    const Tepki t = ciftAlaninaTikla(o.m, 10, 10, true);
    EXPECT_EQ(t.uyari, QStringLiteral("Taş Çekmeden Yere Açamazsınız"));
    EXPECT_TRUE(t.yanipsonme);
    o.m.yerdencekti = true;
    // The click at (10,10) is cell 0 of row 0, yet the black 7 (code 7) lands in cell 6. It is
    // sent as cell 6, row 0, code 7 and drawn as one small tile with the same cell, row and code.
    const Tepki yedi = seriAlaninaTikla(o.m, 10, 10, true);
    EXPECT_EQ(yedi.mesajlar, QStringList{QStringLiteral(":780 1 1 6 0 7")});
    EXPECT_EQ(yedi.cizimler, (std::vector<KucukTas>{{2, 6, 0, 7}}));
}

TEST(TakeBack, LaysThenGeriAlThenGeriTopla)
{
    Oturum o({tas(kirmizi, 4), tas(kirmizi, 5), tas(kirmizi, 6), tas(0, 9)});
    // The clock is set low so the reset on the first lay can be seen.
    o.m.kalanhamlesuresi = 40;
    // The red 4 is clicked at cell 0 but goes to cell 3 of row 2 as code 17. The same triple
    // appears in the message.
    EXPECT_EQ(o.seri(1, 0, 2, "4").mesajlar, QStringList{QStringLiteral(":780 1 1 3 2 17")});
    EXPECT_EQ(o.m.kalanhamlesuresi, 120);
    o.m.kalanhamlesuresi = 99;
    o.seri(2, 0, 2, "5");
    EXPECT_EQ(o.seri(3, 0, 2, "6").mesajlar, QStringList{QStringLiteral(":780 1 1 5 2 19")});
    EXPECT_EQ(o.m.kalanhamlesuresi, 99); // only the turn's first lay sets the clock
    // 4 + 5 + 6 = 15, the sum of the numbers laid in the runs area.
    EXPECT_EQ(o.m.puansatiri, QStringLiteral("Seri Toplam : 15"));

    // Geri Al removes only the tile laid last, the 6 at cell 5 of row 2. It sends its triple,
    // paints that cell blank and plays sound 110.
    const Tepki al = o.islem(oyunsontasialkontrol, "Geri Al");
    EXPECT_EQ(al.mesajlar, QStringList{QStringLiteral(":781 1 1 5 2 19")});
    EXPECT_EQ(al.cizimler, (std::vector<KucukTas>{{2, 5, 2, bosHucre}}));
    EXPECT_EQ(al.sesler, std::vector<int>{110});
    EXPECT_EQ(o.m.iskarta[3], tas(kirmizi, 6)); // back in its own slot
    EXPECT_EQ(o.m.serialanim[2][3], tas(kirmizi, 4));
    // A second Geri Al in a row finds nothing to take back and sends nothing.
    EXPECT_TRUE(o.islem(oyunsontasialkontrol, "second Geri Al").mesajlar.isEmpty());

    // Geri Topla brings back the 4 and the 5 still on the table and sends a pairs message with no
    // tiles. Collecting more than one tile sets `toplamacezasi`.
    const Tepki topla = o.islem(oyungeritoplakontrol, "Geri Topla");
    EXPECT_EQ(topla.mesajlar, (QStringList{QStringLiteral(":781 0 1 3 2 17 4 2 18 "),
                                           QStringLiteral(":781 0 2  ")}));
    EXPECT_TRUE(o.m.toplamacezasi);
    EXPECT_EQ(o.m.iskarta[1], tas(kirmizi, 4));
    EXPECT_EQ(o.m.iskarta[2], tas(kirmizi, 5));
    // Once everything has been collected, Geri Al has nothing left to undo.
    EXPECT_TRUE(o.islem(oyunsontasialkontrol, "Geri Al after Geri Topla").mesajlar.isEmpty());
}

// With a single tile collected, the message's first field is 1 instead of 0 and `toplamacezasi`
// stays false.
TEST(TakeBack, OneTileCollectedCostsNothing)
{
    Oturum o({tas(0, 9), tas(0, 10)});
    o.seri(2, 0, 0, "10");
    const Tepki t = o.islem(oyungeritoplakontrol, "Geri Topla");
    EXPECT_EQ(t.mesajlar.first(), QStringLiteral(":781 1 1 9 0 10 "));
    EXPECT_FALSE(o.m.toplamacezasi);
}

TEST(TakeBack, AnOkeyTakenFromTheTable)
{
    Oturum o({tas(0, 5), tas(0, 12), tas(0, 11), tas(0, 13)});
    // Emptying slots 30..40 mimics a rack left small after an earlier opening. `basta` is retaken
    // right after.
    for (int i = 30; i <= 40; ++i)
        o.m.iskarta[size_t(i)] = 0; // opened earlier: a small rack
    o.basta = tiletest::kendiTaslari(o.m);
    o.m.acmaturu = 1;
    o.m.acildi = true;
    o.m.oncekiacildi = true;
    // Table row 4 holds the 4 at cell 3 and the 6 at cell 5, with an okey face between them at
    // cell 4.
    for (int c : {3, 5})
        o.m.serialani[4][size_t(c)] = int16_t(tas(0, c + 1));
    o.m.serialani[4][4] = okeyYuzu;
    // Laying the real 5 on the okey face sends the take first and then the lay. The okey drops
    // into the 5's old slot, and the take is recorded in entry 1 with -1 in field 17.
    Tepki t = o.seri(1, 4, 4, "the 5 takes the okey");
    EXPECT_EQ(t.mesajlar, (QStringList{QStringLiteral(":783"), QStringLiteral(":780 1 1 4 4 5")}));
    EXPECT_EQ(o.m.iskarta[1], okey);
    EXPECT_EQ(o.m.alinanokeyler[1][17], -1);

    // Undoing the take puts the 5 back in slot 1 and clears the user's cell 4 of row 4.
    t = o.islem(oyunsontasialkontrol, "Geri Al of the take");
    EXPECT_EQ(t.mesajlar, QStringList{QStringLiteral(":780 1 1 4 4 54")});
    EXPECT_EQ(o.m.iskarta[1], tas(0, 5));
    EXPECT_EQ(o.m.serialanim[4][4], 0);
    EXPECT_TRUE(o.islem(oyunsontasialkontrol, "again").mesajlar.isEmpty());

    // After the okey is taken again, the 11, 12 and 13 are laid in row 10, so Geri Topla has both
    // a held okey and a run to undo.
    o.seri(1, 4, 4, "take it again");
    o.seri(3, 0, 10, "lay the 11");
    o.seri(2, 0, 10, "lay the 12");
    o.seri(4, 0, 10, "lay the 13");
    t = o.islem(oyungeritoplakontrol, "Geri Topla with an okey taken");
    // The runs message stays out while the okey is held; the okey goes back instead.
    EXPECT_EQ(t.mesajlar,
              (QStringList{QStringLiteral(":781 1 2  "), QStringLiteral(":780 1 1 4 4 54")}));
    EXPECT_EQ(o.m.iskarta[1], tas(0, 5));
    EXPECT_EQ(o.m.iskarta[2], tas(0, 12));
    // Geri Topla also clears the record of the okey taken.
    EXPECT_EQ(o.m.alinanokeyler[1][17], 0);
}

TEST(TakeBack, TheUsersOwnOkeyFaceComesBack)
{
    Oturum o({tas(0, 4), tas(0, 5), okey, tas(0, 6)});
    o.seri(1, 0, 0, "4");
    o.seri(2, 0, 0, "5");
    // The user's own okey, clicked at cell 12, stands in for the 6 next to the 4 and 5 and is
    // shown as an okey face in cell 5.
    o.seri(3, 12, 0, "the okey as 6");
    EXPECT_EQ(o.m.serialanim[0][5], okeyYuzu);
    // The real 6 on that face takes the okey into slot 4, the 6's own slot.
    Tepki t = o.seri(4, 5, 0, "the real 6 takes the okey face");
    EXPECT_EQ(t.mesajlar.first(), QStringLiteral(":783"));
    EXPECT_EQ(o.m.iskarta[4], okey);
    t = o.islem(oyunsontasialkontrol, "Geri Al");
    EXPECT_EQ(t.mesajlar, QStringList{QStringLiteral(":780 1 1 5 0 54")});
    // Undoing the take brings the face back to cell 5 and the 6 back to slot 4.
    EXPECT_EQ(o.m.serialanim[0][5], okeyYuzu);
    EXPECT_EQ(o.m.iskarta[4], tas(0, 6));
    o.islem(oyungeritoplakontrol, "Geri Topla");
    // Geri Topla returns the okey to slot 3, where it started.
    EXPECT_EQ(o.m.iskarta[3], okey);
}

TEST(Pairs, LayingAndTheOpening)
{
    Oturum o(
        {tas(kirmizi, 7), tas(kirmizi, 7), tas(0, 7), okey, tas(0, 9), sahteOkey, sahteOkey},
        {tas(0, 1), tas(0, 1), tas(0, 2), tas(0, 2), tas(0, 3), tas(0, 3), tas(0, 4), tas(0, 4)});
    // The red 7 (code 20) goes into the right half of pair 0.
    EXPECT_EQ(o.cift(1, 1, 0, "red 7 into the right half").mesajlar,
              QStringList{QStringLiteral(":780 2 2 0 0 20")});
    // A black 7 cannot pair with a red 7, so nothing is sent, whichever half is clicked.
    EXPECT_TRUE(o.cift(3, 1, 0, "black 7 beside it").mesajlar.isEmpty());
    EXPECT_TRUE(o.cift(3, 0, 0, "the occupied half").mesajlar.isEmpty());
    o.cift(2, 1, 0, "the other red 7");
    o.cift(5, 0, 1, "a 9");
    // The okey pairs with any tile, here the 9 in pair 1.
    EXPECT_EQ(o.cift(4, 1, 1, "the okey beside it").mesajlar,
              QStringList{QStringLiteral(":780 2 2 1 1 54")});
    o.cift(6, 0, 2, "false joker");
    o.cift(7, 1, 2, "false joker pair");
    o.cift(21, 0, 3, "1");
    o.cift(22, 1, 3, "1");
    // Four complete pairs do not open the hand.
    EXPECT_FALSE(o.m.acildi);
    EXPECT_EQ(o.m.puansatiri, QStringLiteral("Çift Toplam : 4"));
    o.cift(23, 0, 4, "2");
    o.cift(24, 1, 4, "2");
    // The fifth pair opens it, which matches the pairs thresholds checked in the meld tests.
    EXPECT_TRUE(o.m.acildi);
    EXPECT_EQ(o.m.puansatiri, QStringLiteral("Çift Toplam : 5"));
    EXPECT_EQ(o.seri(25, 0, 5, "runs after pairs").uyari,
              QStringLiteral("Çift Açmışken Seri Açamazsınız"));
    EXPECT_TRUE(o.cift(1, 0, 40, "row 40").mesajlar.isEmpty());

    // Taking the okey face back by its pair's tile leaves the move clock alone.
    o.m.kalanhamlesuresi = 33;
    o.m.iskarta[5] = tas(0, 9);
    o.m.iskarta[26] = 0;
    o.basta = tiletest::kendiTaslari(o.m);
    o.m.iskarta[26] = int16_t(tas(0, 9)); // a second 9 to swap with
    o.basta = tiletest::kendiTaslari(o.m);
    // The 9 from slot 26 replaces the okey face, so two messages go out: the take and the lay.
    EXPECT_EQ(o.cift(26, 1, 1, "the 9 takes the okey face").mesajlar.size(), 2);
    EXPECT_EQ(o.m.kalanhamlesuresi, 33);
}

TEST(Laying, TheLastTileAndTheAreaNotices)
{
    Oturum o({tas(0, 7), tas(0, 8)});
    for (int i = 30; i <= 40; ++i)
        o.m.iskarta[size_t(i)] = 0;
    o.basta = tiletest::kendiTaslari(o.m);
    // With two tiles in the rack, laying the first one still sends its message.
    EXPECT_EQ(o.seri(1, 0, 0, "one of two").mesajlar.size(), 1);
    // The last tile in the rack cannot be laid, because one must be kept to discard.
    EXPECT_TRUE(o.seri(2, 0, 0, "the last tile").mesajlar.isEmpty());

    Oturum s({tas(0, 7)});
    // Table row 3 holds a set of 7s in colours 3, 2 and 1 at cells 4, 5 and 6. Adding to it before
    // opening is refused.
    s.m.serialani[3][6] = int16_t(tas(1, 7));
    s.m.serialani[3][5] = int16_t(tas(2, 7));
    s.m.serialani[3][4] = int16_t(tas(3, 7));
    EXPECT_EQ(s.seri(1, 0, 3, "adding before the opening").uyari,
              QStringLiteral("Elinizi Açmadan İşlek Yapamazsınız"));
}

TEST(AutomaticOpening, RunsAndSets)
{
    Oturum o({tas(0, 5), tas(0, 6), tas(0, 7), 0, tas(0, 9), tas(1, 9), tas(2, 9), 0, tas(1, 5),
              tas(1, 6), 0, tas(2, 4), okey, tas(2, 5), 0, tas(3, 5), tas(3, 6), tas(3, 8)});
    for (int i = 30; i <= 40; ++i)
        o.m.iskarta[size_t(i)] = 0;
    o.basta = tiletest::kendiTaslari(o.m);
    o.m.kalanhamlesuresi = 7;
    const Tepki t = o.islem(oyunotoseriackontrol, "automatic runs");
    // The run 5-6-7 goes to cells 4..6 of row 0. The set of 9s grows left in row 1: code 9 at cell
    // 8, then 22 and 35 at cells 7 and 6.
    EXPECT_EQ(t.mesajlar,
              QStringList{QStringLiteral(":780 1 1 4 0 5 5 0 6 6 0 7 8 1 9 7 1 22 6 1 35")});
    EXPECT_EQ(o.m.acilansayisi, 2);
    EXPECT_EQ(o.m.kalanhamlesuresi, 120);
    // The red 5 and 6, the colour 2 4 and 5 with the okey between them, and the colour 3 tiles
    // form no meld, so they stay in the rack.
    for (int i : {9, 10, 12, 13, 14, 16, 17, 18})
        EXPECT_GT(o.m.iskarta[size_t(i)], 0) << i;
    for (int i : {1, 2, 3, 5, 6, 7})
        EXPECT_EQ(o.m.iskarta[size_t(i)], 0) << i;
    // The automatic opening leaves `iskartayedek2` non-empty.
    EXPECT_FALSE(o.m.iskartayedek2.isEmpty());
    o.islem(oyungeritoplakontrol, "collected back");
}

TEST(AutomaticOpening, StoppingEarlyReportsTheKeptRows)
{
    Oturum o({tas(0, 3), tas(0, 4), tas(0, 5), 0, tas(0, 9)});
    for (int i = 30; i <= 40; ++i)
        o.m.iskarta[size_t(i)] = 0;
    o.basta = tiletest::kendiTaslari(o.m);
    const Tepki t = o.islem(oyunotoseriackontrol, "stopped with one tile left");
    // The 3-4-5 run is laid at cells 2..4, and the lone 9 stays in slot 5.
    EXPECT_EQ(t.mesajlar, QStringList{QStringLiteral(":780 1 1 2 0 3 3 0 4 4 0 5")});
    EXPECT_EQ(o.m.iskarta[5], tas(0, 9));
    o.islem(oyunsontasialkontrol, "Geri Al");
    o.islem(oyungeritoplakontrol, "Geri Topla");
    // After Geri Al and then Geri Topla, none of the user's tiles remain on the table.
    EXPECT_FALSE(kendiTasiVar(o.m));
}

TEST(AutomaticOpening, NeverLaysTheRacksLastTile)
{
    // Racks that hold nothing else: the search keeps at least one tile to discard. (A
    // rack this small keeps the opened kind of an attempt taken back, as a click's lay
    // does.)
    const int k10 = tas(kirmizi, 10);
    const std::vector<int> run = {tas(0, 5), tas(0, 6), tas(0, 7)};
    const RafDurumu durumlar[] = {
        {"5-6-7 of one colour and 7-8-9 of another: the second run stays",
         false,
         {tas(0, 5), tas(0, 6), tas(0, 7), 0, tas(1, 7), tas(1, 8), tas(1, 9)},
         {},
         false,
         ":780 1 1 4 0 5 5 0 6 6 0 7",
         {1, 2, 3}},
        {"a run of the whole rack lays nothing", false, run, {}, false, ":780 1 1 ", {}},
        {"a set of the whole rack lays nothing",
         false,
         {tas(0, 9), tas(1, 9), tas(2, 9), tas(3, 9)},
         {},
         false,
         ":780 1 1 ",
         {}},
        {"5, 6, 7, 9 side by side: the run is laid, the 9 stays",
         false,
         {tas(0, 5), tas(0, 6), tas(0, 7), tas(0, 9)},
         {},
         false,
         ":780 1 1 4 0 5 5 0 6 6 0 7",
         {1, 2, 3}},
        {"a run in the bottom row after one in the top row",
         false,
         run,
         {tas(1, 7), tas(1, 8), tas(1, 9)},
         false,
         ":780 1 1 4 0 5 5 0 6 6 0 7",
         {1, 2, 3}},
        {"two pairs: the second stays",
         true,
         {k10, k10, tas(0, 3), tas(0, 3)},
         {},
         false,
         ":780 2 2 0 0 23 1 0 23",
         {1, 2}},
        {"one pair of the whole rack lays nothing", true, {k10, k10}, {}, false, ":780 2 2 ", {}},
    };
    // In every case at least one tile stays in the rack.
    for (const RafDurumu& d : durumlar)
        EXPECT_GE(otomatikAcilis(d).m.raftakiTasSayisi(), 1) << d.ad;
}

TEST(AutomaticOpening, PairsAndTheDrawGuard)
{
    Oturum o({tas(kirmizi, 10), tas(kirmizi, 10), 0, tas(kirmizi, 10), tas(0, 10), 0, okey,
              tas(0, 3), 0, sahteOkey, sahteOkey});
    const Tepki t = o.islem(oyunotociftackontrol, "automatic pairs");
    // The first two red 10s (code 23) fill both halves of pair 0, and the two false jokers fill
    // pair 1.
    EXPECT_EQ(t.mesajlar, QStringList{QStringLiteral(":780 2 2 0 0 23 1 0 23 0 1 53 1 1 53")});
    EXPECT_EQ(o.m.acilansayisi, 4);
    // The third red 10 has no partner left and stays in slot 4. The okey in slot 7 is not used.
    EXPECT_EQ(o.m.iskarta[4], tas(kirmizi, 10));
    EXPECT_EQ(o.m.iskarta[7], okey);

    Oturum c({tas(0, 5), tas(0, 6), tas(0, 7)});
    c.m.yerdencekti = false;
    const Tepki r = c.islem(oyunotoseriackontrol, "before drawing");
    // The draw guard stops the automatic search with the same warning a click gets, and nothing is
    // sent.
    EXPECT_EQ(r.uyari, QStringLiteral("Taş Çekmeden Yere Açamazsınız"));
    EXPECT_TRUE(r.mesajlar.isEmpty());
}

TEST(LaidTiles, FromTheServer)
{
    TasMasasi m;
    m.oyunturu = 8;
    m.benimkoltuk = 3;
    // With own seat 3, seat field 4 updates caption index 1 with kind 1. The incomplete trailing
    // "5 2" is ignored, so two tiles give two sounds.
    Tepki t = yereacilantaslar(m, u" 4 1 1 3 2 17 4 2 18 5 2", 1);
    EXPECT_EQ(m.serialani[2][3], 17);
    EXPECT_EQ(m.serialani[2][4], 18);
    EXPECT_EQ(t.sesler.size(), 2u);
    EXPECT_EQ(m.acmaturleri[1], 1);

    // Called with 2, the listed cells are emptied and painted blank. The triple with row 99 draws
    // nothing.
    t = yereacilantaslar(m, u"0 2 1 4 2 18 6 99 7 3 3 19", 2);
    EXPECT_EQ(m.serialani[2][4], 0);
    EXPECT_EQ(t.cizimler, (std::vector<KucukTas>{{2, 4, 2, bosHucre}, {2, 3, 3, bosHucre}}));
    EXPECT_EQ(m.acmaturleri[1], 1); // seat 0 changes no caption

    // Seat field 1 lands at caption index 2 and sets it to kind 2.
    t = yereacilantaslar(m, u"1 2 1 3 2 0", 3);
    EXPECT_EQ(t.cizimler, (std::vector<KucukTas>{{2, 3, 2, bosHucre}})); // tile 0 paints a blank
    EXPECT_TRUE(t.sesler.empty());
    EXPECT_EQ(m.acmaturleri[2], 2);

    m.ciftalani[7] = {5, 5};
    m.serialanim[1][1] = 2;
    // Called with 4, the call returns 3 and 2 in `temizle`, clears the table's pairs and the
    // user's runs copy, and then writes the 9s into both halves of pair 1.
    t = yereacilantaslar(m, u"2 2 2 0 1 9 1 1 9", 4);
    EXPECT_EQ(t.temizle, (std::vector<int>{3, 2}));
    EXPECT_EQ(m.ciftalani[7][0], 0); // ":786" clears the pairs too
    EXPECT_EQ(m.serialanim[1][1], 0);
    EXPECT_EQ(m.ciftalani[1][0], 9);
    EXPECT_EQ(m.ciftalani[1][1], 9);

    const TasMasasi once = m;
    // A message too short to hold a triple changes nothing.
    yereacilantaslar(m, u"1 0", 1); // short: nothing
    EXPECT_EQ(m.ciftalani, once.ciftalani);
}

TEST(AutomaticOpening, TheRackPatterns)
{
    // The rack's top row from slot 1 on; lone tiles in every other slot further on keep
    // the rack large without making a meld of their own.
    const int k10 = tas(kirmizi, 10);
    // The cases with no slots in `bosalan` build a meld and then take it back. Their message has 0
    // in place of 1 and no tiles.
    const RafDurumu durumlar[] = {
        {"5, 6 and a gap: taken back", false, {tas(0, 5), tas(0, 6)}, {}, true, ":780 0 1 ", {}},
        {"4, the okey, 5: the okey is skipped, two tiles are taken back",
         false,
         {tas(0, 4), okey, tas(0, 5)},
         {},
         true,
         ":780 0 1 ",
         {}},
        {"4, the okey, 5, 6: a run without the okey",
         false,
         {tas(0, 4), okey, tas(0, 5), tas(0, 6)},
         {},
         true,
         ":780 1 1 3 0 4 4 0 5 5 0 6",
         {1, 3, 4}},
        {"5, 6, 8: the 8 does not touch",
         false,
         {tas(0, 5), tas(0, 6), tas(0, 8)},
         {},
         true,
         ":780 0 1 ",
         {}},
        {"a run and a set",
         false,
         {tas(0, 5), tas(0, 6), tas(0, 7), 0, tas(0, 9), tas(1, 9), tas(2, 9)},
         {},
         true,
         ":780 1 1 4 0 5 5 0 6 6 0 7 8 1 9 7 1 22 6 1 35",
         {1, 2, 3, 5, 6, 7}},
        {"the two red 10s pair", true, {k10, k10}, {}, true, ":780 2 2 0 0 23 1 0 23", {1, 2}},
        {"a red 10 beside a black 10", true, {k10, tas(2, 10)}, {}, true, ":780 0 2 ", {}},
        {"the okey beside a tile is built and taken back",
         true,
         {okey, tas(0, 9)},
         {},
         true,
         ":780 0 2 ",
         {}},
    };
    for (const RafDurumu& d : durumlar) {
        const Oturum o = otomatikAcilis(d);
        // Nothing kept: the hand is not opened, so a discard is not refused for it.
        if (d.bosalan.empty()) {
            EXPECT_EQ(o.m.acmaturu, 0) << d.ad;
        }
    }
}

TEST(TakeBack, TheOpeningFollowsWhatIsLeft)
{
    Oturum o({tas(0, 10), tas(0, 11), tas(0, 12), tas(0, 13), tas(1, 10), tas(1, 11), tas(1, 12),
              tas(1, 13), tas(2, 3), tas(2, 4), tas(2, 5)});
    // Slots 1..4 go to row 0, slots 5..8 to row 1 and slots 9..11 to row 2, following (slot - 1) /
    // 4.
    for (int slot = 1; slot <= 11; ++slot)
        o.seri(slot, 0, (slot - 1) / 4, "lay");
    EXPECT_TRUE(o.m.acildi);
    // 2 * (10 + 11 + 12 + 13) + 3 + 4 + 5 = 104, which is over the 100 the meld tests show game
    // type 8 needs.
    EXPECT_EQ(o.m.puansatiri, QStringLiteral("Seri Toplam : 104"));

    // One tile back leaves 99 points: no longer an opening.
    o.islem(oyunsontasialkontrol, "Geri Al");
    EXPECT_FALSE(o.m.acildi);
    EXPECT_EQ(o.m.puansatiri, QStringLiteral("Seri Toplam : 99"));
    o.seri(11, 0, 2, "the 5 again");
    EXPECT_TRUE(o.m.acildi);

    // Everything back: not opened at all.
    o.islem(oyungeritoplakontrol, "Geri Topla");
    // Once every tile is back, the opening kind goes back to 0.
    EXPECT_EQ(o.m.acmaturu, 0);
    EXPECT_FALSE(o.m.acildi);

    // An opening made at an earlier discard stays made.
    o.seri(1, 0, 0, "10");
    // Setting both flags makes the opening count as made at an earlier discard, so Geri Topla must
    // leave the hand open.
    o.m.acildi = o.m.oncekiacildi = true;
    o.islem(oyungeritoplakontrol, "Geri Topla after an opening");
    EXPECT_TRUE(o.m.acildi);
}
