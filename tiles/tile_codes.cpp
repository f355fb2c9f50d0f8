/*
 * Turns the integer tile codes into their meanings: colour and number for codes 1..52, the okey
 * that follows an indicator, the pips of the 28 dominoes, and a seat's position as seen from the
 * user's seat.
 */
#include "tiles/tile_codes.h"

namespace tiles
{

int tasRengi(int kod)
{
    // Four colours of 13 each: code 14 is colour 1, number 1.
    return kod >= 1 && kod <= 52 ? (kod - 1) / 13 : -1;
}

int tasNumarasi(int kod)
{
    return kod >= 1 && kod <= 52 ? (kod - 1) % 13 + 1 : -1;
}

int resimliTas(int kod)
{
    return kod >= 1 && kod <= okeyYuzu ? kod : 0;
}

int okeyKodu(int gosterge)
{
    if (gosterge < 1 || gosterge > 52) return 0;
    const int k = gosterge + 1;
    // The okey is the next number of the indicator's colour, wrapping 13 to 1. For example,
    // indicator 13 gives 14, which becomes 1.
    return (k == 14 || k == 27 || k == 40 || k == 53) ? k - 13 : k;
}

int tasindegeri(int kod, int okeykodu)
{
    if (kod < 1) return kod;
    if (kod == sahteOkey) kod = okeykodu;
    const int n = tasNumarasi(kod);
    return n < 0 ? 0 : n;
}

std::optional<Domino> domino(int kod)
{
    // Codes run 0-0..0-6, then 1-1..1-6 and so on, so code 8 is 1-1.
    if (kod < 1 || kod > 28) return std::nullopt;
    int k = kod - 1;
    for (int a = 0; a <= 6; ++a) {
        const int row = 7 - a; // dominoes a-a .. a-6
        if (k < row) return Domino{a, a + k};
        k -= row;
    }
    return std::nullopt;
}

int oyuncusirasi(int koltuk, int benimkoltuk)
{
    if (benimkoltuk == 1) return koltuk;
    if (benimkoltuk < 1 || benimkoltuk > 4 || koltuk < 1 || koltuk > 4) return 0;
    // For example, from seat 2, seat 3 is position 2 and seat 1 is position 4.
    return (koltuk - benimkoltuk + 4) % 4 + 1;
}

int oncekiKoltuk(int koltuk)
{
    return koltuk == 1 ? 4 : koltuk - 1;
}

} // namespace tiles
