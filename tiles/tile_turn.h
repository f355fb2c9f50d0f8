#pragma once

// The turn of the tile games: whose turn it is and what the window shows of it, the
// discard check with its notices and messages, the 101 and 51 finish by the last tile,
// the indicator click of Okey and Banko (showing the indicator's twin, the finish),
// and what the server's ":771" to ":774", ":739" and ":776" change.

#include "tiles/tile_reaction.h"
#include "tiles/tile_table_model.h"

#include <QString>
#include <optional>

namespace tiles
{

// The move time a turn gets at a speed level: 1 gives 50 s (dominoes 30), 2 gives 20,
// 3 gives 10; nothing for any other level.
std::optional<int> hamleSuresi(int seviye, int oyunturu);

// Form20.sirabelirt: seat 1..4 is to move, 0 nobody. Sets siradakikoltuk, sirabende,
// turbasitoplam, the clock; says what the window shows.
struct SiraGosterimi {
    int vurgulanan = -1;    // oyuncu(index) takes the mover's colours; -1 none
    bool sirasizde = false; // Label3 "Sıra Sizde" shown (hidden otherwise)
    bool parlat = false;    // flash the window
    std::vector<int> sesler;
};
SiraGosterimi sirabelirt(TasMasasi& m, int koltuk);

// The side tile taken this turn still lies in the rack as often as right after the
// take: it has not been laid. 101 and 51 refuse a discard after other lays then.
bool yanTasKullanilmadi(const TasMasasi& m);

// Form20.oyunyanatasat: the discard check and send for the tile in secilislot.
// `tasinir`: the caller moves the tile to slot 42. Notices come in `uyari`.
struct AtisSonucu : Tepki {
    bool tasinir = false;
    bool kabul = false; // the discard was accepted: the turn is over, Label3 hidden
    QString cezaYazisi; // Banko: the caption for Label5(8)
};
AtisSonucu oyunyanatasat(TasMasasi& m);

// The pile between a seat and the next one, by the discarding seat's screen position:
// 1 Image1(42), 2 Image3(1), 3 Image3(2), 4 Image1(41).
struct YiginDegisimi {
    int konum = 0; // 1..4, 0 none
    int tas = 0;   // the code to show; 0 empties the pile
};

// Form20.sirakontrol: ":771" from the server (the body after the table number).
struct AtisBildirimi {
    std::optional<YiginDegisimi> yigin;
    std::optional<SiraGosterimi> sira;
};
AtisBildirimi sirakontrol(TasMasasi& m, QStringView govde);

// Form20.oyuntasislemleri: kind 1 ":772", 2 ":773", 3 ":774", 4 an opened kind of the
// deal record; the body is the seat, a blank and one number.
struct TasIslemi {
    std::optional<YiginDegisimi> yigin;
    bool ses111 = false;
};
TasIslemi oyuntasislemleri(TasMasasi& m, QStringView govde, int tur);

// Form20.Image4_Click: the indicator click. `yereAt` (101 and 51): the window moves the
// selected tile to slot 42 through its single move step, as a discard.
struct GostergeSonucu : Tepki {
    bool yereAt = false;
};
GostergeSonucu gostergeyeTikla(TasMasasi& m);

// Form20.biteneltas and Form20.kazananiskarta: the small tiles of a finished hand
// (":739") and of the winner's rack (":776"), all in row 0 of the runs area. A finished
// hand clears the area first and sounds 110 for every tile.
Tepki biteneltas(QStringView govde);
Tepki kazananiskarta(QStringView govde);

} // namespace tiles
