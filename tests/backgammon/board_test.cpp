// The backgammon board text both ways, its checks against malformed bodies, and the
// pictures a board gives (checker places, count labels, look-ups).
#include "backgammon/board.h"
#include "backgammon/board_geometry.h"
#include "backgammon/board_sprites.h"
#include "support/qt_printers.h"

#include <gtest/gtest.h>

using namespace backgammon;

namespace
{

// A colour-1 player at the start of a game, in his own view.
Tavlatahtasi startBoard()
{
    Tavlatahtasi b;
    for (auto [h, n, c] : {std::tuple{1, 2, 1},
                           {12, 5, 1},
                           {18, 5, 1},
                           {20, 3, 1},
                           {6, 5, 2},
                           {8, 3, 2},
                           {13, 2, 2},
                           {24, 5, 2}})
        b.at(h) = {int16_t(n), int16_t(c)};
    return b;
}

} // namespace

TEST(BoardText, StartPositionBothWaysAndAsTheOpponentReadsIt)
{
    const Tavlatahtasi b = startBoard();
    const Renkler mine{1, 2};
    EXPECT_EQ(tahtaMetni881(b, mine), u"1 2 1-12 5 1-18 5 1-20 3 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2");
    const QString to = tahtaMetni880(b, mine);
    EXPECT_EQ(to, u"24 2 1-13 5 1-7 5 1-5 3 1-19 5 2-17 3 2-12 2 2-1 5 2-2-1");

    // The colour-2 player who receives it finds his own checkers on 19, 17, 12 and 1.
    const auto got = tahtaOku(to);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->renkler, (Renkler{2, 1}));
    for (int h : {19, 17, 12, 1})
        EXPECT_EQ(got->tahta.count(h, 2), b.count(25 - h, 2)) << h;
    EXPECT_EQ(got->kayitlar.size(), 8u);
    EXPECT_EQ(got->kayitlar[0].hane, 24);

    // Read in the sender's own view, the board comes back exactly, and so does its text.
    const auto own = tahtaOku(tahtaMetni881(b, mine));
    ASSERT_TRUE(own);
    EXPECT_EQ(own->tahta, b);
    EXPECT_EQ(tahtaMetni881(own->tahta, own->renkler), tahtaMetni881(b, mine));
}

TEST(BoardText, BarsAndTraysMirrorAndEmptyColourListsReadBack)
{
    Tavlatahtasi b;
    b.at(benimBar) = {2, 1};
    b.at(rakipBar) = {1, 2};
    b.at(benimKale) = {13, 1};
    b.at(rakipKale) = {14, 2};
    EXPECT_EQ(tahtaMetni880(b, {1, 2}), u"27 2 1-29 13 1-26 1 2-28 14 2-2-1");
    EXPECT_EQ(tahtaMetni881(b, {1, 2}), u"26 2 1-28 13 1-27 1 2-29 14 2-1-2");

    // A colour with nothing listed leaves an empty field; reading it gives the board.
    Tavlatahtasi onlyTwo;
    onlyTwo.at(5) = {3, 2};
    const QString text = tahtaMetni881(onlyTwo, {2, 1});
    EXPECT_EQ(text, u"-5 3 2-2-1");
    const auto got = tahtaOku(text);
    ASSERT_TRUE(got);
    EXPECT_EQ(got->tahta, onlyTwo);
}

TEST(BoardText, MalformedBodiesAreDroppedWhole)
{
    struct Case {
        const char* body;
        bool taken;
    } cases[] = {
        {"1 2 1-2-1", true},
        {"2-1", true},                   // no checkers at all
        {" 1 2 1 - 3  4 2 -1- 2", true}, // blanks around the numbers
        {"", false},                     // no colours
        {"1 2 1", false},                // one field
        {"1 2 1-2-2", false},            // both colours the same
        {"1 2 1-3-1", false},            // a colour that does not exist
        {"1 2 1-x-1", false},            // a colour that does not read
        {"31 2 1-1-2", false},           // place outside the board
        {"0 2 1-1-2", false},            // place 0
        {"25 2 1-1-2", false},           // place 25 holds nothing
        {"30 1 1-1-2", false},           // the drop area holds nothing
        {"-5 2 1-1-2", true},            // "-" only separates: an empty field
        {"40000 2 1-1-2", false},        // a place beyond 16 bits
        {"1 16 1-1-2", false},           // sixteen on one point
        {"1 -1 1-1-2", false},           // a negative count
        {"1 8 1-2 8 1-1-2", false},      // sixteen of colour 1 in all
        {"1 2 1-1 3 2-1-2", false},      // one place listed twice
        {"1 2 3-1-2", false},            // a checker colour that is not 1 or 2
        {"1 2 1.0-1-2", false},          // colour must be the digit itself
        {"1 x 1-1-2", false},            // a count that does not read
        {"a 2 1-1-2", false},            // a place that does not read
        {"1 2-1-2", false},              // an entry with two numbers
        {"1 2 1 4-1-2", false},          // an entry with four
        {"28 15 1-29 15 2-1-2", true},   // everything borne off
    };
    for (const Case& c : cases)
        EXPECT_EQ(tahtaOku(QString::fromUtf8(c.body)).has_value(), c.taken) << c.body;
}

TEST(BoardSprites, StacksBarsTraysAndLabels)
{
    TahtaDizilimi d = *tahtaOku(u"5 7 1-26 3 1-28 5 1-10 6 2-27 1 2-1-2");
    BoardSprites s;
    s.rebuild(d);

    // Seven on point 5: positions 1 to 5, then twice at 6; label 5 shows 2.
    for (int j = 1; j <= 7; ++j)
        EXPECT_EQ(s.image(j).pos, QPoint(1690, 240 + (std::min(j, 6) - 1) * 360)) << j;
    EXPECT_TRUE(s.label(5).visible);
    EXPECT_EQ(s.label(5).caption, u"2");
    EXPECT_EQ(s.label(5).pos, QPoint(1820, 2100));
    // Three on the own bar share one spot; label 26 counts them.
    for (int j = 8; j <= 10; ++j)
        EXPECT_EQ(s.image(j).pos, geometry::benimBarSpot);
    EXPECT_EQ(s.label(26).caption, u"3");
    EXPECT_TRUE(s.label(26).visible);
    // The tray: edge-on, stacked upwards from 4590, no label.
    for (int j = 11; j <= 15; ++j) {
        EXPECT_EQ(s.image(j).pos, QPoint(5425, 4695 - (j - 10) * 105));
        EXPECT_EQ(s.image(j).picture, 3);
    }
    EXPECT_FALSE(s.label(28).visible);
    // Six on a point show no label; one on the opponent's bar shows 1; the
    // opponent's checkers cannot be pressed.
    EXPECT_FALSE(s.label(10).visible);
    EXPECT_EQ(s.label(27).caption, u"1");
    for (int j = 16; j <= 22; ++j) {
        EXPECT_FALSE(s.image(j).enabled);
        EXPECT_EQ(s.image(j).picture, 2);
    }
    // The rest of colour 2 is not on the board.
    EXPECT_FALSE(s.image(23).visible);

    // Fifteen in the tray reach from 4590 up to 3120.
    BoardSprites t;
    t.rebuild(*tahtaOku(u"28 15 1-1-2"));
    EXPECT_EQ(t.image(1).pos.y(), 4590);
    EXPECT_EQ(t.image(15).pos.y(), 3120);

    // Colours swapped against the previous board: the new own colour can be pressed.
    s.rebuild(*tahtaOku(u"5 2 1-10 6 2-2-1"));
    EXPECT_FALSE(s.image(1).enabled);
    EXPECT_TRUE(s.image(16).enabled);
    EXPECT_FALSE(s.label(5).visible);
}

TEST(BoardSprites, LookUpsByPlaceAndByLabel)
{
    BoardSprites s;
    s.rebuild(*tahtaOku(u"5 9 1-1-2"));
    // kindexbul: strictly within 100 twips, lowest image first.
    EXPECT_EQ(s.kindexbul(1690, 240), 1);
    EXPECT_EQ(s.kindexbul(1789, 339), 1);
    EXPECT_EQ(s.kindexbul(1790, 240), 0);
    EXPECT_EQ(s.kindexbul(1690, 2040), 6);
    // The label of the tall stack lies inside the sixth spot.
    EXPECT_EQ(s.tasibul(5), 6);
    // A label whose corner lies exactly on an image's edge finds nothing.
    s.label(4).pos = QPoint(1690, 300);
    EXPECT_EQ(s.tasibul(4), 0);
    s.label(4).pos = QPoint(1691, 300);
    EXPECT_EQ(s.tasibul(4), 1);
}

TEST(BoardGeometry, NextStackSpotAndLabelTable)
{
    Tavlatahtasi b;
    b.at(3) = {8, 1};
    b.at(15) = {2, 1};
    b.at(benimKale) = {7, 1};
    EXPECT_EQ(geometry::updowndegeri(b, 3, 1), 240 + 5 * 360); // the sixth spot
    EXPECT_EQ(geometry::updowndegeri(b, 15, 2), 4320 - 2 * 360);
    EXPECT_EQ(geometry::updowndegeri(b, benimKale, 4), 4590 - 7 * 105); // no limit at 5
    EXPECT_EQ(geometry::updowndegeri(b, 3, 3), std::nullopt);

    EXPECT_EQ(geometry::labelPlace(1), QPoint(255, 2100));
    EXPECT_EQ(geometry::labelPlace(6), QPoint(2210, 2100));
    EXPECT_EQ(geometry::labelPlace(7), QPoint(3090, 2100));
    EXPECT_EQ(geometry::labelPlace(13), QPoint(260, 2600));
    EXPECT_EQ(geometry::labelPlace(24), QPoint(5040, 2600));
    EXPECT_EQ(geometry::labelPlace(26), QPoint(2640, 3360));
    EXPECT_EQ(geometry::labelPlace(27), QPoint(2640, 1680));
    EXPECT_EQ(geometry::labelPlace(29), QPoint(255, 2100));
    EXPECT_EQ(geometry::checkerPlace(30, 1), std::nullopt);
    EXPECT_EQ(geometry::checkerPlace(19, 9), QPoint(2970, 4320 - 5 * 360));
    EXPECT_EQ(geometry::checkerPlace(rakipKale, 2), QPoint(5425, 360));
}
