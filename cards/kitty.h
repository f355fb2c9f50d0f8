#pragma once

// Burying the kitty in "Pelvat(Gömmeli)" (5 cards) and "Batak(Gömmeli)" (4 cards):
// the kitty received into the hand, the cards raised and lowered with the bury
// button's enabled state, the bury sent (":456") with every refusal, and the
// automatic bury of "Bot".

#include "cards/card_events.h"
#include "cards/card_table_model.h"

#include <QStringView>

namespace cards
{

// The number of cards the game type buries: 5 in type 4, 4 in type 5, else 0.
int gomuSayisi(int oyunturu);

// Form24.gomukartlarial (":456" body after the table number).
void gomukartlarial(KartMasasi& m, const Baglam& b, QStringView govde, Olaylar& o);

// Form24.kagitsec: hand slot 1..30 raised or lowered; "Yere Göm" is enabled exactly
// when the bury count is raised and no bury was sent.
void kagitsec(KartMasasi& m, const Baglam& b, int slot, Olaylar& o);

// The click of Arbutton1 "Yere Göm".
void Arbutton1_Click(KartMasasi& m, const Baglam& b, Olaylar& o);

// Form24.kagitlarisec: slots 1..5 (type 4) or 1..4 raised, then the bury button.
void kagitlarisec(KartMasasi& m, const Baglam& b, Olaylar& o);

} // namespace cards
