#pragma once

// The backgammon move rules of the local player: the place each die slot carries one
// checker to (entering from the bar, blocked points, blots, bearing off), which die a
// drop on a target plays, and whether any move is left. Each die is judged by itself.

#include "backgammon/board.h"

#include <array>
#include <cstdint>

namespace backgammon
{

// Die slots 1 to 4 (zarlar): a die value 1 to 6 still to be played, or 0. Index 0 is
// unused. Two different dice fill slots 1 and 2, doubles all four.
using Zarlar = std::array<int16_t, 5>;
// Target place per die slot (hedefler), 0 where the slot has none. Index 0 unused.
using Hedefler = std::array<int16_t, 5>;

// Distance of a place to bearing off for colour `renk`, 1 to 24, 25 for the bar;
// 0 for the tray and any place that is not on the colour's path.
int distance(int hane, int renk);

// The place `zar` carries a checker of colour `renk` from `hane` (1 to 24, or the own
// bar) to, before the target's own check; 0 when the step leaves the board without
// bearing off. `benimrenk` decides bearing off.
int step(const Tavlatahtasi& board, int benimrenk, int hane, int renk, int zar);

// Form24.toplabasla: whether `zar` bears the own checker on `hane` off. All own
// checkers on the points must be home; the exact die bears off from its point, a
// higher die only the farthest checker.
bool toplabasla(const Tavlatahtasi& board, int benimrenk, int zar, int hane);

// Whether a checker of colour `renk` may land on t: empty, its own colour, or a blot
// of `rakiprenk` (hit). Two or more opposing checkers block it.
bool hedefAcik(const Tavlatahtasi& board, Renkler renkler, int t, int renk);

// Form24.hareketkontrol without its markers: the target of every die slot for the
// checker on `hane`.
Hedefler hareketkontrol(const Tavlatahtasi& board, Renkler renkler, const Zarlar& zarlar, int hane,
                        int renk);

// Form24.oyunyerivarmi: whether the own side has a legal target for some die slot.
// While the own bar holds checkers only the bar is examined. `hedefler` is left with
// the targets of the last checker examined.
struct Oyunyeri {
    bool var = false;
    Hedefler hedefler{};
};
Oyunyeri oyunyerivarmi(const Tavlatahtasi& board, Renkler renkler, const Zarlar& zarlar);

// The slot a drop on target t plays: the first slot whose target is t; when several
// bear off, the one whose die is exact, else the smallest die that suffices. 0 when
// no slot targets t.
int oynanacakZar(Renkler renkler, const Zarlar& zarlar, const Hedefler& hedefler, int kaynak,
                 int t);

} // namespace backgammon
