#pragma once

// The game flow of a tile table and the user's move clock: the reset for a new hand,
// stop and resume, the one-second tick with its text, colour and warning sound, and
// the automatic play when the time is up. Tests drive the ticks directly.

#include "tiles/dominoes.h"
#include "tiles/tile_reaction.h"
#include "tiles/tile_table_model.h"
#include "tiles/tile_turn.h"

#include <QString>
#include <optional>

namespace tiles
{

// Form20.startkontrol (every argument alike): resets the areas, the domino line and
// the opened state for a new hand. Returns the area pictures to clear (2 Picture2,
// 3 Picture1).
std::vector<int> startkontrol(TasMasasi& m);

// Form20.oyundurdur: 1 stop ("STPGAME"), 2 resume ("DEVAM"); a resume shows the turn
// of siradakikoltuk again. The window calls salondegisme with -1 after a stop, 0 after
// a resume.
std::optional<SiraGosterimi> oyundurdur(TasMasasi& m, int islem);

// One tick of Timer7 (call it only while saatcalisiyor).
struct SaatTiki {
    QString yazi;           // Label6(8), "mm:ss"; empty when unchanged
    bool kirmizi = false;   // the text is red (white otherwise)
    bool ses110 = false;    // the warning sound of the last ten seconds
    bool sureBitti = false; // the time is up: run otomatikOyun now
};
SaatTiki saatTiki(TasMasasi& m);

// The automatic play when the time is up. The take-backs of 101 and 51 and the domino
// move are made here; the rest goes through the window's rack routine, in this order:
// "Geri Bırak" (geriBirak), the draw from slot 43 into cekilecekSlot, then secilislot =
// atilacakSlot and the move of that slot to 42 (the discard). `hamleVar`: a move is
// made, so the window gives the dispatcher zamanAsimiNotu.
struct OtomatikOyun : Tepki {
    bool hamleVar = false;
    bool geriBirak = false;
    int cekilecekSlot = 0;
    int atilacakSlot = 0;
    std::optional<DominoSonucu> domino; // dominoes: the move or pass made
};
OtomatikOyun otomatikOyun(TasMasasi& m);

// The local notice of an automatic play: "ZALERT", the table, " 1 " and the text.
QString zamanAsimiNotu(const QString& masanumarasi);

} // namespace tiles
