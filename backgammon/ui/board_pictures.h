#pragma once

// The backgammon pictures, drawn by our own code: the board, the checkers of both
// colours (flat and edge-on), the die faces and the drag cursors.

#include <QCursor>
#include <QPixmap>
#include <QRect>

class QPainter;

namespace backgammon::pictures
{

// The board picture, painted in twips (the painter scaled to 15 twips a pixel).
void drawBoard(QPainter& p);

// Checker picture 1 or 2 (colour 1 or 2), 3 or 4 (the same edge-on), into `r` (twips
// or pixels, whatever the painter uses).
void drawChecker(QPainter& p, const QRectF& r, int picture);

// Die pictures of tImageList1: 5 to 10 the large faces 1 to 6 (22 by 22 pixels), 11 to
// 16 the small ones (23 by 22). Any other number gives an empty picture.
QPixmap die(int picture);

// The drag icons: 2 (tImage2) a colour-1 checker, 3 (tImage3) a colour-2 one.
QCursor dragCursor(int icon);

} // namespace backgammon::pictures
