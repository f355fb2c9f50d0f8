// Moving a checker on the backgammon panel: the messages of a committed move, the
// refusals, hits, bearing off, undo and automatic play when the clock runs out.
#include "panel_fixture.h"

using namespace backgammon;

namespace
{

// ":881" writes each point p of ":880" as 25 minus p (24 becomes 1, 13 becomes 12, 7 becomes 18)
// and swaps the final pair; the boards sent after a hit also swap bars 26 and 27.
const QString start880 =
    QStringLiteral(":880 24 2 1-13 5 1-7 5 1-5 3 1-19 5 2-17 3 2-12 2 2-1 5 2-2-1");
const QString start881 =
    QStringLiteral(":881 1 2 1-12 5 1-18 5 1-20 3 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2");

// The messages other than the board's own two.
QStringList withoutBoards(const QStringList& sent)
{
    // Keeps every other message in sending order, so checks see only the move, undo and turn
    // messages.
    QStringList out;
    for (const QString& m : sent)
        if (!m.startsWith(u":880 ") && !m.startsWith(u":881 ")) out << m;
    return out;
}

} // namespace

TEST_F(PanelTest, AMoveSendsTargetBoardAndUndoRecordThenTheLastEndsTheTurn)
{
    ASSERT_TRUE(panel.taslaridiz(startBoard));
    // With 6 and 4, image 2 dragged from point 1 to 7 plays the 6.
    roll(6, 4);
    ASSERT_EQ(topImage(1), 2);
    drag(2, on(7));
    // The target point, both boards, then the undo record, whose fields match image 2, its old
    // position 130,600, points 1 and 7, no hit and the die 6; the undo tests restore from these.
    EXPECT_EQ(host.sent,
              (QStringList{":884 7",
                           ":880 24 1 1-18 1 1-13 5 1-7 5 1-5 3 1-19 5 2-17 3 2-12 2 2-1 5 2-2-1",
                           ":881 1 1 1-7 1 1-12 5 1-18 5 1-20 3 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2",
                           ":882 2 130 600 1 0 7 0 False 0 0 6"}));
    EXPECT_EQ(host.sounds.last(), 111);
    EXPECT_TRUE(panel.ARButton2[0].enabled);
    EXPECT_EQ(panel.zarlar, (Zarlar{0, 0, 4, 0, 0}));
    EXPECT_EQ(panel.Image5[0].picture, 14);
    EXPECT_FALSE(panel.Image5[1].visible);
    EXPECT_EQ(panel.sprites.image(2).pos, QPoint(2970, 240));
    expectPicturesMatchBoard();

    host.sent.clear();
    drag(topImage(12), on(21)); // 12 with the 4 passes onto the bottom row
    // The move that uses the last die sends ":883 0" in place of an undo record, ending the turn.
    EXPECT_EQ(
        host.sent,
        (QStringList{":884 21",
                     ":880 24 1 1-18 1 1-13 4 1-7 5 1-5 3 1-4 1 1-19 5 2-17 3 2-12 2 2-1 5 2-2-1",
                     ":881 1 1 1-7 1 1-12 4 1-18 5 1-20 3 1-21 1 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2",
                     ":883 0"}));
    EXPECT_EQ(panel.gerialkaydi.tasresmi, 0);
    EXPECT_FALSE(panel.Timer14.isActive());
    expectPicturesMatchBoard();

    // The last move cannot be taken back.
    host.sent.clear();
    // Undo after the turn ended sends nothing and turns its button off.
    panel.ARButton2_Click(0);
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_FALSE(panel.ARButton2[0].enabled);
}

TEST_F(PanelTest, RefusedPickUpsAndDropsSendNothing)
{
    // Each case names one refusal; the defaults keep the left button and the user's turn, so only
    // the named thing changes.
    struct Case {
        const char* what;
        int image;
        QPointF drop;
        int button = 1;
        bool turn = true;
    } cases[] = {
        {"a checker under the top one", 1, on(7)},
        {"a point the opponent holds", 2, on(6)},
        {"a point no die reaches", 2, on(3)},
        {"between the two halves", 2, {2700, 1000}},
        {"the drop area above the tray", 2, {5600, 1000}},
        {"the own tray before all are home", 2, {5600, 3000}},
        {"far left of the first point", 2, {60, 1000}},
        {"the right edge itself", 2, {5400, 3000}},
        {"an opponent's checker", 16, on(10)},
        {"the right button", 2, on(7), 2},
        {"not the user's turn", 2, on(7), 1, false},
    };
    for (const Case& c : cases) {
        FakePanelHost h;
        BackgammonPanel p(h);
        p.taslaridiz(startBoard);
        rollOn(p, 6, 4);
        h.sira = c.turn;
        // Taken before the pick-up to show that the refusal moved no sprite.
        const BoardSprites before = p.sprites;
        p.tImage1_MouseDown(c.image, c.button);
        p.tImage1_MouseMove(c.image, c.button, 0, 5, 5);
        // birak is reached only when the pick-up started a drag.
        if (p.surukleniyor) p.birak(c.image, c.drop);
        EXPECT_TRUE(h.sent.isEmpty()) << c.what;
        EXPECT_EQ(p.zarlar, (Zarlar{0, 6, 4, 0, 0})) << c.what;
        // The drag state is back to 0 whether the pick-up or the drop was refused.
        EXPECT_EQ(p.surukleniyor, 0) << c.what;
        for (int k = 1; k <= 30; ++k)
            EXPECT_EQ(p.sprites.image(k), before.image(k)) << c.what << " image " << k;
    }
}

TEST_F(PanelTest, DropOntoACheckerCountsAsItsPoint)
{
    panel.taslaridiz(startBoard);
    roll(2, 1);
    // The top checker of 20 dropped onto the bottom checker of 18: the sixth spot of 18.
    drag(topImage(20), QPointF(2260, 4500));
    ASSERT_FALSE(host.sent.isEmpty());
    // The drop counts as point 18, the point of the checker under it, not by its raw position.
    EXPECT_EQ(host.sent.first(), u":884 18");
    // Image 15 is laid at the sixth spot of 18, not where it was dropped.
    EXPECT_EQ(panel.sprites.image(15).pos, QPoint(2080, 2520));
    expectPicturesMatchBoard();
}

TEST_F(PanelTest, HitAndItsUndo)
{
    panel.taslaridiz(QStringLiteral("3 1 1-13 14 1-5 1 2-10 14 2-1-2"));
    roll(2, 1);
    // Moving 3 to 5 with the 2 hits the single opposing checker; the record carries True and the
    // hit checker's old position 1690,240.
    drag(1, on(5));
    EXPECT_EQ(host.sent, (QStringList{":884 5", ":880 20 1 1-12 14 1-15 14 2-26 1 2-2-1",
                                      ":881 5 1 1-13 14 1-10 14 2-27 1 2-1-2",
                                      ":882 1 910 240 3 0 5 0 True 1690 240 2"}));
    EXPECT_EQ(panel.sprites.image(16).pos, geometry::rakipBarSpot);
    EXPECT_EQ(panel.sprites.image(1).pos, QPoint(1690, 240));
    EXPECT_TRUE(panel.sprites.label(27).visible);
    EXPECT_EQ(panel.sprites.label(27).caption, u"1");
    expectPicturesMatchBoard();

    host.sent.clear();
    panel.ARButton2_Click(0);
    // Both old boards, ":885 2" returning the die, and an empty ":882 " clearing the record.
    EXPECT_EQ(host.sent, (QStringList{":880 22 1 1-12 14 1-20 1 2-15 14 2-2-1",
                                      ":881 3 1 1-13 14 1-5 1 2-10 14 2-1-2", ":885 2", ":882 "}));
    // The hit checker returns to the position kept in the record.
    EXPECT_EQ(panel.sprites.image(16).pos, QPoint(1690, 240));
    EXPECT_EQ(panel.tavlatahtasi.at(5), (Hanedurumu{1, 2}));
    EXPECT_FALSE(panel.sprites.label(27).visible);
    EXPECT_EQ(panel.zarlar, (Zarlar{0, 2, 1, 0, 0}));
    EXPECT_FALSE(panel.ARButton2[0].enabled);
    expectPicturesMatchBoard();

    // An undo right after an undo does nothing.
    host.sent.clear();
    // Forced on, so it is the cleared record, not the button, that stops a second undo.
    panel.ARButton2[0].enabled = true;
    panel.ARButton2_Click(0);
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_FALSE(panel.ARButton2[0].enabled);
}

TEST_F(PanelTest, UndoPutsTheCheckerBackAndGivesTheDieAgain)
{
    panel.taslaridiz(startBoard);
    roll(6, 4);
    drag(2, on(7));
    host.sent.clear();
    panel.ARButton2_Click(0);
    // The start boards again, ":885 6" returning the 6, and the record cleared.
    EXPECT_EQ(host.sent, (QStringList{start880, start881, ":885 6", ":882 "}));
    expectBoard(startBoard);
    EXPECT_EQ(panel.zarlar, (Zarlar{0, 6, 4, 0, 0}));
    EXPECT_EQ(panel.Image5[0].picture, 16);
    EXPECT_EQ(panel.Image5[1].picture, 14);
    EXPECT_EQ(panel.sprites.image(2).pos, QPoint(130, 600));
    expectPicturesMatchBoard();

    // After the other die was played the undone one comes back into the first free slot.
    drag(topImage(1), on(5));
    host.sent.clear();
    panel.ARButton2_Click(0);
    // mid(2) skips the two boards; only the 4, played from point 1 to 5, comes back.
    EXPECT_EQ(host.sent.mid(2), (QStringList{":885 4", ":882 "}));
    // The 4 lands in slot 2, the first zero slot, so the dice read 6 and 4 as before.
    EXPECT_EQ(panel.zarlar, (Zarlar{0, 6, 4, 0, 0}));
}

TEST_F(PanelTest, UndoAfterABoardArrivedTakesBackTheCheckerThatMoved)
{
    panel.taslaridiz(startBoard);
    roll(6, 4);
    // An earlier hit in the game left its coordinates: a checker of point 12 stands there.
    panel.gerialkaydi.kirilansol = 4920;
    panel.gerialkaydi.kirilanust = 240;
    drag(2, on(7));
    // The server hands the board back: the images are handed out afresh.
    ASSERT_TRUE(panel.taslaridiz(host.sent[2].mid(5)));
    host.sent.clear();
    panel.ARButton2_Click(0);
    // The undo still finds the checker now on 7, and the checker of 12 at the stale coordinates
    // stays put.
    EXPECT_EQ(host.sent, (QStringList{start880, start881, ":885 6", ":882 "}));
    expectPicturesMatchBoard();
}

TEST_F(PanelTest, BearingOffPlaysTheExactDieAndUndoRestoresThePicture)
{
    panel.taslaridiz(QStringLiteral("21 1 2-22 2 2-28 12 2-5 15 1-2-1"));
    roll(6, 4);
    // Dropped on the own tray: ":884 28" is sent and the record ends with die 4, the exact one,
    // while the 6 is kept.
    drag(16, QPointF(5600, 3000));
    EXPECT_EQ(host.sent.first(), u":884 28");
    EXPECT_EQ(host.sent.last(), u":882 16 3750 4320 21 0 28 0 False 0 0 4");
    EXPECT_EQ(panel.zarlar, (Zarlar{0, 6, 0, 0, 0}));
    EXPECT_EQ(panel.sprites.image(16).pos, QPoint(5425, 3330));
    // Picture 4 in the tray; the undo below brings back picture 2 and 3750,4320.
    EXPECT_EQ(panel.sprites.image(16).picture, 4);
    expectPicturesMatchBoard();

    host.sent.clear();
    panel.ARButton2_Click(0);
    // With the boards filtered out, only the returned 4 and the cleared record remain.
    EXPECT_EQ(withoutBoards(host.sent), (QStringList{":885 4", ":882 "}));
    EXPECT_EQ(panel.sprites.image(16).picture, 2);
    EXPECT_EQ(panel.sprites.image(16).pos, QPoint(3750, 4320));
    EXPECT_EQ(panel.tavlatahtasi.at(benimKale).adet, 12);
    expectPicturesMatchBoard();
}

TEST_F(PanelTest, EnteringFromTheBar)
{
    panel.taslaridiz(QStringLiteral("26 2 1-13 13 1-10 15 2-1-2"));
    roll(3, 5);
    EXPECT_EQ(panel.sprites.label(26).caption, u"2");
    // While the bar holds checkers a point checker is refused.
    drag(topImage(13), on(16));
    EXPECT_TRUE(host.sent.isEmpty());
    // Dropping onto the other bar checker lands between the halves: refused.
    drag(2, QPointF(2600, 3400));
    EXPECT_TRUE(host.sent.isEmpty());
    // Image 2, the other bar checker, enters on 3 with the 3.
    drag(2, on(3));
    EXPECT_EQ(host.sent.first(), u":884 3");
    EXPECT_EQ(panel.sprites.label(26).caption, u"1");
    expectPicturesMatchBoard();
    // Taken back: two on the bar again, and the label counts them.
    panel.ARButton2_Click(0);
    EXPECT_TRUE(panel.sprites.label(26).visible);
    EXPECT_EQ(panel.sprites.label(26).caption, u"2");
    expectPicturesMatchBoard();

    // With a single checker on the bar the undo shows no count.
    FakePanelHost h;
    BackgammonPanel p(h);
    p.taslaridiz(QStringLiteral("26 1 1-13 14 1-10 15 2-1-2"));
    rollOn(p, 3, 5);
    p.tImage1_MouseDown(1, 1);
    p.tImage1_MouseMove(1, 1, 0, 5, 5);
    p.birak(1, on(3));
    ASSERT_EQ(h.sent.first(), u":884 3");
    p.ARButton2_Click(0);
    // One checker on the bar shows no count, so the undo hides the label.
    EXPECT_FALSE(p.sprites.label(26).visible);
}

TEST_F(PanelTest, DoublesPlayTheSlotsInOrder)
{
    panel.taslaridiz(startBoard);
    roll(2, 2);
    // Each 2 played empties the lowest filled slot.
    const Zarlar after[] = {{0, 0, 2, 2, 2}, {0, 0, 0, 2, 2}, {0, 0, 0, 0, 2}, {0, 0, 0, 0, 0}};
    for (const Zarlar& z : after) {
        drag(topImage(12), on(23));
        EXPECT_EQ(panel.zarlar, z);
        expectPicturesMatchBoard();
    }
    EXPECT_EQ(host.sent.last(), u":883 0");
    // Only the first three moves send an undo record; the fourth ends the turn.
    EXPECT_EQ(host.sent.filter(u":882 ").size(), 3);
}

TEST_F(PanelTest, TallStacksAndTheirLabels)
{
    panel.taslaridiz(QStringLiteral("3 8 1-5 6 1-10 1 1-20 15 2-1-2"));
    roll(2, 1);
    // The label shows the count minus five: 8 gives 3; after the move 7 gives 2, and point 5 going
    // from 6 to 7 shows 2 as well.
    EXPECT_EQ(panel.sprites.label(3).caption, u"3");
    // Pressing the label picks up the checker under it.
    panel.tLabel1_MouseDown(3, 1);
    EXPECT_EQ(panel.surukleniyor, 6);
    panel.birak(6, on(5));
    EXPECT_EQ(panel.sprites.label(3).caption, u"2");
    EXPECT_EQ(panel.sprites.label(5).caption, u"2");
    EXPECT_TRUE(panel.sprites.label(5).visible);
    expectPicturesMatchBoard();
    // Any checker at the sixth spot can be taken.
    panel.tImage1_MouseDown(7, 1);
    panel.tImage1_MouseMove(7, 1, 0, 5, 5);
    EXPECT_EQ(panel.surukleniyor, 7);
    panel.suruklemeIptal();
    EXPECT_EQ(panel.surukleniyor, 0);
}

TEST_F(PanelTest, ClockAtZeroPlaysUpToFourMovesAndSaysSo)
{
    panel.taslaridiz(startBoard);
    roll(2, 2);
    // One second left: this tick reaches zero and plays for the user.
    panel.kalansure = 1;
    panel.Timer14_Timer();
    // With 2 and 2 it makes four moves; three send undo records and the last sends ":883 0".
    EXPECT_EQ(withoutBoards(host.sent),
              (QStringList{":884 3", ":882 2 130 600 1 0 3 0 False 0 0 2", ":884 3",
                           ":882 1 130 240 1 0 3 0 False 0 0 2", ":884 5",
                           ":882 1 910 600 3 0 5 0 False 0 0 2", ":884 7", ":883 0"}));
    EXPECT_EQ(host.local,
              QStringList{"ZALERT 12 1 Size verilen süre içinde oynamadığınız için bilgisayar "
                          "yerinize oynadı"});
    EXPECT_FALSE(panel.Timer14.isActive());
    expectPicturesMatchBoard();
}

TEST_F(PanelTest, AutomaticPlayEntersFromTheBarAndBearsOff)
{
    panel.taslaridiz(QStringLiteral("26 1 1-13 14 1-10 15 2-1-2"));
    roll(3, 5);
    panel.kalansure = 1;
    panel.Timer14_Timer();
    // Entry on 3 with the 3 first, then a move to 8 with the 5.
    EXPECT_EQ(withoutBoards(host.sent),
              (QStringList{":884 3", ":882 1 2500 3280 26 0 3 0 False 0 0 3", ":884 8", ":883 0"}));
    expectPicturesMatchBoard();

    FakePanelHost h;
    BackgammonPanel p(h);
    p.taslaridiz(QStringLiteral("21 1 2-28 14 2-5 15 1-2-1"));
    // Turn, game and dice are set by hand, and tavlaotooyna is called without the clock.
    h.sira = h.oyun = true;
    p.zarlar = {0, 6, 4, 0, 0};
    p.tavlaotooyna();
    EXPECT_EQ(withoutBoards(h.sent), (QStringList{":884 28", ":883 0"}));
    // As in the dragged bear-off, only the 4 is played and the 6 is kept.
    EXPECT_EQ(p.zarlar, (Zarlar{0, 6, 0, 0, 0}));
    EXPECT_EQ(p.sprites.image(16).picture, 4);
    EXPECT_EQ(p.sprites.image(16).pos, QPoint(5425, 3120));
}

TEST_F(PanelTest, ClockAtZeroWithNothingToPlaySaysNothing)
{
    panel.taslaridiz(startBoard);
    host.sira = host.oyun = true;
    panel.Timer14.start();
    panel.kalansure = 1;
    panel.Timer14_Timer();
    // With nothing to play the clock stops without any message or alert.
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_TRUE(host.local.isEmpty());
    EXPECT_FALSE(panel.Timer14.isActive());
}
