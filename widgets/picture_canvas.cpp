/*
 * Keeps a pixmap that the drawing calls paint into and that each paint event copies to the screen
 * over the background colour. Every drawing call first grows the pixmap to the widget's size, so a
 * drawing made before the first resize survives. The pixmap only grows, never shrinks.
 */
#include "widgets/picture_canvas.h"

#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>

PictureCanvas::PictureCanvas(QWidget* parent) : QWidget(parent)
{
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void PictureCanvas::setBackground(const QColor& c)
{
    background_ = c;
    Cls();
}

void PictureCanvas::Cls()
{
    fitPicture(size());
    // While the widget's size is empty the pixmap stays null, so there is nothing to clear.
    if (picture_.isNull()) return;
    picture_.fill(background_);
    update();
}

void PictureCanvas::PaintPicture(const QPixmap& source, const QPoint& at, const QRect& from)
{
    fitPicture(size());
    if (picture_.isNull() || source.isNull()) return;
    QPainter p(&picture_);
    // A null rectangle stands for the whole source, so the default `from` copies all of it.
    if (from.isNull())
        p.drawPixmap(at, source);
    else
        p.drawPixmap(at, source, from);
    update();
}

void PictureCanvas::resizeEvent(QResizeEvent* event)
{
    fitPicture(event->size());
    QWidget::resizeEvent(event);
}

void PictureCanvas::fitPicture(const QSize& want)
{
    // Growing keeps what was drawn; the new part shows the background.
    const QSize size = want.expandedTo(picture_.size());
    // Each side takes the larger of the two sizes: a 100 x 50 pixmap in an 80 x 70 widget becomes
    // 100 x 70.
    if (size != picture_.size() && !size.isEmpty()) {
        QPixmap grown(size);
        grown.fill(background_);
        if (!picture_.isNull()) {
            QPainter p(&grown);
            p.drawPixmap(0, 0, picture_);
        }
        picture_ = grown;
    }
}

void PictureCanvas::setBorder(bool on)
{
    border_ = on;
    update();
}

void PictureCanvas::mousePressEvent(QMouseEvent* event)
{
    emit mouseDown(event->button(), event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void PictureCanvas::mouseMoveEvent(QMouseEvent* event)
{
    emit mouseMove(event->position().toPoint());
    QWidget::mouseMoveEvent(event);
}

void PictureCanvas::paintEvent(QPaintEvent* event)
{
    QPainter p(this);
    p.fillRect(event->rect(), background_);
    // Only the dirty rectangle is copied, taken from the same place in the pixmap.
    if (!picture_.isNull()) p.drawPixmap(event->rect(), picture_, event->rect());
    if (border_) {
        p.setPen(Qt::black);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}
