#include "widgets/image_list.h"

#include "widgets/rank_pictures.h"

#include <QPainter>

namespace {

// The fixed pictures are drawn here at start-up. Rank icons show the rank's badge and
// a figure; the table, seat and top-list pictures a small coloured plate with their
// position, a gold frame for the gold owners' tables (43..54, 58).
QPixmap fixedPicture(int position)
{
    if (drawn::rutbeIkonu(position))
        return drawn::rutbeResmi(position);
    QPixmap pm(32, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor colour = QColor::fromHsv((position * 37) % 360, 160, 210);
    p.setBrush(colour);
    p.setPen(colour.darker(150));
    p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    if ((position >= 43 && position <= 54) || position == 58) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(230, 180, 0), 2));
        p.drawRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    }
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
    icons_.reserve(fixedCount + 64);
    for (int i = 1; i <= fixedCount; ++i)
        append(fixedPicture(i));
}

QIcon ImageList2::icon(int position) const
{
    if (position < 1 || position > count())
        return {};
    return icons_[size_t(position - 1)];
}

QPixmap ImageList2::picture(int position) const
{
    if (position < 1 || position > count())
        return {};
    return pictures_[size_t(position - 1)];
}

int ImageList2::append(const QPixmap& picture)
{
    pictures_.push_back(picture);
    icons_.emplace_back(picture);
    return count();
}

int ImageList2::composed(int rozet, int avatar, const std::function<QPixmap()>& compose)
{
    const std::pair<int, int> key(rozet, avatar);
    if (const auto it = composed_.find(key); it != composed_.end()) return it->second;
    const int position = append(compose());
    composed_.emplace(key, position);
    return position;
}

ImageList2& imageList2()
{
    // Kept to the very end of the program, past the application object.
    static ImageList2* list = new ImageList2;
    return *list;
}
