// The backgammon board, checkers, dice and drag cursors, drawn with QPainter.
#include "backgammon/ui/board_pictures.h"

#include "backgammon/board_geometry.h"

#include <QHash>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace backgammon::pictures
{

namespace
{

const QColor woodDark(92, 58, 30);
const QColor woodLight(140, 96, 54);
const QColor felt(26, 92, 60);
const QColor pointLight(222, 196, 148);
const QColor pointDark(150, 36, 36);

// One half of the playing field and its six points, top and bottom.
void drawHalf(QPainter& p, int left)
{
    p.setPen(Qt::NoPen);
    p.setBrush(felt);
    // The felt runs from 15 twips left of the half, 2355 wide and from Top 225 down to 4695.
    p.drawRect(QRect(left - 15, 225, 2340 + 15, 4470));
    for (int i = 0; i < 6; ++i) {
        // Points are 360 wide (checkerSide) with a step of 390, so a 30 twip gap separates them.
        const double x = left + i * 390;
        const double mid = x + geometry::checkerSide / 2.0;
        // The bottom point uses the opposite colour, so facing points differ.
        p.setBrush(i % 2 == 0 ? pointLight : pointDark);
        // Top tips end at 2180 and bottom tips at 2740, leaving an open band across the middle.
        QPolygonF top{QPointF(x, 225), QPointF(x + 360, 225), QPointF(mid, 2180)};
        p.drawPolygon(top);
        p.setBrush(i % 2 == 0 ? pointDark : pointLight);
        QPolygonF bottom{QPointF(x, 4695), QPointF(x + 360, 4695), QPointF(mid, 2740)};
        p.drawPolygon(bottom);
    }
}

} // namespace

void drawBoard(QPainter& p)
{
    // save and restore keep the caller's painter state unchanged after the board is drawn.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRect all(QPoint(0, 0), geometry::boardSize);
    QLinearGradient wood(0, 0, all.width(), all.height());
    wood.setColorAt(0, woodLight);
    wood.setColorAt(1, woodDark);
    p.fillRect(all, wood);
    // The first half spans 130 to 2440 (130 + 5 * 390 + 360), the second 2970 to 5280.
    drawHalf(p, 130);
    drawHalf(p, 2970);
    // The bar between the halves.
    p.setPen(Qt::NoPen);
    p.setBrush(woodDark.darker(130));
    // The bar fills the gap from 2470 to 2955, where the bar spots at Left 2500 fall.
    p.drawRect(QRect(2470, 225, 485, 4470));
    // The two trays at the right edge: the opponent's above, the own below.
    p.setBrush(QColor(40, 26, 14));
    // The trays start at 5400, just left of the tray checkers' Left of 5425.
    p.drawRoundedRect(QRect(5400, 150, 400, 2050), 40, 40);
    p.drawRoundedRect(QRect(5400, 2600, 400, 2095), 40, 40);
    p.setPen(QPen(QColor(60, 36, 18), 30));
    p.setBrush(Qt::NoBrush);
    // The border is inset 15 twips so that its 30 twip pen stays inside the board.
    p.drawRect(all.adjusted(15, 15, -15, -15));
    p.restore();
}

void drawChecker(QPainter& p, const QRectF& r, int picture)
{
    // Pictures other than 1 to 4 draw nothing, so picture 0 is invisible.
    if (picture < 1 || picture > 4) return;
    // Pictures 1 and 3 are light, 2 and 4 dark, for the flat and the edge-on forms.
    const bool light = picture == 1 || picture == 3;
    const QColor face = light ? QColor(238, 230, 210) : QColor(52, 30, 24);
    const QColor rim = light ? QColor(160, 148, 120) : QColor(20, 10, 8);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Pictures 3 and 4 are a flat rounded bar, inset an eighth of the height top and bottom.
    if (picture >= 3) {
        // Edge-on in the tray: a flat bar with a rim.
        p.setPen(QPen(rim, r.height() / 8));
        p.setBrush(face);
        p.drawRoundedRect(
            r.adjusted(r.width() / 30, r.height() / 8, -r.width() / 30, -r.height() / 8),
            r.height() / 3, r.height() / 3);
    } else {
        // The highlight centre sits up and left of the middle, which shades the face.
        QRadialGradient g(r.center() - QPointF(r.width() / 6, r.height() / 6), r.width() / 1.6);
        g.setColorAt(0, face.lighter(125));
        g.setColorAt(1, face);
        p.setPen(QPen(rim, r.width() / 18));
        p.setBrush(g);
        const QRectF c =
            r.adjusted(r.width() / 24, r.height() / 24, -r.width() / 24, -r.height() / 24);
        p.drawEllipse(c);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(rim, r.width() / 30));
        // The inner ring is inset a fifth of the checker on each side.
        p.drawEllipse(c.adjusted(c.width() / 5, c.height() / 5, -c.width() / 5, -c.height() / 5));
    }
    p.restore();
}

QPixmap die(int picture)
{
    // Each picture number is drawn once and then served from this cache. Only numbers 5 to 16 are
    // stored.
    static QHash<int, QPixmap> made;
    if (const auto it = made.constFind(picture); it != made.constEnd()) return *it;
    const bool large = picture >= 5 && picture <= 10;
    const bool small = picture >= 11 && picture <= 16;
    if (!large && !small) return QPixmap();
    // Pictures 5 to 10 are large faces 1 to 6, and 11 to 16 are small ones: 7 gives large face 3,
    // 13 gives small face 3.
    const int face = large ? picture - 4 : picture - 10;
    // The large die is 22 by 22 pixels and the small one 23 by 22.
    QPixmap pm(large ? QSize(22, 22) : QSize(23, 22));
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF body = QRectF(pm.rect()).adjusted(1, 1, -1, -1);
    p.setPen(QPen(QColor(90, 90, 90), 1));
    p.setBrush(large ? QColor(250, 250, 245) : QColor(255, 244, 200));
    p.drawRoundedRect(body, 4, 4);
    // Pips on a three by three grid.
    static constexpr int layout[7][9] = {
        {},
        {0, 0, 0, 0, 1, 0, 0, 0, 0},
        {1, 0, 0, 0, 0, 0, 0, 0, 1},
        {1, 0, 0, 0, 1, 0, 0, 0, 1},
        {1, 0, 1, 0, 0, 0, 1, 0, 1},
        {1, 0, 1, 0, 1, 0, 1, 0, 1},
        {1, 0, 1, 1, 0, 1, 1, 0, 1},
    };
    p.setPen(Qt::NoPen);
    // A face of 1 has a red pip; all other faces have dark pips.
    p.setBrush(face == 1 ? QColor(180, 20, 20) : QColor(20, 20, 20));
    // Cells are a third of the body's width; a pip is a seventh of it, widened by 0.4 in radius.
    const double step = body.width() / 3.0, pip = body.width() / 7.0;
    for (int i = 0; i < 9; ++i) {
        if (!layout[face][i]) continue;
        // Cell i lies in column i % 3 and row i / 3, so i = 4 is the centre.
        const QPointF c(body.left() + step * (i % 3 + 0.5), body.top() + step * (i / 3 + 0.5));
        p.drawEllipse(c, pip / 2 + 0.4, pip / 2 + 0.4);
    }
    p.end();
    made.insert(picture, pm);
    return pm;
}

QCursor dragCursor(int icon)
{
    QPixmap pm(24, 24);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    // Icon 3 draws the dark checker (picture 2); any other icon draws the light one.
    drawChecker(p, QRectF(0, 0, 24, 24), icon == 3 ? 2 : 1);
    p.end();
    // The hotspot is the middle of the 24 pixel image, so the checker is centred on the pointer.
    return QCursor(pm, 12, 12);
}

} // namespace backgammon::pictures
