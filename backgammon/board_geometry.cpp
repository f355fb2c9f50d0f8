// The twip geometry of the backgammon board picture.
#include "backgammon/board_geometry.h"

#include <algorithm>

namespace backgammon::geometry
{

// Pictures 1 and 2, the colour values that tavlagerial assigns, are checkerSide square; 3 and 4
// are checkerSide wide by edgeOnHeight tall; any other value gets designImageSize.
QSize pictureSize(int picture)
{
    switch (picture) {
    case 1:
    case 2:
        return {checkerSide, checkerSide};
    case 3:
    case 4:
        return {checkerSide, edgeOnHeight};
    default:
        return designImageSize;
    }
}

// Below 28, s is capped at 6, so the seventh and later checkers share the sixth position. Columns
// are 390 twips apart and slots 360. The top row grows down from 240 and the bottom row up from
// 4320: place 20 with s 3 gives (3360, 3600). The trays stack by edgeOnHeight without a cap, and
// the bars give one fixed spot for any s.
std::optional<QPoint> checkerPlace(int hane, int s)
{
    if (hane < 28) s = std::min(s, 6);
    if (hane >= 1 && hane <= 6) return QPoint(130 + (hane - 1) * 390, 240 + (s - 1) * 360);
    if (hane >= 7 && hane <= 12) return QPoint(2970 + (hane - 7) * 390, 240 + (s - 1) * 360);
    if (hane >= 13 && hane <= 18) return QPoint(130 + (hane - 13) * 390, 4320 - (s - 1) * 360);
    if (hane >= 19 && hane <= 24) return QPoint(2970 + (hane - 19) * 390, 4320 - (s - 1) * 360);
    switch (hane) {
    case benimBar:
        return benimBarSpot;
    case rakipBar:
        return rakipBarSpot;
    case benimKale:
        return QPoint(trayLeft, 4695 - s * edgeOnHeight);
    case rakipKale:
        return QPoint(trayLeft, 150 + s * edgeOnHeight);
    default:
        return std::nullopt;
    }
}

// Any number not matched, such as 1, 25, 28, 29 or 30, falls to label 1's spot.
QPoint labelPlace(int n)
{
    if (n >= 2 && n <= 6) return {260 + (n - 1) * 390, 2100};
    if (n >= 7 && n <= 12) return {2700 + (n - 6) * 390, 2100};
    if (n >= 13 && n <= 18) return {260 + (n - 13) * 390, 2600};
    if (n >= 19 && n <= 24) return {2700 + (n - 18) * 390, 2600};
    if (n == benimBar) return {2640, 3360};
    if (n == rakipBar) return {2640, 1680};
    return {255, 2100}; // label 1, and 25, 28, 29, 30 where label 1 stands
}

// Places 1 to 6 and 13 to 18 use a 416-twip step, the others 390. The own tray is the only
// non-point with a marker.
std::optional<QPoint> markerPlace(int t)
{
    if (t >= 1 && t <= 6) return QPoint(416 * (t - 1) + 130, 20);
    if (t >= 7 && t <= 12) return QPoint(390 * (t - 7) + 3120, 20);
    if (t >= 13 && t <= 18) return QPoint(416 * (t - 13) + 130, 4700);
    if (t >= 19 && t <= 24) return QPoint(390 * (t - 19) + 3120, 4700);
    if (t == benimKale) return QPoint(5550, 4700);
    return std::nullopt;
}

// Below 25 the count is capped at 5; for example seven checkers in mode 1 give 240 + 5 *
// checkerSide. Modes other than 1, 2 and 4 give nullopt, and an out-of-range place throws through
// at.
std::optional<int> updowndegeri(const Tavlatahtasi& board, int hane, int mode)
{
    int n = board.at(hane).adet;
    if (hane < 25) n = std::min(n, 5);
    switch (mode) {
    case 1:
        return 240 + n * checkerSide;
    case 2:
        return 4320 - n * checkerSide;
    case 4:
        return 4590 - n * edgeOnHeight;
    default:
        return std::nullopt;
    }
}

// The drop lies near the board's middle height, 2297 for the top row and 2301 for the bottom: t 20
// gives (3510, 2301).
std::optional<QPoint> autoDropPoint(int t)
{
    if (t >= 1 && t <= 6) return QPoint(280 + 390 * (t - 1), 2297);
    if (t >= 7 && t <= 12) return QPoint(3120 + 390 * (t - 7), 2297);
    if (t >= 13 && t <= 18) return QPoint(280 + 390 * (t - 13), 2301);
    if (t >= 19 && t <= 24) return QPoint(3120 + 390 * (t - 19), 2301);
    if (t == benimKale) return QPoint(5700, 2700);
    return std::nullopt;
}

} // namespace backgammon::geometry
