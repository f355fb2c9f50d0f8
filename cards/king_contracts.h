#pragma once

// King's contracts: the contracts still open and the played ticks (":442" and the
// tail of ":430"), the choice sent (":437"), the automatic choice of King(Kanlı), and
// the contract of the hand (":441") with its trump and the start of play.

#include "cards/card_events.h"
#include "cards/card_table_model.h"

#include <QString>
#include <QStringView>

namespace cards
{

// The caption of contract 1..10 ("El Almaz" .. "Koz Sinek"); empty outside.
QString kontratAdi(int kontrat);

// Form24.kingoyunturleri: the twelve fields (penalty counts 1..6, trump fields 7..10,
// field 11: 0 closes the trump contracts, 3 the penalty ones; field 12: 2 closes the
// trump contracts) set kingdugmeleri and kingisaretleri. In King(Kanlı) the first
// open contract is sent at once, but only by the user who chooses this hand (the
// contract panel open in a player's window).
void kingoyunturleri(KartMasasi& m, const Baglam& b, QStringView alanlar, Olaylar& o);

// Form24.Command8_Click: contract button 0..9 sends ":437" and its number.
void Command8_Click(KartMasasi& m, int index, Olaylar& o);

// ":437" with the first open contract; nothing when every button is closed.
void ilkAcikKontrat(KartMasasi& m, Olaylar& o);

// Form24.kingoyunturu (":441": contract, forbidden suit opened, first seat, chooser):
// the contract and its trump, the chooser, the panel closed, play started.
void kingoyunturu(KartMasasi& m, const Baglam& b, QStringView govde, Olaylar& o);

} // namespace cards
