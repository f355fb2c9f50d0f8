// A backgammon turn end to end: the user sits at a backgammon table on the fake hall,
// the server's board, dice and scores reach the card-table window's board frame, the
// user rolls and drags his checkers with the mouse, and the hall gets every message.
#include "backgammon/backgammon_panel.h"
#include "backgammon/ui/backgammon_frame.h"
#include "backgammon/ui/board_canvas.h"
#include "cards/ui/card_table_window.h"
#include "tables/table_fixture.h"
#include "widgets/html_pane.h"
#include "widgets/rotated_label.h"

#include <QLabel>
#include <QMouseEvent>
#include <QRegularExpression>

namespace
{

void mouse(QWidget* w, QEvent::Type type, QPointF px, Qt::MouseButtons held)
{
    QMouseEvent e(type, px, w->mapToGlobal(px), Qt::LeftButton, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// Presses a checker image, moves a little and lets go at a point (twips).
void dragWithMouse(backgammon::BackgammonPanel& panel, QWidget* board, int image, QPointF to)
{
    const QPointF from = QRectF(panel.sprites.image(image).rect()).center() / 15.0;
    mouse(board, QEvent::MouseButtonPress, from, Qt::LeftButton);
    mouse(board, QEvent::MouseMove, from + QPointF(2, 2), Qt::LeftButton);
    mouse(board, QEvent::MouseButtonRelease, to / 15.0, Qt::NoButton);
}

} // namespace

TEST_F(TableTest, ABackgammonTurnPlayedWithTheMouse)
{
    masa(14, QStringLiteral("Tavla,5,1,1,0,0,1,12,0,0,0"), QStringLiteral("@Ali Ben - -"));
    hall.send(QStringLiteral("GAMER14 2"));
    ASSERT_TRUE(waitFor([&] { return kart(14) && kart(14)->isVisible(); }));
    Form24* w = kart(14);
    auto* frame = w->findChild<backgammon::BackgammonFrame*>(QStringLiteral("Frame8"));
    ASSERT_TRUE(frame);
    EXPECT_TRUE(frame->isVisible());
    backgammon::BackgammonPanel& panel = w->tavlaPaneli();
    // Only the test's own ticks move the clocks.
    panel.Timer14.setInterval(3600 * 1000);
    panel.Timer16.setInterval(3600 * 1000);

    hall.send(QStringLiteral(":880 14 1 2 1-12 5 1-18 5 1-20 3 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2"));
    hall.send(QStringLiteral(":885 14 7 3"));
    hall.send(QStringLiteral(":883 14 5 3 0 0 0 0 2 1"));
    ASSERT_TRUE(waitFor([&] { return frame->Label13->isVisible(); }));
    EXPECT_EQ(panel.renkler, (backgammon::Renkler{1, 2}));
    EXPECT_TRUE(w->d.sirabende);
    EXPECT_TRUE(w->d.oyundevam);
    EXPECT_EQ(frame->Label11_4->text(), QStringLiteral("Puan: 7"));
    EXPECT_EQ(w->Label11[2]->text(), QStringLiteral("Puan: 3"));
    EXPECT_EQ(w->Label11[4], frame->Label11_4);

    frame->ARButton2[1]->click(); // "Zar At"
    ASSERT_TRUE(panel.Timer16.isActive());
    for (int i = 0; i < 11; ++i)
        panel.Timer16_Timer();
    EXPECT_EQ(panel.zarlar, (backgammon::Zarlar{0, 6, 4, 0, 0}));

    dragWithMouse(panel, frame->tPicture1, 2, QPointF(3120, 2297)); // 1 to 7 with the 6
    dragWithMouse(panel, frame->tPicture1, 7, QPointF(3900, 2301)); // 12 to 21 with the 4
    EXPECT_EQ(sent(),
              (QStringList{
                  ":884 7", ":880 24 1 1-18 1 1-13 5 1-7 5 1-5 3 1-19 5 2-17 3 2-12 2 2-1 5 2-2-1",
                  ":881 1 1 1-7 1 1-12 5 1-18 5 1-20 3 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2",
                  ":882 2 130 600 1 0 7 0 False 0 0 6", ":884 21",
                  ":880 24 1 1-18 1 1-13 4 1-7 5 1-5 3 1-4 1 1-19 5 2-17 3 2-12 2 2-1 5 2-2-1",
                  ":881 1 1 1-7 1 1-12 4 1-18 5 1-20 3 1-21 1 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2",
                  ":883 0"}));
    EXPECT_FALSE(panel.Timer14.isActive());

    // The opponent's turn: his dice at once and his name highlighted.
    hall.send(QStringLiteral(":883 14 0 1 0 0 0 0 1 1"));
    ASSERT_TRUE(waitFor([&] { return !frame->Label13->isVisible(); }));
    EXPECT_FALSE(w->d.sirabende);
    EXPECT_EQ(w->oyuncu[2]->ForeColor(), 65535u);
}

TEST_F(TableTest, TheClockPlaysForTheUserAndSaysSoInTheTableChat)
{
    masa(15, QStringLiteral("Tavla,5,1,1,0,0,1,12,0,0,0"), QStringLiteral("Ben @Ali - -"));
    in(QStringLiteral("GAMER15 1"));
    Form24* w = kart(15);
    ASSERT_TRUE(w);
    backgammon::BackgammonPanel& panel = w->tavlaPaneli();
    panel.Timer14.setInterval(3600 * 1000);
    panel.Timer16.setInterval(3600 * 1000);
    in(QStringLiteral(":880 15 1 2 1-12 5 1-18 5 1-20 3 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2"));
    in(QStringLiteral(":883 15 1 1 0 0 0 0 1 1"));
    panel.ARButton2_Click(1);
    for (int i = 0; i < 11; ++i)
        panel.Timer16_Timer();
    panel.kalansure = 1;
    panel.Timer14_Timer();
    const QStringList out = sent().filter(QRegularExpression(QStringLiteral("^:88[2-4]")));
    EXPECT_EQ(out.size(), 8);
    EXPECT_EQ(out.last(), QStringLiteral(":883 0"));
    EXPECT_TRUE(w->chatweb->toPlainText().contains(
        QStringLiteral("Size verilen süre içinde oynamadığınız için bilgisayar yerinize oynadı")));

    // A stop keeps the turn's banner; the game's continuation gives the turn back.
    in(QStringLiteral(":883 15 1 2 0 0 0 0 1 1"));
    w->oyundurdur(1);
    EXPECT_FALSE(w->d.sirabende);
    w->oyundurdur(2);
    EXPECT_TRUE(w->d.sirabende);
    EXPECT_TRUE(panel.Timer14.isActive());
}
