#pragma once

// ImageList2: the lobby's list of 32 x 16 pictures shared by the user list, the table
// list and the two top lists. Positions are 1-based; the first 58 pictures come with
// the program, composed badge-and-avatar pictures are appended while it runs and
// never removed, so positions never change. Each badge-and-avatar pair is composed
// once and shared by every row that shows it, so the list stays as small as the
// pairs in use, whatever the number of arrivals and avatar changes.

#include <QIcon>
#include <QPixmap>
#include <functional>
#include <map>
#include <utility>
#include <vector>

class ImageList2 {
public:
    static constexpr int fixedCount = 58;

    ImageList2();

    int count() const { return int(pictures_.size()); }
    // The picture at 1-based `position`; an empty icon outside the list.
    QIcon icon(int position) const;
    // The picture itself; a null pixmap outside the list.
    QPixmap picture(int position) const;
    // Appends a picture and returns its position.
    int append(const QPixmap& picture);
    // The position of the picture of a badge and avatar pair: made by `compose` and
    // appended the first time, the same position ever after. Whatever `compose`
    // throws leaves the list as it was.
    int composed(int rozet, int avatar, const std::function<QPixmap()>& compose);

private:
    std::map<std::pair<int, int>, int> composed_;
    std::vector<QPixmap> pictures_;
    std::vector<QIcon> icons_;
};

// The lobby's one list.
ImageList2& imageList2();
