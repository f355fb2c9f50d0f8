/*
 * Icons painted in code: paint fills a transparent square pixmap, turns on antialiasing and hands
 * the painter and the side length to a drawing function that measures everything in fractions of
 * that side, so one drawing serves any size. programIcon is made at 16, 32 and 64 pixels; the
 * others at 16 only.
 */
#include "widgets/drawn_icons.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

namespace drawn
{
namespace
{

template <typename Draw> QIcon paint(int size, Draw draw)
{
    QPixmap pixmap(size, size);
    // A new QPixmap holds undefined pixels; the fill makes everything not drawn transparent.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    draw(p, qreal(size));
    // Painting ends before the pixmap is handed to QIcon.
    p.end();
    return QIcon(pixmap);
}

} // namespace

QIcon programIcon()
{
    QIcon icon;
    // Three sizes in one QIcon, from which it chooses by the size asked for.
    for (int size : {16, 32, 64}) {
        icon.addPixmap(paint(size, [](QPainter& p, qreal s) {
                           // Pen width s/32 gives half a pixel at 16 and 2 pixels at 64.
                           p.setPen(QPen(QColor(0x30, 0x30, 0x60), s / 32));
                           p.setBrush(Qt::white);
                           p.drawRoundedRect(QRectF(s * 0.16, s * 0.06, s * 0.68, s * 0.88),
                                             s * 0.08, s * 0.08);
                           QPainterPath spade;
                           // Four cubic curves trace two lobes from the tip at top down to the
                           // middle at top + 1.7w and back; a triangle from top + 1.6w to a base
                           // at top + 2.55w adds the stem. At 32 pixels w is 7.04 and the base
                           // lies near 25.6, inside the card, which ends at 30.1.
                           const qreal cx = s / 2, top = s * 0.24, w = s * 0.22;
                           spade.moveTo(cx, top);
                           spade.cubicTo(cx + w * 0.3, top + w * 0.6, cx + w * 1.4, top + w * 1.2,
                                         cx + w * 0.9, top + w * 1.9);
                           spade.cubicTo(cx + w * 0.6, top + w * 2.3, cx + w * 0.1, top + w * 2.0,
                                         cx, top + w * 1.7);
                           spade.cubicTo(cx - w * 0.1, top + w * 2.0, cx - w * 0.6, top + w * 2.3,
                                         cx - w * 0.9, top + w * 1.9);
                           spade.cubicTo(cx - w * 1.4, top + w * 1.2, cx - w * 0.3, top + w * 0.6,
                                         cx, top);
                           spade.moveTo(cx, top + w * 1.6);
                           spade.lineTo(cx + w * 0.45, top + w * 2.55);
                           spade.lineTo(cx - w * 0.45, top + w * 2.55);
                           spade.closeSubpath();
                           p.setPen(Qt::NoPen);
                           p.setBrush(QColor(0x10, 0x10, 0x30));
                           p.drawPath(spade);
                       }).pixmap(size));
    }
    return icon;
}

QIcon playIcon()
{
    return paint(16, [](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x70, 0x20));
        // At 16 pixels the triangle runs from (4, 2.4) to (13.6, 8) and back to (4, 13.6).
        p.drawPolygon(QPolygonF({QPointF(s * 0.25, s * 0.15), QPointF(s * 0.85, s * 0.5),
                                 QPointF(s * 0.25, s * 0.85)}));
    });
}

QIcon stopIcon()
{
    return paint(16, [](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0xA0, 0x10, 0x10));
        // 0.22 + 0.56 + 0.22 = 1, so the square is centred, about 9 pixels wide.
        p.drawRect(QRectF(s * 0.22, s * 0.22, s * 0.56, s * 0.56));
    });
}

QIcon pauseIcon()
{
    return paint(16, [](QPainter& p, qreal s) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(0x10, 0x40, 0x90));
        // Bars 0.18 wide with a 0.16 gap leave 0.24 at each side, so the pair is centred.
        p.drawRect(QRectF(s * 0.24, s * 0.18, s * 0.18, s * 0.64));
        p.drawRect(QRectF(s * 0.58, s * 0.18, s * 0.18, s * 0.64));
    });
}

QIcon radioIcon()
{
    return paint(16, [](QPainter& p, qreal s) {
        // Pen width s/12, 1.33 pixels at 16, for the outline and every line.
        p.setPen(QPen(QColor(0x20, 0x20, 0x50), s / 12));
        p.setBrush(QColor(0xE0, 0xE0, 0xF0));
        p.drawRoundedRect(QRectF(s * 0.1, s * 0.35, s * 0.8, s * 0.55), s * 0.08, s * 0.08);
        p.drawLine(QPointF(s * 0.3, s * 0.35), QPointF(s * 0.75, s * 0.08));
        // The dark brush fills the circle only; the lines after it use the pen.
        p.setBrush(QColor(0x20, 0x20, 0x50));
        p.drawEllipse(QPointF(s * 0.35, s * 0.62), s * 0.13, s * 0.13);
        p.drawLine(QPointF(s * 0.6, s * 0.55), QPointF(s * 0.8, s * 0.55));
        p.drawLine(QPointF(s * 0.6, s * 0.7), QPointF(s * 0.8, s * 0.7));
    });
}

} // namespace drawn
