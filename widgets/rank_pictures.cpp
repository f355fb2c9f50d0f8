#include "widgets/rank_pictures.h"

#include "lobby/online_users.h"
#include "lobby/user_settings.h"

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <cmath>

namespace drawn {

namespace {

// One colour per badge, far enough apart to tell the ranks apart at 16 pixels.
QColor rozetRengi(int rozet)
{
    static const QColor renkler[12] = {
        QColor(200, 30, 30),  QColor(230, 120, 0),  QColor(30, 110, 200), QColor(20, 150, 60),
        QColor(120, 60, 170), QColor(0, 150, 150),  QColor(), QColor(),
        QColor(180, 150, 0),  QColor(200, 60, 140), QColor(240, 190, 20), QColor(110, 110, 110),
    };
    return renkler[rozet - 1];
}

void yildiz(QPainter& p, QPointF merkez, qreal r)
{
    QPolygonF poly;
    for (int i = 0; i < 10; ++i) {
        const qreal a = M_PI / 2 + i * M_PI / 5;
        const qreal rr = (i % 2 == 0) ? r : r * 0.45;
        poly << QPointF(merkez.x() + rr * std::cos(a), merkez.y() - rr * std::sin(a));
    }
    p.drawPolygon(poly);
}

} // namespace

QPixmap rozetResmi(int rozet)
{
    // Badges 7 and 8 belong to no rank code; only 1..12 that a code gives are drawn.
    if (rozet < 1 || rozet > 12 || rozet == 7 || rozet == 8)
        return {};
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor c = rozetRengi(rozet);
    p.setPen(QPen(c.darker(160), 1));
    p.setBrush(c);
    if (rozet <= 10) {
        // Staff: a shield with a star.
        QPainterPath kalkan;
        kalkan.moveTo(2, 1.5);
        kalkan.lineTo(14, 1.5);
        kalkan.lineTo(14, 8);
        kalkan.quadTo(14, 13, 8, 15);
        kalkan.quadTo(2, 13, 2, 8);
        kalkan.closeSubpath();
        p.drawPath(kalkan);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        yildiz(p, QPointF(8, 7.5), 4.5);
    } else {
        // Players with a mark of their own: a round medal.
        p.drawEllipse(QRectF(2, 2, 12, 12));
        p.setPen(Qt::NoPen);
        p.setBrush(rozet == 11 ? QColor(Qt::white) : c.lighter(160));
        p.drawEllipse(QRectF(5.5, 5.5, 5, 5));
    }
    return pm;
}

QPixmap avatarResmi(int avatar)
{
    if (avatar < 1 || avatar > lobby::avatarSayisi)
        return {};
    QPixmap pm(16, 16);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    // Background, skin, hair and mouth vary with the number so that neighbours differ.
    pm.fill(QColor::fromHsv(int(avatar * 137.5) % 360, 90, 235));
    static const QColor tenler[4] = {QColor(250, 220, 190), QColor(225, 185, 145),
                                     QColor(180, 130, 90), QColor(120, 85, 60)};
    const QColor ten = tenler[avatar % 4];
    const QColor sac = QColor::fromHsv((avatar * 53) % 360, 200, 70 + (avatar % 5) * 30);
    p.setPen(Qt::NoPen);
    p.setBrush(sac);
    p.drawEllipse(QRectF(2.5, 1.5, 11, 9 + (avatar % 3)));
    p.setBrush(ten);
    p.drawEllipse(QRectF(3.5, 3.5, 9, 10));
    p.setBrush(Qt::black);
    p.drawEllipse(QRectF(5.5, 7, 1.6, 1.6));
    p.drawEllipse(QRectF(8.9, 7, 1.6, 1.6));
    p.setPen(QPen(QColor(150, 40, 40), 1));
    p.setBrush(Qt::NoBrush);
    switch (avatar % 3) {
    case 0: p.drawArc(QRectF(6, 9, 4, 2.5), 180 * 16, 180 * 16); break;
    case 1: p.drawLine(QPointF(6.2, 11), QPointF(9.8, 11)); break;
    default: p.drawEllipse(QRectF(7, 10, 2, 1.8)); break;
    }
    return pm;
}

bool rutbeIkonu(int ikon)
{
    switch (ikon) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 8: case 9: case 10:
    case 11: case 12: case 13: case 14: case 31: case 32: case 39: case 40: case 41:
    case 42: case 55: case 56:
        return true;
    default:
        return false;
    }
}

QPixmap rutbeResmi(int ikon)
{
    if (!rutbeIkonu(ikon))
        return {};
    QPixmap pm(32, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const int r = lobby::rozet(ikon);
    if (r == 13) {
        // Ordinary players without a mark: a plain grey dot.
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(150, 150, 150));
        p.drawEllipse(QRectF(4, 4, 8, 8));
    } else {
        p.drawPixmap(0, 0, rozetResmi(r));
    }
    // The two codes of a pair: the first (odd icon) a blue figure, the second red.
    const QColor figur = (ikon % 2 == 1) ? QColor(40, 90, 200) : QColor(200, 50, 110);
    p.setPen(Qt::NoPen);
    p.setBrush(figur);
    p.drawEllipse(QRectF(21, 1.5, 6, 6));
    p.drawRoundedRect(QRectF(19, 8, 10, 7.5), 3, 3);
    return pm;
}

} // namespace drawn
