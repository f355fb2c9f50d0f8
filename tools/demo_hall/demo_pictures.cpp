#include "demo_pictures.h"

#include <QBuffer>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QtGlobal>

namespace demo
{
namespace
{

QByteArray encoded(const QImage& image, const char* preferred)
{
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    const bool havePreferred = QImageWriter::supportedImageFormats().contains(preferred);
    // With no writer for the preferred format (a missing JPEG plugin, for example), the image is
    // saved as PNG.
    image.save(&buffer, havePreferred ? preferred : "png");
    return bytes;
}

} // namespace

QByteArray patternPicture(int n)
{
    // Any n outside 1..17 is clamped: 0 draws pattern 1 and 40 draws pattern 17.
    n = qBound(1, n, 17);
    QImage image(160, 160, QImage::Format_RGB32);
    // The hue steps 37 degrees per pattern: n = 10 gives 370 % 360 = 10.
    const QColor base = QColor::fromHsv((n * 37) % 360, 28, 250);
    image.fill(base);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(base.darker(110), 2));
    // Each pattern its own lattice: stripes, dots or diamonds.
    for (int i = -160; i < 320; i += 16 + (n % 4) * 4) {
        // n % 3 picks the lattice kind, while the spacing 16 + (n % 4) * 4 varies with n % 4: n =
        // 3 draws dots every 28 px.
        switch (n % 3) {
        case 0:
            p.drawLine(i, 0, i + 160, 160);
            break;
        case 1:
            for (int j = 0; j < 160; j += 20)
                p.drawEllipse(QPointF(i, j), 2.5, 2.5);
            break;
        default:
            p.drawLine(i, 0, i + 80, 80);
            p.drawLine(i + 80, 80, i, 160);
            break;
        }
    }
    p.end();
    return encoded(image, "jpg");
}

QByteArray iconPicture(const QString& name)
{
    QImage image(19, 19, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The hue comes from the name's qHash, so within one run the same file name always gets the
    // same face colour.
    const QColor face = QColor::fromHsv(int(qHash(name) % 360), 150, 240);
    p.setBrush(face);
    p.setPen(face.darker(160));
    p.drawEllipse(QRectF(1, 1, 17, 17));
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(6.5, 7.5), 1.3, 1.3);
    p.drawEllipse(QPointF(12.5, 7.5), 1.3, 1.3);
    p.setBrush(Qt::NoBrush);
    // QPainter takes arc angles in sixteenths of a degree: this arc starts at 200 degrees and
    // spans 140, which draws the smile.
    p.drawArc(QRectF(5, 7, 9, 7), 200 * 16, 140 * 16);
    p.end();
    return encoded(image, "png");
}

} // namespace demo
