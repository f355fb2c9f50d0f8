#pragma once

// The tile codes (taskodu) of the tile games and the domino codes, the okey of an
// indicator, and the seat-to-position rotation of the tile-table window.

#include <optional>

namespace tiles
{

inline constexpr int sahteOkey = 53; // the false joker: stands for the okey's tile
inline constexpr int okeyYuzu = 54;  // the okey face (an okey laid as a wild tile)
inline constexpr int bosHucre = 55;  // a blank cell of the small-tile areas
inline constexpr int dominoArkasi = 29;
// The most tiles one hand holds: a deal carries 22 at most (the opener's hand of 101).
inline constexpr int enCokElTasi = 22;

// Colour 0..3 and number 1..13 of a tile 1..52; -1 for any other code.
int tasRengi(int kod);
int tasNumarasi(int kod);

// A tile code from the wire that has a picture (1..54: the tiles, the false joker, the
// okey face); 0, no tile, for any other value.
int resimliTas(int kod);

// The okey of an indicator tile: the next number of the same colour, a 13 giving the
// 1. 0 for an indicator that is no tile 1..52.
int okeyKodu(int gosterge);

// The number a tile counts as (tasindegeri): 1..13 for the tiles, the okey's number
// for the false joker, 0 for the okey face, the blank and above; a code below 1 comes
// back as it is.
int tasindegeri(int kod, int okeykodu);

// A domino's two halves (codes 1..28: 0-0, 0-1 .. 0-6, 1-1 .. 6-6).
struct Domino {
    int sol;
    int sag;
};
std::optional<Domino> domino(int kod);

// Form20.oyuncusirasi: the screen position 1..4 (bottom, right, top, left) of an
// absolute seat seen from the own seat, ((seat - own) mod 4) + 1. With own seat 1 any
// other argument comes back unchanged; otherwise a seat or own seat outside 1..4
// gives 0.
int oyuncusirasi(int koltuk, int benimkoltuk);

// The seat whose discards a seat may take: the one before it, 4 before 1.
int oncekiKoltuk(int koltuk);

} // namespace tiles
