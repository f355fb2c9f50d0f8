#pragma once

// Where things stand on the backgammon board picture (tPicture1), in twips inside it:
// checkers by place and stack position, count labels, target markers, the next stack
// spot of a drop and the drop point of an automatic move.

#include "backgammon/board.h"

#include <QPoint>
#include <QSize>
#include <optional>

namespace backgammon::geometry
{

inline constexpr int twipsPerPixel = 15;
inline constexpr QSize boardSize{6030, 4815};

// The checker pictures of tImageList1: 1 and 2 the checkers of colour 1 and 2, 3 and
// 4 the same edge-on for the trays. 0 is no picture.
inline constexpr int checkerSide = 360;
inline constexpr int edgeOnHeight = 105;
// An image without a picture keeps its design size.
inline constexpr QSize designImageSize{480, 480};
inline constexpr QPoint designImagePlace{1680, 600};
QSize pictureSize(int picture);

// The opponent's and the own bar spot.
inline constexpr QPoint rakipBarSpot{2500, 1600};
inline constexpr QPoint benimBarSpot{2500, 3280};
inline constexpr int trayLeft = 5425;

// Checker at stack position `s` (from 1) of place `hane`: its Left and Top. Points
// draw positions above 6 at 6; the bars share one spot; the trays stack without limit.
// Places 25, 30 and any other give nullopt: the image keeps where it was.
std::optional<QPoint> checkerPlace(int hane, int s);

// The count label of place n (1 to 30), fixed once when the board is prepared.
QPoint labelPlace(int n);

// The yellow target marker (105 by 105 twips) of target place t, nullopt for a place
// that is never a target.
inline constexpr int markerSide = 105;
std::optional<QPoint> markerPlace(int t);

// Form24.updowndegeri: the Top of the next stack spot of place `hane` for a drop there,
// mode 1 the top row, 2 the bottom row, 4 the own tray. On the points the count is
// taken at most 5, so a tall stack gives its sixth spot. Any other mode gives nullopt.
std::optional<int> updowndegeri(const Tavlatahtasi& board, int hane, int mode);

// Where an automatic move drops its checker for target t: inside the place's drop area.
std::optional<QPoint> autoDropPoint(int t);

} // namespace backgammon::geometry
