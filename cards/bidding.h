#pragma once

// The auction of a hand and the trump choice: a bid announced (":430") and the bid
// panel it opens, the user's Batak buttons, points box and pass with their checks,
// the bidding clock and its answer when it runs out, the trump sent (":431"), and the
// result of the auction (":432", ":444").

#include "cards/card_events.h"
#include "cards/card_table_model.h"

#include <QStringView>

namespace cards
{

// The question before a points bid above 1000.
inline constexpr char16_t buyukTeklifSorusu[] =
    u"1000 Den Fazla Bir Deger Giriyorsunuz Eminmisiniz ?";

// Form24.teklifkontrol (":430": seat, bid, next bidder, tail): the bid at the seat's
// place, the least bid from the tail, the user's bid panel when the user bids next
// (with the King contracts from the tail), the turn to the next bidder.
void teklifkontrol(KartMasasi& m, const Baglam& b, QStringView govde, Olaylar& o);

// Form24.Command1_Click: Batak bid button 3..12 (bids 4..13) or 13 ("Pas").
void Command1_Click(KartMasasi& m, int index, Olaylar& o);

// Form24.Command4_Click: 0 the points box's "Tamam" with the box's text, 1 its "Pas",
// 3 the trump panel's "Tamam". A points bid above 1000 asks first: the call returns
// OnayGerekli and sends nothing; the window asks buyukTeklifSorusu and, on "Yes",
// calls again with `onaylandi`.
enum class TeklifSonucu { Yok, Gonderildi, Reddedildi, OnayGerekli };
TeklifSonucu Command4_Click(KartMasasi& m, const Baglam& b, int index, Olaylar& o,
                            QStringView text1 = {}, bool onaylandi = false);

// Form24.Option1_Click: suit button 0..3 chosen for the trump.
void Option1_Click(KartMasasi& m, int index, Olaylar& o);

// Timer12, every second: the bidding clock; at 0 it passes for the user, or in King
// sends the first open contract.
void Timer12_Timer(KartMasasi& m, const Baglam& b, Olaylar& o);

// Form24.kozbelirle (":432": trump, winner's nick, bid, winner's seat, phase): trump,
// winner and bid shown, the fixed bids of the game, the winner to move, and the hand
// moved on: play in Batak, the meld score in Pelvat, the automatic bury for "Bot".
void kozbelirle(KartMasasi& m, const Baglam& b, QStringView govde, Olaylar& o);

// Form24.kozbilgileri (":444": trump digit, nick, bid): the three captions again.
void kozbilgileri(KartMasasi& m, QStringView govde, Olaylar& o);

} // namespace cards
