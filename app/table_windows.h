#pragma once

// The table management: the registries of table windows by table number (kartmasalari,
// tasmasalari), and the routines that bring the server's table messages to them: the
// seat and watch replies, the close and the open-table list, the routers, the game
// flow, nudges and the partner's hand, scores and points, table chat lines and
// treats. The card-table and tile-table windows are reached only through here.
//
// It knows the windows of both kinds and so stands with the frame. Its parts:
//   app/table_windows.cpp   registries, hooks, opening and closing
//   app/table_flow.cpp      routers, game flow, nudges, partner's hand
//   app/table_scores.cpp    score lists and points
//   app/table_chat.cpp      table chat lines, treats and the chat input

#include "cards/ui/card_table_window.h"
#include "tables/table_registry.h"
#include "tiles/ui/tile_table_window.h"

#include <QString>
#include <cstdint>
#include <functional>

class Form1;

namespace Module1
{

tables::MasaKayitlari<KartMasasiNesnesi>& kartmasalari();
tables::MasaKayitlari<TasMasasiNesnesi>& tasmasalari();

// The table's window by its game type (the tile-table window for the tile games and
// dominoes), built when needed. A number outside 0..500 fails (StepFailure).
MasaPenceresi& masaPenceresi(int table);
// The built window of a table of either kind, or null: builds nothing.
MasaPenceresi* yukluPencere(int table, bool tile);
// The window's own state by the game type, without building the window.
tables::MasaDurumu& masaDurumu(int table);

// Whether the user has left the table: a seat or watch reply opened one of its windows
// once, and none of them is open for him now (MasaPenceresi::masada). What would
// answer the server for such a table (the answers carry no table number, so the
// server counts them at whatever table he is at now) is not done, and no window is
// built for it. A table he has yet to join has not been left.
bool masadanAyrildi(int table);
// The built window of the table at which the user sits as a player, open for him; the
// kind the game type names first. Null when he does not sit there: builds nothing.
MasaPenceresi* oturulanPencere(int table);

// Removes every table window object and the partner's-hand viewer (the lobby's end,
// tests).
void masaPencereleriniBosalt();

// Opening and closing.
void gamer(const QString& direct);
void watch(const QString& direct);
void oamer(const QString& direct);
void oatch(const QString& direct);
void masapenceresikapat(int16_t table);
void acikmasaguncelle(int mode, int16_t table);
// The user is at no table any more (the interface reset): the clocks that would play
// or send for him stop on every built table window, listed or not.
void masaSaatleriniDurdur();

// The routers and the two signals the dispatcher carries out itself.
void kartmasamesaji(const QString& body, int code);
void tasmasamesaji(const QString& body, int code);
void tavlamesaji(const QString& body, int code);
void kozSecimPaneli(int table);    // ":431"
void titresimDugmesiAc(int table); // ":791"

// Game flow, nudges and the partner's hand.
void masaoyunislemleri(const QString& body, int code);
void masaayardegisti(const QString& table, int show);
void oyunyonetimi(int16_t table, int kind);
void titresimislem(int16_t table, int kind);
void elimigonder(int16_t table);
void esinelinigoster(const QString& body);

// Scores and points.
void puantablosu(const QString& body);
void taspuantablosu(const QString& body);
void oyuncupuani(const QString& body, int kind);

// Table chat.
void masamesaji(const QString& body);
void ikramgoster(int kind, const QString& nick, int16_t table);
void masasohbetyaz(int16_t table, const QString& text);

// The wait of the ":452" answer: a one-shot timer that goes with its context object
// (the table's window); tests install their own clock.
std::function<void(int ms, QObject* context, std::function<void()> then)>& gecikme();

} // namespace Module1
