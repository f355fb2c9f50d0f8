#pragma once

// What both table windows keep about the user's place at the table, beside their own
// game's state: the seat, watching or playing, whose turn, whether a hand runs, and
// the gates of the chat line, the complaint and the window's close.

#include <cstdint>

namespace tables
{

struct MasaDurumu {
    int16_t benimkoltuk = 1;     // own seat 1..4; 1 for a watcher
    bool seyirci = false;        // the window watches the table
    bool sirabende = false;      // it is the user's turn
    bool oyundevam = false;      // a hand is running
    bool sohbetizni = false;     // a chat line may go out (set every tick of Timer6)
    bool sikayetizni = false;    // a complaint may be started (set every tick of Timer9)
    bool kapatmaonayi = false;   // the server confirmed the close
    bool molakullanildi = false; // "Mola" was taken since the window was loaded
    // A seat or watch reply has opened this window: the user has been at the table.
    // Kept for the whole run, so that a table he has left is told from one he has yet
    // to join (whose messages may come before the reply).
    bool masayaGirildi = false;
};

} // namespace tables
