#pragma once

// The lobby's own small pictures, drawn at first use: the rank badges, the 233
// avatars, and the 32 x 16 rank icons of the user list.

#include <QPixmap>
#include <cstdint>

namespace drawn {

// Badge 1..12 (16 x 16); any other number gives a null pixmap.
QPixmap rozetResmi(int rozet);
// Avatar 1..233 (16 x 16); any other number gives a null pixmap.
QPixmap avatarResmi(int avatar);
// The plain icon of a rank icon number (32 x 16): the rank's badge on the left, a
// figure on the right whose colour tells the two codes of a pair apart. A null
// pixmap for numbers that no rank code gives.
QPixmap rutbeResmi(int ikon);
// True for the icon numbers that rank codes give.
bool rutbeIkonu(int ikon);

} // namespace drawn
