#pragma once

// Rack handling at a tile table. The first click selects a tile (a rack tile, the side
// tile or the centre pile), the second says where it goes: another rack slot (moved,
// or put in with the row's tiles shifted aside), the own discard slot (the discard
// check decides), or, for the side tile and the pile tile, the rack (the take and the
// draw, told to the server). A right click turns a rack tile over and back. "Geri
// Bırak" puts a taken side tile back. Everything reads and changes the table's state
// only; the window draws the rack from it afterwards.

#include "tiles/tile_reaction.h"
#include "tiles/tile_table_model.h"
#include "tiles/tile_turn.h"

#include <optional>

namespace tiles
{

inline constexpr char16_t siraSizdeDegil[] = u"Sıra Sizde Değil";

enum class Tus { Sol, Sag, Diger };

// What a rack operation asks of the window beside the state it changed.
struct RafSonucu : Tepki {
    // The discard check's answer, when a tile was sent to slot 42 (its notices and
    // messages are in the Tepki already).
    std::optional<AtisSonucu> atis;
    std::optional<bool> geriBirak; // "Geri Bırak" (Command1) enabled or disabled
    bool tasindi = false;          // a tile moved: the points box is refreshed
};

// The last slot of the top row and of the rack: 20 and 40, or 12 and 24 at dominoes.
int ustSiraSonu(const TasMasasi& m);
int rafSonu(const TasMasasi& m);

// Form20.Image1_MouseDown: a click on slot 1..43. Nothing for a watcher. A discard by
// click that the rules accept resets the speed level to 1 and gives the clock a full
// turn; a refused one leaves both.
RafSonucu Image1_MouseDown(TasMasasi& m, int slot, Tus tus);

// Form20.iskartahareket: the move of the tile of slot s to slot t (also the indicator
// click's discard and the move clock's draw and discard). The side tile and the pile
// tile count as taken only when they reached the rack.
RafSonucu iskartahareket(TasMasasi& m, int s, int t);

// Form20.oyunyantascekti and Form20.oyunyertascekti: 1 asks whether the user may take
// the side tile (draw from the pile) now, 2 records that he did (the rack text goes
// to the server); a refusal carries its notice in `r`.
bool oyunyantascekti(TasMasasi& m, int islem, RafSonucu& r);
bool oyunyertascekti(TasMasasi& m, int islem, RafSonucu& r);

// Form20.Command1_Click, "Geri Bırak": the side tile taken this turn goes back to its
// pile (":774", then the rack text).
RafSonucu Command1_Click(TasMasasi& m);

} // namespace tiles
