// The backgammon panel's widgets on their own: the board picture under the mouse
// (pick-up, drag with the checker cursor, drop), the buttons, dice and labels.
#include "backgammon/ui/backgammon_frame.h"
#include "backgammon/ui/board_canvas.h"
#include "panel_fixture.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

using namespace backgammon;

namespace
{

// Sends the event synchronously, so the widget has handled it before this returns; `button` is the
// button that changed and `held` the buttons down after the event, so a press holds Left and a
// release holds none.
void mouse(QWidget* w, QEvent::Type type, QPointF px, Qt::MouseButton button, Qt::MouseButtons held)
{
    QMouseEvent e(type, px, w->mapToGlobal(px), button, held, Qt::NoModifier);
    QCoreApplication::sendEvent(w, &e);
}

// The pixel at the middle of a place in twips.
QPointF px(QPointF twips)
{
    // Fifteen twips make one pixel: the twips point (1690, 240) becomes the pixel (112.67, 16).
    return twips / 15.0;
}

QPointF centre(const CheckerImage& im)
{
    // The middle of the checker's rectangle, taken in twips and then turned into pixels.
    return px(QRectF(im.rect()).center());
}

} // namespace

class FrameTest : public PanelTest
{
protected:
    BackgammonFrame frame{panel};

    // The 2-pixel move with Left held is what turns the press into a drag; the cursor is read
    // before the release because the tests expect the release to bring back the arrow.
    void dragWithMouse(QPointF from, QPointF to)
    {
        QWidget* board = frame.tPicture1;
        mouse(board, QEvent::MouseButtonPress, from, Qt::LeftButton, Qt::LeftButton);
        mouse(board, QEvent::MouseMove, from + QPointF(2, 2), Qt::NoButton, Qt::LeftButton);
        cursorWhileDragging = board->cursor().shape();
        mouse(board, QEvent::MouseButtonRelease, to, Qt::LeftButton, Qt::NoButton);
    }

    // Stays the arrow when no drag ever reaches the move step.
    Qt::CursorShape cursorWhileDragging = Qt::ArrowCursor;
};

TEST_F(FrameTest, ControlsCarryTheirNamesAndPlaces)
{
    EXPECT_EQ(frame.objectName(), u"Frame8");
    EXPECT_EQ(frame.findChild<QWidget*>("tPicture1")->geometry(), QRect(152, 48, 402, 321));
    auto* zarAt = frame.findChild<QPushButton*>("ARButton2_1");
    ASSERT_TRUE(zarAt);
    EXPECT_EQ(zarAt->text(), u"Zar At");
    EXPECT_EQ(zarAt->geometry(), QRect(624, 128, 57, 25));
    EXPECT_EQ(frame.findChild<QPushButton*>("ARButton2_0")->text(), u"Geri Al");
    EXPECT_FALSE(frame.findChild<QPushButton*>("ARButton2_2")->isVisibleTo(&frame));
    EXPECT_FALSE(frame.findChild<QPushButton*>("ARButton2_3")->isEnabled());
    EXPECT_EQ(frame.findChild<QLabel*>("Label14")->text(), u"00:30");
    EXPECT_FALSE(frame.findChild<QLabel*>("Label13")->isVisibleTo(&frame));
    EXPECT_EQ(frame.findChild<QLabel*>("Label11_4")->text(), u"Puan: 0");
    EXPECT_EQ(frame.findChild<QCheckBox*>("Check3")->text(), u"Oto. Zar At");
    EXPECT_EQ(frame.findChild<QLabel*>("Image5_3")->geometry(), QRect(640, 168, 23, 22));
}

TEST_F(FrameTest, ATurnPlayedWithTheMouse)
{
    // Click, then eleven timer ticks, as in rollOn: the click starts Timer16 and the ticks run the
    // dice animation to its end.
    panel.taslaridiz(startBoard);
    panel.zarbelirle(QStringLiteral("5 3 0 0 0 0 2 1"));
    EXPECT_TRUE(frame.Label13->isVisibleTo(&frame));
    frame.findChild<QPushButton*>("ARButton2_1")->click();
    ASSERT_TRUE(panel.Timer16.isActive());
    for (int i = 0; i < 11; ++i)
        panel.Timer16_Timer();
    EXPECT_TRUE(frame.Image5[0]->isVisibleTo(&frame));
    EXPECT_TRUE(frame.Image5[1]->isVisibleTo(&frame));
    EXPECT_FALSE(frame.Image5[2]->isVisibleTo(&frame));
    EXPECT_FALSE(frame.tImage5[0]->pixmap().isNull());

    // Image 2 is a colour-1 checker on place 1 of the start board, so dropping it on place 7 plays
    // a 6.
    dragWithMouse(centre(panel.sprites.image(2)), px(on(7)));
    EXPECT_EQ(cursorWhileDragging, Qt::BitmapCursor);
    EXPECT_EQ(frame.tPicture1->cursor().shape(), Qt::ArrowCursor);
    EXPECT_EQ(host.sent,
              (QStringList{":884 7",
                           ":880 24 1 1-18 1 1-13 5 1-7 5 1-5 3 1-19 5 2-17 3 2-12 2 2-1 5 2-2-1",
                           ":881 1 1 1-7 1 1-12 5 1-18 5 1-20 3 1-6 5 2-8 3 2-13 2 2-24 5 2-1-2",
                           ":882 2 130 600 1 0 7 0 False 0 0 6"}));
    // "Geri Al" takes it back.
    host.sent.clear();
    frame.findChild<QPushButton*>("ARButton2_0")->click();
    // mid(2) skips the first two messages the take-back sends and checks only the last two.
    EXPECT_EQ(host.sent.mid(2), (QStringList{":885 6", ":882 "}));
    EXPECT_FALSE(frame.ARButton2[0]->isEnabled());

    // A checker dragged off the board goes back where it was; nothing is sent.
    host.sent.clear();
    // A point left of the picture lies on no place, so the checker returns to (130, 600) twips,
    // where it stood before the drag.
    dragWithMouse(centre(panel.sprites.image(2)), QPointF(-30, 10));
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_EQ(panel.sprites.image(2).pos, QPoint(130, 600));
    // The opponent's checkers do not take the mouse.
    dragWithMouse(centre(panel.sprites.image(16)), px(on(10)));
    EXPECT_TRUE(host.sent.isEmpty());
    EXPECT_EQ(panel.surukleniyor, 0);
}

TEST_F(FrameTest, PressingACountLabelTakesTheCheckerUnderIt)
{
    panel.taslaridiz(QStringLiteral("3 8 1-5 6 1-10 1 1-20 15 2-1-2"));
    roll(2, 1);
    // Place 3 holds eight checkers, so its label lies inside the sixth spot; pressing the label
    // picks up that top checker.
    const QRect label = frame.tPicture1->labelRect(3);
    EXPECT_EQ(label.topLeft(), QPoint(69, 140));
    dragWithMouse(QPointF(label.center()) + QPointF(0.5, 0.5), px(on(5)));
    EXPECT_EQ(host.sent.value(0), u":884 5");
    // Place 5 goes from six checkers to seven, and its label shows 7 - 5 = 2.
    EXPECT_EQ(panel.sprites.label(5).caption, u"2");
}

TEST_F(FrameTest, TheBoardIsDrawn)
{
    panel.taslaridiz(startBoard);
    // Slot 0 is not a die, so the dice are 6 and 4.
    panel.zarlar = {0, 6, 4, 0, 0};
    host.sira = host.oyun = true;
    panel.MouseMove(2, 1, 0, 5, 5); // markers shown for point 1's top checker
    const QImage shot = frame.tPicture1->grab().toImage();
    // Samples the grabbed picture at the pixel under a twips point, using the same 15-to-1 scale.
    auto at = [&](QPointF twips) { return QColor(shot.pixel(px(twips).toPoint())); };
    EXPECT_GT(at(QRectF(panel.sprites.image(1).rect()).center()).lightness(), 180); // colour 1
    EXPECT_LT(at(QRectF(panel.sprites.image(16).rect()).center()).lightness(), 80); // colour 2
    ASSERT_TRUE(panel.tShape1[0].visible);
    // 50 twips in from the marker's corner lands inside the marker, which is drawn yellow.
    EXPECT_EQ(at(QPointF(panel.tShape1[0].pos) + QPointF(50, 50)), QColor(255, 255, 0));
}
