// The backgammon board picture: drawing the panel's board and handling the mouse.
#include "backgammon/ui/board_canvas.h"

#include "backgammon/backgammon_panel.h"
#include "backgammon/board_geometry.h"
#include "backgammon/ui/board_pictures.h"
#include "core/step_failure.h"

#include <QFontMetrics>
#include <QMouseEvent>
#include <QPainter>

namespace backgammon
{

namespace
{

// One pixel is 15 twips.
constexpr double tw = geometry::twipsPerPixel;

QPointF toTwips(QPointF px)
{
    return px * tw;
}

} // namespace

BoardCanvas::BoardCanvas(BackgammonPanel& panel, QWidget* parent)
    : QWidget(parent), panel_(panel), labelFont_(QStringLiteral("Tahoma"))
{
    setObjectName(QStringLiteral("tPicture1"));
    // The board size is 6030 by 4815 twips, which is 402 by 321 pixels.
    setFixedSize(int(geometry::boardSize.width() / tw), int(geometry::boardSize.height() / tw));
    labelFont_.setPointSizeF(8.25);
    labelFont_.setBold(true);
    // qOverload picks the argument-less update(), so each panel change schedules a full repaint.
    connect(&panel_, &BackgammonPanel::changed, this, qOverload<>(&QWidget::update));
}

QRect BoardCanvas::labelRect(int n) const
{
    const CountLabel& l = panel_.sprites.label(n);
    // The rectangle is as large as the caption text in the bold font, so an empty caption has no
    // width.
    const QSize text = QFontMetrics(labelFont_).size(Qt::TextSingleLine, l.caption);
    // The twips place is rounded to the nearest pixel; painting and hit tests share this
    // rectangle.
    return QRect(QPoint(qRound(l.pos.x() / tw), qRound(l.pos.y() / tw)), text);
}

int BoardCanvas::labelAt(QPointF twips) const
{
    const QPointF px = twips / tw;
    // The search runs from 30 down because later labels are painted on top; the topmost visible
    // label wins.
    for (int n = BoardSprites::imageCount; n >= 1; --n)
        if (panel_.sprites.label(n).visible && labelRect(n).contains(px.toPoint())) return n;
    return 0;
}

void BoardCanvas::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    // From here on, everything is drawn in twips.
    p.scale(1 / tw, 1 / tw);
    pictures::drawBoard(p);
    // Images are painted from 1 to 30, so higher numbers cover lower ones where they overlap.
    for (int k = 1; k <= BoardSprites::imageCount; ++k) {
        const CheckerImage& im = panel_.sprites.image(k);
        if (im.visible) pictures::drawChecker(p, QRectF(im.rect()), im.picture);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 0));
    // Markers are yellow squares drawn over the checkers.
    for (const BackgammonPanel::Marker& m : panel_.tShape1)
        if (m.visible) p.drawRect(QRect(m.pos, QSize(geometry::markerSide, geometry::markerSide)));
    // Labels in front of the checkers, in pixels so the digits stay sharp.
    p.resetTransform();
    p.setFont(labelFont_);
    p.setPen(QColor(255, 0, 0));
    for (int n = 1; n <= BoardSprites::imageCount; ++n)
        if (panel_.sprites.label(n).visible)
            p.drawText(labelRect(n), Qt::AlignLeft | Qt::AlignTop, panel_.sprites.label(n).caption);
}

int BoardCanvas::vbButton(Qt::MouseButtons buttons)
{
    // Left is 1, right 2 and middle 3's neighbour 4. A press passes the single changed button; a
    // move passes every held button.
    return (buttons & Qt::LeftButton ? 1 : 0) | (buttons & Qt::RightButton ? 2 : 0) |
           (buttons & Qt::MiddleButton ? 4 : 0);
}

int BoardCanvas::vbShift(Qt::KeyboardModifiers modifiers)
{
    // Shift is 1, Control 2 and Alt 4.
    return (modifiers & Qt::ShiftModifier ? 1 : 0) | (modifiers & Qt::ControlModifier ? 2 : 0) |
           (modifiers & Qt::AltModifier ? 4 : 0);
}

void BoardCanvas::mousePressEvent(QMouseEvent* event)
{
    guarded([&] {
        const QPointF at = toTwips(event->position());
        const int button = vbButton(event->button());
        // Labels are tested before images because they lie in front.
        if (const int n = labelAt(at)) {
            panel_.tLabel1_MouseDown(n, button);
        } else if (const int k = panel_.imageAt(at)) {
            pressed_ = k;
            button_ = button;
            panel_.tImage1_MouseDown(k, button);
        }
        // Once the panel reports a drag, the cursor shows the panel's drag icon.
        if (panel_.surukleniyor) setCursor(pictures::dragCursor(panel_.suruklemeSimgesi));
    });
}

void BoardCanvas::mouseMoveEvent(QMouseEvent* event)
{
    guarded([&] {
        // Moves are forwarded only after a press on an image and before a drag starts; plain
        // hovering passes nothing.
        if (pressed_ == 0 || panel_.surukleniyor != 0) return;
        // The pointer's place inside the pressed image.
        const QPointF inside =
            toTwips(event->position()) - QPointF(panel_.sprites.image(pressed_).pos);
        panel_.tImage1_MouseMove(pressed_, vbButton(event->buttons()), vbShift(event->modifiers()),
                                 inside.x(), inside.y());
        if (panel_.surukleniyor) setCursor(pictures::dragCursor(panel_.suruklemeSimgesi));
    });
}

void BoardCanvas::mouseReleaseEvent(QMouseEvent* event)
{
    guarded([&] {
        const QPointF at = toTwips(event->position());
        if (panel_.surukleniyor != 0) {
            // A release inside the board drops the checker; one outside cancels the drag.
            endDrag(at, rect().contains(event->position().toPoint()));
        } else if (pressed_ != 0) {
            panel_.tImage1_MouseUp(pressed_, button_);
        }
    });
    // These are cleared after every release, so later moves do nothing until a new press.
    pressed_ = 0;
    button_ = 0;
    unsetCursor();
}

void BoardCanvas::endDrag(QPointF twips, bool inside)
{
    // The source is read before the panel call, which may end the drag.
    const int source = panel_.surukleniyor;
    if (inside)
        panel_.birak(source, twips);
    else
        panel_.suruklemeIptal();
}

} // namespace backgammon
