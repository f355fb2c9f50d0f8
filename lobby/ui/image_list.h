#pragma once

// ImageList2: the lobby's list of 32 x 16 pictures shared by the user list, the table
// list and the two top lists. Positions are 1-based; the first 58 pictures come with
// the program, composed badge-and-avatar pictures are appended while it runs and
// never removed, so positions never change.

#include <QIcon>
#include <QPixmap>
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

private:
    std::vector<QPixmap> pictures_;
    std::vector<QIcon> icons_;
};

// The lobby's one list.
ImageList2& imageList2();
