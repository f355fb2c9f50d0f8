// The deal record "OTONES" and the rack restore of ":792".
#include "tiles/tile_deal.h"

#include "tile_fixture.h"

#include <QStringList>
#include <gtest/gtest.h>

using namespace tiles;

namespace
{

// The 35 fields of a deal record: the hand (padded to 22 fields with 0), then fields
// 23..35 as given.
QString kayit(const QString& el, const QString& kalan)
{
    QStringList alanlar = el.split(u' ', Qt::SkipEmptyParts);
    while (alanlar.size() < 22)
        alanlar << QStringLiteral("0");
    return alanlar.join(u' ') + u' ' + kalan;
}

// The rack's slots 1..40 as "slot:code" for the occupied ones, a turned face marked
// with "*".
QString raf(const TasMasasi& m)
{
    QStringList out;
    for (int i = 1; i <= rafSlotu; ++i) {
        if (m.iskarta[size_t(i)] <= 0) continue;
        out << QStringLiteral("%1:%2%3")
                   .arg(i)
                   .arg(m.iskarta[size_t(i)])
                   .arg(m.gorunenYuz(i) != m.iskarta[size_t(i)] ? QStringLiteral("*") : QString());
    }
    return out.join(u' ');
}

// What a deal leaves beside the rack, in one line: the okey, the side tile and slot
// 41, the pile tile (slot 43) and the pile count, the opened kinds by screen position,
// whether play runs, the user's opening (acildi, acmaturu), the draw and the take of
// this turn, and the seat to move with "*" when it is the user's turn.
QString ozet(const TasMasasi& m)
{
    QString acma;
    for (const int16_t a : m.acmaturleri)
        acma += QString::number(a);
    return QStringLiteral("okey %1 yan %2/%3 orta %4/%5 acma %6 oyun %7 acik %8/%9 cekti %10/%11 "
                          "sira %12%13")
        .arg(m.okeykodu)
        .arg(m.yandantas)
        .arg(m.iskarta[41])
        .arg(m.iskarta[43])
        .arg(m.ortasayisi)
        .arg(acma)
        .arg(int(m.oyundevam))
        .arg(int(m.acildi))
        .arg(m.acmaturu)
        .arg(int(m.yerdencekti))
        .arg(int(m.yandanaldi))
        .arg(m.siradakikoltuk)
        .arg(m.sirabende ? QStringLiteral("*") : QString());
}

struct DagitimDurumu {
    const char* ad;
    int oyunturu;
    int koltuk; // the user's seat
    QString govde;
    QString raf;
    const char* ozet;
};

} // namespace

TEST(TileDeal, RecordsGiveTheRackTheOkeyTheSideTileThePileAndTheLabels)
{
    const QString yeni = QStringLiteral("0 0 44 0 1 2 0 2 12 7 45 1 0");
    // clang-format off
    const DagitimDurumu durumlar[] = {
        // 14 tiles in rising order: eleven above, the rest from 21; the okey (13) of
        // indicator 12 turned to the okey face. Seats 1..4 opened 0 1 2 0, seen from
        // seat 2: bottom 1, right 2, top 0, left 0.
        {"a new hand", 9, 2, kayit(QStringLiteral("5 1 13 14 27 40 53 2 5 26 39 52 12 3"), yeni),
         QStringLiteral("1:1 2:2 3:3 4:5 5:5 6:12 7:13* 8:14 9:26 10:27 11:39 21:40 22:52 23:53"),
         "okey 13 yan 44/44 orta 7/45 acma 1200 oyun 1 acik 0/0 cekti 0/0 sira 2*"},
        // The eleventh and twelfth tiles share a code: both stay above.
        {"a pair at the row's end", 8, 2, kayit(QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 11 12"), yeni),
         QStringLiteral("1:1 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9 10:10 11:11 12:11 21:12"),
         "okey 13 yan 44/44 orta 7/45 acma 1200 oyun 1 acik 0/0 cekti 0/0 sira 2*"},
        // Fifteen tiles: slots 1..11 and 21..24. A 13 indicator (52) gives the 1 of
        // its colour (40) as the okey.
        {"fifteen tiles", 9, 1, kayit(QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 12 14 15 40"),
                                      QStringLiteral("0 0 0 0 0 0 0 3 52 0 30 1 0")),
         QStringLiteral("1:1 2:2 3:3 4:4 5:5 6:6 7:7 8:8 9:9 10:10 11:11 21:12 22:14 23:15 24:40*"),
         "okey 40 yan 0/0 orta 0/30 acma 0000 oyun 1 acik 0/0 cekti 0/0 sira 3"},
        // A hand rebuilt in play: the side tile taken (field 24) is in the hand, the
        // user drew (23) and had opened with runs (35), which the reset keeps.
        {"a hand restored in play", 8, 2, kayit(QStringLiteral("20 21 44"),
                                                QStringLiteral("1 1 44 0 0 0 0 2 12 0 40 1 1")),
         QStringLiteral("1:20 2:21 3:44"),
         "okey 13 yan 44/0 orta 0/40 acma 0000 oyun 1 acik 1/1 cekti 1/1 sira 2*"},
        // No play running: the opening applies as it stands, the hall button is free.
        {"between hands", 10, 1, kayit(QStringLiteral("7"), QStringLiteral("0 0 0 0 0 0 0 0 1 0 9 0 2")),
         QStringLiteral("1:7"),
         "okey 2 yan 0/0 orta 0/9 acma 0000 oyun 0 acik 1/2 cekti 0/0 sira 0"},
        // A short record: the fields it lacks count as 0; an opening of 0 leaves the
        // opened kind as it was.
        {"short", 9, 1, QStringLiteral("  5 3 1  "), QStringLiteral("1:1 2:3 3:5"),
         "okey 0 yan 0/0 orta 0/0 acma 0000 oyun 0 acik 0/2 cekti 0/0 sira 0"},
        // Bad elements of the hand place nothing; an empty field is a field.
        {"malformed", 9, 1, QStringLiteral("x 99999 -3 54 7  0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 0 "
                                           "0 0 y 0 0 0 0 1 13 0 z 1 0"),
         QStringLiteral("1:7"),
         "okey 1 yan 0/0 orta 0/z acma 0000 oyun 1 acik 0/0 cekti 0/0 sira 1*"},
        // A side tile and a pile tile that are no tiles give none.
        {"codes without a picture", 9, 1, kayit(QStringLiteral("7"), QStringLiteral("0 0 99 0 0 0 0 1 13 -4 20 1 0")),
         QStringLiteral("1:7"),
         "okey 1 yan 0/0 orta 0/20 acma 0000 oyun 1 acik 0/0 cekti 0/0 sira 1*"},
        // Dominoes: no domino shows an okey face, whatever field 31 holds.
        {"dominoes", 13, 1, kayit(QStringLiteral("1 8 28 4"), QStringLiteral("0 0 0 0 0 0 0 1 3 0 0 1 0")),
         QStringLiteral("1:1 2:4 3:8 4:28"),
         "okey 4 yan 0/0 orta 0/0 acma 0000 oyun 1 acik 0/0 cekti 0/0 sira 1*"},
    };
    // clang-format on
    for (const DagitimDurumu& d : durumlar) {
        SCOPED_TRACE(d.ad);
        TasMasasi m;
        m.oyunturu = int16_t(d.oyunturu);
        m.benimkoltuk = int16_t(d.koltuk);
        m.iskarta[42] = 9;         // the own last discard goes with the deal
        m.ustyiginlar = {0, 5, 6}; // and so do the top piles
        m.acmaturu = 2;            // an older opening: a reset clears it
        m.bitirdi = true;
        const Dagitim g = oyuntasdiz(m, d.govde);
        EXPECT_EQ(raf(m), d.raf);
        EXPECT_EQ(ozet(m), QString::fromUtf8(d.ozet));
        EXPECT_EQ(m.iskarta[42], 0);
        EXPECT_EQ(m.ustyiginlar, (std::array<int16_t, 3>{}));
        EXPECT_EQ(m.ortasayisikopya, m.ortasayisi);
        EXPECT_EQ(m.oncekiacildi, m.acildi);
        EXPECT_EQ(g.salonDugmesi, !m.oyundevam);
        EXPECT_FALSE(m.bitirdi);
        EXPECT_EQ(g.sesler, std::vector<int>{104});
        EXPECT_TRUE(m.puansatirigorunur);
    }
}

TEST(TileDeal, TheClockOfTheDealFollowsTheSpeedLevelAndPlayResetsTheAreas)
{
    for (const auto& [seviye, tur, sure] :
         {std::tuple{1, 9, 50}, {1, 13, 30}, {2, 9, 20}, {3, 13, 10}, {0, 8, 50}, {7, 8, 10}}) {
        TasMasasi m;
        m.oyunturu = int16_t(tur);
        m.otooynaseviyesi = int16_t(seviye);
        m.benimkoltuk = 2;
        oyuntasdiz(m, u"1");
        EXPECT_EQ(m.kalanhamlesuresi, sure) << seviye << " " << tur;
    }

    TasMasasi m;
    m.oyunturu = 8;
    m.serialani[3][4] = 17;
    m.dominozinciri[30] = 5;
    Dagitim g =
        oyuntasdiz(m, kayit(QStringLiteral("1"), QStringLiteral("0 0 0 0 0 0 0 1 5 0 9 0 0")));
    EXPECT_EQ(m.serialani[3][4], 17); // no play: the areas stay
    EXPECT_TRUE(g.temizle.empty());
    g = oyuntasdiz(m, kayit(QStringLiteral("1"), QStringLiteral("0 0 0 0 0 0 0 1 5 0 9 1 0")));
    EXPECT_EQ(m.serialani[3][4], 0);
    EXPECT_EQ(m.dominozinciri[30], 0);
    EXPECT_EQ(g.temizle, (std::vector<int>{2, 3}));
}

TEST(TileDeal, TheRackTextComesBackIntoTheSameSlots)
{
    TasMasasi m;
    m.oyunturu = 9;
    for (int i = 1; i <= 40; ++i)
        m.iskarta[size_t(i)] = int16_t(i % 3 ? (i % 52) + 1 : 0);
    m.cevrik[5] = m.iskarta[5];
    m.iskarta[41] = 30;
    m.iskarta[42] = 31;
    m.iskarta[43] = 32;
    m.yandanaldi = true;
    const TasMasasi once = m;

    // After a discard from slot 7 the text has forty values, the seventh "0".
    const QString metin = m.oyuniskartasonhali(7);
    EXPECT_EQ(metin.split(u'-').size(), 40);
    EXPECT_EQ(metin.split(u'-')[6], QStringLiteral("0"));
    EXPECT_TRUE(metin.startsWith(QLatin1String("2-3-0-5-6-0-0-9-")));
    TasMasasi geri;
    geri.oyunturu = 9;
    iskartataslaridiz(geri, metin);
    for (int i = 1; i <= 40; ++i)
        EXPECT_EQ(geri.iskarta[size_t(i)], i == 7 ? 0 : once.iskarta[size_t(i)]) << i;

    // The restore puts every slot face up and touches nothing beyond the rack.
    iskartataslaridiz(m, m.oyuniskartasonhali());
    EXPECT_EQ(m.gorunenYuz(5), m.iskarta[5]);
    EXPECT_EQ(m.iskarta[41], 30);
    EXPECT_EQ(m.iskarta[42], 31);
    EXPECT_EQ(m.iskarta[43], 32);
    EXPECT_TRUE(m.yandanaldi);

    struct Durum {
        const char* metin;
        QString beklenen; // slots 1..5
    };
    // Slots 1..5 start as 1 2 3 4 5.
    const Durum durumlar[] = {
        {"9-8", QStringLiteral("9 8 3 4 5")},            // a short text leaves the rest
        {"0-x-60-99999-7", QStringLiteral("0 0 3 4 7")}, // no number empties, a bad code or an
                                                         // out-of-range number leaves the slot
        {"", QStringLiteral("0 2 3 4 5")},
    };
    for (const Durum& d : durumlar) {
        TasMasasi r;
        r.oyunturu = 9;
        for (int i = 1; i <= 5; ++i)
            r.iskarta[size_t(i)] = int16_t(i);
        iskartataslaridiz(r, QString::fromLatin1(d.metin));
        EXPECT_EQ(r.elimdekitaslar().left(d.beklenen.size()), d.beklenen) << d.metin;
    }
    // Values past the fortieth do not reach the side tile, the discard or the pile.
    TasMasasi uzun;
    QStringList kirkbes;
    for (int i = 0; i < 45; ++i)
        kirkbes << QStringLiteral("5");
    iskartataslaridiz(uzun, kirkbes.join(u'-'));
    EXPECT_EQ(uzun.iskarta[40], 5);
    EXPECT_EQ(uzun.iskarta[41], 0);
    EXPECT_EQ(uzun.iskarta[43], 0);
    // At dominoes a code above 28 is no domino.
    TasMasasi domino;
    domino.oyunturu = 13;
    iskartataslaridiz(domino, u"28-29-1");
    EXPECT_EQ(domino.elimdekitaslar().left(6), QStringLiteral("28 0 1"));
}
