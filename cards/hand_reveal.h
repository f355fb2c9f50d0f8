#pragma once

// The hand-end reveal (":438"): every seat's cards in blocks of rows with the seats'
// names and points, and the owner's go-on signal fifteen seconds later.

#include "cards/card_events.h"
#include "cards/card_table_model.h"

#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <vector>

namespace cards
{

// One seat's record of the reveal: its points and its card rows (up to 13 codes
// each, 0 for none).
struct AcilisKaydi {
    int32_t puan = 0;
    std::vector<std::array<int16_t, 13>> gruplar;
};

// The records of a reveal body (after the table number), record k for seat k + 1:
// each ended by 0xFF, a record's groups each ended by 0xFE or "{}". Text after the
// last end is no record (no group); a points field that is no whole number reads 0.
std::vector<AcilisKaydi> acilisKayitlari(QStringView govde);

// The reveal's grid: record k's block starts at column 11 * k.
inline constexpr int acilisSutunu = 11;

// Form24.oyunherkesineli: the trick picture cleared, the scores panel, every record's
// rows (IzgaraCiz), then for each row of the lobby's table list that carries this
// table (its four seat names, "@" before the owner) the names, "Puan : " and the
// points, the counts taken; Timer5 starts when the owner is the user.
void oyunherkesineli(KartMasasi& m, const Baglam& b, QStringView govde,
                     const QList<std::array<QString, 4>>& masaSatirlari, Olaylar& o);

// Timer5 (15 s): ":436 <table> -", once.
void Timer5_Timer(KartMasasi& m, const Baglam& b, Olaylar& o);

} // namespace cards
