#pragma once

// The game flow of a tile table and the user's move clock: the reset for a new hand,
// stop and resume, the one-second tick with its text, colour and warning sound, and
// the automatic play when the time is up. Tests drive the ticks directly.

#include "tiles/tile_reaction.h"
#include "tiles/tile_table_model.h"
#include "tiles/tile_turn.h"

#include <QString>
#include <functional>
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

// The automatic play when the time is up, in the steps the window makes by hand: "Geri
// Topla" (geriTopla), "Geri Bırak" (geriBirak), a move on the rack (tasi: the draw from
// slot 43, then the discard to slot 42 with secilislot on the tile), the domino move
// (domino). The clock stops and the next turn's time is set at the current level
// first; the speed level rises by one (at most 3) last. 101 and 51 take the turn's
// lays back while they do not open, and again while the table's layout is faulty as
// long as a take-back still brings a tile of the user's back; lays that left the taken
// side tile in the rack come back too (the discard would be refused), and the side tile
// goes back when the hand does not open or nothing of the user's lies on the table. The
// draw goes into the last empty rack slot and the discard is the last occupied one,
// both chosen once the take-backs are done; Okey and Banko never throw the side tile
// just taken. Returns whether a play was made (anything on the rack, the table or the
// turn changed): only then does the window give the dispatcher zamanAsimiNotu.
struct OtomatikAdimlar {
    std::function<void()> geriTopla;
    std::function<void()> geriBirak;
    std::function<void(int s, int t)> tasi;
    std::function<void()> domino;
};
bool otomatikOyun(TasMasasi& m, const OtomatikAdimlar& adim);

// The same play made by the rules alone, with what they ask of the window collected.
struct OtomatikOyun : Tepki {
    bool hamleVar = false;
};
OtomatikOyun otomatikOyun(TasMasasi& m);

// The local notice of an automatic play: "ZALERT", the table, " 1 " and the text.
QString zamanAsimiNotu(const QString& masanumarasi);

} // namespace tiles
