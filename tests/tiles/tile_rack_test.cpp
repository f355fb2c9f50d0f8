// Rack handling: selection, turning tiles over, moves and insertion with shifting,
// taking the side tile, drawing from the pile, the discard click and "Geri Bırak".
#include "tiles/tile_rack.h"

#include "tile_fixture.h"

#include <gtest/gtest.h>

using namespace tiles;
using tiletest::diz;

namespace
{

// An Okey table, the user in seat 1 on his turn: tiles 1..5 in slots 1..5, 14 and 15
// in slots 21 and 22, the side tile 44, the pile tile 7 with 45 tiles left; the okey
// is 13.
TasMasasi masa()
{
    TasMasasi m;
    m.oyunturu = 9;
    m.masanumarasi = QStringLiteral("12");
    m.benimkoltuk = 1;
    m.okeykodu = 13;
    m.sirabende = true;
    m.oyundevam = true;
    diz(m.iskarta, 1, {1, 2, 3, 4, 5});
    diz(m.iskarta, 21, {14, 15});
    m.yandantas = 44;
    m.iskarta[41] = 44;
    m.iskarta[43] = 7;
    m.ortasayisi = m.ortasayisikopya = QStringLiteral("45");
    return m;
}

QString raf(const TasMasasi& m)
{
    return m.elimdekitaslar();
}

// Two clicks: the tile of slot s, then slot t.
RafSonucu tasi(TasMasasi& m, int s, int t)
{
    Image1_MouseDown(m, s, Tus::Sol);
    return Image1_MouseDown(m, t, Tus::Sol);
}

QString rafMetni(const TasMasasi& m)
{
    return QStringLiteral(":792 12 ") + m.oyuniskartasonhali();
}

} // namespace

TEST(TileRack, SelectingDeselectingAndTurningOver)
{
    TasMasasi m = masa();
    EXPECT_EQ(Image1_MouseDown(m, 3, Tus::Sol).sesler, std::vector<int>{110});
    EXPECT_EQ(m.secilislot, 3);
    Image1_MouseDown(m, 3, Tus::Sol);
    EXPECT_EQ(m.secilislot, 0);
    EXPECT_TRUE(Image1_MouseDown(m, 10, Tus::Sol).sesler.empty()); // an empty slot
    EXPECT_EQ(m.secilislot, 0);
    Image1_MouseDown(m, 43, Tus::Sol); // the pile holds a tile: it can be chosen
    EXPECT_EQ(m.secilislot, 43);
    Image1_MouseDown(m, 43, Tus::Sol);

    // A right click turns the picture over and back; the code stays.
    EXPECT_EQ(Image1_MouseDown(m, 2, Tus::Sag).sesler, std::vector<int>{111});
    EXPECT_EQ(m.gorunenYuz(2), okeyYuzu);
    EXPECT_EQ(m.iskarta[2], 2);
    EXPECT_EQ(Image1_MouseDown(m, 2, Tus::Sag).sesler, std::vector<int>{110});
    EXPECT_EQ(m.gorunenYuz(2), 2);
    for (int slot : {10, 41, 43}) // an empty slot, the side tile, the pile
        EXPECT_TRUE(Image1_MouseDown(m, slot, Tus::Sag).sesler.empty()) << slot;
    EXPECT_TRUE(Image1_MouseDown(m, 2, Tus::Diger).sesler.empty());

    // A turned tile that moves shows its own face again.
    Image1_MouseDown(m, 2, Tus::Sag);
    tasi(m, 2, 10);
    EXPECT_EQ(m.gorunenYuz(10), 2);

    // A domino turns to its back.
    TasMasasi d = masa();
    d.oyunturu = 13;
    Image1_MouseDown(d, 1, Tus::Sag);
    EXPECT_EQ(d.gorunenYuz(1), dominoArkasi);

    // A watcher's clicks do nothing.
    m.seyirci = true;
    Image1_MouseDown(m, 1, Tus::Sol);
    Image1_MouseDown(m, 1, Tus::Sag);
    EXPECT_EQ(m.secilislot, 0);
    EXPECT_EQ(m.gorunenYuz(1), 1);
}

TEST(TileRack, MovesInsertAndShiftWithinARow)
{
    struct Durum {
        const char* ad;
        int s, t;
        QString once; // the first 25 slots as blank-separated codes
        QString sonra;
    };
    const QString bos15 = QStringLiteral(" 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0");
    const QString dolu = QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20");
    const Durum durumlar[] = {
        // An empty target: the tile moves, nothing else.
        {"to a gap", 2, 8, QStringLiteral("1 2 3 4 5") + bos15 + QStringLiteral(" 14 15 0 0 0"),
         QStringLiteral("1 0 3 4 5 0 0 2") + QStringLiteral(" 0 0 0 0 0 0 0 0 0 0 0 0") +
             QStringLiteral(" 14 15 0 0 0")},
        // Onto a tile: the row moves right up to its first gap after the target.
        {"shift right", 21, 2, QStringLiteral("1 2 3 4 5") + bos15 + QStringLiteral(" 14 15 0 0 0"),
         QStringLiteral("1 14 2 3 4 5") + QStringLiteral(" 0 0 0 0 0 0 0 0 0 0 0 0 0 0") +
             QStringLiteral(" 0 15 0 0 0")},
        // No gap after the target: the tiles up to it move left into the gap before.
        {"shift left", 21, 19,
         QStringLiteral("1 2 0 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 30 31 0 0 0"),
         QStringLiteral("1 2 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 30 20 0 31 0 0 0")},
        // Within one row, the gap the tile leaves takes the shift.
        {"within the row", 1, 4,
         QStringLiteral("1 2 3 4 5") + bos15 + QStringLiteral(" 14 15 0 0 0"),
         QStringLiteral("0 2 3 1 4 5") + bos15.mid(2) + QStringLiteral(" 14 15 0 0 0")},
        // With the top row full a bottom tile cannot go onto a bottom tile, though the
        // bottom row has room.
        {"top row full", 22, 21, dolu + QStringLiteral(" 30 31 0 0 0"),
         dolu + QStringLiteral(" 30 31 0 0 0")},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        TasMasasi m = masa();
        const QStringList kodlar = d.once.split(u' ');
        for (int i = 0; i < kodlar.size(); ++i)
            m.iskarta[size_t(i + 1)] = int16_t(kodlar[i].toInt());
        const RafSonucu r = tasi(m, d.s, d.t);
        EXPECT_TRUE(r.mesajlar.isEmpty()); // rearranging tells the server nothing
        EXPECT_EQ(raf(m).left(d.sonra.size()), d.sonra);
        EXPECT_EQ(m.secilislot, 0);
    }
}

TEST(TileRack, TakingTheSideTileAndDrawingFromThePile)
{
    // The side tile into a gap: ":773" with seat 1's previous seat 4, then the rack.
    TasMasasi m = masa();
    RafSonucu r = tasi(m, 41, 10);
    EXPECT_EQ(r.mesajlar, (QStringList{":773 12 1 4 44", rafMetni(m)}));
    EXPECT_EQ(m.iskarta[10], 44);
    EXPECT_EQ(m.iskarta[41], 0);
    EXPECT_EQ(m.yandantas, 44);
    EXPECT_TRUE(m.yandanaldi);
    EXPECT_EQ(m.yandantassayisi, 1);
    EXPECT_EQ(r.geriBirak, true);
    EXPECT_TRUE(r.tasindi);
    // Drawing after the take is refused.
    r = tasi(m, 43, 11);
    EXPECT_EQ(r.uyari, QStringLiteral("Yandan Taş Aldıysanız Yerden Taş Çekemezsiniz"));
    EXPECT_TRUE(r.mesajlar.isEmpty());
    EXPECT_EQ(m.iskarta[11], 0);

    // The side tile onto a tile of the top row shifts the row; the okey taken says so.
    m = masa();
    m.yandantas = m.iskarta[41] = 13;
    r = tasi(m, 41, 2);
    EXPECT_EQ(raf(m).left(12), QStringLiteral("1 13 2 3 4 5"));
    EXPECT_EQ(r.mesajlar, (QStringList{":773 12 1 4 13", rafMetni(m)}));
    EXPECT_EQ(r.uyari, QStringLiteral("Yerden Okey Aldınız"));

    // The pile tile: ":772" with the count less one, which the hidden count keeps.
    m = masa();
    r = tasi(m, 43, 6);
    EXPECT_EQ(r.mesajlar, (QStringList{":772 12 1 44 7", rafMetni(m)}));
    EXPECT_EQ(m.ortasayisikopya, QStringLiteral("44"));
    EXPECT_EQ(m.ortasayisi, QStringLiteral("45")); // the shown count waits for the server
    EXPECT_TRUE(m.yerdencekti);
    EXPECT_EQ(m.iskarta[6], 7);
    r = tasi(m, 41, 8);
    EXPECT_EQ(r.uyari, QStringLiteral("Yerden Taş Çekmişseniz Yandan Taşı Alamazsınız"));
    EXPECT_TRUE(r.mesajlar.isEmpty());

    // The okey drawn onto a tile of the bottom row.
    m = masa();
    m.iskarta[43] = 13;
    r = tasi(m, 43, 21);
    EXPECT_EQ(raf(m).mid(raf(m).indexOf(QLatin1String(" 13 14 15"))),
              QStringLiteral(" 13 14 15") + QString(" 0").repeated(17));
    EXPECT_EQ(r.mesajlar.first(), QStringLiteral(":772 12 1 44 13"));
    EXPECT_EQ(r.uyari, QStringLiteral("Okey Çektiniz"));

    // A full rack has no place for the drawn tile: nothing is drawn or told.
    m = masa();
    for (int i = 1; i <= 40; ++i)
        m.iskarta[size_t(i)] = int16_t(i % 52 + 1);
    r = tasi(m, 43, 5);
    EXPECT_TRUE(r.mesajlar.isEmpty());
    EXPECT_FALSE(m.yerdencekti);
    EXPECT_EQ(m.iskarta[43], 7);
    EXPECT_EQ(m.ortasayisikopya, QStringLiteral("45"));
}

TEST(TileRack, MovesThatAreRefused)
{
    struct Durum {
        const char* ad;
        int s, t;
        const char* uyari;
        void (*hazirla)(TasMasasi&);
    };
    const Durum durumlar[] = {
        {"onto the side tile", 3, 41, "Geri Bırak Tuşunu Kullanın", nullptr},
        {"the pile onto the side tile", 43, 41, "", nullptr},
        {"the side tile onto the discard", 41, 42, "", nullptr},
        {"the pile onto the discard", 43, 42, "", nullptr},
        {"taking out of turn", 41, 10, "Sıra Sizde Değil",
         [](TasMasasi& m) { m.sirabende = false; }},
        {"drawing out of turn", 43, 10, "Sıra Sizde Değil",
         [](TasMasasi& m) { m.sirabende = false; }},
        {"discarding out of turn", 3, 42, "Sıra Sizde Değil",
         [](TasMasasi& m) { m.sirabende = false; }},
        {"taking between hands", 41, 10, "", [](TasMasasi& m) { m.oyundevam = false; }},
        {"a domino onto the pile", 3, 43, "", [](TasMasasi& m) { m.oyunturu = 13; }},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        TasMasasi m = masa();
        if (d.hazirla) d.hazirla(m);
        const QString once = raf(m);
        m.secilislot = int16_t(d.s);
        const RafSonucu r = Image1_MouseDown(m, d.t, Tus::Sol);
        EXPECT_EQ(r.uyari, QString::fromUtf8(d.uyari));
        EXPECT_TRUE(r.mesajlar.isEmpty());
        EXPECT_EQ(raf(m), once);
        EXPECT_EQ(m.iskarta[41], 44);
        EXPECT_EQ(m.iskarta[43], 7);
        EXPECT_FALSE(m.yandanaldi || m.yerdencekti);
    }
}

TEST(TileRack, ADiscardClickRefillsTheClockOnlyWhenTheDiscardGoesThrough)
{
    // Refused (nothing drawn yet): the level and the clock stay.
    TasMasasi m = masa();
    m.otooynaseviyesi = 3;
    m.kalanhamlesuresi = 7;
    RafSonucu r = tasi(m, 3, 42);
    EXPECT_EQ(r.uyari, QStringLiteral("Yerden Taş Çekmediniz"));
    EXPECT_TRUE(r.yanipsonme);
    ASSERT_TRUE(r.atis);
    EXPECT_FALSE(r.atis->kabul);
    EXPECT_EQ(m.otooynaseviyesi, 3);
    EXPECT_EQ(m.kalanhamlesuresi, 7);
    EXPECT_EQ(m.iskarta[3], 3);

    // Out of turn, the same.
    m.sirabende = false;
    tasi(m, 3, 42);
    EXPECT_EQ(m.otooynaseviyesi, 3);

    // Accepted after a draw: the tile lies on the own pile, the level is 1, 50 s.
    m = masa();
    m.otooynaseviyesi = 3;
    m.kalanhamlesuresi = 7;
    tasi(m, 43, 10);
    r = tasi(m, 3, 42);
    ASSERT_TRUE(r.atis && r.atis->kabul);
    ASSERT_EQ(r.mesajlar.size(), 2);
    EXPECT_TRUE(r.mesajlar[0].startsWith(QLatin1String(":771 12 1 2 44 3 ")));
    EXPECT_EQ(r.mesajlar[1], rafMetni(m));
    EXPECT_EQ(m.iskarta[42], 3);
    EXPECT_EQ(m.iskarta[3], 0);
    EXPECT_FALSE(m.sirabende);
    EXPECT_EQ(m.otooynaseviyesi, 1);
    EXPECT_EQ(m.kalanhamlesuresi, 50);
}

TEST(TileRack, PuttingTheSideTileBack)
{
    struct Durum {
        const char* ad;
        void (*hazirla)(TasMasasi&);
        const char* uyari;
        std::optional<bool> dugme;
    };
    const Durum durumlar[] = {
        {"no side tile", [](TasMasasi& m) { m.yandantas = 0; }, "", std::nullopt},
        {"out of turn", [](TasMasasi& m) { m.sirabende = false; }, "Sıra Sizde Değil",
         std::nullopt},
        {"between hands", [](TasMasasi& m) { m.oyundevam = false; }, "Sıra Sizde Değil",
         std::nullopt},
        {"not taken", [](TasMasasi& m) { m.yandanaldi = false; }, "", false},
        {"laid tiles out", [](TasMasasi& m) { m.serialanim[2][5] = 6; },
         "Elinizi Toplamadan Taşı Geri Bırakamazsınız", std::nullopt},
        {"laid as the pair's okey", [](TasMasasi& m) { m.ciftalanim[0][1] = okeyYuzu; },
         "Elinizi Toplamadan Taşı Geri Bırakamazsınız", std::nullopt},
        {"tile no longer in the rack", [](TasMasasi& m) { m.iskarta[10] = 0; },
         "Taşı Iskartaya Aldıktan Sonra Geri Bırak", std::nullopt},
    };
    for (const Durum& d : durumlar) {
        SCOPED_TRACE(d.ad);
        TasMasasi m = masa();
        tasi(m, 41, 10);
        d.hazirla(m);
        const QString once = raf(m);
        const RafSonucu r = Command1_Click(m);
        EXPECT_EQ(r.uyari, QString::fromUtf8(d.uyari));
        EXPECT_EQ(r.geriBirak, d.dugme);
        EXPECT_TRUE(r.mesajlar.isEmpty());
        EXPECT_EQ(raf(m), once);
        EXPECT_EQ(m.iskarta[41], 0);
    }

    TasMasasi m = masa();
    tasi(m, 41, 10);
    const RafSonucu r = Command1_Click(m);
    EXPECT_EQ(r.mesajlar, (QStringList{":774 12 1 4 44", rafMetni(m)}));
    EXPECT_EQ(m.iskarta[41], 44);
    EXPECT_EQ(m.iskarta[10], 0);
    EXPECT_FALSE(m.yandanaldi);
    EXPECT_EQ(r.geriBirak, false);
    // Put back, it can be taken again.
    EXPECT_EQ(tasi(m, 41, 11).mesajlar.first(), QStringLiteral(":773 12 1 4 44"));
}
