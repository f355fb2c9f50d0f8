// The backgammon panel's dice and turn (":883"), the roll animation, the move clock,
// the scores (":885") and the acceptance buttons.
#include "panel_fixture.h"

using namespace backgammon;

TEST_F(PanelTest, DiceAndTurnMessages)
{
    struct Case {
        const char* what;
        // The ":883" body; the cases vary the two die fields, the seventh field (seat) and the
        // eighth (running).
        const char* body;
        bool watcher;
        bool autoRoll;
        bool runningBefore;
        bool turn;
        bool running;
        std::array<int, 2> shownAtOnce; // large dice pictures when not the user's turn
        bool rolling;                   // the animation started at once
    } cases[] = {
        {"own seat", "5 3 0 0 0 0 2 1", false, false, false, true, true, {5, 5}, false},
        {"opponent's seat", "5 3 0 0 0 0 1 1", false, false, false, false, false, {10, 8}, false},
        {"watcher in own seat",
         "5 3 0 0 0 0 2 1",
         true,
         false,
         false,
         false,
         false,
         {10, 8},
         false},
        {"seat not a number", "1 2 0 0 0 0 x 1", false, false, false, false, false, {6, 7}, false},
        {"seat missing", "1 2 0 0", false, false, false, false, false, {6, 7}, false},
        {"running field missing", "5 3 0 0 0 0 2", false, false, false, true, true, {5, 5}, false},
        {"not running", "5 3 0 0 0 0 2 0", false, false, false, true, false, {5, 5}, false},
        {"auto roll, game running", "5 3 0 0 0 0 2 1", false, true, true, true, true, {5, 5}, true},
        {"auto roll, first turn", "5 3 0 0 0 0 2 1", false, true, false, true, true, {5, 5}, false},
    };
    for (const Case& c : cases) {
        FakePanelHost h;
        BackgammonPanel p(h);
        h.izleyici = c.watcher;
        h.oyun = c.runningBefore;
        h.sira = true; // cleared by every ":883"
        p.Check3 = c.autoRoll;
        // Dice left from before; every ":883" clears the slots.
        p.zarlar = {0, 1, 2, 0, 0};
        p.zarbelirle(QString::fromUtf8(c.body));
        EXPECT_EQ(h.sira, c.turn) << c.what;
        EXPECT_EQ(p.Label13, c.turn) << c.what;
        EXPECT_EQ(p.Timer14.isActive(), c.turn) << c.what;
        // Sound 104 plays only when the turn becomes the user's.
        EXPECT_EQ(h.sounds, c.turn ? QList<int>{104} : QList<int>{}) << c.what;
        EXPECT_EQ(h.highlighted, !c.turn) << c.what;
        EXPECT_EQ(p.zarlar, Zarlar{}) << c.what;
        // The roll starts at once only with auto roll on and a game already running before the
        // message.
        EXPECT_EQ(p.Timer16.isActive(), c.rolling) << c.what;
        if (c.turn) {
            // On the user's turn the running field sets the game; without that field the game
            // counts as running.
            EXPECT_EQ(h.oyun, c.running) << c.what;
            EXPECT_TRUE(p.ARButton2[1].enabled) << c.what;
            // Faces are the die fields plus one: 5 and 3 give 6 and 4, kept for the coming roll.
            EXPECT_EQ(p.atilanzar[1], 6) << c.what;
            EXPECT_EQ(p.atilanzar[2], 4) << c.what;
        } else {
            // Large pictures are the fields plus five: 5 and 3 show 10 and 8, while 1 and 2 show 6
            // and 7.
            EXPECT_EQ(p.tImage5, c.shownAtOnce) << c.what;
            EXPECT_EQ(h.oyun, c.runningBefore) << c.what; // left as it was
        }
    }
}

TEST_F(PanelTest, BadDiceFieldsGiveFaceOneOrDropTheMessage)
{
    host.izleyici = false;
    // A die field that is not a number counts as face 1, picture 5, and the message is still
    // taken.
    panel.zarbelirle(QStringLiteral("x 2 0 0 0 0 1 1"));
    EXPECT_EQ(panel.tImage5, (std::array<int, 2>{5, 7}));
    // Reset so the loop can tell whether any later body was taken.
    host.highlighted.reset();
    // A die field of 6 or -1, or a body this short, drops the whole message: nothing is
    // highlighted and the turn stays off.
    for (const char* body : {"6 2 0 0 0 0 2 1", "-1 2 0 0 0 0 2 1", "2", ""}) {
        panel.zarbelirle(QString::fromUtf8(body));
        EXPECT_FALSE(host.highlighted.has_value()) << body;
        EXPECT_FALSE(host.sira) << body;
    }
}

TEST_F(PanelTest, RollAnimationShowsTheServersDice)
{
    panel.taslaridiz(startBoard);
    // Seat field 2 gives the user the turn with 6 and 4 waiting.
    panel.zarbelirle(QStringLiteral("5 3 0 0 0 0 2 1"));
    panel.ARButton2_Click(1);
    ASSERT_TRUE(panel.Timer16.isActive());
    // Ten random frames; the roll button stays off and the slots stay empty.
    for (int i = 0; i < 10; ++i) {
        panel.Timer16_Timer();
        EXPECT_FALSE(panel.ARButton2[1].enabled);
        EXPECT_EQ(panel.zarlar, Zarlar{});
    }
    // The frames came from the random source (0.0 -> 1, 0.5 -> 4, 0.99 -> 6, 0.2 -> 2):
    // the tenth frame drew its two dice from 0.99 and 0.2.
    EXPECT_EQ(panel.tImage5, (std::array<int, 2>{6 + 4, 2 + 4}));
    // The eleventh tick shows the server's dice, fills slots 1 and 2, stops the animation and
    // starts the move clock; nothing is sent.
    panel.Timer16_Timer();
    EXPECT_EQ(panel.tImage5, (std::array<int, 2>{10, 8}));
    EXPECT_EQ(panel.zarlar, (Zarlar{0, 6, 4, 0, 0}));
    EXPECT_TRUE(panel.Image5[0].visible && panel.Image5[1].visible);
    EXPECT_EQ(panel.Image5[0].picture, 16);
    EXPECT_EQ(panel.Image5[1].picture, 14);
    EXPECT_FALSE(panel.Image5[2].visible);
    EXPECT_FALSE(panel.Timer16.isActive());
    EXPECT_TRUE(panel.Timer14.isActive());
    EXPECT_TRUE(host.sent.isEmpty());
    // The board set the clock to 30, so the first tick shows 00:29.
    panel.Timer14_Timer();
    EXPECT_EQ(panel.Label14, u"00:29");

    // Doubles fill all four slots and four small dice.
    roll(3, 3);
    EXPECT_EQ(panel.zarlar, (Zarlar{0, 3, 3, 3, 3}));
    // Each of the four slots shows picture 13 for the 3.
    for (const auto& d : panel.Image5)
        EXPECT_TRUE(d.visible && d.picture == 13);

    // With no dice waiting the animation stops at its first tick.
    panel.ARButton2_Click(1);
    panel.Timer16_Timer();
    // No dice wait after the roll of 3 and 3, so the tick finds none and stops, leaving the slots
    // as they were.
    EXPECT_FALSE(panel.Timer16.isActive());
    EXPECT_EQ(panel.zarlar, (Zarlar{0, 3, 3, 3, 3}));
}

TEST_F(PanelTest, ClockTextsAndTheRollAtFifteen)
{
    // The clock counts only with the turn and a game.
    host.sira = host.oyun = true;
    // Each tick subtracts one and then writes minutes and seconds: 61 becomes 60, shown 01:00; 180
    // becomes 179, shown 02:59.
    for (auto [left, text] :
         {std::pair{30, "00:29"}, {180, "02:59"}, {61, "01:00"}, {11, "00:10"}, {2, "00:01"}}) {
        panel.kalansure = int16_t(left);
        panel.Timer14_Timer();
        EXPECT_EQ(panel.Label14, QString::fromUtf8(text)) << left;
    }

    // At 15 seconds the clock presses "Zar At" itself.
    panel.zarbelirle(QStringLiteral("0 1 0 0 0 0 2 1"));
    // 16 ticks down to 15 and the roll starts; the ":883" above left the dice waiting.
    panel.kalansure = 16;
    panel.Timer14_Timer();
    EXPECT_TRUE(panel.Timer16.isActive());

    // No turn or no game: the clock stops without counting.
    host.sira = false;
    // Without the turn the tick stops the clock before subtracting, so 20 stays.
    panel.kalansure = 20;
    panel.Timer14_Timer();
    EXPECT_FALSE(panel.Timer14.isActive());
    EXPECT_EQ(panel.kalansure, 20);
}

TEST_F(PanelTest, ScoresAndBoardsSetTheClock)
{
    // The first field is the user's score, the second the rival's.
    panel.tavlapuan(QStringLiteral("7 3"));
    EXPECT_EQ(panel.Label11_4, u"Puan: 7");
    EXPECT_EQ(host.rivalScore, u"Puan: 3");
    // With one field only the user's score changes.
    panel.tavlapuan(QStringLiteral("9"));
    EXPECT_EQ(panel.Label11_4, u"Puan: 9");
    EXPECT_EQ(host.rivalScore, u"Puan: 3");

    panel.kalansure = 4;
    EXPECT_TRUE(panel.taslaridiz(startBoard));
    EXPECT_EQ(panel.kalansure, 30);
    panel.kalansure = 4;
    // A refused board returns false and leaves the clock as it was.
    EXPECT_FALSE(panel.taslaridiz(QStringLiteral("1 16 1-1-2")));
    EXPECT_EQ(panel.kalansure, 4);
    expectPicturesMatchBoard();

    // A window loaded again shows no checkers until the next board; the board stays.
    panel.gerialkaydi.tasresmi = 3;
    panel.tavlahazirla();
    for (int k = 1; k <= 30; ++k)
        EXPECT_FALSE(panel.sprites.image(k).visible) << k;
    // tasresmi is reset, but the board last taken in is kept.
    EXPECT_EQ(panel.gerialkaydi.tasresmi, 0);
    expectBoard(startBoard);
}

TEST_F(PanelTest, AcceptanceButtons)
{
    // Each board with the expected state of button 3 (mars) and button 4 (game).
    struct Case {
        const char* what;
        const char* board;
        bool mars;
        bool oyun;
    } cases[] = {
        {"opponent 11 off and 4 home, all of mine home", "13 15 1-29 11 2-3 4 2-1-2", true, false},
        {"opponent 10 off and 5 home", "13 15 1-29 10 2-2 5 2-1-2", false, true},
        {"12 of mine home, opponent 3 home and 2 off", "13 12 1-5 3 1-29 2 2-1 3 2-10 10 2-1-2",
         false, true},
        {"start position", "1 2 1-12 5 1-18 5 1-20 3 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2", false,
         false},
        {"colour 2: opponent all home, one of mine out", "19 14 2-13 1 2-7 15 1-2-1", true, false},
        {"colour 2: both all home, none off", "19 15 2-7 15 1-2-1", false, true},
        {"one of mine off: no gammon to accept", "19 14 2-28 1 2-7 15 1-2-1", false, false},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(panel.taslaridiz(QString::fromUtf8(c.board))) << c.what;
        panel.tavlaoyunkabul();
        EXPECT_EQ(panel.ARButton2[3].enabled, c.mars) << c.what;
        EXPECT_EQ(panel.ARButton2[4].enabled, c.oyun) << c.what;
    }
    // Before any board the colours are unknown: both stay disabled.
    FakePanelHost h;
    BackgammonPanel fresh(h);
    fresh.tavlaoyunkabul();
    EXPECT_FALSE(fresh.ARButton2[3].enabled || fresh.ARButton2[4].enabled);
}

TEST_F(PanelTest, AcceptanceQuestions)
{
    enum Meanwhile { Nothing, GameEnds, UserWatches };
    struct Case {
        int button;
        bool yes;
        bool running;
        QStringList sent;
        Meanwhile meanwhile = Nothing; // while the question is up
    } cases[] = {
        {3, true, true, {":886 0"}},
        {3, false, true, {}},
        {4, true, true, {":887 0"}},
        {4, false, true, {}},
        {3, true, false, {}}, // no game: nothing is asked
        // The answer comes after the game ended or the user stopped playing: it is
        // for a game that is no more.
        {3, true, true, {}, GameEnds},
        {4, true, true, {}, UserWatches},
    };
    for (const Case& c : cases) {
        FakePanelHost h;
        BackgammonPanel p(h);
        h.oyun = c.running;
        h.cevap = c.yes;
        // Runs while the question is up, before the answer is read.
        h.meanwhile = [&] {
            if (c.meanwhile == GameEnds) h.oyun = false;
            if (c.meanwhile == UserWatches) h.izleyici = true;
        };
        p.ARButton2[3] = p.ARButton2[4] = {true, true};
        p.ARButton2_Click(c.button);
        // A yes is sent only if, at answer time, the game still runs and the user is not watching:
        // ":886 0" from button 3, ":887 0" from button 4.
        EXPECT_EQ(h.sent, c.sent) << c.button << c.yes << c.meanwhile;
        // One banner per click, whether a question follows or not.
        EXPECT_EQ(h.banners, 1);
        EXPECT_EQ(h.questions.size(), c.running ? 1 : 0);
        // The button is turned off only when the answer was sent.
        EXPECT_EQ(p.ARButton2[3].enabled, !c.sent.size()) << c.button << c.yes << c.meanwhile;
    }
    FakePanelHost h;
    BackgammonPanel p(h);
    h.oyun = true;
    p.ARButton2_Click(3);
    EXPECT_EQ(h.questions, QStringList{"Mars olmayı kabul ediyor musunuz?"});
    p.ARButton2_Click(4);
    EXPECT_EQ(h.questions.last(), u"Oyunu karşı tarafın kazanacağını kabul ediyor musunuz?");
}

TEST_F(PanelTest, RollWithNoMoveEndsTheTurnAndStopsTheClock)
{
    // One checker on the own bar; the opponent holds the six entry points.
    panel.taslaridiz(QStringLiteral("26 1 1-28 14 1-1 2 2-2 2 2-3 2 2-4 2 2-5 2 2-6 3 2-1-2"));
    // With every entry point held, the roll ends the turn at once with ":883 0", clears the record
    // and stops the clock.
    roll(6, 4);
    EXPECT_EQ(host.sent, QStringList{":883 0"});
    EXPECT_EQ(panel.gerialkaydi.tasresmi, 0);
    EXPECT_FALSE(panel.Timer14.isActive());
    // Every drop is refused.
    host.sent.clear();
    drag(1, on(4));
    EXPECT_TRUE(host.sent.isEmpty());
    expectPicturesMatchBoard();
}
