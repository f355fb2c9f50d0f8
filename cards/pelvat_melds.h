#pragma once

// The Pelvat meld score of the own hand: bezik pairs, the trump sequence, marriages,
// and four or eight of a rank, counted from the copies the hand holds, with the
// ":433" message that reports them.

#include "cards/card_events.h"
#include "cards/card_table_model.h"

#include <QString>
#include <array>
#include <cstdint>

namespace cards
{

struct PelvatPuani {
    int16_t puan = 0;
    QString perler; // each meld its codes and "{}"
    // The message: ":433 ", the points, a blank and the melds.
    QString mesaj() const;
};

// The melds of the hand slots 1..30 under trump `koz` (1..4; anything else none) in
// game type 1, 2 or 4 (any other type finds none). The copies held are written to
// `kopyalar`.
PelvatPuani pelvatPuani(const std::array<int16_t, elSlotu + 1>& el, int koz, int oyunturu,
                        decltype(KartMasasi::pelvatkopyalari)& kopyalar);

// Form24.oyunelpuanhesap: the own melds sent as ":433". A watcher holds no hand and
// scores nothing: its window sends nothing.
void oyunelpuanhesap(KartMasasi& m, const Baglam& b, Olaylar& o);

} // namespace cards
