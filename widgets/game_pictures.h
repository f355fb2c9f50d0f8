#pragma once

// The pictures of the games, drawn by the program itself the first time each is
// asked for: card faces of both packs and card backs, tiles and their faces, domino
// faces and backs, the four table treats, and the table member list's icons.

#include "cards/card_codes.h"

#include <QPixmap>

namespace resimler
{

// A card of `d` upright (53 x 72); null for a code the pack lacks.
QPixmap kart(int kod, cards::Deste d);
// The same card turned a quarter for the right (clockwise) or the left place.
QPixmap yanKart(int kod, cards::Deste d, bool sag);
// The back: upright, or turned for the right or the left place.
enum class Yon { Dik, Sag, Sol };
QPixmap kartArkasi(Yon yon = Yon::Dik);

// A tile (30 x 40): 1..52 number and colour, 53 the false joker, 54 the okey face, 55
// a blank; null for any other code. `olcek` scales it (the small tiles of the areas).
QPixmap tas(int kod, double olcek = 1.0);
// The back of a tile (30 x 40), as the centre pile shows it.
QPixmap tasArkasi();
// A domino (24 x 46, upright): 1..28 its two halves, 29 its back.
QPixmap domino(int kod);
// A domino as the board shows it: standing 24 x 48 or lying 48 x 24, with its low or
// its high half first (on top, or on the left); null for a code that is no domino.
QPixmap dominoYuzu(int kod, bool yatik, bool yuksekOnce);

// A treat (40 x 40): 1 tea, 2 coffee, 3 lemonade, 4 cola; null for another kind.
QPixmap ikram(int tur);

// The member list's icons (16 x 16): 1..8 players by icon group and points bracket,
// 9 and 10 watchers; null for any other number.
QPixmap uyeIkonu(int ikon);

} // namespace resimler
