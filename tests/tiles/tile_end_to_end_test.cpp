// Okey hands on the fake hall: the user sits down, the hand is dealt, he draws from the
// centre pile, rearranges his rack with the mouse, throws, takes the side tile and
// finishes on the indicator, and the hall gets every message byte for byte.
#include "support/mouse_click.h"
#include "support/recording_player.h"
#include "tables/table_fixture.h"
#include "tiles/ui/rack_slot.h"
#include "widgets/game_pictures.h"

#include <QLabel>
#include <map>

TEST_F(TableTest, AnOkeyHandDealtDrawnAndRearrangedWithTheMouse)
{
    masa(7, QStringLiteral("Okey Keyfi,11,1,1,0,0,1,9,1,0,0"), QStringLiteral("@Ali Ben Veli Can"));
    hall.send(QStringLiteral("OAMER7 2"));
    ASSERT_TRUE(waitFor([&] { return tas(7) && tas(7)->isVisible(); }));
    Form20* w = tas(7);
    // Fourteen tiles, seat 2 to move, indicator 20 (the okey is 21), the pile's next
    // tile 33 with 44 tiles left, play running.
    hall.send(QStringLiteral("OTONES 7 12 3 5 1 9 15 2 7 14 4 10 6 11 8 0 0 0 0 0 0 0 0 "
                             "0 0 0 0 0 0 0 2 20 33 44 1 0"));
    ASSERT_TRUE(waitFor([&] { return w->d.sirabende; }));
    EXPECT_EQ(w->d.elimdekitaslar(),
              QStringLiteral("1 2 3 4 5 6 7 8 9 10 11 0 0 0 0 0 0 0 0 0 12 14 15") +
                  QString(" 0").repeated(17));
    EXPECT_TRUE(w->Label3->isVisible());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("44"));
    sent();

    // The pile, then an empty place of the top row: the draw, then the rack.
    mouseClick(w->Image1[43]);
    mouseClick(w->Image1[12]);
    EXPECT_EQ(sent(), (QStringList{
                          ":772 7 2 43 33",
                          ":792 7 1-2-3-4-5-6-7-8-9-10-11-33-0-0-0-0-0-0-0-0-12-14-15-0-0-0-0-0-0-"
                          "0-0-0-0-0-0-0-0-0-0-0",
                      }));
    EXPECT_TRUE(w->d.yerdencekti);
    EXPECT_TRUE(w->Image1[12]->pixmap().cacheKey() == resimler::tas(33).cacheKey());

    // Moving a tile within the rack tells the hall nothing.
    mouseClick(w->Image1[1]);
    mouseClick(w->Image1[30]);
    EXPECT_TRUE(sent().isEmpty());
    EXPECT_TRUE(w->Image1[1]->pixmap().isNull());
    EXPECT_EQ(w->Image1[30]->pixmap().cacheKey(), resimler::tas(1).cacheKey());

    // The discard: ":771" with the rack's sum without it (77, no okey), then the rack
    // as it now stands, the moved tile in place 30.
    mouseClick(w->Image1[11]);
    mouseClick(w->Image1[42]);
    EXPECT_EQ(sent(), (QStringList{
                          ":771 7 2 3 43 11 77 0 0",
                          ":792 7 0-2-3-4-5-6-7-8-9-10-0-33-0-0-0-0-0-0-0-0-12-14-15-0-0-0-0-0-0-"
                          "1-0-0-0-0-0-0-0-0-0-0",
                      }));
    EXPECT_EQ(w->Image1[42]->pixmap().cacheKey(), resimler::tas(11).cacheKey());
    EXPECT_FALSE(w->Label3->isVisible());
    EXPECT_FALSE(w->d.sirabende);
}

TEST_F(TableTest, AnOkeyHandFromTheDealToAFinishWithSevenPairs)
{
    // The rack as the hall sees it: slots 1..40 joined by `ayrac`, the slot `haric`
    // left out and put last (the finish's text).
    std::map<int, int> raf;
    const auto metin = [&](QChar ayrac, int haric = 0) {
        QStringList out;
        for (int i = 1; i <= 40; ++i)
            if (i != haric) out << QString::number(raf.count(i) ? raf[i] : 0);
        if (haric) out << QString::number(raf[haric]);
        return out.join(ayrac);
    };

    masa(7, QStringLiteral("Okey Keyfi,11,1,1,0,0,1,9,1,0,0"), QStringLiteral("@Ali Ben Veli Can"));
    hall.send(QStringLiteral("OAMER7 2"));
    ASSERT_TRUE(waitFor([&] { return tas(7) && tas(7)->isVisible(); }));
    Form20* w = tas(7);
    // Six pairs, a 30 and a 44; the user in seat 2 moves first and will draw 48; the
    // indicator 9 makes 10 the okey.
    hall.send(QStringLiteral("OTONES 7 3 3 7 7 12 12 16 16 25 25 30 33 33 44 0 0 0 0 0 0 0 0 "
                             "0 0 0 0 0 0 0 2 9 48 44 1 0"));
    ASSERT_TRUE(waitFor([&] { return w->d.sirabende; }));
    const int ilk[] = {3, 3, 7, 7, 12, 12, 16, 16, 25, 25, 30};
    for (int i = 1; i <= 11; ++i)
        raf[i] = ilk[i - 1];
    raf[21] = raf[22] = 33;
    raf[23] = 44;
    EXPECT_EQ(w->d.oyuniskartasonhali(), metin(u'-'));
    EXPECT_TRUE(w->Timer7->isActive());
    sent();

    // The draw into place 24, then the 44 thrown.
    mouseClick(w->Image1[43]);
    mouseClick(w->Image1[24]);
    raf[24] = 48;
    const QString cekis = QStringLiteral(":792 7 ") + metin(u'-');
    mouseClick(w->Image1[23]);
    mouseClick(w->Image1[42]);
    raf.erase(23);
    EXPECT_EQ(sent(), (QStringList{":772 7 2 43 48", cekis, ":771 7 2 3 43 44 101 0 0",
                                   QStringLiteral(":792 7 ") + metin(u'-')}));
    EXPECT_FALSE(w->Timer7->isActive());

    // The others play round; seat 1, on the user's left, throws a 30.
    for (const char* m : {":771 7 2 3 44 43 0 0", ":772 7 3 42", ":771 7 3 4 20 42 0 0",
                          ":772 7 4 41", ":771 7 4 1 22 41 0 0", ":772 7 1 40",
                          ":771 7 1 2 30 40 5 0"})
        hall.send(QString::fromLatin1(m));
    ASSERT_TRUE(waitFor([&] { return w->d.sirabende; }));
    EXPECT_TRUE(w->Image1[41]->pixmap().cacheKey() == resimler::tas(30).cacheKey());
    EXPECT_TRUE(w->Image1[42]->pixmap().cacheKey() == resimler::tas(44).cacheKey());
    EXPECT_TRUE(w->Image3[1]->pixmap().cacheKey() == resimler::tas(20).cacheKey());
    EXPECT_TRUE(w->Image3[2]->pixmap().cacheKey() == resimler::tas(22).cacheKey());
    EXPECT_EQ(w->Label4->text(), QStringLiteral("40"));
    EXPECT_TRUE(w->Label3->isVisible());
    EXPECT_TRUE(w->Timer7->isActive());

    // The side tile beside its twin makes the seventh pair; the 48 is thrown on the
    // indicator: the rack with the thrown tile last, then seven pairs.
    mouseClick(w->Image1[41]);
    mouseClick(w->Image1[12]);
    raf[12] = 30;
    const QString alis = QStringLiteral(":792 7 ") + metin(u'-');
    mouseClick(w->Image1[24]);
    mouseClick(w->Image4);
    EXPECT_EQ(sent(), (QStringList{":773 7 2 1 30", alis, QStringLiteral(":739  ") + metin(u' ', 24),
                                   ":776 2 48"}));
    EXPECT_TRUE(w->d.bitirdi);
    EXPECT_FALSE(w->Timer7->isActive());
    EXPECT_EQ(w->d.iskarta[24], 48); // the thrown tile stays; the hall ends the hand

    // A second click on the indicator claims nothing more.
    mouseClick(w->Image4);
    EXPECT_TRUE(sent().isEmpty());

    // The hall shows the finished hand to the table, a sound for each tile.
    RecordingPlayer* ses = RecordingPlayer::install(*f);
    w->Timer10_Timer(); // past the load's silent seconds
    hall.send(QStringLiteral(":739 7  ") + metin(u' ', 24));
    EXPECT_TRUE(waitFor([&] { return ses->heard().size() == 15; }));
    EXPECT_TRUE(sent().isEmpty());
}
