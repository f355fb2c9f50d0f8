/*
 * Draws every game picture with QPainter into transparent pixmaps and keeps each in its own
 * function-local cache, so each distinct request is painted only once. Each public function builds
 * a key from its arguments. onbellek either returns the stored pixmap or calls the drawing
 * function and stores what it makes, null pixmaps included. The cards and tiles helpers turn codes
 * into suits, colours, numbers and domino halves. Card backs and the tile back are static values
 * made on the first call, while scaled tiles are made anew on every call.
 */
#include "widgets/game_pictures.h"

#include "tiles/tile_codes.h"

#include <QHash>
#include <QPainter>
#include <QPainterPath>
#include <QTransform>

namespace resimler
{
namespace
{

// Every card pixmap is 53 x 72 and every tile pixmap 30 x 40, and the frames and marks below are
// measured from these.
constexpr int kartG = 53, kartY = 72;
constexpr int tasG = 30, tasY = 40;

// The suit marks, drawn as paths so no font is needed for them.
QPainterPath renkYolu(int renk, const QRectF& r)
{
    QPainterPath p;
    const QPointF c = r.center();
    const qreal w = r.width(), h = r.height();
    // Suit numbers are 0 diamond, 1 spade and 2 heart, with anything else taken as the club. Each
    // shape is fitted to r, though some control points reach a tenth of the width outside it.
    switch (renk) {
    case 0: // Karo: a diamond
        p.moveTo(c.x(), r.top());
        p.lineTo(r.right(), c.y());
        p.lineTo(c.x(), r.bottom());
        p.lineTo(r.left(), c.y());
        p.closeSubpath();
        break;
    case 2: { // Kupa: a heart
        p.moveTo(c.x(), r.bottom());
        // Two mirrored curves run from the bottom point up to a dip at 30% of the height, forming
        // the two lobes.
        p.cubicTo(r.left() - w * 0.1, c.y(), r.left() + w * 0.05, r.top(), c.x(),
                  r.top() + h * 0.3);
        p.cubicTo(r.right() - w * 0.05, r.top(), r.right() + w * 0.1, c.y(), c.x(), r.bottom());
        break;
    }
    case 1: { // Maça: a spade with its stem
        p.moveTo(c.x(), r.top());
        // Mirrored curves run from the top point down to 62% of the height, and then a stem runs
        // from 55% of the height to the bottom.
        p.cubicTo(r.right() + w * 0.1, c.y() - h * 0.05, r.right() - w * 0.05, r.bottom() - h * 0.2,
                  c.x(), r.top() + h * 0.62);
        p.cubicTo(r.left() + w * 0.05, r.bottom() - h * 0.2, r.left() - w * 0.1, c.y() - h * 0.05,
                  c.x(), r.top());
        p.addRect(QRectF(c.x() - w * 0.07, r.top() + h * 0.55, w * 0.14, h * 0.45));
        break;
    }
    default: { // Sinek: three leaves and a stem
        const qreal k = w * 0.27;
        // k is 27% of the width. The top circle touches r's top, and the two side circles touch
        // r's sides, slightly below its middle.
        p.addEllipse(QPointF(c.x(), r.top() + k), k, k);
        p.addEllipse(QPointF(r.left() + k, c.y() + k * 0.3), k, k);
        p.addEllipse(QPointF(r.right() - k, c.y() + k * 0.3), k, k);
        p.addRect(QRectF(c.x() - w * 0.07, c.y(), w * 0.14, h * 0.5));
        break;
    }
    }
    // Winding fill makes overlapping leaves, stem and lobes fill as one solid shape; odd-even fill
    // would leave holes where they cross.
    p.setFillRule(Qt::WindingFill);
    return p;
}

QColor renkRengi(int renk)
{
    // Diamonds and hearts (0 and 2) are red, and spades and clubs are near-black.
    return (renk == 0 || renk == 2) ? QColor(0xC0, 0x10, 0x20) : QColor(0x10, 0x10, 0x10);
}

QPixmap yeni(int w, int h)
{
    QPixmap pm(w, h);
    // The pixmap starts transparent so the rounded corners show whatever lies under the picture.
    pm.fill(Qt::transparent);
    return pm;
}

// The key is looked up first, and make is called only on a miss. Whatever it returns is stored, so
// a null pixmap for a bad code is remembered and never redrawn.
QPixmap onbellek(QHash<quint64, QPixmap>& cache, quint64 key, const std::function<QPixmap()>& make)
{
    const auto it = cache.constFind(key);
    if (it != cache.constEnd()) return *it;
    const QPixmap pm = make();
    cache.insert(key, pm);
    return pm;
}

QPixmap kartCiz(int kod, cards::Deste d)
{
    const int renk = cards::kartRengi(kod, d);
    // A negative suit means the pack has no such card, and the caller gets a null pixmap.
    if (renk < 0) return {};
    QPixmap pm = yeni(kartG, kartY);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x60, 0x60, 0x60), 1));
    p.setBrush(Qt::white);
    // The half-pixel offset puts the one-pixel pen on whole pixels under antialiasing, which keeps
    // the frame sharp.
    p.drawRoundedRect(QRectF(0.5, 0.5, kartG - 1, kartY - 1), 4, 4);
    const QColor c = renkRengi(renk);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPixelSize(13);
    f.setBold(true);
    p.setFont(f);
    p.setPen(c);
    const QString deger = cards::degerYazisi(kod, d);
    p.drawText(QRect(3, 2, 22, 15), Qt::AlignLeft | Qt::AlignTop, deger);
    p.fillPath(renkYolu(renk, QRectF(4, 17, 9, 10)), c);
    // The corner index is drawn again with the painter turned 180 degrees about the bottom-right
    // corner, so (3, 2) lands at (50, 70), upside down. save/restore keeps the centre mark
    // upright.
    p.save();
    p.translate(kartG, kartY);
    p.rotate(180);
    p.drawText(QRect(3, 2, 22, 15), Qt::AlignLeft | Qt::AlignTop, deger);
    p.fillPath(renkYolu(renk, QRectF(4, 17, 9, 10)), c);
    p.restore();
    // The large mark's centre is (26.5, 36), the card's middle.
    p.fillPath(renkYolu(renk, QRectF(15, 24, 23, 24)), c);
    return pm;
}

QPixmap arkaCiz()
{
    QPixmap pm = yeni(kartG, kartY);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x60), 1));
    p.setBrush(Qt::white);
    p.drawRoundedRect(QRectF(0.5, 0.5, kartG - 1, kartY - 1), 4, 4);
    p.setBrush(QColor(0x1F, 0x3F, 0x9F));
    p.setPen(Qt::NoPen);
    p.drawRoundedRect(QRectF(4, 4, kartG - 8, kartY - 8), 3, 3);
    p.setPen(QPen(QColor(0x7F, 0x9F, 0xEF), 1));
    // Crossing 45-degree lines are drawn 6 px apart. i starts at -kartY and runs past kartG +
    // kartY so that every 72-px slope crossing the inner panel is drawn; the pixmap's bounds cut
    // off what falls outside.
    for (int i = -kartY; i < kartG + kartY; i += 6) {
        p.drawLine(QPointF(4 + i, 4), QPointF(4 + i + kartY, 4 + kartY));
        p.drawLine(QPointF(4 + i, 4 + kartY), QPointF(4 + i + kartY, 4));
    }
    p.setClipping(false);
    p.setPen(QPen(Qt::white, 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(4, 4, kartG - 8, kartY - 8), 3, 3);
    return pm;
}

QPixmap cevir(const QPixmap& pm, bool sag)
{
    // A null card stays null instead of being rotated.
    if (pm.isNull()) return pm;
    // In Qt's downward y axis, +90 degrees is clockwise, and the turned card is 72 x 53.
    return pm.transformed(QTransform().rotate(sag ? 90 : -90));
}

QColor tasRengi(int renk)
{
    static const QColor renkler[] = {QColor(0xD8, 0x9A, 0x00), QColor(0x10, 0x50, 0xC0),
                                     QColor(0x10, 0x10, 0x10), QColor(0xC8, 0x10, 0x18)};
    // The & 3 keeps every colour number within the four entries; for example, 5 gives index 1.
    return renkler[renk & 3];
}

// The cream body of a tile, face and back alike.
void tasZemini(QPainter& p)
{
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x90, 0x80, 0x60), 1));
    p.setBrush(QColor(0xFB, 0xF5, 0xE6));
    p.drawRoundedRect(QRectF(0.5, 0.5, tasG - 1, tasY - 1), 3, 3);
}

QPixmap tasCiz(int kod)
{
    // Number tiles (1..52), the false joker and the okey face get their own marks. Any other code
    // up to bosHucre gets only the cream body.
    if (kod < 1 || kod > tiles::bosHucre) return {};
    QPixmap pm = yeni(tasG, tasY);
    QPainter p(&pm);
    tasZemini(p);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    // A number tile shows its number in the tile's colour in the upper part, with a dot of that
    // colour below it at y 29.
    if (kod <= 52) {
        const QColor c = tasRengi(tiles::tasRengi(kod));
        f.setPixelSize(17);
        p.setFont(f);
        p.setPen(c);
        p.drawText(QRect(0, 3, tasG, 20), Qt::AlignCenter,
                   QString::number(tiles::tasNumarasi(kod)));
        p.setBrush(c);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QPointF(tasG / 2.0, 29), 3.5, 3.5);
    } else if (kod == tiles::sahteOkey) {
        // The false joker: a green star.
        QPainterPath yildiz;
        const QPointF c(tasG / 2.0, tasY / 2.0);
        // Ten points alternate between radius 11 and radius 5, 36 degrees apart, starting straight
        // up, which makes a five-pointed star.
        for (int i = 0; i < 10; ++i) {
            const double r = i % 2 ? 5.0 : 11.0;
            const double a = -M_PI / 2 + i * M_PI / 5;
            const QPointF pt(c.x() + r * std::cos(a), c.y() + r * std::sin(a));
            i == 0 ? yildiz.moveTo(pt) : yildiz.lineTo(pt);
        }
        yildiz.closeSubpath();
        p.fillPath(yildiz, QColor(0x10, 0x90, 0x30));
    } else if (kod == tiles::okeyYuzu) {
        // The okey face: the tile turned over.
        p.setBrush(QColor(0x2E, 0x7D, 0x4F));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(3, 3, tasG - 6, tasY - 6), 2, 2);
        f.setPixelSize(10);
        p.setFont(f);
        p.setPen(QColor(0xF0, 0xE8, 0xC8));
        p.drawText(QRect(0, 0, tasG, tasY), Qt::AlignCenter, QStringLiteral("OK"));
    }
    return pm;
}

QPixmap tasArkasiCiz()
{
    QPixmap pm = yeni(tasG, tasY);
    QPainter p(&pm);
    tasZemini(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0x1E, 0x6E, 0x5A));
    p.drawRoundedRect(QRectF(4, 4, tasG - 8, tasY - 8), 2, 2);
    // A lozenge in the middle, so that the back reads as one at a glance.
    QPainterPath l;
    const QPointF c(tasG / 2.0, tasY / 2.0);
    l.moveTo(c.x(), c.y() - 8);
    l.lineTo(c.x() + 6, c.y());
    l.lineTo(c.x(), c.y() + 8);
    l.lineTo(c.x() - 6, c.y());
    l.closeSubpath();
    p.fillPath(l, QColor(0xE8, 0xD8, 0xA8));
    return pm;
}

// Places n pips in r from fractions of its width and height, with dizilim[n] choosing the spots in
// yer. For example, 3 gives top-left, centre and bottom-right. n must be 0..6, and 0 draws
// nothing.
void pipler(QPainter& p, int n, const QRectF& r)
{
    static const QPointF yer[] = {{0.5, 0.5},   {0.25, 0.25}, {0.75, 0.75}, {0.75, 0.25},
                                  {0.25, 0.75}, {0.25, 0.5},  {0.75, 0.5}};
    static const std::vector<int> dizilim[] = {
        {}, {0}, {1, 2}, {1, 0, 2}, {1, 2, 3, 4}, {1, 2, 3, 4, 0}, {1, 2, 3, 4, 5, 6}};
    for (const int i : dizilim[n])
        p.drawEllipse(QPointF(r.left() + yer[i].x() * r.width(), r.top() + yer[i].y() * r.height()),
                      2.2, 2.2);
}

// A domino face of w x h: its halves one above the other (or side by side when it
// lies), `ilk` first.
QPixmap dominoYuzuCiz(int w, int h, int ilk, int ikinci)
{
    QPixmap pm = yeni(w, h);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
    p.setBrush(QColor(0xFA, 0xFA, 0xF2));
    p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
    // A picture wider than tall is lying, so its halves go side by side; otherwise they are
    // stacked. For example, 48 x 24 gives two 20 x 20 halves at x 2 and x 26.
    const bool yatik = w > h;
    const QRectF bir = yatik ? QRectF(2, 2, w / 2.0 - 4, h - 4) : QRectF(2, 2, w - 4, h / 2.0 - 4);
    const QRectF iki = yatik ? bir.translated(w / 2.0, 0) : bir.translated(0, h / 2.0);
    if (yatik)
        p.drawLine(QPointF(w / 2.0, 3), QPointF(w / 2.0, h - 3));
    else
        p.drawLine(QPointF(3, h / 2.0), QPointF(w - 3, h / 2.0));
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    pipler(p, ilk, bir);
    pipler(p, ikinci, iki);
    return pm;
}

QPixmap dominoCiz(int kod)
{
    constexpr int w = 24, h = 46;
    // The back is a plain dark red body without pips.
    if (kod == tiles::dominoArkasi) {
        QPixmap pm = yeni(w, h);
        QPainter p(&pm);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(0x40, 0x40, 0x40), 1));
        p.setBrush(QColor(0x8B, 0x1A, 0x1A));
        p.drawRoundedRect(QRectF(0.5, 0.5, w - 1, h - 1), 3, 3);
        return pm;
    }
    const auto d = tiles::domino(kod);
    // A code that is no domino yields a null picture.
    if (!d) return {};
    // The domino is upright (24 x 46), so sol goes on top.
    return dominoYuzuCiz(w, h, d->sol, d->sag);
}

QPixmap ikramCiz(int tur)
{
    QPixmap pm = yeni(40, 40);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(0x30, 0x30, 0x30), 1));
    switch (tur) {
    case 1: { // tea: a tulip glass on a saucer
        p.setBrush(QColor(0xE0, 0xE0, 0xE0));
        p.drawEllipse(QRectF(6, 32, 28, 6));
        QPainterPath bardak;
        bardak.moveTo(13, 8);
        bardak.cubicTo(11, 16, 16, 20, 14, 26);
        bardak.lineTo(15, 33);
        bardak.lineTo(25, 33);
        bardak.lineTo(26, 26);
        bardak.cubicTo(24, 20, 29, 16, 27, 8);
        bardak.closeSubpath();
        p.setBrush(QColor(0xB0, 0x30, 0x10));
        p.drawPath(bardak);
        break;
    }
    case 2: // coffee: a small cup
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(6, 32, 28, 6));
        p.drawRoundedRect(QRectF(10, 16, 18, 17), 3, 3);
        // Angles are in sixteenths of a degree: from -90 to +90 degrees is the ellipse's right
        // half, the cup's handle.
        p.drawArc(QRectF(25, 19, 8, 9), -90 * 16, 180 * 16);
        p.setBrush(QColor(0x4A, 0x2A, 0x10));
        p.drawEllipse(QRectF(11, 15, 16, 4));
        break;
    case 3: // lemonade: a glass with a lemon slice
        p.setBrush(QColor(0xF8, 0xF0, 0x80));
        p.drawRect(QRectF(12, 10, 16, 26));
        p.setBrush(QColor(0xF0, 0xD0, 0x20));
        p.drawEllipse(QRectF(22, 5, 12, 12));
        break;
    case 4: // cola: a dark glass with bubbles
        p.setBrush(QColor(0x40, 0x18, 0x08));
        p.drawRect(QRectF(12, 10, 16, 26));
        p.setBrush(Qt::white);
        p.drawEllipse(QRectF(15, 14, 3, 3));
        p.drawEllipse(QRectF(21, 19, 3, 3));
        break;
    default:
        // An unknown kind gives a null pixmap, and nothing drawn so far is kept.
        return {};
    }
    return pm;
}

QPixmap uyeCiz(int ikon)
{
    // Players are 1..8: odd numbers are blue and even numbers pink, and the icon gets (ikon - 1) /
    // 2 gold dots, so 1 and 2 get none and 7 and 8 get three. Watchers are 9 and 10, grey and
    // without dots.
    if (ikon < 1 || ikon > 10) return {};
    QPixmap pm = yeni(16, 16);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const bool izleyici = ikon >= 9;
    const bool cift = ikon % 2 == 0;
    const QColor govde = izleyici ? QColor(0x90, 0x90, 0x90)
                         : cift   ? QColor(0xC0, 0x30, 0x80)
                                  : QColor(0x20, 0x60, 0xC0);
    p.setPen(Qt::NoPen);
    p.setBrush(govde);
    p.drawEllipse(QRectF(5, 1, 6, 6));
    p.drawRoundedRect(QRectF(3, 8, 10, 7), 3, 3);
    // Points brackets: one to three gold dots.
    const int dilim = izleyici ? 0 : (ikon - 1) / 2;
    p.setBrush(QColor(0xF0, 0xC0, 0x10));
    for (int i = 0; i < dilim; ++i)
        p.drawEllipse(QRectF(12, 1 + i * 4.5, 3.5, 3.5));
    return pm;
}

} // namespace

QPixmap kart(int kod, cards::Deste d)
{
    static QHash<quint64, QPixmap> cache;
    // The pack takes the low four bits and the code sits above them, so keys stay distinct while
    // the pack's value is below 16.
    return onbellek(cache, quint64(kod) << 4 | quint64(d), [&] { return kartCiz(kod, d); });
}

QPixmap yanKart(int kod, cards::Deste d, bool sag)
{
    static QHash<quint64, QPixmap> cache;
    // sag takes bit 0, the pack bits 1..4 and the code sits above them. The card is turned from
    // kart's picture, so the upright card is cached as well.
    return onbellek(cache, quint64(kod) << 5 | quint64(d) << 1 | quint64(sag),
                    [&] { return cevir(kart(kod, d), sag); });
}

QPixmap kartArkasi(Yon yon)
{
    // The back is drawn once, and both turned copies are made from it on the first call.
    static const QPixmap dik = arkaCiz();
    static const QPixmap sag = cevir(dik, true);
    static const QPixmap sol = cevir(dik, false);
    return yon == Yon::Dik ? dik : yon == Yon::Sag ? sag : sol;
}

QPixmap tas(int kod, double olcek)
{
    static QHash<quint64, QPixmap> cache;
    const QPixmap pm = onbellek(cache, quint64(kod), [&] { return tasCiz(kod); });
    // Only scale 1 comes straight from the cache. Any other scale smooth-scales the cached tile on
    // every call; for example, 0.5 gives 15 x 20.
    if (pm.isNull() || olcek == 1.0) return pm;
    return pm.scaled(QSize(int(tasG * olcek), int(tasY * olcek)), Qt::IgnoreAspectRatio,
                     Qt::SmoothTransformation);
}

QPixmap tasArkasi()
{
    static const QPixmap pm = tasArkasiCiz();
    return pm;
}

QPixmap domino(int kod)
{
    static QHash<quint64, QPixmap> cache;
    return onbellek(cache, quint64(kod), [&] { return dominoCiz(kod); });
}

QPixmap dominoYuzu(int kod, bool yatik, bool yuksekOnce)
{
    static QHash<quint64, QPixmap> cache;
    // The code sits above bit 2, lying takes bit 1 and high-first takes bit 0, so all four layouts
    // of one domino are cached apart.
    return onbellek(cache, quint64(kod) << 2 | quint64(yatik) << 1 | quint64(yuksekOnce), [&] {
        const auto d = tiles::domino(kod);
        if (!d) return QPixmap();
        // When yuksekOnce is set, sag is drawn first; otherwise sol is.
        const int ilk = yuksekOnce ? d->sag : d->sol;
        const int ikinci = yuksekOnce ? d->sol : d->sag;
        return yatik ? dominoYuzuCiz(48, 24, ilk, ikinci) : dominoYuzuCiz(24, 48, ilk, ikinci);
    });
}

QPixmap ikram(int tur)
{
    static QHash<quint64, QPixmap> cache;
    return onbellek(cache, quint64(tur), [&] { return ikramCiz(tur); });
}

QPixmap uyeIkonu(int ikon)
{
    static QHash<quint64, QPixmap> cache;
    return onbellek(cache, quint64(ikon), [&] { return uyeCiz(ikon); });
}

} // namespace resimler
