#include "lobby/ui/image_list.h"

#include <QPainter>

namespace {

// The fixed pictures are drawn here at start-up: a small coloured plate with its
// position, distinct enough to tell ranks and table states apart.
QPixmap fixedPicture(int position)
{
    QPixmap pm(32, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor colour = QColor::fromHsv((position * 37) % 360, 160, 210);
    p.setBrush(colour);
    p.setPen(colour.darker(150));
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    p.setPen(Qt::black);
    QFont f = p.font();
    f.setPixelSize(9);
    p.setFont(f);
    p.drawText(QRect(16, 0, 16, 16), Qt::AlignCenter, QString::number(position));
    return pm;
}

} // namespace

ImageList2::ImageList2()
{
    pictures_.reserve(fixedCount + 64);
    for (int i = 1; i <= fixedCount; ++i)
        pictures_.emplace_back(fixedPicture(i));
}

QIcon ImageList2::icon(int position) const
{
    if (position < 1 || position > count())
        return {};
    return pictures_[size_t(position - 1)];
}

int ImageList2::append(const QPixmap& picture)
{
    pictures_.emplace_back(picture);
    return count();
}

ImageList2& imageList2()
{
    static ImageList2 list;
    return list;
}
