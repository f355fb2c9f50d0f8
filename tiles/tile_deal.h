#pragma once

// The deal and the restore of the user's rack. The server deals a hand, and rebuilds
// one after the window was opened again, with one record, "OTONES" (eldagitimi): the
// hand and the state of the current turn. The rack as the user arranged it travels
// apart, as the rack text of ":792" (iskartadurumu, TasMasasi::oyuniskartasonhali),
// which the window sends after each change and gets back to restore it.

#include "tiles/tile_table_model.h"
#include "tiles/tile_turn.h"

#include <QStringView>
#include <optional>
#include <vector>

namespace tiles
{

// Form20.taslarisirala: puts the blank-separated codes of a dealt hand into rack slots
// 1..40 in rising code order, the tiles of one code side by side; once eleven slots of
// the top row are filled the next code starts the bottom row at slot 21. Elements
// below 1 or above 53 are left out. The okey's tiles show the okey face, except at
// dominoes, where no domino is an okey. Slots 41..43 are not touched.
void taslarisirala(TasMasasi& m, QStringView el);

// What the window shows after a deal beside the state: the rack, the side tile, the
// piles, the indicator, the pile count and the opened labels all follow the state.
struct Dagitim {
    // The turn shown for field 30 (sirabelirt); nothing when that field is unreadable.
    std::optional<SiraGosterimi> sira;
    std::vector<int> temizle; // area pictures the new-hand reset clears (2, 3)
    bool salonDugmesi = true; // salondegisme: true enables the lobby's hall button
    std::vector<int> sesler;  // after the turn's own sounds: 104, the deal
};

// Form20.oyuntasdiz: the body of "OTONES" after the table number. Fields that are
// missing count as 0; a field that is no 16-bit number leaves its target as it was.
// When the record says play is running, the table is reset for a new hand first and
// the user's own opened kind (field 35) is applied after the reset, so a hand
// restored in the middle of play keeps the opening the server reported.
Dagitim oyuntasdiz(TasMasasi& m, QStringView govde);

// Form20.iskartataslaridiz: the rack text of ":792": value k (split at "-") goes into
// slot k for k = 1..40, face up; 0 empties the slot, a value that is no tile code of
// the game leaves it as it was, and slots after the last value keep their tiles.
// Nothing else of the state changes.
void iskartataslaridiz(TasMasasi& m, QStringView metin);

} // namespace tiles
