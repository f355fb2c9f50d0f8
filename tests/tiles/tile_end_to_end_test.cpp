// An Okey hand on the fake hall: the user sits down, the hand is dealt, he draws from
// the centre pile and rearranges his rack with the mouse, and the hall gets the draw,
// the rack texts and the discard byte for byte.
#include "support/mouse_click.h"
#include "tables/table_fixture.h"
#include "tiles/ui/rack_slot.h"
#include "widgets/game_pictures.h"

#include <QLabel>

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
