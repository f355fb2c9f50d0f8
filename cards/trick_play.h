#pragma once

// Trick play: the legality of the user's card under the game type and the King
// contract, the card sent for it, the cards the server reports played, the trick end
// with its taker, an emptied hand slot, the counts taken, the phase panels' state and
// a seat's cards shown face up.

#include "cards/card_events.h"
#include "cards/card_table_model.h"

#include <QString>
#include <QStringView>

namespace cards
{

// The notices of the legality checks.
inline constexpr char16_t siraSizdeDegil[] = u"Sıra Sizde Değil";

// Form24.oyunyerekartat: checks the card of hand slot `slot` and sends ":434 <code>
// <slot>" when it passes; true when sent. `bildirim` 1 shows the follow-suit, trump
// and overtake refusals, 2 (the automatic play) does not; the King contracts' notices
// show either way. A refused card stays in the hand and nothing is sent.
bool oyunyerekartat(KartMasasi& m, const Baglam& b, int slot, int bildirim, Olaylar& o);

// Form24.oyunbuyutmelimi: true when the card of `slot` must be refused because the
// hand could beat the trick and this card does not (asked with a card on the table).
bool oyunbuyutmelimi(const KartMasasi& m, const Baglam& b, int slot, int bildirim, Olaylar& o);

// Form24.Image1_MouseDown: a press on hand slot `slot`. Outside trick play it raises
// or lowers the card for the bury; in trick play, on the user's turn, the card is
// checked and sent; otherwise "Sıra Sizde Değil".
void Image1_MouseDown(KartMasasi& m, const Baglam& b, int slot, bool solTus, Olaylar& o);

// Form24.sirakontrol (":434" body: seat, next seat, card): a pending trick end is
// finished first, the card joins the trick and is painted at the seat's place, the
// turn passes to the next seat through Timer11.
void sirakontrol(KartMasasi& m, const Baglam& b, QStringView govde, Olaylar& o);

// Form24.oyuneldondu: mode 1 takes ":433" (seat, card, taker, points): the last card
// is played and the trick end waits for Timer8; mode 2 ends the trick (taker,
// points): the last-trick box, the cleared trick, the taker's turn and count.
void oyuneldondu(KartMasasi& m, const Baglam& b, QStringView govde, int mod, Olaylar& o);
void Timer8_Timer(KartMasasi& m, const Baglam& b, Olaylar& o);

// Form24.kartsil (":443"): hand slot 1..30 emptied; other slots change nothing.
void kartsil(KartMasasi& m, int slot, Olaylar& o);

// Form24.oyunkazananelpuan: the count taken at the seat's place ("3 Aldı"); seat 0
// hides "Sira Sizde".
void oyunkazananelpuan(const KartMasasi& m, int koltuk, int sayi, Olaylar& o);

// Form24.yereatilankart: the trick picture and the trick cleared.
void yereatilankart(KartMasasi& m, Olaylar& o);

// Form24.cntvisiblekontrol: panel 1..5 shown (Olay Panel) with its state: 2 draws
// the hand again at a partners' table and confirms the trump at once for "Bot"; 4
// enters phase 4; 5 enters trick play with an empty trick and every card lowered.
void cntvisiblekontrol(KartMasasi& m, const Baglam& b, int panel, Olaylar& o);

// Form24.oyunoyunabasla (":436", ":439" in Batak): the play panel, then the turn of
// siradakikoltuk.
void oyunoyunabasla(KartMasasi& m, const Baglam& b, Olaylar& o);

// Form24.eslikagitlari: ":445" (mode 1) shows a seat's cards ("seat c1-c2-...")
// face up at its place in code order; ":446" (mode 2) hides the one card named.
void eslikagitlari(KartMasasi& m, QStringView govde, int mod, Olaylar& o);

// Form24.ihalecikartciz: the blank-separated codes of `liste` in the trick picture's
// next free grid row (yersirasi), from column 0; the row after it is the next free one.
void ihalecikartciz(KartMasasi& m, QStringView liste, Olaylar& o);

} // namespace cards
