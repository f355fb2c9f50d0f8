#pragma once

// Whose turn it is and the user's move clock: the turn display, the one-second tick
// of the clock with its text and the automatic play when it runs out, the quarter
// clock after two automatic plays, "Oto Oyna" and "Oyuncu"/"Bot". Tests drive the
// ticks directly.

#include "cards/card_events.h"
#include "cards/card_table_model.h"

#include <QString>

namespace cards
{

// The length of a newly started move clock: a quarter of the turn time (whole
// seconds) once two automatic plays are counted, else the turn time.
int16_t yeniSaatSuresi(const KartMasasi& m);

// A clock's count as minutes and seconds with two digits each ("00:19", "01:05");
// a count below 0 reads "00:00".
QString sureYazisi(int saniye);

// One tick of a countdown shown in Label6(7) (the move clock, the bidding clock):
// outside its phase the clock stops and reloads `sure`; it stops when no hand runs;
// true when it has just run out (it is then stopped).
bool geriSayim(int16_t& kalan, bool& calisiyor, bool fazinda, int16_t sure, bool oyundevam,
               Olaylar& o);

// The local notice of an automatic play, for the dispatcher.
QString otomatikOyunNotu(int16_t masa);

// Form24.sirabelirt: the turn of seat 1..4 shown (its arrow and highlight; for the
// user's own seat "Sira Sizde", the flash, the move clock in trick play and the trump
// panel in phase 2); 0 shows nobody, -1 changes nothing.
void sirabelirt(KartMasasi& m, const Baglam& b, int koltuk, Olaylar& o);

// Timer11 (50 ms, one shot): the turn of siradakikoltuk.
void Timer11_Timer(KartMasasi& m, const Baglam& b, Olaylar& o);

// Timer7, every second: the move clock. At 0 it plays the first card of the hand that
// the rules allow; the play is counted and announced only when a card was sent.
void Timer7_Timer(KartMasasi& m, const Baglam& b, Olaylar& o);

// "Oto Oyna" ticked or cleared.
void Check4_Click(KartMasasi& m, bool isaretli);
// "Oyuncu" (0) or "Bot" (1).
void Option2_Click(KartMasasi& m, int index);

} // namespace cards
