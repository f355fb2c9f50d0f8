#pragma once

// The table snapshot ("STONES"): the whole card state of a table rebuilt from one
// message, the trick replayed, the own hand drawn in card-code order and the other
// seats' backs.

#include "cards/card_events.h"
#include "cards/card_table_model.h"

#include <QStringView>

namespace cards
{

// Form24.oyunkartkontrol: takes the snapshot's fields after the table number. A body
// with fewer than 39 fields, or a field 39 that is no number, ends the handling where
// it fails (StepFailure): what was stored by then stays. A snapshot outside phase 1
// replays the table's cards into an emptied trick, the led card first, and sends
// ":45x 0".
void oyunkartkontrol(KartMasasi& m, const Baglam& b, QStringView govde, Olaylar& o);

// Form24.oyunelkartciz: the hand slots from elmetni and the extra codes (the kitty),
// in ascending code order from slot 1, duplicates side by side, every card lowered;
// Pelvat games mark the copies held. A watcher's hand is empty.
void oyunelkartciz(KartMasasi& m, const Baglam& b, QStringView ekler, Olaylar& o);

// Form24.eslikagitlar53: the other places' backs, all 13 at each; in the three-seat
// games the place of the empty seat 4 stays empty.
void eslikagitlar53(KartMasasi& m, const Baglam& b, Olaylar& o);

} // namespace cards
